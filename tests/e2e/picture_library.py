"""End to end: the picture library in the real DrimosaApp under an X server (1280x1024). Two
lines drawn from the main menu are saved into entry 5 of the first shelf: tool pad cell 14 brings
out the shelf selector, its cell 1 opens the library window, the bar button " 保存" and a click
on cell 5 ask before saving, Yes writes 書庫/書庫1/図面/5.tca. The window's close box brings the
drafting window back. After the file menu's " 新規作成" (its question about the drawing not
saved to a file answered no) the library is opened again, the bar
button " 図面" and cell 5 open the entry: the window goes and the backup written at the close
holds the two lines.

The tool pad lies a fixed distance from the panel column's top left corner in this layout (the
pad's 3 × 5 cells, the selector above it; the column is found from the program's layout); the
library window sits at the screen's top-left corner and its controls are where its design puts
them (twips / 15).

Usage (inside an X server, e.g. xvfb-run): picture_library.py <program folder>
"""

import os
import struct
import subprocess
import sys
import time

from Xlib import X, display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import hand_drafting as hd  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

TWIP = 1 / 15
PAD_FROM_COLUMN = (21, 389)     # the tool pad's inside from the panel column's left, top
PAD_CELL = 74 / 3               # pixels per pad cell
SELECTOR_CELL1 = (38, -139)     # the selector's cell 1 from the tool pad's inside
ROW_NEW = 4                     # the file menu's " 新規作成"
BAR1 = ((6230 + 725) * TWIP, (7250 + 110) * TWIP, 600 * TWIP, 330 * TWIP)   # left, top, button w, h
SAVE_BUTTON, OPEN_BUTTON = 3, 2


def cell_centre(n):
    """Centre of library cell n (1..40: 5 across, 8 down) in the window's pixels."""
    row, column = (n - 1) // 5, (n - 1) % 5
    return int((760 * column + 400) * TWIP), int((1200 * row + 450) * TWIP)


def pad_cell(column, n):
    left, top = column[0] + PAD_FROM_COLUMN[0], column[1] + PAD_FROM_COLUMN[1]
    row, column = (n - 1) // 3, (n - 1) % 3
    return int(left + (column + 0.5) * PAD_CELL), int(top + (row + 0.5) * PAD_CELL)


def library_window(d):
    return e2e.wait_for(d, lambda title: e2e.TITLE_MARK not in title, "library window")


def open_library(d, column):
    x, y = pad_cell(column, 14)
    hd.click(x, y)
    left, top = column[0] + PAD_FROM_COLUMN[0], column[1] + PAD_FROM_COLUMN[1]
    hd.click(left + SELECTOR_CELL1[0], top + SELECTOR_CELL1[1])
    time.sleep(1.0)
    return library_window(d)


def bar_button(button):
    left, top, width, height = BAR1
    hd.click(int(left + (button - 0.5) * width), int(top + height / 2))


def answer_yes(d):
    window = fm.other_window(d)
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    d.sync()
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "alt+y"], check=True)
    time.sleep(0.8)


def drawing_lines(data):
    """(first point, last point) of each layer-1 line of a version-5 drawing file."""
    count, records = e2e.line_records(data, e2e.RECORD * (e2e.HEADER_LAST + 1))
    lines, pos = [], 0
    for _ in range(count):
        npts = struct.unpack_from("<h", records, pos + 14)[0]
        pts = struct.unpack_from("<%df" % (2 * npts), records, pos + 16)
        lines.append(((pts[0], pts[1]), (pts[-2], pts[-1])))
        pos += 16 + 8 * npts + 4 + 50
    return lines


def main():
    source = sys.argv[1]
    d = display.Display()
    is_main = lambda title: e2e.TITLE_MARK in title
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        entry = os.path.join(app, "書庫", "書庫1", "図面", "5.tca")
        proc = e2e.start(app, [])
        main_window = e2e.wait_for(d, is_main, "drafting window")
        time.sleep(1.5)
        menu = hd.main_menu_box(d)
        column = hd.column_box(d)
        hd.click_row(d, menu, hd.ROW_LINE)
        hd.click(300, 400)
        hd.click(600, 400)
        hd.click(500, 700, button=3)
        hd.click_row(d, menu, hd.ROW_LINE)
        hd.click(300, 600)
        hd.click(300, 450)

        # Saved into entry 5 after the question.
        library = open_library(d, column)
        shot = os.environ.get("DRIMOSA_E2E_SCREENSHOT")
        if shot:
            subprocess.run(["import", "-window", "root", shot], check=True)
        bar_button(SAVE_BUTTON)
        hd.click(*cell_centre(5))
        answer_yes(d)
        assert os.path.exists(entry), "entry 5 was not saved"
        saved = drawing_lines(e2e.read(entry))
        assert len(saved) == 2, saved
        assert e2e.read(entry)[:e2e.RECORD].decode("cp932").strip().endswith("5.tca")
        e2e.close_request(d, library)
        time.sleep(1.0)
        others = [t for _, t in e2e.top_windows(d) if not is_main(t)]
        assert not others, others

        # A new drawing (the drawing, saved only into the library, is not saved first), then entry
        # 5 opened from the library.
        fm.file_menu(d, menu, ROW_NEW)
        changed = e2e.wait_for(d, lambda t: "変更されています" in t, "the question about the unsaved drawing")
        changed.set_input_focus(X.RevertToParent, X.CurrentTime)
        d.sync()
        subprocess.run(["xdotool", "key", "alt+n"], check=True)
        time.sleep(0.8)
        answer_yes(d)
        hd.click_row(d, menu, hd.ROW_LINE)
        library = open_library(d, column)
        bar_button(OPEN_BUTTON)
        hd.click(*cell_centre(5))
        time.sleep(1.0)
        others = [t for _, t in e2e.top_windows(d) if not is_main(t)]
        assert not others, "the library window stayed open: %s" % others
        e2e.finish(d, proc, main_window)
        opened = [(points[0], points[-1]) for points, _, _ in hd.backup_records(app)]
        assert opened == saved, (opened, saved)
    print("end to end: two lines saved into library entry 5 and opened from it again")


if __name__ == "__main__":
    main()
