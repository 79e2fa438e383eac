"""End to end: the keyboard goes back to the drafting window after a window closes. For each
window a user opens from the drafting window and closes (the DXF export dialog, the 上書き履歴
browser, the tool pad's history, the one-piece sleeve window and the collar-type window, each
closed by its close box), the key L then starts the line tool at once and two clicks on the
canvas draw a line: the screen map's line count grows by one each time, and User/BackUp written
at the normal close holds the start drawing's lines and each drawn line, one tenth of the canvas
long.

The windows are opened as openers.py opens them; the canvas points come from the view the screen
map's note gives, so no pixel is fixed.

Usage (inside an X server, e.g. xvfb-run): focus_after_close.py <program folder>
"""

import math
import os
import sys
import tempfile
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import openers  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

# The openers of the windows closed, by name (openers.OPENERS).
CLOSED = ("dxf save", "history", "pad history", "sleeve", "collar type")
PICKED = ("back neckline", "front neckline", "back armhole", "front armhole")


def drafting_active(hand, seconds=6.0):
    """Waits until the drafting window is the active window and the only one shown."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        m = hand.control_map()
        shown = list(m.windows.values()) if m else []
        if shown and all(openers.DRAFTING_MARK in w["title"] for w in shown) and shown[0]["active"]:
            return m
        hand.settle(0.2)
    raise AssertionError("the drafting window did not come back: %s" % [w["title"] for w in shown])


def free_points(m):
    """Two screen points of the canvas a tenth of its width apart, below its middle, and the
    model distance between them under the map's view."""
    canvas = openers.named_control(m, "pic9")
    kx = openers.view(m)[0]
    y = canvas["y"] + canvas["h"] * 3 // 4
    x1 = canvas["x"] + canvas["w"] // 5
    x2 = x1 + canvas["w"] // 10
    return (x1, y), (x2, y), (x2 - x1) / abs(kx)


def main():
    source = sys.argv[1]
    d = display.Display()
    with tempfile.TemporaryDirectory(prefix="drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "lines.tca")
        with open(drawing, "wb") as f:
            f.write(e2e.drawing_bytes(drawing, [openers.PICK_LINES[n] for n in PICKED]))
        proc, main_window, hand = openers.start_with_hand(d, app, [drawing], drawing + ".map")
        lengths = []
        for name in CLOSED:
            opener = openers.by_name(name)
            title = openers.open_window(hand, opener, openers.PICK_LINES, 10.0)
            assert title == opener.title, "%s: no window (%r)" % (name, title)
            for w, t in e2e.top_windows(d):
                if opener.title in t and openers.DRAFTING_MARK not in t:
                    e2e.close_request(d, w)
            m = drafting_active(hand)
            before = m.lines()
            first, second, length = free_points(m)
            hand.key("l")
            hand.click(*first)
            hand.click(*second)
            m = hand.control_map()
            assert m.lines() == before + 1, "%s closed: L and two clicks drew no line (%s lines)" % (name, m.lines())
            lengths.append(length)
            # A right click ends the tool, as a user does before the next window.
            hand.click(first[0], first[1] - 40, button=3)
        e2e.finish(d, proc, main_window)
        lines = hd.backup_lines(app)
        assert len(lines) == len(PICKED) + len(CLOSED), lines
        for (_, start, end), length in zip(lines[len(PICKED):], lengths):
            drawn = math.dist(start, end)
            assert abs(drawn - length) <= 0.05 * length, (start, end, length)
    print("focus after close: L and two clicks drew a line after each of %d windows closed" % len(CLOSED))


if __name__ == "__main__":
    main()
