"""End to end: the one-piece sleeve window's styles in the real DrimosaApp under an X server.
On the armholes of sleeve.py (23 and 22 cm) the sewing box's sleeve row and two picks open the
window; the men's tower-placket cell and the gusset cell are drafted and shown, then the puff
cell: its "初期化", "12" typed into the cap-height box (the length box follows), "25" into the
length box, then "11" chosen from its list, a length that would put the hem above the biceps line and fold the sleeve
over its cap: the cap height's message comes and is answered, and the length box shows "25"
again. "実行" and a placing click follow. User/BackUp written at the close holds the two
armholes and the puff sleeve's fifteen lines, none of them a construction circle (colour 9),
its sides 12 cm long as the length 25 makes them. Screenshots go to DRIMOSA_E2E_SHOTS when it is
set.

Usage (inside an X server, e.g. xvfb-run): puff_sleeve.py <program folder>
"""

import os
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import hand_drafting as hd  # noqa: E402
import pleats  # noqa: E402
import sleeve  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

TWIPS = 15.0
REFUSAL_TITLE = "山高の値をご確認ください"
CELL_W, CELL_H = 1425, 2000  # the style menu's cells, 50 + 100 twips into its frame


def twips_click(origin, left, top):
    hd.click(origin[0] + int(left / TWIPS), origin[1] + int(top / TWIPS))


def cell_click(origin, cell):
    column, row = (cell - 1) % 4, (cell - 1) // 4
    twips_click(origin, 50 + CELL_W * (column + 0.5), 100 + CELL_H * (row + 0.5))
    time.sleep(1.0)


def type_into(origin, left, top, text):
    """Types `text` into the combo box at (left, top) twips and enters it."""
    hd.click(origin[0] + int(left / TWIPS) + 15, origin[1] + int(top / TWIPS) + 8)
    subprocess.run(["xdotool", "key", "ctrl+a"], check=True)
    subprocess.run(["xdotool", "type", text], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    time.sleep(1.0)


def choose_from_list(origin, left, top, text):
    """Chooses the entry `text` from the list of the combo box at (left, top) twips: the list
    opened from the keyboard, the entry found by typing it, Return."""
    hd.click(origin[0] + int(left / TWIPS) + 15, origin[1] + int(top / TWIPS) + 8)
    subprocess.run(["xdotool", "key", "alt+Down"], check=True)
    time.sleep(0.5)
    subprocess.run(["xdotool", "type", text], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    time.sleep(1.0)


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        app, proc, main_window, window = sleeve.open_window(d, source, tmp)
        g = window.get_geometry()
        origin = (g.x, g.y)

        cell_click(origin, 11)
        pleats.shot("sleeve_placket.png")
        twips_click(origin, 4550 + 200, 10050 + 200)  # "<"
        time.sleep(0.5)
        cell_click(origin, 17)
        pleats.shot("sleeve_gusset.png")
        twips_click(origin, 4550 + 200, 10050 + 200)
        time.sleep(0.5)

        cell_click(origin, 18)
        twips_click(origin, 4950 + 417, 10050 + 200)  # "初期化" of the puff page
        time.sleep(0.5)
        type_into(origin, 2800, 1280, "12")
        type_into(origin, 2800, 1880, "25")
        pleats.shot("sleeve_puff.png")
        choose_from_list(origin, 2800, 1880, "11")
        message = e2e.wait_for(d, lambda t: REFUSAL_TITLE in t, "the cap height's message")
        pleats.shot("sleeve_puff_refused.png")
        fm.answer_return(d, message)
        end = time.time() + 10
        while any(REFUSAL_TITLE in t for _, t in e2e.top_windows(d)) and time.time() < end:
            time.sleep(0.2)
        time.sleep(0.5)
        pleats.shot("sleeve_puff_kept.png")
        twips_click(origin, 4550 + 625, 9680 + 187)  # "実行"
        time.sleep(1.5)
        place = sleeve.placing_point(d)
        for k in range(4):
            subprocess.run(["xdotool", "mousemove", str(place[0] - 8 + 2 * k), str(place[1])], check=True)
            time.sleep(0.1)
        hd.click(*place)
        time.sleep(1.0)
        pleats.shot("sleeve_puff_placed.png")
        e2e.finish(d, proc, main_window)

        records = hd.backup_records(app, attributes=True)
        assert len(records) == 17, [(r[0], len(r[1])) for r in records]
        assert all(slots[0] != 9 for slots, _, _, _ in records), [r[0] for r in records]
        # The widened hem: 40 cm from the back to the front width point.
        hem = records[2 + 7 - 1][1]
        assert abs(hem[-1][0] - hem[0][0] - 400000) < 2, hem
        # The back side of the sleeve kept: from the biceps line 12 cm down to the hem's end.
        side = records[2 + 5 - 1][1]
        assert abs(abs(side[1][1] - side[0][1]) - 120000) < 2, side
    print("end to end: the sleeve window drafts the placket, gusset and puff styles and places the puff sleeve")


if __name__ == "__main__":
    main()
