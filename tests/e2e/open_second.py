"""End to end: a drawing opened through the file menu's " 開 く Ⅱ" is that file's drawing. The
program starts on start.tca (2 lines); " 開 く Ⅱ" shows the file browser in the dated copies'
folder, whose folder list is walked up with the arrow keys to the folder of the drawings and
into it with Enter, and a double click on B.tca (3 lines, the first file of the list) opens it:
the title reads "< B >". A line drawn, Ctrl+S and Enter write B.tca without a question (it then
holds its 3 lines and the new one) and start.tca is byte for byte as it was. Killed and started
again, the program shows that drawing titled "< B >" again.

Usage (inside an X server, e.g. xvfb-run): open_second.py <program folder>
With DRIMOSA_E2E_SCREENSHOTS=<folder> the screenshots are kept there, named by the screen size.
"""

import os
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import hand_drafting as hd  # noqa: E402
import openers as op  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

ROW_OPEN_SECOND = 6
BROWSER_MARK = "ファイルを開くには"
START_LINES = [(0.0, 0.0, 500000.0, 0.0), (0.0, 0.0, 0.0, 300000.0)]
B_LINES = [(100000.0, 100000.0, 400000.0, 100000.0), (100000.0, 200000.0, 400000.0, 200000.0),
           (100000.0, 300000.0, 400000.0, 300000.0)]


def shot(d, name):
    folder = os.environ.get("DRIMOSA_E2E_SCREENSHOTS")
    if folder:
        screen = d.screen()
        path = os.path.join(folder, "open_second_%s_%dx%d.png" % (name, screen.width_in_pixels, screen.height_in_pixels))
        subprocess.run(["import", "-window", "root", path], check=False)


def lines_of(path):
    return e2e.line_records(e2e.read(path), e2e.RECORD * (e2e.HEADER_LAST + 1))[0]


def walk_to(hand, m, ups, downs):
    """The browser's folder list given the keyboard (a click below its rows), `ups` folders up
    (each row up from the current folder's opens the folder above), then `downs` rows down among
    the sub-folders and Enter into the one chosen."""
    folders = op.named_control(m, "Dir1")
    hand.click(folders["x"] + folders["w"] // 2, folders["y"] + folders["h"] - 6)
    hand.settle(0.5)
    for _ in range(ups):
        hand.key("Up")
        hand.settle(0.8)
    for _ in range(downs):
        hand.key("Down")
        hand.settle(0.3)
    hand.key("Return")
    hand.settle(0.8)


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)   # tmp/DrimosaApp
        os.makedirs(os.path.join(app, "User", "日時で保管"), exist_ok=True)
        drawings = os.path.join(tmp, "drawings")   # after "DrimosaApp" among tmp's folders
        os.makedirs(drawings)
        start = os.path.join(drawings, "start.tca")
        b = os.path.join(drawings, "B.tca")
        with open(start, "wb") as f:
            f.write(e2e.drawing_bytes(start, START_LINES))
        with open(b, "wb") as f:
            f.write(e2e.drawing_bytes(b, B_LINES))
        start_bytes = e2e.read(start)
        screen_map = os.path.join(tmp, "map.txt")

        proc, main_window, hand = op.start_with_hand(d, app, [start], screen_map)
        try:
            box = hd.main_menu_box(d)
            fm.file_menu(d, box, ROW_OPEN_SECOND)
            assert hand.wait_title(BROWSER_MARK, 10), "the file browser did not come up"
            m = hand.wait_map(lambda m: op.named_control(m, "Dir1") and op.named_control(m, "File1"))
            # From User/日時で保管 up to User, DrimosaApp and tmp; its second folder is drawings.
            walk_to(hand, m, 3, 2)
            files = op.named_control(hand.control_map(), "File1")
            first_row = (files["x"] + 40, files["y"] + 8)
            hand.click(*first_row)
            hand.settle(0.8)
            shot(d, "browser")
            hand.xdo("mousemove", first_row[0], first_row[1], "click", "--repeat", "2", "--delay", "80", "1")
            e2e.wait_for(d, lambda t: "< B" in t, "the drafting window titled B")
            time.sleep(1.0)
            shot(d, "opened")

            fm.draw_line(d, hd.main_menu_box(d))
            fm.ctrl_s(d, main_window)
            time.sleep(1.0)
            shot(d, "saved")
            asked = any("上書きの確認" in t for _, t in e2e.top_windows(d))
            assert not asked, "Ctrl+S asked before replacing the drawing's own file"
            assert e2e.read(start) == start_bytes, "start.tca was replaced"
            assert lines_of(b) == 4, "B.tca holds %d lines, not its 3 and the one drawn" % lines_of(b)
        finally:
            proc.kill()
            proc.wait()

        # Killed and started again: the drawing comes back with its own name.
        proc = e2e.start(app, [])
        main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t and "< B >" in t,
                                   "the drafting window titled B after the restart")
        time.sleep(1.0)
        shot(d, "restarted")
        e2e.finish(d, proc, main_window)
        assert e2e.read(start) == start_bytes, "start.tca was replaced"
    print("end to end: 開くⅡ opened B.tca; Ctrl+S and Enter wrote B.tca unasked and left start.tca as it "
          "was; after a kill the next start shows B")


if __name__ == "__main__":
    main()
