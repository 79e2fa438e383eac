"""End to end: a one-piece sleeve drafted in the real DrimosaApp under an X server. A drawing
holds a straight back armhole 23 cm long and a front one 22 cm long; the main menu's sewing-box
row " 袖の自動作図" arms the sleeve tool, a click on each armhole opens the sleeve window, its
style menu's first cell drafts the tube sleeve, "15" is typed into the cap-height box and
entered, the first "実行" drafts and shows it, the second hands it over and a click on the canvas
places it: User/BackUp written at
the close holds the two armholes and the twelve sleeve lines, and User/Option keeps the cap
height in entry 90. Screenshots go to DRIMOSA_E2E_SHOTS when it is set.

Usage (inside an X server, e.g. xvfb-run): sleeve.py <program folder>
"""

import os
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import openers  # noqa: E402
import pleats  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

BACK = ((200000, 200000), (200000, 430000))
FRONT = ((500000, 200000), (500000, 420000))
TWIPS = 15.0


def drawing_bytes(path):
    return e2e.records_drawing_bytes(path, [pleats.line_record(list(line), 15, 1234515.0) for line in (BACK, FRONT)])


def placing_point(d):
    """The screen pixel of model point (350000, 300000), between the armholes, after the
    hand-over has fitted the view to the drawing: the two armholes are the light columns of the
    canvas's middle row (the panels on the right begin past three quarters of the screen), the
    back armhole's top its first light pixel below the caption and status bars."""
    return hd.painted(lambda: _placing_point(d), "the armholes")


def _placing_point(d):
    width, height = d.screen().width_in_pixels, d.screen().height_in_pixels
    row = hd.pixels(d, 0, height // 2, int(width * 0.74), 1)[0]
    light = [x for x, p in enumerate(row) if min(p) > 200]
    left, right = light[0], light[-1]
    scale = (right - left) / (FRONT[0][0] - BACK[0][0])
    below = height // 8
    column = hd.pixels(d, left, below, 1, height - below)
    top = below + next(y for y, pixel in enumerate(column) if min(pixel[0]) > 200)
    return (int(left + (350000 - BACK[0][0]) * scale + 0.5), int(top + (300000 - BACK[0][1]) * scale + 0.5))


def option_entry(app, entry):
    with open(os.path.join(app, "User", "Option"), "rb") as f:
        return f.read().split(b"\r\n")[entry].decode("cp932")


def open_window(d, source, tmp):
    """The program copied into `tmp` and started on the armholes' drawing, the sleeve row and
    the two picks: (program folder, process, drafting window, sleeve window)."""
    app = e2e.program_copy(source, tmp)
    drawing = os.path.join(tmp, "armholes.tca")
    with open(drawing, "wb") as f:
        f.write(drawing_bytes(drawing))
    proc, main_window = openers.start_and_open(d, app, drawing, "sleeve",
                                               {"back armhole": BACK[0] + BACK[1], "front armhole": FRONT[0] + FRONT[1]})
    window = e2e.wait_for(d, lambda t: t == "袖", "sleeve window")
    time.sleep(1.0)
    return app, proc, main_window, window


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        app, proc, main_window, window = open_window(d, source, tmp)
        g = window.get_geometry()
        x0, y0 = g.x, g.y
        pleats.shot("sleeve_menu.png")

        # The style menu's first cell, 50 + 100 twips into its frame; each cell 1425 x 2000.
        hd.click(x0 + int((50 + 1425 / 2) / TWIPS), y0 + int((100 + 2000 / 2) / TWIPS))
        time.sleep(1.0)
        # The cap-height box at (2530, 3730) twips on the sleeve page: "15" typed and entered.
        hd.click(x0 + int(2530 / TWIPS) + 15, y0 + int(3730 / TWIPS) + 8)
        subprocess.run(["xdotool", "key", "ctrl+a"], check=True)
        subprocess.run(["xdotool", "type", "15"], check=True)
        subprocess.run(["xdotool", "key", "Return"], check=True)
        time.sleep(1.0)
        pleats.shot("sleeve_page.png")
        # "実行" at (4550, 9680) twips, 1250 x 375: the first press drafts and shows the typed
        # cap height, the second hands the sleeve it shows over.
        for k in range(2):
            hd.click(x0 + int((4550 + 625) / TWIPS), y0 + int((9680 + 187) / TWIPS))
            time.sleep(1.5)
        place = placing_point(d)
        for k in range(4):
            subprocess.run(["xdotool", "mousemove", str(place[0] - 8 + 2 * k), str(place[1])], check=True)
            time.sleep(0.1)
        pleats.shot("sleeve_following.png")
        hd.click(*place)
        time.sleep(1.0)
        pleats.shot("sleeve_placed.png")
        e2e.finish(d, proc, main_window)

        lines = hd.backup_lines(app)
        assert len(lines) == 14, lines
        # The biceps line: 3 points at the cap height of 15 cm below the cap top.
        assert lines[5][0] == 3 and abs(lines[5][1][1] - lines[2][2][1] - 150000) < 2, lines[5]
        assert option_entry(app, 90) == "15", option_entry(app, 90)
    print("end to end: the sleeve window drafts a tube sleeve to the picked armholes and places it")


if __name__ == "__main__":
    main()
