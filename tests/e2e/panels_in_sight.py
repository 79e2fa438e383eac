"""End to end: the main menu and the panels of the drafting window as a user meets them, in the
real DrimosaApp under an X server, found on the screen map (platform/control_map.h):
- the key L on the canvas chooses the line tool and puts the main menu away, as its row does; a
  right click brings it back;
- the toolbar's DXF palette (cell 24) shows its twelve rows; its last, "閉じる", puts it away;
- the toolbar's text panel (cell 19) shows its own "閉じる" on the screen, which puts the panel
  away and brings the main menu back;
- the template library (the sewing box's " テンプレート"): a press on the number of page 25, in
  the page menu's bottom row beside the page-swap frame, opens that page's slots;
- the block window (the file menu's " Quisel_TT"): "END" and "いいえ" leave it active, the
  program running;
- a print (DRIMOSA_PRINT_PDF set; the file menu's " 印　　刷", two canvas clicks around the
  drawing, "次へ" and "印刷（並）"): the main menu is back when the print is done.
Screenshots go to DRIMOSA_E2E_SHOTS when it is set.

Usage (inside an X server, e.g. x_server.py): panels_in_sight.py <program folder>
"""

import os
import sys

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import openers  # noqa: E402
import pleats  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

FILE, SEWING = " ファイル  　・", " 裁 縫 箱　　・"
MENU = openers.MAIN_MENU
# Two lines of the drawing (x1, y1, x2, y2), 30 cm across and 20 cm down from (10 cm, 10 cm).
LINES = [(100000.0, 100000.0, 400000.0, 100000.0), (100000.0, 100000.0, 100000.0, 300000.0)]


def middle(c):
    return c["x"] + c["w"] // 2, c["y"] + c["h"] // 2


def cell(hand, picture, columns, rows, number):
    """A press on cell `number` (counted from 1 along the rows) of a gridded picture box."""
    pad = hand.control(picture)
    hand.click(int(pad["x"] + ((number - 1) % columns + 0.5) * pad["w"] / columns),
               int(pad["y"] + ((number - 1) // columns + 0.5) * pad["h"] / rows))


def submenu_row(hand, main_caption, picture, array, caption):
    m = hand.control_map()
    main = openers.named_control(m, MENU)
    pitch = openers.main_pitch(main)
    hand.hover(*openers.row_point(main, openers.row_of(openers.menu_rows("Menu_Edit_Rows"), main_caption), pitch))
    m = hand.wait_map(lambda m: openers.named_control(m, picture), 5.0)
    sub = openers.named_control(m, picture)
    assert sub, main_caption + ": no submenu"
    hand.click(*openers.row_point(sub, openers.row_of(openers.menu_rows(array), caption), pitch))


def control_in(m, title, name):
    window = next((w for w in m.windows.values() if title in w["title"]), None)
    return window and next((c for c in window["controls"] if c["name"] == name), None)


def shown(hand, name, seconds=5.0):
    return openers.named_control(hand.wait_map(lambda m: openers.named_control(m, name), seconds), name)


def gone(hand, name, seconds=5.0):
    return not openers.named_control(hand.wait_map(lambda m: not openers.named_control(m, name), seconds), name)


def main_menu_and_panels(hand, size):
    canvas = openers.named_control(hand.control_map(), "pic9")
    spot = (canvas["x"] + canvas["w"] // 3, canvas["y"] + canvas["h"] // 2)
    hand.move(*spot)
    hand.key("l")
    assert gone(hand, MENU), "the key L leaves the main menu up"
    hand.click(*spot, button=3)
    assert shown(hand, MENU), "a right click does not bring the main menu back"

    cell(hand, "Pic7", 4, 8, 24)
    palette = shown(hand, "Pic_DXF")
    assert palette, "the DXF palette does not come up"
    pleats.shot("dxf_palette_%s.png" % size)
    hand.click(palette["x"] + palette["w"] // 2, int(palette["y"] + 11.5 * palette["h"] / 12))
    assert gone(hand, "Pic_DXF"), "the DXF palette's last row does not close it"

    cell(hand, "Pic7", 4, 8, 19)
    close = shown(hand, "Com_text閉じる")
    assert close, "the text panel shows no close button"
    screen = display.Display().screen()
    assert close["x"] + close["w"] <= screen.width_in_pixels and close["y"] + close["h"] <= screen.height_in_pixels
    pleats.shot("text_panel_%s.png" % size)
    hand.click(*middle(close))
    assert gone(hand, "Frm_text"), "the text panel's close button leaves it up"
    assert shown(hand, MENU), "the main menu does not come back after the text panel"


def template_page(hand, size):
    submenu_row(hand, SEWING, "PicMenu5", "Menu_Sewing_Rows", " テンプレート")
    pages = shown(hand, "Pic_AutoMenu")
    assert pages, "the template library's page menu does not come up"
    pleats.shot("template_pages_%s.png" % size)
    # Page 25: the bottom row's first cell, pressed on its number near the cell's top.
    hand.click(pages["x"] + pages["w"] // 8, int(pages["y"] + 6 * pages["h"] / 7 + 14))
    assert gone(hand, "Pic_AutoMenu"), "page 25 cannot be chosen: the swap frame covers it"
    close_all_but_drafting(hand)


def block_window(hand, size):
    submenu_row(hand, FILE, "PicMenu2", "Menu_File_Rows", " Quisel_TT")
    assert hand.wait_title("Form1", 10.0), "the block window does not come up"
    end = control_in(hand.control_map(), "Form1", "Com_End")
    hand.click(*middle(end))
    m = hand.wait_map(lambda m: any(w["modal"] for w in m.windows.values()), 5.0)
    assert any(w["modal"] for w in m.windows.values()), "END asks nothing"
    hand.key("n")
    m = hand.wait_map(lambda m: any(w["title"] == "Form1" and w["active"] for w in m.windows.values()), 5.0)
    pleats.shot("block_after_no_%s.png" % size)
    assert any(w["title"] == "Form1" and w["active"] for w in m.windows.values()), \
        ("the block window is not active after いいえ", [(w["title"], w["active"]) for w in m.windows.values()])
    assert hand.proc.poll() is None, "the program ended after いいえ"
    close_all_but_drafting(hand)


def close_all_but_drafting(hand):
    """The windows over the drafting window closed with their close box (a close request)."""
    d = display.Display()
    for window, title in e2e.top_windows(d):
        if e2e.TITLE_MARK not in title and title.strip():
            e2e.close_request(d, window)
    hand.settle(1.0)


def print_back_to_menu(hand, size):
    submenu_row(hand, FILE, "PicMenu2", "Menu_File_Rows", " 印　　刷")
    m = hand.control_map()
    for corner in ((50000, 50000), (450000, 350000)):
        hand.click(*openers.line_point(m, corner + corner))
    nxt = shown(hand, "Com印刷_次1")
    assert nxt, "the print panel does not come up"
    hand.click(*middle(nxt))
    normal = shown(hand, "Com印刷_並")
    hand.click(*middle(normal))
    assert shown(hand, MENU, 20.0), "the main menu does not come back after the print"
    pleats.shot("after_print_%s.png" % size)


def main():
    source = sys.argv[1]
    d = display.Display()
    size = "%dx%d" % (d.screen().width_in_pixels, d.screen().height_in_pixels)
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "two_lines.tca")
        with open(drawing, "wb") as f:
            f.write(e2e.drawing_bytes(drawing, LINES))
        os.environ["DRIMOSA_PRINT_PDF"] = os.path.join(tmp, "print.pdf")
        proc, main_window, hand = openers.start_with_hand(d, app, [drawing], os.path.join(tmp, "map"))
        main_menu_and_panels(hand, size)
        template_page(hand, size)
        block_window(hand, size)
        print_back_to_menu(hand, size)
        e2e.finish(d, proc, main_window)
        assert os.path.getsize(os.path.join(tmp, "print.pdf")) > 0
    print("end to end: a tool's key puts the main menu away and a print brings it back; the DXF palette and "
          "the text panel close by their own controls; page 25 is chosen beside the swap frame; いいえ leaves "
          "the block window active")


if __name__ == "__main__":
    main()
