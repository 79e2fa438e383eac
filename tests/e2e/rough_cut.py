"""End to end: the rough cut in the real DrimosaApp under an X server. Started with a drawing of
one three-line part, the main menu's parts row opens the parts menu, its row " 粗断ち" arms the
tool, "2" typed into the upper box is the allowance in centimetres (not the 3 cm of an empty box), a
click on empty paper far from the part adds nothing, a click on the part's right side picks it, and
the close writes User/BackUp: the part's three lines and one closed line 2 cm around the part's
extents, in the part's group.

Usage (inside an X server, e.g. xvfb-run): rough_cut.py <program folder>
"""

import os
import struct
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import hand_drafting as hd  # noqa: E402
import pleats as pl  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

ROW_PARTS = 6        # the main menu's row that opens the parts menu
ROW_ROUGH_CUT = 18   # " 粗断ち"
INPUT_PANEL_TOP = 4200  # twips: the input panel, with the upper box at its top, in the panel column
GROUP = 1234515.0
PART = [[(100000.0, 100000.0), (300000.0, 100000.0)],
        [(300000.0, 100000.0), (300000.0, 250000.0)],
        [(300000.0, 250000.0), (100000.0, 100000.0)]]


def part_drawing(path):
    """A version-5 drawing: the paper frame as items 1..4 and the three lines of one part."""
    return e2e.records_drawing_bytes(path, [e2e.line_record(points, GROUP, "") for points in PART])


def backup_lines(app):
    """(colour, kind, points, group) of each line of layer 1 in User/BackUp."""
    data = e2e.read(os.path.join(app, "User", "BackUp"))
    count, records = e2e.line_records(data, e2e.RECORD * (e2e.HEADER_LAST + 2))
    lines, pos = [], 0
    for _ in range(count):
        attrs = struct.unpack_from("<7h", records, pos)
        npts = struct.unpack_from("<h", records, pos + 14)[0]
        pts = struct.unpack_from("<%df" % (2 * npts), records, pos + 16)
        group = struct.unpack_from("<f", records, pos + 16 + 8 * npts)[0]
        lines.append((attrs[0], attrs[2], [pts[k:k + 2] for k in range(0, len(pts), 2)], group))
        pos += 16 + 8 * npts + 4 + 50
    return lines


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "part.tca")
        with open(drawing, "wb") as f:
            f.write(part_drawing(drawing))

        proc = e2e.start(app, [drawing])
        main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
        time.sleep(1.5)
        box = hd.main_menu_box(d)
        fm.submenu_row(d, box, ROW_PARTS, ROW_ROUGH_CUT, "PicMenu6")
        # The row's click empties the entry boxes: the allowance goes into the upper box now.
        column = hd.column_box(d)
        hd.click(column[0] + 100, column[1] + INPUT_PANEL_TOP // 15 + 10)
        subprocess.run(["xdotool", "type", "2"], check=True)
        time.sleep(0.3)
        # A click on empty paper far from the part adds nothing and leaves the tool armed; the
        # click on the part's right side then encloses it.
        far = pl.canvas_point(d, 700000, 600000)
        hd.click(*far)
        time.sleep(0.5)
        hd.click(*pl.canvas_point(d, 300000, 180000))
        e2e.finish(d, proc, main_window)

        lines = backup_lines(app)
        assert len(lines) == 4, lines
        colour, kind, points, group = lines[3]
        want = [(80000.0, 80000.0), (320000.0, 80000.0), (320000.0, 270000.0),
                (80000.0, 270000.0), (80000.0, 80000.0)]
        assert (colour, kind, group) == (15, 0, GROUP), lines[3]
        assert all(abs(x - wx) < 0.5 and abs(y - wy) < 0.5 for (x, y), (wx, wy) in zip(points, want)) \
            and len(points) == 5, points
    print("end to end: the rough cut encloses the clicked part in a rectangle the typed 2 cm away")


if __name__ == "__main__":
    main()
