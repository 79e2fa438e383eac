"""End to end: the serial plotter, driven in the real DrimosaApp under an X server, writing
into a pseudo-terminal whose other side socat copies into a file. The program starts with a
drawing of a black line L1 (10 cm, 20 cm)-(20 cm, 20 cm), a yellow line L2 down at x = 10 cm
from 36.08 cm through 35 cm to 24.92 cm, and two white lines outside the range that show the
view's scale (their corner at (40 cm, 10 cm)). DRIMOSA_COM1 names the pseudo-terminal's link.

1. The file menu's " PLOT(RS232-C)" row and two canvas clicks at (5 cm, 15 cm) and (30 cm,
   40 cm) open the plotter dialog; with no device behind port 1 yet, PLOT開始 shows the
   message and the dialog stays.
2. socat makes the pseudo-terminal; PLOT開始 again sends the plot: the file holds exactly the
   pinned HP-GL stream, hp2xx reads it, and User/Option then holds the plotter's entries.

With DRIMOSA_E2E_SHOTS set to a folder, screenshots of the open dialog are left there.

Usage (inside an X server, e.g. xvfb-run): serial_plotter.py <program folder>
"""

import os
import shutil
import struct
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import hand_drafting as hd  # noqa: E402
import printing as pr  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

ROW_PLOT = 25
COM_PLOT = (60, 3760, 1280, 420)   # twips inside the dialog
DIALOG_WIDTH = 4180 // 15          # pixels, frame included
STREAM = (b"IP,-59400,17400,59400,-17400;SC,0,29700,0,8700;SP7PU, 0, 400;PD, 0, 400, 1000, 400;LTSP2PU,-3, 2005;"
          b"PD,-3, 2005, 0, 1900;PU, 0, 1900;PD, 0, 1900, 0, 1400;PU, 0, 1396;PD, 0, 1396, 0, 896;PD, 0, 896, 0, 892;"
          b"PU,0,0;")
MESSAGE_TITLE = "Drimosa"
WHITE_SHIFT = 300000.0   # the white lines lie right of the range


def coloured_record(colour, points):
    out = struct.pack("<hhhhhhh", colour, 0, 0, 0, 0, 0, 0) + struct.pack("<h", len(points))
    for x, y in points:
        out += struct.pack("<ff", x, y)
    return out + struct.pack("<f", 0.0) + e2e.record("")[:50]


def dialog(d, main_window):
    """The plotter dialog: the top window of its width that is not the drafting window."""
    end = time.time() + 20
    while time.time() < end:
        d.sync()
        for w, title in e2e.top_windows(d):
            if e2e.TITLE_MARK in title or title == MESSAGE_TITLE:
                continue
            g = w.get_geometry()
            if abs(g.width - DIALOG_WIDTH) < 30:
                return w
        time.sleep(0.2)
    raise AssertionError("no plotter dialog")


def press_plot(d, window):
    where = window.translate_coords(d.screen().root, 0, 0)
    left, top = -where.x, -where.y
    x, y, w, h = COM_PLOT
    hd.click(int(left + (x + w / 2) / pr.TWIPS), int(top + (y + h / 2) / pr.TWIPS))


def option_lines(app):
    with open(os.path.join(app, "User", "Option"), "rb") as f:
        return f.read().split(b"\r\n")


def main():
    source = sys.argv[1]
    d = display.Display()
    is_main = lambda title: e2e.TITLE_MARK in title
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "plot.tca")
        white = [e2e.line_record([(x1 + WHITE_SHIFT, y1), (x2 + WHITE_SHIFT, y2)], 1234515.0, "")
                 for x1, y1, x2, y2 in pr.LINES]
        records = white + [coloured_record(0, [(100000.0, 200000.0), (200000.0, 200000.0)]),
                           coloured_record(14, [(100000.0, 360800.0), (100000.0, 350000.0), (100000.0, 249200.0)])]
        with open(drawing, "wb") as f:
            f.write(e2e.records_drawing_bytes(drawing, records))
        tty = os.path.join(tmp, "ttyPLT")
        out = os.path.join(tmp, "out.plt")
        os.environ["DRIMOSA_COM1"] = tty
        proc = e2e.start(app, [drawing])
        main_window = e2e.wait_for(d, is_main, "drafting window")
        time.sleep(1.5)
        box = hd.main_menu_box(d)
        scale, x0, y0 = pr.view_of_lines(d, box)
        x0 -= WHITE_SHIFT * scale
        fm.file_menu(d, box, ROW_PLOT)
        hd.click(int(x0 + 50000 * scale), int(y0 + 150000 * scale))
        hd.click(int(x0 + 300000 * scale), int(y0 + 400000 * scale))
        window = dialog(d, main_window)
        time.sleep(0.5)
        shots = os.environ.get("DRIMOSA_E2E_SHOTS")
        if shots:
            size = "%dx%d" % (d.screen().width_in_pixels, d.screen().height_in_pixels)
            subprocess.run(["import", "-window", "root", os.path.join(shots, "plotter_%s.png" % size)], check=True)

        # No device behind port 1: the message, then the dialog is still there.
        press_plot(d, window)
        message = e2e.wait_for(d, lambda title: title == MESSAGE_TITLE, "message box")
        if shots:
            subprocess.run(["import", "-window", "root", os.path.join(shots, "plotter_message_%s.png" % size)],
                           check=True)
        fm.answer_return(d, message)
        assert proc.poll() is None, "DrimosaApp ended"
        window = dialog(d, main_window)

        socat = subprocess.Popen(["socat", "-u", "pty,raw,echo=0,link=" + tty, "OPEN:%s,creat,trunc" % out])
        try:
            end = time.time() + 10
            while not os.path.exists(tty) and time.time() < end:
                time.sleep(0.1)
            assert os.path.exists(tty), "socat made no pseudo-terminal"
            press_plot(d, window)
            # The plot closes the dialog once the port took the last command.
            end = time.time() + 20
            while time.time() < end and any(abs(w.get_geometry().width - DIALOG_WIDTH) < 30 and not is_main(t)
                                            for w, t in e2e.top_windows(d)):
                time.sleep(0.2)
            time.sleep(1.0)   # socat copies what is left in the pseudo-terminal
        finally:
            socat.terminate()
            socat.wait(timeout=10)
        assert not any(abs(w.get_geometry().width - DIALOG_WIDTH) < 30 and not is_main(t)
                       for w, t in e2e.top_windows(d)), "the dialog stays after plotting"
        e2e.finish(d, proc, main_window)

        data = e2e.read(out)
        if shots:
            shutil.copy(out, shots)
        assert data == STREAM, data
        fig = os.path.join(tmp, "out.fig")
        run = subprocess.run(["hp2xx", "-t", "-m", "fig", "-f", fig, out], capture_output=True, text=True)
        assert run.returncode == 0, run.stderr
        assert "Width  x  height: 100.30 x 160.50 mm" in run.stdout + run.stderr, run.stdout + run.stderr
        lines = option_lines(app)
        assert lines[484] == b"1" and lines[487] == b" 1" and lines[494] == b"-59400" and lines[507] == b"0.1", lines[484:508]
    print("end to end: the plot range, the plotter dialog, its message without a device and the HP-GL stream")


if __name__ == "__main__":
    main()
