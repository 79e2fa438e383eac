"""End to end: the template library in the real DrimosaApp under an X server. A drawing of two
lines opens; the main menu's sewing row and the sewing box's " テンプレート" row open the
automatic tool panel on its page menu, page cell 1 opens the slot menu, "Save" (answered Yes)
and slot 1 store the drawing (two boxes, answered), and the close box closes the panel with the
drawing as before and the main menu back. The panel opens again the same way: page cell 1,
"取出し" and slot 1 close it and the stored lines follow the mouse until a click at the screen
point of (250000, 170000) places them (the take-out fits the view to the two lines). User/BackUp written at the close holds the two lines and
their placed copy, and temp/template/Auto is 1,798 bytes. Screenshots go to
DRIMOSA_E2E_SHOTS when it is set.

Usage (inside an X server, e.g. xvfb-run): templates.py <program folder>
"""

import os
import subprocess
import sys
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
# The placing point: the take-out fits the view to the two lines, so a point just beside them.
PLACE = (250000.0, 170000.0)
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


def model_to_screen(d, x, y):
    """The screen pixel of model point (x, y) in the view on screen, read from the two lines:
    their rows of light canvas pixels give the scale, the upper one's first pixel its left end."""
    width, height = d.screen().width_in_pixels, d.screen().height_in_pixels
    canvas_w = int(width * 0.7)
    rows = []
    image = hd.pixels(d, 0, 0, canvas_w, height)
    for py in range(height // 10, height - height // 10):
        row = image[py]
        light = [px for px, p in enumerate(row) if min(p) > 200]
        if len(light) > 20:
            rows.append((py, light[0], light[-1]))
    assert rows, "the two lines are not on the canvas"
    top = rows[0]
    bottom = next(r for r in rows if r[0] > top[0] + 3)
    (x1, y1), _ = LINES[0]
    scale = (bottom[0] - top[0]) / (LINES[1][0][1] - y1)
    return int(top[1] + (x - x1) * scale + 0.5), int(top[0] + (y - y1) * scale + 0.5)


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
    with e2e.workspace("drimosa_e2e_") as tmp:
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

        # The main menu is back: the panel opens again and takes the slot out.
        panel, o = open_panel(d)
        hd.click(*at(o, 0.5, 0.5))           # page cell 1
        time.sleep(0.8)
        hd.click(*at(o, 0.55, 0.09))         # "取出し"
        pleats.shot("templates_take_out.png")
        hd.click(*at(o, 0.25, 0.6))          # slot 1
        time.sleep(1.5)
        assert not [t for _, t in e2e.top_windows(d) if t == PANEL_TITLE], "the panel is still open"
        place = model_to_screen(d, *PLACE)
        for k in range(4):
            subprocess.run(["xdotool", "mousemove", str(place[0] - 8 + 2 * k), str(place[1])], check=True)
            time.sleep(0.1)
        pleats.shot("templates_following.png")
        hd.click(*place)
        time.sleep(1.0)
        pleats.shot("templates_placed.png")
        e2e.finish(d, proc, main_window)

        # The drawing as it was and the placed copy of the stored lines, one shift for both.
        records = hd.backup_records(app)
        assert len(records) == 4, records
        assert [(points[0], points[-1]) for points, _, _ in records[:2]] == list(LINES), records
        assert [group for _, group, _ in records] == [GROUP] * 4, records
        shifts = {(round(points[0][0] - line[0][0]), round(points[0][1] - line[0][1]))
                  for (points, _, _), line in zip(records[2:], LINES)}
        assert len(shifts) == 1, records
        dx, dy = shifts.pop()
        # The grip, the middle of the two lines (200000, 150000), lands on the clicked point.
        assert abs(200000 + dx - PLACE[0]) < 3000 and abs(150000 + dy - PLACE[1]) < 3000, (dx, dy)
        assert os.path.getsize(store) == 1798
    print("end to end: the template library stores two lines into a slot and places them again")


if __name__ == "__main__":
    main()
