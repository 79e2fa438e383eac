"""End to end: the file menu of the real DrimosaApp under an X server. A line drawn with the main
menu's " 直　　線" row is saved through the file menu's " 保　　存" and the save dialog, the name
typed without a suffix, as a version-5 drawing "saved.tca", and a save over another drawing is
asked about and, answered no, leaves it whole; the program started with that file
draws a second line and Ctrl+S, accepted as proposed, writes that very file (no bare "saved" in
the program's folder or beside it); then it opens another drawing, "OTHER.TCA" (an upper-case
suffix), through " 開 く Ⅰ" and the open dialog, and the backup written at the close holds it.

The file menu opens at the panel column's left edge, right beside the main menu (found as
hand_drafting.py finds it), while the pointer rests on the main menu's row 2; its rows are level
with the main menu's. The column and the menu's place come from the program's layout.

Usage (inside an X server, e.g. xvfb-run): file_menu.py <program folder>
"""

import os
import subprocess
import sys
import time

from Xlib import X, display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

ROW_FILE = 2
ROW_OPEN, ROW_SAVE = 5, 7


def row_y(box, row):
    left, top, bottom = box
    return int(top + (row - 0.5) * (bottom - top) / hd.MENU_ROWS)


def submenu_row(d, box, main_row, row, submenu="PicMenu2"):
    """Hovers the main menu's row `main_row` and clicks row `row` of the drawn menu `submenu` it
    opens at the panel column's left edge, whose rows are as high as the main menu's and start
    the submenu's layout Top below the main menu's (both found from the program's layout)."""
    left = box[0]
    subprocess.run(["xdotool", "mousemove", str(left + 40), str(row_y(box, main_row))], check=True)
    subprocess.run(["xdotool", "mousemove", str(left + 41), str(row_y(box, main_row))], check=True)
    time.sleep(0.3)
    top_twips = hd.menu_place(d, submenu)[0]
    hd.click(hd.column_box(d)[0] + 40, row_y(box, row) + int(top_twips / 15))


def file_menu(d, box, row):
    """Hovers the main menu's row 2 and clicks the file menu's row `row`."""
    submenu_row(d, box, ROW_FILE, row)


def other_window(d):
    """The window that is not the drafting window: a file dialog or a message box."""
    return e2e.wait_for(d, lambda title: e2e.TITLE_MARK not in title, "dialog")


def answer_file(d, window, path):
    """Types the path into the focused name box of the file dialog and accepts it."""
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    d.sync()
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "ctrl+a"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "20", path], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    time.sleep(1.0)


def answer_return(d, window):
    """Gives the window (a dialog or a message box) the focus and presses Return in it: its
    default answer."""
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    d.sync()
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    time.sleep(0.5)


def not_saved_first(d):
    """The question an open asks before it replaces a drawing that was never saved
    ("このデータは変更されています。"), answered no (alt+n)."""
    window = e2e.wait_for(d, lambda t: "変更されています" in t, "the question about the unsaved drawing")
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    d.sync()
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "alt+n"], check=True)
    time.sleep(0.5)


def draw_line(d, box, y=400):
    """The main menu's " 直　　線" row, a line from (300, y) to (600, y + 150), a right click."""
    hd.click_row(d, box, hd.ROW_LINE)
    hd.click(300, y)
    hd.click(600, y + 150)
    hd.click(500, 700, button=3)


def ctrl_s(d, main_window):
    """Ctrl+S in the drafting window, and the save dialog accepted with the name it proposes."""
    main_window.set_input_focus(X.RevertToParent, X.CurrentTime)
    d.sync()
    subprocess.run(["xdotool", "key", "ctrl+s"], check=True)
    answer_return(d, other_window(d))
    time.sleep(1.0)


def main():
    source = sys.argv[1]
    d = display.Display()
    is_main = lambda title: e2e.TITLE_MARK in title
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        saved = os.path.join(tmp, "saved.tca")
        other = os.path.join(tmp, "OTHER.TCA")   # as copied from a FAT stick
        with open(other, "wb") as f:
            f.write(e2e.drawing_bytes(other))

        # A line drawn and saved through the file menu.
        proc = e2e.start(app, [])
        main_window = e2e.wait_for(d, is_main, "drafting window")
        time.sleep(1.5)
        box = hd.main_menu_box(d)
        draw_line(d, box)
        file_menu(d, box, ROW_SAVE)
        answer_file(d, other_window(d), saved[:-len(".tca")])
        # Another drawing's name: the question, answered with its default (いいえ), shows the
        # dialog again, and Escape there leaves that drawing as it was.
        other_bytes = e2e.read(other)
        file_menu(d, box, ROW_SAVE)
        answer_file(d, other_window(d), other)
        answer_return(d, e2e.wait_for(d, lambda t: "上書きの確認" in t, "the question before replacing OTHER.TCA"))
        time.sleep(0.5)
        window = other_window(d)
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        d.sync()
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        time.sleep(0.5)
        assert e2e.read(other) == other_bytes, "the save replaced OTHER.TCA after the answer no"
        e2e.finish(d, proc, main_window)
        assert not os.path.exists(saved[:-len(".tca")]), "the save wrote a file without its suffix"
        data = e2e.read(saved)
        assert data[e2e.RECORD:2 * e2e.RECORD].strip() == b"5", "the saved file is not version 5"
        count, _ = e2e.line_records(data, e2e.RECORD * (e2e.HEADER_LAST + 1))
        assert count == 1, "the saved file holds %d lines" % count

        # Started with the saved drawing, a second line and Ctrl+S with the name proposed.
        proc = e2e.start(app, [saved])
        main_window = e2e.wait_for(d, is_main, "drafting window with the saved drawing")
        time.sleep(1.5)
        draw_line(d, hd.main_menu_box(d), 600)
        ctrl_s(d, main_window)
        count, _ = e2e.line_records(e2e.read(saved), e2e.RECORD * (e2e.HEADER_LAST + 1))
        assert count == 2, "Ctrl+S did not write the opened file: it holds %d lines" % count
        for stray in (os.path.join(app, "saved"), os.path.join(app, "saved.tca"), saved[:-len(".tca")]):
            assert not os.path.exists(stray), "Ctrl+S wrote " + stray

        # The file menu opens the other one.
        file_menu(d, hd.main_menu_box(d), ROW_OPEN)
        window = other_window(d)
        if "変更されています" in (window.get_wm_name() or ""):
            window.set_input_focus(X.RevertToParent, X.CurrentTime)
            subprocess.run(["xdotool", "key", "alt+n"], check=True)
            window = other_window(d)
        answer_file(d, window, other)
        e2e.finish(d, proc, main_window)
        backup = e2e.read(os.path.join(app, "User", "BackUp"))
        got = e2e.line_records(backup, e2e.RECORD * (e2e.HEADER_LAST + 2))
        want = e2e.line_records(e2e.read(other), e2e.RECORD * (e2e.HEADER_LAST + 1))
        assert got == want, "the backup does not hold the opened drawing"
    print("end to end: a drawn line saved through the file menu under a name typed without its suffix;"
          " Ctrl+S writes the opened file; a drawing opened through the file menu")


if __name__ == "__main__":
    main()
