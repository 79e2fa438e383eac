"""End to end: the template library in the real DrimosaApp under an X server. A drawing of two
lines opens; the main menu's sewing row and the sewing box's " テンプレート" row open the
automatic tool panel on its page menu, page cell 1 opens the slot menu, "Save" (answered Yes)
and slot 1 store the drawing (two boxes, answered), and the close box closes the panel with the
drawing as before: User/BackUp written at the close holds the two lines and temp/template/Auto is
1,798 bytes. Screenshots go to
DRIMOSA_E2E_SHOTS when it is set.

Usage (inside an X server, e.g. xvfb-run): templates.py <program folder>
"""

import os
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import pleats  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

ROW_SEWING = 5       # main menu: the sewing box
ROW_TEMPLATES = 10   # sewing box " テンプレート"
SEWING_ROWS = 18
PANEL_TITLE = "Save to Opion"
LINES = (((100000.0, 100000.0), (300000.0, 100000.0)), ((100000.0, 200000.0), (300000.0, 200000.0)))
GROUP = 1234501.0
CELL_W, CELL_H = 380 / 4.0, 670 / 7.0   # pixels of a menu cell


def drawing_bytes(path):
    return e2e.records_drawing_bytes(path, [pleats.line_record(list(line), 15, GROUP) for line in LINES])


def origin(window):
    g = window.get_geometry()
    pos = g.root.translate_coords(window, 0, 0)
    return pos.x, pos.y


def open_panel(d):
    subprocess.run(["xdotool", "mousemove", "300", "300"], check=True)
    time.sleep(0.5)
    hd.submenu_click(d, ROW_SEWING, SEWING_ROWS, ROW_TEMPLATES)
    panel = e2e.wait_for(d, lambda t: t == PANEL_TITLE, "template panel")
    time.sleep(1.0)
    return panel, origin(panel)


def at(o, cx, cy):
    """The screen pixel of (cx, cy) in the menus' cell units."""
    return int(o[0] + cx * CELL_W), int(o[1] + cy * CELL_H)


def answer(d, key, timeout=20.0):
    """Answers the message box (neither the drafting window nor the panel) with a key press."""
    box = e2e.wait_for(d, lambda t: e2e.TITLE_MARK not in t and t != PANEL_TITLE, "message box", timeout)
    time.sleep(0.5)
    box.set_input_focus(X.RevertToParent, X.CurrentTime)
    d.sync()
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", key], check=True)
    time.sleep(0.8)


def main():
    source = sys.argv[1]
    d = display.Display()
    with tempfile.TemporaryDirectory(prefix="drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "two lines.tca")
        with open(drawing, "wb") as f:
            f.write(drawing_bytes(drawing))
        proc = e2e.start(app, [drawing])
        main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
        time.sleep(1.5)

        panel, o = open_panel(d)
        pleats.shot("templates_pages.png")
        hd.click(*at(o, 0.5, 0.5))           # page cell 1
        time.sleep(0.8)
        pleats.shot("templates_slots.png")
        hd.click(*at(o, 3.1, 0.09))          # "Save"
        answer(d, "Return")                  # Yes
        hd.click(*at(o, 0.25, 0.6))          # slot 1
        for _ in range(2):                   # "not made yet", then "saved"
            try:
                answer(d, "Return", 5.0)
            except AssertionError:
                break
        store = os.path.join(app, "temp", "template", "Auto")
        assert os.path.getsize(store) == 1798, os.path.getsize(store)
        e2e.close_request(d, panel)
        time.sleep(1.5)
        pleats.shot("templates_closed.png")
        e2e.finish(d, proc, main_window)

        # The saving left the drawing as it was.
        records = hd.backup_records(app)
        assert [(points[0], points[-1]) for points, _, _ in records] == list(LINES), records
        assert [group for _, group, _ in records] == [GROUP, GROUP], records
        assert os.path.getsize(store) == 1798
    print("end to end: the template library stores two lines into a slot")


if __name__ == "__main__":
    main()
