"""End to end: the real DrimosaApp under an X server with files a user may really have: a
User/Option one line short (an editor dropped its last empty line), a User/BackUp cut short
(3,000 lines, cut at 600,000 bytes: the start says so in a box, the title is the drawing's), a
User/BackUp of 30 lines whose fifth line's point count was changed from 4 to 2, 1 or 3 (the
start says so in a box, and the close keeps the 29 other lines, each as it was, and nothing
made of the fifth line's bytes), no User/Option at all, and a drawing named by a path relative
to the folder the program is started in; and a start on a backup whose layer count says 32767,
settings and a calibration table of random bytes (alone with --start-only, as the sanitizer step
of CI runs it).

Usage (inside an X server, e.g. xvfb-run): damaged_files.py <program folder> [--start-only]
"""

import os
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import startup_shutdown as e2e  # noqa: E402

BACKUP_LINES = 3000
LINE_POINTS = 20
CUT_AT = 600000
SEWING = {184: "前身頃　縫い代１cm", 300: "袖ぐり", 423: "最後の縫い代"}
LABELS = {424: "前身頃", 483: "袖"}
BACKUP_BOX_TITLE = "控えの読込"


def line_bytes(i):
    """Line i: a zigzag of 20 points 1,000 units apart, which the clean-up at close keeps."""
    points = [(1000.0 * p, 5000.0 * (i % 100) + 700.0 * (p % 2)) for p in range(LINE_POINTS)]
    return e2e.line_record(points, float(i), "line %d" % i)


def backup_of(name, records, prod_no=""):
    """A main backup: the file name, the header, one layer with the paper frame and the line
    records; its bytes and where each record starts."""
    out = bytearray(e2e.record(name))
    for r in range(e2e.HEADER_LAST + 1):
        out += e2e.record(prod_no if r == 2 else "")
    out += e2e.frame_layer_start()
    out += struct.pack("<h", len(records))
    starts = []
    for line in records:
        starts.append(len(out))
        out += line
    return bytes(out), starts


def backup_bytes():
    """The backup of 3,000 lines."""
    return backup_of("/home/user/marker.tca", [line_bytes(i) for i in range(BACKUP_LINES)], "P-77")


def option_one_line_short():
    lines = [""] * 1000                     # entries 0..999: the last line is missing
    lines[10], lines[12] = "A0", "Cm"
    for entry, text in list(SEWING.items()) + list(LABELS.items()):
        lines[entry] = text
    return "".join(line + "\r\n" for line in lines).encode("cp932")


def settings_and_backup_survive(d, app):
    """The short settings file and the cut backup: nothing of either is lost at the close."""
    user = os.path.join(app, "User")
    with open(os.path.join(user, "Option"), "wb") as f:
        f.write(option_one_line_short())
    whole, starts = backup_bytes()
    cut = whole[:CUT_AT]
    with open(os.path.join(user, "BackUp"), "wb") as f:
        f.write(cut)
    intact = sum(1 for s in starts if s + len(line_bytes(0)) <= CUT_AT)
    assert 1500 < intact < BACKUP_LINES, intact

    proc = e2e.start(app, [])
    # The start says that the backup was read in part; behind the box the title is the drawing's.
    box = e2e.wait_for(d, lambda title: title == BACKUP_BOX_TITLE, "the box telling what the backup restored")
    titles = [t for _, t in e2e.top_windows(d) if e2e.TITLE_MARK in t]
    assert titles and "marker" in titles[0], titles
    e2e.close_request(d, box)
    main_window = e2e.wait_for(d, lambda title: e2e.TITLE_MARK in title, "drafting window")
    time.sleep(1.5)
    e2e.finish(d, proc, main_window)

    option = e2e.read(os.path.join(user, "Option")).split(b"\r\n")
    assert option[-1] == b"" and len(option) == 1002, len(option)
    for entry, text in list(SEWING.items()) + list(LABELS.items()):
        assert option[entry].decode("cp932") == text, (entry, option[entry])

    assert e2e.read(os.path.join(user, "BackUp.damaged")) == cut, "the damaged backup was not kept"
    backup = e2e.read(os.path.join(user, "BackUp"))
    assert backup[:100] == e2e.record("/home/user/marker.tca")
    count, lines = e2e.line_records(backup, e2e.RECORD * (e2e.HEADER_LAST + 2))
    assert count == intact, (count, intact)
    assert lines == b"".join(line_bytes(i) for i in range(intact)), "the intact lines changed"


def thirty_line_bytes(i):
    """Line i of the 30-line backup: four points of a small zigzag, a group and a name of its own."""
    points = [(100000.0 + 20000.0 * p + 0.25 * i, 100000.0 + 15000.0 * i + 3000.0 * (p % 2)) for p in range(4)]
    return e2e.line_record(points, 1000.0 + i, "線 %d" % i)


def damaged_copies(user):
    """The damaged backups kept aside ("BackUp.damaged", "BackUp (2).damaged" ...) by name."""
    return {name: e2e.read(os.path.join(user, name)) for name in os.listdir(user)
            if name.startswith("BackUp") and name.endswith(".damaged")}


def miscounted_line_costs_that_line(d, app):
    """The fifth line's point count changed: the start tells, the close keeps the other 29."""
    user = os.path.join(app, "User")
    for count in (2, 1, 3):
        out, starts = backup_of("/home/user/thirty.tca", [thirty_line_bytes(i) for i in range(30)])
        out = bytearray(out)
        struct.pack_into("<h", out, starts[4] + 14, count)
        with open(os.path.join(user, "BackUp"), "wb") as f:
            f.write(out)

        kept_before = damaged_copies(user)
        proc = e2e.start(app, [])
        box = e2e.wait_for(d, lambda title: title == BACKUP_BOX_TITLE, "the box telling what the backup restored")
        e2e.close_request(d, box)
        main_window = e2e.wait_for(d, lambda title: e2e.TITLE_MARK in title, "drafting window")
        time.sleep(1.0)
        e2e.finish(d, proc, main_window)

        # Each damaged backup is kept under a name of its own; the ones kept before stay.
        kept_after = damaged_copies(user)
        added = [name for name in kept_after if name not in kept_before]
        assert len(added) == 1 and kept_after[added[0]] == bytes(out), "the damaged backup was not kept"
        assert all(kept_after[name] == bytes_ for name, bytes_ in kept_before.items()), "an earlier damaged backup changed"
        kept, lines = e2e.line_records(e2e.read(os.path.join(user, "BackUp")), e2e.RECORD * (e2e.HEADER_LAST + 2))
        assert kept == 29, (count, kept)
        assert lines == b"".join(thirty_line_bytes(i) for i in range(30) if i != 4), count


def noise(length, seed):
    """Bytes of a simple generator: a file of random bytes, the same in every run."""
    out = bytearray()
    for _ in range(length):
        seed = (seed * 1103515245 + 12345) & 0xFFFFFFFF
        out.append(seed >> 24)
    return bytes(out)


def kept_aside(path):
    """The copies of the file at `path` kept aside as damaged, by full path."""
    folder, name = os.path.split(path)
    return [os.path.join(folder, n) for n in os.listdir(folder)
            if n.endswith(".damaged") and (n == name + ".damaged" or n.startswith(name + " ("))]


def start_on_damaged_program_files(d, app):
    """A backup whose layer count says 32767 (20 whole lines behind it), settings and a
    calibration table of random bytes: the program starts, tells each damaged file in a box of its
    own, restores the 20 lines, and keeps each damaged file aside where the close replaces it."""
    user = os.path.join(app, "User")
    out, _ = backup_of("/home/user/twenty.tca", [thirty_line_bytes(i) for i in range(20)])
    out = bytearray(out)
    struct.pack_into("<h", out, e2e.RECORD * (e2e.HEADER_LAST + 2), 32767)
    files = {os.path.join(user, "BackUp"): bytes(out), os.path.join(user, "Option"): noise(20000, 7),
             os.path.join(app, "temp", "Zazeru"): noise(3000, 11)}
    calibration = os.path.join(app, "temp", "Zazeru")
    shipped = e2e.read(calibration)
    for path, data in files.items():
        with open(path, "wb") as f:
            f.write(data)

    kept_before = {path: kept_aside(path) for path in files}
    proc = e2e.start(app, [])
    for title in (BACKUP_BOX_TITLE, "設定の読込", "表示調整の読込"):
        box = e2e.wait_for(d, lambda t, title=title: t == title, "the box telling the damaged file (" + title + ")")
        e2e.close_request(d, box)
    main_window = e2e.wait_for(d, lambda title: e2e.TITLE_MARK in title, "drafting window")
    time.sleep(1.0)
    e2e.finish(d, proc, main_window)

    kept, lines = e2e.line_records(e2e.read(os.path.join(user, "BackUp")), e2e.RECORD * (e2e.HEADER_LAST + 2))
    assert kept == 20 and lines == b"".join(thirty_line_bytes(i) for i in range(20)), kept
    # A damaged file is kept under a name of its own ("<file>.damaged", "<file> (2).damaged" ...)
    # when one kept before holds that name.
    for path, data in files.items():
        asides = [a for a in kept_aside(path) if a not in kept_before[path]]
        assert any(e2e.read(a) == data for a in asides) or e2e.read(path) == data, ("the damaged file was lost", path)
        for a in asides:
            os.remove(a)
    # The close writes no calibration table: the shipped one goes back for the next start.
    with open(calibration, "wb") as f:
        f.write(shipped)


def relative_path_and_empty_title(d, app, tmp):
    """No User/Option: the warning has an empty title. A drawing named relative to the working
    folder opens."""
    os.remove(os.path.join(app, "User", "Option"))
    for name in ("BackUp", "BackUp.damaged"):
        path = os.path.join(app, "User", name)
        if os.path.exists(path):
            os.remove(path)
    work = os.path.join(tmp, "work")
    os.makedirs(work)
    drawing = os.path.join(work, "two lines.tca")
    with open(drawing, "wb") as f:
        f.write(e2e.drawing_bytes(drawing))

    proc = e2e.start(app, ["two lines.tca"], cwd=work)
    is_main = lambda title: e2e.TITLE_MARK in title
    warning = e2e.wait_for(d, lambda title: not is_main(title), "warning")
    titles = [t for _, t in e2e.top_windows(d) if not is_main(t)]
    assert titles == [titles[0]] and titles[0].strip() == "", titles
    e2e.close_request(d, warning)
    main_window = e2e.wait_for(d, is_main, "drafting window after the warning")
    time.sleep(1.0)
    e2e.finish(d, proc, main_window)
    e2e.check_backup(app, drawing)


def main():
    source = sys.argv[1]
    d = e2e.display.Display()
    with e2e.workspace("drimosa_e2e_damaged_") as tmp:
        app = e2e.program_copy(source, tmp, ("BackUp", "BackUp2", "BackUp3", "BackUp.damaged"))
        if "--start-only" in sys.argv:
            start_on_damaged_program_files(d, app)
            print("end to end: a start on damaged backup, settings and calibration table passed")
            return
        settings_and_backup_survive(d, app)
        miscounted_line_costs_that_line(d, app)
        start_on_damaged_program_files(d, app)
        relative_path_and_empty_title(d, app, tmp)
    print("end to end: short settings, cut backup, a miscounted line, damaged program files, relative path and "
          "empty title passed")


if __name__ == "__main__":
    main()
