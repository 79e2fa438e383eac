"""End to end: a print in column order numbers the sheets as the tick says. The program, started
with a drawing of an L of two lines (20 cm across and 30 cm down from (10 cm, 10 cm)) and
DRIMOSA_PRINT_PDF set, is asked through the file menu's " 印　　刷" row for a print range of
2 x 2 A4 pages; one click ticks "縦順", then "次へ" and "印刷（並）" print. Counted by columns,
sheet 2 is the lower left page, which holds only the lower end of the vertical line; counted by
rows it would be the upper right page with only the right end of the horizontal line. The PDF's
second sheet must carry the label "< 2 >" and a vertical line and no horizontal one.

The print panel's controls and the canvas's view are read from the screen map.

Usage (inside an X server, e.g. xvfb-run): print_column_order.py <program folder>
"""

import os
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import hand_drafting as hd  # noqa: E402
import openers  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

ROW_PRINT = 10
LINES = [(100000.0, 100000.0, 300000.0, 100000.0), (100000.0, 100000.0, 100000.0, 400000.0)]
RANGE = ((50000.0, 50000.0), (350000.0, 450000.0))   # 30 x 40 cm: two A4 pages each way


def canvas_point(m, x, y):
    kx, bx, ky, by = openers.view(m)
    return int(round(kx * x + bx)), int(round(ky * y + by))


def click_named(hand, name):
    """A click on the named control once the screen shows it."""
    c = openers.named_control(hand.wait_map(lambda m: openers.named_control(m, name), 30.0), name)
    assert c, "%s is not in the screen map" % name
    hand.click(c["x"] + c["w"] // 2, c["y"] + c["h"] // 2)
    time.sleep(0.5)


def longest_runs(pdf, page, tmp):
    """The longest runs of dark pixels in a row and in a column of the sheet, in mm (the
    sheet rendered at 254 dpi: ten pixels a millimetre)."""
    prefix = os.path.join(tmp, "sheet%d" % page)
    subprocess.run(["pdftoppm", "-f", str(page), "-l", str(page), "-r", "254", "-gray", "-singlefile", pdf, prefix],
                   check=True)
    data = e2e.read(prefix + ".pgm")
    fields = data.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    pixels = fields[4][-width * height:]

    def longest(length, count, at):
        best = 0
        for k in range(count):
            run = 0
            for i in range(length):
                run = run + 1 if at(k, i) < 128 else 0
                best = max(best, run)
        return best / 10.0

    across = longest(width, height, lambda y, x: pixels[y * width + x])
    down = longest(height, width, lambda x, y: pixels[y * width + x])
    return across, down


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "ell.tca")
        with open(drawing, "wb") as f:
            f.write(e2e.drawing_bytes(drawing, LINES))
        pdf = os.path.join(tmp, "columns.pdf")
        os.environ["DRIMOSA_PRINT_PDF"] = pdf
        proc, main_window, hand = openers.start_with_hand(d, app, [drawing], drawing + ".map")
        m = hand.control_map()
        fm.file_menu(d, hd.main_menu_box(d), ROW_PRINT)
        for x, y in RANGE:
            hand.click(*canvas_point(m, x, y))
        box = openers.named_control(hand.wait_map(lambda m: openers.named_control(m, "Che_縦順"), 30.0), "Che_縦順")
        assert box, "the print panel did not open"
        click_named(hand, "Che_縦順")
        click_named(hand, "Com印刷_次1")
        click_named(hand, "Com印刷_並")
        time.sleep(1.0)
        e2e.finish(d, proc, main_window)
        e2e.check_backup(app, drawing)

        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
        assert "Pages:           4\n" in info, info
        words = subprocess.run(["pdftotext", "-f", "2", "-l", "2", pdf, "-"],
                               capture_output=True, text=True, check=True).stdout
        assert "<2>" in "".join(words.split()), words
        across, down = longest_runs(pdf, 2, tmp)
        assert down > 30 and across < 30, ("sheet 2 is not the lower left page", across, down)
        across, down = longest_runs(pdf, 3, tmp)
        assert across > 30 and down < 30, ("sheet 3 is not the upper right page", across, down)
    print("print in column order: sheet 2 is the lower left page, sheet 3 the upper right")


if __name__ == "__main__":
    main()
