"""End to end: the product label panel of the real DrimosaApp under an X server. Started with a
drawing whose line of group 1234515 ends at (400000, 300000), the parts menu's " 品番記入" row
opens the panel; the product number typed into its box and the option "小" compose the label,
which follows the mouse and lands with a click on the line's end: the backup written at the close
holds one more line, the label's text box (370000, 290000)-(391500, 285500), in group 1234515
with the text "AB-1234567".

The parts menu opens at the panel column's left edge, beside the main menu (found as
hand_drafting.py finds it), while the pointer rests on the main menu's row 6; its rows are as
high as the main menu's and start its layout Top below the main menu's (the column and the
menu's place come from the program's layout). The label panel is found by the row lines of its
item table, drawn in RGB(64, 80, 64); the line's end is found on the canvas by its white pixels.

Usage (inside an X server, e.g. xvfb-run): product_label.py <program folder>
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

from Xlib import display  # noqa: E402

ROW_PARTS = 6
ROW_LABEL = 23
TABLE_LINE = (64, 80, 64)
TWIP = 1 / 15
GROUP = 1234515.0
LINE = [(200000.0, 300000.0), (400000.0, 300000.0)]


def drawing_bytes(path):
    """A version-5 drawing with the paper frame and the one line of group 1234515."""
    return e2e.records_drawing_bytes(path, [e2e.line_record(LINE, GROUP, "")])


def table_origin(d, width, height):
    """Left and top of the inside of the item table: the leftmost pixel of its first row line,
    and that line's row less the pitch to the next row line (the layout gives the table 20 or 50
    rows)."""
    found = None
    for y in range(0, height // 2):
        row = hd.pixels(d, 0, y, width // 2, 1)[0]
        if TABLE_LINE in row:
            found = (row.index(TABLE_LINE), y)
            break
    assert found, "the label panel's item table is not on the screen"
    x, y = found
    column = [p for (p,) in hd.pixels(d, x, y, 1, height // 2)]
    pitch = next(k for k in range(2, len(column)) if column[k] == TABLE_LINE and column[k - 1] != TABLE_LINE)
    return x, y - pitch


def line_end(d, box, from_x):
    """The screen pixel of the drawing line's right end: the rightmost white pixel of the
    canvas below the guidance line, right of `from_x` and left of the panel column."""
    left, top, bottom = box
    best = None
    for y in range(top + 10, bottom):
        row = hd.pixels(d, from_x, y, left - 40 - from_x, 1)[0]
        whites = [i for i, p in enumerate(row) if p == (255, 255, 255)]
        if whites and (best is None or from_x + whites[-1] > best[0]):
            best = (from_x + whites[-1], y)
    assert best, "the drawing line is not on the canvas"
    return best


def main():
    source = sys.argv[1]
    d = display.Display()
    screen = d.screen()
    width, height = screen.width_in_pixels, screen.height_in_pixels
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "part.tca")
        with open(drawing, "wb") as f:
            f.write(drawing_bytes(drawing))
        proc = e2e.start(app, [drawing])
        main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
        time.sleep(1.5)
        box = hd.main_menu_box(d)

        # The parts menu's row 23 beside the main menu.
        left, top, bottom = box
        row_h = (bottom - top) / hd.MENU_ROWS
        subprocess.run(["xdotool", "mousemove", str(left + 40), str(int(top + (ROW_PARTS - 0.5) * row_h))],
                       check=True)
        subprocess.run(["xdotool", "mousemove", str(left + 41), str(int(top + (ROW_PARTS - 0.5) * row_h))],
                       check=True)
        time.sleep(0.3)
        parts_top = top + hd.menu_place(d, "PicMenu6")[0] // 15
        hd.click(hd.column_box(d)[0] + 40, int(parts_top + (ROW_LABEL - 0.5) * row_h))
        time.sleep(0.5)

        # The panel's controls from its item table: the table stands at (80, 50) twips in the
        # panel (plus its 2-pixel border).
        tx, ty = table_origin(d, width, height)
        px, py = tx - 2 - 80 * TWIP, ty - 2 - 50 * TWIP
        hd.click(int(px + (800 + 1000) * TWIP), int(py + (8230 + 170) * TWIP))
        subprocess.run(["xdotool", "type", "--delay", "30", "AB-1234567"], check=True)
        time.sleep(0.3)
        hd.click(int(px + (180 + 100) * TWIP), int(py + (9900 + 120) * TWIP))

        # The label follows the mouse onto the line's end (right of the panel) and is placed there.
        x, y = line_end(d, box, int(px + 290 + 5))
        for k in range(6, 0, -1):
            subprocess.run(["xdotool", "mousemove", str(x - 8 * k), str(y)], check=True)
            time.sleep(0.1)
        hd.click(x, y)
        shot = os.environ.get("DRIMOSA_E2E_SCREENSHOT")
        if shot:
            subprocess.run(["import", "-window", "root", shot], check=True)
        e2e.finish(d, proc, main_window)

        lines = hd.backup_records(app)
        assert len(lines) == 2, [ln[1:] for ln in lines]
        points, group, text = lines[1]
        assert group == GROUP, group
        assert text == "AB-1234567".ljust(50), repr(text)
        want = [(370000, 290000), (391500, 290000), (391500, 285500), (370000, 285500), (370000, 290000),
                (370000, 290000)]
        # The backup keeps a repeated last point once.
        assert len(points) in (5, 6) and all(abs(p[0] - w[0]) < 1 and abs(p[1] - w[1]) < 1
                                             for p, w in zip(points, want)), points
    print("end to end: a product label composed in the panel is placed on the part under the click")


if __name__ == "__main__":
    main()
