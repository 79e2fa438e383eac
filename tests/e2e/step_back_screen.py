"""Ctrl+Z after drafting gives back the canvas and the backup the drawing had: the real DrimosaApp on
the X platform with a full layer (step_times.py's drawing of 2,990 curves) opened, " 直　　線" chosen,
and in turn lines drawn by two canvas clicks each (a short one on its own, one across many curves
and their end markers, one along the paper frame's edge, one through the middle), each step
taken back with Ctrl+Z at once and then all of them together. After every step back the canvas
(the screen's pixels inside it) is the one shown before the line, pixel for pixel, and
User/BackUp holds the same bytes as then: a step back redraws only what the step changed, and
what it leaves must be what a redraw of everything leaves.

Usage: tests/e2e/x_server.py 1920x1080x24 /usr/bin/python3 tests/e2e/step_back_screen.py <program folder>
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import openers  # noqa: E402
import startup_shutdown as e2e  # noqa: E402
import step_times  # noqa: E402
from Xlib import X, display  # noqa: E402


# The canvas's part that no other window covers at 1920x1080: below the guidance bar, left of
# the tool panel.
GUIDANCE_BAR, PANEL_LEFT, SCREEN_HEIGHT = 40, 1560, 1080


def canvas_area(canvas):
    top = canvas["y"] + GUIDANCE_BAR
    return canvas["x"], top, min(canvas["w"], PANEL_LEFT - canvas["x"]), min(canvas["h"] - GUIDANCE_BAR, SCREEN_HEIGHT - top)


def canvas_pixels(d, canvas):
    """The colours of the canvas's pixels, three bytes each (the fourth byte of each pixel X
    gives carries nothing)."""
    x, y, w, h = canvas_area(canvas)
    pixels = bytearray(d.screen().root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data)
    del pixels[3::4]
    return bytes(pixels)


def backup(app):
    """User/BackUp without its second header entry, which names the drawing opened and, once a
    step is taken, the time of the step."""
    data = e2e.read(os.path.join(app, "User", "BackUp"))
    return data[:100] + data[200:]


def first_difference(a, b, width):
    for i in range(0, min(len(a), len(b)), 3):
        if a[i:i + 3] != b[i:i + 3]:
            return (i // 3) % width, (i // 3) // width
    return None


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    source = os.path.abspath(sys.argv[1])
    d = display.Display()
    failures = []
    with e2e.workspace() as tmp:
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "full.tca")
        step_times.full_drawing(drawing)
        canvas, main = step_times.layout(d, app, drawing)
        proc = e2e.start(app, [drawing])
        try:
            e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
            time.sleep(3)
            hand = openers.Hand(None, proc)
            pids = [proc.pid]
            hand.click(*openers.row_point(main, openers.row_of(openers.menu_rows("Menu_Edit_Rows"), step_times.LINE_ROW),
                                          openers.main_pitch(main)))
            # Out of the canvas while it is read: no rubber band, no snap mark.
            hand.move(canvas["x"] + canvas["w"] + 40, canvas["y"] + 10)
            step_times.settle(pids)
            screen_before, backup_before = canvas_pixels(d, canvas), backup(app)
            x0, y0, w, h = canvas["x"], canvas["y"], canvas["w"], canvas["h"]
            lines = [
                ((x0 + 100, y0 + 100), (x0 + 400, y0 + 100)),   # on its own
                ((x0 + 300, y0 + 200), (x0 + w - 400, y0 + h - 300)),   # across many curves
                ((x0 + 150, y0 + 140), (x0 + 150, y0 + h // 2)),   # near the frame's edge
                ((x0 + w // 2 - 300, y0 + h // 2), (x0 + w // 2 + 300, y0 + h // 2 + 10)),   # through the middle
            ]

            def draw(line):
                (ax, ay), (bx, by) = line
                hand.move(ax, ay)
                step_times.settle(pids)
                hand.press(ax, ay, 1)
                hand.move(bx, by)
                step_times.settle(pids)
                step_times.click(hand, 1)
                step_times.settle(pids)

            def check(what):
                hand.move(canvas["x"] + canvas["w"] + 40, canvas["y"] + 10)
                step_times.settle(pids)
                # The X server may show the last repaint a moment after the program went idle.
                deadline = time.time() + 3
                screen = canvas_pixels(d, canvas)
                while screen != screen_before and time.time() < deadline:
                    time.sleep(0.2)
                    screen = canvas_pixels(d, canvas)
                if screen != screen_before:
                    failures.append("%s: the canvas differs, first at %s" % (what, first_difference(screen, screen_before, canvas_area(canvas)[2])))
                if backup(app) != backup_before:
                    failures.append("%s: User/BackUp differs" % what)

            for k, line in enumerate(lines):
                draw(line)
                step_times.ctrl_z(hand)
                check("line %d taken back" % (k + 1))
            for line in lines:
                draw(line)
            for _ in lines:
                step_times.ctrl_z(hand)
                step_times.settle(pids)
            check("%d lines taken back" % len(lines))
        finally:
            proc.kill()
            proc.wait()
    if failures:
        sys.exit("\n".join(failures))
    print("every step back gave the canvas and the backup of before")


if __name__ == "__main__":
    main()
