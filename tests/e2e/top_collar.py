"""End to end: a top collar drafted in the collar drafting window of the real DrimosaApp under an
X server. A drawing of a five-line under collar opens; a Shift-click on the middle of each line
selects it, a right click brings the batch menu, its row 34 " 表　衿" opens the collar window on
the outline with the five-line variant. Its run image drafts the top collar with the values as
loaded and hands it over; a click at the screen point of (300000, 300000) places it. At the
close User/BackUp holds ten lines: the five drawn and the five placed, as hand-computed.

The collar window is laid out in twips from its top left corner: the top-collar frame at
(9300, 1000), its parameter frame at (120, 200) inside it, the five-line run image at
(4000, 7400) inside that, 600 x 300.

Usage (inside an X server of 1366 x 768 or 1920 x 1080, e.g. xvfb-run): top_collar.py
<program folder>. With DRIMOSA_E2E_SCREENSHOTS=<folder> the screenshots are kept there.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import grading_window as gw  # noqa: E402
import hand_drafting as hd  # noqa: E402
import panel_line as pl  # noqa: E402
import startup_shutdown as e2e  # noqa: E402
import tailored_collar as tc  # noqa: E402

OUTLINE = [(0.0, 100000.0, 90000.0, 100000.0), (90000.0, 100000.0, 170000.0, 50000.0),
           (170000.0, 50000.0, 170000.0, 0.0), (170000.0, 0.0, 0.0, 0.0), (0.0, 0.0, 0.0, 100000.0)]
BATCH_TOP_COLLAR = 34
RUN = ((9300 + 120 + 4000 + 300) / 15, (1000 + 200 + 7400 + 150) / 15)
TARGET = (300000.0, 300000.0)
PLACED = [[(300000, 300000), (330000, 300000), (371332.5, 300105.8), (389330.2, 300391.5)],
          [(389330.2, 300391.5), (470348.4, 252421.4)],
          [(470348.4, 252421.4), (473968.6, 197504.3)],
          [(473968.6, 197504.3), (300000, 195000)],
          [(300000, 195000), (300000, 300000)]]


def session(d, proc, folder):
    """The session; returns the size of a screen pixel in model units."""
    main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
    time.sleep(1.5)
    left, top, right, bottom = pl.frame_on_screen(d)
    pixel = pl.FRAME_W / (right - left)

    def at(x, y):
        return (int(round(left + x / pl.FRAME_W * (right - left))),
                int(round(top + y / pl.FRAME_H * (bottom - top))))

    for x1, y1, x2, y2 in OUTLINE:
        tc.shift_click(*at((x1 + x2) / 2, (y1 + y2) / 2))
    hd.click(*at(700000.0, 500000.0), button=3)
    time.sleep(0.5)
    b_left, b_top, b_bottom = hd.main_menu_box(d)
    hd.click(b_left + 40, int(b_top + (BATCH_TOP_COLLAR - 0.5) * (b_bottom - b_top) / tc.BATCH_ROWS))

    collar = e2e.wait_for(d, lambda t: t == tc.COLLAR_TITLE, "collar window")
    time.sleep(1.0)
    ox, oy = gw.window_origin(d, collar)
    gw.shot(d, folder, "top_collar_opened")
    hd.click(ox + int(RUN[0]), oy + int(RUN[1]))
    target = at(*TARGET)
    for dx in (40, 30, 20, 10, 0):
        gw.hover(target[0] - dx, target[1])
    hd.click(*target)
    gw.shot(d, folder, "top_collar_placed")
    e2e.finish(d, proc, main_window)
    return pixel


def main():
    pixel, lines = tc.run_session("under collar.tca", lambda path: e2e.drawing_bytes(path, OUTLINE), session)
    assert len(lines) == 10, len(lines)
    placed = [points for points, _, _ in lines[5:]]
    x0, y0 = placed[0][0]
    assert abs(x0 - TARGET[0]) <= pixel and abs(y0 - TARGET[1]) <= pixel, (x0, y0)
    for points, expected in zip(placed, PLACED):
        assert len(points) == len(expected), (points, expected)
        for (x, y), (ex, ey) in zip(points, expected):
            assert abs(x - x0 + TARGET[0] - ex) <= 2 and abs(y - y0 + TARGET[1] - ey) <= 2, (points, expected)
    assert len({g for _, g, _ in lines[5:]}) == 1, [g for _, g, _ in lines[5:]]
    print("end to end: the batch menu's top collar drafts the collar and places it")


if __name__ == "__main__":
    main()
