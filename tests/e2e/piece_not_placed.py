"""End to end: a piece that follows the mouse, in the real DrimosaApp under an X server, and each
road out of its placing. A drawing holds a bodice's back and front armhole curves; the two-piece
sleeve is drafted on them the user's way (the main menu's sewing box " 袖の自動作図", a click on
each armhole, the one-piece window's style cell 20, "実行" of the two-piece window), whose
hand-over cuts the drawing's armhole to the sleeve before the parts follow the mouse. While they
follow, the main menu is out of sight (the screen map shows no PicMenu1). Then, each road from a
fresh start:
- the key L: the line tool is chosen, the guidance line says that the parts were not placed and
  that the armhole was put back, the drawing is back to its two armholes, and the main menu stays
  away (a tool is in hand);
- a right click on the canvas: the same, and the main menu comes back;
- a click where the main menu stood (the canvas's right end): the parts are placed there.
After a road that ended the placing the parts' picture is gone: the canvas is the same before
and after the view menu's redraw (F3). User/BackUp written at the close holds the two armholes
alone, or with the placed parts. Screenshots go to DRIMOSA_E2E_SHOTS when it is set.

Usage (inside an X server, e.g. x_server.py): piece_not_placed.py <program folder>
"""

import os
import sys

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import openers  # noqa: E402
import pleats  # noqa: E402
import startup_shutdown as e2e  # noqa: E402
import two_piece_sleeve as sleeve2  # noqa: E402

# The armholes are picked at a point of each curve: a "line" from that point to itself.
LINES = {"back armhole": sleeve2.BACK[3] * 2, "front armhole": sleeve2.FRONT[1] * 2}
NOT_PLACED = "< 図形の配置 >"
PUT_BACK = "渡す前に戻しました"


def drawing_bytes(path):
    return e2e.records_drawing_bytes(path, [sleeve2.curve_record(sleeve2.BACK), sleeve2.curve_record(sleeve2.FRONT)])


def middle(c):
    return c["x"] + c["w"] // 2, c["y"] + c["h"] // 2


def canvas_pixels(d, canvas):
    # The canvas left of where the panel column begins; the guidance line above it changes with
    # the redraw's words, the canvas itself must not.
    return hd.pixels(d, canvas["x"], canvas["y"] + 4, canvas["w"], canvas["h"] - 8)


def road(d, source, tmp, name):
    app = e2e.program_copy(source, os.path.join(tmp, name.replace(" ", "_")))
    drawing = os.path.join(tmp, name.replace(" ", "_") + ".tca")
    with open(drawing, "wb") as f:
        f.write(drawing_bytes(drawing))
    proc, main_window, hand = openers.start_with_hand(d, app, [drawing], drawing + ".map")
    m = hand.control_map()
    menu_place = openers.named_control(m, openers.MAIN_MENU)
    assert menu_place, (name, "no main menu at the start")
    openers.opened(hand, "two-piece sleeve", LINES)
    m = hand.control_map()
    window = next(w for w in m.windows.values() if w["title"] == "二枚袖")
    run = next(c for c in window["controls"] if c["name"] == "ComBrellinへ")
    hand.click(*middle(run))
    m = hand.wait_map(lambda m: not any(w["title"] == "二枚袖" for w in m.windows.values()) and m.lines() > 2)
    written = m.lines()
    pleats.shot("piece_handed_over_%s.png" % name.replace(" ", "_"))
    assert written > 2, (name, "the armhole was not cut", written, [w["title"] for w in m.windows.values()])
    assert not openers.named_control(m, openers.MAIN_MENU), (name, "the main menu stays up while the parts follow")
    canvas = openers.named_control(m, "pic9")
    at = (canvas["x"] + canvas["w"] // 3, canvas["y"] + canvas["h"] // 2)
    for k in range(6):
        hand.move(at[0] + 4 * k, at[1])
        hand.settle(0.1)
    pleats.shot("piece_following_%s.png" % name.replace(" ", "_"))

    if name == "main menu place":
        hand.click(*middle(menu_place))
        m = hand.wait_map(lambda m: m.lines() > written)
        assert m.lines() > written, (name, "the parts were not placed where the menu stood", m.lines())
        info = openers.named_control(m, "info")
        assert NOT_PLACED not in (info["text"] or ""), (name, "a placed piece is told it was not placed")
    else:
        if name == "key L":
            hand.key("l")
        else:
            hand.click(at[0], at[1], 3)
        m = hand.wait_map(lambda m: m.lines() == 2 and NOT_PLACED in (openers.named_control(m, "info")["text"] or ""))
        info = openers.named_control(m, "info")["text"] or ""
        assert NOT_PLACED in info and PUT_BACK in info, (name, "no word that the parts were not placed", info)
        assert m.lines() == 2, (name, "the armhole is not back", m.lines())
        menu_up = bool(openers.named_control(m, openers.MAIN_MENU))
        assert menu_up == (name == "right click"), (name, "main menu up" if menu_up else "main menu away")
        hand.move(canvas["x"] + 5, canvas["y"] + canvas["h"] - 5)
        hand.settle(0.5)
        shown = canvas_pixels(d, canvas)
        pleats.shot("piece_not_placed_%s.png" % name.replace(" ", "_"))
        hand.key("F3")
        hand.settle(1.0)
        assert canvas_pixels(d, canvas) == shown, (name, "the parts' picture stayed on the canvas")
    e2e.finish(d, proc, main_window)
    lines = hd.backup_lines(app)
    if name == "main menu place":
        assert len(lines) > written, (name, lines)
    else:
        armholes = [(len(c), c[0], c[-1]) for c in (sleeve2.BACK, sleeve2.FRONT)]
        assert lines == armholes, (name, lines)


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        for name in ("key L", "right click", "main menu place"):
            road(d, source, tmp, name)
    print("end to end: the parts that follow the mouse hide the main menu, and every road out of their placing "
          "takes their picture away, puts the armhole back and says so, or places them")


if __name__ == "__main__":
    main()
