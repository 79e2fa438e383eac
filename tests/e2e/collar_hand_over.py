"""End to end: the automatic collar window hands over the last complete drafting whatever the
speed of the user. On a drawing of a back neckline of 8 cm and a front one of 12 cm, the collar
without stand (menu cell 4, "台衿なし", the two-piece frame's "実　行") is drafted and placed, then
handed over again from a reopened window; then, three times, "11" is typed into the upper collar's
opening width, "7" chosen in its centre-back width (the drafting is refused with the range
message, answered with Return as soon as it has the keyboard), "実　行" pressed (the boxes' values
are refused again and nothing is handed over), the kept collar's values typed back, and "実　行"
pressed and the piece placed, every other event sent without a pause. The message box gives the focus back to the
collar window late, after "実　行" has hidden it; that late activation must not redraft the
window's first collar into the piece tables between the hand-over and the placement.

At the close User/BackUp holds the two necklines and five collars of 11 lines, the last three the
same as the second (the last complete drafting), each moved as a whole.

Usage (inside an X server of 1366 x 768, e.g. xvfb-run): collar_hand_over.py <program folder>
"""

import os
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import openers  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

BACK = (0.0, 0.0, 80000.0, 0.0)
FRONT = (100000.0, 0.0, 220000.0, 0.0)
LINES = {"back neckline": BACK, "front neckline": FRONT}
TITLE_MARK = "衿自動作図機能"
RANGE_MARK = "上衿は作図できません"
MENU_CELL_4 = (391 / 6, 712 * 3 / 10)          # pixels from the client origin
SPOTS = ((0.12, 0.85), (0.35, 0.92), (0.6, 0.92))   # where the refused rounds place, in the canvas


def collar_window(hand):
    m = hand.control_map()
    return next(w for w in m.windows.values() if TITLE_MARK in w["title"])


def execute(w):
    """The two-piece frame's "実　行" (the collar-1 frame has one of its own, above it)."""
    c = next(c for c in w["controls"] if c["name"] == "Com_実行2")
    return c["x"] + c["w"] // 2, c["y"] + c["h"] // 2


def box(w, name):
    """A box of the collar-without-stand frame, by its member name in the screen map."""
    return next(c for c in w["controls"] if c["name"] == name)


def place(hand, canvas, where):
    """The piece that follows the mouse put down at a fraction of the canvas."""
    x, y = int(canvas["x"] + canvas["w"] * where[0]), int(canvas["y"] + canvas["h"] * where[1])
    for step in (40, 30, 20, 10, 0):
        hand.move(x - step, y)
        time.sleep(0.03)
    hand.click(x, y)


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "necklines.tca")
        with open(drawing, "wb") as f:
            f.write(e2e.drawing_bytes(drawing, [BACK, FRONT]))
        screen_map = os.path.join(tmp, "screen.map")
        proc = e2e.start(app, [drawing], control_map=screen_map)
        try:
            hand = openers.Hand(screen_map, proc)
            main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
            time.sleep(1.5)
            canvas = openers.named_control(hand.control_map(), "pic9")

            openers.opened(hand, "automatic collar", LINES)
            w = collar_window(hand)
            hand.click(int(w["x"] + MENU_CELL_4[0]), int(w["y"] + MENU_CELL_4[1]))
            w = collar_window(hand)
            option = box(w, "Option2")   # 台衿なし
            hand.click(option["x"] + 10, option["y"] + option["h"] // 2)
            hand.click(*execute(collar_window(hand)))
            place(hand, canvas, (0.3, 0.75))

            openers.opened(hand, "automatic collar", LINES)
            hand.click(*execute(collar_window(hand)))
            place(hand, canvas, (0.55, 0.75))

            # The late activation does not come every time: three rounds.
            for spot in SPOTS:
                openers.opened(hand, "automatic collar", LINES)
                w = collar_window(hand)
                opening = box(w, "cハマ上衿開き巾")
                width = box(w, "cハマ上衿BC巾")
                drafted = (opening["text"], width["text"])
                hand.click(opening["x"] + opening["w"] // 3, opening["y"] + opening["h"] // 2)
                hand.xdo("key", "ctrl+a")
                hand.xdo("type", "11")
                hand.click(width["x"] + width["w"] - 6, width["y"] + width["h"] // 2)   # the list opens
                time.sleep(0.3)
                hand.xdo("type", "7")
                hand.xdo("key", "Return")                    # chosen: the range message
                # Answered as soon as it has the keyboard (a Return sent before it came would go
                # to the collar window under it, which the message blocks).
                assert hand.wait_title(RANGE_MARK, 10.0, active=True), "no range message"
                hand.xdo("key", "Return")
                # The boxes show values the kept collar does not have: "実　行" drafts from them,
                # is refused again and hands nothing over.
                hand.click(*execute(collar_window(hand)))
                assert hand.wait_title(RANGE_MARK, 10.0, active=True), "実行 handed over a collar the boxes do not show"
                hand.xdo("key", "Return")
                # The kept collar's values typed back: "実　行" hands it over.
                for control, text in ((opening, drafted[0]), (width, drafted[1])):
                    hand.click(control["x"] + control["w"] // 3, control["y"] + control["h"] // 2)
                    hand.xdo("key", "ctrl+a")
                    hand.xdo("type", text)
                hand.click(*execute(collar_window(hand)))
                hand.control_map()   # the hand-over drawn: the piece follows the mouse from here
                place(hand, canvas, spot)
            time.sleep(0.5)
            e2e.finish(d, proc, main_window)
        finally:
            if proc.poll() is None:
                proc.kill()
        lines = hd.backup_records(app)
    counts = [len(points) for points, _, _ in lines]
    assert len(lines) == 2 + (2 + len(SPOTS)) * 11, counts
    second = lines[13:24]
    for first in range(24, len(lines), 11):
        again = lines[first:first + 11]
        assert [len(p) for p, _, _ in again] == [len(p) for p, _, _ in second], counts
        move = (again[0][0][0][0] - second[0][0][0][0], again[0][0][0][1] - second[0][0][0][1])
        for (p2, _, _), (p3, _, _) in zip(second, again):
            for a, b in zip(p2, p3):
                assert abs(b[0] - a[0] - move[0]) <= 2 and abs(b[1] - a[1] - move[1]) <= 2, (a, b, move)
    print("end to end: the automatic collar hands over the last complete drafting after a refused one, "
          "events sent without pauses")


if __name__ == "__main__":
    main()
