"""End to end: the shipped program starts from the state its tests start from.

- The input strip's quit cell (cell 4 of the strip below the entry boxes) saves, and the process
  ends with status 0, leaving a readable User/BackUp with the drawing's lines.
- The parts menu's " 生地区分" row and a click on a part give the part a group value ending in
  the fabric class 15 (in User/BackUp at the close) and draw it in colour 15 (white) on the
  canvas.
- The parts menu's " パーツ化・手動" row and a box dragged over a part make it a new part: its
  group changes in User/BackUp.

Runs on a 1366x768 screen, whose layout shows the small input strip. The entry box Text1 (the
first white box of the panel column) places the strip 54 pixels below its top; the quit cell is
the one with the red cross. The parts menu opens beside the main menu while the
pointer rests on the main menu's row 6; its rows are as high as the main menu's.

Usage (inside an X server of 1366x768, e.g. xvfb-run): start_state.py <program folder>
"""

import os
import struct
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

WHITE = (0xFF, 0xFF, 0xFF)
RED = (0xFF, 0x00, 0x00)       # colour 12 of the palette
ROW_PARTS = 6                  # main menu row that opens the parts menu
ROW_MANUAL_PART = 2            # " パーツ化・手動"
ROW_FABRIC_CLASS = 19          # " 生地区分"
PART_GROUP = 1234501.0
SQUARE = [(200000, 200000), (400000, 200000), (400000, 400000), (200000, 400000), (200000, 200000)]


def part_drawing(path):
    """A version-5 drawing: the paper frame and a square part of four red lines (group 1234501)."""
    red = [struct.pack("<h", 12) + e2e.line_record([SQUARE[k], SQUARE[k + 1]], PART_GROUP, "")[2:]
           for k in range(4)]
    with open(path, "wb") as f:
        f.write(e2e.records_drawing_bytes(path, red))


def backup_groups(app):
    """The group values of the lines of layer 1 in User/BackUp."""
    data = e2e.read(os.path.join(app, "User", "BackUp"))
    count, records = e2e.line_records(data, e2e.RECORD * (e2e.HEADER_LAST + 2))
    groups, pos = [], 0
    for _ in range(count):
        npts = struct.unpack_from("<h", records, pos + 14)[0]
        groups.append(struct.unpack_from("<f", records, pos + 16 + 8 * npts)[0])
        pos += 16 + 8 * npts + 4 + 50
    return groups


def start(app, drawing):
    proc = e2e.start(app, [drawing])
    main = e2e.wait_for(e2e_display, lambda t: e2e.TITLE_MARK in t, "drafting window")
    time.sleep(1.5)
    return proc, main


def strip_quit_cell(d):
    """The quit cell of the input strip, 54 pixels below the top of the entry box Text1 (the
    first white box of the panel column): the middle of the red cross its face shows."""
    return hd.painted(lambda: _strip_quit_cell(d), "the input strip's entry box")


def _strip_quit_cell(d):
    width, height = d.screen().width_in_pixels, d.screen().height_in_pixels
    x = width - 80
    column = [p[0] for p in hd.pixels(d, x, 0, 1, height)]
    top = next(y for y in range(60, height - 10) if all(p == WHITE for p in column[y:y + 10]))
    y = top + 54
    row = hd.pixels(d, 0, y, width, 1)[0]
    red = [k for k in range(width // 2, width) if row[k][0] > 200 and row[k][1] < 80 and row[k][2] < 80]
    if not red:
        raise ValueError("no red cross on the input strip's row")
    return (min(red) + max(red)) // 2, y


def parts_menu_row(d, box, row):
    """Hovers the main menu's parts row, then clicks row `row` of the parts menu beside it."""
    left, top, bottom = box
    pitch = (bottom - top) / hd.MENU_ROWS
    y = int(top + (ROW_PARTS - 0.5) * pitch)
    subprocess.run(["xdotool", "mousemove", str(left + 40), str(y)], check=True)
    subprocess.run(["xdotool", "mousemove", str(left + 41), str(y)], check=True)
    time.sleep(0.4)
    # The parts menu's left border is the first dark edge right of the main menu's rows; its top
    # border lies above the hovered row.
    line = hd.pixels(d, left + 60, y, d.screen().width_in_pixels - left - 60, 1)[0]
    sub_left = left + 60 + line.index(hd.BORDER_DARK)
    rows = hd.pixels(d, sub_left + 4, 0, 60, y + 1)
    sub_top = max(k for k, r in enumerate(rows) if all(p == hd.BORDER_DARK for p in r)) + 2
    sub_y = int(sub_top + (row - 0.5) * pitch)
    # Along the hovered row into the parts menu, then down to the row: the main menu's other
    # rows are never crossed.
    subprocess.run(["xdotool", "mousemove", str(sub_left + 40), str(y)], check=True)
    time.sleep(0.2)
    hd.click(sub_left + 40, sub_y)


def red_point(d):
    """A pixel of the part's red outline on the canvas (left of the panel column)."""
    width, height = d.screen().width_in_pixels, d.screen().height_in_pixels
    for y in range(60, height - 60, 4):
        row = hd.pixels(d, 0, y, width // 2, 1)[0]
        if RED in row:
            return row.index(RED), y
    raise AssertionError("the part is not on the canvas")


def quit_cell_ends_the_program(d, app, drawing):
    proc, _ = start(app, drawing)
    hd.click(*strip_quit_cell(d))
    e2e.wait_end(proc, "the quit cell")
    assert backup_groups(app) == [PART_GROUP] * 4, backup_groups(app)


def fabric_class_15(d, app, drawing):
    proc, main = start(app, drawing)
    x, y = red_point(d)
    parts_menu_row(d, hd.main_menu_box(d), ROW_FABRIC_CLASS)
    hd.click(x + 60, y)
    time.sleep(0.5)
    shown = hd.pixels(d, x, y, 1, 1)[0][0]
    e2e.finish(d, proc, main)
    groups = backup_groups(app)
    assert len(set(groups)) == 1 and groups[0] != PART_GROUP, groups
    assert int(groups[0]) % 100 == 15, groups
    assert shown == WHITE, "the classed part is drawn in %s, not in colour 15" % (shown,)


def manual_part_box(d, app, drawing):
    proc, main = start(app, drawing)
    x, y = red_point(d)
    parts_menu_row(d, hd.main_menu_box(d), ROW_MANUAL_PART)
    # A box from inside the square over its left side: it touches three of the four lines.
    subprocess.run(["xdotool", "mousemove", str(x + 30), str(y - 10)], check=True)
    time.sleep(0.2)
    subprocess.run(["xdotool", "mousedown", "1"], check=True)
    for k in range(1, 6):
        subprocess.run(["xdotool", "mousemove", str(x + 30 - 12 * k), str(y - 10 + 4 * k)], check=True)
        time.sleep(0.1)
    subprocess.run(["xdotool", "mouseup", "1"], check=True)
    time.sleep(0.8)
    e2e.finish(d, proc, main)
    groups = backup_groups(app)
    assert any(g != PART_GROUP for g in groups), groups


def main():
    global e2e_display
    source = sys.argv[1]
    d = e2e_display = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        drawing = os.path.join(tmp, "part.tca")
        part_drawing(drawing)
        for check in (quit_cell_ends_the_program, fabric_class_15, manual_part_box):
            app = e2e.program_copy(source, os.path.join(tmp, check.__name__))
            check(d, app, drawing)
    print("end to end: the quit cell ends the program; fabric class 15 and the manual part box "
          "work from a fresh start")


e2e_display = None

if __name__ == "__main__":
    main()
