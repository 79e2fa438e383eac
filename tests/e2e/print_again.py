"""End to end: prints one after the other, and the keys typed after a choice in the print
panel's lists, in the real DrimosaApp under an X server.

The program is started as scripts/run.sh starts it after its build (scripts/start_program.sh),
from a folder of the user's own, with DRIMOSA_PRINT_PDF=drawing.pdf (a relative name) and a
drawing of two lines, 30 cm across and 20 cm down from (10 cm, 10 cm).

Two prints in a row, each by the file menu's " 印　　刷", two canvas clicks around the lines, a
scale chosen from the scale list's drop-down with the mouse, "次へ" and "印刷（並）": at 1/2, then
at 1/1. Each writes drawing.pdf in the user's folder (none in the program folder), and the line
above the canvas names that file's whole path; the first is put aside before the second. pdfinfo
and pdftotext read them: A4 sheets, as many as the lines at that scale need on the A4 sheet
less its factory frame of 1.6 cm a side, and the page labels of a print of more than one sheet.

Then, for each list of the print panel (printer, scale, paper) and each of the keys L, x and
Delete: the panel opened again, an entry clicked in the list's drop-down, and the key typed at
once with the keyboard left there. It reaches the canvas: L starts the line tool and two clicks
draw a line; x and Delete end the print (its panel goes, the main menu comes back), as any key
of the canvas does. User/BackUp written at the close holds the two start lines and one line for
each list.

Screenshots go to DRIMOSA_E2E_SHOTS when it is set.

Usage (inside an X server, e.g. x_server.py): print_again.py <program folder>
"""

import math
import os
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import openers  # noqa: E402
import pleats  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

START_PROGRAM = os.path.join(openers.SOURCE, "scripts", "start_program.sh")
FILE = " ファイル  　・"
MENU = openers.MAIN_MENU
LINES = [(100000.0, 100000.0, 400000.0, 100000.0), (100000.0, 100000.0, 100000.0, 300000.0)]
# The print range's corners (model units), around both lines.
CORNERS = ((50000.0, 50000.0), (450000.0, 350000.0))
A4_CM = (21.0, 29.7)
FRAME_CM = 1.6   # the factory frame of A4, each side
# The lists of the print panel and the entry chosen in each (its place in the list).
LISTS = (("Combプリンタ一覧", "PDF", 0), ("Cmb印刷倍率", "1/2", 1), ("Cmb印刷用紙", "A3", 4))
LINE_TOOL = "< 直 線 >"
DEADLINE = 30.0


def guidance(m):
    return (openers.named_control(m, "info") or {}).get("text") or ""


def shown(hand, name, seconds=DEADLINE):
    m = hand.wait_map(lambda m: openers.named_control(m, name), seconds)
    return m and openers.named_control(m, name)


def gone(hand, name, seconds=DEADLINE):
    m = hand.wait_map(lambda m: not openers.named_control(m, name), seconds)
    return m and not openers.named_control(m, name)


def middle(c):
    return c["x"] + c["w"] // 2, c["y"] + c["h"] // 2


def submenu_row(hand, caption):
    """The file menu's row `caption`: the main menu's row hovered, the submenu's row pressed."""
    m = hand.control_map()
    main = openers.named_control(m, MENU)
    assert main, "the main menu is not up"
    pitch = openers.main_pitch(main)
    hand.hover(*openers.row_point(main, openers.row_of(openers.menu_rows("Menu_Edit_Rows"), FILE), pitch))
    sub = shown(hand, "PicMenu2", 5.0)
    assert sub, "no file menu"
    hand.click(*openers.row_point(sub, openers.row_of(openers.menu_rows("Menu_File_Rows"), caption), pitch))


def open_panel(hand):
    """The file menu's print row and the two corners: the print panel up. The row puts the main
    menu away; a corner the drawing fitted to the canvas leaves off it is clicked at the canvas's
    edge, which still lies beyond the lines."""
    submenu_row(hand, " 印　　刷")
    gone(hand, MENU, 5.0)
    m = hand.control_map()
    canvas = openers.named_control(m, "pic9")
    inset = 3
    for corner in CORNERS:
        x, y = openers.line_point(m, corner + corner)
        hand.click(min(max(x, canvas["x"] + inset), canvas["x"] + canvas["w"] - 1 - inset),
                   min(max(y, canvas["y"] + inset), canvas["y"] + canvas["h"] - 1 - inset))
        hand.settle(0.3)
    assert shown(hand, "Com印刷_次1"), "the two corners opened no print panel"


def popups(d):
    return {w.id: w for w, _ in e2e.top_windows(d)}


def choose(hand, d, name, entry, index, shot=None):
    """Entry `index` chosen from the combo box `name` as a user does: its arrow clicked, the entry
    clicked in the drop-down list that comes up below it."""
    box = shown(hand, name)
    assert box, name + " is not in sight"
    before = popups(d)
    hand.click(box["x"] + box["w"] - 6, box["y"] + box["h"] // 2)
    deadline = time.time() + DEADLINE
    new = []
    while time.time() < deadline and not new:
        hand.settle(0.2)
        new = [w for i, w in popups(d).items() if i not in before]
    assert new, name + ": no drop-down list came up"
    if shot:
        pleats.shot(shot)
    g = new[0].get_geometry()
    rows = {"Combプリンタ一覧": 1, "Cmb印刷倍率": 5, "Cmb印刷用紙": 8}[name]
    hand.click(g.x + g.width // 2, int(g.y + (index + 0.5) * g.height / rows))
    m = hand.wait_map(lambda m: (openers.named_control(m, name) or {}).get("text") == entry, DEADLINE)
    assert (openers.named_control(m, name) or {}).get("text") == entry, (name, entry, openers.named_control(m, name))
    assert not [w for i, w in popups(d).items() if i not in before], name + ": the drop-down list stayed"


def sheets(scale):
    """The A4 sheets the two lines need at `scale`: the lines' extent over the sheet less its frame."""
    inner = (A4_CM[0] - 2 * FRAME_CM, A4_CM[1] - 2 * FRAME_CM)
    width, height = 30.0 * scale, 20.0 * scale
    return math.ceil(width / inner[0]) * math.ceil(height / inner[1])


def print_at(hand, d, scale_text, where, app, shot):
    open_panel(hand)
    choose(hand, d, "Cmb印刷倍率", scale_text, ("1/1", "1/2").index(scale_text), "list_" + shot)
    hand.click(*middle(shown(hand, "Com印刷_次1")))
    hand.click(*middle(shown(hand, "Com印刷_並")))
    pdf = os.path.join(where, "drawing.pdf")
    m = hand.wait_map(lambda m: pdf in guidance(m) and openers.named_control(m, MENU), DEADLINE)
    assert pdf in guidance(m), "the line above the canvas does not say where the file went: %r" % guidance(m)
    assert openers.named_control(m, MENU), "the main menu is not back after the print"
    pleats.shot(shot)
    assert os.path.exists(pdf), "no PDF file in the user's folder"
    assert not os.path.exists(os.path.join(app, "drawing.pdf")), "a PDF file in the program folder"
    return pdf


def check_pdf(pdf, pages):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    assert "Pages:           %d\n" % pages in info, (pdf, pages, info)
    assert "(A4)" in info, info
    # The page labels "< n >" (pdftotext leaves their spaces out), one a sheet.
    text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True, check=True).stdout
    labels = ["<%d>" % n for n in range(1, pages + 1)] if pages > 1 else []
    assert text.replace(" ", "").split() == labels, (pdf, labels, text)


def free_line(m, k):
    """Two screen points of the canvas below the start drawing, a place of their own for each k."""
    canvas = openers.named_control(m, "pic9")
    y = canvas["y"] + canvas["h"] - 20 - 24 * k
    x1 = canvas["x"] + canvas["w"] // 5
    return (x1, y), (x1 + canvas["w"] // 10, y)


def key_after_choice(hand, d, name, entry, index, key, k):
    """The print panel opened, `entry` chosen in the list `name`, then `key` typed with the
    keyboard left at the list: it reaches the canvas. L starts the line tool and two clicks draw a
    line; x and Delete end the print (the canvas's keys end it as any road away from its panel)."""
    road = "%s after %s chosen in %s" % (key, entry, name)
    before = hand.control_map().lines()
    open_panel(hand)
    choose(hand, d, name, entry, index)
    hand.key(key)
    if key != "l":
        assert gone(hand, "Com印刷_次1"), road + ": the print stays"
        assert shown(hand, MENU), road + ": no main menu"
        assert hand.control_map().lines() == before, road
        return
    m = hand.wait_map(lambda m: LINE_TOOL in guidance(m), DEADLINE)
    assert LINE_TOOL in guidance(m), "%s: no line tool: %r" % (road, guidance(m))
    assert not openers.named_control(m, "Com印刷_次1"), road + ": the print stays"
    first, second = free_line(m, k)
    hand.click(*first)
    hand.click(*second)
    m = hand.wait_map(lambda m: m.lines() == before + 1, DEADLINE)
    assert m.lines() == before + 1, "%s: two clicks drew no line (%s, %s before)" % (road, m.lines(), before)
    hand.click(first[0], first[1] - 40, button=3)
    assert shown(hand, MENU), road + ": the right click left the main menu away"


def main():
    source = sys.argv[1]
    d = display.Display()
    size = "%dx%d" % (d.screen().width_in_pixels, d.screen().height_in_pixels)
    with e2e.workspace("drimosa_e2e_") as tmp:
        where = os.path.join(tmp, "my drawings")
        os.makedirs(where)
        app, _ = e2e.copy_with_drawing(source, tmp, os.path.join(where, "two_lines.tca"), LINES)
        screen_map = os.path.join(tmp, "map")
        env = dict(os.environ, DRIMOSA_CONTROL_MAP=screen_map, DRIMOSA_PRINT_PDF="drawing.pdf")
        env.pop("QT_QPA_PLATFORM", None)
        proc = subprocess.Popen(["bash", START_PROGRAM, app, "two_lines.tca"], cwd=where, env=env)
        try:
            main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
            hand = openers.Hand(screen_map, proc)
            hand.wait_map(lambda m: openers.named_control(m, "pic9") and openers.named_control(m, MENU), 20.0)
            assert hand.control_map().lines() == len(LINES), "the drawing did not open from the user's folder"

            for n, (scale_text, scale) in enumerate((("1/2", 0.5), ("1/1", 1.0)), 1):
                pdf = print_at(hand, d, scale_text, where, app, "print_%d_%s.png" % (n, size))
                kept = os.path.join(where, "print%d.pdf" % n)
                os.rename(pdf, kept)
                check_pdf(kept, sheets(scale))

            for k, (name, entry, index) in enumerate(LISTS):
                for key in ("l", "x", "Delete"):
                    key_after_choice(hand, d, name, entry, index, key, k)
            pleats.shot("keys_after_choice_%s.png" % size)
            e2e.finish(d, proc, main_window)
        finally:
            if proc.poll() is None:
                proc.kill()
        lines = hd.backup_lines(app)
        assert len(lines) == len(LINES) + len(LISTS), lines
    print("end to end at %s: two prints in a row into %s, and L, x and Delete reached the canvas after a "
          "choice in each of the print panel's %d lists" % (size, "drawing.pdf of the user's folder", len(LISTS)))


if __name__ == "__main__":
    main()
