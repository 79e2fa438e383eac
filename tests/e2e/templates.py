"""End to end: the template library in the real DrimosaApp under an X server. A drawing of two
lines opens; the main menu's sewing row and the sewing box's " テンプレート" row open the
automatic tool panel on its page menu, page cell 1 opens the slot menu, "Save" (answered Yes)
and slot 1 store the drawing (two boxes, answered), and the close box closes the panel with the
drawing as before. The panel opens again, "取出し" and slot 1 hand the two lines over, and a
click on the canvas places them: User/BackUp written at the close holds four lines, the placed
two keeping their group, and temp/template/Auto is 1,798 bytes. Screenshots go to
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
    hd.submenu_click(d, ROW_SEWING, SEWING_ROWS, ROW_TEMPLATES)
    panel = e2e.wait_for(d, lambda t: t == PANEL_TITLE, "template panel")
    time.sleep(1.0)
    return panel, origin(panel)


def at(o, cx, cy):
    """The screen pixel of (cx, cy) in the menus' cell units."""
    return int(o[0] + cx * CELL_W), int(o[1] + cy * CELL_H)


def answer(d, key):
    """Answers the message box (empty title) with a key press."""
    box = e2e.wait_for(d, lambda t: t == "", "message box")
    time.sleep(0.5)
    box.set_input_focus(X.RevertToParent, X.CurrentTime)
    d.sync()
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", key], check=True)
    time.sleep(0.8)


def model_to_screen(d):
    """The mapping of model points to screen pixels after the view was fitted to the two lines:
    the canvas's column at 37 % of the screen crosses both lines, the upper line's row gives
    their ends."""
    width, height = d.screen().width_in_pixels, d.screen().height_in_pixels
    x = int(width * 0.37)
    column = [p[0] for p in hd.pixels(d, x, 0, 1, height)]
    light = [y for y in range(height // 10, height * 9 // 10) if min(column[y]) > 200]
    y1, y2 = light[0], light[-1]
    row = hd.pixels(d, 0, y1, int(width * 0.74), 1)[0]
    xs = [i for i, p in enumerate(row) if min(p) > 200]
    left, right = xs[0], xs[-1]
    sx = (right - left) / 200000.0
    sy = (y2 - y1) / 100000.0
    return lambda mx, my: (int(left + (mx - 100000) * sx + 0.5), int(y1 + (my - 100000) * sy + 0.5)), \
        lambda px, py: (100000 + (px - left) / sx, 100000 + (py - y1) / sy)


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
        answer(d, "Return")                  # the slot was empty
        answer(d, "Return")                  # saved
        store = os.path.join(app, "temp", "template", "Auto")
        assert os.path.getsize(store) == 1798, os.path.getsize(store)
        e2e.close_request(d, panel)
        time.sleep(1.0)

        panel, o = open_panel(d)
        hd.click(*at(o, 0.5, 0.5))           # page cell 1
        time.sleep(0.8)
        hd.click(*at(o, 0.6, 0.09))          # "取出し"
        hd.click(*at(o, 0.25, 0.6))          # slot 1: the panel closes, the piece follows
        time.sleep(1.5)
        to_screen, to_model = model_to_screen(d)
        place = to_screen(200000, 150000)    # between the two lines
        for k in range(4):
            subprocess.run(["xdotool", "mousemove", str(place[0] - 8 + 2 * k), str(place[1])], check=True)
            time.sleep(0.1)
        pleats.shot("templates_following.png")
        hd.click(*place)
        time.sleep(1.0)
        pleats.shot("templates_placed.png")
        clicked = to_model(*place)
        e2e.finish(d, proc, main_window)

        lines = hd.backup_lines(app)
        assert len(lines) == 4, lines
        assert [(l[1], l[2]) for l in lines[:2]] == [line for line in LINES], lines
        # The piece's grip point is the middle of its box, (200000, 150000).
        dx, dy = clicked[0] - 200000, clicked[1] - 150000
        for (npts, first, last), ((x1, y1), (x2, y2)) in zip(lines[2:], LINES):
            assert npts == 2, lines
            assert abs(first[0] - x1 - dx) < 1500 and abs(first[1] - y1 - dy) < 1500, (first, dx, dy)
            assert abs(last[0] - x2 - dx) < 1500 and abs(last[1] - y2 - dy) < 1500, (last, dx, dy)
        assert [group for _, group, _ in hd.backup_records(app)[2:]] == [GROUP, GROUP]
        assert os.path.getsize(store) == 1798
    print("end to end: the template library stores two lines and places them again")


if __name__ == "__main__":
    main()
