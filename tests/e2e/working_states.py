"""End to end: the working states that put something other than the user's committed drawing into
the layer tables, against a kill and against a plain close, in the real DrimosaApp under an X
server.

One drawing serves the three: two parts of the outer fabric (a rectangle of four lines of group
1234515 and a triangle of three lines of group 2234515: the codes end in the outer fabric's "15"),
a bodice's back and front armhole curves (those two_piece_sleeve.py drafts on, in a group of
their own) and four lines of the user's in another group. The program starts on it, the main
menu's " 直　　線" and two clicks on an empty place of the canvas draw one more line, so that the
drawing differs from its file: the
committed drawing is the file's thirteen line records, byte for byte, and the new line, a
two-point line between the points clicked (the view of the screen map's note gives them in
model units). Then the state starts:

- the marker layout: the parts menu's " 図入れ・Velk" and its window's Img_実行Velk; the canvas shows
  the two parts laid out and the fabric frame (eight lines);
- the two-piece sleeve's hand-over: the sewing menu's " 袖の自動作図", the back and the front
  armhole, the one-piece sleeve window's style cell 20, and the two-piece window's 実行, which cuts
  the armholes into the drawing while the parts follow the mouse;
- a range worked on apart: three of the user's lines Shift-clicked, the batch menu's " New範囲";
  the canvas shows the three alone.

Each state is seen standing before the kill or the close: the screen map's note gives another
drawing than the committed one (and the layout's eight lines, or the range's three).
(a) The program killed (SIGKILL) with the state standing: User/BackUp holds the committed drawing,
record for record (for the range: the lines set aside, in whatever order the range's opening
left them, followed by the three in the order picked, the drawing its release gives), and a
start without a path shows that many lines (the screen map's note), the drawing's digest that
of the backup; its close keeps them. Before the mend the kill found in User/BackUp the layout's
eight lines, or the cut armholes in place of the picks.
(b) In a fresh copy of the program folder, the same state and a plain close (the drafting
window's close box): User/BackUp holds the committed drawing as in (a), and the drawing's file
is unchanged.

Screenshots of the screen with each state standing go to DRIMOSA_E2E_SHOTS when it is set, named
by the state, the road out (kill or close) and the screen size.

Usage (inside an X server, e.g. x_server.py 1366x768x24): working_states.py <program folder> [state ...]
(the states by name, marker, sleeve and range; all three without one)
"""

import os
import struct
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import box_numbers  # noqa: E402
import monkey  # noqa: E402
import openers  # noqa: E402
import pleats  # noqa: E402
import startup_shutdown as e2e  # noqa: E402
import temporary_views as tv  # noqa: E402
import two_piece_sleeve as sleeve2  # noqa: E402

OUTER_A, OUTER_B, USERS, BODICE = 1234515.0, 2234515.0, 1234501.0, 3234501.0
RECTANGLE = ((450000, 100000), (600000, 100000), (600000, 300000), (450000, 300000), (450000, 100000))
TRIANGLE = ((620000, 100000), (720000, 100000), (670000, 250000), (620000, 100000))
# The user's own lines, right of the parts; the range takes the first three.
USER_LINES = tuple(((800000.0, 100000.0 + 80000.0 * k), (1000000.0, 100000.0 + 80000.0 * k)) for k in range(4))
RANGE = (0, 1, 2)
# The bodice's back and front armhole curves the two-piece sleeve is drafted on, and the points
# of each the sleeve tool's picks click.
ARMHOLES = (sleeve2.BACK, sleeve2.FRONT)
PICKS = {"back armhole": sleeve2.BACK[3] * 2, "front armhole": sleeve2.FRONT[1] * 2}
# The line drawn before each state, in model units, away from every line of the drawing.
DRAWN = ((800000.0, 650000.0), (1050000.0, 650000.0))
FABRIC = next(o for o in box_numbers.MORE_OPENERS if o.name == "fabric")
BODY = e2e.RECORD * (e2e.HEADER_LAST + 1)   # a drawing file's body: after the name and 500 records
FABRIC_LINES = 7   # the rectangle's and the triangle's
USER_FIRST = 9     # the index of the first of the user's lines among records()


def records():
    """The drawing's line records: the outer fabric's seven, the two armholes, the user's four."""
    out = [monkey.line([RECTANGLE[k], RECTANGLE[k + 1]], group=OUTER_A) for k in range(4)]
    out += [monkey.line([TRIANGLE[k], TRIANGLE[k + 1]], group=OUTER_B) for k in range(3)]
    out += [monkey.line(points, curve=1, group=BODICE) for points in ARMHOLES]
    out += [monkey.line(list(line), group=USERS) for line in USER_LINES]
    return out


def split(data):
    """The line records of a body (layer count, items, line count, lines) as a list of bytes."""
    _, body = e2e.line_records(data, 0)
    out, pos = [], 0
    while pos < len(body):
        npts = struct.unpack_from("<h", body, pos + 14)[0]
        end = pos + 16 + 8 * npts + 4 + 50
        out.append(body[pos:end])
        pos = end
    return out


def backup(app):
    """User/BackUp's line records and its digest as the program's note gives a drawing's."""
    data = e2e.read(os.path.join(app, "User", "BackUp"))
    return split(data[monkey.BACKUP_BODY:]), monkey.drawing_digest(data, monkey.BACKUP_BODY)


def size_name(d):
    return "%dx%d" % (d.screen().width_in_pixels, d.screen().height_in_pixels)


def model_point(m, pixel):
    kx, bx, ky, by = openers.view(m)
    return (pixel[0] - bx) / kx, (pixel[1] - by) / ky


def draw_line(hand, app, wrote):
    """The main menu's " 直　　線" and two clicks at DRAWN: the new line, checked against the points
    clicked, is the last record of the backup that follows; the committed drawing's records."""
    m = hand.control_map()
    main = openers.named_control(m, openers.MAIN_MENU)
    hand.click(*openers.row_point(main, openers.row_of(openers.menu_rows("Menu_Edit_Rows"), tv.LINE_ROW),
                                  openers.main_pitch(main)))
    m = hand.control_map()
    clicked = []
    for point in DRAWN:
        pixel = openers.line_point(m, point + point)
        assert openers.on_canvas(m, pixel), ("the place of the new line is out of sight", pixel)
        hand.click(*pixel)
        clicked.append(model_point(m, pixel))
    m = hand.wait_map(lambda m: m.lines() == len(wrote) + 1)
    assert m.lines() == len(wrote) + 1, ("no line drawn", m.note)
    deadline = time.time() + 10
    while len(backup(app)[0]) != len(wrote) + 1 and time.time() < deadline:
        hand.settle(0.1)
    kept, digest = backup(app)
    assert kept[:-1] == wrote, ("the backup of the new line changed the file's lines",
                               [(k, a, b) for k, (a, b) in enumerate(zip(kept, wrote)) if a != b][:2], len(kept))
    new = kept[-1]
    npts = struct.unpack_from("<h", new, 14)[0]
    ends = struct.unpack_from("<4f", new, 16)
    tolerance = 3 / abs(openers.view(m)[0])   # three pixels
    assert npts == 2 and all(abs(a - b) <= tolerance for a, b in zip(ends, clicked[0] + clicked[1])), \
        ("the new line is not the one clicked", npts, ends, clicked)
    assert digest == m.digest(), ("the backup is not the drawing shown", digest, m.note)
    return kept


def canvas_middle(hand):
    canvas = openers.named_control(hand.control_map(), "pic9")
    return canvas["x"] + canvas["w"] // 2, canvas["y"] + canvas["h"] // 2


def marker_layout(hand, committed):
    """The fabric window's vertical layout run: the canvas shows the two parts and the frame."""
    assert openers.open_window(hand, FABRIC, {}, 10.0) == FABRIC.title, "no fabric window"
    m = hand.control_map()
    run = openers.named_control(m, FABRIC.run)
    assert run, "the fabric window's run button is not on the screen"
    hand.click(run["x"] + run["w"] // 2, run["y"] + run["h"] // 2)
    m = hand.wait_map(lambda m: m.lines() == FABRIC_LINES + 1 and not window(m, FABRIC.title))
    assert m.lines() == FABRIC_LINES + 1, ("no layout of the seven fabric lines and the frame", m.note)
    return m


def two_piece_hand_over(hand, committed):
    """The two-piece sleeve window's 実行: the armholes cut into the drawing, the parts following
    the mouse over the canvas."""
    openers.opened(hand, "two-piece sleeve", PICKS)
    m = hand.wait_map(lambda m: openers.named_control(m, "ComBrellinへ"))
    run = openers.named_control(m, "ComBrellinへ")
    assert run, "no 実行 on the two-piece window"
    hand.click(run["x"] + run["w"] // 2, run["y"] + run["h"] // 2)
    m = hand.wait_map(lambda m: not window(m, "二枚袖") and m.lines() != len(committed))
    assert not window(m, "二枚袖") and m.lines() != len(committed), ("the armholes were not cut", m.note)
    x, y = canvas_middle(hand)
    for k in range(4):
        hand.move(x - 8 + 4 * k, y)
        hand.settle(0.1)
    return hand.control_map()


def new_range(hand, committed):
    """Three of the user's lines Shift-clicked and the batch menu's " New範囲": the canvas shows
    them alone."""
    lines = {str(k): USER_LINES[k][0] + USER_LINES[k][1] for k in RANGE}
    lines["batch spot"] = openers.PICK_LINES["batch spot"]
    m = hand.control_map()
    if not openers.named_control(m, openers.MAIN_MENU):
        # The line tool still armed: a right click on an empty place ends it.
        hand.click(*openers.line_point(m, lines["batch spot"]), button=3)
        hand.wait_map(lambda m: openers.named_control(m, openers.MAIN_MENU))
    assert openers.pick(hand, [str(k) for k in RANGE], lines, shift=True), "a line of the range is out of sight"
    hand.click(*openers.line_point(hand.control_map(), lines["batch spot"]), button=3)
    m = hand.wait_map(lambda m: openers.named_control(m, openers.BATCH_MENU))
    menu = openers.named_control(m, openers.BATCH_MENU)
    assert menu, "no batch menu"
    rows = openers.menu_rows("Menu_Text_Rows")
    hand.click(*openers.row_point(menu, openers.row_of(rows, " New範囲"), (menu["h"] - 4) / len(rows)))
    m = hand.wait_map(lambda m: m.lines() == len(RANGE))
    assert m.lines() == len(RANGE), ("the range does not stand alone", m.note)
    return m


def window(m, title):
    return next((w for w in m.windows.values() if w["title"] == title), None)


def same(records):
    return records


def range_last(records):
    """Lines set aside (in any order: the range's opening deletes it out of the drawing, which
    moves lines) followed by the range's, in the order they were picked."""
    return sorted(records[:-len(RANGE)]) + records[-len(RANGE):]


def range_of(committed):
    rest = [r for k, r in enumerate(committed) if k - USER_FIRST not in RANGE]
    return sorted(rest) + [committed[USER_FIRST + k] for k in RANGE]


# name, the state's start, the committed drawing as User/BackUp must hold it while the state
# stands and after its end (from the committed drawing's records), and the backup's records in
# the same form. A range's release gives the drawing with the range's lines last, and so does
# the backup hold it meanwhile.
STATES = (
    ("marker", marker_layout, same, same),
    ("sleeve", two_piece_hand_over, same, same),
    ("range", new_range, range_of, range_last),
)


def with_state_standing(d, source, tmp, name, road, start_state, wanted):
    """A fresh program folder on the drawing, a line drawn, the state started and shot:
    (the process, the drafting window, the hand, the folder, the drawing's path and bytes,
    User/BackUp's records as the state must leave them)."""
    os.makedirs(tmp)
    app = e2e.program_copy(source, tmp)
    path = os.path.join(tmp, "drawing.tca")
    wrote = records()
    with open(path, "wb") as f:
        f.write(e2e.records_drawing_bytes(path, wrote))
    written = e2e.read(path)
    assert split(written[BODY:]) == wrote
    proc, main_window, hand = openers.start_with_hand(d, app, [path], os.path.join(tmp, "screen.map"))
    try:
        committed = draw_line(hand, app, wrote)
        before = hand.control_map().digest()
        m = start_state(hand, committed)
        assert m.digest() != before, (name, "the canvas shows the committed drawing: the state did not start")
        # The program has answered what came before; a step's backup is written behind it, in a
        # millisecond or two: half a second lets a write of the state's tables reach the file
        # before the kill (there is nothing to wait for where the program rightly writes nothing).
        hand.wait_map(lambda m: True)
        hand.settle(0.5)
        pleats.shot("working_%s_%s_%s.png" % (name, road, size_name(d)))
    except BaseException:
        proc.kill()
        proc.wait()
        raise
    return proc, main_window, hand, app, path, written, wanted(committed)


def differences(kept, want):
    """What tells two lists of line records apart: their lengths, and the ends of each line that
    differs (index, the backup's, the one wanted)."""

    def ends(r):
        npts = struct.unpack_from("<h", r, 14)[0]
        points = struct.unpack_from("<%df" % (2 * npts), r, 16)
        return points[:2] + points[-2:], struct.unpack_from("<f", r, 16 + 8 * npts)[0]

    return len(kept), len(want), [(k, ends(a), ends(b)) for k, (a, b) in enumerate(zip(kept, want)) if a != b][:4]


def killed(d, source, tmp, name, start_state, wanted, arranged):
    proc, _, _, app, _, _, want = with_state_standing(d, source, tmp, name, "kill", start_state, wanted)
    proc.kill()
    proc.wait()
    kept, digest = backup(app)
    kept = arranged(kept)
    assert kept == want, (name, "killed: User/BackUp does not hold the committed drawing", differences(kept, want))
    proc, main_window, hand = openers.start_with_hand(d, app, [], os.path.join(tmp, "restart.map"))
    try:
        m = hand.wait_map(lambda m: m.lines() == len(want))
        assert m.lines() == len(want) and m.digest() == digest, (name, "the restart shows", m.note, len(want))
        e2e.finish(d, proc, main_window)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    assert arranged(backup(app)[0]) == want, (name, "the restart's close changed the backup")


def closed(d, source, tmp, name, start_state, wanted, arranged):
    proc, main_window, _, app, path, written, want = with_state_standing(d, source, tmp, name, "close", start_state,
                                                                              wanted)
    try:
        e2e.finish(d, proc, main_window)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    kept = arranged(backup(app)[0])
    assert kept == want, (name, "closed: User/BackUp does not hold the committed drawing", differences(kept, want))
    assert e2e.read(path) == written, (name, "the close changed the drawing's file")


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        for name, start_state, wanted, arranged in STATES:
            if sys.argv[2:] and name not in sys.argv[2:]:
                continue
            killed(d, source, os.path.join(tmp, name + "_kill"), name, start_state, wanted, arranged)
            closed(d, source, os.path.join(tmp, name + "_close"), name, start_state, wanted, arranged)
            print("end to end: %s: a kill and a close keep the committed drawing" % name)
    print("end to end: the marker layout, the two-piece sleeve's hand-over and a range apart leave the "
          "committed drawing in User/BackUp at a kill and at a close, and the close leaves the file as it was")


if __name__ == "__main__":
    main()
