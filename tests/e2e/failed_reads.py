"""End to end: reads that fail in part keep what was there, in the real DrimosaApp under an X
server. The start restores a drawing of 3 lines from User/BackUp; the file menu's DXF import
(row 13), its question about that drawing never saved answered no, then reads a file whose first LINE cannot be read (a coordinate of 1e308, 3.5e38 or
1e400, one that is no number, one cut short) before a good LINE: the box titled "DXF読込" says
that one entity was passed over and one line read, and User/BackUp at the close holds that
line. A file of nothing but an unreadable LINE keeps the 3 lines; a spline of 7 fit points and a
LINE come in as 2 lines without a box; Ctrl+Z pressed straight after the box gives the 3 lines back. Then a
backup of 20 lines damaged in line 10 (a point that is no number, bytes cut out, a wrong point
count) restores the other 19 at the start, says so, and keeps the damaged file aside.

Usage (inside an X server, e.g. xvfb-run): failed_reads.py <program folder>
With DRIMOSA_E2E_SCREENSHOTS=<folder> a screenshot of each box is kept there.
"""

import os
import struct
import subprocess
import sys
import tempfile
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import hand_drafting as hd  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

ROW_DXF_IMPORT = 13
DXF_BOX_TITLE = "DXF読込"
BACKUP_BOX_TITLE = "控えの読込"
GOOD_LINE = "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n50\n 21\n0\n"
ENTITIES = "  0\nSECTION\n  2\nENTITIES\n"
END = "  0\nENDSEC\n  0\nEOF\n"


def bad_line(x):
    return "  0\nLINE\n  8\n0\n 10\n%s\n 20\n0\n 11\n50\n 21\n0\n" % x


def fit_spline(count):
    text = "  0\nSPLINE\n  8\n0\n 70\n8\n 71\n3\n 74\n%d\n" % count
    for i in range(count):
        text += " 11\n%d\n 21\n%d\n 31\n0\n" % (10 * i, 10 * (i % 2))
    return text


# (file name, text, lines at the close, whether Ctrl+Z follows the import, whether a box says
# what was passed over)
DXF_CASES = [("first_%s.dxf" % name, ENTITIES + bad_line(value) + GOOD_LINE + END, 1, False, True)
             for name, value in (("1e308", "1e308"), ("3.5e38", "3.5e38"), ("1e400", "1e400"), ("nan", "nan"))]
DXF_CASES += [
    ("cut_first.dxf", ENTITIES + "  0\nLINE\n  8\n0\n 10\n5\n 20\n0\n" + GOOD_LINE + END, 1, False, True),
    ("nothing_readable.dxf", ENTITIES + bad_line("inf") + END, 3, False, True),
    ("fit_points.dxf", ENTITIES + fit_spline(7) + GOOD_LINE + END, 2, False, False),
    ("undo_after.dxf", ENTITIES + bad_line("1e308") + GOOD_LINE + END, 3, True, True),
]


def three_lines_backup():
    out = bytearray(e2e.record("/home/user/three.tca"))
    for r in range(e2e.HEADER_LAST + 1):
        out += e2e.record("")
    out += e2e.frame_layer_start()
    out += struct.pack("<h", 3)
    for i in range(3):
        out += e2e.line_record([(100000.0, 100000.0 + 50000 * i), (400000.0, 100000.0 + 50000 * i)], 7.0, "l%d" % i)
    return bytes(out)


def twenty_lines_backup(damage):
    """A backup of 20 lines (line i a zigzag at height 5,000 i, named "line i"), line 10 damaged."""
    out = bytearray(e2e.record("/home/user/twenty.tca"))
    for r in range(e2e.HEADER_LAST + 1):
        out += e2e.record("")
    out += e2e.frame_layer_start()
    out += struct.pack("<h", 20)
    for i in range(1, 21):
        line = bytearray(e2e.line_record([(1000.0 * p, 5000.0 * i + 700.0 * (p % 2)) for p in range(5)],
                                         float(i), "line %d" % i))
        if i == 10:
            line = damage(line)
        out += line
    return bytes(out)


def nan_point(line):
    line[16 + 8:16 + 12] = struct.pack("<f", float("nan"))
    return line


def cut(line):
    del line[20:50]
    return line


def bad_count(line):
    line[14:16] = struct.pack("<h", 700)
    return line


def shot(name):
    shots = os.environ.get("DRIMOSA_E2E_SCREENSHOTS")
    if shots:
        subprocess.run(["import", "-window", "root", os.path.join(shots, "failed_reads_" + name + ".png")], check=False)


def settings_written(d, app):
    """A first run without User/Option answers its warning and writes the settings at the close."""
    proc = e2e.start(app, [])
    warning = e2e.wait_for(d, lambda title: e2e.TITLE_MARK not in title, "the warning of the first start")
    e2e.close_request(d, warning)
    main_window = e2e.wait_for(d, lambda title: e2e.TITLE_MARK in title, "drafting window")
    time.sleep(1.0)
    e2e.finish(d, proc, main_window)


def run_case(proc_holder, failures, name, body):
    """Runs one case; a failed one is noted, its program ended, and the next case goes on."""
    try:
        body()
    except AssertionError as failure:
        failures.append("%s: %s" % (name, failure))
    finally:
        proc = proc_holder.pop() if proc_holder else None
        if proc is not None and proc.poll() is None:
            proc.kill()
            proc.wait()


def dxf_imports(d, app, tmp, failures):
    is_main = lambda title: e2e.TITLE_MARK in title
    backup = os.path.join(app, "User", "BackUp")
    for name, text, lines, undo, said in DXF_CASES:
        print("DXF import of", name, flush=True)
        with open(backup, "wb") as f:
            f.write(three_lines_backup())
        path = os.path.join(tmp, name)
        with open(path, "w", encoding="ascii") as f:
            f.write(text)
        holder = []

        def case():
            proc = e2e.start(app, [])
            holder.append(proc)
            main_window = e2e.wait_for(d, is_main, "drafting window")
            time.sleep(1.5)
            assert len(hd.backup_records(app)) == 3
            fm.file_menu(d, hd.main_menu_box(d), ROW_DXF_IMPORT)
            # The restored lines were never saved: the import asks to save them first (no).
            fm.not_saved_first(d)
            fm.answer_file(d, fm.other_window(d), path)
            if said:
                box = e2e.wait_for(d, lambda t: t == DXF_BOX_TITLE, "the import's box")
                shot(name)
                fm.answer_return(d, box)
            else:
                time.sleep(2.0)
                assert not [t for _, t in e2e.top_windows(d) if t == DXF_BOX_TITLE], "a box for a whole file"
            if undo:
                time.sleep(0.5)
                subprocess.run(["xdotool", "key", "ctrl+z"], check=True)
                time.sleep(1.0)
            e2e.finish(d, proc, main_window)
            got = len(hd.backup_records(app))
            assert got == lines, "the backup holds %d lines, not %d" % (got, lines)

        run_case(holder, failures, name, case)


def damaged_backups(d, app, failures):
    is_main = lambda title: e2e.TITLE_MARK in title
    user = os.path.join(app, "User")
    for name, damage in (("nan", nan_point), ("cut", cut), ("count", bad_count)):
        print("backup damaged in line 10:", name, flush=True)
        damaged = twenty_lines_backup(damage)
        with open(os.path.join(user, "BackUp"), "wb") as f:
            f.write(damaged)
        damaged_copy = os.path.join(user, "BackUp.damaged")
        if os.path.exists(damaged_copy):
            os.remove(damaged_copy)
        holder = []

        def case():
            proc = e2e.start(app, [])
            holder.append(proc)
            box = e2e.wait_for(d, lambda title: title == BACKUP_BOX_TITLE, "the box telling what the backup restored")
            shot("backup_" + name)
            e2e.close_request(d, box)
            main_window = e2e.wait_for(d, is_main, "drafting window")
            time.sleep(1.5)
            e2e.finish(d, proc, main_window)
            assert e2e.read(damaged_copy) == damaged, "the damaged backup was not kept"
            names = [text.strip() for _, _, text in hd.backup_records(app)]
            assert names == ["line %d" % n for n in range(1, 21) if n != 10], names

        run_case(holder, failures, "backup " + name, case)


def main():
    source = sys.argv[1]
    d = display.Display()
    with tempfile.TemporaryDirectory(prefix="drimosa_e2e_reads_") as tmp:
        app = e2e.program_copy(source, tmp, ("BackUp", "BackUp2", "BackUp3", "BackUp.damaged"))
        if not os.path.exists(os.path.join(app, "User", "Option")):
            settings_written(d, app)
        failures = []
        dxf_imports(d, app, tmp, failures)
        damaged_backups(d, app, failures)
    assert not failures, "\n".join(failures)
    print("end to end: a DXF import passes over what it cannot read and keeps the drawing, and a backup "
          "damaged in one line restores every other")


if __name__ == "__main__":
    main()
