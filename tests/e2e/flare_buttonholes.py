"""End to end: the automatic tool panel's flare and button-hole pages in the real DrimosaApp
under an X server. On an empty drawing the main menu's sewing row and the sewing box's
" フレアー" row open the panel on its flare page; its run image drafts the panel of a flared
skirt from the page's load values, which follows the mouse and lands with a click on the canvas.
Then the toolbar's second cell opens the sewing-marks palette, whose button-hole cell opens the
panel on its button-hole page; its run image builds one hole, one button and their label, which
land with a click as well. User/BackUp written at the close holds the flare's four lines in one
new group (a side 680,000 long, the hem and the waist curves of six points, the other side,
closing the sector) and the three lines of the button-hole group (colour 7, kinds 10, 10 and
98, the label "15m/m釦ハト目穴").

The panel is found by its title; its run images stand where its pages put them. The palette's
cells are found on the screen itself: the cell 52 is the last cell of the palette's second row,
in its sunken border at the window's top left.

Screenshots of the two pages go to DRIMOSA_E2E_SHOTS when it is set.

Usage (inside an X server, e.g. xvfb-run): flare_buttonholes.py <program folder>
"""

import os
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import pleats  # noqa: E402
import startup_shutdown as e2e  # noqa: E402
import storage_box  # noqa: E402
import templates  # noqa: E402

ROW_SEWING = 5       # main menu: the sewing box
ROW_FLARE = 16       # sewing box " フレアー"
SEWING_ROWS = 18
PANEL_TITLE = templates.PANEL_TITLE
TWIP = 1 / 15
# Centres of the run images inside the panel, in twips: the flare page's and the button-hole
# page's, each frame at the panel's top left.
FLARE_RUN = (4220 + 300, 7700 + 150)
BUTTON_RUN = (400 + 300, 9150 + 150)
PALETTE_COLUMNS, PALETTE_ROWS = 26, 2


def panel_origin(d):
    panel = e2e.wait_for(d, lambda t: t == PANEL_TITLE, "tool panel")
    time.sleep(1.0)
    return templates.origin(panel)


def panel_gone(d, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        if not any(t == PANEL_TITLE for _, t in e2e.top_windows(d)):
            return
        time.sleep(0.2)
    raise AssertionError("the tool panel is still open")


def press_image(o, centre):
    hd.click(int(o[0] + 2 + centre[0] * TWIP), int(o[1] + 2 + centre[1] * TWIP))


def place_at(x, y):
    """The piece follows the mouse over the canvas and a click places it."""
    for k in range(6, 0, -1):
        subprocess.run(["xdotool", "mousemove", str(x - 10 * k), str(y)], check=True)
        time.sleep(0.1)
    hd.click(x, y)
    time.sleep(0.5)


def palette_cell(d, cell):
    """The screen pixel of a palette cell's centre. The palette stands at the window's top left
    in a sunken border: down a column near its left, the border's dark edge (then its inner
    darker line) gives the top and its light edge the bottom; along the middle row the dark
    edge gives the left and the light edge the right."""
    return hd.painted(lambda: _palette_cell(d, cell), "the palette")


def _palette_cell(d, cell):
    height = d.screen().height_in_pixels
    column = [p for p in (row[0] for row in hd.pixels(d, 20, 0, 1, height // 3))]
    top = next(y for y in range(20, len(column) - 1)
               if column[y] == hd.BORDER_DARK and column[y + 1] == (0x40, 0x40, 0x40)) + 2
    bottom = top + column[top:].index(hd.BORDER_LIGHT) - 1
    middle = hd.pixels(d, 0, (top + bottom) // 2, d.screen().width_in_pixels, 1)[0]
    left = middle.index(hd.BORDER_DARK) + 2
    right = left + middle[left:].index(hd.BORDER_LIGHT) - 1
    cw = (right - left + 1) / PALETTE_COLUMNS
    ch = (bottom - top + 1) / PALETTE_ROWS
    c, r = (cell - 1) % PALETTE_COLUMNS, (cell - 1) // PALETTE_COLUMNS
    return int(left + (c + 0.5) * cw), int(top + (r + 0.5) * ch)


def main():
    source = sys.argv[1]
    d = display.Display()
    width, height = d.screen().width_in_pixels, d.screen().height_in_pixels
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        proc = e2e.start(app, [])
        main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
        time.sleep(1.5)

        # The flare: sewing box row 16, the run image, a placing click.
        subprocess.run(["xdotool", "mousemove", "300", "300"], check=True)
        time.sleep(0.5)
        hd.submenu_click(d, ROW_SEWING, SEWING_ROWS, ROW_FLARE)
        o = panel_origin(d)
        pleats.shot("flare_page_%dx%d.png" % (width, height))
        press_image(o, FLARE_RUN)
        panel_gone(d)
        place_at(width // 3, height // 2)

        # The button holes: toolbar cell 2 opens the palette, its cell 52 the page.
        left, top, right, bottom = storage_box.toolbar_box(d)
        cell_w = (right - left + 1) / storage_box.TOOLBAR_COLUMNS
        cell_h = (bottom - top + 1) / storage_box.TOOLBAR_ROWS
        hd.click(int(left + 1.5 * cell_w), int(top + cell_h / 2))
        time.sleep(0.8)
        pleats.shot("marks_palette_%dx%d.png" % (width, height))
        hd.click(*palette_cell(d, 52))
        o = panel_origin(d)
        pleats.shot("button_hole_page_%dx%d.png" % (width, height))
        press_image(o, BUTTON_RUN)
        panel_gone(d)
        place_at(width // 2, height // 3)
        pleats.shot("placed_%dx%d.png" % (width, height))
        e2e.finish(d, proc, main_window)

        lines = hd.backup_records(app, attributes=True)
        assert len(lines) == 7, [(s, len(p), g) for s, p, g, _ in lines]
        flare, buttons = lines[:4], lines[4:]
        (s1, p1, g1, _), (s2, p2, _, _), (s3, p3, _, _), (s4, p4, _, _) = flare
        assert [len(p) for p in (p1, p2, p3, p4)] == [2, 6, 6, 2], flare
        assert [s[3] for s in (s1, s2, s3, s4)] == [0, 1, 1, 0], flare
        assert all(s[0] == 15 for s, _, _, _ in flare), flare
        assert all(g == g1 for _, _, g, _ in flare) and int(g1) % 100 == 1, flare
        assert p1[0][0] == p1[1][0] and abs(p1[1][1] - p1[0][1] - 680000) < 1, p1
        # The four lines close the sector.
        assert p1[1] == p2[0] and p2[-1] == p4[0] and p4[1] == p3[0] and p3[-1] == p1[0], flare

        kinds = [s[2] for s, _, _, _ in buttons]
        assert kinds == [10, 10, 98], kinds
        assert all(s[0] == 7 for s, _, _, _ in buttons), buttons
        assert [len(p) for _, p, _, _ in buttons][:2] == [12, 30], buttons
        assert buttons[2][3].startswith("15m/m釦ハト目穴"), buttons[2][3]
        # The first hole point and the button's centre are the placed first button point.
        assert buttons[0][1][0] == buttons[1][1][-1], buttons
    print("end to end: a flare panel and a button-hole group are drafted on the tool panel and placed")


if __name__ == "__main__":
    main()
