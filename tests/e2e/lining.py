"""End to end: a lining in the real DrimosaApp under an X server. A drawing of a 20 x 30 cm
rectangle of four white lines (100000, 100000)-(300000, 400000) in group 1234515 opens; the parts
menu's " 裏地作成" row and a click on the rectangle open the finishing window in lining mode; its
button "裏地・実行" writes the lining and closes the window. User/BackUp then holds the rectangle
and nine lines more: the four sides 600,000 lower in one new group ending in 15, four grey
outline lines on them in that group, and the red arrow between part and lining in the group 100
above.

Then the same with 300 "9"s typed into the bottom increment box (no Enter) and a click on the
window's canvas before the lining button: whatever the lining makes of so large a value, no line
with a point that is not a finite number reaches User/BackUp, and a restart restores every line
of it without a word about a damaged backup.

The menus are found on the screen itself (see grading_window.py); the finishing window is laid
out in twips, so its button lies at fixed pixels from the window's top left corner.

Usage (inside an X server, e.g. xvfb-run): lining.py <program folder>
With DRIMOSA_E2E_SCREENSHOTS=<folder> the screenshots are kept there, named by the screen size.
"""

import contextlib
import math
import os
import subprocess
import sys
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
TEXT_BOTTOM = ((10670 + 1135 + 367) // 15, (80 + 1160 + 180) // 15)   # the bottom increment box
CANVAS_POINT = (300, 300)   # a point on the finishing window's canvas
REFUSAL_TITLE = "入力値エラー"
BACKUP_BOX_TITLE = "控えの読込"
ARROW = [(175000, 500000), (175000, 550000), (150000, 550000), (200000, 600000),
         (250000, 550000), (225000, 550000), (225000, 500000), (175000, 500000)]


def layer_1(app):
    """(attribute slots, points, group) of each line of layer 1 in User/BackUp."""
    return [(slots, points, group) for slots, points, group, _ in hd.backup_records(app, attributes=True)]


def sides(lines):
    return sorted(tuple(sorted([pts[0], pts[-1]])) for _, pts, _ in lines)


@contextlib.contextmanager
def session(source, d, run):
    """A fresh program folder started with the rectangle, `run(d, proc, folder)` on it; yields the
    program folder after the program ended."""
    with e2e.run_on_drawing(source, d, RECTANGLE, lambda d, proc, folder, app: run(d, proc, folder),
                            "rectangle.tca") as (app, _):
        yield app


def main():
    source = sys.argv[1]
    d = display.Display()
    with session(source, d, line) as app:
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

    with session(source, d, huge_increment) as app:
        lines = layer_1(app)
        bad = [pts for _, pts, _ in lines if not all(math.isfinite(v) for p in pts for v in p)]
        assert not bad, "lines with points that are not finite in User/BackUp: %r" % bad
        assert sides(lines[:4]) == sides([(None, [(x1, y1), (x2, y2)], None) for x1, y1, x2, y2 in RECTANGLE])

        # The restart restores every line of the backup, without a word about damage.
        proc = e2e.start(app, [])
        try:
            main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
            time.sleep(2.0)
            boxes = [t for _, t in e2e.top_windows(d) if t == BACKUP_BOX_TITLE]
            assert not boxes, "the restart found the backup damaged"
            e2e.finish(d, proc, main_window)
        finally:
            if proc.poll() is None:
                proc.kill()
        again = layer_1(app)
        assert again == lines, "the restart did not restore every line: %d of %d" % (len(again), len(lines))
    print("end to end: 300 nines in the bottom increment box put no line with a non-finite point into the "
          "backup, and the restart restores all %d lines" % len(lines))


def huge_increment(d, proc, folder):
    """The session: the lining row, a click on the rectangle, 300 nines into the bottom increment
    box, a click on the window's canvas, the lining button; a refusal box is answered."""
    main_window, _, finish = gw.open_on_part(d, PARTS_LINING)
    ox, oy = gw.inside_origin(d, finish)
    hd.click(ox + TEXT_BOTTOM[0], oy + TEXT_BOTTOM[1])
    subprocess.run(["xdotool", "type", "9" * 300], check=True)
    time.sleep(0.3)
    hd.click(ox + CANVAS_POINT[0], oy + CANVAS_POINT[1])
    gw.shot(d, folder, "lining_huge_increment")
    hd.click(ox + LINING_BUTTON[0], oy + LINING_BUTTON[1])
    end = time.time() + 3.0
    while time.time() < end:
        boxes = [w for w, t in e2e.top_windows(d) if t == REFUSAL_TITLE]
        if boxes:
            gw.shot(d, folder, "lining_refused")
            subprocess.run(["xdotool", "key", "Return"], check=True)
            time.sleep(0.5)
            break
        time.sleep(0.2)
    for _ in range(10):
        if not [t for _, t in e2e.top_windows(d) if t == gw.FINISH_TITLE]:
            break
        e2e.close_request(d, finish)
        time.sleep(0.5)
    e2e.finish(d, proc, main_window)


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
