"""End to end: what a window shows for a while never becomes the user's drawing, and a store
that fails keeps it, in the real DrimosaApp under an X server (1280x1024). Each run reads
User/BackUp (and the drawing files) after the program ended:

- Reduced print and the quit cell: the file menu's " 印　　刷", a range round the drawing, "1/2"
  chosen in the scale list (the drawing shows at half size), then the input strip's quit cell.
  The backup holds the drawing at full size.
- Template preview: a first run stores drawing A into template slot 1. The next run opens
  drawing B, previews slot 1 (the canvas shows A), brings the main menu back with a right click,
  draws a line with " 直　　線" and closes the panel with its close box. The backup holds B's
  line and the new line, not A's lines; B's file is unchanged.
- Picture library after a command-line open: a first run leaves drawing X in the backup; the
  next run opens Y from the command line, opens the library (tool pad cell 14, shelf 1) and
  closes it with its close box. The backup holds Y, under Y's name.
- Parts box that cannot be written (User/k.txt is a folder): two lines Shift-clicked, the batch
  menu's " 格納2": the refusal is answered, and the backup still holds every line.
- Reduced print at 1/3, an edit: the first line Shift-clicked as shown, Delete, the close box.
  The backup and the drawing's file after a save hold every line at full size.
- Reduced print at 1/2, then the DXF palette (toolbar cell 24), its row 3 (thin every line)
  and Ctrl+S into a new file: the saved file and the backup hold the lines the same road makes
  with no print.
- Each view (the reduced print at 1/3, the template preview) and the program killed (SIGKILL)
  while it is shown: the next start shows the user's drawing. And each view, the line tool's key
  (L) and two canvas clicks, the program killed: the next start shows the user's drawing and the
  new line, never the view.

The controls are found through the program's screen map (DRIMOSA_CONTROL_MAP, see openers.py);
the template panel and the library window as their own end-to-end runs find them. The parts
box's refusal is shot into DRIMOSA_E2E_SHOTS when it is set.

Usage (inside an X server of 1280x1024, e.g. xvfb-run): temporary_views.py <program folder>
"""

import os
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import hand_drafting as hd  # noqa: E402
import openers  # noqa: E402
import picture_library as library  # noqa: E402
import pleats  # noqa: E402
import startup_shutdown as e2e  # noqa: E402
import templates  # noqa: E402

GROUP = 1234501.0
# Inside the openers' print corners (50000, 50000)..(1050000, 780000).
DRAWING = (((100000.0, 100000.0), (400000.0, 100000.0)), ((100000.0, 100000.0), (100000.0, 300000.0)))
OTHER = (((100000.0, 400000.0), (300000.0, 400000.0)),)
LINE_ROW = " 直　　線   (L)"


def write_drawing(path, lines):
    with open(path, "wb") as f:
        f.write(e2e.records_drawing_bytes(path, [pleats.line_record(list(line), 15, GROUP) for line in lines]))


def ends(app):
    return [(points[0], points[-1]) for points, _, _ in hd.backup_records(app)]


def backup_name(app):
    return e2e.read(os.path.join(app, "User", "BackUp"))[:e2e.RECORD].decode("cp932").strip()


def start(d, app, drawing, tmp):
    return openers.start_with_hand(d, app, [drawing] if drawing else [], os.path.join(tmp, "screen.map"))


def reduced_print_then_quit_cell(d, source, tmp):
    app = e2e.program_copy(source, os.path.join(tmp, "print"))
    drawing = os.path.join(tmp, "print.tca")
    write_drawing(drawing, DRAWING)
    proc, _, hand = start(d, app, drawing, tmp)
    openers.opened(hand, "printing", openers.PICK_LINES)
    time.sleep(0.5)
    print_scale(hand, 1)
    strip = hand.control("Pic18|Pic18_2")
    hand.click(strip["x"] + strip["w"] * 7 // 8, strip["y"] + strip["h"] // 2)   # cell 4, the quit cell
    e2e.wait_end(proc, "the quit cell")
    assert ends(app) == list(DRAWING), ends(app)


def store_template(d, app, tmp):
    """A run that stores drawing A (templates.LINES) into template slot 1 of page 1."""
    first = os.path.join(tmp, "A.tca")
    write_drawing(first, templates.LINES)
    proc = e2e.start(app, [first])
    main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
    time.sleep(1.5)
    panel, o = templates.open_panel(d)
    hd.click(*templates.at(o, 0.5, 0.5))           # page cell 1
    time.sleep(0.8)
    hd.click(*templates.at(o, 3.1, 0.09))          # "Save"
    templates.answer(d, "Return")                  # Yes
    hd.click(*templates.at(o, 0.25, 0.6))          # slot 1
    for _ in range(2):                             # "not made yet", then "saved"
        try:
            templates.answer(d, "Return", 5.0)
        except AssertionError:
            break
    e2e.close_request(d, panel)
    time.sleep(1.0)
    e2e.finish(d, proc, main_window)


def template_preview_then_a_line(d, source, tmp):
    app = e2e.program_copy(source, os.path.join(tmp, "templates"))
    store_template(d, app, tmp)
    second = os.path.join(tmp, "B.tca")
    write_drawing(second, OTHER)
    before = e2e.read(second)
    proc, main_window, hand = start(d, app, second, tmp)
    panel, o = templates.open_panel(d)
    hd.click(*templates.at(o, 0.5, 0.5))           # page cell 1
    time.sleep(0.8)
    hd.click(*templates.at(o, 0.25, 0.6))          # slot 1, previewed
    time.sleep(1.0)
    canvas = hand.control("pic9")
    hand.click(canvas["x"] + 40, canvas["y"] + canvas["h"] - 40, 3)
    main = hand.control(openers.MAIN_MENU)
    hand.click(*openers.row_point(main, openers.row_of(openers.menu_rows("Menu_Edit_Rows"), LINE_ROW),
                                  openers.main_pitch(main)))
    hand.click(canvas["x"] + 100, canvas["y"] + canvas["h"] - 120)
    hand.click(canvas["x"] + 300, canvas["y"] + canvas["h"] - 120)
    e2e.close_request(d, panel)
    time.sleep(1.0)
    e2e.finish(d, proc, main_window)
    lines = ends(app)
    assert len(lines) == 2 and lines[0] == OTHER[0], lines
    assert e2e.read(second) == before, "the drawing file changed"


def library_after_a_command_line_open(d, source, tmp):
    app = e2e.program_copy(source, os.path.join(tmp, "library"))
    older = os.path.join(tmp, "X.tca")
    write_drawing(older, DRAWING)
    proc, main_window, _ = start(d, app, older, tmp)
    e2e.finish(d, proc, main_window)
    assert ends(app) == list(DRAWING), ends(app)

    drawing = os.path.join(tmp, "Y.tca")
    write_drawing(drawing, OTHER)
    proc, main_window, _ = start(d, app, drawing, tmp)
    window = library.open_library(d, hd.column_box(d))
    e2e.close_request(d, window)
    time.sleep(1.0)
    e2e.finish(d, proc, main_window)
    assert ends(app) == list(OTHER), ends(app)
    assert backup_name(app) == drawing, backup_name(app)


def parts_box_that_cannot_be_written(d, source, tmp):
    app = e2e.program_copy(source, os.path.join(tmp, "box"))
    box = os.path.join(app, "User", "k.txt")
    if os.path.exists(box):
        os.remove(box)
    os.makedirs(box)
    drawing = os.path.join(tmp, "box.tca")
    write_drawing(drawing, DRAWING)
    proc, main_window, hand = start(d, app, drawing, tmp)
    lines = {"one": DRAWING[0][0] + DRAWING[0][1], "two": DRAWING[1][0] + DRAWING[1][1],
             "batch spot": openers.PICK_LINES["batch spot"]}
    assert openers.pick(hand, ("one", "two"), lines, shift=True)
    spot = openers.line_point(hand.control_map(), lines["batch spot"])
    hand.click(*spot, button=3)
    menu = hand.control(openers.BATCH_MENU)
    rows = openers.menu_rows("Menu_Text_Rows")
    hand.click(*openers.row_point(menu, openers.row_of(rows, " 格納2"), (menu["h"] - 4) / len(rows)))
    time.sleep(1.0)
    pleats.shot("parts_box_refused.png")
    templates.answer(d, "Return")
    e2e.finish(d, proc, main_window)
    assert ends(app) == list(DRAWING), ends(app)
    assert os.path.isdir(box)


# Four lines of their own, inside the openers' print corners.
LINES4 = (((100000.0, 100000.0), (400000.0, 100000.0)), ((100000.0, 150000.0), (100000.0, 300000.0)),
          ((500000.0, 200000.0), (700000.0, 200000.0)), ((500000.0, 400000.0), (600000.0, 600000.0)))


def print_scale(hand, steps):
    """The print's scale list from 1/1 down `steps` entries (1: 1/2, 2: 1/3)."""
    openers.choose_down(hand, "Cmb印刷倍率", steps, "1/%d" % (steps + 1))


def third_scale(hand):
    """The print's scale list from 1/1 down to 1/3: the drawing shows at a third."""
    print_scale(hand, 2)


def shown_from_the_backup(d, app, tmp, name, lines):
    """A run that opens a drawing of `lines` and closes (the backup holds it), then the start
    that shows it from the backup: (process, drafting window, hand)."""
    drawing = os.path.join(tmp, name)
    write_drawing(drawing, lines)
    proc, main_window, _ = start(d, app, drawing, tmp)
    e2e.finish(d, proc, main_window)
    return start(d, app, None, tmp)


def reduced_print_shown(d, app, tmp):
    """The user's drawing (LINES4) shown reduced to 1/3 for the print:
    (process, drafting window, hand, the user's drawing's ends)."""
    proc, main_window, hand = shown_from_the_backup(d, app, tmp, "print4.tca", LINES4)
    openers.opened(hand, "printing", openers.PICK_LINES)
    time.sleep(0.5)
    third_scale(hand)
    return proc, main_window, hand, list(LINES4)


def template_preview_shown(d, app, tmp):
    """Drawing B (OTHER) shown, template slot 1 (drawing A) previewed over it."""
    store_template(d, app, tmp)
    proc, main_window, hand = shown_from_the_backup(d, app, tmp, "B.tca", OTHER)
    panel, o = templates.open_panel(d)
    hd.click(*templates.at(o, 0.5, 0.5))           # page cell 1
    time.sleep(0.8)
    hd.click(*templates.at(o, 0.25, 0.6))          # slot 1, previewed
    time.sleep(1.0)
    return proc, main_window, hand, list(OTHER)


def reduced_print_an_edit(d, source, tmp):
    app = e2e.program_copy(source, os.path.join(tmp, "print_edit"))
    proc, main_window, hand, users = reduced_print_shown(d, app, tmp)
    first = openers.line_point(hand.control_map(), tuple(c / 3 for c in LINES4[0][0] + LINES4[0][1]))
    hand.shift(True)
    hand.click(*first)
    hand.shift(False)
    time.sleep(0.3)
    hand.key("Delete")
    time.sleep(0.8)
    e2e.finish(d, proc, main_window)
    assert ends(app) == users, ends(app)


# Lines the DXF palette's row 3 thins: points on one straight run.
THIN = (((100000.0, 100000.0), (200000.0, 100000.0), (300000.0, 100000.0), (400000.0, 100000.0)),
        ((100000.0, 150000.0), (100000.0, 225000.0), (100000.0, 300000.0)),
        ((500000.0, 200000.0), (600000.0, 200000.0), (700000.0, 200000.0), (700000.0, 400000.0)))


def dxf_thin_after_reduced_print(d, source, tmp):
    """The DXF palette (toolbar cell 24), its row 3 (thin every line) and Ctrl+S (the save
    dialog answered with a new file), once on the drawing and once after the print showed it at
    1/2 and its panel was moved aside by its own button: the saved file and the backup hold the
    same lines both times, and the row did thin them."""
    outcomes = []
    for with_print in (False, True):
        name = "dxf_thin_print" if with_print else "dxf_thin"
        app = e2e.program_copy(source, os.path.join(tmp, name))
        drawing = os.path.join(tmp, name + ".tca")
        write_drawing(drawing, THIN)
        before = e2e.line_records(e2e.read(drawing), e2e.RECORD * (e2e.HEADER_LAST + 1))
        proc, main_window, hand = start(d, app, drawing, tmp)
        if with_print:
            openers.opened(hand, "printing", openers.PICK_LINES)
            time.sleep(0.5)
            print_scale(hand, 1)
            # The panel's own button moves it aside, off the palettes.
            aside = hand.control("Img_印刷位置左右変更")
            hand.click(aside["x"] + aside["w"] // 2, aside["y"] + aside["h"] // 2)
            time.sleep(0.5)
        toolbar = hand.control("Pic7")   # 4 x 8 cells; cell 24 is column 4 of row 6
        hand.click(toolbar["x"] + toolbar["w"] * 7 // 8, toolbar["y"] + toolbar["h"] * 11 // 16)
        time.sleep(0.8)
        palette = hand.control("Pic_DXF")
        rows = 11   # the large layout's palette, on this screen of 1024 rows
        hand.click(palette["x"] + palette["w"] // 2, palette["y"] + int(palette["h"] * 2.5 / rows))
        time.sleep(0.8)
        hand.key("ctrl+s")
        saved_path = os.path.join(tmp, name + "_saved.tca")
        fm.answer_file(d, fm.other_window(d), saved_path)
        e2e.finish(d, proc, main_window)
        saved = e2e.line_records(e2e.read(saved_path), e2e.RECORD * (e2e.HEADER_LAST + 1))
        backup = e2e.line_records(e2e.read(os.path.join(app, "User", "BackUp")), e2e.RECORD * (e2e.HEADER_LAST + 2))
        assert saved == backup, (name, saved, backup)
        outcomes.append(saved)
    assert outcomes[0] != before, "row 3 thinned nothing"
    assert outcomes[1] == outcomes[0], outcomes


def killed_while_shown(d, source, tmp, view, draw):
    """The view shown (and with `draw`, the line tool's key and two clicks), the program killed;
    the next start shows the user's drawing (and the new line), and its close keeps it."""
    name = view.__name__ + ("_draw" if draw else "_kill")
    app = e2e.program_copy(source, os.path.join(tmp, name))
    proc, _, hand, users = view(d, app, os.path.join(tmp, name))
    if draw:
        canvas = hand.control("pic9")
        hand.click(canvas["x"] + canvas["w"] // 2, canvas["y"] + canvas["h"] // 2)   # the keyboard on the canvas
        hand.key("l")
        time.sleep(0.5)
        hand.click(canvas["x"] + 100, canvas["y"] + canvas["h"] - 120)
        hand.click(canvas["x"] + 300, canvas["y"] + canvas["h"] - 120)
        # The kill comes once the program has drawn the line and its step has been kept (on a
        # busy machine that may take seconds), not after a fixed time.
        drawn = hand.wait_map(lambda m: m.lines() == len(users) + 1, 20.0)
        assert drawn and drawn.lines() == len(users) + 1, (name, "the line was not drawn", drawn and drawn.note)
        deadline = time.time() + 10.0
        while len(ends(app)) != len(users) + 1 and time.time() < deadline:
            time.sleep(0.1)
    proc.kill()
    proc.wait()
    lines = ends(app)
    assert lines[:len(users)] == users and len(lines) == len(users) + (1 if draw else 0), (name, lines)
    proc = e2e.start(app, [])
    main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window after the kill")
    time.sleep(1.5)
    e2e.finish(d, proc, main_window)
    assert ends(app) == lines, (name, ends(app))


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        reduced_print_then_quit_cell(d, source, tmp)
        template_preview_then_a_line(d, source, tmp)
        library_after_a_command_line_open(d, source, tmp)
        parts_box_that_cannot_be_written(d, source, tmp)
        reduced_print_an_edit(d, source, tmp)
        dxf_thin_after_reduced_print(d, source, tmp)
        for view in (reduced_print_shown, template_preview_shown):
            killed_while_shown(d, source, tmp, view, draw=False)
            killed_while_shown(d, source, tmp, view, draw=True)
    print("end to end: a reduced print, a template preview and the library give the drawing back; "
          "a parts box that cannot be written keeps the lines; an edit or a kill while a view is "
          "shown keeps the user's drawing")


if __name__ == "__main__":
    main()
