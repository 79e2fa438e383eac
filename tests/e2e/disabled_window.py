"""End to end: a disabled window takes no input. While the DXF export dialog is up (file-menu row
14), the drafting window is disabled: a right click on its canvas, the main-menu row " 直　　線"
and two clicks on the canvas draw nothing. After the dialog's close box and a normal close,
User/BackUp holds the start drawing's lines as they were.

Usage (inside an X server, e.g. xvfb-run): disabled_window.py <program folder>
"""

import os
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import openers  # noqa: E402
import startup_shutdown as e2e  # noqa: E402


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "two lines.tca")
        with open(drawing, "wb") as f:
            f.write(e2e.drawing_bytes(drawing))
        proc, main_window, hand = openers.start_with_hand(d, app, [drawing], drawing + ".map")
        # Where the canvas and the main menu are while the window still takes input.
        m = hand.control_map()
        canvas, menu = openers.named_control(m, "pic9"), openers.named_control(m, openers.MAIN_MENU)
        assert canvas and menu, "no canvas or main menu in the screen map"
        openers.opened(hand, "dxf save", openers.PICK_LINES)
        m = hand.control_map()
        assert not openers.named_control(m, "pic9"), "the disabled drafting window lists its canvas"
        dialog = next(w for w in m.windows.values() if w["title"] == "DXF保存")
        row = openers.row_of(openers.menu_rows("Menu_Edit_Rows"), " 直　　線   (L)")
        line_row = openers.row_point(menu, row, openers.main_pitch(menu))

        def free(x, y):
            return not (dialog["x"] <= x < dialog["x"] + dialog["w"] and dialog["y"] <= y < dialog["y"] + dialog["h"])
        # Points of the canvas beside the dialog, from its right side leftwards.
        spots = [(canvas["x"] + canvas["w"] - 20 - k * 40, canvas["y"] + canvas["h"] // 2 + dy)
                 for k in range(40) for dy in (-100, 100)]
        spots = [p for p in spots if free(*p) and p[0] > canvas["x"] + 20]
        assert len(spots) >= 3 and free(*line_row), "the dialog covers the canvas or the menu row"
        hand.click(*spots[0], button=3)
        hand.click(*line_row)
        hand.click(*spots[1])
        hand.click(*spots[-1])
        time.sleep(0.5)
        assert hand.control_map().lines() == 2, "a line was drawn in the disabled window"
        for w, title in e2e.top_windows(d):
            if title == "DXF保存":
                e2e.close_request(d, w)
        e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
        time.sleep(1.0)
        e2e.finish(d, proc, main_window)
        e2e.check_backup(app, drawing)
    print("disabled window: no input while the DXF dialog was up, the backup holds the drawing unchanged")


if __name__ == "__main__":
    main()
