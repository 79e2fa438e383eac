"""End to end: drawing by hand in the real DrimosaApp under an X server. The main menu's
" 直　　線" row and two canvas clicks leave one line in User/BackUp at the close; at the next
start " 折 れ 線", three clicks, a right click and one undo step (Ctrl+Z) leave the drawing as it
was, so the backup written at that close still holds the one line only. A line drawn and the
program killed (SIGKILL) right after the click: the next start restores both lines from the
backup written at that step, and its normal close keeps them.

The menu row is found on the screen itself: the main menu is the 39-row picture box just left of
the right-hand panel column, whose sunken border is read from the root window's pixels. The
column itself is found from the program's layout tables (column_box).

Usage (inside an X server, e.g. xvfb-run): hand_drafting.py <program folder>
"""

import os
import re
import struct
import subprocess
import sys
import time

from Xlib import X, display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import startup_shutdown as e2e  # noqa: E402

MENU_ROWS = 39
ROW_LINE = 13        # " 直　　線   (L)"
ROW_POLYLINE = 14    # " 折 れ 線   (+)"
BORDER_DARK = (0x80, 0x80, 0x80)
BORDER_LIGHT = (0xD4, 0xD0, 0xC8)


def pixels(d, x, y, w, h):
    """The root window's pixels of a rectangle, row by row, as (r, g, b)."""
    image = d.screen().root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF)
    data = image.data
    return [[(data[(r * w + c) * 4 + 2], data[(r * w + c) * 4 + 1], data[(r * w + c) * 4])
             for c in range(w)] for r in range(h)]


SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir)


def _source_text(path):
    with open(os.path.join(SOURCE, path), encoding="utf-8") as f:
        return f.read()


def screen_layout(height):
    """(column width, column top, column margin) in pixels of the layout the program uses on a
    screen `height` pixels high, read from its layout tables (app/layout_table.cpp) and its
    small-screen limit (app/layout_screen.h)."""
    limit = int(re.search(r"Small_Screen_Max_H = (\d+);", _source_text("app/layout_screen.h")).group(1))
    name = "Small_Layout" if height <= limit else "Large_Layout"
    values = re.search(r"const Screen_Layout " + name + r" = \{\s*(\d+), (\d+), (\d+),",
                       _source_text("app/layout_table.cpp"))
    return tuple(int(v) for v in values.groups())


def menu_place(d, control):
    """(Top, Width) in twips of the drawn menu `control` in the layout the program uses on this
    screen (app/layout_table.cpp): a submenu's Top is below the panel column's top, where the
    main menu's rows start."""
    small = screen_layout(d.screen().height_in_pixels) == screen_layout(0)
    table = re.search(r"constexpr Menu_Place " + ("Small" if small else "Large") + r"_Menus\[\] = \{(.*?)\n\};",
                      _source_text("app/layout_table.cpp"), re.S).group(1)
    top, width = re.search(r'\{"' + control + r'", \d+, (\d+), (\d+)\}', table).groups()
    return int(top), int(width)


def painted(read, what, seconds=20.0):
    """What `read()` finds on the screen, once it is painted: a reader that finds no edge where
    it looks (ValueError, IndexError, StopIteration) reads again until `seconds` have passed. A
    window the map shows may be painted a while later on a busy machine. Fails the run when what
    it looks for is never painted."""
    deadline = time.time() + seconds
    while True:
        try:
            return read()
        except (ValueError, IndexError, StopIteration) as e:
            if time.time() >= deadline:
                raise AssertionError("%s is not painted on the screen (%s)" % (what, repr(e))) from e
            time.sleep(0.2)


def client_top(d, window):
    """The screen row of the window's inside top, below its menu bar: the first pixel down the
    window's left edge that differs from the bar's."""
    def read():
        g = window.get_geometry()
        at = g.root.translate_coords(window, 0, 0)
        column = [p[0] for p in pixels(d, at.x + 2, at.y, 1, min(80, g.height))]
        return at.y + next(y for y, p in enumerate(column) if p != column[0])
    return painted(read, "the window's menu bar")


def column_box(d):
    """Left, top and right screen pixels of the drafting window's panel column (Frm基地), from
    the program's layout: the column stands its layout's margin left of the window's right
    edge, its layout's top below the menu bar."""
    window = painted(lambda: next(w for w, t in e2e.top_windows(d) if e2e.TITLE_MARK in t), "the drafting window")
    g = window.get_geometry()
    at = g.root.translate_coords(window, 0, 0)
    width, top, margin = screen_layout(d.screen().height_in_pixels)
    left = at.x + g.width - width - margin
    return left, client_top(d, window) + top, left + width


def main_menu_box(d, seconds=20.0):
    """Left, top and bottom of the main menu's inside: its border's dark edge is the first one
    right of the canvas, its light lower edge the first one below the rows. Fails the run
    (AssertionError) when none is painted within `seconds`."""
    screen = d.screen()
    width, height = screen.width_in_pixels, screen.height_in_pixels

    def read():
        row = pixels(d, width // 2, height // 2, width - width // 2, 1)[0]
        left = width // 2 + row.index(BORDER_DARK)
        column = [p[0] for p in pixels(d, left + 8, 0, 1, height)]
        top = column.index(BORDER_DARK) + 2
        bottom = top + column[top:].index(BORDER_LIGHT)
        return left + 2, top, bottom
    return painted(read, "the main menu", seconds)


def click_row(d, box, row):
    left, top, bottom = box
    y = top + (row - 0.5) * (bottom - top) / MENU_ROWS
    click(left + 40, int(y))


def submenu_click(d, main_row, sub_rows, sub_row):
    """Hovers row `main_row` of the main menu, which shows its submenu right of the main menu
    beside the hovered row, and clicks row `sub_row` of the `sub_rows` rows of that submenu,
    found between its sunken border's edges."""
    left, top, bottom = main_menu_box(d)
    row = (bottom - top) / MENU_ROWS
    def right_edge():
        inside = pixels(d, left, top + 3, d.screen().width_in_pixels - left, 1)[0]
        return left + inside.index(BORDER_LIGHT)
    right = painted(right_edge, "the main menu's right edge")
    main_y = int(top + (main_row - 0.5) * row)
    for x in (left + 30, left + 31):
        subprocess.run(["xdotool", "mousemove", str(x), str(main_y)], check=True)
    time.sleep(0.5)

    def read():
        column = [p[0] for p in pixels(d, right + 30, 0, 1, d.screen().height_in_pixels)]
        sub_top = max(y for y in range(main_y) if column[y] == BORDER_DARK) + 2
        return sub_top, main_y + column[main_y:].index(BORDER_LIGHT)
    sub_top, sub_bottom = painted(read, "the submenu of row %d" % main_row)
    click(right + 30, int(sub_top + (sub_row - 0.5) * (sub_bottom - sub_top) / sub_rows))


def click(x, y, button=1):
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    time.sleep(0.15)
    subprocess.run(["xdotool", "mousemove", str(x + 1), str(y)], check=True)
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    time.sleep(0.15)
    subprocess.run(["xdotool", "click", str(button)], check=True)
    time.sleep(0.4)


def backup_records(app, attributes=False):
    """(points [(x, y) ...], group, text) of each line of layer 1 in User/BackUp; with
    `attributes` the line's seven attribute slots lead: (slots, points, group, text)."""
    data = e2e.read(os.path.join(app, "User", "BackUp"))
    count, records = e2e.line_records(data, e2e.RECORD * (e2e.HEADER_LAST + 2))
    lines, pos = [], 0
    for _ in range(count):
        slots = struct.unpack_from("<7h", records, pos)
        npts = struct.unpack_from("<h", records, pos + 14)[0]
        pts = struct.unpack_from("<%df" % (2 * npts), records, pos + 16)
        group = struct.unpack_from("<f", records, pos + 16 + 8 * npts)[0]
        text = records[pos + 20 + 8 * npts:pos + 70 + 8 * npts].decode("cp932")
        line = ([(pts[2 * k], pts[2 * k + 1]) for k in range(npts)], group, text)
        lines.append((slots,) + line if attributes else line)
        pos += 16 + 8 * npts + 4 + 50
    return lines


def backup_lines(app):
    """(point count, first point, last point) of each line of layer 1 in User/BackUp."""
    return [(len(points), points[0], points[-1]) for points, _, _ in backup_records(app)]


def session(d, app, actions):
    proc = e2e.start(app, [])
    main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
    time.sleep(1.5)
    actions(main_box := main_menu_box(d))
    e2e.finish(d, proc, main_window)
    return main_box


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)

        def draw_line(box):
            click_row(d, box, ROW_LINE)
            click(300, 400)
            click(600, 550)

        session(d, app, draw_line)
        lines = backup_lines(app)
        assert len(lines) == 1, lines
        npts, first, last = lines[0]
        assert npts == 2 and first != last, lines

        def polyline_then_undo(box):
            click_row(d, box, ROW_POLYLINE)
            click(200, 300)
            click(400, 350)
            click(500, 500)
            click(520, 520, button=3)
            subprocess.run(["xdotool", "key", "ctrl+z"], check=True)
            time.sleep(0.5)

        session(d, app, polyline_then_undo)
        assert backup_lines(app) == lines, backup_lines(app)

        # Killed right after the step: no close, no flush the program could do itself.
        proc = e2e.start(app, [])
        e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
        time.sleep(1.5)
        box = main_menu_box(d)
        click_row(d, box, ROW_LINE)
        click(350, 300)
        subprocess.run(["xdotool", "mousemove", "650", "420"], check=True)
        time.sleep(0.15)
        subprocess.run(["xdotool", "click", "1"], check=True)
        time.sleep(0.3)
        proc.kill()
        proc.wait(timeout=20)
        killed = backup_lines(app)
        assert len(killed) == 2 and killed[0] == lines[0], killed
        session(d, app, lambda box: None)
        assert backup_lines(app) == killed, backup_lines(app)
    print("end to end: a line drawn from the main menu is kept; an undone polyline is not; "
          "a line drawn just before the program is killed is there at the next start")


if __name__ == "__main__":
    main()
