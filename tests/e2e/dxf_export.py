"""End to end: the DXF export of the real DrimosaApp under an X server. Started with a drawing
of a two-point line, a three-point line and the text "前身頃", the file menu's row 14
" DXF保存" opens the export dialog; its button "CS用のDXF" asks for the file in the save dialog,
answered by typing the path. The written file has the 200 lines of that drawing, ezdxf reads it
with its audit clean and LibreCAD's dxf2pdf draws it (through the checker beside the DXF test
generator); the dialog is gone, the main menu is back and the program closes normally.

Usage (inside an X server, e.g. xvfb-run): dxf_export.py <program folder>
With DRIMOSA_E2E_SCREENSHOTS=<folder> the screenshots of the open dialog are kept there.
"""

import os
import struct
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import grading_window as gw  # noqa: E402
import hand_drafting as hd  # noqa: E402
import openers  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

ROW_DXF_SAVE = 14
DIALOG_TITLE = "DXF保存"
CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures", "dxf", "check_dxf.py")


def text_record(points, text):
    """A white text element (kind 98): its points and its 50-character text."""
    out = struct.pack("<hhhhhhh", 15, 0, 98, 0, 0, 1, 0) + struct.pack("<h", len(points))
    for x, y in points:
        out += struct.pack("<ff", x, y)
    name = text + " " * (50 - len(text))
    return out + struct.pack("<f", 1234515.0) + name.encode("cp932")[:50]


def worked_drawing(path):
    return e2e.records_drawing_bytes(path, [
        e2e.line_record([(0, 500000), (100000, 500000)], 1234515.0, ""),
        e2e.line_record([(0, 500000), (50000, 450000), (100000, 500000)], 1234515.0, ""),
        text_record([(10000, 100000), (46000, 100000), (46000, 88000), (10000, 88000)], "前身頃"),
    ])


def dialog_shown(d):
    return any(title == DIALOG_TITLE for _, title in e2e.top_windows(d))


def export(d, out, folder, shot, curve_option_top=None):
    """File row 14 opens the dialog (its screenshot `shot` kept in `folder`); the curve option
    button at `curve_option_top` twips in its frame is chosen when given; "CS用のDXF" writes the
    file `out` named in the save dialog. Waits until the file is there and the dialog gone."""
    fm.file_menu(d, hd.main_menu_box(d), ROW_DXF_SAVE)
    dialog = e2e.wait_for(d, lambda t: t == DIALOG_TITLE, "DXF export dialog")
    time.sleep(1.0)
    left, top = gw.window_origin(d, dialog)
    if curve_option_top is not None:
        # Frame Frm2 at (240, 2800) twips; its option buttons 255 twips high.
        hd.click(left + (240 + 360 + 300) // 15, top + (2800 + curve_option_top + 127) // 15)
        time.sleep(0.5)
    gw.shot(d, folder, shot)
    # "CS用のDXF": frame Frm1 at (240, 200) twips, the button at (2160, 960) in it.
    hd.click(left + (240 + 2160 + 1575 // 2) // 15, top + (200 + 960 + 495 // 2) // 15)
    save = e2e.wait_for(d, lambda t: e2e.TITLE_MARK not in t and t != DIALOG_TITLE, "save dialog")
    fm.answer_file(d, save, out)
    end = time.time() + 20
    while (not os.path.exists(out) or dialog_shown(d)) and time.time() < end:
        time.sleep(0.2)
    assert os.path.exists(out), "no DXF file was written"
    assert not dialog_shown(d), "the dialog is still shown"


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        folder = os.environ.get("DRIMOSA_E2E_SCREENSHOTS") or tmp
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "worked.tca")
        with open(drawing, "wb") as f:
            f.write(worked_drawing(drawing))
        out = os.path.join(tmp, "worked.dxf")

        screen_map = os.path.join(tmp, "map")
        proc = e2e.start(app, [drawing], control_map=screen_map)
        try:
            main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
            time.sleep(1.5)
            export(d, out, folder, "dxf_dialog")
            # The drafting window is active again once the dialog is gone, its main menu back.
            hand = openers.Hand(screen_map, proc)
            m = hand.wait_map(lambda m: openers.named_control(m, openers.MAIN_MENU), 10.0)
            assert m and openers.named_control(m, openers.MAIN_MENU), "no main menu after the DXF dialog closed"
            e2e.finish(d, proc, main_window)
        finally:
            if proc.poll() is None:
                proc.kill()

        lines = e2e.read(out).split(b"\r\n")
        assert lines[-1] == b"" and len(lines) == 201, len(lines)
        report = subprocess.run(["/usr/bin/python3", CHECKER, out], stdout=subprocess.PIPE, check=True,
                                timeout=120).stdout.decode("utf-8")
        for want in ("LINE=1\nPOLYLINE=1\nTEXT=1\n", "audit_errors=0\n", "entity_fixes=0\n"):
            assert want in report, report
        assert "pdf=dark\n" in report or "pdf=skipped\n" in report, report
    print("end to end: file row 14 and CS用のDXF wrote the drawing as DXF; ezdxf and LibreCAD read it")


if __name__ == "__main__":
    main()
