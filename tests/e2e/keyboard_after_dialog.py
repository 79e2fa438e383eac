"""End to end: the keyboard after a dialog, in the real DrimosaApp under an X server, once with
no window manager and once under one (openbox).

On a drawing of the openers' lines, each road takes a dialog and then L typed on the keyboard
and two canvas clicks must draw a line (the screen map's line count grows by one):

- the print at 1/2 chosen in its scale list, the keyboard left there; then Ctrl+S and the save
  dialog cancelled with Escape, and again answered with a new file's name (the file is written):
  the print ends;
- with no view: the file menu's " 保　　存" cancelled, and " 開 く Ⅰ" cancelled (its question
  about the changed drawing answered no with Escape first).

After each dialog the drafting window is the active one again. User/BackUp written at the
normal close holds the lines the drawing showed at the close (the save cleans up the start
drawing's single points).

Windows are found through the program's screen map (DRIMOSA_CONTROL_MAP, see openers.py), so the
same steps run with and without a window manager.

Usage (inside an X server, e.g. xvfb-run): keyboard_after_dialog.py <program folder>
"""

import os
import subprocess
import sys
import time

from Xlib import X, display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import openers  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

SAVE = openers.Opener("save", openers.FILE, " 保　　存", False, (), None, None)
OPEN = openers.Opener("open", openers.FILE, " 開 く Ⅰ", False, (), None, None)


def client_window(d, mark):
    """The mapped window whose title holds `mark`, a top-level one or one a window manager framed."""
    windows = d.screen().root.query_tree().children
    while windows:
        deeper = []
        for w in windows:
            try:
                if w.get_attributes().map_state == X.IsViewable:
                    name = w.get_full_property(d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING"))
                    title = name.value.decode("utf-8") if name else (w.get_wm_name() or "")
                    if mark in title:
                        return w
                    deeper.extend(w.query_tree().children)
            except Exception:
                continue
        windows = deeper
    raise AssertionError("no window: " + mark)


def window_manager(d):
    """openbox started on the display, once it manages the screen."""
    manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    check = d.intern_atom("_NET_SUPPORTING_WM_CHECK")
    deadline = time.time() + 20
    while time.time() < deadline:
        if d.screen().root.get_full_property(check, X.AnyPropertyType):
            return manager
        time.sleep(0.2)
    manager.kill()
    raise AssertionError("the window manager did not start")


def drafting_active(hand, road, seconds=30.0):
    """The map once the drafting window is the only window and the active one."""
    m = hand.wait_map(lambda m: all(openers.DRAFTING_MARK in w["title"] for w in m.windows.values()) and
                      any(w["active"] for w in m.windows.values()), seconds)
    windows = [(w["title"], w["active"]) for w in m.windows.values()] if m else []
    assert m and all(active for _, active in windows), "%s: the drafting window is not active again: %s" % (
        road, windows)
    return m


def dialog_up(hand, road, seconds=10.0):
    """Waits for a dialog (a window other than the drafting window) to have the keyboard; its
    title, or None when none came up within `seconds`."""
    m = hand.wait_map(lambda m: any(w["active"] and openers.DRAFTING_MARK not in w["title"]
                                    for w in m.windows.values()), seconds)
    dialog = m and next((w for w in m.windows.values()
                         if w["active"] and openers.DRAFTING_MARK not in w["title"]), None)
    return dialog["title"] if dialog else None


def escape(hand, road, title):
    """Escape typed at the dialog `title`, and the dialog gone."""
    hand.key("Escape")
    m = hand.wait_map(lambda m: all(w["title"] != title for w in m.windows.values()), 30.0)
    assert m and all(w["title"] != title for w in m.windows.values()), "%s: Escape left %s up" % (road, title)


def letter_draws_a_line(hand, m, road, k):
    """L typed now and two canvas clicks below the drawing: one line more; a right click ends
    the tool."""
    before = m.lines()
    canvas = openers.named_control(m, "pic9")
    y = canvas["y"] + canvas["h"] - 14 - 18 * (k % 5)
    x1 = canvas["x"] + canvas["w"] // 5 + (k // 5) * canvas["w"] // 8
    hand.key("l")
    hand.click(x1, y)
    hand.click(x1 + canvas["w"] // 10, y)
    m = hand.wait_map(lambda m: m.lines() == before + 1, 5.0)
    assert m.lines() == before + 1, "%s: L and two clicks drew no line (%s lines, %s before)" % (
        road, m.lines(), before)
    hand.click(x1, y, button=3)


def print_at_half(hand, road):
    """The print of the drawing at 1/2 chosen in its scale list, the keyboard left there."""
    opened = openers.open_window(hand, openers.by_name("printing"), openers.PICK_LINES, 10.0)
    assert opened == "", "%s: the print did not open (%r)" % (road, opened)
    openers.choose_down(hand, "Cmb印刷倍率", 1, "1/2", road + ": ")


def roads(tmp):
    """(name, steps) of each road; the steps take the dialog and leave it answered."""
    def ctrl_s_escape(hand, road):
        print_at_half(hand, road)
        hand.key("ctrl+s")
        title = dialog_up(hand, road)
        assert title, "%s: no dialog came up" % road
        escape(hand, road, title)

    def ctrl_s_saved(hand, road):
        print_at_half(hand, road)
        hand.key("ctrl+s")
        assert dialog_up(hand, road), "%s: no dialog came up" % road
        saved = os.path.join(tmp, "saved_%d" % int(time.time() * 1000))
        hand.key("ctrl+a")
        hand.xdo("type", "--delay", "20", saved)
        hand.key("Return")
        hand.wait_map(lambda m: len(m.windows) == 1)
        assert os.path.exists(saved + ".tca"), "%s: the drawing was not saved" % road

    def menu_escape(opener, dialogs):
        def steps(hand, road):
            assert openers.open_window(hand, opener) == "", "%s: the menu row was not pressed" % road
            for _ in range(dialogs):
                title = dialog_up(hand, road)
                assert title, "%s: no dialog came up" % road
                escape(hand, road, title)
        return steps

    # 開くⅠ on the drawing changed by the line drawn before asks first whether to save it: Escape
    # answers no, and the open dialog follows.
    return (("Ctrl+S over the print at 1/2, Escape", ctrl_s_escape),
            ("Ctrl+S over the print at 1/2, saved", ctrl_s_saved),
            ("保存, Escape", menu_escape(SAVE, 1)),
            ("開くⅠ, Escape", menu_escape(OPEN, 2)))


def session(d, source, tmp, name, managed):
    manager = window_manager(d) if managed else None
    try:
        app = e2e.program_copy(source, os.path.join(tmp, name))
        drawing = os.path.join(tmp, name + ".tca")
        with open(drawing, "wb") as f:
            f.write(e2e.drawing_bytes(drawing, list(openers.PICK_LINES.values())))
        screen_map = drawing + ".map"
        proc = e2e.start(app, [drawing], control_map=screen_map)
        hand = openers.Hand(screen_map, proc)
        m = hand.wait_map(lambda m: openers.named_control(m, "pic9") and openers.named_control(m, openers.MAIN_MENU),
                          20.0)
        drawn = 0
        try:
            for k, (road, steps) in enumerate(roads(tmp)):
                road = "%s (%s)" % (road, name)
                steps(hand, road)
                m = drafting_active(hand, road)
                letter_draws_a_line(hand, m, road, k)
                drawn += 1
            shown = hand.control_map().lines()
            e2e.close_request(d, client_window(d, e2e.TITLE_MARK))
            e2e.wait_end(proc, "the close request")
        finally:
            if proc.poll() is None:
                proc.kill()
        lines = hd.backup_lines(app)
        assert drawn == len(roads(tmp)) and len(lines) == shown, "%s: User/BackUp holds %d lines, %d shown" % (
            name, len(lines), shown)
    finally:
        if manager:
            manager.kill()
            manager.wait()


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        session(d, source, tmp, "alone", False)
        session(d, source, tmp, "managed", True)
    print("end to end: after every dialog the drafting window had the keyboard and drew, "
          "with and without a window manager")


if __name__ == "__main__":
    main()
