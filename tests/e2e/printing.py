"""End to end: the tiled print of the real DrimosaApp under an X server into a PDF file. The
program, started with a drawing of two lines (30 cm across and 20 cm down from (10 cm, 10 cm))
and DRIMOSA_PRINT_PDF set, is asked through the file menu's " 印　　刷" row for a print range;
two canvas clicks around the lines open the print panel, which is set to print registration
marks; "画像の配置" and a canvas click place the logo User/rogo.jpg; "順番表" and a canvas click
place the page-order table into the drawing; "次へ" and "印刷（並）" print. The PDF file must hold two A4 sheets with the page label "< 1 >" 75 pt from the corner of
the first, the lines and marks at their places, and the logo on the first sheet.

The canvas place of a model point is found from the drawing itself: the two lines are the
only white lines of the canvas, so their ends give the view's scale and offset. The panel's
buttons are found at their layout places relative to the panel, whose page 1 appears left of
the panel column.

Usage (inside an X server, e.g. xvfb-run): printing.py <program folder>
"""

import os
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import hand_drafting as hd  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

ROW_PRINT = 10
LINES = [(100000.0, 100000.0, 400000.0, 100000.0), (100000.0, 100000.0, 100000.0, 300000.0)]
WHITE = (255, 255, 255)
TWIPS = 15   # a pixel

# Controls of the print panel's pages (twips inside their page, left, top, width, height), and
# the pages' tops in the window.
CHE_MARKS = (3350, 1200, 255, 275)
COM_LOGO = (360, 2570, 1095, 300)
COM_TABLE = (1560, 2570, 855, 300)
COM_NEXT = (2400, 5450, 1200, 400)
COM_PRINT_NORMAL = (2260, 2120, 1400, 275)
PAGE1_TOP, PAGE3_TOP = 240, 410   # pixels


def white_extent(d, left, top, width, height):
    """The white pixels of a rectangle of the screen: rows and columns holding a run of at
    least 20 of them (the lines, not their point markers)."""
    rows = hd.pixels(d, left, top, width, height)
    long_rows, long_columns = [], []
    for r, row in enumerate(rows):
        if sum(1 for p in row if p == WHITE) >= 20:
            long_rows.append(r + top)
    for c in range(width):
        if sum(1 for r in range(height) if rows[r][c] == WHITE) >= 20:
            long_columns.append(c + left)
    return long_rows, long_columns


def view_of_lines(d, box):
    """(scale, x0, y0): a model point (x, y) shows at pixel (x0 + x * scale, y0 + y * scale)."""
    canvas_right = box[0] - 20
    top = box[1] + 10   # below the guidance box
    height = d.screen().height_in_pixels - top - 40
    rows, columns = white_extent(d, 0, top, canvas_right, height)
    assert rows and columns, "the two lines are not on the canvas"
    line1_y = min(rows)   # the horizontal line lies at the top of the vertical one
    line2_x = min(columns)
    row = hd.pixels(d, 0, line1_y, canvas_right, 1)[0]
    whites = [c for c, p in enumerate(row) if p == WHITE]
    column = [p[0] for p in hd.pixels(d, line2_x, top, 1, height)]
    downs = [r + top for r, p in enumerate(column) if p == WHITE]
    scale = (max(whites) - min(whites)) / 300000.0
    scale_y = (max(downs) - min(downs)) / 200000.0
    assert abs(scale - scale_y) < 0.1 * scale, (scale, scale_y)
    return scale, line2_x - 100000 * scale, line1_y - 100000 * scale


def panel_origin(d, column):
    """Left and top edge of the print panel's page 1 on the screen: it stands on the black
    canvas just left of the panel column, and its edges are the first grey pixels there (the
    drawing's lines and frames are black, white or coloured)."""
    def grey(p):
        return min(p) > 60 and max(p) - min(p) < 40 and p != WHITE

    def left_edge(y):
        row = hd.pixels(d, 0, y, column[0], 1)[0]
        left = column[0] - 10
        while left > 0 and grey(row[left - 1]):
            left -= 1
        return left

    # A row may cross a caption, where the grey stops short of the edge: the leftmost of a few.
    left = min(left_edge(column[1] + dy) for dy in range(300, 500, 20))
    down = [r[0] for r in hd.pixels(d, left + 5, column[1] + 5, 1, 400)]
    top = column[1] + 5 + next(i for i, p in enumerate(down) if grey(p))
    return left, top


def click_control(left, top, place):
    x, y, w, h = place
    hd.click(int(left + (x + w / 2) / TWIPS), int(top + (y + h / 2) / TWIPS))


def open_panel(d):
    """The file menu's print row and two canvas clicks around the two lines open the print
    panel; returns the panel's origin and the view (scale, x0, y0) of the lines."""
    box = hd.main_menu_box(d)
    scale, x0, y0 = view_of_lines(d, box)
    fm.file_menu(d, box, ROW_PRINT)
    hd.click(int(x0 + 50000 * scale), int(y0 + 50000 * scale))
    hd.click(int(x0 + 450000 * scale), int(y0 + 350000 * scale))
    time.sleep(0.5)
    left, top = panel_origin(d, hd.column_box(d))
    return left, top, scale, x0, y0


def print_normal(left, top):
    """"次へ" and "印刷（並）" of the open print panel."""
    click_control(left, top, COM_NEXT)
    time.sleep(0.5)
    click_control(left - 18, top + PAGE3_TOP - PAGE1_TOP, COM_PRINT_NORMAL)
    time.sleep(1.0)


def main():
    source = sys.argv[1]
    d = display.Display()
    is_main = lambda title: e2e.TITLE_MARK in title
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "print.tca")
        with open(drawing, "wb") as f:
            f.write(e2e.drawing_bytes(drawing, LINES))
        # A red logo of 100 x 50 pixels, which the program prints on the sheets.
        subprocess.run(["convert", "-size", "100x50", "xc:red", os.path.join(app, "User", "rogo.jpg")], check=True)
        pdf = os.path.join(tmp, "print.pdf")
        os.environ["DRIMOSA_PRINT_PDF"] = pdf
        proc = e2e.start(app, [drawing])
        main_window = e2e.wait_for(d, is_main, "drafting window")
        time.sleep(1.5)
        left, top, scale, x0, y0 = open_panel(d)
        click_control(left, top, CHE_MARKS)
        click_control(left, top, COM_LOGO)
        hd.click(int(x0 + 150000 * scale), int(y0 + 150000 * scale))
        # The page-order table, gripped at its far corner, placed outside the print range.
        click_control(left, top, COM_TABLE)
        hd.click(int(x0 + 490000 * scale), int(y0 + 390000 * scale))
        print_normal(left, top)
        e2e.finish(d, proc, main_window)

        # The table of the two sheets side by side: its 2 + 3 grid lines and 2 page numbers are
        # lines of the drawing now.
        assert len(hd.backup_lines(app)) == len(LINES) + 7, hd.backup_lines(app)

        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
        assert "Pages:           2\n" in info, info
        assert "(A4)" in info, info
        words = subprocess.run(["pdftotext", "-bbox", "-f", "1", "-l", "1", pdf, "-"],
                               capture_output=True, text=True, check=True).stdout
        at = words.index(">&lt;</word>")
        x_min = float(words[words.rindex('xMin="', 0, at) + 6:].split('"')[0])
        assert abs(x_min - 75) < 1.5, x_min
        assert ">1</word>" in words[at:] and ">&gt;</word>" in words[at:], words
        prefix = os.path.join(tmp, "page")
        subprocess.run(["pdftoppm", "-f", "1", "-l", "1", "-r", "254", "-gray", "-singlefile", pdf, prefix],
                       check=True)
        data = e2e.read(prefix + ".pgm")
        fields = data.split(maxsplit=4)
        width, height = int(fields[1]), int(fields[2])
        pixels = fields[4][-width * height:]

        def dark(x_mm, y_mm):
            x, y = int(x_mm * 10), int(y_mm * 10)
            return any(pixels[(y + dy) * width + x + dx] < 128 for dy in range(-2, 3) for dx in range(-2, 3))

        assert dark(14, 16), "registration mark"
        assert dark(100, 21), "L1"
        assert dark(21, 150), "L2"
        assert not dark(100, 150), "paper"

        # The logo on page 1 only, at its own size.
        images = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, text=True, check=True).stdout
        found = [line.split()[:5] for line in images.splitlines()[2:]]
        assert [[f[0], f[2], f[3], f[4]] for f in found] == [["1", "image", "100", "50"]], images
    print("end to end: the print range, the panel and the print into two A4 sheets of a PDF file")


if __name__ == "__main__":
    main()
