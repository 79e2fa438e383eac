"""End to end: the door every piece passes on its way into the drawing, in the real DrimosaApp
under an X server. A drawing of a 10 x 5 cm part whose right and left sides are drawn across it
opens; the parts menu's " 縫い代" row and a click on the part open the finishing window on its
seam panel, and "実 行" would write seam lines that cross themselves. The door refuses them with
the range message; the drawing, and User/BackUp with it, holds the part's four lines as before.

Usage (inside an X server, e.g. xvfb-run): door_refusal.py <program folder>
With DRIMOSA_E2E_SCREENSHOTS=<folder> the screenshots are kept there, named by the screen size.
"""

import os
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import grading_window as gw  # noqa: E402
import hand_drafting as hd  # noqa: E402
import seam_allowance as sa  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

# The rectangle of seam_allowance.py with its right and left sides drawn across it: a part
# crossing itself, whose seam lines cross themselves too.
PART = [sa.RECTANGLE[0], (300000.0, 300000.0, 200000.0, 350000.0), sa.RECTANGLE[2],
        (300000.0, 350000.0, 200000.0, 300000.0)]
DOOR_TITLE = "図形を配置できません"


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.run_on_drawing(source, d, PART, lambda d, proc, folder, app: session(d, proc, app, folder),
                            "crossed_part.tca") as (app, before):
        after = hd.backup_records(app, attributes=True)
        assert after == before, (before, after)
        assert len(after) == 4, after
    print("end to end: the seam lines of a part that does not close are refused at the door, "
          "User/BackUp as before")


def session(d, proc, app, folder):
    """The seam row, a click on the part, 実 行: the refusal shows; returns User/BackUp's lines
    as they were before 実 行."""
    main_window, _, finish = gw.open_on_part(d, sa.PARTS_SEAM)
    ox, oy = gw.inside_origin(d, finish)
    before = hd.backup_records(app, attributes=True)
    hd.click(ox + sa.EXECUTE[0], oy + sa.EXECUTE[1])
    time.sleep(1.0)
    gw.shot(d, folder, "door_execute")
    refusal = e2e.wait_for(d, lambda t: DOOR_TITLE in t, "the door's refusal")
    gw.shot(d, folder, "door_refusal")
    fm.answer_return(d, refusal)
    time.sleep(1.0)
    e2e.finish(d, proc, main_window)
    return before


if __name__ == "__main__":
    main()
