"""End to end: the README's "First steps" 1 to 4, followed as they are written, in the real
DrimosaApp under an X server (1366x768).

1. The program starts without a drawing: the drafting window comes up with the main menu.
2. " 直　　線   (L)" and two clicks on the canvas draw a line between the clicked points. The key
   L, "10" typed into the upper entry box and "30" into the lower one, then one click on the
   canvas draw a line 10 cm long at 30 degrees (counter-clockwise on the screen) from the click.
3. " 曲　　線   (*)", three clicks and a right click draw one curve through the three points.
4. " ファイル  　・" then " 保　　存" and a name typed without its suffix in the save dialog
   write the drawing "<name>.tca", which holds the three lines (and no file of the bare name).

The controls come from the screen map, the canvas points from the view its note gives, so no
pixel is fixed. The lines are read from the saved drawing and from User/BackUp at the close.

Usage (inside an X server, e.g. xvfb-run): first_steps.py <program folder>
"""

import math
import os
import sys

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import hand_drafting as hd  # noqa: E402
import openers  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

CM = 10000.0   # model units in a centimetre


def model(m, point):
    """The model point under a screen pixel, by the map's view."""
    kx, bx, ky, by = openers.view(m)
    return (point[0] - bx) / kx, (point[1] - by) / ky


def canvas_point(m, fx, fy):
    canvas = openers.named_control(m, "pic9")
    return int(canvas["x"] + canvas["w"] * fx), int(canvas["y"] + canvas["h"] * fy)


def main_row(hand, caption):
    m = hand.control_map()
    main = openers.named_control(m, openers.MAIN_MENU)
    assert main, "no main menu"
    row = openers.row_of(openers.menu_rows("Menu_Edit_Rows"), caption)
    hand.click(*openers.row_point(main, row, openers.main_pitch(main)))


def type_into(hand, name, text):
    box = hand.control(name)
    hand.click(box["x"] + box["w"] // 2, box["y"] + box["h"] // 2)
    # Emptied by keys of the box's own (Ctrl+A chooses a menu entry of the window).
    hand.key("End")
    hand.xdo("key", "--repeat", "20", "BackSpace")
    hand.xdo("type", "--delay", "30", text)


def near(a, b, tolerance):
    return math.dist(a, b) <= tolerance


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        saved = os.path.join(tmp, "first.tca")
        # Step 1.
        proc, main_window, hand = openers.start_with_hand(d, app, [], os.path.join(tmp, "map"))
        m = hand.control_map()
        assert openers.named_control(m, openers.MAIN_MENU) and openers.named_control(m, "pic9"), \
            "no main menu or canvas at the start"
        pixel = 1.0 / abs(openers.view(m)[0])
        # Step 2: the menu row and two clicks.
        a, b = canvas_point(m, 0.2, 0.3), canvas_point(m, 0.4, 0.3)
        main_row(hand, " 直　　線   (L)")
        hand.click(*a)
        hand.click(*b)
        hand.click(*canvas_point(m, 0.3, 0.9), button=3)
        # Step 2: the key L, the length and the angle typed first, then one click.
        c = canvas_point(m, 0.2, 0.6)
        hand.key("l")
        type_into(hand, "Text1", "10")
        type_into(hand, "Text2", "30")
        hand.click(*c)
        hand.click(*canvas_point(m, 0.3, 0.9), button=3)
        # Step 3: a curve through three points.
        curve = [canvas_point(m, 0.5, 0.5), canvas_point(m, 0.6, 0.4), canvas_point(m, 0.7, 0.5)]
        main_row(hand, " 曲　　線   (*)")
        for p in curve:
            hand.click(*p)
        hand.click(*canvas_point(m, 0.6, 0.8), button=3)
        # The lines drawn, as the screen shows them (a map rewritten before the clicks were taken
        # shows fewer).
        drawn = hand.wait_map(lambda m: m.lines() == 3, 30.0)
        assert drawn and drawn.lines() == 3, "steps 2 and 3 drew %s lines" % (drawn and drawn.lines())
        # Step 4.
        save = openers.Opener("save", openers.FILE, " 保　　存", False, (), None, None)
        assert openers.open_window(hand, save) == "", "no file menu"
        fm.answer_file(d, fm.other_window(d), saved[:-len(".tca")])
        assert os.path.exists(saved), "step 4 saved no drawing"
        assert not os.path.exists(saved[:-len(".tca")]), "step 4 saved a drawing without its suffix"
        count, _ = e2e.line_records(e2e.read(saved), e2e.RECORD * (e2e.HEADER_LAST + 1))
        assert count == 3, "the saved drawing holds %d lines" % count
        e2e.finish(d, proc, main_window)

        lines = hd.backup_lines(app)
        assert len(lines) == 3, lines
        (n1, s1, e1), (n2, s2, e2_), (n3, s3, e3) = lines
        assert n1 == 2 and near(s1, model(m, a), 3 * pixel) and near(e1, model(m, b), 3 * pixel), lines[0]
        assert n2 == 2 and near(s2, model(m, c), 3 * pixel), lines[1]
        assert abs(math.dist(s2, e2_) - 10 * CM) < 1, ("the typed length", s2, e2_)
        angle = math.degrees(math.atan2(-(e2_[1] - s2[1]) * math.copysign(1, openers.view(m)[2]), e2_[0] - s2[0]))
        assert abs(angle - 30) < 0.01, ("the typed angle", angle)
        assert n3 >= 3 and near(s3, model(m, curve[0]), 3 * pixel) and near(e3, model(m, curve[-1]), 3 * pixel), lines[2]
    print("first steps: two lines, a 10 cm line at 30 degrees and a curve drawn and saved as the README says")


if __name__ == "__main__":
    main()
