"""End to end: a collar drafted in the collar-type window of the real DrimosaApp under an X
server. A drawing holds a back neckline 10 cm long and a front neckline 12 cm long end to end;
the main menu's sewing-box row " 衿の自動作図" arms the collar tool, a click on each neckline
opens the window, the picture menu's type-4 cell drafts the collar into the preview, three
presses on "→" lean its collar point, "実　行" hands it over and a click on the canvas places
it: User/BackUp written at the close holds the two necklines and the six collar lines, the
front edge rising from the centre front by (14,622, -63,334), every line moved alike. A second
run picks necklines of 14.8 and 20 cm and chooses the type-18 cell, which closes the window at
the press; a click places the piece: User/BackUp holds the two necklines and the six lines of
the piece, its back edge 18 cm long, 16.5 cm from the neck point of its centre back. A third run
chooses the type-14 cell on the 10 and 12 cm necklines, which closes the window at the press; a
click places the set, its construction copy's curves crossing the collar as drafted: User/BackUp
holds the two necklines and the set's 21 lines in its three groups (5, 6 and 10 lines), the
copy's centre back as long as the collar's and level with it.
Screenshots go to DRIMOSA_E2E_SHOTS when it is set.

Usage (inside an X server, e.g. xvfb-run): collar_type.py <program folder>
"""

import os
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import openers  # noqa: E402
import pleats  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

BACK = ((200000, 300000), (300000, 300000))
FRONT = ((300000, 300000), (420000, 300000))
TWIPS = 15.0
PANEL_LEFT = 7500    # twips


BACK18 = ((200000, 300000), (348000, 300000))
FRONT18 = ((348000, 300000), (548000, 300000))


def drawing_bytes(path, lines=(BACK, FRONT)):
    return e2e.records_drawing_bytes(path, [pleats.line_record(list(line), 15, 1234515.0) for line in lines])


def open_window(d, tmp, source, name, lines):
    """A fresh program copy on a drawing of the two necklines, the collar tool armed and both
    lines picked: the process, the drafting window, the program folder and the collar-type
    window's top-left pixel."""
    app = e2e.program_copy(source, os.path.join(tmp, name))
    drawing = os.path.join(tmp, name + ".tca")
    with open(drawing, "wb") as f:
        f.write(drawing_bytes(drawing, lines))
    proc, main_window = openers.start_and_open(
        d, app, drawing, "collar type",
        {"back neckline": lines[0][0] + lines[0][1], "front neckline": lines[1][0] + lines[1][1]})
    window = e2e.wait_for(d, lambda t: t == "Form4", "collar-type window")
    time.sleep(1.0)
    g = window.get_geometry()
    return proc, main_window, app, (g.x, g.y)


def place(d, shot):
    """Follows the mouse to a point left of the canvas's middle and clicks there."""
    width, height = d.screen().width_in_pixels, d.screen().height_in_pixels
    at = (int(width * 0.4), int(height * 0.55))
    for k in range(4):
        subprocess.run(["xdotool", "mousemove", str(at[0] - 8 + 2 * k), str(at[1])], check=True)
        time.sleep(0.1)
    pleats.shot(shot)
    hd.click(*at)
    time.sleep(1.0)


def placed_at_once(d, tmp, source, cell, lines):
    """A type handed over at the press: a fresh window on `lines`, the press on menu cell `cell`
    and the click that places the piece; the process, the drafting window and the program folder."""
    proc, main_window, app, (x0, y0) = open_window(d, tmp, source, "t%d" % cell, lines)
    column, row = (cell - 1) % 3, (cell - 1) // 3
    hd.click(x0 + int((column + 0.5) * 7190 / 3 / TWIPS), y0 + int((row + 0.5) * 10110 / 6 / TWIPS))
    time.sleep(1.5)
    e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
    place(d, "collar_type_%d_following.png" % cell)
    pleats.shot("collar_type_%d_placed.png" % cell)
    e2e.finish(d, proc, main_window)
    return hd.backup_records(app)


def type_18(d, tmp, source):
    records = placed_at_once(d, tmp, source, 18, (BACK18, FRONT18))
    assert len(records) == 8, [(len(p), p[0]) for p, _, _ in records]
    cb = records[7][0]
    move = cb[0]
    assert len(cb) == 2 and near(cb[1], (move[0], move[1] - 165000), 3), cb
    edge = records[6][0]
    assert near(edge[0], (move[0], move[1] - 165000), 3) and near(edge[1], (move[0] + 180000, move[1] - 165000), 3), edge


def type_14(d, tmp, source):
    records = placed_at_once(d, tmp, source, 14, (BACK, FRONT))
    assert [[tuple(p) for p in points] for points, _, _ in records[:2]] == [list(BACK), list(FRONT)], records[:2]
    assert len(records) == 2 + 21, [(len(p), p[0]) for p, _, _ in records]
    groups = [g for _, g, _ in records[2:]]
    assert groups == [groups[0]] * 5 + [groups[5]] * 6 + [groups[11]] * 10, groups
    assert len({groups[0], groups[5], groups[11]}) == 3, groups
    assert len(records[3][0]) == 13 and len(records[22][0]) == 8, (records[3], records[22])
    # The collar's centre back (set line 6) and its copy's (set line 15) run straight down from
    # one level, equally long.
    collar, copy = records[7][0], records[16][0]
    assert near((collar[0][0], copy[0][0], copy[0][1]), (collar[1][0], copy[1][0], collar[0][1]), 3), (collar, copy)
    drop = collar[0][1] - collar[1][1]
    assert drop > 30000 and abs(drop - (copy[0][1] - copy[1][1])) <= 3, (collar, copy)


def near(a, b, tolerance=2):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        proc, main_window, app, (x0, y0) = open_window(d, tmp, source, "t4", (BACK, FRONT))
        pleats.shot("collar_type_menu.png")

        # The type-4 cell: column 0, row 1 of the 3 x 6 menu, 7190 x 10110 twips.
        hd.click(x0 + int(0.5 * 7190 / 3 / TWIPS), y0 + int(1.5 * 10110 / 6 / TWIPS))
        time.sleep(1.0)
        pleats.shot("collar_type_4.png")
        # "→" at (5420, 6440) twips in the panel, 280 x 280.
        for _ in range(3):
            hd.click(x0 + int((PANEL_LEFT + 5420 + 140) / TWIPS), y0 + int((6440 + 140) / TWIPS))
        time.sleep(0.5)
        pleats.shot("collar_type_4_leaned.png")
        # "実　行" at (2400, 9400) twips in the panel, 1200 x 460.
        hd.click(x0 + int((PANEL_LEFT + 2400 + 600) / TWIPS), y0 + int((9400 + 230) / TWIPS))
        time.sleep(1.5)
        e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
        place(d, "collar_type_following.png")
        pleats.shot("collar_type_placed.png")
        e2e.finish(d, proc, main_window)

        records = hd.backup_records(app)
        assert len(records) == 8, [(len(p), p[0]) for p, _, _ in records]
        groups = {g for _, g, _ in records[2:]}
        assert len(groups) == 1 and int(groups.pop()) % 100 == 15, [g for _, g, _ in records]
        # The piece moved by one vector: the centre back starts at (0, -60,000) before the move.
        cb = records[2][0]
        move = (cb[0][0], cb[0][1] + 60000)
        assert near(cb[1], move), cb
        edge = records[5][0]
        assert len(edge) == 2, edge
        assert near(edge[0], (219683.3 + move[0], 10404.5 + move[1])), (edge, move)
        assert near((edge[1][0] - edge[0][0], edge[1][1] - edge[0][1]), (14621.8, -63334.1)), edge
        type_18(d, tmp, source)
        type_14(d, tmp, source)
    print("end to end: the collar-type window drafts types 4, 18 and 14 to the picked necklines and places them")


if __name__ == "__main__":
    main()
