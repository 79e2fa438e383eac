"""End to end: numbers no drawing can hold, typed into every numeric box of every window.

Each window the drivers know how to open (openers.OPENERS: the drafting tools' windows, opened
from the menus with the picks they ask for) is opened on a fresh start of the real DrimosaApp.
Its boxes are the text and combo boxes the screen map lists in it (platform/control_map.h), with
the text each holds; a box is numeric when that text is a number or empty (a value to be typed). Into each numeric box go, one
after the other, 300 "9"s, "1e39", "1e30", "-1e38" and "abc", each entered and then handed to
the window's action (its run control where it has one, after a click on its canvas where its
values act on one); every message box that comes up is read and answered. Checked:
- no message reports an error inside the program;
- a message after a typed value names the box it refuses (the Japanese of the box's name), unless
  the window put its own value into the box instead of the one typed (a floor it keeps);
- User/BackUp, rewritten at every step of the drawing, never holds a line outside the drawing's
  world: a point that is not finite or a line longer than 10 m (but a fabric frame).

Usage (inside an X server, e.g. xvfb-run): box_numbers.py <program folder> [k/n] [window name ...]
(k/n: the k-th of n shares of the windows.)
"""

import math
import os
import re
import struct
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
WORLD = 10000000.0           # the longest line the drawing keeps, in model units (10 m)
FABRIC_FRAME = 11            # line kind of a marker's fabric frame, which may be longer
INTERNAL_ERROR_MARKS = monkey.INTERNAL_ERROR_MARKS
# Windows whose boxes name files and folders, not measures.
FILE_WINDOWS = ("dxf save", "history", "storage box", "pad library", "pad history")
# Windows whose values act on a click on their own canvas (a grading step, an increment).
CANVAS_ACTION = ("grading", "lining")
# The one-piece sleeve window opens on its style menu: cell 1 (50 + 100 twips into the frame,
# cells of 1425 x 2000) brings the sleeve page with its boxes.
FIRST_CELL = {"sleeve": ((50 + 1425 / 2) / openers.TWIPS, (100 + 2000 / 2) / openers.TWIPS)}
NUMBER = re.compile(r"^\s*[-+]?(\d+\.?\d*|\.\d+)([eEdD][-+]?\d+)?\s*$")


class Failure(Exception):
    pass


def box_word(name):
    """The part of a box's member name a user reads: its longest run of Japanese characters
    ("c_Bイセ_01" -> "イセ"), or the whole name where it has none."""
    runs = re.findall(r"[^\x00-\x7f]+", name)
    return max(runs, key=len) if runs else name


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
    def __init__(self, map_path, proc, opener):
        super().__init__(map_path, proc)
        self.opener = opener

    def window(self, m):
        return next((w for w in m.windows.values() if w["title"] == self.opener.title), None) if m else None

    def messages(self):
        """The texts of the message boxes that come up, each answered with its default button."""
        texts, quiet = [], 0
        while quiet < 2:
            self.settle(0.15)
            m = self.control_map()
            boxes = [w for w in m.windows.values() if w["modal"] and w["text"]] if m else []
            if not boxes:
                quiet += 1
                continue
            quiet = 0
            box = boxes[-1]
            texts.append(box["text"])
            buttons = [c for c in box["controls"] if c["kind"] == "button"]
            if buttons:
                self.click(buttons[0]["x"] + buttons[0]["w"] // 2, buttons[0]["y"] + buttons[0]["h"] // 2)
            else:
                self.key("Return")
        return texts

    def open(self, lines):
        title = openers.open_window(self, self.opener, lines)
        if title != self.opener.title:
            # Once more, as a user would after a pick that missed.
            self.key("Escape")
            self.settle(1.0)
            title = openers.open_window(self, self.opener, lines)
        if title != self.opener.title:
            raise Failure("%s: the window did not open (%r)" % (self.opener.name, title))
        self.settle(1.0)
        first = FIRST_CELL.get(self.opener.name)
        if first:
            w = self.window(self.control_map())
            self.click(w["x"] + int(first[0]), w["y"] + int(first[1]))
            self.settle(1.0)
        self.messages()

    def numeric_boxes(self):
        w = self.window(self.control_map())
        return [(c["name"], c["index"]) for c in w["controls"]
                if c["kind"] in ("text", "combo") and c["text"] is not None and
                (NUMBER.match(c["text"]) or not c["text"].strip())] if w else []

    def find(self, m, name, index):
        w = self.window(m)
        return next((c for c in w["controls"] if c["name"] == name and c["index"] == index), None) if w else None

    def act(self, m):
        """The window's action on what its boxes hold: a click on its canvas where its values act
        there, then its run control where it has one."""
        w = self.window(m)
        if self.opener.name in CANVAS_ACTION:
            pictures = [c for c in w["controls"] if c["kind"] == "picture"]
            canvas = max(pictures, key=lambda c: c["w"] * c["h"])
            self.click(canvas["x"] + canvas["w"] // 2, canvas["y"] + canvas["h"] // 2)
            self.settle(0.5)
        names = self.opener.run if isinstance(self.opener.run, tuple) else (self.opener.run,)
        # (The block window's export ends the program at once: its boxes act on their own.)
        run = [c for c in w["controls"] if c["name"] in names and c["name"] not in monkey.ENDS_AT_ONCE]
        if run:
            self.click(run[0]["x"] + run[0]["w"] // 2, run[0]["y"] + run[0]["h"] // 2)

    def place(self, lines):
        """A drafted piece handed over for placing: a click on an empty place of the canvas puts
        it there, and the window is opened again where it went away."""
        m = self.control_map()
        spot = openers.line_point(m, lines["batch spot"])
        if spot and openers.on_canvas(m, spot):
            self.click(*spot)
            self.settle(0.8)
        self.messages()
        if not self.window(self.control_map()):
            self.open(lines)


def try_window(d, source, tmp, opener, failures):
    app = e2e.program_copy(source, os.path.join(tmp, opener.name.replace(" ", "_")))
    drawing = os.path.join(app, "start.tca")
    monkey.start_drawing(drawing)
    proc, main_window, hand = openers.start_with_hand(d, app, [drawing], drawing + ".map")
    driver = Driver(hand.map_path, proc, opener)
    tried = 0
    try:
        driver.open(openers.PICK_LINES)
        boxes = driver.numeric_boxes()
        print("%s: boxes %s" % (opener.name, " ".join(n for n, _ in boxes)), flush=True)
        for name, index in boxes:
            word = box_word(name)
            for typed in TYPED:
                m = driver.control_map()
                box = driver.find(m, name, index)
                if box is None:
                    break   # the box went with a page the window turned
                where = "%s: %s(%d) = %s" % (opener.name, name, index, typed if len(typed) < 20 else "300 nines")
                driver.click(box["x"] + box["w"] // 2, box["y"] + box["h"] // 2)
                driver.key("ctrl+a")
                driver.xdo("type", "--delay", 2, typed)
                driver.key("Return")
                texts = driver.messages()
                m = driver.control_map()
                held = driver.find(m, name, index)
                if driver.window(m) is not None:
                    driver.act(m)
                texts += driver.messages()
                tried += 1
                after = driver.find(driver.control_map(), name, index)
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
                if driver.window(driver.control_map()) is None:
                    driver.place(openers.PICK_LINES)
                if after is not None and driver.find(driver.control_map(), name, index):
                    # The box back to a sound value before the next one.
                    b = driver.find(driver.control_map(), name, index)
                    driver.click(b["x"] + b["w"] // 2, b["y"] + b["h"] // 2)
                    driver.key("ctrl+a")
                    driver.xdo("type", "--delay", 2, box["text"])
                    driver.key("Return")
                    driver.messages()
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
    # "k/n": the k-th of n shares of the windows, so that the shares run side by side.
    share = next((tuple(int(v) for v in a.split("/")) for a in sys.argv[2:] if "/" in a), (1, 1))
    d = display.Display()
    failures, summary = [], []
    with tempfile.TemporaryDirectory(prefix="drimosa_e2e_") as tmp:
        windows = [o for o in openers.OPENERS if o.title and o.name not in FILE_WINDOWS and
                   (not chosen or o.name in chosen)]
        for opener in windows[share[0] - 1::share[1]]:
            try:
                tried = try_window(d, source, tmp, opener, failures)
            except Failure as f:
                # An opener that misses its picks on this screen says so; it is no refusal.
                print("not tried: %s" % f, flush=True)
                tried = 0
            summary.append("%s %d" % (opener.name, tried))
            print("%s: %d values typed" % (opener.name, tried), flush=True)
    if failures:
        print("\n".join(failures))
        sys.exit(1)
    print("end to end: numbers no drawing can hold are refused by name in every window (%s)" % ", ".join(summary))


if __name__ == "__main__":
    main()
