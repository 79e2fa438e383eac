"""End to end: the collar drafting window's canvas tools in the real DrimosaApp under an X
server, then a frill drafted and placed as in frill_window.py. After the frill row and a click
on the line open the collar window, its 初期 button resets the canvas tool and fits the band,
a click on the band's lower edge measures it, a box dragged down and right on the canvas
zooms to it, 移動 and a drag pan the view, 初期 fits it again. The canvas tools change
nothing in the drawing: at the close User/BackUp holds the line and the same four frill lines
as frill_window.py checks.

The collar window is laid out in twips from its top left corner: the canvas Pu at (120, 480)
with the band of 20 x 5 cm fitted 500 canvas pixels wide, its top left corner at canvas pixel
(54.5, 242); the view buttons 移動, 初期, 拡大 at (9300, 60), (9950, 60), (10600, 60).

Usage (inside an X server of 1366 x 768 or 1920 x 1080, e.g. xvfb-run): collar_canvas.py
<program folder>. With DRIMOSA_E2E_SCREENSHOTS=<folder> the screenshots are kept there.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import frill_window as fw  # noqa: E402
import grading_window as gw  # noqa: E402
import hand_drafting as hd  # noqa: E402

CANVAS = (120 / 15, 480 / 15)
BAND = (54.5, 242.0, 500.0, 125.0)   # left, top, width, height in canvas pixels
PAN_BUTTON = ((9300 + 300) / 15, (60 + 165) / 15)
FIT_BUTTON = ((9950 + 300) / 15, (60 + 165) / 15)


def drag(points):
    """A left-button drag through the screen points."""
    x, y = points[0]
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    time.sleep(0.2)
    subprocess.run(["xdotool", "mousedown", "1"], check=True)
    time.sleep(0.2)
    for x, y in points[1:]:
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
        time.sleep(0.15)
    subprocess.run(["xdotool", "mouseup", "1"], check=True)
    time.sleep(0.4)


def canvas_tools(d, ox, oy, folder):
    def on_canvas(cx, cy):
        return int(ox + CANVAS[0] + cx), int(oy + CANVAS[1] + cy)

    def button(place):
        return int(ox + place[0]), int(oy + place[1])

    left, top, width, height = BAND
    hd.click(*button(FIT_BUTTON))
    # The band's lower edge, model y 50000, is its lowest canvas row.
    hd.click(*on_canvas(left + width / 2, top + height))
    gw.shot(d, folder, "collar_measured")
    start = on_canvas(left - 20, top - 20)
    drag([start, on_canvas(left + 60, top + 10), on_canvas(left + 160, top + 40)])
    gw.shot(d, folder, "collar_zoomed")
    hd.click(*button(PAN_BUTTON))
    drag([on_canvas(400, 300), on_canvas(350, 280), on_canvas(300, 260)])
    gw.shot(d, folder, "collar_panned")
    hd.click(*button(FIT_BUTTON))
    gw.shot(d, folder, "collar_fitted")


if __name__ == "__main__":
    fw.main(canvas_tools, screens=((1366, 768), (1920, 1080)))
