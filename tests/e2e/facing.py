"""End to end: a facing drafted through the collar drafting window of the real DrimosaApp under an
X server. A drawing of a tailored front opens: roll line 1 from (0, 0) down to the break point
(0, 200000), the front edge below it, the lapel edge, the line after it and the one after that,
all of group 3456701, drawn 10 cm right of and below the paper's corner so that the opened
drawing shows the whole paper frame. The main menu's sewing row and the sewing box's
" テーラー見返し" row arm the facing tool; a click at the screen point of (0, 100000) on the roll
line opens the collar window in its facing layout. Option A with the box "見返し元線を残す" left unticked and the run
image draft the facing with the loaded set-back (0.25 cm) and opening (0.5 cm); the collar
window, open for the next facing, is then the window in front. Both windows are closed normally. At the close User/BackUp holds six lines: the fifth chain line with its first
point moved by the opening and the five facing lines, as hand-computed, in the front's group;
the click only picks the roll line, so the points hold to 2 units.

The collar window is laid out in twips from its top left corner: the facing frame at
(9300, 1000), option A at (600, 5600) inside it, 1400 x 330, the run image at (480, 6800),
600 x 300.

Usage (inside an X server of 1366 x 768 or 1920 x 1080, e.g. xvfb-run): facing.py
<program folder>. With DRIMOSA_E2E_SCREENSHOTS=<folder> the screenshots are kept there.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import frill_window as fw  # noqa: E402
import grading_window as gw  # noqa: E402
import hand_drafting as hd  # noqa: E402
import panel_line as pl  # noqa: E402
import startup_shutdown as e2e  # noqa: E402
import tailored_collar as tc  # noqa: E402

GROUP = 3456701.0
FRONT = [[(0.0, 0.0), (0.0, 200000.0)],
         [(0.0, 450000.0), (0.0, 200000.0)],
         [(0.0, 200000.0), (50000.0, 60000.0)],
         [(50000.0, 60000.0), (10000.0, 30000.0)],
         [(10000.0, 30000.0), (-40000.0, 10000.0)]]
FACING = [[(15000.0, 30000.0), (-40000.0, 10000.0)],
          [(57974.1, 59105.6), (19126.1, 167879.9), (2500.0, 200000.0)],
          [(57974.1, 59105.6), (15000.0, 30000.0)],
          [(-2500.0, 450000.0), (-2500.0, 235000.0)],
          [(-2500.0, 235000.0), (-2000.0, 215000.0), (0.0, 200000.0)],
          [(0.0, 200000.0), (2500.0, 200000.0)]]
ROLL_CLICK = (0.0, 100000.0)
SHIFT = 100000.0     # the front as drawn, right of and below the paper's corner
TOLERANCE = 2.0
SEWING_FACING = 18   # " テーラー見返し"
FRAME = (9300 / 15, 1000 / 15)
OPTION_A = (FRAME[0] + (600 + 100) / 15, FRAME[1] + (5600 + 165) / 15)
RUN = (FRAME[0] + (480 + 300) / 15, FRAME[1] + (6800 + 150) / 15)


def shifted(points):
    return [(x + SHIFT, y + SHIFT) for x, y in points]


def open_and_run(d, folder):
    """The sewing box's facing row, a click on the roll line, option A and the run image in the
    collar window; returns the drafting window and the collar window."""
    main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
    time.sleep(1.5)
    fw.sewing_row(d, SEWING_FACING)
    # The tool put the main menu away: the paper frame shows whole.
    left, top, right, bottom = pl.frame_on_screen(d)

    def at(x, y):
        return (int(round(left + x / pl.FRAME_W * (right - left))),
                int(round(top + y / pl.FRAME_H * (bottom - top))))

    hd.click(*at(ROLL_CLICK[0] + SHIFT, ROLL_CLICK[1] + SHIFT))

    collar = e2e.wait_for(d, lambda t: t == fw.COLLAR_TITLE, "collar window")
    time.sleep(1.0)
    ox, oy = gw.window_origin(d, collar)
    gw.shot(d, folder, "facing_opened")
    hd.click(ox + int(OPTION_A[0]), oy + int(OPTION_A[1]))
    time.sleep(0.3)
    gw.shot(d, folder, "facing_option_a")
    hd.click(ox + int(RUN[0]), oy + int(RUN[1]))
    time.sleep(1.0)
    return main_window, collar


def session(d, proc, folder):
    main_window, collar = open_and_run(d, folder)
    gw.shot(d, folder, "facing_drafted")
    # The collar window stays open for the next facing: it is the window in front.
    ours = [t for _, t in e2e.top_windows(d) if t == fw.COLLAR_TITLE or e2e.TITLE_MARK in t]
    assert ours and ours[-1] == fw.COLLAR_TITLE, ours
    e2e.close_request(d, collar)
    time.sleep(0.5)
    e2e.finish(d, proc, main_window)


def drawing_of(front):
    """The drawing data of the lines of `front`, shifted, in the front's group."""
    return lambda path: e2e.records_drawing_bytes(path, [e2e.line_record(shifted(p), GROUP, "") for p in front])


def same(points, expected):
    return len(points) == len(expected) and all(
        abs(x - ex) <= TOLERANCE and abs(y - ey) <= TOLERANCE for (x, y), (ex, ey) in zip(points, expected))


def main():
    _, lines = tc.run_session("front.tca", drawing_of(FRONT), session)
    assert len(lines) == 6, [points for points, _, _ in lines]
    left = [points for points, _, _ in lines]
    for expected in map(shifted, FACING):
        match = [p for p in left if same(p, expected)]
        assert match, (expected, left)
        left.remove(match[0])
    assert {g for _, g, _ in lines} == {GROUP}, [g for _, g, _ in lines]
    print("end to end: the sewing box's facing row drafts the facing through the collar window")


if __name__ == "__main__":
    main()
