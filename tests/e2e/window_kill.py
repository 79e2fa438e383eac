"""End to end: a kill while a window works on a copy of a part, in the real DrimosaApp under an X
server. A drawing of 33 lines opens: the 10 x 5 cm rectangle (200000, 300000)-(300000, 350000)
of four white lines in one group, and 29 lines of another part to its right. The parts menu's
" 縫い代" row and a click on the rectangle open the finishing window on its seam panel; the width
key "3.0", a click on the rectangle's bottom side (the hem) and "実 行" write four seam lines:
User/BackUp holds 37 lines, the hem's seam line 3 cm below the bottom side.

Then each window that works on the part: the part clicked again (the seam window, which takes
the part's seam lines out to work on it), the parts menu's "グレーデング" row with "全サイズを表示"
of its grading menu, and its " 裏地作成" row; with the window open the program is killed
(kill -9). User/BackUp then holds the very bytes it held after 実 行, and a start without a path
shows the 37 lines: the seam row and the part open the seam window once more, and 実 行 without a
change writes the hem 3 cm below the bottom side again, as the width came back from the kept seam
lines.

The menus are found on the screen itself (see grading_window.py); the finishing window is laid
out in twips, so its pictures and buttons lie at fixed pixels from the window's top left corner.

Usage (inside an X server, e.g. xvfb-run): window_kill.py <program folder>
With DRIMOSA_E2E_SCREENSHOTS=<folder> the screenshots are kept there, named by the screen size.
"""

import os
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import grading_window as gw  # noqa: E402
import hand_drafting as hd  # noqa: E402
import seam_allowance as sa  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

PART_GROUP = 1234515.0
OTHER_GROUP = 7777701.0
# 29 lines of another part, well right of the rectangle: a zigzag.
OTHER = [((700000.0 + 10000.0 * k, 300000.0 + 50000.0 * (k % 2)),
          (710000.0 + 10000.0 * k, 300000.0 + 50000.0 * ((k + 1) % 2))) for k in range(29)]
PARTS_LINING = 27   # " 裏地作成" of the parts menu
GRADING_ALL_SIZES = 9   # "全サイズを表示", row 9 of the grading menu
# Pixels from the top left corner of the finishing window's inside: the seam panel's width keypad
# (see seam_allowance.py), cell 3 ("3.0") at column 3 of row 1; the grading menu at (160, 3700)
# in the frame at (10670, 80), 2780 x 4420 twips, ten rows.
WIDTH_30 = ((10670 + 300 + 2100 * 5 // 6) // 15, (80 + 1500 + 2250 // 10) // 15)
# The fitted canvas shows the rectangle from x = 100 to 600 and y = 225 to 475: the bottom side.
BOTTOM_SIDE = (350, 475)
HEM_Y = 380000.0


def grading_menu_row(row):
    return (10670 + 160 + 2780 // 2) // 15, (80 + 3700 + int(4420 * (row - 0.5) / 10)) // 15


def drawing(path):
    rectangle = [e2e.line_record([(x1, y1), (x2, y2)], PART_GROUP, "") for x1, y1, x2, y2 in sa.RECTANGLE]
    other = [e2e.line_record([a, b], OTHER_GROUP, "") for a, b in OTHER]
    return e2e.records_drawing_bytes(path, rectangle + other)


def lines(app):
    return hd.backup_records(app, attributes=True)


def hem(records):
    """The seam lines (slot 6 = 2) that run along y = HEM_Y."""
    return [pts for slots, pts, _, _ in records if slots[6] == 2 and pts[0][1] == HEM_Y and pts[-1][1] == HEM_Y]


def seam_with_hem(d, folder, name):
    """The seam row, a click on the part, the width 3.0 on its bottom side and 実 行."""
    _, _, finish = gw.open_on_part(d, sa.PARTS_SEAM)
    ox, oy = gw.inside_origin(d, finish)
    hd.click(ox + WIDTH_30[0], oy + WIDTH_30[1])
    time.sleep(0.3)
    hd.click(ox + BOTTOM_SIDE[0], oy + BOTTOM_SIDE[1])
    time.sleep(0.5)
    gw.shot(d, folder, name)
    hd.click(ox + sa.EXECUTE[0], oy + sa.EXECUTE[1])
    time.sleep(1.0)
    assert not [t for _, t in e2e.top_windows(d) if t == gw.FINISH_TITLE], "the finishing window is still open"


def open_seam_again(d):
    hd.click(60, 80)
    e2e.wait_for(d, lambda t: t == gw.FINISH_TITLE, "finishing window")
    time.sleep(1.0)


def open_grading_all_sizes(d):
    _, _, finish = gw.open_on_part(d, gw.PARTS_GRADING)
    ox, oy = gw.inside_origin(d, finish)
    x, y = grading_menu_row(GRADING_ALL_SIZES)
    hd.click(ox + x, oy + y)
    time.sleep(1.0)


def open_lining(d):
    gw.open_on_part(d, PARTS_LINING)


def killed_with_window_open(source, d, tmp, name, open_window):
    """A fresh program folder: the seam lines with the hem written, then `open_window`, the
    screenshot and kill -9; the bytes of User/BackUp after 実 行 and after the kill."""
    app = e2e.program_copy(source, tmp)
    path = os.path.join(tmp, "part.tca")
    with open(path, "wb") as f:
        f.write(drawing(path))
    folder = os.environ.get("DRIMOSA_E2E_SCREENSHOTS") or tmp
    proc = e2e.start(app, [path])
    try:
        seam_with_hem(d, folder, "kill_" + name + "_hem")
        written = sa.backup_bytes(app)
        open_window(d)
        gw.shot(d, folder, "kill_" + name + "_open")
        proc.kill()
        proc.wait()
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    return app, written, sa.backup_bytes(app)


def restart_and_write_again(d, app, folder):
    """A start without a path: the seam row and the part, 実 行 without a change, the close."""
    proc = e2e.start(app, [])
    try:
        main_window, _, finish = gw.open_on_part(d, sa.PARTS_SEAM)
        gw.shot(d, folder, "kill_restarted_seam")
        ox, oy = gw.inside_origin(d, finish)
        hd.click(ox + sa.EXECUTE[0], oy + sa.EXECUTE[1])
        time.sleep(1.0)
        e2e.finish(d, proc, main_window)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()


def main():
    source = sys.argv[1]
    d = display.Display()
    roads = [("seam", open_seam_again), ("grading", open_grading_all_sizes), ("lining", open_lining)]
    for name, open_window in roads:
        with e2e.workspace("drimosa_e2e_") as tmp:
            app, written, killed = killed_with_window_open(source, d, tmp, name, open_window)
            records = lines(app)
            assert len(records) == 37, (name, len(records))
            assert len(hem(records)) == 1, (name, "no seam line 3 cm below the hem", records[33:])
            assert killed == written, (name, "User/BackUp after the kill differs from the drawing after 実 行")
            if name == "seam":
                restart_and_write_again(d, app, os.environ.get("DRIMOSA_E2E_SCREENSHOTS") or tmp)
                again = lines(app)
                assert len(again) == 37, len(again)
                assert len(hem(again)) == 1, ("the hem came back narrower", again[33:])
        print("end to end: killed with the %s window open, User/BackUp keeps the 37 lines and the 3 cm hem" % name)
    print("end to end: the restart shows the 37 lines, and the seam window finds the 3 cm hem again")


if __name__ == "__main__":
    main()
