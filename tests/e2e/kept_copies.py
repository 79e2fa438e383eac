"""End to end: the copies the real DrimosaApp keeps for the user, under an X server, with the User
folder on a small tmpfs where the step needs it.

- Working: the toolbar's 日時で保管 (cell 22, its question answered Yes) twice within a minute keeps
  two dated copies; the second never replaces the first.
- Full: the start's history copy of the drawing opened cannot be written, and a "書込エラー" box
  says so, once. The toolbar's cell on a full User folder says so in a "保存エラー" box, and
  writes nothing.
- Full, with 上書き履歴 on: Ctrl+S over the opened drawing cannot keep its old version; the
  "上書き履歴" box asks before the file is replaced, its default answer (No) leaves the file as
  it was.
- Read-only, without a lock file: a second program on the folder is told ("起動") and ends.

The boxes are photographed when DRIMOSA_E2E_SHOTS names a folder. Mounting needs root; where the
machine does not allow it the test says why and ends with the skip code 77.

Usage (inside an X server, e.g. x_server.py): kept_copies.py <program folder>
"""

import os
import shutil
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import full_disk  # noqa: E402
import pleats  # noqa: E402
import startup_shutdown as e2e  # noqa: E402
import openers  # noqa: E402

DATED = "日時で保管"
OVERWRITE_SETTING = 33   # the User/Option line of 上書き履歴


def screen_name(d):
    s = d.screen()
    return "%dx%d" % (s.width_in_pixels, s.height_in_pixels)


def shot(d, name):
    pleats.shot("%s_%s.png" % (name, screen_name(d)))


def start(app, args):
    """The program started with its screen map beside the program folder: (process, hand)."""
    screen_map = app + ".map"
    proc = e2e.start(app, args, control_map=screen_map)
    return proc, openers.Hand(screen_map, proc)


def press_dated(hand):
    """Toolbar cell 22: column 2 of row 6 of its 4 x 8 cells, found through the screen map."""
    toolbar = hand.control("Pic7")
    hand.click(toolbar["x"] + toolbar["w"] * 3 // 8, toolbar["y"] + toolbar["h"] * 11 // 16)


def titled(d, title, what, seconds=15.0):
    try:
        return e2e.wait_for(d, lambda t: t == title, what, seconds)
    except AssertionError:
        shot(d, "no_" + title)
        raise AssertionError("no window: %s; the windows: %s" % (what, [t for _, t in e2e.top_windows(d)]))


def dated_copies(app):
    folder = os.path.join(app, "User", DATED)
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else []


def dated_twice(d, app, drawing):
    proc, hand = start(app, [drawing])
    try:
        main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
        time.sleep(1.5)
        for n in range(2):
            press_dated(hand)
            question = fm.other_window(d)
            if n == 0:
                shot(d, "dated_question")
            fm.answer_return(d, question)   # Yes
            time.sleep(0.5)
        e2e.finish(d, proc, main_window)
    finally:
        if proc.poll() is None:
            proc.kill()
    copies = dated_copies(app)
    assert len(copies) == 2, copies
    for name in copies:
        count, _ = e2e.line_records(e2e.read(os.path.join(app, "User", DATED, name)), e2e.RECORD * (e2e.HEADER_LAST + 1))
        assert count == len(e2e.LINES), (name, count)
    # Within one minute the second takes a name of its own; across a minute each its own minute.
    first, second = sorted((os.path.splitext(name)[0] for name in copies), key=len)
    assert second == first + " (2)" or (first[:16] != second[:16] and len(first) == len(second)), copies


def start_on_full_disk(d, app, drawing, boxes=1):
    """The program started on the drawing with its User folder full or read-only: the history
    copy the open makes cannot be written, and says so (after the box that says the folder
    cannot be written, on a read-only one)."""
    proc, hand = start(app, [drawing])
    for n in range(boxes):
        told = titled(d, "書込エラー", "a 書込エラー box at the start")
        if n == boxes - 1:
            shot(d, "history_not_kept")
        fm.answer_return(d, told)
    main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t and "two lines" in t, "drafting window")
    time.sleep(1.0)
    return proc, main_window, hand


def end_without_saving(d, proc, main_window):
    """The close on a folder that cannot be written: its offer to save elsewhere answered No."""
    e2e.close_request(d, main_window)
    offer = full_disk.box(d)
    offer.set_input_focus(e2e.X.RevertToParent, e2e.X.CurrentTime)
    d.sync()
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    e2e.wait_end(proc, "the close")


def dated_on_full_disk(d, app, drawing):
    before = dated_copies(app)
    proc, main_window, hand = start_on_full_disk(d, app, drawing)
    try:
        press_dated(hand)
        fm.answer_return(d, fm.other_window(d))   # Yes
        told = titled(d, "保存エラー", "the box that says the dated copy was not written")
        shot(d, "dated_full")
        e2e.close_request(d, told)
        time.sleep(0.5)
        end_without_saving(d, proc, main_window)
    finally:
        if proc.poll() is None:
            proc.kill()
    assert dated_copies(app) == before, dated_copies(app)


def overwrite_on_full_disk(d, app, drawing):
    before = e2e.read(drawing)
    proc, main_window, _ = start_on_full_disk(d, app, drawing)
    try:
        main_window.set_input_focus(e2e.X.RevertToParent, e2e.X.CurrentTime)
        d.sync()
        subprocess.run(["xdotool", "key", "ctrl+s"], check=True)
        fm.answer_return(d, fm.other_window(d))   # the save dialog, on the drawing's own file
        asked = titled(d, "上書き履歴", "the question before the file is replaced")
        shot(d, "overwrite_full")
        fm.answer_return(d, asked)   # its default: No
        time.sleep(0.5)
        assert e2e.read(drawing) == before, "the file was replaced without its old version kept"
        end_without_saving(d, proc, main_window)
    finally:
        if proc.poll() is None:
            proc.kill()
    assert e2e.read(drawing) == before, "the file was replaced"
    assert not os.listdir(os.path.join(app, "User", "上書き履歴")), "a copy was kept on a full disk"


def second_program_on_read_only(d, app, drawing):
    first, main_window, _ = start_on_full_disk(d, app, drawing, boxes=2)
    second = None
    try:
        second = e2e.start(app, [])
        refused = titled(d, "起動", "the box that says the folder is in use")
        shot(d, "second_program_read_only")
        e2e.close_request(d, refused)
        assert second.wait(timeout=20) == 1, "the second program did not end refused"
        end_without_saving(d, first, main_window)
    finally:
        for proc in (first, second):
            if proc is not None and proc.poll() is None:
                proc.kill()


def set_option(app, line, value):
    path = os.path.join(app, "User", "Option")
    lines = e2e.read(path).split(b"\r\n")
    lines[line] = value
    with open(path, "wb") as f:
        f.write(b"\r\n".join(lines))


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_kept_") as tmp:
        app, drawing = e2e.copy_with_drawing(source, tmp, "two lines.tca")
        user = os.path.join(app, "User")
        full_disk.skip_unless_mountable(user)
        dated_twice(d, app, drawing)

        for name in (DATED, "上書き履歴", "履歴"):
            shutil.rmtree(os.path.join(user, name), ignore_errors=True)
            os.makedirs(os.path.join(user, name))
        for name in ("BackUp", ".lock"):
            if os.path.exists(os.path.join(user, name)):
                os.remove(os.path.join(user, name))
        set_option(app, OVERWRITE_SETTING, b"1")
        kept = os.path.join(tmp, "User kept")
        shutil.copytree(user, kept)
        for step, run in (("dated", lambda: dated_on_full_disk(d, app, drawing)),
                          ("overwrite", lambda: overwrite_on_full_disk(d, app, drawing)),
                          ("read-only", lambda: second_program_on_read_only(d, app, drawing))):
            full_disk.mount(user, kept, read_only=step == "read-only")
            try:
                run()
            finally:
                subprocess.run(["umount", "-l", user], check=False)
    print("kept copies: all steps passed")


if __name__ == "__main__":
    main()
