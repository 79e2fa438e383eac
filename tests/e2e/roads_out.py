"""End to end: every road out of the drafting window keeps the drawing as the user left it. On an
empty drawing a line is drawn (the main menu's " 直　　線" and two canvas clicks), then the
program is left by one road: the close box; the input strip's quit cell; " 保　　存" into a new
file and the close box; a second line begun with one click, the curve tool (its key "*")
chosen meanwhile, and the close box. Each time User/BackUp (and the saved file) must hold the one
line drawn, whole.

Usage (inside an X server, e.g. xvfb-run): roads_out.py <program folder>
"""

import os
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import hand_drafting as hd  # noqa: E402
import openers  # noqa: E402
import startup_shutdown as e2e  # noqa: E402


def menu_row(hand, m, caption):
    menu = openers.named_control(m, openers.MAIN_MENU)
    row = openers.row_of(openers.menu_rows("Menu_Edit_Rows"), caption)
    hand.click(*openers.row_point(menu, row, openers.main_pitch(menu)))


def canvas_spot(m, fx, fy):
    c = openers.named_control(m, "pic9")
    return c["x"] + int(c["w"] * fx), c["y"] + int(c["h"] * fy)


def road(d, source, tmp, name, leave):
    app = e2e.program_copy(source, os.path.join(tmp, name))
    proc, main_window, hand = openers.start_with_hand(d, app, [], os.path.join(tmp, name + ".map"))
    m = hand.control_map()
    menu_row(hand, m, " 直　　線   (L)")
    hand.click(*canvas_spot(m, 0.3, 0.4))
    hand.click(*canvas_spot(m, 0.6, 0.55))
    # The line drawn, as the screen shows it (a map rewritten before the clicks were taken shows none).
    drawn = hand.wait_map(lambda m: m.lines() == 1, 30.0)
    assert drawn and drawn.lines() == 1, (name, "the line was not drawn")
    saved = leave(hand, m, app, proc, main_window)
    lines = hd.backup_lines(app)
    assert len(lines) == 1 and lines[0][0] == 2 and lines[0][1] != lines[0][2], (name, lines)
    if saved:
        count, _ = e2e.line_records(e2e.read(saved), e2e.RECORD * (e2e.HEADER_LAST + 1))
        assert count == 1, (name, "the saved file holds %d lines" % count)


def main():
    source = sys.argv[1]
    d = display.Display()

    def close_box(hand, m, app, proc, main_window):
        e2e.finish(d, proc, main_window)

    def quit_cell(hand, m, app, proc, main_window):
        strip = hand.control("Pic18|Pic18_2")
        hand.click(strip["x"] + strip["w"] * 7 // 8, strip["y"] + strip["h"] // 2)
        e2e.wait_end(proc, "the quit cell")

    def save_then_close(hand, m, app, proc, main_window):
        saved = os.path.join(app, "road.tca")
        hand.click(*canvas_spot(m, 0.5, 0.8), button=3)   # the tool put away, the main menu back
        time.sleep(0.5)
        fm.file_menu(d, hd.main_menu_box(d), fm.ROW_SAVE)
        fm.answer_file(d, fm.other_window(d), saved)
        e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window after the save")
        e2e.finish(d, proc, main_window)
        return saved

    def other_command_meanwhile(hand, m, app, proc, main_window):
        # The line tool is still chosen (its menu is put away while a tool works): one click
        # begins a second line, and the curve tool's key chooses another command meanwhile.
        hand.click(*canvas_spot(m, 0.2, 0.7))
        hand.key("asterisk")
        time.sleep(0.5)
        e2e.finish(d, proc, main_window)

    with e2e.workspace("drimosa_e2e_") as tmp:
        for name, leave in (("close box", close_box), ("quit cell", quit_cell), ("save", save_then_close),
                            ("another command", other_command_meanwhile)):
            road(d, source, tmp, name.replace(" ", "_"), leave)
    print("roads out: the close box, the quit cell, a save and another command chosen meanwhile keep the line")


if __name__ == "__main__":
    main()
