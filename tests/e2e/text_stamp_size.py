"""End to end: the text panel's size box takes only sizes the drawing can hold, in the real
DrimosaApp under an X server. On a drawing of a few lines the toolbar's text cell (19, the
4 x 8 toolbar picture Pic7) opens the text panel; "ABCDEFGH" is typed into its text box (Text3)
and, one after the other, "1e39" and "abc" into its size box (Text5). The mouse then moves over
the canvas in steps, which brings no message, and a click stamps: the refusal of a typed value
comes once ("入力値エラー"), naming the box (文字サイズ), is answered, and User/BackUp is as it was
before. With the size "999" the box round the text is a line of 9.99 m, just within the
drawing's world: the click stamps it, and User/BackUp then holds one line more, every line
within the world. Screenshots go to
DRIMOSA_E2E_SCREENSHOTS when it is set.

Usage (inside an X server, e.g. xvfb-run): text_stamp_size.py <program folder>
"""

import math
import os
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import grading_window as gw  # noqa: E402
import hand_drafting as hd  # noqa: E402
import monkey  # noqa: E402
import openers  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

TEXT = "ABCDEFGH"
REFUSAL_TITLE = "入力値エラー"
BOX_NAME = "文字サイズ"
WORLD = 10000000.0   # the longest line the drawing keeps, in model units (10 m)


def backup(app):
    time.sleep(1.0)   # a backup is written behind the step that makes it
    path = os.path.join(app, "User", "BackUp")
    return e2e.read(path) if os.path.exists(path) else None


def modal_texts(m):
    return [w["text"] for w in m.windows.values() if w["modal"] and w["text"]] if m else []


def typed(hand, control, text):
    """`text` typed over what the box holds (the drafting window takes Ctrl+A for itself)."""
    hand.click(control["x"] + control["w"] // 2, control["y"] + control["h"] // 2)
    hand.key("End")
    hand.key("shift+Home")
    hand.xdo("type", "--delay", 2, text)


def main():
    source = sys.argv[1]
    d = display.Display()
    shots = os.environ.get("DRIMOSA_E2E_SCREENSHOTS")
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(app, "start.tca")
        monkey.start_drawing(drawing)
        proc, main_window, hand = openers.start_with_hand(d, app, [drawing], drawing + ".map")
        try:
            m = hand.control_map()
            toolbar = openers.named_control(m, "Pic7")
            hand.click(toolbar["x"] + int(toolbar["w"] * 2.5 / 4), toolbar["y"] + int(toolbar["h"] * 4.5 / 8))
            m = hand.control_map()
            text, size = openers.named_control(m, "Text3"), openers.named_control(m, "Text5")
            canvas = openers.named_control(m, "pic9")
            assert text and size and canvas, "no text panel"
            spot = (canvas["x"] + canvas["w"] // 3, canvas["y"] + canvas["h"] * 2 // 3)
            typed(hand, text, TEXT)
            for value in ("1e39", "abc", "999"):
                before = backup(app)
                count = len(hd.backup_records(app)) if before else 0
                typed(hand, size, value)
                for step in (200, 150, 100, 50, 20, 0):
                    hand.hover(spot[0] - step, spot[1])
                    assert not modal_texts(hand.control_map()), "a message at a move with the size %s" % value
                if shots:
                    gw.shot(d, shots, "text_stamp_size_%s_moved" % value)
                hand.click(*spot)
                if value != "999":
                    assert hand.wait_title(REFUSAL_TITLE, 10.0, active=True), "no refusal of the size %s" % value
                    texts = modal_texts(hand.control_map())
                    assert len(texts) == 1 and BOX_NAME in texts[0], texts
                    if shots:
                        gw.shot(d, shots, "text_stamp_size_%s_refused" % value)
                    hand.key("Return")
                    assert not modal_texts(hand.control_map()), "the refusal stays"
                    assert backup(app) == before, "the refused stamp changed User/BackUp"
                    continue
                assert not modal_texts(hand.control_map()), modal_texts(hand.control_map())
                backup(app)
                assert len(hd.backup_records(app)) == count + 1, "the size 999 stamped nothing"
        finally:
            if proc.poll() is None:
                e2e.finish(d, proc, main_window)
        records = hd.backup_records(app)
        for points, _, name in records:
            assert all(math.isfinite(x) and math.isfinite(y) for x, y in points), points
            length = sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(points, points[1:]))
            assert length <= WORLD + 1, (length, name)
    print("end to end: the text panel refuses a size no line can take at the stamp, by its name, "
          "with no message at the moves and the drawing as it was")


if __name__ == "__main__":
    main()
