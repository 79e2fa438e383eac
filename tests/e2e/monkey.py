"""End to end: a seeded storm of user events on the real DrimosaApp under an X server.

The program starts from a fresh copy of the program folder with a drawing of lines, curves,
texts, a part, a fabric frame and a seam outline. Every event is drawn at random from what the
program has on the screen at that moment: the screen map the program keeps when
DRIMOSA_CONTROL_MAP is set (platform/control_map.h) names each window and each control a user
can reach, where the program placed it. The events lean toward what users do: presses on menus,
palettes, keypads and buttons; clicks, drags, right clicks and middle-button pans on the canvas;
wheel notches; digits, fractions, Japanese text and the editing keys typed; message boxes and
file dialogs answered (OK, cancel, a new folder, or a path in the run's own folder; never the
buttons to the folders around the one shown). Printing goes to a PDF
file and the serial plotter to a socat pseudo-terminal pair.

Now and then (and always after a while with the drafting window alone on the screen) the driver
opens one of the program's windows the way a user does (openers.py: the other windows closed
first, the lines to pick brought into sight, the menu rows, Shift where asked, picks on the start
drawing's own lines), lets the random events drive it and from time to time presses the control
that hands its result to the drawing. A run of 100 events or more fails when half or more of its
openings found nothing to press, or when more than half of the seed's own third of the table (the
openers it runs first, each up to three times with the start drawing shown until its window comes
up) never brought its window up: the storm did not reach the windows it is meant to drive. The
summary gives each opener's windows reached of its tries.

The first time in a run (and every second time after) that the print range or the template
panel came up (and at the end of a run that has not come that far, the print range opened then), the program is killed
(SIGKILL) while the view is shown and started again without a drawing: the backup it restores
must be the user's drawing of before the view (the backup of then, or the drawing then shown),
and the drawing shown after the restart must be the backup.

With --sweep, after the events every control of the drafting window that the screen map lists
while the reduced print is shown is pressed once with the print shown (the print opened again
before each press that ended it; its range corners placed inside the canvas the screen gives),
and the checks of the close below hold for the drawing that leaves. The sweep fails when the
print never came up or fewer controls were pressed than the map listed.

Each run ends with a normal close. It fails on a crash, a sanitizer report, a program that does
not answer for 10 s (its map stops changing), a dialog that blocks the close, a process that
outlives its windows, or a User/BackUp that does not read back with the line count the drawing
had at the close, or whose digest of every line's points, attributes, group and name differs
from the drawing's (the screen map's note gives the drawing's), or on a message box that
reports an internal error. A failing run prints its seed and the event log that replays it.

The program keeps its home and settings folders inside the run folder, and a run fails when
anything outside that folder changed: the home of whoever runs the storm, the program folder it
copies, the folder it runs in and the entries of the file system's root; or when a file dialog
shows a folder outside the run (the program opens its dialogs in folders of its own).

Usage (inside an X server, e.g. xvfb-run): monkey.py <program folder> [--seed N] [--events N]
    [--log FILE] [--replay FILE]
"""

import argparse
import os
import random
import signal
import struct
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import openers  # noqa: E402
import startup_shutdown as e2e  # noqa: E402
from x_server import private_home  # noqa: E402

NO_ANSWER_SECONDS = 10.0
OPEN_WEIGHT = 0.07        # the share of events that open a window through its opener
ALONE_EVENTS = 25         # events with the drafting window alone before an opener is forced
# How long an opener's step waits for the state it brings (the menu, a window): a loaded machine
# may keep the program from answering for seconds; a step that sees its state goes on at once.
OPEN_SECONDS = 20.0
# The tries an opener of the seed's own third gets to bring its window up, and the events below
# which a run is too short to require them all.
MEANT_TRIES = 3
MEANT_EVENTS = 100
# The block window's END and export buttons end the program at once once their question is
# answered yes, without the shut-down steps: no backup is written, the next start restores the
# one of the last undo snapshot.
ENDS_AT_ONCE = ("Com_End", "Com_BrellinへGO")
# Left out of the sweep of the drafting window's controls: the input strip, whose quit cell ends
# the program (the sweep would end there, not press the rest).
SWEEP_SKIPPED = ("Pic18", "Pic18_2")
# The buttons of a message box's answers, which keep the press that asked the question.
ANSWER_MARKS = ("はい", "いいえ", "Yes", "&Yes", "No", "&No")
RUN_WEIGHT = 0.12         # the share of events in an opened window that press its run control
# The openers that show a view over the drawing; the first of their openings in a run, and every
# second after it, is followed by a kill.
VIEW_OPENERS = ("printing", "templates")
CLOSE_SECONDS = 30.0
SANITIZER_MARKS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:")
TYPED = ["12", "3.5", "-7", "0", "1/2", "3/8", "45", "100", "0.25", "前身頃", "袖ぐり", "abc", "99999",
         "1e9", "", " ", "＋", "１２",
         # numbers beyond a single's range, which must never reach the drawing as infinity
         "9" * 300, "1e39", "-1e38", "3.4e38"]
# A message box with one of these texts reports an error inside the program (a handler stopped on
# a runtime error), never a refusal of what the user asked.
INTERNAL_ERROR_MARKS = ("エラーが発生しました",)
# A box that asks the user to check what was typed refuses the input, even where its title names
# the section of the drafting that could not go on (the two-piece sleeve's notch searches).
REFUSAL_MARKS = ("入力値をご確認ください",)
# A file dialog's buttons to the folders around the one it shows: the storm keeps its dialogs in
# folders of its own run, so that a new folder or a file it makes there stays in its world.
LEAVING_BUTTONS = ("toParentButton", "backButton", "forwardButton")
KEYS = ["Return", "Escape", "Delete", "BackSpace", "Tab", "ctrl+z", "ctrl+y", "Up", "Down", "Left",
        "Right", "F1", "F2", "F5", "shift+Tab", "space", "l", "c", "plus", "minus"]


class Failure(Exception):
    pass


# ---- the drawing the run starts from ---------------------------------------------------------

def line(points, colour=15, kind=0, curve=0, display_mode=0, group=0.0, name=""):
    out = struct.pack("<7h", colour, 0, kind, curve, display_mode, 0, 0) + struct.pack("<h", len(points))
    for x, y in points:
        out += struct.pack("<ff", x, y)
    return out + struct.pack("<f", group) + e2e.record(name)[:50]


def start_drawing(path):
    part = 1234501.0
    fabric = 1234515.0
    records = [
        line([(100000, 100000), (400000, 100000)]),
        line([(100000, 150000), (250000, 250000), (400000, 150000)], curve=1),
        line([(150000, 300000), (160000, 310000), (170000, 305000), (180000, 320000)], curve=1, colour=12),
        # a part: four sides in one group, with its name as a text
        line([(500000, 100000), (700000, 100000)], group=part),
        line([(700000, 100000), (700000, 400000)], group=part),
        line([(700000, 400000), (500000, 400000)], group=part),
        line([(500000, 400000), (500000, 100000)], group=part),
        line([(550000, 250000), (650000, 250000), (650000, 270000), (550000, 270000), (550000, 250000)],
             kind=98, group=part, name="前身頃"),
        # the seam outline around it, and a part of the outer fabric
        line([(490000, 90000), (710000, 90000), (710000, 410000), (490000, 410000), (490000, 90000)],
             colour=14, display_mode=2, group=part),
        line([(800000, 100000), (1000000, 100000), (1000000, 300000), (800000, 300000), (800000, 100000)],
             group=fabric),
        line([(820000, 150000), (900000, 150000), (900000, 170000), (820000, 170000), (820000, 150000)],
             kind=98, group=fabric, name="表地"),
    ]
    # The lines the openers pick: a back and a front neckline end to end, two armholes, an under
    # collar's outline and the four lines of a bodice the tailored collar is drafted on.
    records += [line([(x1, y1), (x2, y2)]) for x1, y1, x2, y2 in
                (openers.PICK_LINES[n] for n in ("back neckline", "front neckline", "back armhole", "front armhole") +
                 openers.COLLAR_OUTLINE + openers.BODICE)]
    with open(path, "wb") as f:
        f.write(e2e.records_drawing_bytes(path, records))


# ---- the backup ---------------------------------------------------------------------------------

BACKUP_BODY = e2e.RECORD * (e2e.HEADER_LAST + 2)   # the body follows the file name and 501 records


def drawing_digest(data, offset):
    """FNV-1a 64 of the body at `offset` (layer count, items, line count, lines) in 16 hex digits,
    as the program gives it for its drawing in the screen map's note (program/main.cpp)."""
    items = struct.unpack_from("<h", data, offset + 2)[0]
    pos = offset + 4
    for _ in range(items):
        pos += 10 + 8 * struct.unpack_from("<h", data, pos + 8)[0]
    _, lines = e2e.line_records(data, offset)
    digest = 14695981039346656037
    for byte in data[offset:pos + 2 + len(lines)]:
        digest = ((digest ^ byte) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % digest


# ---- the run -----------------------------------------------------------------------------------

class Run(openers.Hand):
    def __init__(self, app, tmp, seed, events, log_path):
        self.app, self.tmp, self.seed, self.events = app, tmp, seed, events
        self.random = random.Random(seed)
        self.log = []
        self.log_path = log_path
        self.map_path = os.path.join(tmp, "screen.map")
        self.stderr_path = os.path.join(tmp, "stderr.txt")
        self.last_tick, self.last_tick_time = -1, time.time()
        self.windows_seen = set()
        self.opened = {}          # opener name -> times its window came up
        self.tried = {}           # opener name -> times it was run
        self.meant = set()        # the openers of the seed's own third, which the run must reach
        self.tried_on_start = {}  # opener name -> times it was run with the start drawing shown
        self.drawing = None       # the start drawing, for a restart
        self.open_tries = 0
        self.opener_round = []
        self.run_presses = 0
        self.alone = 0
        self.done = 0             # events sent
        self.restarts = 0
        self.kills = 0            # kills while a view was shown
        self.view_openings = 0
        self.before_view = None   # digests of the backup and of the drawing shown before a view opened
        self.stderr = None
        self.logged_folder = None
        self.end_asked = False    # the last press but a message box's answers was an END button
        self.opened_window = None  # the opener of the window last opened, while it is up
        self.last_shown = None
        self.replay = None
        self.sweep = False        # every control of the drafting window pressed while a view is shown
        self.swept = 0
        self.sweep_listed = 0     # the drafting window's controls the map listed with the print shown
        self.proc = None
        self.socat = None
        self.drain = None

    def note(self, text):
        self.log.append(text)

    # ---- programs ----
    def start(self, drawing):
        """The program started on the drawing, or without one on its backup (and, the first time,
        the serial peer)."""
        com = os.path.join(self.tmp, "com1")
        if self.socat is None:
            self.start_peer(com)
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)
        env["DRIMOSA_CONTROL_MAP"] = self.map_path
        env["DRIMOSA_PRINT_PDF"] = os.path.join(self.tmp, "print.pdf")
        env["DRIMOSA_COM1"] = com
        if os.path.exists(self.map_path):
            os.remove(self.map_path)
        self.stderr = open(self.stderr_path, "ab")
        self.proc = subprocess.Popen([os.path.join(self.app, "DrimosaApp")] + ([drawing] if drawing else []),
                                     cwd=self.app, env=env, stderr=self.stderr)
        deadline = time.time() + 30
        while time.time() < deadline:
            m = openers.read_map(self.map_path)
            if m and any(e2e.TITLE_MARK in w["title"] for w in m.windows.values()):
                break
            if self.proc.poll() is not None:
                raise Failure("the program ended at start-up")
            time.sleep(0.3)
        else:
            raise Failure("no drafting window within 30 s")
        self.last_tick, self.last_tick_time = m.tick, time.time()
        time.sleep(1.0)

    def restart(self, drawing):
        """After the program ended by itself (its quit cell): the end checked as a close's,
        and the program started again on the start drawing."""
        self.note("restart")
        self.ended(self.end_asked)
        self.stderr.close()
        self.restarts += 1
        self.start(drawing)

    def backup_digest(self):
        path = os.path.join(self.app, "User", "BackUp")
        return drawing_digest(e2e.read(path), BACKUP_BODY) if os.path.exists(path) else None

    def kill_while_shown(self):
        """The program killed while a view is shown, and started again on its backup."""
        self.note("kill")
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()
        self.stderr.close()
        self.kills += 1
        backup = self.backup_digest()
        if self.before_view and backup not in self.before_view:
            raise Failure("the backup written while a view was shown is not the user's drawing (digest %s, "
                          "before the view %s)" % (backup, " or ".join(str(b) for b in self.before_view)))
        self.before_view = None
        self.start(None)
        m = self.current_map()
        if backup is not None and m and m.digest() != backup:
            raise Failure("the restart after the kill shows digest %s, the backup holds %s" % (m.digest(), backup))

    def print_view_then_kill(self):
        """A run that killed no view yet: the print range opened over the drawing, then the kill."""
        m = self.current_map()
        if m is None or any(w["modal"] for w in m.windows.values()):
            return
        self.note("# open printing")
        self.before_view = (self.backup_digest(), m.digest())
        if openers.open_window(self, openers.by_name("printing"), seconds=OPEN_SECONDS) is not None:
            self.opened["printing"] = self.opened.get("printing", 0) + 1
            self.kill_while_shown()

    def sweep_while_shown(self, drawing):
        """Every control of the drafting window the screen map lists while the reduced print is
        shown, pressed once with the print shown (opened again before a press whenever the one
        before ended it); what a press brings up is answered or closed before the next. Fails when
        the print never came up or a listed control could not be pressed."""
        # From the drafting window as it opens, so that the list is the window's own, not what
        # the events before left open in it.
        self.restart_closed(drawing)
        listed = None
        for _ in range(5):
            self.clear_windows(drawing)
            if self.open_print_for_sweep():
                m = self.current_map()
                main = m and next((w for w in m.windows.values() if e2e.TITLE_MARK in w["title"]), None)
                if main and main["controls"]:
                    listed = [(c["name"], c["index"]) for c in main["controls"] if c["name"] not in SWEEP_SKIPPED]
                    break
            self.settle(0.3)
        if not listed:
            raise Failure("the sweep found no reduced print to press the drafting window's controls under")
        self.sweep_listed = len(listed)
        missed = []
        for name, index in listed:
            c = None
            for attempt in range(2):
                if attempt > 0:
                    # A press before left a state the print cannot be opened from (the print's
                    # own mark-range page, which only its own buttons leave) or something over the
                    # control (a strip, a palette, a panel): the program closed as every run
                    # closes, its checks held, and started again on the start drawing.
                    self.restart_closed(drawing)
                self.clear_windows(drawing)
                m = self.current_map()
                if m is not None and openers.named_control(m, "Cmb印刷倍率") is None:
                    if not self.open_print_for_sweep():
                        continue
                    m = self.current_map()
                c = m and next((c for c in m.controls if (c["name"], c["index"]) == (name, index) and
                                e2e.TITLE_MARK in m.windows[c["window"]]["title"]), None)
                if c:
                    break
            if not c:
                missed.append("%s(%d)" % (name, index))
                continue
            self.note("# sweep %s(%d)" % (name, index))
            self.swept += 1
            self.click(*self.point_in(c))
            self.settle(0.3)
        self.clear_windows(drawing)
        if missed:
            raise Failure("the sweep pressed %d of the %d drafting-window controls the map lists while the print "
                          "is shown; not pressed: %s" % (self.swept, len(listed), ", ".join(missed)))

    def restart_closed(self, drawing):
        """The program closed as every run closes, its checks held, and started again on the
        start drawing."""
        self.note("# close and start again")
        self.close(self.display)
        self.ended()
        self.stderr.close()
        self.start(drawing)

    def open_print_for_sweep(self):
        """The print range opened through its opener: True when the print panel came up."""
        self.note("# open printing")
        if openers.open_window(self, openers.by_name("printing"), seconds=OPEN_SECONDS) is None:
            return False
        m = self.wait_map(lambda m: openers.named_control(m, "Cmb印刷倍率"), 5.0)
        return bool(m and openers.named_control(m, "Cmb印刷倍率"))

    def clear_windows(self, drawing):
        """The drafting window alone again: dialogs answered, other windows asked to close, the
        program started again if a press ended it."""
        for _ in range(8):
            if self.proc.poll() is not None:
                self.restart(drawing)
            m = self.current_map()
            # A window without a title or controls is a tip shown under the pointer: it goes as
            # the pointer moves on, and nothing waits for it.
            others = [w for w in m.windows.values() if e2e.TITLE_MARK not in w["title"] and
                      (w["title"] or w["controls"])] if m else []
            if not others:
                return
            self.note("# clearing: " + "; ".join("%r %s" % (w["title"], sorted({c["kind"] for c in w["controls"]}))
                                                 for w in others))
            modal = [w for w in others if w["modal"]]
            if modal:
                self.answer_dialog(modal[-1])
            elif any(c["kind"] == "menu" for w in others if not w["title"] for c in w["controls"]):
                # A menu-bar entry's popup menu: Escape closes it (it takes no close request).
                self.key("Escape")
            else:
                # A window without a title of its own carries the program's name on the screen.
                title = others[0]["title"]
                for w, t in e2e.top_windows(self.display):
                    if t == title or (not title and t in ("", "DrimosaApp")):
                        self.note("close request to %r" % t)
                        e2e.close_request(self.display, w)
            self.settle(0.5)

    def start_peer(self, com):
        peer = os.path.join(self.tmp, "com1_peer")
        self.socat = subprocess.Popen(["socat", "pty,raw,echo=0,link=" + com, "pty,raw,echo=0,link=" + peer],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(50):
            if os.path.exists(peer):
                break
            time.sleep(0.1)
        if os.path.exists(peer):
            self.drain = subprocess.Popen(["sh", "-c", "cat '%s' > /dev/null" % peer], stderr=subprocess.DEVNULL)

    def stop_helpers(self):
        for p in (self.drain, self.socat):
            if p and p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    p.kill()

    def sanitizer_report(self):
        self.stderr.flush()
        with open(self.stderr_path, "rb") as f:
            text = f.read().decode("utf-8", "replace")
        for mark in SANITIZER_MARKS:
            if mark in text:
                at = text.index(mark)
                return text[max(0, at - 200):at + 3000]
        return None

    # ---- the map and the program's answer ----
    def current_map(self):
        m = openers.read_map(self.map_path)
        now = time.time()
        if m and m.tick != self.last_tick:
            self.last_tick, self.last_tick_time = m.tick, now
        elif now - self.last_tick_time > NO_ANSWER_SECONDS:
            raise Failure("the program has not answered for %d s" % NO_ANSWER_SECONDS)
        report = self.sanitizer_report()
        if report:
            raise Failure("sanitizer report:\n" + report)
        if m:
            for w in m.windows.values():
                # The program opens its file dialogs in folders of its own (the drawing's, its
                # own folder), all inside the run, and the storm never leaves them.
                if w["folder"] is not None and not inside(w["folder"], self.tmp):
                    raise Failure("the file dialog %r shows the folder %s, outside the run folder" %
                                  (w["title"], w["folder"]))
                if any(mark in w["text"] or mark in w["title"] for mark in INTERNAL_ERROR_MARKS) and \
                        not any(mark in w["text"] for mark in REFUSAL_MARKS):
                    raise Failure("a message box reports an internal error: %r %r" % (w["title"], w["text"]))
        return m

    # ---- the events ----
    def pressed(self, name):
        """Notes the control of a press: an END button asks, an answer keeps what asked."""
        if name in ENDS_AT_ONCE:
            self.end_asked = True
        elif not name.startswith(ANSWER_MARKS):
            self.end_asked = False

    def point_in(self, c, margin=2):
        self.note("on %s %s(%d) of %s" % (c["kind"], c["name"], c["index"], c["window"]))
        self.pressed(c["name"])
        x = c["x"] + self.random.randint(min(margin, c["w"] // 2), max(min(margin, c["w"] // 2), c["w"] - 1 - margin))
        y = c["y"] + self.random.randint(min(margin, c["h"] // 2), max(min(margin, c["h"] // 2), c["h"] - 1 - margin))
        return x, y

    def open_directed(self, m):
        """One opener from the table, its steps performed; the window it brought up is driven
        by the following random events."""
        # The openers in rounds. The first round starts with the seed's own third of the table
        # (every third opener, seeds 1, 2 and 3 taking the three thirds), so CI's three seeds
        # between them open every window (the finishing, collar, sleeve, tool panel, block and
        # pleat windows among them); the rest of that round and the later ones are shuffled, so
        # a run of as many openings as there are openers reaches every window once.
        if not self.opener_round:
            table = list(openers.OPENERS)
            rest = list(table)
            self.random.shuffle(rest)
            if not self.open_tries:
                own = table[(self.seed - 1) % 3::3]
                self.meant = {o.name for o in own}
                rest = [o for o in rest if o not in own]
                self.opener_round = rest + list(reversed(own))   # popped from the end
            else:
                self.opener_round = rest
        opener = self.opener_round.pop()
        self.note("# open %s" % opener.name)
        self.open_tries += 1
        self.tried[opener.name] = self.tried.get(opener.name, 0) + 1
        # As a user opens a window: the other windows closed first (the drafting window takes no
        # click while a generator's window stands over it).
        self.clear_windows(self.drawing)
        m = self.current_map() or m
        if opener.name in VIEW_OPENERS:
            self.before_view = (self.backup_digest(), m.digest())
        # The opener's lines are the start drawing's: a try counts toward the windows the seed must
        # reach only while that drawing is shown (the storm may have opened another one).
        on_start = any(e2e.TITLE_MARK in w["title"] and "< start >" in w["title"] for w in m.windows.values())
        if on_start:
            self.tried_on_start[opener.name] = self.tried_on_start.get(opener.name, 0) + 1
        title = openers.open_window(self, opener, seconds=OPEN_SECONDS)
        self.note("# opened %r" % title if title is not None else "# opener %s found nothing to press" % opener.name)
        if title is not None:
            self.opened[opener.name] = self.opened.get(opener.name, 0) + 1
            self.opened_window = opener if title else None
            self.view_openings += opener.name in VIEW_OPENERS
            if opener.name in VIEW_OPENERS and self.view_openings % 2 == 1:
                self.kill_while_shown()
                self.opened_window = None
        else:
            if opener.name in self.meant and not self.opened.get(opener.name) and \
                    self.tried_on_start.get(opener.name, 0) < MEANT_TRIES and \
                    self.tried[opener.name] < 2 * MEANT_TRIES:
                # One of the seed's own windows not reached yet: it comes again at the next
                # opening (the events before may have left the drawing without its lines).
                self.opener_round.append(opener)
            # A submenu left open or a tool armed by its row: Escape puts a popup away, and a
            # right click on the canvas ends the tool as a user ends it (a tool armed by a row
            # takes any later click on a line as its pick otherwise).
            self.key("Escape")
            m = self.current_map()
            canvas = m and openers.named_control(m, "pic9")
            if canvas and not any(w["modal"] for w in m.windows.values()):
                self.click(canvas["x"] + canvas["w"] // 40 + 5, canvas["y"] + canvas["h"] - 10, 3)

    def press_run(self, window):
        """The opened window's control that hands its result to the drawing, when it shows."""
        opener = self.opened_window
        if not opener or not opener.run or opener.title not in window["title"]:
            return False
        names = opener.run if isinstance(opener.run, tuple) else (opener.run,)
        run = [c for c in window["controls"] if c["name"] in names]
        if not run:
            return False
        self.note("# run %s" % opener.name)
        self.run_presses += 1
        self.click(*self.point_in(run[0]))
        return True

    def type_text(self, text):
        self.note("type %r" % text)
        if text:
            self.xdo("type", "--delay", 15, text)

    def canvas_of(self, window):
        pictures = [c for c in window["controls"] if c["kind"] == "picture"]
        return max(pictures, key=lambda c: c["w"] * c["h"]) if pictures else None

    def answer_dialog(self, window):
        """A message box, a file dialog or a popup menu: a button or an entry, a path typed, or
        Escape."""
        buttons = [c for c in window["controls"] if c["kind"] in ("button", "menu") and
                   not (window["folder"] is not None and c["name"] in LEAVING_BUTTONS)]
        texts = [c for c in window["controls"] if c["kind"] == "text"]
        r = self.random.random()
        if texts and r < 0.35:
            c = self.random.choice(texts)
            self.click(*self.point_in(c))
            self.key("ctrl+a")
            self.type_text(os.path.join(self.tmp, "out", "f%d" % self.random.randint(1, 5)) +
                           self.random.choice([".tca", ".dxf", ".txt", ".jpg", ""]))
            self.key("Return")
        elif buttons and r < 0.9:
            self.click(*self.point_in(self.random.choice(buttons)))
        else:
            self.key(self.random.choice(["Escape", "Return"]))

    def replay_line(self, text):
        """One event of a log this driver wrote."""
        f = text.split()
        if f and f[0] == "on":
            self.pressed(text.split(" ", 2)[2].rsplit("(", 1)[0])
            return
        if text.startswith("# folder "):
            # Paths typed in the logged run named its own folder: this run types its own.
            self.logged_folder = text[len("# folder "):]
            return
        if not f or f[0].startswith("#") or f[0] == "on":
            return
        if f[0] == "click":
            self.click(int(f[1]), int(f[2]), int(f[3]))
        elif f[0] == "drag":
            self.drag((int(f[1]), int(f[2])), (int(f[4]), int(f[5])), int(f[7]))
        elif f[0] == "hover":
            self.hover(int(f[1]), int(f[2]))
        elif f[0] in ("keydown", "keyup"):
            self.shift(f[0] == "keydown")
        elif f[0] == "wait":
            self.wait_title(eval(text[5:]), 6.0)
        elif f[0] == "key":
            self.key(f[1])
        elif text.startswith("close request to "):
            title = eval(text[len("close request to "):])
            for w, t in e2e.top_windows(self.display):
                if t == title:
                    self.note(text)
                    e2e.close_request(self.display, w)
        elif f[0] == "type":
            typed = eval(text[5:])   # the log writes the text as a Python literal
            self.type_text(typed.replace(self.logged_folder, self.tmp) if self.logged_folder else typed)
        elif f[0] == "wheel":
            self.note(text)
            self.press(int(f[3]), int(f[4]), int(f[1]))
        self.settle()

    def act(self, m):
        windows = list(m.windows.values())
        if not windows:
            self.settle(0.3)
            return
        modal = [w for w in windows if w["modal"]]
        window = modal[-1] if modal else None
        if window is None:
            active = [w for w in windows if w["active"]]
            window = active[0] if active and self.random.random() < 0.8 else self.random.choice(windows)
        is_dialog = not any(c["kind"] == "picture" for c in window["controls"])
        if is_dialog:
            self.answer_dialog(window)
            return
        controls = window["controls"]
        if self.random.random() < RUN_WEIGHT and self.press_run(window):
            return
        r = self.random.random()
        canvas = self.canvas_of(window)
        if e2e.TITLE_MARK not in window["title"] and self.random.random() < 0.04:
            for w, t in e2e.top_windows(self.display):
                if t == window["title"]:
                    self.note("close request to %r" % t)
                    e2e.close_request(self.display, w)
                    return
        menus = [c for c in controls if "Menu" in c["name"]]
        if menus and r < 0.2:
            # The drawn menus: hovered first (a submenu comes out beside its row), then pressed.
            c = self.random.choice(menus)
            x, y = self.point_in(c)
            self.hover(x, y)
            self.click(x, y)
        elif r < 0.45:
            pictures = [c for c in controls if c["kind"] in ("picture", "label")]
            c = self.random.choice(pictures)
            self.click(*self.point_in(c))
        elif r < 0.60:
            buttons = [c for c in controls if c["kind"] in ("button", "check", "option", "combo", "list")]
            if buttons:
                c = self.random.choice(buttons)
                self.click(*self.point_in(c))
                if c["kind"] == "combo":
                    self.key(self.random.choice(["Down", "Up", "Return", "Escape"]))
                    self.key("Return")
        elif r < 0.70:
            texts = [c for c in controls if c["kind"] == "text"]
            if texts:
                c = self.random.choice(texts)
                self.click(*self.point_in(c))
                self.type_text(self.random.choice(TYPED))
                if self.random.random() < 0.7:
                    self.key("Return")
        elif r < 0.85 and canvas:
            kind = self.random.random()
            a, b = self.point_in(canvas, 10), self.point_in(canvas, 10)
            if kind < 0.5:
                self.drag(a, b, 1)
            elif kind < 0.7:
                self.click(*a, button=3)
            elif kind < 0.85:
                self.drag(a, b, 2)
            else:
                notch = self.random.choice([4, 5])
                self.note("wheel %d at %d %d" % ((notch,) + a))
                self.press(a[0], a[1], notch)
        else:
            self.key(self.random.choice(KEYS))

    # ---- the close ----
    def close(self, d):
        deadline = time.time() + CLOSE_SECONDS
        asked = False
        while self.proc.poll() is None:
            if time.time() > deadline:
                m = openers.read_map(self.map_path)
                shown = "; ".join("%s%s" % (w["title"], " (modal)" if w["modal"] else "")
                                  for w in m.windows.values()) if m else "no map"
                raise Failure("the program did not end within %d s of the close request; on the screen: %s" %
                              (CLOSE_SECONDS, shown))
            m = self.current_map()
            if m is None:
                self.settle(0.2)
                continue
            # A box to answer: a modal window, or one whose controls are buttons and boxes only
            # (a disabled window lists no controls: it waits for another one to close).
            modal = [w for w in m.windows.values() if w["modal"] or
                     (w["controls"] and not any(c["kind"] == "picture" for c in w["controls"]))]
            if modal:
                # Whatever box the close brings up, answered so that the close goes on.
                self.answer_dialog(modal[-1])
                self.settle(0.4)
                continue
            if not asked or self.random.random() < 0.3:
                shown = e2e.top_windows(d)
                main = [w for w, t in shown if e2e.TITLE_MARK in t]
                others = [(w, t) for w, t in shown if e2e.TITLE_MARK not in t]
                if others and (not main or self.random.random() < 0.5):
                    # Another window first, closed by its close button as a user would.
                    w, t = self.random.choice(others)
                    self.note("close request to %r" % t)
                    e2e.close_request(d, w)
                elif main:
                    self.note("close request")
                    e2e.close_request(d, main[0])
                    asked = True
                else:
                    self.key("Escape")
            self.settle(0.5)

    def ended(self, at_once=False):
        """The checks of an ended program; the line count of its User/BackUp (not compared with
        the drawing's when the program ended `at_once`, without writing the backup)."""
        code = self.proc.wait(timeout=10)
        report = self.sanitizer_report()
        if report:
            raise Failure("sanitizer report:\n" + report)
        if code != 0:
            raise Failure("the program ended with code %d" % code)
        final = openers.read_map(self.map_path)
        if not final or not final.end:
            raise Failure("the program ended without its last map (killed?)")
        lines = final.lines()
        backup = os.path.join(self.app, "User", "BackUp")
        if at_once and not os.path.exists(backup):
            # Ended before any close wrote a backup: there is none to read back.
            count = lines
        else:
            data = e2e.read(backup)
            count, _ = e2e.line_records(data, BACKUP_BODY)
            if not at_once and count == lines and drawing_digest(data, BACKUP_BODY) != final.digest():
                raise Failure("User/BackUp holds the drawing's %d lines, but not as the drawing had them at the "
                              "close (digest %s, the drawing's %s)" %
                              (count, drawing_digest(data, BACKUP_BODY), final.digest()))
        if count != lines and not at_once:
            raise Failure("User/BackUp holds %d lines, the drawing had %d at the close" % (count, lines))
        # No process of the program outlives its windows.
        left = subprocess.run(["pgrep", "-f", os.path.join(self.app, "DrimosaApp")], capture_output=True, text=True)
        if left.stdout.strip():
            raise Failure("a process outlived the program's windows: " + left.stdout.strip())
        return count

    def seen(self, m):
        """The titles of the windows on the screen kept for the summary (the drafting window's
        title, which names the drawing, as one)."""
        self.windows_seen.update("(drafting window)" if e2e.TITLE_MARK in w["title"] else
                                 w["title"].strip() or "(untitled)" for w in m.windows.values())

    def event(self, i):
        """One random event, or now and then an opening (see open_directed)."""
        m = self.current_map()
        if m is None:
            self.settle(0.2)
            return
        shown = "; ".join((w["title"] or "(untitled)") + (" (modal)" if w["modal"] else "")
                          for w in m.windows.values())
        if shown != self.last_shown:
            self.note("# on the screen: " + (shown or "nothing"))
            self.last_shown = shown
        self.seen(m)
        alone = len(m.windows) == 1 and e2e.TITLE_MARK in next(iter(m.windows.values()))["title"]
        self.alone = self.alone + 1 if alone else 0
        if self.opened_window and not any(self.opened_window.title in w["title"] for w in m.windows.values()):
            self.opened_window = None
        self.note("# event %d" % (i + 1))
        self.done += 1
        free = not any(w["modal"] for w in m.windows.values())
        if (alone and self.alone >= ALONE_EVENTS) or (free and self.random.random() < OPEN_WEIGHT):
            self.alone = 0
            self.open_directed(m)
        else:
            self.act(m)
        self.settle()

    def run(self):
        drawing = self.drawing = os.path.join(self.tmp, "start.tca")
        os.makedirs(os.path.join(self.tmp, "out"), exist_ok=True)
        start_drawing(drawing)
        d = self.display = display.Display()
        self.note("# folder %s" % self.tmp)
        try:
            self.start(drawing)
            if self.replay is not None:
                for text in self.replay:
                    if text == "restart":
                        self.restart(drawing)
                        continue
                    if text == "kill":
                        self.kill_while_shown()
                        continue
                    if self.proc.poll() is not None:
                        break
                    m = self.current_map()
                    if m:
                        self.seen(m)
                    self.replay_line(text)
                self.events = 0
            for i in range(self.events):
                if self.proc.poll() is not None:
                    self.restart(drawing)
                self.event(i)
            if self.replay is None and not self.kills and self.proc.poll() is None:
                self.print_view_then_kill()
            if self.sweep and self.replay is None and self.proc.poll() is None:
                self.sweep_while_shown(drawing)
            at_once = self.proc.poll() is not None and self.end_asked
            if self.proc.poll() is None:
                self.close(d)
            lines = self.ended(at_once)
            # The windows the seed is meant to reach (its own third of the openers, run first)
            # came up, and the openings in all found what to press: a storm whose openers find
            # nothing to press drives none of them. The storm's own events may take a picked
            # line away (a hand-over cuts the armholes, a delete, another drawing opened), so a
            # window is allowed to stay out of reach now and then, not most of the time.
            tried = [name for name in sorted(self.meant) if self.tried_on_start.get(name)]
            unreached = ["%s (%d tries)" % (name, self.tried_on_start[name]) for name in tried
                         if not self.opened.get(name)]
            reached = sum(min(self.opened.get(name, 0), n) for name, n in self.tried.items())
            if self.replay is None and self.events >= MEANT_EVENTS and \
                    (2 * len(unreached) > len(tried) or 2 * reached < self.open_tries):
                raise Failure("the storm's openers found nothing to press in %d of %d openings; of the seed's own "
                              "windows these never came up: %s" % (self.open_tries - reached, self.open_tries,
                                                                   ", ".join(unreached) or "none"))
            return lines
        finally:
            if self.proc and self.proc.poll() is None:
                self.proc.send_signal(signal.SIGKILL)
                self.proc.wait()
            self.stop_helpers()
            if self.stderr:
                self.stderr.close()
            if self.log_path:
                with open(self.log_path, "w", encoding="utf-8") as f:
                    f.write("\n".join(self.log) + "\n")


def inside(path, folder):
    """Whether `path` is `folder` or lies below it."""
    path, folder = os.path.realpath(path), os.path.realpath(folder)
    return os.path.commonpath([path, folder]) == folder


# The places outside the run folder the storm watches, with how many folders deep: the home of
# whoever runs it, the program folder it copies, the folder it runs in, the file system's root.
def outside_places(program):
    places = [(os.environ.get("HOME"), 3), (program, 8), (os.getcwd(), 1), ("/", 1)]
    return [(os.path.abspath(p), depth) for p, depth in places if p]


def outside_snapshot(places, run_folder):
    """Every entry of the places down to their depths, but the run folder: path -> (kind, size,
    modification time) for a file, (kind,) for a folder or a link."""
    seen = {}

    def walk(folder, depth):
        try:
            entries = list(os.scandir(folder))
        except OSError:
            return
        for entry in entries:
            path = entry.path
            if os.path.abspath(path) == run_folder:
                continue
            try:
                if entry.is_symlink():
                    seen[path] = ("link",)
                elif entry.is_dir():
                    seen[path] = ("folder",)
                    if depth > 1:
                        walk(path, depth - 1)
                else:
                    st = entry.stat(follow_symlinks=False)
                    seen[path] = ("file", st.st_size, st.st_mtime_ns)
            except OSError:
                continue

    for place, depth in places:
        walk(place, depth)
    return seen


def outside_changes(before, after):
    """What the run made, took away or changed outside its folder, one a line."""
    return (["made " + p for p in sorted(after.keys() - before.keys())] +
            ["removed " + p for p in sorted(before.keys() - after.keys())] +
            ["changed " + p for p in sorted(before.keys() & after.keys()) if before[p] != after[p]])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--events", type=int, default=300)
    parser.add_argument("--log")
    parser.add_argument("--replay", help="an event log of an earlier run, replayed instead of random events")
    parser.add_argument("--sweep", action="store_true",
                        help="after the events, every control of the drafting window pressed while a view is shown")
    args = parser.parse_args()
    with e2e.workspace("drimosa_monkey_") as tmp:
        places = outside_places(args.program)
        outside = outside_snapshot(places, os.path.abspath(tmp))
        # The program's home and settings inside the run folder: Qt's remembered folders, a file
        # dialog's new folder and whatever else it keeps there stay in the run.
        private_home(os.environ, os.path.join(tmp, "home"))
        app = e2e.program_copy(args.program, tmp)
        run = Run(app, tmp, args.seed, args.events, args.log)
        run.sweep = args.sweep
        if args.replay:
            with open(args.replay, encoding="utf-8") as f:
                run.replay = [t.rstrip("\n") for t in f if t.rstrip("\n") != "close request"]
        began = time.time()
        try:
            lines = run.run()
        except (Failure, AssertionError, subprocess.TimeoutExpired) as failure:
            print("MONKEY FAILED, seed %d, %d events: %s" % (args.seed, args.events, failure))
            print("event log (replay with --seed %d --events %d):" % (args.seed, args.events))
            print("\n".join(run.log[-400:]))
            sys.exit(1)
        changes = outside_changes(outside, outside_snapshot(places, os.path.abspath(tmp)))
        if changes:
            print("MONKEY FAILED, seed %d, %d events: the run changed what lies outside its folder %s:\n%s" % (
                args.seed, args.events, tmp, "\n".join(changes[:50])))
            sys.exit(1)
        print("monkey seed %d: %d events (%d restarts after the program's own quit, %d kills while a view was shown), "
              "%d windows reached (%s), %d lines at the close" % (args.seed, run.done, run.restarts, run.kills,
                                                                 len(run.windows_seen),
                                         ", ".join(sorted(run.windows_seen)), lines))
        print("monkey seed %d: %d openings tried, windows opened (of tries): %s; %d presses of a run control" % (
            args.seed, run.open_tries, ", ".join("%s %d/%d" % (name, run.opened.get(name, 0), n)
                                                 for name, n in sorted(run.tried.items())) or "none",
            run.run_presses))
        if args.sweep:
            print("monkey seed %d: %d of the %d controls of the drafting window the map lists pressed while the "
                  "reduced print was shown" % (args.seed, run.swept, run.sweep_listed))
        print("monkey seed %d: %.0f s" % (args.seed, time.time() - began))


if __name__ == "__main__":
    main()
