"""End to end at the X server's screen size: the drafting window as a user sees it. The main
menu's rows and the file menu's rows are found from the program's own menu lists (app/menus.cpp)
and the menus' borders on the screen; the file menu that hovering " ファイル" brings out must line
up with the main menu's rows, row for row. A tool chosen from the main menu hides the menu, and
a value typed into the upper entry box is read back from a screenshot (tesseract).

Usage (inside an X server, e.g. xvfb-run): screen_sizes.py <program folder> <source folder>
With DRIMOSA_E2E_SHOTS=<folder> the screenshots (menu up, a tool chosen) are kept there.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import startup_shutdown as e2e  # noqa: E402


def menu_rows(source, array):
    """The rows of a drawn menu as the program lists them: row 1 first."""
    with open(os.path.join(source, "app", "menus.cpp"), encoding="utf-8") as f:
        text = f.read()
    body = re.search(r"const char\* const " + array + r"\[\] = \{(.*?)\n\};", text, re.S).group(1)
    rows = re.findall(r'"((?:[^"\\]|\\.)*)"', body)
    return rows


def row_of(rows, caption):
    return rows.index(caption) + 1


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


def white_band(d, left, right, top, bottom):
    """Top and bottom of the first band of screen rows between top and bottom that are mostly
    white from left to right: an entry box."""
    rows = hd.pixels(d, left, top, right - left, bottom - top)
    white = [sum(1 for p in r if p == (255, 255, 255)) > (right - left) // 2 for r in rows]
    start = white.index(True)
    end = start + (white[start:] + [False]).index(False)
    return top + start, top + end


def main():
    app_source, source = sys.argv[1], sys.argv[2]
    shots = os.environ.get("DRIMOSA_E2E_SHOTS")
    d = display.Display()
    width, height = d.screen().width_in_pixels, d.screen().height_in_pixels
    size = "%dx%d" % (width, height)
    main_rows = menu_rows(source, "Menu_Edit_Rows")
    file_rows = menu_rows(source, "Menu_File_Rows")
    with tempfile.TemporaryDirectory(prefix="drimosa_e2e_") as tmp:
        app = e2e.program_copy(app_source, tmp)
        proc = e2e.start(app, [])
        try:
            check_window(d, proc, tmp, shots, size, main_rows, file_rows)
        except BaseException:
            proc.kill()
            raise
    print("end to end at %s: menu rows found, the file menu lines up, the typed value reads back" % size)


def check_window(d, proc, tmp, shots, size, main_rows, file_rows):
    width = d.screen().width_in_pixels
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
    file_y = int(top + (row_of(main_rows, " ファイル  　・") - 0.5) * pitch)
    subprocess.run(["xdotool", "mousemove", str(left + 40), str(file_y)], check=True)
    time.sleep(0.5)
    subprocess.run(["xdotool", "mousemove", str(left + 41), str(file_y)], check=True)
    time.sleep(0.8)
    sub_left, sub_top, sub_bottom = box_right_of(d, left + 60, file_y)
    sub_pitch = (sub_bottom - sub_top) / len(file_rows)
    assert abs(sub_pitch - pitch) < 1, (size, pitch, sub_pitch)
    assert abs(sub_top - top) <= pitch / 2, (size, sub_top, top)

    # A tool chosen hides the menu; the value typed into the upper entry box reads back.
    hd.click_row(d, (left, top, bottom), row_of(main_rows, " 直　　線   (L)"))
    subprocess.run(["xdotool", "type", "--delay", "120", "123.5"], check=True)
    time.sleep(0.8)
    shot = os.path.join(tmp, "tool.png")
    screenshot(shot)
    if shots:
        shutil.copy(shot, os.path.join(shots, "drafting_%s_tool.png" % size))
    box_top, box_bottom = white_band(d, left, width - 30, top, bottom)
    # The blinking caret may stand beside the last digit: a few screenshots apart.
    reads = []
    for _ in range(4):
        screenshot(shot)
        reads.append(read_text(shot, (left, box_top - 2, width - 30, box_bottom + 2), chars="0123456789.").strip())
        if "123.5" in reads[-1]:
            break
        time.sleep(0.4)
    assert "123.5" in reads[-1], (size, reads)

    e2e.finish(d, proc, main_window)


if __name__ == "__main__":
    main()
