"""End to end: a figure taken out of the parts storage box in the real DrimosaApp under an X
server. User/k.txt holds the entry that the batch menu's row " 格納1" writes for two lines
A (100000,100000)-(300000,100000) and B (100000,100000)-(100000,200000) (the unit tests check
that the row writes exactly these bytes); the toolbar's cell 1 opens the box, a click on its
cell 1 takes the figure out, it follows the mouse over the canvas and a canvas click places it.
At the close User/BackUp holds the two lines, in the shape they were stored in, and k.txt
still holds the entry.

Then, on a drawing of three lines: two of them Shift-clicked and stored with the batch menu's
" 格納1", the figure taken out of the box's cell 1 (it follows the mouse), and Delete: the key
drops the figure, and at the close User/BackUp still holds all three lines, the two stored ones
included. Last, the same two lines stored with the batch menu's " 衿登録": the collar box shows,
Eri.txt holds them as its one entry, byte for byte, and the drawing keeps all three.

The toolbar is found on the screen itself: the only block of button-face grey right of the
canvas; the box's grid is the black picture with dark-grey cell lines at the window's top left.

The second run finds the controls through the program's screen map (DRIMOSA_CONTROL_MAP, see
openers.py).

Usage (inside an X server, e.g. xvfb-run): storage_box.py <program folder>
"""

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

FACE = 192           # the toolbar picture's button faces (a JPEG, so within a few levels)
GRID_GREY = (0x80, 0x80, 0x80)
TOOLBAR_COLUMNS, TOOLBAR_ROWS = 4, 8
BOX_COLUMNS = 25


def number(value):
    """A number as the box file holds it: sign place, value, one blank."""
    return ("%d" % value if value < 0 else " %d" % value) + " "


def stored_entry(figure=(((-100000, -50000), (100000, -50000)), ((-100000, -50000), (-100000, 50000))),
                 attributes=(15, 0, 0, 0, 0, 1, 0), group=0):
    """A box file of one entry of colour 7 holding the lines of `figure`, each its two points
    centred on the figure's extent's centre, its seven attributes (white first) and its group:
    by default lines A and B, whose centre is (200000, 150000)."""
    lines = ["----------", number(len(figure)), number(7), " " * 30]
    for points in figure:
        lines.append(number(2))
        for x, y in points:
            lines += [number(x), number(y)]
        lines += [number(a) for a in attributes]
        lines.append(number(group))
        lines.append(" " * 50)
    lines.append("EOF")
    return ("\r\n".join(lines) + "\r\n").encode("ascii")


def toolbar_box(d):
    """Left, top, right, bottom of the toolbar picture: in the upper right of the screen (above
    the keypads, whose faces are of the same grey), the columns and then the rows that hold many
    pixels of button-face grey."""
    screen = d.screen()
    width, height = screen.width_in_pixels, screen.height_in_pixels
    x0 = width * 2 // 3
    rows = hd.pixels(d, x0, 0, width - x0, height * 7 // 20)

    def face(p):
        return all(abs(c - FACE) <= 14 for c in p) and max(p) - min(p) <= 12

    # The widest band of columns rich in face grey (gaps of a few columns are the cells' edges;
    # the menu's anti-aliased words give only scattered columns).
    columns = [x for x in range(width - x0) if sum(face(row[x]) for row in rows) >= 60]
    assert columns, "no toolbar on the screen"
    left, right = widest_band(columns)
    top, bottom = widest_band([y for y, row in enumerate(rows)
                               if sum(face(p) for p in row[left:right + 1]) >= (right - left) // 3])
    return x0 + left, top, x0 + right, bottom


def widest_band(indices):
    """First and last index of the longest run of `indices` without a gap of more than 4."""
    bands, start = [], indices[0]
    for a, b in zip(indices, indices[1:] + [10 ** 9]):
        if b - a > 4:
            bands.append((start, a))
            start = b
    return max(bands, key=lambda band: band[1] - band[0])


def grid_box(d):
    """Left, bottom of row 1 and cell size of the parts box's grid: the dark-grey vertical lines
    a few pixels below its top (after the picture's border) give the columns, the first long
    dark-grey row below its top border the row line."""
    return hd.painted(lambda: _grid_box(d), "the parts box's grid")


def _grid_box(d):
    rows = hd.pixels(d, 0, 0, 600, 300)
    greys = [[x for x, p in enumerate(row) if p == GRID_GREY] for row in rows]
    top = next(y for y, xs in enumerate(greys) if len(xs) >= 5)
    xs = greys[top + 4]   # the picture's border, then the line after each cell
    if len(xs) < 5:
        raise ValueError("the parts box's grid is not on the screen")
    step = xs[2] - xs[1]
    row_line = next(y for y in range(top + 2, len(greys)) if len(greys[y]) >= 100)
    return xs[1] - step, row_line, step


# Three lines of the user's, inside the canvas's first view; the first two are stored.
USERS = (((100000.0, 100000.0), (400000.0, 100000.0)), ((100000.0, 150000.0), (100000.0, 300000.0)),
         ((500000.0, 200000.0), (700000.0, 200000.0)))


def store_two_of_three(d, app, tmp, box_file, row):
    """Starts `app` on a drawing of the three lines USERS with `box_file` removed, Shift-clicks
    lines 1 and 2 and chooses `row` of the batch menu: (process, main window, hand)."""
    if os.path.exists(box_file):
        os.remove(box_file)
    drawing = os.path.join(tmp, "three lines.tca")
    with open(drawing, "wb") as f:
        f.write(e2e.records_drawing_bytes(drawing, [pleats.line_record(list(line), 15, 1234501.0) for line in USERS]))
    proc, main_window, hand = openers.start_with_hand(d, app, [drawing], os.path.join(tmp, "screen.map"))
    lines = {"one": USERS[0][0] + USERS[0][1], "two": USERS[1][0] + USERS[1][1],
             "batch spot": openers.PICK_LINES["batch spot"]}
    assert openers.pick(hand, ("one", "two"), lines, shift=True), "the lines are out of sight"
    hand.click(*openers.line_point(hand.control_map(), lines["batch spot"]), button=3)
    menu = hand.control(openers.BATCH_MENU)
    rows = openers.menu_rows("Menu_Text_Rows")
    hand.click(*openers.row_point(menu, openers.row_of(rows, row), (menu["h"] - 4) / len(rows)))
    return proc, main_window, hand


def drawing_kept(app):
    """User/BackUp holds the three lines as drawn."""
    ends = [(points[0], points[-1]) for points, _, _ in hd.backup_records(app)]
    assert ends == list(USERS), ends


def take_out_then_delete(d, source, tmp):
    """Lines 1 and 2 stored with " 格納1", taken out of cell 1, then Delete; the backup at the close
    holds all three lines."""
    app = e2e.program_copy(source, os.path.join(tmp, "delete"))
    proc, main_window, hand = store_two_of_three(d, app, tmp, os.path.join(app, "User", "k.txt"), " 格納1")
    time.sleep(1.0)
    grid = hand.control("PicK")
    hand.click(grid["x"] + grid["w"] // (2 * BOX_COLUMNS), grid["y"] + grid["h"] // 6)
    canvas = openers.named_control(hand.control_map(), "pic9")
    for step in range(5):
        hand.hover(canvas["x"] + canvas["w"] // 2 + 20 * step, canvas["y"] + canvas["h"] // 2)
    hand.key("Delete")
    time.sleep(0.5)
    e2e.finish(d, proc, main_window)
    drawing_kept(app)


def collar_store(d, source, tmp):
    """Lines 1 and 2 stored with the batch menu's " 衿登録": the collar box shows, Eri.txt holds
    the entry (the two lines centred on their extent's centre (250000, 200000)) and at the close
    User/BackUp still holds all three lines as drawn."""
    app = e2e.program_copy(source, os.path.join(tmp, "collar"))
    box_file = os.path.join(app, "Eri.txt")
    proc, main_window, hand = store_two_of_three(d, app, tmp, box_file, " 衿登録")
    shown = hand.wait_map(lambda m: openers.named_control(m, "Pic衿"))
    assert openers.named_control(shown, "Pic衿"), "the collar box is not on the screen"
    e2e.finish(d, proc, main_window)
    # The drawing's lines are white, of group 1234501, with no other attribute set.
    expected = stored_entry((((-150000, -100000), (150000, -100000)), ((-150000, -50000), (-150000, 100000))),
                            (15, 0, 0, 0, 0, 0, 0), 1234501)
    assert e2e.read(box_file) == expected, e2e.read(box_file)
    drawing_kept(app)


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        box_file = os.path.join(app, "User", "k.txt")
        with open(box_file, "wb") as f:
            f.write(stored_entry())

        def take_out(_menu):
            left, top, right, bottom = toolbar_box(d)
            cell_w = (right - left + 1) / TOOLBAR_COLUMNS
            cell_h = (bottom - top + 1) / TOOLBAR_ROWS
            hd.click(int(left + cell_w / 2), int(top + cell_h / 2))
            time.sleep(0.5)
            grid_left, row_line, step = grid_box(d)
            hd.click(grid_left + step // 2, row_line - step // 2)
            for x in range(450, 601, 30):
                subprocess.run(["xdotool", "mousemove", str(x), "500"], check=True)
                time.sleep(0.1)
            hd.click(600, 500)

        hd.session(d, app, take_out)
        lines = hd.backup_lines(app)
        assert len(lines) == 2, lines
        (n_a, a1, a2), (n_b, b1, b2) = lines
        assert n_a == 2 and n_b == 2, lines
        # A runs 200,000 to the right of the corner, B 100,000 down from it.
        assert a1 == b1, lines
        assert abs(a2[0] - a1[0] - 200000) < 1 and a2[1] == a1[1], lines
        assert abs(b2[1] - b1[1] - 100000) < 1 and b2[0] == b1[0], lines
        assert e2e.read(box_file) == stored_entry(), "the box lost its entry"
    print("end to end: a figure taken out of the parts box is placed where the canvas click puts it")
    with e2e.workspace("drimosa_e2e_") as tmp:
        take_out_then_delete(d, source, tmp)
    print("end to end: Delete after a take-out from the parts box drops the figure and deletes no line")
    with e2e.workspace("drimosa_e2e_") as tmp:
        collar_store(d, source, tmp)
    print("end to end: two lines stored with the batch menu's 衿登録 are Eri.txt's entry, and the drawing keeps them")


if __name__ == "__main__":
    main()
