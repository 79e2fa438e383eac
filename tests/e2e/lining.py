"""End to end: a lining in the real DrimosaApp under an X server. A drawing of a 20 x 30 cm
rectangle of four white lines (100000, 100000)-(300000, 400000) in group 1234515 opens; the parts
menu's " 裏地作成" row and a click on the rectangle open the finishing window in lining mode; its
button "裏地・実行" writes the lining and closes the window. User/BackUp then holds the rectangle
and nine lines more: the four sides 600,000 lower in one new group ending in 15, four grey
outline lines on them in that group, and the red arrow between part and lining in the group 100
above.

The menus are found on the screen itself (see grading_window.py); the finishing window is laid
out in twips, so its button lies at fixed pixels from the window's top left corner.

Usage (inside an X server, e.g. xvfb-run): lining.py <program folder>
With DRIMOSA_E2E_SCREENSHOTS=<folder> the screenshots are kept there, named by the screen size.
"""

import os
import sys
import tempfile
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import grading_window as gw  # noqa: E402
import hand_drafting as hd  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

RECTANGLE = [(100000.0, 100000.0, 300000.0, 100000.0), (300000.0, 100000.0, 300000.0, 400000.0),
             (300000.0, 400000.0, 100000.0, 400000.0), (100000.0, 400000.0, 100000.0, 100000.0)]
PARTS_LINING = 27    # " 裏地作成" of the parts menu
# The lining button's middle in pixels from the top left corner of the finishing window's inside:
# the frame at (10670, 80) twips, the button at (600, 5000) in it, 2000 x 800.
LINING_BUTTON = ((10670 + 600 + 1000) // 15, (80 + 5000 + 400) // 15)
ARROW = [(175000, 500000), (175000, 550000), (150000, 550000), (200000, 600000),
         (250000, 550000), (225000, 550000), (225000, 500000), (175000, 500000)]


def layer_1(app):
    """(attribute slots, points, group) of each line of layer 1 in User/BackUp."""
    return [(slots, points, group) for slots, points, group, _ in hd.backup_records(app, attributes=True)]


def sides(lines):
    return sorted(tuple(sorted([pts[0], pts[-1]])) for _, pts, _ in lines)


def main():
    source = sys.argv[1]
    d = display.Display()
    with tempfile.TemporaryDirectory(prefix="drimosa_e2e_") as tmp:
        folder = os.environ.get("DRIMOSA_E2E_SCREENSHOTS") or tmp
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "rectangle.tca")
        with open(drawing, "wb") as f:
            f.write(e2e.drawing_bytes(drawing, RECTANGLE))

        proc = e2e.start(app, [drawing])
        try:
            line(d, proc, folder)
        finally:
            if proc.poll() is None:
                proc.kill()

        lines = layer_1(app)
        assert len(lines) == 13, [(a, p) for a, p, _ in lines]
        part, piece, outline, arrow = lines[:4], lines[4:8], lines[8:12], lines[12]
        assert sides(part) == sorted(tuple(sorted([(x1, y1), (x2, y2)])) for x1, y1, x2, y2 in RECTANGLE)
        lowered = sorted(tuple(sorted([(x1, y1 + 600000), (x2, y2 + 600000)])) for x1, y1, x2, y2 in RECTANGLE)
        assert sides(piece) == lowered, sides(piece)
        assert sides(outline) == lowered, sides(outline)
        group = piece[0][2]
        assert group != 1234515.0 and int(group) % 100 == 15, group
        assert all(g == group and a[0] == 15 for a, _, g in piece), piece
        assert all(g == group and a == (8, 0, 0, 0, 2, 0, 0) for a, _, g in outline), outline
        assert arrow[0] == (12, 0, 0, 0, 2, 3, 0) and arrow[2] == group + 100, arrow
        assert arrow[1] == [(float(x), float(y)) for x, y in ARROW], arrow[1]
    print("end to end: the lining row, a click on the part and the lining button write the lining below it")


def line(d, proc, folder):
    """The session: the lining row, a click on the rectangle, the lining button."""
    main_window, _, finish = gw.open_on_part(d, PARTS_LINING)
    ox, oy = gw.inside_origin(d, finish)
    gw.shot(d, folder, "lining_opened")
    hd.click(ox + LINING_BUTTON[0], oy + LINING_BUTTON[1])
    time.sleep(1.0)
    others = [t for _, t in e2e.top_windows(d) if t == gw.FINISH_TITLE]
    assert not others, "the finishing window is still open"
    gw.shot(d, folder, "lining_written")
    e2e.finish(d, proc, main_window)


if __name__ == "__main__":
    main()
