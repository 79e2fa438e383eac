"""End to end: the display calibration panel deletes the row it shows, whatever tool ran before.
The file menu's " 設　　定" (row 3), "解像度調整" checked and "登　録" pressed open the panel; "↓"
nine times shows row 9 of the shipped table (1680x1050); then " 直　　線" and one click on the
canvas (the tool's step register moves); "削除" and "保存", each answered yes. At the close
temp/Zazeru has lost 1680x1050 and only it: every other screen keeps its row, in order.

Usage (inside an X server, e.g. xvfb-run): calibration_delete.py <program folder>
"""

import os
import struct
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import hand_drafting as hd  # noqa: E402
import openers  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

ROW_SETTINGS = 3
ROWS, COLUMNS = 101, 11


def screens(path):
    """(width, height) of rows 1..100 of the calibration table that hold a screen."""
    data = e2e.read(path)
    pos, cells = 0, []
    for _ in range(ROWS * COLUMNS):
        kind = struct.unpack_from("<h", data, pos)[0]
        pos += 2
        if kind == 2:
            cells.append(struct.unpack_from("<h", data, pos)[0])
            pos += 2
        elif kind == 4:
            cells.append(struct.unpack_from("<f", data, pos)[0])
            pos += 4
        else:
            assert kind == 0, kind
            cells.append(None)
    rows = [cells[r * COLUMNS:(r + 1) * COLUMNS] for r in range(ROWS)]
    return [(r[1], r[2]) for r in rows[1:] if r[1]]


def control(hand, *names):
    """The middle of the control the screen map names by one of `names` (a name or a caption)."""
    deadline = time.time() + 5
    while time.time() < deadline:
        m = hand.control_map()
        c = next((c for c in (openers.named_control(m, n) for n in names) if c), None)
        if c:
            return c["x"] + c["w"] // 2, c["y"] + c["h"] // 2
    raise AssertionError("no control %s" % (names,))


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        table = os.path.join(app, "temp", "Zazeru")
        shipped = screens(table)
        assert shipped[8] == (1680, 1050), shipped
        screen_map = os.path.join(tmp, "screen.map")
        proc = e2e.start(app, [], control_map=screen_map)
        hand = openers.Hand(screen_map, proc)
        main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
        time.sleep(1.5)
        box = hd.main_menu_box(d)
        fm.file_menu(d, box, ROW_SETTINGS)
        time.sleep(1.0)
        hd.click(*control(hand, "cehc_解像度", "解像度調整"))
        hd.click(*control(hand, "Com登録", "登　録"))
        for _ in range(9):
            hd.click(*control(hand, "Command4", "↓"))
        hd.click_row(d, box, hd.ROW_LINE)
        hd.click(300, 400)
        hd.click(*control(hand, "Command5", "削除"))
        fm.answer_return(d, fm.other_window(d))   # はい
        hd.click(*control(hand, "解像度_Save", "保存"))
        fm.answer_return(d, fm.other_window(d))
        e2e.finish(d, proc, main_window)
        kept = screens(table)
        assert kept == shipped[:8] + shipped[9:], (shipped, kept)
    print("end to end: the calibration panel deleted the row it showed after a tool had run")


if __name__ == "__main__":
    main()
