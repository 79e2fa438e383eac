"""End to end: seam allowances in the real DrimosaApp under an X server. A drawing of the 10 x 5 cm
rectangle (200000, 300000)-(300000, 350000) of four white lines in one group opens; the parts
menu's " 縫い代" row and a click on the rectangle open the finishing window on its seam panel; the
width key "1.5", a click on the rectangle's right side and "実 行" write the seam lines and close
the window. User/BackUp then holds the rectangle and four yellow seam lines around it, 1.5 cm off
the right side and 1 cm off the others, marked as seam lines (slots 4 and 6 = 2) in the part's
group. The part clicked again opens the window once more, without its seam lines, which it takes
out to work; "中 止" closes it, and User/BackUp holds the very bytes it held before.

The menus are found on the screen itself (see grading_window.py); the finishing window is laid
out in twips, so its pictures and buttons lie at fixed pixels from the window's top left corner.

Usage (inside an X server, e.g. xvfb-run): seam_allowance.py <program folder>
With DRIMOSA_E2E_SCREENSHOTS=<folder> the screenshots are kept there, named by the screen size.
"""

import os
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import grading_window as gw  # noqa: E402
import hand_drafting as hd  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

RECTANGLE = [(200000.0, 300000.0, 300000.0, 300000.0), (200000.0, 350000.0, 200000.0, 300000.0),
             (300000.0, 350000.0, 200000.0, 350000.0), (300000.0, 300000.0, 300000.0, 350000.0)]
PARTS_SEAM = 24      # " 縫い代" of the parts menu
# Pixels from the top left corner of the finishing window's inside: the frame at (10670, 80)
# twips holds the seam panel; the width keypad at (300, 1500), 2100 x 2250, in 3 x 5 cells (cell
# 5, "1.5", is column 2 of row 2); "実 行" at (300, 8400), 1900 x 500.
WIDTH_15 = ((10670 + 300 + 2100 * 3 // 6) // 15, (80 + 1500 + 2250 * 3 // 10) // 15)
EXECUTE = ((10670 + 300 + 950) // 15, (80 + 8400 + 250) // 15)
# "中 止" at (2400, 8400), 1900 x 500.
CANCEL = ((10670 + 2400 + 950) // 15, (80 + 8400 + 250) // 15)
# The fitted canvas shows the rectangle's right side at x = 600, from y = 225 to 475.
RIGHT_SIDE = (600, 350)
SEAMS = [((315000.0, 360000.0), (315000.0, 290000.0)), ((315000.0, 290000.0), (190000.0, 290000.0)),
         ((190000.0, 290000.0), (190000.0, 360000.0)), ((190000.0, 360000.0), (315000.0, 360000.0))]


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.run_on_drawing(source, d, RECTANGLE, lambda d, proc, folder, app: session(d, proc, folder, app),
                            "rectangle.tca") as (app, _):
        lines = [(slots, points, group) for slots, points, group, _ in hd.backup_records(app, attributes=True)]
        assert len(lines) == 8, [(a, p) for a, p, _ in lines]
        part_group = lines[0][2]
        seams = lines[4:]
        assert sorted((pts[0], pts[-1]) for _, pts, _ in seams) == sorted(SEAMS), [p for _, p, _ in seams]
        assert all(a == (14, 0, 0, 0, 2, 0, 2) and g == part_group for a, _, g in seams), seams
    print("end to end: the seam row, a click on the part, the width 1.5 on its right side and 実 行 "
          "write the four seam lines; opened again and 中 止, the backup is as it was")


def backup_bytes(app):
    with open(os.path.join(app, "User", "BackUp"), "rb") as f:
        return f.read()


def session(d, proc, folder, app):
    """The session: the seam row, a click on the rectangle, key 1.5, the right side, 実 行; the
    rectangle again and 中 止."""
    main_window, _, finish = gw.open_on_part(d, PARTS_SEAM)
    ox, oy = gw.inside_origin(d, finish)
    gw.shot(d, folder, "seam_opened")
    hd.click(ox + WIDTH_15[0], oy + WIDTH_15[1])
    time.sleep(0.3)
    hd.click(ox + RIGHT_SIDE[0], oy + RIGHT_SIDE[1])
    time.sleep(0.5)
    gw.shot(d, folder, "seam_widened")
    hd.click(ox + EXECUTE[0], oy + EXECUTE[1])
    time.sleep(1.0)
    others = [t for _, t in e2e.top_windows(d) if t == gw.FINISH_TITLE]
    assert not others, "the finishing window is still open"
    gw.shot(d, folder, "seam_written")
    written = backup_bytes(app)
    hd.click(60, 80)
    finish = e2e.wait_for(d, lambda t: t == gw.FINISH_TITLE, "finishing window")
    time.sleep(1.0)
    ox, oy = gw.inside_origin(d, finish)
    hd.click(ox + CANCEL[0], oy + CANCEL[1])
    time.sleep(1.0)
    others = [t for _, t in e2e.top_windows(d) if t == gw.FINISH_TITLE]
    assert not others, "the finishing window is still open after 中 止"
    assert backup_bytes(app) == written, "中 止 changed User/BackUp"
    e2e.finish(d, proc, main_window)


if __name__ == "__main__":
    main()
