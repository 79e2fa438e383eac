"""End to end: the real DrimosaApp under an X server with its User folder (the backup and the
settings) on a small tmpfs, first full, then read-only.

- Full: the program starts with a drawing of two lines, the history copy of the drawing opened
  cannot be written and a "書込エラー" box says so once; the program is closed. Neither the
  backup nor the settings can be written: a "書込エラー" box says so and offers to save the drawing
  elsewhere; the answer Yes and a path outside the full disk in the save dialog save it there,
  whole, and the program ends.
- Read-only: the start says in a "書込エラー" box that the folder cannot be written, and in
  another that the history copy cannot be; at the close the same offer comes, answered No, and
  the program ends.
- Steps on a full disk: a line drawn says in a "書込エラー" box that the backup cannot be kept; a
  second line says nothing; the disk freed, a third line says in a "作業の控え" box that it is kept
  again, and the close, which can write now, ends at once with the five lines in the backup.
- A print into a PDF file on a full tmpfs (DRIMOSA_PRINT_PDF, as printing.py prints) where an
  earlier print lies: the printer's failure box comes, and the earlier file stays whole with no
  part file left beside it.

Mounting needs root (CI runs as root); where the machine does not allow it the test says why
and ends with the skip code 77.

Usage (inside an X server, e.g. xvfb-run): full_disk.py <program folder>
"""

import os
import shutil
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import kept_drawing  # noqa: E402
import openers  # noqa: E402
import printing  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

SKIP = 77
BOX_TITLE = "書込エラー"
LINES = printing.LINES
EARLIER_PRINT = b"%PDF-1.4 the print of yesterday %%EOF"


def mount(user, kept, read_only=False):
    """A 1 MB tmpfs over the User folder holding its kept files; full unless read-only."""
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", user], check=True)
    for name in os.listdir(kept):
        src = os.path.join(kept, name)
        (shutil.copytree if os.path.isdir(src) else shutil.copy2)(src, os.path.join(user, name))
    if read_only:
        subprocess.run(["mount", "-o", "remount,ro", user], check=True)
        return
    fill(user)


def fill(folder):
    """A file that takes every free byte of the folder's file system."""
    try:
        with open(os.path.join(folder, "filler"), "wb") as f:
            while True:
                f.write(b"\0" * 4096)
                f.flush()
    except OSError:
        pass


def box(d, seconds=15.0):
    return e2e.wait_for(d, lambda title: title == BOX_TITLE, "a 書込エラー box", seconds)


def history_not_kept(d):
    """The box that says the history copy of the drawing opened at the start cannot be written,
    closed."""
    e2e.close_request(d, box(d))
    time.sleep(0.5)


def full(d, app, drawing, saved):
    proc = e2e.start(app, [drawing])
    try:
        history_not_kept(d)
        main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
        time.sleep(1.5)
        assert not [t for _, t in e2e.top_windows(d) if t == BOX_TITLE], "a full disk told again at the start"
        e2e.close_request(d, main_window)
        offer = box(d)
        offer.set_input_focus(e2e.X.RevertToParent, e2e.X.CurrentTime)
        d.sync()
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "Return"], check=True)   # Yes: save elsewhere
        fm.answer_file(d, fm.other_window(d), saved)
        assert proc.wait(timeout=20) == 0, "DrimosaApp did not end cleanly"
    finally:
        if proc.poll() is None:
            proc.kill()
    count, _ = e2e.line_records(e2e.read(saved), e2e.RECORD * (e2e.HEADER_LAST + 1))
    assert count == len(LINES), "the drawing saved elsewhere holds %d lines" % count


def steps_on_full_disk(d, app, drawing, user):
    screen_map = os.path.join(os.path.dirname(drawing), "screen.map")
    proc = e2e.start(app, [drawing], control_map=screen_map)
    try:
        history_not_kept(d)
        main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
        hand = openers.Hand(screen_map, proc)
        hand.wait_map(lambda m: openers.named_control(m, "pic9") and openers.named_control(m, openers.MAIN_MENU), 20.0)
        tool = kept_drawing.Line_Tool(hand)

        def answer(told):
            told.set_input_focus(e2e.X.RevertToParent, e2e.X.CurrentTime)
            d.sync()
            time.sleep(0.3)
            subprocess.run(["xdotool", "key", "Return"], check=True)
            time.sleep(0.5)

        tool.draw()
        answer(box(d))
        tool.draw()
        assert not [t for _, t in e2e.top_windows(d) if t in (BOX_TITLE, "作業の控え")], "told again"
        os.remove(os.path.join(user, "filler"))
        tool.draw()
        answer(e2e.wait_for(d, lambda t: t == "作業の控え", "a 作業の控え box"))
        e2e.finish(d, proc, main_window)
    finally:
        if proc.poll() is None:
            proc.kill()
    count, _ = e2e.line_records(e2e.read(os.path.join(user, "BackUp")), e2e.RECORD * (e2e.HEADER_LAST + 2))
    assert count == len(LINES) + 3, "the backup holds %d lines" % count


def read_only(d, app, drawing):
    proc = e2e.start(app, [drawing])
    try:
        told = box(d)
        e2e.close_request(d, told)
        time.sleep(0.5)
        history_not_kept(d)
        main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
        time.sleep(1.0)
        e2e.close_request(d, main_window)
        offer = box(d)
        offer.set_input_focus(e2e.X.RevertToParent, e2e.X.CurrentTime)
        d.sync()
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "Escape"], check=True)   # No: end without saving
        assert proc.wait(timeout=20) == 0, "DrimosaApp did not end cleanly"
    finally:
        if proc.poll() is None:
            proc.kill()


def pdf_on_full_disk(d, app, drawing, disk):
    """The print into disk/print.pdf, where an earlier print lies, with the disk full."""
    pdf = os.path.join(disk, "print.pdf")
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", disk], check=True)
    try:
        with open(pdf, "wb") as f:
            f.write(EARLIER_PRINT)
        fill(disk)
        env_kept = os.environ.get("DRIMOSA_PRINT_PDF")
        os.environ["DRIMOSA_PRINT_PDF"] = pdf
        proc = e2e.start(app, [drawing])
        try:
            main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
            time.sleep(1.5)
            left, top, _, _, _ = printing.open_panel(d)
            printing.print_normal(left, top)
            failure = e2e.wait_for(d, lambda t: t == "Drimosa", "the printer's failure box")
            e2e.close_request(d, failure)
            time.sleep(0.5)
            e2e.finish(d, proc, main_window)
        finally:
            if env_kept is None:
                os.environ.pop("DRIMOSA_PRINT_PDF", None)
            else:
                os.environ["DRIMOSA_PRINT_PDF"] = env_kept
            if proc.poll() is None:
                proc.kill()
        assert e2e.read(pdf) == EARLIER_PRINT, "the earlier print was not left whole"
        assert sorted(os.listdir(disk)) == ["filler", "print.pdf"], os.listdir(disk)
    finally:
        subprocess.run(["umount", "-l", disk], check=False)


def skip_unless_mountable(folder):
    """Ends the test with the skip code and its reason unless a tmpfs can be mounted over `folder`."""
    if os.geteuid() != 0:
        print("SKIP: mounting the small tmpfs for the full disk needs root")
        sys.exit(SKIP)
    try:
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", folder], check=True, capture_output=True)
    except (OSError, subprocess.CalledProcessError) as e:
        print("SKIP: this machine does not allow mounting a tmpfs: %s" % getattr(e, "stderr", e))
        sys.exit(SKIP)
    subprocess.run(["umount", folder], check=True)


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_full_") as tmp:
        app = e2e.program_copy(source, tmp)
        user = os.path.join(app, "User")
        kept = os.path.join(tmp, "User kept")
        shutil.copytree(user, kept)
        drawing = os.path.join(tmp, "two lines.tca")
        with open(drawing, "wb") as f:
            f.write(e2e.drawing_bytes(drawing, LINES))
        skip_unless_mountable(user)
        for step, run in (("full", lambda: full(d, app, drawing, os.path.join(tmp, "saved.tca"))),
                          ("steps", lambda: steps_on_full_disk(d, app, drawing, user)),
                          ("read-only", lambda: read_only(d, app, drawing))):
            try:
                # Inside the try: a mount that fails half-way (its copy) is taken down too.
                mount(user, kept, read_only=step == "read-only")
                run()
            finally:
                subprocess.run(["umount", "-l", user], check=False)
        disk = os.path.join(tmp, "disk")
        os.makedirs(disk)
        pdf_on_full_disk(d, app, drawing, disk)
    print("end to end: a full disk and a read-only User folder are told, the drawing can be saved elsewhere, "
          "steps that cannot be kept are told once and again when kept, and a print into a PDF file on a full "
          "disk fails with a word and leaves the earlier file whole")


if __name__ == "__main__":
    main()
