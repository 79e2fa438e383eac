"""End to end: the block window of the real DrimosaApp under an X server. The file menu's
" Quisel_TT" row opens the window "Form1" beside the drafting window; "Brellinへ" hands the drafted
block to the canvas and a click places it; the backup written at the close holds its 21 lines,
grouped by their parts 1, 3 and 38. Before that, "60" (an entry of its list, a size the block
cannot be drafted at) typed into the base-size box and the box left with Tab draft nothing: no
box refuses the size, as none would on the desktop until the entry is chosen from the list.

With a second argument, a screenshot of the open window is written there.

Usage (inside an X server, e.g. xvfb-run): block_window.py <program folder> [screenshot.png]
"""

import os
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import hand_drafting as hd  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

ROW_BLOCK = 21
HAND_OVER = (3360 + 450, 9600 + 247)   # "Brellinへ", twips in the window's client area
BASE_SIZE = (2520 + 300, 3000 + 120)    # the edit field of the base-size box c_基寸_01


def type_into(d, origin, at, text):
    """The box at `at` (twips in the window's client area) clicked, its text replaced, Tab."""
    hd.click(-origin.x + at[0] // 15, -origin.y + at[1] // 15)
    subprocess.run(["xdotool", "key", "ctrl+a", "type", "--delay", "40", text], check=True)
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    time.sleep(1.0)
    d.sync()


def main():
    source = sys.argv[1]
    shot = sys.argv[2] if len(sys.argv) > 2 else None
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)

        def actions(box):
            fm.file_menu(d, box, ROW_BLOCK)
            window = e2e.wait_for(d, lambda title: title == "Form1", "block window")
            time.sleep(3.0)
            if shot:
                subprocess.run(["import", "-window", "root", shot], check=True)
            origin = window.translate_coords(d.screen().root, 0, 0)
            type_into(d, origin, BASE_SIZE, "60")
            boxes = [t for _, t in e2e.top_windows(d) if t != "Form1" and e2e.TITLE_MARK not in t]
            assert not boxes, "typing a list entry and leaving the box drafted at once: %s" % boxes
            type_into(d, origin, BASE_SIZE, "23")
            hd.click(-origin.x + HAND_OVER[0] // 15, -origin.y + HAND_OVER[1] // 15)
            time.sleep(1.0)
            hd.click(700, 500)

        hd.session(d, app, actions)
        groups = [group for _, group, _ in hd.backup_records(app)]
        assert len(groups) == 21, "the backup holds %d lines" % len(groups)
        assert groups == [1.0] * 5 + [3.0] * 9 + [38.0] * 7, "groups %s" % groups
    print("end to end: the block window's block handed over and placed as three parts")


if __name__ == "__main__":
    main()
