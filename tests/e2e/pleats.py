"""End to end: the pleat window in the real DrimosaApp under an X server. A drawing holds a
40 x 20 cm rectangle cut by a red slash line; the parts menu's " 切り開き" row and a click on the
part open the pleat window beside the drafting window; 左高 with 8.0 cm at top and bottom, ALL,
the pleat window moved aside, a click on the drafting window's black canvas and the focus there and
back (the pleat window, active again, keeps its part and settings) and 決定 replace the part in
the drawing: User/BackUp written at the close holds the six part lines (three moved 8 cm), the
slash line's result, the insert top and five grey fold lines and marks. Screenshots of the window
go to DRIMOSA_E2E_SHOTS when it is set.

Usage (inside an X server, e.g. xvfb-run): pleats.py <program folder>
"""

import os
import struct
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

ROW_PARTS = 6        # main menu " パーツ処理"
ROW_SLASH = 28       # parts menu " 切り開き"
PARTS_ROWS = 29
SLASH_COLOUR = 12
BLUE = (0, 0, 255)
PART = [((0, 0), (200000, 0), 15), ((200000, 0), (400000, 0), 15), ((400000, 0), (400000, 200000), 15),
        ((400000, 200000), (200000, 200000), 15), ((200000, 200000), (0, 200000), 15),
        ((0, 200000), (0, 0), 15), ((200000, 0), (200000, 200000), SLASH_COLOUR)]


def line_record(points, colour, group):
    out = struct.pack("<hhhhhhh", colour, 0, 0, 0, 0, 0, 0) + struct.pack("<h", len(points))
    for x, y in points:
        out += struct.pack("<ff", x, y)
    return out + struct.pack("<f", group) + e2e.record("")[:50]


def drawing_bytes(path):
    return e2e.records_drawing_bytes(path, [line_record([a, b], colour, 1234515.0) for a, b, colour in PART])


def backup_lines(app):
    """(colour, points) of each line of layer 1 in User/BackUp."""
    data = e2e.read(os.path.join(app, "User", "BackUp"))
    count, records = e2e.line_records(data, e2e.RECORD * (e2e.HEADER_LAST + 2))
    lines, pos = [], 0
    for _ in range(count):
        colour = struct.unpack_from("<h", records, pos)[0]
        npts = struct.unpack_from("<h", records, pos + 14)[0]
        pts = struct.unpack_from("<%df" % (2 * npts), records, pos + 16)
        lines.append((colour, [(round(pts[2 * k]), round(pts[2 * k + 1])) for k in range(npts)]))
        pos += 16 + 8 * npts + 4 + 50
    return lines


def canvas_point(d, x, y):
    """The screen pixel of model point (x, y) as the drawing opens: fitted to the blue paper
    frame (1,169,000 units wide), whose left and right sides cross the screen's middle row and
    whose top side lies above the part's right."""
    screen = d.screen()
    width, height = screen.width_in_pixels, screen.height_in_pixels
    # The frame is read once both its sides are on the screen: until the panel column has
    # taken its place beside the canvas (later on a loaded machine), it may cover the right one.
    deadline = time.time() + 30
    while True:
        middle = hd.pixels(d, 0, height // 2, width, 1)[0]
        blues = [c for c, p in enumerate(middle) if p == BLUE]
        if len(blues) >= 2 and blues[-1] - blues[0] > width // 4:
            break
        if time.time() > deadline:
            raise AssertionError("the paper frame's two sides never showed on the screen's middle row")
        time.sleep(0.25)
    left, right = blues[0], blues[-1]
    column = [p[0] for p in hd.pixels(d, (left + right) // 2, 0, 1, height)]
    frame_top = column.index(BLUE)
    scale = (right - left) / 1169000.0
    return int(left + x * scale + 0.5), int(frame_top + y * scale + 0.5)


def pleat_window(d, main_window):
    """The pleat window: the wide mapped top-level window that is not the drafting window."""
    for w, _title in e2e.top_windows(d):
        if w.id != main_window.id and w.get_geometry().width > 1000:
            return w
    raise AssertionError("no pleat window")


def pleat_window_origin(d, main_window):
    """Top-left screen pixel of the pleat window's inside."""
    g = pleat_window(d, main_window).get_geometry()
    return g.x, g.y


def shot(name):
    folder = os.environ.get("DRIMOSA_E2E_SHOTS")
    if folder:
        subprocess.run(["import", "-window", "root", os.path.join(folder, name)], check=True)


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "pleat part.tca")
        with open(drawing, "wb") as f:
            f.write(drawing_bytes(drawing))
        proc = e2e.start(app, [drawing])
        main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
        time.sleep(1.5)
        # Hovering the main menu's parts row shows the parts menu beside it.
        hd.submenu_click(d, ROW_PARTS, PARTS_ROWS, ROW_SLASH)

        # The screen row halfway down the part and the screen columns of x = 0 and of its right
        # side, taken before the pleat window covers the frame.
        left_side = canvas_point(d, 0, 100000)
        right_before = canvas_point(d, 400000, 100000)
        # Black canvas inside the paper frame, below the part.
        black = canvas_point(d, 100000, 350000)
        # A click on the part's bottom line, at (10 cm, 20 cm) in the paper frame.
        hd.click(*canvas_point(d, 100000, 200000))
        time.sleep(1.0)
        shot("pleat_window_start.png")

        # The controls, from the pleat window's top-left corner.
        x0, y0 = pleat_window_origin(d, main_window)
        hd.click(x0 + 729, y0 + 86)               # Option3 左高
        hd.click(x0 + 944, y0 + 195)              # cプリーツ量_上
        subprocess.run(["xdotool", "key", "ctrl+a"], check=True)
        subprocess.run(["xdotool", "type", "8.0"], check=True)
        hd.click(x0 + 791, y0 + 517)              # ALL
        time.sleep(1.0)
        shot("pleat_window_result.png")
        # The user moves the pleat window off the drafting canvas and clicks black canvas there.
        subprocess.run(["xdotool", "windowmove", str(pleat_window(d, main_window).id), "300", "0"], check=True)
        time.sleep(0.5)
        x0, y0 = pleat_window_origin(d, main_window)
        assert x0 > black[0] and hd.pixels(d, black[0], black[1], 1, 1)[0][0] == (0, 0, 0), (x0, black)
        hd.click(*black)
        time.sleep(0.5)
        # The keyboard focus follows, as a window manager gives it: to the drafting window, then
        # back to the pleat window, which becomes active again.
        for window in (main_window, pleat_window(d, main_window)):
            subprocess.run(["xdotool", "windowfocus", str(window.id)], check=True)
            time.sleep(0.5)
        hd.click(x0 + 927, y0 + 557)              # 決定
        time.sleep(1.5)
        shot("after_decide.png")
        shown_row = hd.pixels(d, 0, left_side[1], d.screen().width_in_pixels, 1)[0]
        # The close request, again when the first arrived while the window was busy.
        for _ in range(3):
            e2e.close_request(d, main_window)
            try:
                assert proc.wait(timeout=10) == 0, "DrimosaApp did not end cleanly"
                break
            except subprocess.TimeoutExpired:
                continue
        else:
            proc.kill()
            raise AssertionError("DrimosaApp did not close")

        lines = backup_lines(app)
        assert len(lines) == 13, lines
        assert lines[1] == (15, [(280000, 0), (480000, 0)]), lines[1]
        assert lines[6] == (15, [(200000, 200000), (280000, 200000)]), lines[6]
        # The insert top, (280000, 0), three times (240000, 0), (200000, 0), as the drawing keeps
        # it (without repeated points).
        assert lines[7][0] == 15 and sorted(set(lines[7][1])) == [(200000, 0), (240000, 0), (280000, 0)], lines[7]
        assert lines[8] == (8, [(280000, -10000), (280000, 200000)]), lines[8]
        assert lines[12] == (8, [(200000, 73000), (280000, 153000)]), lines[12]

        # The canvas after 決定 showed the pleated part: white at its right side (line 3, where it
        # crosses halfway down), none at the part's old right side.
        (x1, y1), (x2, y2) = lines[2][1][0], lines[2][1][-1]
        right_x = x1 + (x2 - x1) * (100000 - y1) / (y2 - y1) if y2 != y1 else x1
        scale = (right_before[0] - left_side[0]) / 400000.0

        def white_near(column):
            return any(min(p) > 200 for p in shown_row[column - 2:column + 3])
        assert white_near(int(left_side[0] + right_x * scale + 0.5)), "the pleated part is not shown after 決定"
        assert right_x == 400000 or not white_near(right_before[0]), "the part's old side is still shown after 決定"
    print("end to end: the pleat window pleats the clicked part and hands it to the drawing")


if __name__ == "__main__":
    main()
