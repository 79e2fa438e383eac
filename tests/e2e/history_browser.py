"""End to end: the history browser in the real DrimosaApp under an X server (1280x1024). The
program starts with a drawing of the line (100000,100000)-(300000,200000) and saves it through
the file menu's " 保　　存" (which writes the newest history copy, the line centred on its
extent). Tool pad cell 15 shows the browser "履歴"; a click on its bottom-right cell (the
newest copy) puts that version on the canvas 5 cm from the origin and closes the browser: the
backup written at the close holds (50000,50000)-(250000,150000).

The tool pad is found as picture_library.py finds it; the browser sits at the screen's top-left
corner with its grid of 25 × 8 cells, 15,250 × 4,080 twips, at its top.

Usage (inside an X server, e.g. xvfb-run): history_browser.py <program folder>
"""

import os
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import hand_drafting as hd  # noqa: E402
import picture_library as pl  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

GRID = (15250 / 15, 4080 / 15)   # pixels


def main():
    source = sys.argv[1]
    d = display.Display()
    is_main = lambda title: e2e.TITLE_MARK in title
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "line.tca")
        with open(drawing, "wb") as f:
            f.write(e2e.drawing_bytes(drawing, [(100000.0, 100000.0, 300000.0, 200000.0)]))
        saved = os.path.join(tmp, "saved.tca")

        proc = e2e.start(app, [drawing])
        main_window = e2e.wait_for(d, is_main, "drafting window")
        time.sleep(1.5)
        menu = hd.main_menu_box(d)
        fm.file_menu(d, menu, fm.ROW_SAVE)
        fm.answer_file(d, fm.other_window(d), saved)
        assert os.path.exists(saved), "the drawing was not saved"
        hd.click_row(d, menu, hd.ROW_LINE)
        hd.click(*pl.pad_cell(hd.column_box(d), 15))
        time.sleep(1.0)
        e2e.wait_for(d, lambda title: title == "履歴", "history browser")
        hd.click(int(GRID[0] * 24.5 / 25), int(GRID[1] * 7.5 / 8))
        time.sleep(1.0)
        others = [t for _, t in e2e.top_windows(d) if not is_main(t)]
        assert not others, "the history browser stayed open: %s" % others
        e2e.finish(d, proc, main_window)
        lines = hd.backup_lines(app)
        assert len(lines) == 1, lines
        _, first, last = lines[0]
        assert first == (50000.0, 50000.0) and last == (250000.0, 150000.0), lines
    print("end to end: the newest history copy put on the canvas 5 cm from the origin")


if __name__ == "__main__":
    main()
