"""End to end: reads that fail in part keep what was there, in the real DrimosaApp under an X
server. The start restores a drawing of 3 lines from User/BackUp; the file menu's DXF import
(row 13), its question about that drawing never saved answered no, then reads a file whose first LINE cannot be read (a coordinate of 1e308, 3.5e38 or
1e400, one that is no number, one cut short) before a good LINE: the box titled "DXF読込" says
that one entity was passed over and one line read, and User/BackUp at the close holds that
line. A file of nothing but an unreadable LINE keeps the 3 lines; a spline of 7 fit points and a
LINE come in as 2 lines without a box; Ctrl+Z pressed straight after the box gives the 3 lines back. Then a
backup of 20 lines damaged in line 10 (a point that is no number, bytes cut out, a wrong point
count) restores the other 19 at the start, says so, and keeps the damaged file aside. Last, a
backup of 3 lines its user may write and not read (mode 0200; run as root, the program runs as
the user nobody, whom the system refuses it as it refuses any user but root): the start says it
could not read it, and neither the close nor a kill changes a byte of it, nor the start after the
kill. A backup whose read fails with an I/O error (a link to the program's own memory at offset 0,
never mapped) is told the same way at a start that goes on, and the close leaves the link.

Usage (inside an X server, e.g. xvfb-run): failed_reads.py <program folder>
With DRIMOSA_E2E_SCREENSHOTS=<folder> a screenshot of each box is kept there.
"""

import os
import stat
import struct
import subprocess
import sys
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


NOBODY = 65534
NOT_READ = "前回の作業の控えを読み込めませんでした"
NOT_REWRITTEN = "読み込めるようになるまで、この控えは書き換えません。"


def as_nobody():
    """In the child before the program runs: the user of no rights (when run as root)."""
    if os.geteuid() == 0:
        os.setgroups([])
        os.setgid(NOBODY)
        os.setuid(NOBODY)


def give_to_nobody(path):
    """The folder and all in it owned by the user the program runs as (when run as root)."""
    if os.geteuid() != 0:
        return
    for root, dirs, files in os.walk(path):
        for name in [root] + [os.path.join(root, n) for n in dirs + files]:
            os.lchown(name, NOBODY, NOBODY)


def start_without_rights(app, home, screen_map, rights=False):
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    if not rights:
        # A home of its own, which the user nobody may write.
        for key in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"):
            env[key] = home
    env["DRIMOSA_CONTROL_MAP"] = screen_map
    return subprocess.Popen([os.path.join(app, "DrimosaApp")], cwd=app, env=env, preexec_fn=None if rights else as_nobody)


def box_text(screen_map, title, seconds=20.0):
    """The text of the message box titled `title`, as the program's screen map gives it."""
    end = time.time() + seconds
    while time.time() < end:
        try:
            with open(screen_map, encoding="utf-8") as f:
                lines = [line.split("\t") for line in f.read().split("\n")]
        except OSError:
            lines = []
        ids = [f[1] for f in lines if f[0] == "window" and len(f) >= 9 and f[8] == title]
        texts = [f[2] for f in lines if f[0] == "text" and len(f) >= 3 and f[1] in ids]
        if texts:
            return texts[0]
        time.sleep(0.25)
    raise AssertionError("no text of the box " + title)


def unreadable_backup(d, app, tmp, failures):
    is_main = lambda title: e2e.TITLE_MARK in title
    backup = os.path.join(app, "User", "BackUp")
    users = three_lines_backup()
    with open(backup, "wb") as f:
        f.write(users)
    home = os.path.join(tmp, "home_nobody")
    os.makedirs(home, exist_ok=True)
    os.chmod(tmp, 0o755)
    give_to_nobody(app)
    give_to_nobody(home)
    os.chmod(home, 0o700)
    os.chmod(backup, 0o200)
    screen_map = os.path.join(home, "screen.map")

    def unchanged(after):
        if os.path.islink(backup):
            assert os.readlink(backup) == "/proc/self/mem", "the link was replaced " + after
            return
        assert e2e.read(backup) == users, "the backup was written over " + after
        assert stat.S_IMODE(os.stat(backup).st_mode) == 0o200, "the backup's mode changed " + after

    for killed, io_error in ((True, False), (False, False), (False, True)):
        print("backup the program", "cannot read (an I/O error)" if io_error else "may not read", "then",
              "a kill" if killed else "a close", flush=True)
        if io_error:
            os.remove(backup)
            os.symlink("/proc/self/mem", backup)
        holder = []

        def case():
            if os.path.exists(screen_map):
                os.remove(screen_map)
            proc = start_without_rights(app, home, screen_map, rights=io_error)
            holder.append(proc)
            box = e2e.wait_for(d, lambda title: title == BACKUP_BOX_TITLE, "the box telling the backup was not read")
            said = box_text(screen_map, BACKUP_BOX_TITLE)
            shot("unreadable_backup_" + ("io_error" if io_error else "kill" if killed else "close"))
            assert NOT_READ in said and NOT_REWRITTEN in said, said
            fm.answer_return(d, box)
            main_window = e2e.wait_for(d, is_main, "drafting window")
            time.sleep(1.5)
            unchanged("at the start")
            if killed:
                proc.kill()
                proc.wait()
                unchanged("by the kill")
                return
            # The close could not write the backup: it offers to save the drawing elsewhere (no).
            e2e.close_request(d, main_window)
            offer = e2e.wait_for(d, lambda title: title == "書込エラー", "the offer to save elsewhere")
            said = box_text(screen_map, "書込エラー")
            assert "読み込めないため、書き換えていません" in said, said
            offer.set_input_focus(e2e.X.RevertToParent, e2e.X.CurrentTime)
            d.sync()
            time.sleep(0.3)
            subprocess.run(["xdotool", "key", "alt+n"], check=True)
            e2e.wait_end(proc, "the close")
            unchanged("by the close")

        run_case(holder, failures, "unreadable backup, " + ("I/O error, " if io_error else "") + ("kill" if killed else "close"),
                 case)


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_reads_") as tmp:
        app = e2e.program_copy(source, tmp, ("BackUp", "BackUp2", "BackUp3", "BackUp.damaged"))
        if not os.path.exists(os.path.join(app, "User", "Option")):
            settings_written(d, app)
        failures = []
        dxf_imports(d, app, tmp, failures)
        damaged_backups(d, app, failures)
        unreadable_backup(d, app, tmp, failures)
    assert not failures, "\n".join(failures)
    print("end to end: a DXF import passes over what it cannot read and keeps the drawing, a backup "
          "damaged in one line restores every other, and one the program may not read is told and kept")


if __name__ == "__main__":
    main()
