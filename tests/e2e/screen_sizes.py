"""End to end at the X server's screen size: the drafting window as a user sees it. The main
menu's rows and the file menu's rows are found from the program's own menu lists (app/menus.cpp)
and the menus' borders on the screen; the file menu that hovering " ファイル" brings out must line
up with the main menu's rows, row for row. A tool chosen from the main menu hides the menu, and
a value typed into the upper entry box is read back from a screenshot (tesseract). Then, started
with a drawing of one part of the outer fabric, the parts menu's vertical fabric layout runs
from its window's run button, and the fabric length it reports in the upper entry box
(" 生地要尺 = 22Cm" for the part 20 cm high) is read back from a screenshot with the main menu
up beside the box (tesseract's Japanese).

Usage (inside an X server, e.g. xvfb-run): screen_sizes.py <program folder> <source folder>
With DRIMOSA_E2E_SHOTS=<folder> the screenshots (menu up, a tool chosen) are kept there.
"""

import os
import re
import shutil
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import openers  # noqa: E402
import start_state as ss  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

ROW_VERTICAL_LAYOUT = 20      # the parts menu's vertical fabric layout
FABRIC_WINDOW = "生地設定"
RUN_BUTTON = (530 + 300, 5050 + 150)   # twips: the middle of the fabric window's run button
OUTER_FABRIC_GROUP = 1234515.0   # a part of fabric class 15, the outer fabric
PART_HEIGHT_CM = 20
# The layout puts the part 2 cm below the top of the fabric: 22 cm of fabric.
FABRIC_LENGTH = "生地要尺=%dCm" % (PART_HEIGHT_CM + 2)


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)


def box_right_of(d, x_from, y):
    """Left, top and bottom of the inside of the bordered box whose dark left edge is the first
    one right of x_from on screen row y."""
    width = d.screen().width_in_pixels
    height = d.screen().height_in_pixels
    row = hd.pixels(d, x_from, y, width - x_from, 1)[0]
    left = x_from + row.index(hd.BORDER_DARK)
    column = [p[0] for p in hd.pixels(d, left + 8, 0, 1, height)]
    top = y
    while top > 0 and column[top - 1] != hd.BORDER_DARK:
        top -= 1
    top += 1
    bottom = top + column[top:].index(hd.BORDER_LIGHT)
    return left + 2, top, bottom


def read_text(path, box, lang="eng", chars=None):
    """Text that tesseract reads in the screenshot's rectangle (left, top, right, bottom), of
    the characters `chars` only when given."""
    left, top, right, bottom = box
    crop = path + ".crop.png"
    subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (right - left, bottom - top, left, top),
                    "+repage", "-scale", "400%", "-colorspace", "Gray", crop], check=True)
    env = dict(os.environ, OMP_THREAD_LIMIT="1")
    limit = ["-c", "tessedit_char_whitelist=" + chars] if chars else []
    out = subprocess.run(["tesseract", crop, "-", "--psm", "7", "-l", lang] + limit,
                         capture_output=True, text=True, check=True, env=env).stdout
    return out


def main():
    app_source, source = sys.argv[1], sys.argv[2]
    shots = os.environ.get("DRIMOSA_E2E_SHOTS")
    d = display.Display()
    width, height = d.screen().width_in_pixels, d.screen().height_in_pixels
    size = "%dx%d" % (width, height)
    main_rows = openers.menu_rows("Menu_Edit_Rows", source)
    file_rows = openers.menu_rows("Menu_File_Rows", source)
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(app_source, tmp)
        proc = e2e.start(app, [])
        try:
            check_window(d, proc, tmp, shots, size, main_rows, file_rows)
        except BaseException:
            proc.kill()
            raise
        drawing = os.path.join(tmp, "part.tca")
        fabric_part_drawing(drawing)
        app = e2e.program_copy(app_source, os.path.join(tmp, "fabric"))
        proc = e2e.start(app, [drawing])
        try:
            check_fabric_length(d, proc, tmp, shots, size)
        except BaseException:
            proc.kill()
            raise
    print("end to end at %s: menu rows found, the file menu lines up, the typed value and the "
          "fabric length read back" % size)


def fabric_part_drawing(path):
    """A version-5 drawing: the paper frame and a square part of the outer fabric, 20 cm a side."""
    side = PART_HEIGHT_CM * 10000
    corners = [(200000, 200000), (200000 + side, 200000), (200000 + side, 200000 + side),
               (200000, 200000 + side), (200000, 200000)]
    lines = [e2e.line_record([corners[k], corners[k + 1]], OUTER_FABRIC_GROUP, "") for k in range(4)]
    with open(path, "wb") as f:
        f.write(e2e.records_drawing_bytes(path, lines))


def window_origin(d, window):
    """The screen position of a top-level window's inside."""
    at = window.translate_coords(d.screen().root, 0, 0)
    return -at.x, -at.y


def entry_box(d):
    """Left, top, right and bottom of the inside of the upper entry box, found in a strip of the
    panel column 80 to 100 pixels left of the screen's right edge: the first box below the top
    whose first row is white across the strip and whose inside, 10 to 40 rows high, ends at a
    row without white (its border)."""
    width, height = d.screen().width_in_pixels, d.screen().height_in_pixels
    white = (255, 255, 255)
    x0, x1 = width - 100, width - 80
    share = [sum(1 for p in r if p == white) / (x1 - x0) for r in hd.pixels(d, x0, 0, x1 - x0, height)]
    for top in range(60, height - 10):
        if share[top] < 1 or share[top - 1] > 0.5:
            continue
        bottom = next((y for y in range(top + 1, height) if share[y] < 0.1), height)
        if 10 <= bottom - top <= 40:
            break
    else:
        raise AssertionError("no entry box in the panel column")
    # The box's sides: the nearest columns either side of the strip in the light grey of the
    # box's frame from its top to its bottom (a column through the text holds white or ink).
    band = hd.pixels(d, 0, top, width, bottom - top)

    def frame_grey(p):
        return p[0] == p[1] == p[2] and 150 <= p[0] <= 230

    solid = [all(frame_grey(band[r][x]) for r in range(bottom - top)) for x in range(width)]
    left = max(x for x in range(x0) if solid[x]) + 1
    right = min(x for x in range(x0, width) if solid[x]) - 1
    return left, top, right + 1, bottom


def check_fabric_length(d, proc, tmp, shots, size):
    main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
    time.sleep(1.5)
    ss.parts_menu_row(d, hd.main_menu_box(d), ROW_VERTICAL_LAYOUT)
    fabric = e2e.wait_for(d, lambda t: t == FABRIC_WINDOW, "fabric window")
    time.sleep(0.8)
    x, y = window_origin(d, fabric)
    hd.click(x + RUN_BUTTON[0] // 15, y + RUN_BUTTON[1] // 15)
    time.sleep(1.5)
    # The window goes and the drafting window comes back with its main menu; the pointer rests
    # on the canvas, away from the menu, whose hovered rows would bring out a submenu.
    screen = d.screen()
    subprocess.run(["xdotool", "mousemove", str(screen.width_in_pixels // 4), str(screen.height_in_pixels // 2)],
                   check=True)
    time.sleep(0.8)
    shot = os.path.join(tmp, "fabric.png")
    if shots:
        screenshot(os.path.join(shots, "drafting_%s_fabric.png" % size))
    box = entry_box(d)
    reads = []
    for _ in range(4):
        screenshot(shot)
        text = read_text(shot, (box[0], box[1] - 2, box[2], box[3] + 2), lang="jpn")
        reads.append(re.sub(r"\s+", "", text))
        if FABRIC_LENGTH in reads[-1]:
            break
        time.sleep(0.4)
    if shots:
        shutil.copy(shot, os.path.join(shots, "drafting_%s_fabric.png" % size))
    assert FABRIC_LENGTH in reads[-1], (size, box, reads)
    e2e.finish(d, proc, main_window)


def check_window(d, proc, tmp, shots, size, main_rows, file_rows):
    main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
    time.sleep(1.5)
    left, top, bottom = hd.main_menu_box(d)
    pitch = (bottom - top) / len(main_rows)
    assert 15 <= pitch <= 22, (size, pitch)
    shot = os.path.join(tmp, "menu.png")
    screenshot(shot)
    if shots:
        shutil.copy(shot, os.path.join(shots, "drafting_%s_menu.png" % size))

    # Hovering " ファイル" brings out the file menu beside the main menu, its rows as high
    # as the main menu's and level with the main menu's rows of the same number.
    file_y = int(top + (openers.row_of(main_rows, " ファイル  　・") - 0.5) * pitch)
    subprocess.run(["xdotool", "mousemove", str(left + 40), str(file_y)], check=True)
    time.sleep(0.5)
    subprocess.run(["xdotool", "mousemove", str(left + 41), str(file_y)], check=True)
    time.sleep(0.8)
    sub_left, sub_top, sub_bottom = box_right_of(d, left + 60, file_y)
    sub_pitch = (sub_bottom - sub_top) / len(file_rows)
    assert abs(sub_pitch - pitch) < 1, (size, pitch, sub_pitch)
    assert abs(sub_top - top) <= pitch / 2, (size, sub_top, top)

    # A tool chosen hides the menu; the value typed into the upper entry box reads back. Return
    # takes the focus on to the lower box, as a user goes on, so no caret stands beside the
    # digits (it reads as a point, and a busy machine can show it in every screenshot).
    hd.click_row(d, (left, top, bottom), openers.row_of(main_rows, " 直　　線   (L)"))
    subprocess.run(["xdotool", "type", "--delay", "120", "123.5"], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    time.sleep(0.8)
    shot = os.path.join(tmp, "tool.png")
    screenshot(shot)
    if shots:
        shutil.copy(shot, os.path.join(shots, "drafting_%s_tool.png" % size))
    box = entry_box(d)
    # Screenshots apart until the box is drawn with the value (a busy machine draws it late).
    reads = []
    for _ in range(12):
        screenshot(shot)
        reads.append(read_text(shot, (box[0], box[1] - 2, box[2], box[3] + 2), chars="0123456789.").strip())
        if "123.5" in reads[-1]:
            break
        time.sleep(0.4)
    assert "123.5" in reads[-1], (size, reads)

    e2e.finish(d, proc, main_window)


if __name__ == "__main__":
    main()
