"""End to end: a tailored collar drafted in the collar drafting window of the real DrimosaApp
under an X server. A drawing of the four bodice lines opens (back neckline, back shoulder, front
shoulder, centre front); a Shift-click on the middle of each selects it, a right click brings
the batch menu, its row 35 " テーラー衿" opens the collar window. " 30", "10.0" and "8.0" are typed
into the opening stop, lapel drop and lapel width boxes, the four lines are clicked on the
collar canvas at their middles, 実行 writes the collar. At the close User/BackUp holds 30 lines:
the four, the 19 construction lines and the seven lines of the collar piece, whose centre back
runs straight up from (684592.8, -8872.1) to (684592.8, -78872.1) in a group "15...".

The collar window is laid out in twips from its top left corner: the canvas Pu at (120, 480),
609 pixels wide, with the four lines (500,000 x 600,000 units) fitted 500 pixels high; the
tailored frame at (9300, 1000) with its boxes at x 600 and 実行 at (600, 8750).

Usage (inside an X server of 1366 x 768 or 1920 x 1080, e.g. xvfb-run): tailored_collar.py
<program folder>. With DRIMOSA_E2E_SCREENSHOTS=<folder> the screenshots are kept there.
"""

import os
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import grading_window as gw  # noqa: E402
import hand_drafting as hd  # noqa: E402
import panel_line as pl  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

BODICE = [(0.0, 25000.0, 80000.0, 0.0), (80000.0, 0.0, 200000.0, 45000.0),
          (300000.0, 45000.0, 420000.0, 0.0), (500000.0, 80000.0, 500000.0, 600000.0)]
BATCH_ROWS = 37
BATCH_TAILORED = 35
COLLAR_TITLE = "衿作図"
CANVAS = (120 / 15, 480 / 15)
SCALE = 500 / 600000.0                       # the fitted view: 500 pixels over the larger extent
SCREEN = ((609 - SCALE * 500000) / 2, (609 - SCALE * 600000) / 2)
FRAME = (9300 / 15, 1000 / 15)
BOXES = {"c明き止まり": 2000, "cラペル下がり": 4000, "cラペル巾": 3500}
TEXTS = {"c明き止まり": " 30", "cラペル下がり": "10.0", "cラペル巾": "8.0"}
RUN = (FRAME[0] + (600 + 600) / 15, FRAME[1] + (8750 + 225) / 15)
CENTRE_BACK = [(684592.8, -8872.1), (684592.8, -78872.1)]


def shift_click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    time.sleep(0.15)
    subprocess.run(["xdotool", "mousemove", str(x + 1), str(y)], check=True)
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    time.sleep(0.15)
    subprocess.run(["xdotool", "keydown", "shift", "click", "1", "keyup", "shift"], check=True)
    time.sleep(0.4)


def session(d, proc, folder):
    main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
    time.sleep(1.5)
    left, top, right, bottom = pl.frame_on_screen(d)

    def at(x, y):
        return (int(round(left + x / pl.FRAME_W * (right - left))),
                int(round(top + y / pl.FRAME_H * (bottom - top))))

    for x1, y1, x2, y2 in BODICE:
        shift_click(*at((x1 + x2) / 2, (y1 + y2) / 2))
    hd.click(*at(700000.0, 500000.0), button=3)
    time.sleep(0.5)
    gw.shot(d, folder, "tailored_batch_menu")
    b_left, b_top, b_bottom = hd.main_menu_box(d)
    hd.click(b_left + 40, int(b_top + (BATCH_TAILORED - 0.5) * (b_bottom - b_top) / BATCH_ROWS))

    collar = e2e.wait_for(d, lambda t: t == COLLAR_TITLE, "collar window")
    time.sleep(1.0)
    ox, oy = gw.window_origin(d, collar)
    for name, top_twips in BOXES.items():
        hd.click(ox + int(FRAME[0] + (600 + 450) / 15), oy + int(FRAME[1] + (top_twips + 150) / 15))
        subprocess.run(["xdotool", "key", "ctrl+a"], check=True)
        subprocess.run(["xdotool", "type", TEXTS[name]], check=True)
        time.sleep(0.3)
    gw.shot(d, folder, "tailored_opened")
    for x1, y1, x2, y2 in BODICE:
        cx = SCREEN[0] + (x1 + x2) / 2 * SCALE
        cy = SCREEN[1] + (y1 + y2) / 2 * SCALE
        hd.click(ox + int(round(CANVAS[0] + cx)), oy + int(round(CANVAS[1] + cy)))
    time.sleep(0.5)
    gw.shot(d, folder, "tailored_drafted")
    hd.click(ox + int(RUN[0]), oy + int(RUN[1]))
    time.sleep(1.0)
    gw.shot(d, folder, "tailored_written")
    e2e.finish(d, proc, main_window)


def run_session(name, drawing_data, session):
    """A copy of the program folder named on the command line started on a drawing `name` that
    holds `drawing_data(path)`; `session(d, proc, folder)` drives it to its close. Returns what
    the session returned and the lines of User/BackUp (see hand_drafting.backup_records)."""
    source = sys.argv[1]
    d = display.Display()
    screen = d.screen()
    assert (screen.width_in_pixels, screen.height_in_pixels) in ((1366, 768), (1920, 1080)), "screen size"
    with e2e.workspace("drimosa_e2e_") as tmp:
        folder = os.environ.get("DRIMOSA_E2E_SCREENSHOTS") or tmp
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, name)
        with open(drawing, "wb") as f:
            f.write(drawing_data(drawing))
        proc = e2e.start(app, [drawing])
        try:
            result = session(d, proc, folder)
        finally:
            if proc.poll() is None:
                proc.kill()
        return result, hd.backup_records(app)


def main():
    _, lines = run_session("bodice.tca", lambda path: e2e.drawing_bytes(path, BODICE), session)
    assert len(lines) == 30, len(lines)
    points, group, _ = lines[24]
    assert len(points) == 2, points
    for (x, y), (ex, ey) in zip(points, CENTRE_BACK):
        assert abs(x - ex) <= 2 and abs(y - ey) <= 2, (points, CENTRE_BACK)
    assert str(int(group)).startswith("15"), group
    assert len({g for _, g, _ in lines[23:]}) == 1, [g for _, g, _ in lines[23:]]
    print("end to end: the batch menu's tailored collar drafts a collar and writes it with its piece")


if __name__ == "__main__":
    main()
