"""End to end: a two-piece sleeve drafted in the real DrimosaApp under an X server. A drawing
holds the back and front armhole curves of a bodice; the main menu's sewing-box row
" 袖の自動作図" arms the sleeve tool, a click on each armhole opens the one-piece sleeve window,
its style menu's cell 20 opens the two-piece sleeve window over it, "設定" shows the six part
boxes (all checked), "実行" writes the cut armhole back in place of the two picks and hands the
parts over. While they follow the mouse the one-piece window waits hidden; after a wheel notch on
the way one picture of them follows (the canvas is the same after a redraw and two moves back to
the same place). A click on the canvas places them, after which the drafting
window stays in front with the keys: the X focus is in it, the place where the one-piece window
stood shows the drafting window (the screenshot there is not the window's face taken when it
opened), and a redraw (F3) changes no pixel of the canvas: no stray picture of the parts stays.
User/BackUp written at the close holds the
ten written-back armhole lines (one group) in place of the picks, then the placed parts (the base
draft's sections 40..49 and the other parts each in a group of its own), and User/Option keeps
the window's settings in entries 125..178. Screenshots go to DRIMOSA_E2E_SHOTS when it is set.

Usage (inside an X server, e.g. xvfb-run): two_piece_sleeve.py <program folder>
"""

import os
import struct
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import pleats  # noqa: E402
import startup_shutdown as e2e  # noqa: E402
from templates import origin  # noqa: E402

ROW_SEWING = 5       # main menu: the sewing box
ROW_SLEEVE = 4       # sewing box " 袖の自動作図"
SEWING_ROWS = 18
TWIPS = 15.0
# The bodice's armholes (curves), from the underarm point up.
OX, OY = 300000, 450000
BACK = [(OX + x, OY + y) for x, y in ((0, 0), (-30000, -15000), (-45000, -50000), (-50000, -110000), (-45000, -212000))]
FRONT = [(OX + x, OY + y) for x, y in ((40000, -200000), (45000, -110000), (38000, -45000), (22000, -12000), (0, 0))]
GROUP = 1234515.0
# The factory settings the window restores and stores unchanged (texts of the boxes, read
# without their leading blank).
KEPT = {128: "18", 129: " 48", 130: " 28", 131: " 6", 132: " 3", 140: " 56", 141: " 26", 142: "無し",
        143: "2.0", 144: "10", 145: "3.5", 146: " 0", 147: " 0", 166: " 2.5", 167: " 0.5", 168: " 0",
        169: " 0.25", 170: " 4.0"}
PARTS = range(173, 179)


def curve_record(points):
    """A line record of a curve (attribute slot 3 is 1) in colour 15."""
    out = struct.pack("<hhhhhhh", 15, 0, 0, 1, 0, 0, 0) + struct.pack("<h", len(points))
    for x, y in points:
        out += struct.pack("<ff", x, y)
    return out + struct.pack("<f", GROUP) + e2e.record("")[:50]


def option_entries(app):
    with open(os.path.join(app, "User", "Option"), "rb") as f:
        return [e.decode("cp932") for e in f.read().split(b"\r\n")]


def twips_click(o, left, top):
    hd.click(o[0] + int(left / TWIPS), o[1] + int(top / TWIPS))


def button_click(o, k):
    """Button k of the window's row (0 "<", 1 "山", 2 "袖下", 3 "裏地", 4 "設定", 5 "実行", 6 "X"),
    790 x 375 twips at top 9,720."""
    lefts = (100, 880, 1660, 2440, 3220, 4000, 4780)
    twips_click(o, lefts[k] + 395, 9720 + 187)


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "armholes.tca")
        with open(drawing, "wb") as f:
            f.write(e2e.records_drawing_bytes(drawing, [curve_record(BACK), curve_record(FRONT)]))
        proc = e2e.start(app, [drawing])
        main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
        time.sleep(1.5)
        hd.submenu_click(d, ROW_SEWING, SEWING_ROWS, ROW_SLEEVE)
        # Read after the row's click: at 1280x1024 the main menu's strip covers the frame's right
        # side until the row takes the menu away.
        back = pleats.canvas_point(d, *BACK[3])
        front = pleats.canvas_point(d, *FRONT[1])
        hd.click(*back)
        hd.click(*front)
        one_piece = e2e.wait_for(d, lambda t: t == "袖", "one-piece sleeve window")
        time.sleep(1.0)
        # The one-piece window's face where it stands, to tell it apart on the screen later.
        face_at = origin(one_piece)
        g = one_piece.get_geometry()
        face_size = (min(g.width, d.screen().width_in_pixels - face_at[0]),
                     min(g.height, d.screen().height_in_pixels - face_at[1]))
        face = hd.pixels(d, face_at[0], face_at[1], *face_size)

        # The style menu's cell 20: column 4 of row 5, cells 1425 x 2000 twips from (50, 100).
        o = origin(one_piece)
        twips_click(o, 50 + 1425 * 3.5, 100 + 2000 * 4.5)
        window = e2e.wait_for(d, lambda t: t == "二枚袖", "two-piece sleeve window")
        time.sleep(1.5)
        assert [t for _, t in e2e.top_windows(d) if t == "袖"], "the one-piece window went"
        o = origin(window)
        pleats.shot("sleeve2_cap.png")
        button_click(o, 2)
        time.sleep(1.0)
        pleats.shot("sleeve2_sleeve.png")
        button_click(o, 3)
        time.sleep(1.0)
        pleats.shot("sleeve2_lining.png")
        button_click(o, 4)
        time.sleep(0.8)
        pleats.shot("sleeve2_parts.png")
        button_click(o, 5)
        time.sleep(2.0)
        assert not [t for _, t in e2e.top_windows(d) if t == "二枚袖"], "the two-piece window is still shown"
        assert not [t for _, t in e2e.top_windows(d) if t == "袖"], "the one-piece window stays up over the parts"

        # Moves, a wheel notch and moves again, then a click in the middle of the canvas place the
        # parts.
        width, height = d.screen().width_in_pixels, d.screen().height_in_pixels
        place = (int(width * 0.35), int(height * 0.55))

        def follow(x, y):
            for k in range(6):
                subprocess.run(["xdotool", "mousemove", str(x - 12 + 2 * k), str(y)], check=True)
                time.sleep(0.1)

        follow(int(width * 0.2), int(height * 0.4))
        subprocess.run(["xdotool", "click", "5"], check=True)
        time.sleep(1.0)
        follow(*place)
        pleats.shot("sleeve2_following.png")
        # One picture of the parts follows: the canvas is the same after a redraw (F3) and two
        # moves back to the same place, which draw the parts there once again.
        column = hd.column_box(d)
        canvas = (0, 60, column[0] - 4, height - 80)
        following = hd.pixels(d, *canvas)
        subprocess.run(["xdotool", "key", "F3"], check=True)
        time.sleep(1.0)
        for x in (place[0], place[0] - 2):   # the last move of follow() was at place[0] - 2
            subprocess.run(["xdotool", "mousemove", str(x), str(place[1])], check=True)
            time.sleep(0.3)
        assert hd.pixels(d, *canvas) == following, "a second picture of the parts stayed on the canvas"
        hd.click(*place)
        time.sleep(1.0)
        pleats.shot("sleeve2_placed.png")
        # The drafting window keeps the front and the keys; the one-piece window waits hidden.
        ours = [t for _, t in e2e.top_windows(d) if t == "袖" or e2e.TITLE_MARK in t]
        assert ours and e2e.TITLE_MARK in ours[-1] and "袖" not in ours, ours
        focus = d.get_input_focus().focus
        while focus and focus not in [w for w, _ in e2e.top_windows(d)]:
            focus = focus.query_tree().parent
        assert focus == main_window, "the keys go elsewhere than the drafting window"
        shown = hd.pixels(d, face_at[0], face_at[1], *face_size)
        same = sum(a == b for row_a, row_b in zip(face, shown) for a, b in zip(row_a, row_b))
        assert same * 2 < face_size[0] * face_size[1], "the one-piece window's face is on the screen after the placing"
        # No picture of the parts stays on the canvas beside the placed ones: a redraw changes
        # nothing (the canvas: the screen left of the panel column, below the guidance line).
        before = hd.pixels(d, *canvas)
        subprocess.run(["xdotool", "key", "F3"], check=True)
        time.sleep(1.5)
        assert hd.pixels(d, *canvas) == before, "a picture of the parts stayed on the canvas"
        e2e.finish(d, proc, main_window)

        records = hd.backup_records(app)
        picks = [[(round(x), round(y)) for x, y in line] for line in (BACK, FRONT)]
        assert not [p for p, _, _ in records if [(round(x), round(y)) for x, y in p] in picks], "a pick is left"
        # The written-back armhole: the first ten lines, one group "01..." of their own.
        armhole = {group for _, group, _ in records[:10]}
        assert len(armhole) == 1 and 100000 <= armhole.copy().pop() < 200000, armhole
        placed = [group for _, group, _ in records[10:]]
        base = {g for g in placed if g < 100000}
        assert {40, 49} <= base <= set(range(40, 50)), sorted(set(placed))
        others = {g for g in placed if g >= 100000}
        assert len(others) == 6 and not others & armhole, others
        stored = option_entries(app)
        assert [stored[e] for e in PARTS] == ["1"] * 6, [stored[e] for e in PARTS]
        assert {e: stored[e].strip() for e in KEPT} == {e: t.strip() for e, t in KEPT.items()}, stored[125:179]
    print("end to end: the two-piece sleeve window writes the armhole back and places its parts")


if __name__ == "__main__":
    main()
