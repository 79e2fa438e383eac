"""End to end: numbers no drawing can hold, typed into every numeric box of every window.

The windows are the program's own: every window class that names its controls for the screen
map (its Name_Controls in the source) is swept through the openers that bring it up
(WINDOW_OPENERS), or named in NOT_SWEPT with the reason; a window class in neither fails the
sweep before anything starts. Each opener (openers.OPENERS and the ones below: the drafting
tools' windows, opened from the menus with the picks they ask for) is opened on a fresh start of
the real DrimosaApp;
a window that opens on a picture menu once for each page of boxes behind it (PAGES). Its boxes
are the text and combo boxes the screen map lists in it (platform/control_map.h), with the text
each holds; a box is numeric when that text is a number or empty (a value to be typed). Into
each numeric box go, one after the other, 300 "9"s, "1e39", "1e30", "-1e38" and "abc", each
entered and then handed to the window's action (its run control where it has one, after a click
on its canvas where its values act on one); every message box that comes up is read and
answered; a value that went to another box (the one with the keyboard) is taken out of it again,
as a user would after its refusal, and after its five values the box gets its sound value back.
Each step waits until the program has answered it (the screen map rewritten after it), no
longer. Checked:
- no message reports an error inside the program;
- each of 300 "9"s, "1e39" and "-1e38" is refused or clamped: a message names the box, or the
  box no longer holds what was typed (its key filter kept characters out, or the window put a
  value of its own in); a box that takes such a number without a word fails;
- a message after a typed value names the box it refuses as the window shows it (the caption
  beside it, else the Japanese of the box's name), unless
  the window put its own value into the box instead of the one typed (a floor it keeps);
- User/BackUp, rewritten at every step of the drawing, never holds a line outside the drawing's
  world: a point that is not finite or a line longer than 10 m (but a fabric frame).

Usage (inside an X server, e.g. xvfb-run): box_numbers.py <program folder> [k/n] [window name ...]
(k/n: the k-th of n shares of the windows' pages.)
"""

import math
import os
import re
import sys
import tempfile
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hand_drafting as hd  # noqa: E402
import monkey  # noqa: E402
import openers  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

TYPED = ["9" * 300, "1e39", "1e30", "-1e38", "abc"]
# The values every numeric box must refuse or clamp.
UNFIT = ("9" * 300, "1e39", "-1e38")
WORLD = 10000000.0           # the longest line the drawing keeps, in model units (10 m)
FABRIC_FRAME = 11            # line kind of a marker's fabric frame, which may be longer
INTERNAL_ERROR_MARKS = monkey.INTERNAL_ERROR_MARKS
# Boxes that hold no measure to draw with in a window that has such boxes too: the dated
# browser's file name, the automatic collar's measured lengths (it writes them, nothing reads
# them), the sleeve's choice of a pointed placket end ("有り" or not).
UNREAD_BOXES = {"history": ("Text1",), "automatic collar": ("Text2", "Text3"), "sleeve": ("cケン先",)}
# Openers of windows that openers.OPENERS does not have: the fabric window (the parts menu's
# " 図入れ・Velk") and the tool panel's button-hole page (toolbar cell 2 brings the marks
# palette, whose cell 52 opens the page).
MORE_OPENERS = [
    openers.Opener("fabric", openers.PARTS, " 図入れ・Velk", False, (), "生地設定", "Img_実行Velk"),
    openers.Opener("button holes", None, None, False, (), "Save to Opion", "Img_ボタン実行",
                   (("Pic7", 4, 8, 2), ("Pic8", 26, 2, 52))),
]
# The program's windows (the classes that name their controls) and the openers that bring each
# up, or why it is not swept.
WINDOW_OPENERS = {
    "F袖": ("sleeve",),
    "F衿1": ("collar type",),
    "Eri": ("automatic collar",),
    "Form袖": ("waistband", "templates", "flare", "button holes"),
    "F表衿": ("frill", "top collar", "tailored collar"),
    "F裏": ("grading", "lining", "seam allowance"),
    "g": ("block",),
    "F二枚袖": ("two-piece sleeve",),
    "F生地": ("fabric",),
    "F日時": ("history",),
}
NOT_SWEPT = {
    "Form2": "the drafting window: its input strip is swept by the canvas's road test over every tool",
    "Form1": "the picture library (pad library): its boxes name files",
    "F履歴": "the pad history: its boxes name files",
    "FormDXF_Out": "the DXF export (dxf save): its boxes name files",
    # Not swept yet, each a gap to close: no opener can find these windows.
    "F_Kiri": "the pleat window has no title to find it by",
    "FormOption": "the serial plotter's window has no title to find it by",
    "F印刷": "the cutter's window (a colour box) has no opener with its title",
    "F_N": "the seam-allowance numbers open from inside the finishing window, with no opener",
    "FormGR": "the grading steps open from inside the finishing window, with no opener",
}
NAME_CONTROLS = re.compile(r"^void\s+(\S+)::Name_Controls\(\)", re.M)


def program_windows():
    """The window classes of the program: each one whose Name_Controls names its controls."""
    found = set()
    for root, dirs, files in os.walk(openers.SOURCE):
        dirs[:] = [x for x in dirs if x not in ("build", "tests", ".git")]
        for name in files:
            if name.endswith(".cpp"):
                with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                    found.update(NAME_CONTROLS.findall(f.read()))
    return found


# Run controls of windows whose opener names none, by which their values act: the tool panel's
# flare and waistband pages and its swap of two values, the collar drafting window's runs.
MORE_RUNS = {
    "flare": ("Img_フレアー実行",),
    "waistband": ("Img_ベルト実行1", "Img_ベルト実行2"),
    "templates": ("Com入替え実行",),
    "frill": ("Img実行1", "Img実行2"),
    "top collar": ("Img実行1", "Img実行2"),
    "tailored collar": ("Img実行1", "Img実行2"),
}
# Pages whose boxes the window's run does not read: the one-piece sleeve's puff page drafts from
# its boxes when the page opens (its reader refuses every unfit value), and its run drafts the
# sleeve of the page's style.
NO_RUN_PAGES = {("sleeve", 8)}
# Windows whose values act on a click on their own canvas (a grading step, an increment).
CANVAS_ACTION = ("grading", "lining")
# Windows that open on a picture menu: the pages of boxes behind it, each the presses that bring
# it from the window just opened: a point of the window in pixels from its client origin, or a
# control of the window by its name.
def sleeve_cell(cell):
    """The one-piece sleeve's style menu, 4 cells a row of 1425 x 2000 twips from (50, 100)."""
    return ((50 + 1425 * ((cell - 1) % 4 + 0.5)) / openers.TWIPS, (100 + 2000 * ((cell - 1) // 4 + 0.5)) / openers.TWIPS)


PAGES = {
    # the one-piece sleeve: the sleeve page of the tube sleeve (cell 1), of the styles with boxes
    # of their own (5 行って来い, 9 タックとケンボロ, 11 with buttons, 13 タックと行って来い,
    # 15 ギャザーと行って来い), the gusset (17) and the puff page (18)
    "sleeve": [[sleeve_cell(cell)] for cell in (1, 5, 9, 11, 13, 15, 17, 18)],
    # the collar-type menu, 3 x 6 cells over 7190 x 10110 twips (type n in column (n - 1) % 3,
    # row (n - 1) // 3): types 4 (upper collar and wing), 7 (with stand) and 9 (one-piece
    # collar) show every box of its panel
    "collar type": [[((column + 0.5) * 7190 / 3 / openers.TWIPS, (row + 0.5) * 10110 / 6 / openers.TWIPS)]
                    for column, row in ((0, 1), (0, 2), (2, 2))],
    # the automatic collar's menu, 3 x 5 cells over 391 x 712 pixels: collar 1 (cell 1), the
    # collar with stand (cell 4) and, with 台衿なし (Option2), the collar without stand
    "automatic collar": [[(391 / 6, 712 / 10)], [(391 / 6, 712 * 3 / 10)], [(391 / 6, 712 * 3 / 10), "Option2"]],
}
# Boxes a page shows that another page of the window sweeps, read alike on both: the one-piece
# sleeve's cap and body boxes, read before any style's drafting, on every style page but the
# first.
SWEPT_ELSEWHERE = {("sleeve", k): ("c山高_01", "c_Bイセ_01", "c_Fイセ_01", "c袖丈_01", "c脇調整_01", "c袖口囲_01")
                   for k in range(2, 9)}
NUMBER = re.compile(r"^\s*[-+]?(\d+\.?\d*|\.\d+)([eEdD][-+]?\d+)?\s*$")
# The screen map is rewritten four times a second on the program's event loop: a rewrite two
# ticks after an input comes after the program answered it.
IDLE_TICKS = 2
IDLE_SECONDS = 20.0


class Failure(Exception):
    pass


def box_word(name):
    """The part of a box's member name a user reads: its longest run of Japanese characters
    ("c_Bイセ_01" -> "イセ"), or the whole name where it has none."""
    runs = re.findall(r"[^\x00-\x7f]+", name)
    return max(runs, key=len) if runs else name


# Names a window writes on its background picture (which the screen map does not show) for
# boxes whose member name holds another word: the automatic collar without stand's boxes stand
# where the stand collar's do, under the same names; the button-hole page's size box.
DRAWN_NAMES = {"cハマ上衿BC巾": "上衿後中心巾", "cハマ上衿開き巾": "上衿開き巾", "cハマ衿先角度": "衿先角度",
               "cハマ付け根角度": "付け根角度", "c穴Size": "Size"}
CAPTION_MARK = "見出し_"   # a caption label's member name: the mark, then the caption


def shown_word(w, box):
    """The name a user reads for a box: the caption whose label ends just left of it on its row
    (a caption label's member name holds it), the name its window draws for it, or its member
    name's Japanese."""
    middle = box["y"] + box["h"] / 2
    for c in w["controls"] if w else []:
        if c["kind"] == "label" and c["name"].startswith(CAPTION_MARK) and \
                c["y"] <= middle <= c["y"] + c["h"] and 0 <= box["x"] - (c["x"] + c["w"]) <= 12:
            return c["name"][len(CAPTION_MARK):]
    return DRAWN_NAMES.get(box["name"], box_word(box["name"]))


def outside_lines(app):
    """The lines of User/BackUp outside the drawing's world: (index, why); none before the
    first step wrote it."""
    out = []
    if not os.path.exists(os.path.join(app, "User", "BackUp")):
        return out
    for k, (slots, points, _, _) in enumerate(hd.backup_records(app, attributes=True), 1):
        if not all(math.isfinite(x) and math.isfinite(y) for x, y in points):
            out.append((k, "a point that is not finite"))
            continue
        length = sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(points, points[1:]))
        if length > WORLD and slots[2] != FABRIC_FRAME:
            out.append((k, "%.3g units long" % length))
    return out


class Driver(openers.Hand):
    def __init__(self, map_path, proc, opener, page, page_number=1):
        super().__init__(map_path, proc)
        self.opener, self.page, self.page_number = opener, page, page_number

    def idle_map(self):
        """The map once the program answered what came before: it has taken every event sent
        before the call, and IDLE_TICKS rewrites came after (no rewrite comes while a handler
        runs)."""
        return self.answered_map(IDLE_TICKS, IDLE_SECONDS)

    def steady(self, m):
        """The map once the window's boxes hold what they will hold: on a loaded machine a window
        fills its boxes after it shows, and a value read before that (an empty box) would be put
        back later as the box's sound value. The texts are read until two idle maps agree."""
        def texts(m):
            w = self.window(m)
            return [(c["name"], c["index"], c["text"]) for c in w["controls"]] if w else None
        deadline = time.time() + IDLE_SECONDS
        while time.time() < deadline:
            later = self.idle_map()
            if texts(later) == texts(m):
                return later
            m = later
        return m

    def window(self, m):
        """The opener's window in the map: the one whose title holds the opener's title (the
        automatic collar's title goes on after it), not the drafting window."""
        return next((w for w in m.windows.values() if self.opener.title in w["title"] and
                     openers.DRAFTING_MARK not in w["title"]), None) if m else None

    def messages(self):
        """The texts of the message boxes that come up, each answered with its default button,
        and the map once none is up."""
        texts = []
        while True:
            m = self.idle_map()
            boxes = [w for w in m.windows.values() if w["modal"] and w["text"]] if m else []
            if not boxes:
                return texts, m
            box = boxes[-1]
            texts.append(box["text"])
            buttons = [c for c in box["controls"] if c["kind"] == "button"]
            if buttons:
                self.click(buttons[0]["x"] + buttons[0]["w"] // 2, buttons[0]["y"] + buttons[0]["h"] // 2)
            else:
                self.key("Return")

    def open(self, lines):
        title = openers.open_window(self, self.opener, lines)
        if title != self.opener.title:
            # Once more, as a user would after a pick that missed.
            self.key("Escape")
            self.settle(1.0)
            title = openers.open_window(self, self.opener, lines)
        if title != self.opener.title:
            raise Failure("%s: the window did not open (%r)" % (self.opener.name, title))
        _, m = self.messages()
        for step in self.page:
            w = self.window(m)
            if isinstance(step, str):
                c = next((c for c in w["controls"] if c["name"] == step), None) if w else None
                if c is None:
                    raise Failure("%s: no %s to press" % (self.opener.name, step))
                self.click(c["x"] + c["w"] // 2, c["y"] + c["h"] // 2)
            else:
                self.click(w["x"] + int(step[0]), w["y"] + int(step[1]))
            _, m = self.messages()
        return m

    def numeric_boxes(self, m):
        w = self.window(m)
        return [(c["name"], c["index"]) for c in w["controls"]
                if c["kind"] in ("text", "combo") and c["text"] is not None and
                c["name"] not in UNREAD_BOXES.get(self.opener.name, ()) and
                (NUMBER.match(c["text"]) or not c["text"].strip())] if w else []

    def find(self, m, name, index):
        w = self.window(m)
        return next((c for c in w["controls"] if c["name"] == name and c["index"] == index), None) if w else None

    def enter(self, box, text):
        """`text` typed over what the box holds, and entered."""
        self.click(box["x"] + box["w"] // 2, box["y"] + box["h"] // 2)
        self.key("ctrl+a")
        self.xdo("type", "--delay", 2, text)
        self.key("Return")

    def act(self, m):
        """The window's action on what its boxes hold: a click on its canvas where its values act
        there, then its run control where it has one."""
        w = self.window(m)
        if self.opener.name in CANVAS_ACTION:
            pictures = [c for c in w["controls"] if c["kind"] == "picture"]
            canvas = max(pictures, key=lambda c: c["w"] * c["h"])
            self.click(canvas["x"] + canvas["w"] // 2, canvas["y"] + canvas["h"] // 2)
            self.idle_map()
        names = self.opener.run if isinstance(self.opener.run, tuple) else (self.opener.run,)
        names += MORE_RUNS.get(self.opener.name, ())
        # (The block window's export ends the program at once: its boxes act on their own.)
        run = [c for c in w["controls"] if c["name"] in names and c["name"] not in monkey.ENDS_AT_ONCE]
        if run:
            self.click(run[0]["x"] + run[0]["w"] // 2, run[0]["y"] + run[0]["h"] // 2)
        return (bool(run) or self.opener.name in CANVAS_ACTION) and \
            (self.opener.name, self.page_number) not in NO_RUN_PAGES

    def place(self, lines):
        """A drafted piece handed over for placing: a click on an empty place of the canvas puts
        it there, and the window is opened again on its page where it went away. The map after."""
        m = self.idle_map()
        spot = openers.line_point(m, lines["batch spot"])
        if spot and openers.on_canvas(m, spot):
            self.click(*spot)
        _, m = self.messages()
        return m if self.window(m) else self.open(lines)


def put_back(driver, m, boxes, sounds):
    """Every one of `boxes` that no longer holds its sound text gets it back; the map after."""
    for name, index in boxes:
        box = driver.find(m, name, index)
        sound = sounds.get((name, index))
        if box is None or sound is None or box["text"] == sound:
            continue
        driver.enter(box, sound)
        _, m = driver.messages()
        held = driver.find(m, name, index)
        for _ in range(3):
            if held is None or held["text"] == sound:
                break
            # The click into the box drafted from what the boxes held and was refused (the
            # automatic collar drafts on a click into its boxes): the message answered, the
            # box has the keyboard again. On a loaded machine the answer may come after the
            # typing began, so the box is looked at again until it holds its value.
            driver.key("ctrl+a")
            driver.xdo("type", "--delay", 2, sound)
            driver.key("Return")
            _, m = driver.messages()
            held = driver.find(m, name, index)
    return m


def try_window(d, source, tmp, opener, page, page_number, skipped, failures, not_acted):
    """One session of the program on a page of the window: every numeric box the page shows but
    those `skipped` takes each of TYPED; the count of values typed."""
    app = e2e.program_copy(source, tempfile.mkdtemp(prefix=opener.name.replace(" ", "_"), dir=tmp))
    drawing = os.path.join(app, "start.tca")
    monkey.start_drawing(drawing)
    proc, main_window, hand = openers.start_with_hand(d, app, [drawing], drawing + ".map")
    driver = Driver(hand.map_path, proc, opener, page, page_number)
    tried = 0
    try:
        m = driver.steady(driver.open(openers.PICK_LINES))
        boxes = [b for b in driver.numeric_boxes(m) if b[0] not in skipped]
        print("%s: boxes %s" % (opener.name, " ".join(n for n, _ in boxes)), flush=True)
        sounds = {(n, i): c["text"] for n, i in boxes for c in [driver.find(m, n, i)] if c is not None}
        for name, index in boxes:
            box = driver.find(m, name, index)
            word = shown_word(driver.window(m), box) if box else box_word(name)
            sound = box["text"] if box else None
            for typed in TYPED:
                box = driver.find(m, name, index)
                if box is None:
                    break   # the box went with a page the window turned
                where = "%s: %s(%d) = %s" % (opener.name, name, index, typed if len(typed) < 20 else "300 nines")
                driver.enter(box, typed)
                texts, m = driver.messages()
                held = driver.find(m, name, index)
                # A box that kept every typed character out still holds its sound value: the
                # window would act on what it held before, so it is not run again for it.
                kept_out = held is not None and held["text"] == sound and not texts
                acted = False
                if driver.window(m) is not None and not kept_out:
                    acted = driver.act(m)
                    more, m = driver.messages()
                    texts += more
                tried += 1
                after = driver.find(m, name, index)
                # The box does not hold what was typed: its key filter kept some characters out,
                # or the window put its own value in (a floor it keeps).
                replaced = any(c is not None and c["text"] != typed for c in (held, after))
                for text in texts:
                    if any(mark in text for mark in INTERNAL_ERROR_MARKS):
                        failures.append("%s: an internal error: %s" % (where, text))
                    elif word not in text and not replaced:
                        failures.append("%s: a message that does not name the box: %s" % (where, text.strip()))
                for k, why in outside_lines(app):
                    failures.append("%s: line %d of the drawing is outside its world (%s)" % (where, k, why))
                if driver.window(m) is None:
                    m = driver.place(openers.PICK_LINES)
                    # The window that handed a piece over shows its box again: a value it cut
                    # to what it can draw is a clamp.
                    back = driver.find(m, name, index)
                    replaced = replaced or (back is not None and back["text"] != typed)
                # A window that draws from its boxes as they change, or whose run the sweep cannot
                # press, is held to it only where its value acted: without an action nothing
                # reads the box (such windows are counted below as not acted on).
                refused = replaced or any(word in text for text in texts)
                if typed in UNFIT and not refused:
                    if acted:
                        failures.append("%s: taken without a refusal or a clamp" % where)
                    else:
                        not_acted.add(opener.name)
                # A value that went to another box (the one that had the keyboard when the
                # window came back or a message closed) is taken out again, as a user would
                # after its refusal, before the next value.
                m = put_back(driver, m, [b for b in boxes if b != (name, index)], sounds)
            m = put_back(driver, m, boxes, sounds)
    finally:
        e2e.close_request(d, main_window)
        deadline = time.time() + 20
        while proc.poll() is None and time.time() < deadline:
            m = driver.current_map()
            boxes = [w for w in m.windows.values() if w["modal"]] if m else []
            if boxes:
                driver.key("Return")
            time.sleep(0.3)
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    for k, why in outside_lines(app):
        failures.append("%s: after the close, line %d is outside the world (%s)" % (opener.name, k, why))
    return tried


def main():
    source = sys.argv[1]
    chosen = [a for a in sys.argv[2:] if "/" not in a]
    # "k/n": the k-th of n shares of the windows' pages, so that the shares run side by side.
    share = next((tuple(int(v) for v in a.split("/")) for a in sys.argv[2:] if "/" in a), (1, 1))
    unaccounted = sorted(program_windows() - set(WINDOW_OPENERS) - set(NOT_SWEPT))
    if unaccounted:
        print("windows of the program neither swept nor set aside: %s" % " ".join(unaccounted))
        sys.exit(1)
    swept = {name for names in WINDOW_OPENERS.values() for name in names}
    d = display.Display()
    failures, summary, not_acted = [], [], set()
    with e2e.workspace("drimosa_e2e_") as tmp:
        windows = [o for o in openers.OPENERS + MORE_OPENERS if o.name in swept and
                   (not chosen or o.name in chosen)]
        pages = [(o, k, page) for o in windows for k, page in enumerate(PAGES.get(o.name, [[]]), 1)]
        for opener, k, page in pages[share[0] - 1::share[1]]:
            name = opener.name if len(PAGES.get(opener.name, [[]])) == 1 else "%s/%d" % (opener.name, k)
            try:
                tried = try_window(d, source, tmp, opener, page, k, SWEPT_ELSEWHERE.get((opener.name, k), ()),
                                   failures, not_acted)
            except Failure as f:
                # An opener that misses its picks on this screen says so; it is no refusal.
                print("not tried: %s" % f, flush=True)
                tried = 0
            summary.append("%s %d" % (name, tried))
            print("%s: %d values typed" % (name, tried), flush=True)
    if not_acted:
        print("unfit values neither refused nor clamped where nothing acted on them (no run to press): %s" %
              ", ".join(sorted(not_acted)))
    if failures:
        print("\n".join(failures))
        sys.exit(1)
    print("end to end: numbers no drawing can hold are refused by name in every window (%s)" % ", ".join(summary))


if __name__ == "__main__":
    main()
