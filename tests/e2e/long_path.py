"""End to end: a drawing whose path is 171 characters long, under Japanese folders (342 bytes in
the system code page, far more than the backup's 100-byte name record), opened from the command
line and the program closed; at the next start without a drawing the title names it whole and
the file menu's " 保　　存", accepted as the save dialog proposes it and the question before
replacing a file this run has not read answered yes, writes that very file (its lines and mtime
change) and no file anywhere else.

Then a drawing under "Müller ü/kleid ß.tca", outside the settings' code page, opened from the
command line: the program says at once that the settings cannot keep its place, the title reads
"kleid ß", Ctrl+S accepted as proposed writes that very file, and User/Option keeps its lines
with no path in line 1 (rather than "kleid ?").

Usage (inside an X server, e.g. xvfb-run): long_path.py <program folder>
"""

import os
import subprocess
import sys
import time

from Xlib import X, display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import hand_drafting as hd  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

FOLDERS = ("婦人服パターン集", "二〇二六年春夏コレクション", "ブラウス・シャツ類の型紙")


def long_path(tmp):
    folder = os.path.join(tmp, *FOLDERS)
    name = "シャツ.tca"
    pad = 171 - len(folder) - 1 - len(name)
    assert pad > 0, folder
    parts = []   # folders of at most 40 characters (a name takes at most 255 bytes)
    while pad > 0:
        parts.append(min(pad - 1, 40) if pad > 1 else 0)
        pad -= parts[-1] + 1
    if parts and parts[-1] == 0:   # one character was left: the folder before takes it
        parts.pop()
        parts[-1] += 1
    for part in parts:
        folder = os.path.join(folder, "型紙" * (part // 2) + "型" * (part % 2))
    os.makedirs(folder)
    path = os.path.join(folder, name)
    assert len(path) == 171 and len(path.encode("cp932")) > 200, path
    return path


def files_under(root):
    return sorted(os.path.join(d, f) for d, _, fs in os.walk(root) for f in fs)


def main():
    source = sys.argv[1]
    d = display.Display()
    is_main = lambda title: e2e.TITLE_MARK in title
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        drawings = os.path.join(tmp, "drawings")
        path = long_path(drawings)
        with open(path, "wb") as f:
            f.write(e2e.drawing_bytes(path))
        before = files_under(drawings)
        count_before, _ = e2e.line_records(e2e.read(path), e2e.RECORD * (e2e.HEADER_LAST + 1))

        proc = e2e.start(app, [path])
        main_window = e2e.wait_for(d, is_main, "drafting window with the long-path drawing")
        time.sleep(1.5)
        e2e.finish(d, proc, main_window)
        with open(os.path.join(app, "User", "Option"), "rb") as f:
            assert f.read().split(b"\r\n")[1].decode("cp932") == path, "User/Option line 1 is not the whole path"

        # The next start: the title names the drawing whole; a line drawn, then saved as proposed.
        proc = e2e.start(app, [])
        main_window = e2e.wait_for(d, lambda t: is_main(t) and "< シャツ >" in t, "the whole name in the title")
        time.sleep(1.5)
        box = hd.main_menu_box(d)
        fm.draw_line(d, box)
        mtime = os.stat(path).st_mtime
        fm.file_menu(d, box, fm.ROW_SAVE)
        fm.answer_return(d, fm.other_window(d))   # the name the dialog proposes
        # This run has not read the file: it asks before it replaces it, and yes replaces it.
        question = e2e.wait_for(d, lambda t: "上書きの確認" in t, "the question before replacing the restored file")
        question.set_input_focus(X.RevertToParent, X.CurrentTime)
        d.sync()
        subprocess.run(["xdotool", "key", "alt+y"], check=True)
        time.sleep(0.5)
        e2e.finish(d, proc, main_window)
        assert os.stat(path).st_mtime > mtime, "the drawing's own file was not written"
        count, _ = e2e.line_records(e2e.read(path), e2e.RECORD * (e2e.HEADER_LAST + 1))
        assert count == count_before + 1, "the saved file holds %d lines" % count
        assert files_under(drawings) == before, files_under(drawings)
        assert not any(f.startswith(drawings) for f in files_under(app)), "a file was written elsewhere"

        # A path the settings' code page cannot hold.
        folder = os.path.join(tmp, "Müller ü")
        os.makedirs(folder)
        path = os.path.join(folder, "kleid ß.tca")
        with open(path, "wb") as f:
            f.write(e2e.drawing_bytes("kleid.tca"))
        count_before, _ = e2e.line_records(e2e.read(path), e2e.RECORD * (e2e.HEADER_LAST + 1))
        proc = e2e.start(app, [path])
        told = e2e.wait_for(d, lambda t: "図面の場所" in t, "the message that the settings cannot keep the path")
        fm.answer_return(d, told)
        main_window = e2e.wait_for(d, lambda t: is_main(t) and "< kleid ß >" in t, "the real name in the title")
        time.sleep(1.0)
        fm.draw_line(d, hd.main_menu_box(d))
        fm.ctrl_s(d, main_window)
        count, _ = e2e.line_records(e2e.read(path), e2e.RECORD * (e2e.HEADER_LAST + 1))
        assert count == count_before + 1, "Ctrl+S did not write the opened file: it holds %d lines" % count
        assert sorted(os.listdir(folder)) == ["kleid ß.tca"], os.listdir(folder)
        e2e.finish(d, proc, main_window)
        with open(os.path.join(app, "User", "Option"), "rb") as f:
            lines = f.read().split(b"\r\n")
        assert len(lines) == 1002 and lines[1] == b"", "User/Option: %d lines, line 1 %r" % (len(lines), lines[1])
    print("end to end: a drawing of a 171-character path comes back whole at the next start and is "
          "saved into its own file; one outside the settings' code page is told at once and saved into "
          "its own file")


if __name__ == "__main__":
    main()
