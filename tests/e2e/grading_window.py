"""End to end: grading a part in the real DrimosaApp under an X server. A drawing of a 20 x 10 cm
rectangle of four white lines opens; the parts menu's "グレーデング" row and a click on the
rectangle open the finishing window over the disabled drafting window; a click into the right
increment box, "0.5" typed and a click on the rectangle's top right corner register a graded
point, which the canvas then shows 0.5 cm right of the corner (the rectangle's drawn top edge
gives the scale); the zoom strip's reset and restore cells are pressed and the restored view
still shows it; the close box gives the drafting
window back, which then draws a line from its main menu. User/BackUp holds the rectangle and that
line only: the grading left the drawing as it was.

The menus are found on the screen itself (see hand_drafting.py); the finishing window is laid out
in twips, so its controls lie at fixed pixels from its top left corner.

Usage (inside an X server, e.g. xvfb-run): grading_window.py <program folder>
With DRIMOSA_E2E_SCREENSHOTS=<folder> the screenshots are kept there, named by the screen size.
"""

import os
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

RECTANGLE = [(0.0, 0.0, 200000.0, 0.0), (200000.0, 0.0, 200000.0, 100000.0),
             (200000.0, 100000.0, 0.0, 100000.0), (0.0, 100000.0, 0.0, 0.0)]
ROW_PARTS = 6        # "パーツ処理" of the main menu
PARTS_GRADING = 25   # "グレーデング" of the parts menu
PARTS_ROWS = 29
FINISH_TITLE = "パターン仕上げ"
# Pixels from the top left corner of the finishing window's inside below its menu bar (its layout
# is in twips, 15 a pixel).
TEXT_RIGHT = (860, 71)           # the right increment box
CANVAS_CORNER = (600, 225)       # the rectangle's top right corner on the fitted canvas
ZOOM_CELL_Y = 33
ZOOM_CELL_X = [20 + (c - 0.5) * 2070 / 15 / 5 for c in range(1, 6)]


def hover(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    time.sleep(0.15)
    subprocess.run(["xdotool", "mousemove", str(x + 1), str(y)], check=True)
    time.sleep(0.4)


def main_menu_right(d, box):
    """The right edge of the main menu's inside: its border's light edge on a row."""
    left, top, _ = box
    width = d.screen().width_in_pixels
    row = hd.pixels(d, left, top + 4, width - left, 1)[0]
    return left + row.index(hd.BORDER_LIGHT)


def submenu_box(d, right, y):
    """Left, top and bottom of the inside of the drawn submenu beside the main menu: its border's
    dark edge is the first one right of the main menu on the hovered row `y` and the first one
    above that row, its light lower edge the first one below it."""
    width, height = d.screen().width_in_pixels, d.screen().height_in_pixels
    row = hd.pixels(d, right, y, width - right, 1)[0]
    left = right + row.index(hd.BORDER_DARK)
    column = [r[0] for r in hd.pixels(d, left + 4, 0, 1, height)]
    top = y - column[y::-1].index(hd.BORDER_DARK) + 2
    bottom = y + column[y:].index(hd.BORDER_LIGHT)
    return left + 2, top, bottom


def window_origin(d, window):
    g = window.get_geometry()
    pos = g.root.translate_coords(window, 0, 0)
    return pos.x, pos.y


def inside_origin(d, window):
    """The top left corner of the window's inside below its menu bar: the first pixel of the
    black canvas down the window's left edge."""
    ox, oy = window_origin(d, window)
    column = [r[0] for r in hd.pixels(d, ox + 5, oy, 1, 80)]
    return ox, oy + column.index((0, 0, 0))


def drawn(d, x, y, reach=2):
    """Whether any pixel within `reach` of (x, y) is not the canvas's black."""
    return any(p != (0, 0, 0) for row in hd.pixels(d, x - reach, y - reach, 2 * reach + 1, 2 * reach + 1) for p in row)


def shot(d, folder, name):
    screen = d.screen()
    path = os.path.join(folder, "%s_%dx%d.png" % (name, screen.width_in_pixels, screen.height_in_pixels))
    subprocess.run(["import", "-window", "root", path], check=True)
    return path


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.run_on_drawing(source, d, RECTANGLE, lambda d, proc, folder, app: grade(d, proc, folder),
                            "rectangle.tca") as (app, _):
        lines = hd.backup_lines(app)
        assert len(lines) == 5, lines
        kept = [(n, first, last) for n, first, last in lines[:4]]
        want = [(2, (x1, y1), (x2, y2)) for x1, y1, x2, y2 in RECTANGLE]
        assert kept == want, kept
    print("end to end: the grading window opens on a part, grades it and closes; the drawing is unchanged")


def open_on_part(d, parts_row):
    """Waits for the drafting window, chooses row `parts_row` of its parts menu and clicks the
    drawing's part; returns the drafting window, its main menu's box and the finishing window."""
    main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
    time.sleep(1.5)
    try:
        box = hd.main_menu_box(d, 2.0)
    except AssertionError:
        # A finished window leaves the main menu away (its parts row chose a tool); a right click
        # on the canvas brings it back, as the user brings it.
        hd.click(60, 80, button=3)
        time.sleep(0.8)
        box = hd.main_menu_box(d)
    left, top, bottom = box
    row_h = (bottom - top) / hd.MENU_ROWS
    parts_y = top + (ROW_PARTS - 0.5) * row_h
    hover(left + 40, int(parts_y))
    sub_left, sub_top, sub_bottom = submenu_box(d, main_menu_right(d, box), int(parts_y))
    hd.click(sub_left + 40, int(sub_top + (parts_row - 0.5) * (sub_bottom - sub_top) / PARTS_ROWS))
    hd.click(60, 80)   # the drafting canvas: the nearest line is the part's
    finish = e2e.wait_for(d, lambda t: t == FINISH_TITLE, "finishing window")
    time.sleep(1.0)
    return main_window, box, finish


def grade(d, proc, folder):
    """The session: open the window on the rectangle, grade a corner, reset, restore, close, and
    draw a line in the drafting window."""
    main_window, box, finish = open_on_part(d, PARTS_GRADING)
    ox, oy = inside_origin(d, finish)
    shot(d, folder, "finishing_opened")
    # The rectangle's top edge on the fitted canvas gives the scale: 20 cm from its left end to
    # the corner; the corner graded 0.5 cm right then lies that much right of it.
    x, y = ox + CANVAS_CORNER[0], oy + CANVAS_CORNER[1]
    strip = hd.pixels(d, ox, y - 1, x - ox + 1, 3)
    lit = [any(row[c] != (0, 0, 0) for row in strip) for c in range(x - ox + 1)]
    start = next(c for c in range(x - ox, x - ox - 4, -1) if lit[c])
    left = ox + next(c for c in range(start, -1, -1) if not lit[c]) + 1
    assert x - left > 100, "no top edge drawn left of the corner"
    graded = x + round((x - left) * 5000 / 200000)
    assert not drawn(d, graded, y), "something drawn where the graded corner goes"
    hd.click(ox + TEXT_RIGHT[0], oy + TEXT_RIGHT[1])
    subprocess.run(["xdotool", "type", "0.5"], check=True)
    time.sleep(0.3)
    hd.click(x, y)
    time.sleep(0.5)
    shot(d, folder, "finishing_graded")
    assert drawn(d, graded, y), "the graded corner is not drawn 0.5 cm right of the corner"
    hd.click(ox + int(ZOOM_CELL_X[3]), oy + ZOOM_CELL_Y)
    shot(d, folder, "finishing_reset")
    hd.click(ox + int(ZOOM_CELL_X[4]), oy + ZOOM_CELL_Y)
    time.sleep(0.5)
    shot(d, folder, "finishing_restored")
    assert drawn(d, graded, y), "the restored view lost the graded corner"

    e2e.close_request(d, finish)
    time.sleep(1.0)
    others = [t for _, t in e2e.top_windows(d) if t == FINISH_TITLE]
    assert not others, "the finishing window is still open"
    # The drafting window answers again: a line from its main menu.
    hd.click_row(d, box, hd.ROW_LINE)
    hd.click(300, 400)
    hd.click(600, 550)
    shot(d, folder, "drafting_after")
    e2e.finish(d, proc, main_window)


if __name__ == "__main__":
    main()
