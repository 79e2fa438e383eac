"""End to end: a frill drafted in the collar drafting window of the real DrimosaApp under an X
server. A drawing of one straight line of 20 cm opens; the main menu's sewing row and the sewing
box's " フリル" row arm the frill tool, and a click on the line opens the collar window on it. The
height " 2" is typed into its height box and "+2Cm" pressed seven times: the seventh fan (bottom
length 34 cm, 14 cm more than the top over a height of 2 cm) would turn past a full circle, and
the window's message ("フリルの値をご確認ください") comes and is answered. Then " 5" is typed
into the height box, "-2Cm" is pressed twice (bottom length 30 cm), "決定" hands the frill over, and a click at the screen point of (500000, 500000) places it. At the
close User/BackUp holds the line and the four frill lines: the radial edge from (500000, 500000)
to (500000, 550000), the outer and the inner arc of 17 points each, and the second radial edge.

The menus are found on the screen itself (see hand_drafting.py and grading_window.py), the paper
frame gives the model-to-screen mapping (see panel_line.py); the collar window opens at the top
left of the screen and is laid out in twips, so its controls lie at fixed pixels from its top
left corner.

Usage (inside an X server of 1280 x 1024, e.g. xvfb-run): frill_window.py <program folder>
With DRIMOSA_E2E_SCREENSHOTS=<folder> the screenshots are kept there, named by the screen size.
"""

import os
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import grading_window as gw  # noqa: E402
import hand_drafting as hd  # noqa: E402
import panel_line as pl  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

LINE = (100000.0, 200000.0, 300000.0, 200000.0)
ROW_SEWING = 5       # the sewing box of the main menu
SEWING_FRILL = 17    # " フリル"
SEWING_ROWS = 18
COLLAR_TITLE = "衿作図"
# Pixels from the collar window's client origin (twips / 15): the frill frame at Left 9300,
# Top 1000; its height box at (1800, 5950), "+2Cm" at (3300, 4600), "-2Cm" at (4500, 4600),
# "決定" at (1650, 7700).
FRAME = (9300 / 15, 1000 / 15)
HEIGHT_BOX = (FRAME[0] + (1800 + 600) / 15, FRAME[1] + (5950 + 150) / 15)
PLUS_2CM = (FRAME[0] + (3300 + 550) / 15, FRAME[1] + (4600 + 200) / 15)
MINUS_2CM = (FRAME[0] + (4500 + 550) / 15, FRAME[1] + (4600 + 200) / 15)
REFUSAL_TITLE = "フリルの値をご確認ください"
DECIDE = (FRAME[0] + (1650 + 1300) / 15, FRAME[1] + (7700 + 300) / 15)


def main(canvas_tools=None, screens=((1280, 1024),)):
    """The session; `canvas_tools(d, ox, oy, folder)` runs on the opened collar window before
    the frill is drafted (the collar window's client origin at ox, oy)."""
    source = sys.argv[1]
    d = display.Display()
    screen = d.screen()
    assert (screen.width_in_pixels, screen.height_in_pixels) in screens, "needs a screen of %s" % (screens,)
    with e2e.workspace("drimosa_e2e_") as tmp:
        folder = os.environ.get("DRIMOSA_E2E_SCREENSHOTS") or tmp
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "one line.tca")
        with open(drawing, "wb") as f:
            f.write(e2e.drawing_bytes(drawing, [LINE]))
        proc = e2e.start(app, [drawing])
        try:
            pixel = frill(d, proc, folder, canvas_tools)
        finally:
            if proc.poll() is None:
                proc.kill()

        lines = hd.backup_records(app)
        assert len(lines) == 5, [len(p) for p, _, _ in lines]
        frill_lines = [points for points, _, _ in lines[1:]]
        assert [len(p) for p in frill_lines] == [2, 17, 17, 2], [len(p) for p in frill_lines]

        def near(p, q):
            return abs(p[0] - q[0]) <= pixel and abs(p[1] - q[1]) <= pixel

        # The grip (the radial edge's first point) lands on the click within a pixel; the rest
        # of the frill follows it exactly.
        x0, y0 = frill_lines[0][0]
        assert near((x0, y0), (500000.0, 500000.0)), (x0, y0)
        expect = [[(0, 0), (0, 50000)],
                  [(0, 50000), (136394.6, -162422.0)],
                  [(90929.7, -141614.7), (0, 0)],
                  [(136394.6, -162422.0), (90929.7, -141614.7)]]
        for points, (first, last) in zip(frill_lines, expect):
            assert near(points[0], (x0 + first[0], y0 + first[1])), (points[0], first)
            assert near(points[-1], (x0 + last[0], y0 + last[1])), (points[-1], last)
        groups = {g for _, g, _ in lines[1:]}
        assert len(groups) == 1 and int(groups.pop()) % 100 == 1, [g for _, g, _ in lines]
    print("end to end: the frill tool opens the collar window, drafts a frill and places it")


def sewing_row(d, row):
    """The main menu's sewing row hovered, then row `row` of the sewing box clicked."""
    box = hd.main_menu_box(d)
    m_left, m_top, m_bottom = box
    sewing_y = m_top + (ROW_SEWING - 0.5) * (m_bottom - m_top) / hd.MENU_ROWS
    gw.hover(m_left + 40, int(sewing_y))
    s_left, s_top, s_bottom = gw.submenu_box(d, gw.main_menu_right(d, box), int(sewing_y))
    hd.click(s_left + 40, int(s_top + (row - 0.5) * (s_bottom - s_top) / SEWING_ROWS))


def frill(d, proc, folder, canvas_tools=None):
    """The session; returns the size of a screen pixel in model units."""
    main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
    time.sleep(1.5)
    sewing_row(d, SEWING_FRILL)
    # The tool put the main menu away: the paper frame shows whole.
    left, top, right, bottom = pl.frame_on_screen(d)
    pixel = pl.FRAME_W / (right - left)

    def at(x, y):
        return (int(round(left + x / pl.FRAME_W * (right - left))),
                int(round(top + y / pl.FRAME_H * (bottom - top))))

    hd.click(*at((LINE[0] + LINE[2]) / 2, LINE[1]))

    collar = e2e.wait_for(d, lambda t: t == COLLAR_TITLE, "collar window")
    time.sleep(1.0)
    ox, oy = gw.window_origin(d, collar)
    gw.shot(d, folder, "frill_opened")
    if canvas_tools:
        canvas_tools(d, ox, oy, folder)

    def height(text):
        hd.click(ox + int(HEIGHT_BOX[0]), oy + int(HEIGHT_BOX[1]))
        subprocess.run(["xdotool", "key", "ctrl+a"], check=True)
        subprocess.run(["xdotool", "type", text], check=True)
        time.sleep(0.3)

    def refusals():
        return [w for w, t in e2e.top_windows(d) if REFUSAL_TITLE in t]

    height(" 2")
    for _ in range(6):
        hd.click(ox + int(PLUS_2CM[0]), oy + int(PLUS_2CM[1]))
    assert not refusals(), "a refusal of a fan within a full circle"
    hd.click(ox + int(PLUS_2CM[0]), oy + int(PLUS_2CM[1]))
    message = e2e.wait_for(d, lambda t: REFUSAL_TITLE in t, "the frill's message")
    gw.shot(d, folder, "frill_refused")
    fm.answer_return(d, message)
    end = time.time() + 10
    while refusals() and time.time() < end:
        time.sleep(0.2)
    assert not refusals(), "the frill's message stays"
    height(" 5")
    for _ in range(2):
        hd.click(ox + int(MINUS_2CM[0]), oy + int(MINUS_2CM[1]))
    gw.shot(d, folder, "frill_drafted")
    hd.click(ox + int(DECIDE[0]), oy + int(DECIDE[1]))
    target = at(500000.0, 500000.0)
    for dx in (40, 30, 20, 10, 0):
        gw.hover(target[0] - dx, target[1])
    hd.click(*target)
    gw.shot(d, folder, "frill_placed")
    e2e.finish(d, proc, main_window)
    return pixel


if __name__ == "__main__":
    main()
