"""End to end: the front panel line drafted in the real DrimosaApp under an X server. A drawing
with two vertical panel seams of two straight lines each is opened from the command line; toolbar
cell 3 opens the auto-drafting panel, its panel-line button arms the tool and four clicks on the
lines, in the order of the button's picture, draft the two panel lines, which User/BackUp holds at
the close: the upper line of the first seam becomes a five-point curve, that of the second a
four-point curve.

The drawing's paper frame is found on the screen itself (its blue border on the black canvas) once
the tool has put the main menu away, and the lines are clicked where the frame puts them. The toolbar and the panel are laid out for the
1280 x 1024 screen the test runs on.

Usage (inside an X server of 1280 x 1024, e.g. xvfb-run): panel_line.py <program folder>
"""

import os
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

FRAME_W, FRAME_H = 1169000.0, 821000.0   # the A-size paper frame, model units
FRAME_BLUE = (0, 0, 255)
TOOLBAR_CELL_3 = (1158, 173)             # "自": the auto-drafting panel
PANEL_LINE_BUTTON = (1099, 604)          # the picture button "パネル" of that panel
# Two seams, each an upper and a lower straight line of 10 cm.
SEAMS = [[(300000.0, 300000.0), (300000.0, 400000.0)], [(300000.0, 400000.0), (300000.0, 500000.0)],
         [(700000.0, 300000.0), (700000.0, 400000.0)], [(700000.0, 400000.0), (700000.0, 500000.0)]]


def drawing_bytes(path):
    return e2e.records_drawing_bytes(path, [e2e.line_record(points, 1234515.0, "") for points in SEAMS])


def frame_on_screen(d):
    """Left, top, right and bottom pixels of the paper frame's border, left of the panel column
    (the main menu, up beside the column, may cover the frame's right edge: choose a tool
    first, which puts the menu away)."""
    width, height = d.screen().width_in_pixels, d.screen().height_in_pixels
    row = hd.pixels(d, 0, height // 3, hd.column_box(d)[0], 1)[0]
    blues = [x for x, p in enumerate(row) if p == FRAME_BLUE]
    column = [p[0] for p in hd.pixels(d, width // 3, 0, 1, height)]
    downs = [y for y, p in enumerate(column) if p == FRAME_BLUE]
    assert blues[-1] - blues[0] > downs[-1] - downs[0], "the paper frame's right edge is covered"
    return blues[0], downs[0], blues[-1], downs[-1]


def main():
    source = sys.argv[1]
    d = display.Display()
    screen = d.screen()
    assert (screen.width_in_pixels, screen.height_in_pixels) == (1280, 1024), "needs a 1280 x 1024 screen"
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "panel seams.tca")
        with open(drawing, "wb") as f:
            f.write(drawing_bytes(drawing))
        proc = e2e.start(app, [drawing])
        main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
        time.sleep(1.5)
        hd.click(*TOOLBAR_CELL_3)
        hd.click(*PANEL_LINE_BUTTON)
        left, top, right, bottom = frame_on_screen(d)

        def at(x, y):
            return (int(round(left + x / FRAME_W * (right - left))),
                    int(round(top + y / FRAME_H * (bottom - top))))

        for (x1, y1), (x2, y2) in SEAMS:
            hd.click(*at((x1 + x2) / 2, (y1 + y2) / 2))
        shot = os.environ.get("DRIMOSA_E2E_SCREENSHOT")
        if shot:
            import subprocess
            subprocess.run(["import", "-window", "root", shot], check=True)
        e2e.finish(d, proc, main_window)

        lines = hd.backup_lines(app)
        assert len(lines) == 4, lines
        assert [npts for npts, _, _ in lines] == [5, 2, 4, 2], lines
        # Each upper line now ends at its seam's top; its first point is the moved joint,
        # shared with the lower line.
        assert lines[0][2] == (300000.0, 300000.0) and lines[2][2] == (700000.0, 300000.0), lines
        assert lines[0][1] == lines[1][1] and lines[2][1] == lines[3][1], lines
    print("end to end: the panel-line button and four clicks draft the two panel lines")


if __name__ == "__main__":
    main()
