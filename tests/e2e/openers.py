"""The ways a user opens the program's windows, for the end-to-end drivers: each opener is the
main-menu row hovered, the submenu row pressed (Shift held where the row asks for it), the
drawing's own lines picked on the canvas and the title of the window that comes up.

An opener runs on a hand (Hand: the program's screen map, see platform/control_map.h, read and
the mouse and keys driven through xdotool). Menu rows are found from the drawn menus' places in the screen map and the rows the program
lists (app/menus.cpp); canvas picks from the view the map's note gives (program/main.cpp), so no
pixel is fixed.
"""

import collections
import itertools
import os
import re
import subprocess
import time

from Xlib import X, Xatom, display
from Xlib.ext import xtest
from Xlib.protocol import event as xevent

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir)
MAIN_MENU = "PicMenu1"
BATCH_MENU = "Pic一括Menu"
# The main menu's rows that open a drawn submenu: (picture, rows of app/menus.cpp).
SUBMENUS = {
    " ファイル  　・": ("PicMenu2", "Menu_File_Rows"),
    " 裁 縫 箱　　・": ("PicMenu5", "Menu_Sewing_Rows"),
    " パーツ処理　・": ("PicMenu6", "Menu_Parts_Rows"),
}
DRAFTING_MARK = "パターンCAD"   # in the drafting window's title
FILE, SEWING, PARTS = " ファイル  　・", " 裁 縫 箱　　・", " パーツ処理　・"
# Not a main-menu row: the lines are Shift-clicked into a selection and a right click on the
# canvas brings the batch menu (BATCH_MENU) in the main menu's place.
BATCH = "batch"


# ---- the screen map ----------------------------------------------------------------------------

class Screen_Map:
    def __init__(self, text):
        self.tick = 0
        self.synced, self.sync_window = None, None
        self.note = ""
        self.end = False
        self.windows = {}     # id -> dict
        self.controls = []    # dicts
        for raw in text.split("\n"):
            f = raw.split("\t")
            if f[0] == "tick" and len(f) > 1:
                self.tick = int(f[1])
            elif f[0] == "sync" and len(f) > 2:
                self.synced, self.sync_window = int(f[1]), int(f[2])
            elif f[0] == "note" and len(f) > 1:
                self.note = f[1]
            elif f[0] == "end":
                self.end = True
            elif f[0] == "window" and len(f) >= 9:
                self.windows[int(f[1])] = dict(id=int(f[1]), x=int(f[2]), y=int(f[3]), w=int(f[4]), h=int(f[5]),
                                               active=f[6] == "1", modal=f[7] == "1", title=f[8], controls=[],
                                               text="", folder=None)
            elif f[0] == "text" and len(f) >= 3 and int(f[1]) in self.windows:
                self.windows[int(f[1])]["text"] = f[2]
            elif f[0] == "folder" and len(f) >= 3 and int(f[1]) in self.windows:
                self.windows[int(f[1])]["folder"] = f[2]
            elif f[0] == "control" and len(f) >= 9:
                c = dict(window=int(f[1]), x=int(f[2]), y=int(f[3]), w=int(f[4]), h=int(f[5]), kind=f[6],
                         index=int(f[7]), name=f[8], text=f[9] if len(f) > 9 else None)
                self.controls.append(c)
                if c["window"] in self.windows:
                    self.windows[c["window"]]["controls"].append(c)

    def lines(self):
        return int(self.note.split()[1]) if self.note.startswith("lines ") else None

    def digest(self):
        """The drawing's digest the note gives (see drawing_digest), None without one."""
        f = self.note.split()
        return f[f.index("digest") + 1] if "digest" in f else None


def read_map(path):
    try:
        with open(path, encoding="utf-8") as f:
            return Screen_Map(f.read())
    except (OSError, ValueError):
        return None

# The marker's first word (platform/control_map.h) and its numbers, rising through the run so
# that a marker of an earlier hand never answers a later one.
SYNC_MARK = 0x44524D53
SYNC_SERIALS = itertools.count(int(time.time() * 1000) % (1 << 30))

def dropped_list(d, before, box, seconds):
    """The list dropped from the combo box `box` (a map control) once it is on the screen, None
    when none came within `seconds`: a top-level window not among the ids `before`, as wide as
    the box at least, over its columns and taller than it (a tip under the pointer is none)."""
    import startup_shutdown as e2e
    deadline = time.time() + seconds
    while time.time() < deadline:
        for w, _ in e2e.top_windows(d):
            if w.id in before:
                continue
            try:
                g = w.get_geometry()
                at = g.root.translate_coords(w, 0, 0)
            except Exception:
                continue
            if g.width >= box["w"] - 4 and at.x <= box["x"] + box["w"] // 2 <= at.x + g.width and g.height > box["h"]:
                return w
        time.sleep(0.1)
    return None


def choose_down(hand, name, steps, want, what=""):
    """In the locked combo box `name` (a map control), the entry `steps` below its first one
    chosen with the keyboard, as a user does it: the list's arrow clicked, and the keys typed
    once the list is on the screen (under a window manager a click reaches the program only once
    the manager lets it through, and keys typed before that went to the window that had the
    keyboard; a click on the box's text drops no list to wait for). Waits until the box shows
    `want`, however long a loaded machine keeps the program busy; fails the run if it never
    does. `what` leads each failure's message."""
    import startup_shutdown as e2e
    box = hand.control(name)
    shown_before = box.get("text")
    d = display.Display()
    try:
        before = {w.id for w, _ in e2e.top_windows(d)}
        hand.click(box["x"] + box["w"] - 6, box["y"] + box["h"] // 2)
        listed = dropped_list(d, before, box, 30.0)
    finally:
        d.close()
    assert listed, "%sthe click on the arrow of %s brought no list" % (what, name)
    for _ in range(steps):
        hand.key("Down")
    hand.key("Return")
    m = hand.wait_map(lambda m: (named_control(m, name) or {}).get("text") == want, 30.0)
    shown = (named_control(m, name) or {}).get("text")
    assert shown == want, "%s%s was not chosen in %s (it showed %r before the click, %r after the keys)" % (
        what, want, name, shown_before, shown)


# ---- the hand ------------------------------------------------------------------------------------

class Hand:
    """The program's screen map read and its mouse and keys driven through xdotool. Every event
    goes through note() first (a driver that logs its events overrides it). The mouse goes
    through the X server's test extension directly (quicker than a program started for each
    move), the keys through xdotool."""

    x_display = None
    clicked = False   # a mouse button went since the program last took the events sent

    def __init__(self, map_path, proc):
        self.map_path, self.proc = map_path, proc

    def note(self, text):
        pass

    def settle(self, seconds=0.12):
        time.sleep(seconds)

    def move(self, x, y):
        if self.x_display is None:
            self.x_display = display.Display()
        xtest.fake_input(self.x_display, X.MotionNotify, x=int(x), y=int(y))
        self.x_display.sync()

    def button(self, button, down):
        xtest.fake_input(self.x_display, X.ButtonPress if down else X.ButtonRelease, int(button))
        self.x_display.sync()
        self.clicked = True

    def press(self, x, y, button):
        """A click of `button` at (x, y) without a note (wheel notches are buttons 4 and 5)."""
        self.move(x, y)
        self.settle(0.05)
        self.button(button, True)
        self.button(button, False)

    def xdo(self, *args):
        """xdotool run with `args`. Keys and typing go once the program has taken the clicks
        before them: the X server gives a key to the window that has the keyboard when it takes
        the key, and a click that gives the keyboard to another window (the canvas after a
        panel) does so only when the program takes it; a user types once he sees where his
        click went."""
        if self.clicked and args and args[0] in ("key", "type", "keydown", "keyup"):
            self.taken()
        subprocess.run(["xdotool"] + [str(a) for a in args], check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def current_map(self):
        return read_map(self.map_path)

    def control_map(self):
        """The map once the program has taken the events sent before the call and rewritten the
        map after them (answered_map): it shows what those events did, however busy the machine.
        A state that comes later (a window a handler opens on a timer) is waited for (wait_map)."""
        return self.answered_map(1, 10.0)

    def taken(self, seconds=10.0):
        """The map once the program has taken every event sent before the call: a marker sent to
        the map's sync window comes to the program behind those events (platform/control_map.h).
        The map as it is without a sync window (not under X, or no map), once the program has
        ended or once `seconds` have passed."""
        deadline = time.time() + seconds
        self.clicked = False
        m = self.current_map()
        if m and m.sync_window:
            serial = next(SYNC_SERIALS)
            self.send_sync(m.sync_window, serial)
            while not (m and m.synced is not None and m.synced >= serial) and time.time() < deadline:
                if self.proc is not None and self.proc.poll() is not None:
                    break
                self.settle(0.05)
                m = self.current_map()
        return m

    def answered_map(self, ticks=2, seconds=20.0):
        """The map once the program has taken every event sent before the call (taken) and
        `ticks` rewrites came after that (none comes while a handler runs; a message box a
        handler opens is in them). Without a sync window (not under X), `ticks` rewrites after
        the call. The last map read once `seconds` have passed."""
        deadline = time.time() + seconds
        m = self.taken(seconds)
        start = m.tick if m else -1
        while time.time() < deadline:
            if self.proc is not None and self.proc.poll() is not None:
                break
            self.settle(0.05)
            m = self.current_map()
            if m and m.tick >= start + ticks:
                return m
        return self.current_map()

    def send_sync(self, window, serial):
        if self.x_display is None:
            self.x_display = display.Display()
        target = self.x_display.create_resource_object("window", window)
        marker = xevent.ClientMessage(window=target, client_type=Xatom.INTEGER,
                                      data=(32, [SYNC_MARK, serial, 0, 0, 0]))
        target.send_event(marker, event_mask=0, propagate=False)
        self.x_display.sync()

    def wait_map(self, predicate, seconds=10.0):
        """The first map that satisfies `predicate` (a map's answer to the events before it, read
        until it comes), or the last map read once `seconds` have passed: a step waits for the
        state it needs, however busy the machine, not for a time."""
        deadline = time.time() + seconds
        m = self.control_map()
        while not (m and predicate(m)) and time.time() < deadline:
            if self.proc is not None and self.proc.poll() is not None:
                break
            self.settle(0.1)
            m = self.current_map()
        return m

    def control(self, name, seconds=30.0):
        """The control `name` once a map shows it: a control that a click brings (the batch menu
        after a right click, a box's grid after its row) may show only seconds later on a busy
        machine. `name` may list controls that stand in one another's place (named_control).
        Fails the run when none shows."""
        m = self.wait_map(lambda m: named_control(m, name), seconds)
        c = m and named_control(m, name)
        assert c, "%s is not on the screen" % name
        return c

    def click(self, x, y, button=1):
        self.note("click %d %d %d" % (x, y, button))
        self.press(x, y, button)

    def drag(self, a, b, button=1):
        """A drag of `button` from `a` to `b` (the middle button moves the canvas's view)."""
        self.note("drag %d %d -> %d %d button %d" % (a + b + (button,)))
        self.move(*a)
        self.button(button, True)
        for k in range(1, 5):
            self.move(a[0] + (b[0] - a[0]) * k // 4, a[1] + (b[1] - a[1]) * k // 4)
            self.settle(0.03)
        self.button(button, False)

    def hover(self, x, y):
        self.note("hover %d %d" % (x, y))
        self.move(x - 1, y)
        self.settle(0.2)
        self.move(x, y)
        self.settle(0.1)

    def shift(self, down):
        self.note("key%s shift" % ("down" if down else "up"))
        self.xdo("keydown" if down else "keyup", "shift")

    def key(self, name):
        self.note("key %s" % name)
        self.xdo("key", name)

    def wait_title(self, title, seconds, active=False):
        """Waits for a window whose title holds `title` (not the drafting window); with `active`,
        until that window has the keyboard (a key sent before goes to the window it covers)."""
        self.note("wait %r" % title)
        deadline = time.time() + seconds
        while time.time() < deadline:
            m = self.current_map()
            if m and any(title in w["title"] and DRAFTING_MARK not in w["title"] and (w["active"] or not active)
                         for w in m.windows.values()):
                return True
            if self.proc.poll() is not None:
                return False
            self.settle(0.2)
        return False


# ---- the openers -----------------------------------------------------------------------------

def menu_rows(array, source=SOURCE):
    """The rows of a drawn menu as the program lists them: row 1 first (the empty first row)."""
    with open(os.path.join(source, "app", "menus.cpp"), encoding="utf-8") as f:
        text = f.read()
    body = re.search(r"const char\* const " + array + r"\[\] = \{(.*?)\n\};", text, re.S).group(1)
    return re.findall(r'"((?:[^"\\]|\\.)*)"', body)


def row_of(rows, caption):
    return rows.index(caption) + 1


# The lines of the drawing an opener picks, by name: (x1, y1, x2, y2) in model units. A driver's
# start drawing holds them (monkey.start_drawing).
PICK_LINES = {
    "back neckline": (100000, 550000, 200000, 550000),
    "front neckline": (200000, 550000, 320000, 550000),
    "back armhole": (450000, 500000, 450000, 730000),
    "front armhole": (650000, 500000, 650000, 720000),
    "part bottom": (500000, 400000, 700000, 400000),
    "part top": (500000, 100000, 700000, 100000),
    # the corners of a print range around the drawing
    "print corner 1": (50000, 50000, 50000, 50000),
    "print corner 2": (1050000, 780000, 1050000, 780000),
    # an under collar's outline, five lines end to end
    "collar 1": (1100000, 900000, 1190000, 900000),
    "collar 2": (1190000, 900000, 1270000, 850000),
    "collar 3": (1270000, 850000, 1270000, 800000),
    "collar 4": (1270000, 800000, 1100000, 800000),
    "collar 5": (1100000, 800000, 1100000, 900000),
    # a bodice's back neckline, back shoulder, front shoulder and centre front
    "bodice 1": (1100000, 125000, 1180000, 100000),
    "bodice 2": (1180000, 100000, 1300000, 145000),
    "bodice 3": (1400000, 145000, 1520000, 100000),
    "bodice 4": (1600000, 180000, 1600000, 700000),
    # an empty place of the canvas, right-clicked for the batch menu
    "batch spot": (300000, 650000, 300000, 650000),
}
# Picks that are places on the canvas, not lines: where the screen shows the canvas smaller than
# they lie, they are placed at the nearest edge of the canvas it is given.
CANVAS_PICKS = ("print corner 1", "print corner 2")
COLLAR_OUTLINE = tuple("collar %d" % k for k in range(1, 6))
BODICE = tuple("bodice %d" % k for k in range(1, 5))

Opener = collections.namedtuple("Opener", "name main row shift picks title run cells inside", defaults=((), None))

# title: the window that comes up (None where the tool works in the drafting window itself);
# run: the name (or a button's caption) of its control that hands the result to the drawing, or
# a tuple of such names where the window has one for each of its frames;
# cells: instead of a menu row, the cells pressed: (picture, or pictures "A|B" of which the screen
# shows one, columns, rows, cell counted from 1 along the rows); inside: (title, left, top) where the window opens from another one, the
# window titled so opened first and then pressed at (left, top) twips from its corner.
OPENERS = [
    Opener("sleeve", SEWING, " 袖の自動作図", False, ("back armhole", "front armhole"), "袖", ("Com_実行1", "Com_実行2")),
    Opener("collar type", SEWING, " 衿の自動作図", False, ("back neckline", "front neckline"), "Form4", "Com_衿1実行"),
    Opener("automatic collar", SEWING, " 衿の自動作図", True, ("back neckline", "front neckline"),
           "衿自動作図機能", ("Command2", "Com_実行2")),
    Opener("waistband", SEWING, " ベルト自動作図", False, ("back neckline", "front neckline"), "Save to Opion", None),
    Opener("templates", SEWING, " テンプレート", False, (), "Save to Opion", None),
    Opener("flare", SEWING, " フレアー", False, (), "Save to Opion", None),
    Opener("frill", SEWING, " フリル", False, ("part top",), "衿作図", None),
    Opener("grading", PARTS, "グレーデング", False, ("part bottom",), "パターン仕上げ", None),
    Opener("pleats", PARTS, " 切り開き", False, ("part bottom",), None, None),
    Opener("lining", PARTS, " 裏地作成", False, ("part bottom",), "パターン仕上げ", "Button_裏地_実行"),
    Opener("seam allowance", PARTS, " 縫い代", False, ("part bottom",), "パターン仕上げ", "Com_実行"),
    Opener("product label", PARTS, " 品番記入", False, (), None, None),
    Opener("rough cut", PARTS, " 粗断ち", False, (), None, None),
    Opener("block", FILE, " Quisel_TT", False, (), "Form1", "Com_BrellinへGO"),
    Opener("printing", FILE, " 印　　刷", False, ("print corner 1", "print corner 2"), None, None),
    Opener("storage box", None, None, False, (), None, None, (("Pic7", 4, 8, 1),)),
    Opener("pad library", None, None, False, (), "", None, (("Pic1|Pic1_2", 3, 5, 13),)),
    Opener("pad history", None, None, False, (), "履歴", None, (("Pic1|Pic1_2", 3, 5, 15),)),
    Opener("dxf save", FILE, " DXF保存", False, (), "DXF保存", None),
    Opener("serial plotter", FILE, " PLOT(RS232-C)", False, (), None, None),
    Opener("cutter", FILE, " セントロニクス", False, (), None, None),
    Opener("history", FILE, " 上書き履歴", False, (), "ファイルを開くには", None),
    Opener("top collar", BATCH, " 表　衿", False, COLLAR_OUTLINE, "衿作図", None),
    Opener("tailored collar", BATCH, " テーラー衿", False, BODICE, "衿作図", None),
    # the one-piece sleeve window's style menu, cell 20: column 4 of row 5, cells of 1425 x 2000
    # twips from (50, 100)
    Opener("two-piece sleeve", SEWING, " 袖の自動作図", False, ("back armhole", "front armhole"), "二枚袖", None,
           inside=("袖", 50 + 1425 * 3.5, 100 + 2000 * 4.5)),
]
TWIPS = 15   # twips in a pixel


def by_name(name):
    return next(o for o in OPENERS if o.name == name)


def named_control(m, name):
    """The map's control `name`, None when it does not show. `name` may list controls that stand
    in one another's place ("Pic1|Pic1_2": the picture of the small layout or, where the screen
    is larger, its twin): the first one shown."""
    for one in name.split("|"):
        found = next((c for c in m.controls if c["name"] == one), None)
        if found:
            return found
    return None


def row_point(menu, row, pitch):
    """The middle of row `row` of a drawn menu: rows of `pitch` pixels inside its 2-pixel border."""
    return menu["x"] + min(40, menu["w"] // 2), int(menu["y"] + 2 + (row - 0.5) * pitch)


def main_pitch(main):
    return (main["h"] - 4) / len(menu_rows("Menu_Edit_Rows"))


def view(m):
    """(kx, bx, ky, by) of the map's note: screen pixel = k * model + b; None without a canvas."""
    f = m.note.split()
    if "view" not in f:
        return None
    at = f.index("view")
    return tuple(float(v) for v in f[at + 1:at + 5])


def line_point(m, line):
    """The screen pixel of the middle of the line (x1, y1, x2, y2) under the canvas's view."""
    v = view(m)
    if not v:
        return None
    x1, y1, x2, y2 = line
    return int(round(v[0] * (x1 + x2) / 2 + v[1])), int(round(v[2] * (y1 + y2) / 2 + v[3]))


def pick_point(m, name, lines):
    """The screen pixel the pick of `name` clicks: the middle of its line; a place on the canvas
    (CANVAS_PICKS) kept inside the part of the canvas a click reaches."""
    point = line_point(m, lines[name])
    canvas = named_control(m, "pic9")
    if point and canvas and name in CANVAS_PICKS:
        inset = 6
        point = (min(max(point[0], canvas["x"] + inset), canvas["x"] + canvas["w"] - 1 - inset),
                 min(max(point[1], canvas["y"] + inset), canvas["y"] + canvas["h"] - 1 - inset))
    return point


def on_canvas(m, point):
    canvas = named_control(m, "pic9")
    return canvas and canvas["x"] < point[0] < canvas["x"] + canvas["w"] - 1 and \
        canvas["y"] < point[1] < canvas["y"] + canvas["h"] - 1


def opened(hand, name, lines, seconds=10.0):
    """The named opener run on a drawing of `lines`; fails unless its window came up."""
    opener = by_name(name)
    title = open_window(hand, opener, lines, seconds)
    assert title == (opener.title or ""), "%s: no window (%r)" % (name, title)


def start_with_hand(d, app, args, screen_map):
    """The program of `app` started with `args`, keeping its screen map in `screen_map`, once its
    drafting window is up and settled: (the process, the drafting window, a hand on it)."""
    import startup_shutdown as e2e
    proc = e2e.start(app, args, control_map=screen_map)
    main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
    hand = Hand(screen_map, proc)
    # Settled: the map shows the canvas and the main menu the start brings up.
    hand.wait_map(lambda m: named_control(m, "pic9") and named_control(m, MAIN_MENU), 20.0)
    return proc, main_window, hand


def start_and_open(d, app, drawing, name, lines):
    """The program of `app` started on `drawing` with its screen map beside it, and the named
    opener run on `lines` once the drafting window is up: (the process, the drafting window)."""
    proc, main_window, hand = start_with_hand(d, app, [drawing], drawing + ".map")
    opened(hand, name, lines)
    return proc, main_window


def open_window(hand, opener, lines=PICK_LINES, seconds=6.0):
    """Runs the opener's steps on the hand, picking the lines of `lines` (by name, as
    PICK_LINES); the title of the window that came up, "" for a tool without a window of its
    own, None where a step found nothing to press (the menu or a line
    out of sight, or no window in time)."""
    m = hand.control_map()
    main = m and named_control(m, MAIN_MENU)
    canvas = m and named_control(m, "pic9")
    for _ in range(3):
        if main or not canvas:
            break
        # A tool put the main menu away: a right click on the canvas ends it and brings the
        # menu back, as a user does (a figure under way takes one right click more).
        hand.click(canvas["x"] + canvas["w"] // 40 + 5, canvas["y"] + canvas["h"] - 10, 3)
        m = hand.wait_map(lambda m: named_control(m, MAIN_MENU), 3.0)
        main = m and named_control(m, MAIN_MENU)
        if not main:
            # Another menu in its place (the batch, parts or DXF menu): F8 fits the drawing to
            # the canvas and, with no tool in hand, brings the main menu back.
            hand.key("F8")
            m = hand.wait_map(lambda m: named_control(m, MAIN_MENU), seconds / 2)
            main = m and named_control(m, MAIN_MENU)
        canvas = m and named_control(m, "pic9")
    if not main:
        hand.note("# opener: no main menu")
        return None
    # The places the opener clicks on the canvas: its lines, and for the batch menu the empty
    # place right-clicked.
    places = opener.picks + (("batch spot",) if opener.main == BATCH else ())
    if not in_sight(m, places, lines):
        m = bring_into_sight(hand, m, places, lines, seconds)
        main = m and named_control(m, MAIN_MENU)
        if not main:
            hand.note("# opener: the places to click not brought into sight")
            return None
    for picture, columns, rows, cell in opener.cells:
        pad = named_control(m, picture)
        if not pad:
            hand.note("# opener: no %s in sight" % picture)
            return None
        hand.click(int(pad["x"] + ((cell - 1) % columns + 0.5) * pad["w"] / columns),
                   int(pad["y"] + ((cell - 1) // columns + 0.5) * pad["h"] / rows))
        m = hand.control_map()
    if opener.main == BATCH:
        return batch_row(hand, opener, lines, seconds)
    if opener.main and not menu_row(hand, main, opener):
        hand.note("# opener: the submenu did not come out")
        return None
    if not pick(hand, opener.picks, lines):
        hand.note("# opener: a line to pick out of sight")
        return None
    if opener.inside:
        title, left, top = opener.inside
        if not hand.wait_title(title, seconds):
            return None
        m = hand.control_map()
        first = m and next((w for w in m.windows.values() if w["title"] == title), None)
        if not first:
            return None
        hand.click(first["x"] + int(left / TWIPS), first["y"] + int(top / TWIPS))
    if opener.title is None:
        return ""
    return opener.title if hand.wait_title(opener.title, seconds) else None


def in_sight(m, names, lines):
    """Whether the places of `names` lie on the part of the canvas a click reaches."""
    return all(on_canvas(m, pick_point(m, name, lines) or (-1, -1)) for name in names)


def view_changed(hand, m, action, seconds):
    """`action` done, and the first map whose view differs from the one of `m` (the program has
    taken it), or None."""
    before = view(m)
    action()
    after = hand.wait_map(lambda m: view(m) is not None and view(m) != before and named_control(m, MAIN_MENU),
                          seconds)
    return after if after and view(after) != before else None


def bring_into_sight(hand, m, names, lines, seconds, rounds=4):
    """The places of `names` brought onto the part of the canvas a click reaches, as a user
    brings them: the whole drawing fitted to the canvas (F8, which also brings the main menu back),
    then, where the menu or the canvas's size still hides some, the view zoomed out (Ctrl+D) until
    they fit and moved (a drag with the middle button) until they lie in the middle of what is in
    sight. Each step waits for the view it brings. The map that shows them, or None."""
    # Zoomed out first, so that the fit changes the view even where it was fitted already.
    for key in ("ctrl+d", "F8"):
        m = view_changed(hand, m, lambda key=key: hand.key(key), seconds)
        if m is None:
            return None
    for _ in range(rounds):
        if in_sight(m, names, lines):
            return m
        canvas = named_control(m, "pic9")
        points = [pick_point(m, name, lines) for name in names]
        left, right = min(p[0] for p in points), max(p[0] for p in points)
        top, bottom = min(p[1] for p in points), max(p[1] for p in points)
        margin = 20
        if right - left > canvas["w"] - 2 * margin or bottom - top > canvas["h"] - 2 * margin:
            m = view_changed(hand, m, lambda: hand.key("ctrl+d"), seconds)
        else:
            middle = (canvas["x"] + canvas["w"] // 2, canvas["y"] + canvas["h"] // 2)
            end = (2 * middle[0] - (left + right) // 2, 2 * middle[1] - (top + bottom) // 2)
            m = view_changed(hand, m, lambda: hand.drag(middle, end, 2), seconds)
        if m is None:
            return None
    return m if in_sight(m, names, lines) else None


def pick(hand, names, lines, shift=False):
    """Clicks the middle of each named line (with Shift held: into the selection); False when
    one is out of sight."""
    for name in names:
        m = hand.control_map()
        point = m and pick_point(m, name, lines)
        if not point or not on_canvas(m, point):
            return False
        if shift:
            hand.shift(True)
        hand.click(*point)
        if shift:
            hand.shift(False)
    return True


def batch_row(hand, opener, lines, seconds):
    """The opener's lines selected, the batch menu brought by a right click and its row pressed;
    the window's title, or None."""
    if not pick(hand, opener.picks, lines, shift=True):
        return None
    m = hand.control_map()
    spot = m and line_point(m, lines["batch spot"])
    if not spot or not on_canvas(m, spot):
        return None
    hand.click(*spot, button=3)
    m = hand.wait_map(lambda m: named_control(m, BATCH_MENU), seconds)
    menu = m and named_control(m, BATCH_MENU)
    if not menu:
        return None
    rows = menu_rows("Menu_Text_Rows")
    hand.click(*row_point(menu, row_of(rows, opener.row), (menu["h"] - 4) / len(rows)))
    return opener.title if hand.wait_title(opener.title, seconds) else None


def menu_row(hand, main, opener):
    """The opener's main-menu row hovered and its submenu row pressed; False when the submenu
    did not come out."""
    pitch = main_pitch(main)
    picture, array = SUBMENUS[opener.main]
    hand.hover(*row_point(main, row_of(menu_rows("Menu_Edit_Rows"), opener.main), pitch))
    m = hand.wait_map(lambda m: named_control(m, picture), 5.0)
    sub = m and named_control(m, picture)
    if not sub:
        return False
    x, y = row_point(sub, row_of(menu_rows(array), opener.row), pitch)
    if opener.shift:
        hand.shift(True)
    hand.click(x, y)
    if opener.shift:
        hand.shift(False)
    return True
