"""End to end: the real DrimosaApp under an X server, started from a copy of the ready program
folder, closed by a normal close request (WM_DELETE_WINDOW), and judged by the files it wrote.

Also: a start with a drawing's path over the last run's drawing that was never saved (the
backup holds it) keeps that drawing as a history copy first and says so in a "前回の作業" box;
a second program started on the same folder is told in a "起動" box, ends (exit 1) and leaves
the first one's files as they were; a parts box file (User/k.txt) that reads damaged is told at
the start in a "保管庫の読込" box and stays as it was through the close.

Usage (inside an X server, e.g. xvfb-run): startup_shutdown.py <program folder>
With DRIMOSA_E2E_SCREENSHOT=<file.png> the screenshot of the first run is kept there.
"""

import contextlib
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, protocol

TITLE_MARK = "パターンCAD"   # in the drafting window's title
RECORD = 100        # bytes of a header record
HEADER_LAST = 500   # records 0..500 of a version-5 drawing
LINES = [(0.0, 0.0, 500000.0, 0.0), (0.0, 0.0, 0.0, 300000.0)]


def record(text):
    data = text.encode("cp932")[:RECORD]
    return data + b" " * (RECORD - len(data))


def frame_layer_start():
    """One layer, then its four items: the sides of the A-size paper frame."""
    out = struct.pack("<hh", 1, 4)
    frame = [(0, 0), (0, 821000), (1169000, 821000), (1169000, 0), (0, 0)]
    for i in range(4):
        out += struct.pack("<hhhhh", 0, 0, 0, 0, 2) + struct.pack("<ffff", *frame[i], *frame[i + 1])
    return out


def line_record(points, group, name):
    """A white line record: attributes, the points [(x, y) ...], the group value, the name."""
    out = struct.pack("<hhhhhhh", 15, 0, 0, 0, 0, 0, 0) + struct.pack("<h", len(points))
    for x, y in points:
        out += struct.pack("<ff", x, y)
    return out + struct.pack("<f", group) + record(name)[:50]


def records_drawing_bytes(path, line_records_):
    """A version-5 drawing: the paper frame as items 1..4 and the given line records."""
    out = bytearray()
    out += record(path) + record("5")
    for _ in range(2, HEADER_LAST + 1):
        out += record("")
    out += frame_layer_start()
    out += struct.pack("<h", len(line_records_))
    for line in line_records_:
        out += line
    out += struct.pack("<h", -1)
    return bytes(out)


def drawing_bytes(path, lines=LINES):
    """A version-5 drawing: the paper frame as items 1..4 and the lines (x1, y1, x2, y2)."""
    return records_drawing_bytes(path, [line_record([(x1, y1), (x2, y2)], 1234515.0, "")
                                        for x1, y1, x2, y2 in lines])


def line_records(data, offset):
    """The line count and the line records of the body that starts at `offset`."""
    layers, items = struct.unpack_from("<hh", data, offset)
    assert layers == 1, layers
    pos = offset + 4
    for _ in range(items):
        npts = struct.unpack_from("<h", data, pos + 8)[0]
        pos += 10 + 8 * npts
    count = struct.unpack_from("<h", data, pos)[0]
    start = pos + 2
    pos = start
    for _ in range(count):
        npts = struct.unpack_from("<h", data, pos + 14)[0]
        pos += 16 + 8 * npts + 4 + 50
    return count, data[start:pos]


def program_copy(source, tmp, backups=("BackUp", "BackUp2", "BackUp3")):
    """A copy of the ready program folder in `tmp` without the backups a build may have left."""
    app = os.path.join(tmp, "DrimosaApp")
    shutil.copytree(source, app, symlinks=True)
    for name in backups:
        path = os.path.join(app, "User", name)
        if os.path.exists(path):
            os.remove(path)
    return app


def top_windows(d):
    """Mapped top-level windows (no window manager: children of the root) with their titles."""
    found = []
    for w in d.screen().root.query_tree().children:
        try:
            if w.get_attributes().map_state != X.IsViewable:
                continue
            name = w.get_full_property(d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING"))
            title = name.value.decode("utf-8") if name else (w.get_wm_name() or "")
            found.append((w, title))
        except Exception:
            continue
    return found


def wait_for(d, predicate, what, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        d.sync()
        for w, title in top_windows(d):
            if predicate(title):
                return w
        time.sleep(0.2)
    raise AssertionError("no window: " + what)


def close_request(d, window):
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                         data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    d.flush()


def copy_with_drawing(source, tmp, name, lines=LINES):
    """A fresh copy of the program folder in `tmp` and a drawing of `lines` beside it."""
    app = program_copy(source, tmp)
    drawing = os.path.join(tmp, name)
    with open(drawing, "wb") as f:
        f.write(drawing_bytes(drawing, lines))
    return app, drawing


def programs_under(path):
    """The processes whose program file's path begins with `path`."""
    found = []
    for pid in os.listdir("/proc"):
        if pid.isdigit():
            try:
                if os.readlink("/proc/%s/exe" % pid).startswith(path):
                    found.append(int(pid))
            except OSError:
                continue
    return found


def signal_all(pids, number):
    """`number` sent to each of `pids` that is still there."""
    for pid in pids:
        try:
            os.kill(pid, number)
        except ProcessLookupError:
            pass


def running(pid):
    """Whether the process still holds its files: it is there and not a zombie."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (OSError, IndexError):
        return False


@contextlib.contextmanager
def workspace(prefix="drimosa_e2e_"):
    """A folder of the run's own, removed at its end. A copy of the program in it that still
    runs (a run that failed half way) is killed first: it would go on writing its screen map and
    backup into the folder while the folder is removed, and the run's own failure would be
    buried under the removal's."""
    tmp = tempfile.mkdtemp(prefix=prefix)
    try:
        yield tmp
    finally:
        # The run's copies of the program: their files lie in its folder.
        left = programs_under(os.path.realpath(tmp) + os.sep)
        signal_all(left, signal.SIGKILL)
        deadline = time.time() + 20.0
        while any(running(pid) for pid in left) and time.time() < deadline:
            time.sleep(0.05)
        shutil.rmtree(tmp)


@contextlib.contextmanager
def run_on_drawing(source, d, lines, run, name="drawing.tca"):
    """A fresh copy of the program folder started on a drawing of `lines` (x1, y1, x2, y2) and
    `run(d, proc, folder, app)` on it; yields the program folder and what `run` returned once the
    program has ended (killed if it still runs), so that its backup can be read."""
    with workspace("drimosa_e2e_") as tmp:
        folder = os.environ.get("DRIMOSA_E2E_SCREENSHOTS") or tmp
        app, drawing = copy_with_drawing(source, tmp, name, lines)
        proc = start(app, [drawing])
        try:
            result = run(d, proc, folder, app)
        finally:
            if proc.poll() is None:
                proc.kill()
        yield app, result


def start(app, args, cwd=None, control_map=None):
    """The program started; with `control_map` it keeps its screen map in that file (a map an
    earlier run left there is removed first: its windows are not this run's)."""
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)   # the real window system, not the tests' offscreen one
    if control_map:
        env["DRIMOSA_CONTROL_MAP"] = control_map
        if os.path.exists(control_map):
            os.remove(control_map)
    return subprocess.Popen([os.path.join(app, "DrimosaApp")] + args, cwd=cwd or app, env=env)


def wait_end(proc, what):
    """The program's end after `what`: killed and failed if it goes on running, failed unless it
    ends cleanly."""
    try:
        code = proc.wait(timeout=20)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
        raise AssertionError("the program went on running after " + what)
    assert code == 0, ("DrimosaApp did not end cleanly after " + what, code)


def finish(d, proc, main):
    close_request(d, main)
    wait_end(proc, "the close request")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def check_backup(app, drawing):
    backup = read(os.path.join(app, "User", "BackUp"))
    count, lines = line_records(backup, RECORD * (HEADER_LAST + 2))
    want_count, want = line_records(read(drawing), RECORD * (HEADER_LAST + 1))
    assert (count, lines) == (want_count, want), "the backup does not hold the drawing's lines"
    option = read(os.path.join(app, "User", "Option")).split(b"\r\n")
    assert option[-1] == b"" and len(option) == 1002, len(option)
    assert option[1].decode("cp932") == drawing, option[1]


def backup_bytes(cur_file, lines):
    """A backup file as the program writes it: the current file, header records 0..500 and the
    paper frame's layer with the given lines, no trailer."""
    out = bytearray(record(cur_file))
    for _ in range(HEADER_LAST + 1):
        out += record("")
    out += frame_layer_start() + struct.pack("<h", len(lines))
    for x1, y1, x2, y2 in lines:
        out += line_record([(x1, y1), (x2, y2)], 0.0, "")
    return bytes(out)


def history_copies(app, reason):
    """The line counts of the history copies whose label begins with `reason`."""
    found = []
    folder = os.path.join(app, "User", "履歴")
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        data = read(os.path.join(folder, name))
        if data[RECORD:2 * RECORD].decode("cp932", "replace").startswith(reason):
            found.append(line_records(data, RECORD * (HEADER_LAST + 2))[0])
    return found


def run_through_box(d, is_main, app, drawing, title):
    """The program started on `drawing`: the box `title` it shows at the start answered (a close
    request), then the program closed (killed on a failure)."""
    proc = start(app, [drawing])
    try:
        told = wait_for(d, lambda shown: shown == title, "the start's box " + title)
        close_request(d, told)
        main_window = wait_for(d, is_main, "drafting window")
        time.sleep(1.0)
        finish(d, proc, main_window)
    finally:
        if proc.poll() is None:
            proc.kill()


def start_over_unsaved_work(source, d, is_main):
    """The last run ended with three lines never saved; a start with a path keeps them."""
    with workspace("drimosa_e2e_") as tmp:
        app, drawing = copy_with_drawing(source, tmp, "named.tca")
        unsaved = [(0.0, 0.0, 100000.0, 0.0), (0.0, 0.0, 0.0, 100000.0), (0.0, 0.0, 100000.0, 100000.0)]
        with open(os.path.join(app, "User", "BackUp"), "wb") as f:
            f.write(backup_bytes("", unsaved))
        run_through_box(d, is_main, app, drawing, "前回の作業")
        assert history_copies(app, "前回") == [3], history_copies(app, "前回")
        check_backup(app, drawing)


def second_program(source, d, is_main):
    """A second program on the folder of a running one: told, ended, nothing of the first's
    changed."""
    with workspace("drimosa_e2e_") as tmp:
        app, drawing = copy_with_drawing(source, tmp, "first.tca")
        first = start(app, [drawing])
        second = None
        try:
            main_window = wait_for(d, is_main, "drafting window")
            time.sleep(1.5)
            user = os.path.join(app, "User")
            before = {name: read(os.path.join(user, name)) for name in os.listdir(user)
                      if os.path.isfile(os.path.join(user, name))}
            second = start(app, [])
            told = wait_for(d, lambda title: title == "起動", "the box that says the folder is in use")
            close_request(d, told)
            assert second.wait(timeout=20) == 1, "the second program did not end refused"
            assert len([t for _, t in top_windows(d) if is_main(t)]) == 1, "a second drafting window"
            after = {name: read(os.path.join(user, name)) for name in before}
            assert after == before, [n for n in before if after[n] != before[n]]
            finish(d, first, main_window)
        finally:
            for proc in (first, second):
                if proc is not None and proc.poll() is None:
                    proc.kill()
        check_backup(app, drawing)


def damaged_box_told(source, d, is_main):
    """A parts box file cut inside its second entry: told at the start, left as it was."""
    damaged = (b"----------\r\n 0 \r\n 3 \r\nfirst\r\n----------\r\n 2 \r\n 0 \r\nsecond\r\n 2 \r\n")
    with workspace("drimosa_e2e_") as tmp:
        app, drawing = copy_with_drawing(source, tmp, "drawing.tca")
        box = os.path.join(app, "User", "k.txt")
        with open(box, "wb") as f:
            f.write(damaged)
        run_through_box(d, is_main, app, drawing, "保管庫の読込")
        assert read(box) == damaged, "the damaged box file was changed"


def main():
    source = sys.argv[1]
    d = display.Display()
    is_main = lambda title: TITLE_MARK in title
    with workspace("drimosa_e2e_") as tmp:
        app = program_copy(source, tmp)
        drawing = os.path.join(tmp, "two lines.tca")
        with open(drawing, "wb") as f:
            f.write(drawing_bytes(drawing))

        # The drawing named on the command line.
        proc = start(app, [drawing])
        main_window = wait_for(d, is_main, "drafting window")
        time.sleep(1.5)
        shot = os.environ.get("DRIMOSA_E2E_SCREENSHOT") or os.path.join(tmp, "startup.png")
        subprocess.run(["import", "-window", "root", shot], check=True)
        finish(d, proc, main_window)
        check_backup(app, drawing)

        # No argument: the drawing comes back from the backup and is saved again at the close.
        os.remove(os.path.join(app, "User", "Option"))
        proc = start(app, [])
        # Without User/Option: one warning first; a close request answers it like Cancel.
        warning = wait_for(d, lambda title: not is_main(title), "warning")
        others = [t for _, t in top_windows(d) if not is_main(t)]
        assert len(others) == 1, others
        close_request(d, warning)
        main_window = wait_for(d, is_main, "drafting window after the warning")
        time.sleep(1.0)
        others = [t for _, t in top_windows(d) if not is_main(t)]
        assert not others, others
        finish(d, proc, main_window)
        check_backup(app, drawing)
    start_over_unsaved_work(source, d, is_main)
    second_program(source, d, is_main)
    damaged_box_told(source, d, is_main)
    print("end to end: start-up, close, backup, settings and restore passed; unsaved work kept at a "
          "start with a path; a second program on the folder refused; a damaged box file told")


if __name__ == "__main__":
    main()
