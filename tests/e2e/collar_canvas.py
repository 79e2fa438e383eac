"""End to end: the collar drafting window's canvas tools in the real DrimosaApp under an X
server, then a frill drafted and placed as in frill_window.py. After the frill row and a click
on the line open the collar window, its 初期 button resets the canvas tool and fits the band,
a click on the band's lower edge measures it (its length shows in the guidance strip), a box
dragged down and right on the canvas zooms to it (the edge leaves the view), 移動 and a drag pan
the view (the canvas changes), 初期 fits it again (the band's top edge shows where it did). The canvas tools change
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
INFO = (120 / 15, 60 / 15, 9135 // 15, 330 // 15)   # the guidance strip n_info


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

    def canvas():
        x, y = on_canvas(0, 0)
        return hd.pixels(d, x, y, int(left + width + 40), int(top + height + 40))

    def colours_near(cx, cy):
        x, y = on_canvas(cx, cy)
        return {p for row in hd.pixels(d, x - 2, y - 2, 5, 5) for p in row}

    left, top, width, height = BAND
    hd.click(*button(FIT_BUTTON))
    time.sleep(0.5)
    fitted = canvas()
    def info():
        """The guidance strip above the canvas, where the measured length is written."""
        x, y = button(INFO[:2])
        return hd.pixels(d, x + 3, y + 3, INFO[2] - 6, INFO[3] - 6)

    # The band's lower edge, model y 50000, is its lowest canvas row: the measure writes its
    # length into the strip, which was empty before.
    lower_edge = (left + width / 2, top + height)
    assert len({p for row in info() for p in row}) == 1, "the guidance strip is not empty before the measure"
    hd.click(*on_canvas(*lower_edge))
    time.sleep(0.5)
    gw.shot(d, folder, "collar_measured")
    assert len({p for row in info() for p in row}) > 1, "no measured length in the guidance strip"
    start = on_canvas(left - 20, top - 20)
    drag([start, on_canvas(left + 60, top + 10), on_canvas(left + 160, top + 40)])
    gw.shot(d, folder, "collar_zoomed")
    # Zoomed to the band's top left corner: the band's lower edge is out of the view.
    assert canvas() != fitted, "the zoom box changed nothing on the canvas"
    assert not colours_near(*lower_edge) - {(0, 0, 0)}, "the lower edge still shows where it was before the zoom"
    zoomed = canvas()
    hd.click(*button(PAN_BUTTON))
    drag([on_canvas(400, 300), on_canvas(350, 280), on_canvas(300, 260)])
    gw.shot(d, folder, "collar_panned")
    assert canvas() != zoomed, "the pan moved nothing"
    hd.click(*button(FIT_BUTTON))
    time.sleep(0.5)
    gw.shot(d, folder, "collar_fitted")
    assert colours_near(left + width / 2, top) - {(0, 0, 0)}, "the fit does not show the band's top edge again"


if __name__ == "__main__":
    fw.main(canvas_tools, screens=((1366, 768), (1920, 1080)))
