"""End to end: what the user sees is what the program keeps, in the real DrimosaApp under an X
server, each session on a fresh copy of the program folder.

A piece handed over is no selection: the automatic collar (two neckline picks, menu cell 1,
"実　行") followed by Delete, and the one-piece sleeve (two armhole picks, the style menu's first
cell, "実行") followed by Backspace; at the close User/BackUp holds the two picked lines as they
were, nothing deleted and nothing placed.

A drawing opened from the command line is the backup at once: killed (kill -9) before any step,
the program started again without a path shows it, and its close writes it back.

Six cycles of a line drawn with two clicks and Ctrl+Z leave no line, in the backup written at each
step nor on the canvas.

A print killed mid-job leaves its part file "print.pdf.printing" beside the PDF; the next start
removes it, and so does it remove the temporary file a write killed with the program left in the
User folder (".~xxxxxxxx.tmp"), but not a file of the user's of a like name.

A kill while a range is worked on apart: a drawing of 30 lines, three of them Shift-clicked, the
batch menu's " New範囲", a line drawn in the range (L and two clicks), kill -9: User/BackUp holds
the 30 lines and the new one, and the next start shows them and its close keeps them.

A drawing opened from the command line with a line drawn, closed and restored by a start without
a path is still a change to save: the file menu's " 開 く Ⅰ" asks "このデータは変更されています。"
before anything replaces it, and the backup keeps the three lines.

Usage (inside an X server of 1280 x 1024, e.g. xvfb-run): kept_drawing.py <program folder>
"""

import os
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import automatic_collar as ac  # noqa: E402
import file_menu as fm  # noqa: E402
import grading_window as gw  # noqa: E402
import hand_drafting as hd  # noqa: E402
import openers  # noqa: E402
import sleeve  # noqa: E402
import startup_shutdown as e2e  # noqa: E402
import temporary_views as tv  # noqa: E402


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)
    time.sleep(1.0)


def hand_over_then_key(d, app, proc, main_window, hand_over, name, picked):
    """`hand_over` run, the key `name` pressed and the program closed (killed on a failure); the
    backup must hold the `picked` lines' points as they were."""
    try:
        hand_over()
        key(name)
        e2e.finish(d, proc, main_window)
    finally:
        if proc.poll() is None:
            proc.kill()
    kept = [points for points, _, _ in hd.backup_records(app)]
    assert kept == [[tuple(map(float, p)) for p in line] for line in picked], kept


def collar_then_delete(d, source, tmp):
    os.makedirs(tmp)
    app = e2e.program_copy(source, tmp)
    drawing = os.path.join(tmp, "necklines.tca")
    with open(drawing, "wb") as f:
        f.write(e2e.drawing_bytes(drawing, [ac.BACK, ac.FRONT]))
    screen_map = os.path.join(tmp, "screen.map")
    proc = e2e.start(app, [drawing], control_map=screen_map)
    main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")

    def hand_over():
        time.sleep(1.5)
        openers.opened(openers.Hand(screen_map, proc), "automatic collar", {"back neckline": ac.BACK,
                                                                              "front neckline": ac.FRONT})
        window = e2e.wait_for(d, lambda t: ac.TITLE_MARK in t, "automatic collar window")
        time.sleep(1.0)
        ox, oy = gw.window_origin(d, window)
        for point in (ac.CELL_1, ac.EXECUTE):
            hd.click(ox + int(point[0]), oy + int(point[1]))
            time.sleep(0.7)

    picked = [(ac.BACK[:2], ac.BACK[2:]), (ac.FRONT[:2], ac.FRONT[2:])]
    hand_over_then_key(d, app, proc, main_window, hand_over, "Delete", picked)


def sleeve_then_backspace(d, source, tmp):
    os.makedirs(tmp)
    app, proc, main_window, window = sleeve.open_window(d, source, tmp)

    def hand_over():
        g = window.get_geometry()
        hd.click(g.x + int((50 + 1425 / 2) / sleeve.TWIPS), g.y + int((100 + 2000 / 2) / sleeve.TWIPS))
        time.sleep(1.0)
        hd.click(g.x + int((4550 + 625) / sleeve.TWIPS), g.y + int((9680 + 187) / sleeve.TWIPS))
        time.sleep(1.5)

    hand_over_then_key(d, app, proc, main_window, hand_over, "BackSpace", (sleeve.BACK, sleeve.FRONT))


def open_then_kill(d, source, tmp):
    os.makedirs(tmp)
    app = e2e.program_copy(source, tmp)
    drawing = os.path.join(tmp, "shown.tca")
    with open(drawing, "wb") as f:
        f.write(e2e.drawing_bytes(drawing))
    proc = e2e.start(app, [drawing])
    e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
    time.sleep(1.5)
    proc.kill()
    proc.wait()
    assert backup_holds(app, drawing), "the backup does not hold the drawing opened"
    # The start without a path takes the backup; its close writes the same lines again.
    proc = e2e.start(app, [])
    main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window after the kill")
    time.sleep(1.5)
    os.remove(os.path.join(app, "User", "BackUp"))
    e2e.finish(d, proc, main_window)
    assert backup_holds(app, drawing), "the restart does not show the drawing"


def backup_holds(app, drawing):
    """Whether User/BackUp holds the lines of the drawing file."""
    backup = e2e.read(os.path.join(app, "User", "BackUp"))
    return (e2e.line_records(backup, e2e.RECORD * (e2e.HEADER_LAST + 2)) ==
            e2e.line_records(e2e.read(drawing), e2e.RECORD * (e2e.HEADER_LAST + 1)))


def print_leftover(d, source, tmp):
    os.makedirs(tmp)
    app = e2e.program_copy(source, tmp)
    pdf = os.path.join(tmp, "print.pdf")
    with open(pdf + ".printing", "wb") as f:
        f.write(b"%PDF-1.4\n")   # what a job killed after its first bytes leaves
    os.environ["DRIMOSA_PRINT_PDF"] = pdf
    user = os.path.join(app, "User")
    os.makedirs(user, exist_ok=True)
    with open(os.path.join(user, ".~0a1b2c3d.tmp"), "wb") as f:
        f.write(b"\0" * 4096)   # what a write killed on its way leaves
    with open(os.path.join(user, ".~0a1b2c3d.tmp.mine"), "wb") as f:
        f.write(b"the user's")
    try:
        proc = e2e.start(app, [])
    finally:
        del os.environ["DRIMOSA_PRINT_PDF"]
    main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
    time.sleep(1.5)
    assert not os.path.exists(pdf + ".printing"), "the killed print's part file is still there"
    assert not os.path.exists(os.path.join(user, ".~0a1b2c3d.tmp")), "the killed write's file is still there"
    assert os.path.exists(os.path.join(user, ".~0a1b2c3d.tmp.mine")), "a file of the user's was removed"
    e2e.finish(d, proc, main_window)


class Line_Tool:
    """The line tool armed by its key (L) with the keyboard on the drafting canvas; each draw puts
    a line with two clicks near the canvas's foot, each above the one before."""

    def __init__(self, hand):
        self.hand = hand
        self.canvas = hand.control("pic9")
        self.drawn = 0
        hand.click(self.canvas["x"] + self.canvas["w"] // 2, self.canvas["y"] + self.canvas["h"] // 2)
        hand.key("l")
        time.sleep(0.5)

    def draw(self):
        y = self.canvas["y"] + self.canvas["h"] - 120 - 40 * self.drawn
        for x in (100, 300):
            self.hand.click(self.canvas["x"] + x, y)
        self.drawn += 1
        time.sleep(1.0)


# Thirty lines across the canvas, away from the batch menu's spot, and the three picked.
THIRTY = tuple(((500000.0, 100000.0 + 20000.0 * i), (900000.0, 100000.0 + 20000.0 * i)) for i in range(30))
PICKED = (3, 10, 20)


def new_range_then_kill(d, source, tmp):
    """Three of 30 lines taken apart with " New範囲", a line drawn in the range, the program
    killed: the backup holds the whole drawing and the new line, and the next start shows it."""
    os.makedirs(tmp)
    app = e2e.program_copy(source, os.path.join(tmp, "app"))
    drawing = os.path.join(tmp, "thirty.tca")
    tv.write_drawing(drawing, THIRTY)
    proc, _, hand = tv.start(d, app, drawing, tmp)
    try:
        time.sleep(1.0)
        lines = {str(i): THIRTY[i][0] + THIRTY[i][1] for i in PICKED}
        lines["batch spot"] = openers.PICK_LINES["batch spot"]
        assert openers.pick(hand, [str(i) for i in PICKED], lines, shift=True), "a line to pick is out of sight"
        hand.click(*openers.line_point(hand.control_map(), lines["batch spot"]), button=3)
        menu = hand.control(openers.BATCH_MENU)
        rows = openers.menu_rows("Menu_Text_Rows")
        hand.click(*openers.row_point(menu, openers.row_of(rows, " New範囲"), (menu["h"] - 4) / len(rows)))
        time.sleep(1.0)
        assert len(hd.backup_lines(app)) == 30, "the range's opening lost lines from the backup"
        Line_Tool(hand).draw()
    finally:
        proc.kill()
        proc.wait()
    kept = tv.ends(app)
    whole = [(a, b) for a, b in THIRTY]
    assert len(kept) == 31 and sorted(kept[:30]) == sorted(whole), kept
    proc = e2e.start(app, [])
    main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window after the kill")
    time.sleep(1.5)
    e2e.finish(d, proc, main_window)
    assert tv.ends(app) == kept, tv.ends(app)


def line_undo_cycles(d, source, tmp):
    """Six cycles of a line drawn with two clicks and Ctrl+Z with the line tool armed: the backup
    written at each step holds the line, then nothing; the canvas ends as it began."""
    os.makedirs(tmp)
    app = e2e.program_copy(source, tmp)
    proc = e2e.start(app, [])
    main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
    time.sleep(1.5)
    width = d.screen().width_in_pixels
    hd.click_row(d, hd.main_menu_box(d), hd.ROW_LINE)
    subprocess.run(["xdotool", "mousemove", str(width - 5), "5"], check=True)
    time.sleep(0.5)
    shot = canvas_pixels(d)
    for cycle in range(6):
        y = 300 + 40 * cycle
        hd.click(300, y)
        hd.click(600, y + 20)
        time.sleep(0.5)
        assert len(hd.backup_lines(app)) == 1, (cycle, hd.backup_lines(app))
        key("ctrl+z")
        assert hd.backup_lines(app) == [], (cycle, hd.backup_lines(app))
    subprocess.run(["xdotool", "mousemove", str(width - 5), "5"], check=True)
    time.sleep(0.5)
    assert canvas_pixels(d) == shot, "the canvas keeps a trace of an undone line"
    e2e.finish(d, proc, main_window)
    assert hd.backup_lines(app) == [], hd.backup_lines(app)


def restored_change_asks(d, source, tmp):
    """The restored drawing with a line drawn since its open: the open of the file menu asks."""
    os.makedirs(tmp)
    app, drawing = e2e.copy_with_drawing(source, tmp, "A.tca")
    proc = e2e.start(app, [drawing])
    try:
        main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
        time.sleep(1.5)
        hd.click_row(d, hd.main_menu_box(d), hd.ROW_LINE)
        hd.click(300, 300)
        hd.click(600, 320)
        time.sleep(0.5)
        assert len(hd.backup_lines(app)) == 3, hd.backup_lines(app)
        e2e.finish(d, proc, main_window)

        proc = e2e.start(app, [])
        e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window after the restart")
        time.sleep(1.5)
        fm.file_menu(d, hd.main_menu_box(d), fm.ROW_OPEN)
        fm.other_window(d)
        shown = [t for _, t in e2e.top_windows(d) if e2e.TITLE_MARK not in t]
        assert shown == ["このデータは変更されています。"], shown
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    assert len(hd.backup_lines(app)) == 3, hd.backup_lines(app)


def canvas_pixels(d):
    """The middle of the canvas, where the lines were drawn, as pixel rows."""
    return hd.pixels(d, 200, 250, 500, 400)


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        collar_then_delete(d, source, os.path.join(tmp, "collar"))
        sleeve_then_backspace(d, source, os.path.join(tmp, "sleeve"))
        open_then_kill(d, source, os.path.join(tmp, "kill"))
        print_leftover(d, source, os.path.join(tmp, "print"))
        line_undo_cycles(d, source, os.path.join(tmp, "undo"))
        new_range_then_kill(d, source, os.path.join(tmp, "range"))
        restored_change_asks(d, source, os.path.join(tmp, "restored"))
    print("end to end: Delete and Backspace after a hand-over keep the drawing, a drawing opened from the "
          "command line survives a kill, a kill while a range is worked on keeps the whole drawing, a "
          "killed print's or write's part file is removed at the next start, and a restored change is "
          "asked about before an open")


if __name__ == "__main__":
    main()
