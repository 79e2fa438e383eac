"""End to end: the cutter installed as a printer, driven in the real DrimosaApp under an X
server, printing into a PDF file. The program starts with a drawing of two white lines (30 cm
across and 20 cm down from (10 cm, 10 cm)) and a yellow line down at x = 15 cm from 14.92 cm
through 16 cm to 26.08 cm; the file menu's " セントロニクス" row asks for the plot range; two canvas clicks
around the lines open the cutter window, and its "印　刷" button prints; the line above the canvas
then names the PDF file by its whole path. The PDF file must hold
the white lines drawn with the pen and the yellow line cut in 5 cm pieces with a 0.4 mm bridge
(model 210,000 .. 210,400 down, less the origin 70,000: 140 .. 140.4 mm on the sheet).

With DRIMOSA_E2E_SHOTS set to a folder, a screenshot of the open cutter window is left there.

Usage (inside an X server, e.g. xvfb-run): cutter_printer.py <program folder>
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
import openers  # noqa: E402
import printing as pr  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

ROW_CUTTER = 26
CAPTION = "黄色の線をカットします"
COM_PRINT = (240, 900, 1300, 495)   # twips inside the cutter window
CUT = [(150000.0, 149200.0), (150000.0, 160000.0), (150000.0, 260800.0)]


def yellow_record(points):
    """A yellow (colour 14) line of the thickest pen (slot 5 = 4)."""
    out = struct.pack("<hhhhhhh", 14, 0, 0, 0, 0, 4, 0) + struct.pack("<h", len(points))
    for x, y in points:
        out += struct.pack("<ff", x, y)
    return out + struct.pack("<f", 0.0) + e2e.record("")[:50]


def guidance(m):
    return ((m and openers.named_control(m, "info")) or {}).get("text") or ""


def main():
    source = sys.argv[1]
    d = display.Display()
    is_main = lambda title: e2e.TITLE_MARK in title
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "cutter.tca")
        records = [e2e.line_record([(x1, y1), (x2, y2)], 1234515.0, "") for x1, y1, x2, y2 in pr.LINES]
        with open(drawing, "wb") as f:
            f.write(e2e.records_drawing_bytes(drawing, records + [yellow_record(CUT)]))
        pdf = os.path.join(tmp, "cutter.pdf")
        os.environ["DRIMOSA_PRINT_PDF"] = pdf
        screen_map = os.path.join(tmp, "map")
        proc = e2e.start(app, [drawing], control_map=screen_map)
        main_window = e2e.wait_for(d, is_main, "drafting window")
        time.sleep(1.5)
        box = hd.main_menu_box(d)
        scale, x0, y0 = pr.view_of_lines(d, box)
        fm.file_menu(d, box, ROW_CUTTER)
        hd.click(int(x0 + 50000 * scale), int(y0 + 50000 * scale))
        hd.click(int(x0 + 450000 * scale), int(y0 + 350000 * scale))
        window = e2e.wait_for(d, lambda title: CAPTION in title, "cutter window")
        time.sleep(0.5)
        shots = os.environ.get("DRIMOSA_E2E_SHOTS")
        if shots:
            size = "%dx%d" % (d.screen().width_in_pixels, d.screen().height_in_pixels)
            subprocess.run(["import", "-window", "root", os.path.join(shots, "cutter_%s.png" % size)], check=True)
        g = window.get_geometry()
        where = window.translate_coords(d.screen().root, 0, 0)
        left, top = -where.x, -where.y
        x, y, w, h = COM_PRINT
        hd.click(int(left + (x + w / 2) / pr.TWIPS), int(top + (y + h / 2) / pr.TWIPS))
        # The line above the canvas names the file by its whole path, and still does once the
        # drafting window is back in front.
        said = "PDFファイル「%s」に印刷しました。" % pdf
        hand = openers.Hand(screen_map, proc)
        hand.wait_map(lambda m: said in guidance(m), 10.0)
        time.sleep(1.0)
        m = hand.control_map()
        assert said in guidance(m), "the line above the canvas does not say where the file went: %r" % guidance(m)
        assert not any(CAPTION in title for _, title in e2e.top_windows(d)), "the window stays after printing"
        e2e.finish(d, proc, main_window)
        assert g.width > 0

        if shots:
            shutil.copy(pdf, shots)
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
        assert "Pages:           1\n" in info, info
        # 50 pixels a millimetre around the bridge: 79..81 mm across, 139..143 mm down.
        prefix = os.path.join(tmp, "crop")
        subprocess.run(["pdftoppm", "-f", "1", "-l", "1", "-r", "1270", "-gray", "-singlefile",
                        "-x", str(79 * 50), "-y", str(139 * 50), "-W", "100", "-H", "200", pdf, prefix], check=True)
        data = e2e.read(prefix + ".pgm")
        fields = data.split(maxsplit=4)
        width, height = int(fields[1]), int(fields[2])
        pixels = fields[4][-width * height:]

        def dark(x_mm, y_mm):
            return pixels[int(y_mm * 50) * width + int(x_mm * 50)] < 128

        assert dark(1, 0.5), "the piece above the bridge (139.5 mm)"
        assert dark(1, 2), "the piece below it (141 mm)"
        assert not dark(1, 1.2), "the bridge (140.2 mm)"
        assert not dark(0.2, 0.5), "beside the cut"
        # The white lines are drawn with the pen: the horizontal one 30 mm down.
        subprocess.run(["pdftoppm", "-f", "1", "-l", "1", "-r", "254", "-gray", "-singlefile", pdf,
                        os.path.join(tmp, "page")], check=True)
        page = e2e.read(os.path.join(tmp, "page.pgm"))
        fields = page.split(maxsplit=4)
        width, height = int(fields[1]), int(fields[2])
        pixels = fields[4][-width * height:]
        assert any(pixels[(300 + dy) * width + 1000] < 128 for dy in range(-3, 4)), "the line across"
    print("end to end: the plot range, the cutter window and the cut with its bridges in a PDF file")


if __name__ == "__main__":
    main()
