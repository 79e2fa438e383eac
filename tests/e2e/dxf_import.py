"""End to end: the file menu's DXF import (row 13) of the real DrimosaApp under an X server, with
two files that cannot come in whole. A file cut short at an entity boundary (no ENDSEC of its
section, no EOF) brings in the lines it holds and says so in a box titled "DXF読込"; a file of
3,002 lines, imported over the first import (never saved, so the import first asks to save it,
answered no), brings in the 3,000 a layer takes and says how many it left out, in a box of the
same title. After each answer the backup written at the close holds what came in.

Usage (inside an X server, e.g. xvfb-run): dxf_import.py <program folder>
With DRIMOSA_E2E_SCREENSHOTS=<folder> a screenshot of each box is kept there.
"""

import os
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import hand_drafting as hd  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

ROW_DXF_IMPORT = 13
BOX_TITLE = "DXF読込"
LINE = "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n50\n 21\n0\n"
ENTITIES = "  0\nSECTION\n  2\nENTITIES\n"
FILES = (
    ("cut_short.dxf", ENTITIES + LINE + LINE, 2),
    ("past_capacity.dxf", ENTITIES + LINE * 3002 + "  0\nENDSEC\n  0\nEOF\n", 3000),
)


def main():
    source = sys.argv[1]
    d = display.Display()
    is_main = lambda title: e2e.TITLE_MARK in title
    shots = os.environ.get("DRIMOSA_E2E_SCREENSHOTS")
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        for name, text, lines in FILES:
            path = os.path.join(tmp, name)
            with open(path, "w", encoding="ascii") as f:
                f.write(text)
            proc = e2e.start(app, [])
            main_window = e2e.wait_for(d, is_main, "drafting window")
            time.sleep(1.5)
            fm.file_menu(d, hd.main_menu_box(d), ROW_DXF_IMPORT)
            # The last run's import is work never saved: the import asks to save it first (no).
            if name != FILES[0][0]:
                fm.not_saved_first(d)
            fm.answer_file(d, fm.other_window(d), path)
            box = e2e.wait_for(d, lambda t: t == BOX_TITLE, "the import's box for " + name)
            if shots:
                subprocess.run(["import", "-window", "root", os.path.join(shots, "dxf_import_" + name + ".png")],
                               check=False)
            fm.answer_return(d, box)
            e2e.finish(d, proc, main_window)
            got = len(hd.backup_records(app))
            assert got == lines, "%s: the backup holds %d lines" % (name, got)
    print("end to end: a DXF file cut short and one past the layer's capacity come in with a word")


if __name__ == "__main__":
    main()
