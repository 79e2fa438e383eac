"""End to end: a facing the door refuses, in the real DrimosaApp under an X server. The tailored
front of facing.py opens with its fifth line running back from the gorge across the lapel, to
(60000, 150000); the sewing box's " テーラー見返し" row, a click on the roll line, option A and
the run image with the loaded set-back and opening would write a facing whose lapel edge
crosses that line. The door refuses it with the range message alone; the collar window stays
open, and at the close User/BackUp holds the front's five lines as they were drawn.

Usage (inside an X server of 1366 x 768 or 1920 x 1080, e.g. xvfb-run): facing_refusal.py
<program folder>. With DRIMOSA_E2E_SCREENSHOTS=<folder> the screenshots are kept there.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import door_refusal as door  # noqa: E402
import facing  # noqa: E402
import file_menu as fm  # noqa: E402
import frill_window as fw  # noqa: E402
import grading_window as gw  # noqa: E402
import startup_shutdown as e2e  # noqa: E402
import tailored_collar as tc  # noqa: E402

FRONT = facing.FRONT[:4] + [[(10000.0, 30000.0), (60000.0, 150000.0)]]


def session(d, proc, folder):
    main_window, collar = facing.open_and_run(d, folder)
    refusal = e2e.wait_for(d, lambda t: door.DOOR_TITLE in t, "the door's refusal")
    gw.shot(d, folder, "facing_refused")
    fm.answer_return(d, refusal)
    time.sleep(1.0)
    # The range message was the only one: no other message follows it, the collar window is in
    # front for another try.
    titles = [t for _, t in e2e.top_windows(d)]
    assert all(t == fw.COLLAR_TITLE or e2e.TITLE_MARK in t for t in titles), titles
    assert titles and titles[-1] == fw.COLLAR_TITLE, titles
    e2e.close_request(d, collar)
    time.sleep(0.5)
    e2e.finish(d, proc, main_window)


def main():
    _, lines = tc.run_session("front.tca", facing.drawing_of(FRONT), session)
    left = [points for points, _, _ in lines]
    assert len(left) == len(FRONT), left
    for expected in map(facing.shifted, FRONT):
        assert any(facing.same(p, expected) for p in left), (expected, left)
    print("end to end: a facing crossing the line it runs into is refused at the door, User/BackUp as drawn")


if __name__ == "__main__":
    main()
