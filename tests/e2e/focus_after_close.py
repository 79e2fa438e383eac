"""End to end: the keyboard goes back to the drafting window after a window closes or hides
itself, and nothing typed lands in the guidance line `info`.

Every opener of openers.OPENERS (the program's menu rows, pad cells and canvas picks) is run on a
drawing of all the lines the openers pick; each window that comes up is closed by its close box
(a window opened from another one first, then that one). After each, the key L starts the line
tool at once and two clicks on the canvas draw a line: the screen map's line count grows by one,
the guidance line does not end in the letter typed, and User/BackUp written at the normal close
holds the start drawing's lines and each drawn line, one tenth of the canvas long.

A second session takes the roads on which a window hides itself after handing its piece over
(SELF_HIDE): L typed at once drops the piece following the mouse and starts the line tool, and
two clicks draw a line.

A third session takes the roads on which a panel of the drafting window itself closes or the
toolbar changes the view (PANEL_ROADS), leaving the keyboard on a pad, a button or a panel put
away: the print panel's キャンセル, the storage box closed by its own button and on the toolbar,
the size table closed by its strip, 全体表示 on the toolbar. After each, L and two clicks draw a
line, and User/BackUp holds the start drawing's lines and each drawn line.

The windows are opened as openers.py opens them; the canvas points come from the view the screen
map's note gives, so no pixel is fixed.

Usage (inside an X server, e.g. xvfb-run): focus_after_close.py <program folder> [panels]
With "panels" only the third session runs (for a second screen size).
"""

import math
import os
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import openers  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

# The roads on which a window hands its piece over and hides itself: the opener, then the
# presses in its window, each (control, columns, rows, cell counted from 1 along the rows) on a
# picture of cells, or (control,) on a button.
SELF_HIDE = (
    ("collar type", (("Pic衿", 3, 6, 4), ("Com_衿1実行",))),        # type 4, then 実　行
    ("collar type", (("Pic衿", 3, 6, 18),)),                       # type 18 hands over at the press
    ("sleeve", (("PicM", 4, 5, 1), ("Com_実行1",))),               # style 1, then 実行
    ("automatic collar", (("Pic0", 3, 5, 1), ("Command2",))),      # menu cell 1, then 実　行
    ("seam allowance", (("Com_実行",),)),
    ("lining", (("Button_裏地_実行",),)),
)
# The roads on which a panel of the drafting window closes: the opener that shows it (None:
# none) and a control of the panel, in sight once it is up, then the presses in the drafting window, each (control, columns, rows, cell counted from
# 1 along the rows) on a picture of cells, or (control,) on a button. "a|b" names the one of two
# controls in sight (the small and the large layout's tool pad).
PANEL_ROADS = (
    ("the print panel's キャンセル", "printing", "Com印刷止1", (("Com印刷止1",),)),
    ("the storage box closed by its own button", "storage box", "Img_k表示", (("Img_k表示",),)),
    ("the storage box closed on the toolbar", "storage box", "Img_k表示", (("Pic7", 4, 8, 1),)),
    ("the size table closed by its strip", None, None, (("Pic1|Pic1_2", 3, 5, 12), ("Picサイズ測定", 1, 11, 11))),
    ("全体表示 on the toolbar", None, None, (("Pic7", 4, 8, 7),)),
)
LETTER = "l"
# What the guidance line shows once the line tool has started.
LINE_TOOL = "< 直 線 >"
# How long a step waits for the state it needs: a loaded machine may keep the program from
# answering for seconds, and a step that gets its state goes on at once.
DEADLINE = 30.0
# The openers without a title that bring a window all the same (one without a title of its own);
# the other openers without a title start a tool of the drafting window itself.
UNTITLED_WINDOWS = ("pleats",)


def other_windows(d):
    """The windows over the drafting window, but a tip shown under the pointer (a window the
    window system does not manage, which goes as the pointer moves on)."""
    def tip(w):
        try:
            return w.get_attributes().override_redirect
        except Exception:
            return True
    return [(w, t) for w, t in e2e.top_windows(d) if openers.DRAFTING_MARK not in t and not tip(w)]


def drafting_active(hand, seconds=DEADLINE):
    """Waits until the drafting window is the active window and the only one shown (a tip under
    the pointer, a window without a title or controls, aside)."""
    def alone_and_active(m):
        shown = [w for w in m.windows.values() if w["title"] or w["controls"]]
        return shown and all(openers.DRAFTING_MARK in w["title"] for w in shown) and shown[0]["active"]
    m = hand.wait_map(alone_and_active, seconds)
    if not (m and alone_and_active(m)):
        raise AssertionError("the drafting window did not come back: %s" % [w["title"] for w in m.windows.values()]
                             if m else "no screen map")
    return m


def close_all(d, hand):
    """Closes the windows over the drafting window by their close boxes, the one opened last
    first, each once it is gone from the screen, until the drafting window is back."""
    for _ in range(4):
        others = other_windows(d)
        if not others:
            break
        window = others[-1][0]
        e2e.close_request(d, window)
        deadline = time.time() + DEADLINE
        while time.time() < deadline and any(w == window for w, _ in other_windows(d)):
            hand.settle(0.2)
    return drafting_active(hand)


def free_points(m, k):
    """Two screen points of the canvas a tenth of its width apart, in the strip below the start
    drawing, a place of their own for each `k` (a click on a line drawn before would catch its
    end), and the model distance between them under the map's view."""
    canvas = openers.named_control(m, "pic9")
    kx = openers.view(m)[0]
    y = canvas["y"] + canvas["h"] - 12 - 16 * (k % 4)
    x1 = canvas["x"] + canvas["w"] // 5 + (k // 4) * canvas["w"] // 8
    x2 = x1 + canvas["w"] // 10
    return (x1, y), (x2, y), (x2 - x1) / abs(kx)


def guidance(m):
    return (openers.named_control(m, "info") or {}).get("text") or ""


def letter_draws_a_line(hand, m, road, k):
    """L typed now, then two canvas clicks: one line more, and the guidance line took no letter.
    Ends the tool with a right click, as a user does before the next window; the length drawn."""
    before = m.lines()
    first, second, length = free_points(m, k)
    hand.key(LETTER)
    # The map is rewritten on a timer, which may come before the program has taken the events
    # sent: each step waits for the state it brings, as a user looks for it.
    m = hand.wait_map(lambda m: LINE_TOOL in guidance(m), DEADLINE)
    assert LINE_TOOL in guidance(m), "%s: L started no line tool: %r" % (road, guidance(m))
    assert not guidance(m).endswith(LETTER), "%s: the letter typed went into the guidance line: %r" % (
        road, guidance(m))
    hand.click(*first)
    hand.click(*second)
    m = hand.wait_map(lambda m: m.lines() != before, DEADLINE)
    assert m.lines() == before + 1, "%s: L and two clicks drew no line (%s lines, %s before)" % (
        road, m.lines(), before)
    hand.click(first[0], first[1], button=3)
    menu_back(hand, road)
    return length


def menu_back(hand, road):
    """Waits for the main menu, which a right click that ends a tool brings back: the next opener
    reads the menu's place, and a map from before the click would show it away."""
    m = hand.wait_map(lambda m: openers.named_control(m, openers.MAIN_MENU), DEADLINE)
    assert m and openers.named_control(m, openers.MAIN_MENU), "%s: the right click left the main menu away" % road


def start(d, tmp, name):
    app = e2e.program_copy(sys.argv[1], os.path.join(tmp, name))
    drawing = os.path.join(tmp, name + ".tca")
    with open(drawing, "wb") as f:
        f.write(e2e.drawing_bytes(drawing, list(openers.PICK_LINES.values())))
    proc, main_window, hand = openers.start_with_hand(d, app, [drawing], drawing + ".map")
    return app, proc, main_window, hand


def closed_by_close_box(d, tmp):
    app, proc, main_window, hand = start(d, tmp, "close_box")
    lengths, closed = [], []
    try:
        for opener in openers.OPENERS:
            title = openers.open_window(hand, opener, openers.PICK_LINES, DEADLINE)
            assert title == (opener.title or ""), "%s: no window (%r)" % (opener.name, title)
            if opener.name in UNTITLED_WINDOWS:
                # A window without a title of its own to wait for: any window over the drafting one.
                deadline = time.time() + DEADLINE
                while time.time() < deadline and not other_windows(d):
                    hand.settle(0.2)
                assert other_windows(d), "%s: no window came up" % opener.name
            if not other_windows(d):
                # A tool of the drafting window itself: a right click ends it. The product label's
                # panel closes by the close button of its pad (button 3 of the pad's cells, which
                # lie 3 x 2 on small screens and 5 x 1 on large ones).
                m = hand.control_map()
                pad = openers.named_control(m, "Pic16")
                if opener.name == "product label" and pad:
                    columns, rows = (5, 1) if pad["w"] > 3 * pad["h"] else (3, 2)
                    hand.click(int(pad["x"] + 2.5 * pad["w"] / columns), int(pad["y"] + 0.5 * pad["h"] / rows))
                    hand.wait_map(lambda m: not openers.named_control(m, "Pic16"), DEADLINE)
                m = hand.control_map()
                canvas = openers.named_control(m, "pic9")
                hand.click(canvas["x"] + canvas["w"] // 2, canvas["y"] + canvas["h"] - 10, button=3)
                menu_back(hand, opener.name)
                continue
            m = close_all(d, hand)
            lengths.append(letter_draws_a_line(hand, m, opener.name + " closed", len(lengths)))
            closed.append(opener.name)
        e2e.finish(d, proc, main_window)
    finally:
        if proc.poll() is None:
            proc.kill()
    backup_holds_the_lines(app, lengths)
    return closed


def backup_holds_the_lines(app, lengths):
    """User/BackUp written at the normal close holds the start drawing's lines (its points are no
    lines) and one line of each length drawn."""
    start_lines = {(p[:2], p[2:]) for p in openers.PICK_LINES.values() if p[:2] != p[2:]}
    lines = [(begin, end) for _, begin, end in hd.backup_lines(app)]
    drawn = [line for line in lines if line not in start_lines]
    assert len(lines) == len(start_lines) + len(lengths) == len(start_lines) + len(drawn), (lengths, lines)
    # The backup keeps its own order of lines; the views differ, so the lengths are compared as sets.
    for drawn_length, length in zip(sorted(math.dist(*line) for line in drawn), sorted(lengths)):
        assert abs(drawn_length - length) <= 0.05 * length, (drawn_length, length)


def in_sight(m, window_title, names):
    """The first control named in `names` ("a|b") of the window whose title holds `window_title`,
    or of the drafting window when it is None; None when it is not in sight."""
    for window in m.windows.values():
        if (window_title or openers.DRAFTING_MARK) in window["title"] and \
                (window_title is None) == (openers.DRAFTING_MARK in window["title"]):
            return next((c for c in window["controls"] if c["name"] in names.split("|")), None)
    return None


# The place and time of the last press (ANY_PLACE: one made elsewhere, by an opener, that may
# have been on any place): a press on the same place follows it after the time a double click
# takes, so that it is a click of its own.
ANY_PLACE = "any"
last_press = [None, 0.0]
DOUBLE_CLICK_SECONDS = 0.6


def press(hand, window_title, spot):
    """A press on a control of the window whose title holds `window_title`, or of the drafting
    window when it is None, once the control is in sight."""
    m = hand.wait_map(lambda m: in_sight(m, window_title, spot[0]), DEADLINE)
    c = m and in_sight(m, window_title, spot[0])
    assert c, "%s is not in sight: %s" % (spot[0], [(w["title"], sorted(c["name"] for c in w["controls"]))
                                                    for w in m.windows.values()] if m else "no screen map")
    if len(spot) == 1:
        point = (c["x"] + c["w"] // 2, c["y"] + c["h"] // 2)
    else:
        _, columns, rows, cell = spot
        point = (int(c["x"] + ((cell - 1) % columns + 0.5) * c["w"] / columns),
                 int(c["y"] + ((cell - 1) // columns + 0.5) * c["h"] / rows))
    if last_press[0] in (point, ANY_PLACE):
        hand.settle(max(0.0, last_press[1] + DOUBLE_CLICK_SECONDS - time.time()))
    hand.click(*point)
    last_press[:] = [point, time.time()]


def hidden_after_hand_over(d, tmp):
    _, proc, main_window, hand = start(d, tmp, "self_hide")
    try:
        for k, (name, spots) in enumerate(SELF_HIDE):
            opener = openers.by_name(name)
            assert openers.open_window(hand, opener, openers.PICK_LINES, DEADLINE) == opener.title, name
            for spot in spots:
                press(hand, opener.title, spot)
            m = drafting_active(hand)
            letter_draws_a_line(hand, m, name + " hid itself after " + spots[-1][0], k)
        e2e.finish(d, proc, main_window)
    finally:
        if proc.poll() is None:
            proc.kill()


def panels_closed(d, tmp):
    app, proc, main_window, hand = start(d, tmp, "panels")
    lengths = []
    try:
        for name, opener, shown, spots in PANEL_ROADS:
            if opener:
                assert openers.open_window(hand, openers.by_name(opener), openers.PICK_LINES, DEADLINE) == "", name
                # The panel up, and the press that opened it apart from the next one.
                m = hand.wait_map(lambda m: in_sight(m, None, shown), DEADLINE)
                assert in_sight(m, None, shown), "%s: the panel did not come up" % name
                last_press[:] = [ANY_PLACE, time.time()]
            for spot in spots:
                press(hand, None, spot)
            m = drafting_active(hand)
            lengths.append(letter_draws_a_line(hand, m, name, len(lengths)))
        e2e.finish(d, proc, main_window)
    finally:
        if proc.poll() is None:
            proc.kill()
    backup_holds_the_lines(app, lengths)


def main():
    d = display.Display()
    size = "%dx%d" % (d.screen().width_in_pixels, d.screen().height_in_pixels)
    with e2e.workspace("drimosa_e2e_") as tmp:
        if sys.argv[2:] == ["panels"]:
            panels_closed(d, tmp)
            print("focus after close at %s: L and two clicks drew a line after each of %d panel roads" % (
                size, len(PANEL_ROADS)))
            return
        closed = closed_by_close_box(d, tmp)
        hidden_after_hand_over(d, tmp)
        panels_closed(d, tmp)
    print("focus after close at %s: L and two clicks drew a line after each of %d windows closed (%s), %d hid "
          "themselves and %d panel roads" % (size, len(closed), ", ".join(closed), len(SELF_HIDE), len(PANEL_ROADS)))


if __name__ == "__main__":
    main()
