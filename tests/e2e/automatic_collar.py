"""End to end: the automatic collar window of the real DrimosaApp under an X server, in two
sessions. Each opens a drawing of the back neckline (0, 0)-(80000, 0) and the front neckline
(100000, 0)-(220000, 0); the main menu's sewing row, then row 3 of the sewing box
(" 衿の自動作図") clicked with Shift held arm the automatic collar tool, and a click on each line
opens the window.

Collar 1: menu cell 1 shows collar 1, "実　行" hands it over, and a click at the screen point of M
places it. At the close User/BackUp holds 12 lines in one new group; the collar-point edge runs
from (200000, 20000) to (218898, -52580), both ends moved alike, within a screen pixel.

The collar with stand: menu cell 4 drafts it, the tip picker's third cell makes its stand front
chamfered, the two-piece frame's "実　行" hands it over and a click places it. At the close
User/BackUp holds 14 lines, the 12 placed ones in one new group: the centre-front line in colour
8, 2.76 cm long, and the stand's centre back 3 cm straight up. A second session makes the stand
chamfered, then chooses the first entry of the stand width's list, "1", from the keyboard: its
chamfer would cross the front neckline, so the range message comes and is answered, and
"実　行" hands over the 3 cm stand drafted before, placed the same.

The window is centred on the screen and laid out in pixels and twips from its client origin:
the menu picture fills the top left (3 x 5 cells of 391 x 712 pixels), the collar-1 frame's
"実　行" button lies at (300, 9600) twips, 2500 x 500, the two-piece frame's at (300, 10100),
2500 x 450, the tip picker at (4680, 4440), 750 x 300 in three cells, and the stand width's
box at (480, 4480), 735 wide.

The collar without stand: menu cell 4 and "台衿なし" draft it; the last entry of the opening
width's list, "7.5", would fold its neck edge back, so the range message comes and is answered;
"実　行" drafts from the boxes and is refused again (nothing is handed over while the box shows
7.5: the window stays and User/BackUp is as it was before); with the kept drafting's "2" typed
back, "実　行" hands over the drafting kept, whose neck edge runs on from the centre back.

Collar 1 with its fall width's box emptied, back-centre width "3" and opening width "1" typed into
their boxes (a collar of no width at the centre back, its outer edge crossing its neck edge):
"実　行" brings the refusal of a typed value ("入力値エラー") naming the box (羽巾) and a second
"実　行" brings it again; the window stays with the collar drafted before, nothing is handed over,
User/BackUp is as it was before the first "実　行", and after the window is closed it holds the two
necklines alone.

Usage (inside an X server of 1280 x 1024, 1366 x 768 or 1920 x 1080, e.g. xvfb-run):
automatic_collar.py <program folder>
With DRIMOSA_E2E_SCREENSHOTS=<folder> the screenshots are kept there, named by the screen size.
"""

import os
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import grading_window as gw  # noqa: E402
import file_menu as fm  # noqa: E402
import hand_drafting as hd  # noqa: E402
import openers  # noqa: E402
import panel_line as pl  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

BACK = (0.0, 0.0, 80000.0, 0.0)
FRONT = (100000.0, 0.0, 220000.0, 0.0)
TITLE_MARK = "衿自動作図機能"
CELL_1 = (391 / 6, 712 / 10)
CELL_4 = (391 / 6, 712 * 3 / 10)
EXECUTE = ((300 + 1250) / 15, (9600 + 250) / 15)
EXECUTE_2 = ((300 + 1250) / 15, (10100 + 225) / 15)
TIP_CHAMFERED = ((4680 + 750 * 2.5 / 3) / 15, (4440 + 150) / 15)
OPTION_2 = ((1800 + 650) / 15, (720 + 150) / 15)       # "台衿なし"
OPENING_BOX = ((360 + 300) / 15, (3070 + 150) / 15)    # the opening width's list, where 台衿なし shows it
STAND_BOX = ((480 + 300) / 15, (4480 + 150) / 15)      # the stand width's list
RANGE_TITLE = "上衿は作図できません"
BOX_REFUSAL_TITLE = "入力値エラー"
M = (110000.0, 40000.0)
SCREENS = ((1280, 1024), (1366, 768), (1920, 1080))


def main():
    source = sys.argv[1]
    d = display.Display()
    screen = d.screen()
    size = (screen.width_in_pixels, screen.height_in_pixels)
    assert size in SCREENS, "needs a screen of %s" % (SCREENS,)
    with e2e.workspace("drimosa_e2e_") as tmp:
        folder = os.environ.get("DRIMOSA_E2E_SCREENSHOTS") or tmp
        SHOT_FOLDER[0] = folder
        collar_one(d, source, os.path.join(tmp, "collar_1"), folder)
        emptied_collar_one(d, source, os.path.join(tmp, "collar_1_emptied"), folder)
        stand_collar(d, source, os.path.join(tmp, "stand"), folder)
        low_chamfered_stand(d, source, os.path.join(tmp, "low_stand"), folder)
        flat_collar(d, source, os.path.join(tmp, "flat"), folder)
    print("end to end: the automatic collar window drafts collar 1, the collar with stand and the "
          "collar without stand, refuses a stand width and an opening width that break them, and places "
          "each as one part; a collar 1 whose fall width is emptied is refused by the box's name")


def run(d, source, tmp, folder, steps, placed=None, place=True):
    """A session on a fresh copy of the program in `tmp` (`placed`, if any, run after the placing
    click; no placing click without `place`); returns the copy and the size of a screen pixel in
    model units."""
    os.makedirs(tmp)
    app = e2e.program_copy(source, tmp)
    drawing = os.path.join(tmp, "necklines.tca")
    with open(drawing, "wb") as f:
        f.write(e2e.drawing_bytes(drawing, [BACK, FRONT]))
    screen_map = os.path.join(tmp, "screen.map")
    proc = e2e.start(app, [drawing], control_map=screen_map)
    try:
        pixel = collar(d, proc, folder, steps, openers.Hand(screen_map, proc), placed, place)
    finally:
        if proc.poll() is None:
            proc.kill()
    return app, pixel


def one_group(lines):
    groups = {g for _, g, _ in lines[2:]}
    assert len(groups) == 1 and int(groups.pop()) % 100 == 1, [g for _, g, _ in lines]


def collar_one(d, source, tmp, folder):
    app, pixel = run(d, source, tmp, folder, [(CELL_1, "automatic_collar_1"), (EXECUTE, None)])
    lines = hd.backup_records(app)
    assert len(lines) == 12, [len(p) for p, _, _ in lines]
    points = lines[7][0]
    assert len(points) == 2, points

    def near(p, q):
        return abs(p[0] - q[0]) <= pixel and abs(p[1] - q[1]) <= pixel

    # The view the hand-over fitted is not the paper frame's, so the click's model point is
    # not read off the screen: the collar-point edge keeps its shape and the move it took
    # is the move of the collar's centre back (line 3, handed over first).
    move = (points[0][0] - 200000.0, points[0][1] - 20000.0)
    assert near(points[1], (218898.0 + move[0], -52580.0 + move[1])), points
    one_group(lines)


def backup_reader(tmp):
    """Routines reading the program's User/BackUp and keeping what it read, and the list kept."""
    backup = os.path.join(tmp, "DrimosaApp", "User", "BackUp")
    kept = []

    def read_backup():
        time.sleep(1.0)   # a backup is written behind the step that makes it
        return e2e.read(backup) if os.path.exists(backup) else None

    def keep_backup(_):
        kept.append(read_backup())
    return read_backup, keep_backup, kept


def emptied_collar_one(d, source, tmp, folder):
    screen_map = os.path.join(tmp, "screen.map")
    read_backup, keep_backup, kept = backup_reader(tmp)

    def into(name, text):
        """A routine typing `text` over the text of the window's box `name` ("" empties it)."""
        def type_it(d):
            box = openers.Hand(screen_map, None).control(name)
            hd.click(box["x"] + box["w"] // 2, box["y"] + box["h"] // 2)
            time.sleep(0.3)
            subprocess.run(["xdotool", "key", "ctrl+a", "BackSpace"], check=True)
            if text:
                subprocess.run(["xdotool", "type", text], check=True)
        return type_it

    def refused_by_the_box(shot):
        def answer(d):
            refusal = e2e.wait_for(d, lambda t: BOX_REFUSAL_TITLE in t, "the fall width box's refusal")
            # The window is on the X server before the map's next rewrite shows it: the map is
            # read once the program has taken the events before it.
            def texts_of(m):
                return [w["text"] for w in m.windows.values() if w["modal"] and w["text"]] if m else []
            m = openers.Hand(screen_map, None).wait_map(lambda m: any(" 羽巾 は [" in t for t in texts_of(m)), 20.0)
            assert any(" 羽巾 は [" in t for t in texts_of(m)), texts_of(m)
            if shot:
                gw.shot(d, folder, shot)
            fm.answer_return(d, refusal)
            end = time.time() + 10
            while any(BOX_REFUSAL_TITLE in t for _, t in e2e.top_windows(d)) and time.time() < end:
                time.sleep(0.2)
            assert any(TITLE_MARK in t for _, t in e2e.top_windows(d)), "the window went with the refusal"
            assert read_backup() == kept[0], "the refused 実行 changed User/BackUp"
        return answer

    def close_window(d):
        e2e.close_request(d, e2e.wait_for(d, lambda t: TITLE_MARK in t, "automatic collar window"))
        time.sleep(1.0)

    # Each 実行 reads the boxes and is refused: nothing is drafted from the emptied box.
    steps = [(CELL_1, "automatic_collar_1_emptied"), (into("c1_BC巾", "3"), None), (into("c1_羽巾", ""), None),
             (into("c1_開き巾", "1"), None), (keep_backup, None), (EXECUTE, None),
             (refused_by_the_box("automatic_collar_1_emptied_refused"), "automatic_collar_1_emptied_kept"),
             (EXECUTE, None), (refused_by_the_box(None), None), (close_window, None)]
    app, _ = run(d, source, tmp, folder, steps, place=False)
    lines = hd.backup_records(app)
    assert [[tuple(p) for p in points] for points, _, _ in lines] == [[BACK[:2], BACK[2:]], [FRONT[:2], FRONT[2:]]], \
        lines


def stand_collar(d, source, tmp, folder):
    steps = [(CELL_4, "automatic_collar_stand"), (TIP_CHAMFERED, "automatic_collar_stand_chamfered"),
             (EXECUTE_2, None)]
    app, _ = run(d, source, tmp, folder, steps)
    chamfered_3_cm(hd.backup_records(app, attributes=True))


def chamfered_3_cm(lines):
    """The necklines and the placed collar with a chamfered stand 3 cm high."""
    assert len(lines) == 14, [len(p) for _, p, _, _ in lines]
    one_group([(p, g, t) for _, p, g, t in lines])
    # Collar line 3, the centre-front line: colour 8, 2.76 cm.
    slots, points, _, _ = lines[4]
    assert slots[0] == 8 and len(points) == 2, (slots, points)
    length = ((points[1][0] - points[0][0]) ** 2 + (points[1][1] - points[0][1]) ** 2) ** 0.5
    assert abs(length - 27600) <= 1, length
    # Collar line 8 of the chamfered stand, its centre back: 3 cm straight up to the neckline.
    _, points, _, _ = lines[9]
    assert len(points) == 2 and abs(points[0][0] - points[1][0]) <= 1, points
    assert abs(points[1][1] - points[0][1] - 30000) <= 1, points


def low_chamfered_stand(d, source, tmp, folder):
    """A chamfered stand of the stand width list's first entry, "1", whose chamfer would cross the
    front neckline: the range message; the refused text stays in its box, so 実行 is refused too,
    and once the user types the stand width back, the 3 cm stand is placed."""
    steps = [(CELL_4, "automatic_collar_low_stand"), (TIP_CHAMFERED, None), (STAND_BOX, None),
             (refused_entry("Home", "automatic_collar_low_stand_refused"), None),
             (EXECUTE_2, None), (range_message, None), (STAND_BOX, None), (typed("3"), None), (EXECUTE_2, None)]
    app, _ = run(d, source, tmp, folder, steps)
    chamfered_3_cm(hd.backup_records(app, attributes=True))


def refused_entry(key, shot):
    """A routine choosing an entry of the open box's list from the keyboard (`key` in its opened
    list) and answering the range message it brings, shot as `shot`."""
    def choose(d):
        subprocess.run(["xdotool", "key", "alt+Down"], check=True)
        time.sleep(0.5)
        subprocess.run(["xdotool", "key", key, "Return"], check=True)
        range_message(d, shot)
    return choose


# Where the range message's screenshots go: the run's folder, or the one asked for.
SHOT_FOLDER = [None]


def range_message(d, shot=None):
    """The range message, answered."""
    box = e2e.wait_for(d, lambda t: RANGE_TITLE in t, "range message")
    if shot:
        gw.shot(d, SHOT_FOLDER[0], shot)
    fm.answer_return(d, box)
    end = time.time() + 10
    while any(RANGE_TITLE in t for _, t in e2e.top_windows(d)) and time.time() < end:
        time.sleep(0.2)
    assert box is not None


def typed(text):
    """A routine typing `text` over the focused box's text."""
    def type_it(d):
        subprocess.run(["xdotool", "key", "ctrl+a"], check=True)
        subprocess.run(["xdotool", "type", text], check=True)
    return type_it


def flat_collar(d, source, tmp, folder):
    read_backup, keep_backup, kept = backup_reader(tmp)

    def backup_kept(_):
        # The refused 実行 placed nothing: the drawing's backup is as it was before it.
        assert read_backup() == kept[0], "the refused 実行 changed User/BackUp"
        assert any(TITLE_MARK in t for _, t in e2e.top_windows(d)), "the window went with the refused 実行"

    steps = [(CELL_4, "automatic_collar_flat"), (OPTION_2, None), (OPENING_BOX, None), (refused_entry("End", "automatic_collar_refused"), None),
             (keep_backup, None), (EXECUTE_2, "automatic_collar_execute_refused"), (range_message, None),
             (backup_kept, None), (OPENING_BOX, None), (typed("2"), None), (EXECUTE_2, None)]
    app, _ = run(d, source, tmp, folder, steps)
    lines = hd.backup_records(app)
    assert len(lines) == 13, [len(p) for p, _, _ in lines]
    one_group(lines)
    # The neck edge of the kept drafting runs on from the centre back to the shoulder; the
    # refused one folded back on itself.
    neck = [x for x, _ in lines[2][0]]
    assert all(b > a for a, b in zip(neck, neck[1:])), neck


def collar(d, proc, folder, steps, hand, placed=None, place=True):
    """The session: the window opened, the clicks of `steps` in it (its client point, or a
    routine that acts, and the screenshot after it, if any) and, with `place`, the piece placed
    (`placed`, if any, run after the click); returns the size of a screen pixel in model units."""
    main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
    time.sleep(1.5)
    openers.opened(hand, "automatic collar", {"back neckline": BACK, "front neckline": FRONT})
    window = e2e.wait_for(d, lambda t: TITLE_MARK in t, "automatic collar window")
    time.sleep(1.0)
    ox, oy = gw.window_origin(d, window)
    gw.shot(d, folder, "automatic_collar_opened")
    for point, name in steps:
        if callable(point):
            point(d)
        else:
            hd.click(ox + int(point[0]), oy + int(point[1]))
        time.sleep(0.5)
        if name:
            gw.shot(d, folder, name)
    time.sleep(0.5)
    if not place:
        e2e.finish(d, proc, main_window)
        return None
    # The hand-over fits the view to the drawing: the mapping is read again.
    left, top, right, bottom = pl.frame_on_screen(d)
    pixel = pl.FRAME_W / (right - left)
    target = (int(round(left + M[0] / pl.FRAME_W * (right - left))),
              int(round(top + M[1] / pl.FRAME_H * (bottom - top))))
    for step in (40, 30, 20, 10, 0):
        gw.hover(target[0] - step, target[1])
    hd.click(*target)
    if placed:
        placed(d)
    gw.shot(d, folder, steps[0][1] + "_placed")
    e2e.finish(d, proc, main_window)
    return pixel


if __name__ == "__main__":
    main()
