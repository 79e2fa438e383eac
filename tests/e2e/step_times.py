"""A timed measure of the steps a user waits for, kept outside CTest: the real DrimosaApp on the X
platform under an X server of its own at 1920x1080, a drawing of 2,990 curves of 33 points
opened from the command line, and in turn

- a drafting step: " 直　　線" chosen once, then each line drawn by two canvas clicks (the
  second click ends the line: the step timed),
- Ctrl+Z, which takes that line back,
- one wheel notch over the canvas, toward and back in turn.

Each step is timed from the event sent to the moment the program and the X server have both
gone idle again (the pixels are on the screen): the wall time to the last CPU either used, the
program's CPU (every thread) and the X server's CPU, from their scheduler statistics (ns). The
program runs without its screen map (its upkeep would be timed with the step): a first run with
the map finds the canvas and the main menu. With DRIMOSA_STEP_PERF=<file> the steps are
recorded by perf into that file (the program and, when this script started it, the X server);
DRIMOSA_STEP_PERF_ONLY=<step> ("wheel notch", "Ctrl+Z", "drafting step") records that step alone
(DRIMOSA_STEP_PERF_ROUNDS=<first>-<last>: in those rounds alone) and DRIMOSA_STEP_PERF_HZ its rate (1000 a second unless set), or DRIMOSA_STEP_PERF_EVENT an event to record every
one of (page-faults, say). With DRIMOSA_STEP_CALLGRIND=<folder> the program runs under callgrind
(every thread), each step is counted alone (a dump per step in that folder, named by step and
round) and the instructions of each round are printed beside its CPU: unlike the CPU, they do
not follow the machine's load. DRIMOSA_STEP_EACH=1 prints every
round's program CPU and page faults; DRIMOSA_STEP_KEEP=1 leaves out Ctrl+Z, so each line drawn stays (and
each drafting step keeps one more step of undo), as when a user drafts. The program's resident
memory once the drawing is on the screen, before any step, is printed first.

The keys come from the X server's test device. The first key such a device sends makes the server
announce a new keyboard to every client, and the program's toolkit then fetches the whole keymap
again (round trips to the server), which a user's keyboard, the one they typed with before the
program started, does not bring. So one Shift of the test device is pressed before the program
starts; DRIMOSA_STEP_NEW_KEYBOARD=1 leaves it out, and the first Ctrl+Z then pays for the new
keyboard too.

DRIMOSA_STEP_NOTCH_FIRST=1 begins each round with its wheel notch, so that the first step after
the open is a notch; DRIMOSA_STEP_REDO=1 follows each Ctrl+Z with Ctrl+Y and Ctrl+Z again.

Usage: tests/e2e/x_server.py 1920x1080x24 /usr/bin/python3 tests/e2e/step_times.py <program folder> [rounds]
   or: /usr/bin/python3 tests/e2e/step_times.py <program folder> [rounds]   (starts its own X server)
"""

import glob
import math
import os
import statistics
import struct
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import openers  # noqa: E402
import startup_shutdown as e2e  # noqa: E402
import x_server  # noqa: E402
from Xlib import X, XK  # noqa: E402
from Xlib.ext import xtest  # noqa: E402

SCREEN = "1920x1080x24"
GROUP = 1234501.0
LINE_ROW = " 直　　線   (L)"
IDLE_SECONDS = 0.15
CURVES = 2990   # a full layer with room for the lines the drafting steps draw


def curve_record(points, colour):
    """A curve line record (attribute slot 3) of `colour` in a 1-pixel pen (slot 5) with point
    markers at its two ends only (slot 4) through the points [(x, y) ...]."""
    out = struct.pack("<hhhhhhh", colour, 0, 0, 1, 1, 1, 0) + struct.pack("<h", len(points))
    for x, y in points:
        out += struct.pack("<ff", x, y)
    return out + struct.pack("<f", GROUP) + e2e.record("")[:50]


def full_drawing(path):
    """The redraw benchmark's drawing (tests/render/bench_render.cpp), CURVES curves of 33
    points in ten columns over the paper frame, in the 15 colours."""
    records = []
    for line in range(1, CURVES + 1):
        base_x, base_y = 20000.0 + (line // 300) * 110000.0, 20000.0 + (line % 300) * 2600.0
        points = [(base_x + p * 3000.0, base_y + 1500.0 * math.sin((p + line) * 0.4)) for p in range(1, 34)]
        records.append(curve_record(points, line % 15 + 1))
    with open(path, "wb") as f:
        f.write(e2e.records_drawing_bytes(path, records))


def cpu_ns(pid, main_only=False):
    """The CPU time of every thread of `pid` so far (ns), or of its main thread alone."""
    total = 0
    for stat in glob.glob("/proc/%d/task/%s/schedstat" % (pid, pid if main_only else "*")):
        try:
            with open(stat) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass
    return total


def minor_faults(pid):
    """The minor page faults of every thread of `pid` so far."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return int(f.read().rsplit(")", 1)[1].split()[7])
    except (OSError, ValueError, IndexError):
        return 0


def resident_mb(pid):
    """The program's resident memory (VmRSS), MB."""
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except (OSError, ValueError, IndexError):
        pass
    return 0.0


def settle(pids, seconds=120.0):
    """Waits until none of `pids` uses CPU for IDLE_SECONDS; fails the run when they are not
    idle within `seconds` (a program that never rests is a fault to see, not to wait for)."""
    last = [cpu_ns(p) for p in pids]
    quiet_since = time.monotonic()
    deadline = quiet_since + seconds
    while time.monotonic() - quiet_since < IDLE_SECONDS:
        assert time.monotonic() < deadline, "the program did not rest for %.2f s within %d s" % (IDLE_SECONDS, seconds)
        time.sleep(0.005)
        now = [cpu_ns(p) for p in pids]
        if now != last:
            last, quiet_since = now, time.monotonic()


def timed(pids, send):
    """Sends the event and times it until every one of `pids` is idle again: (wall ms to the last
    CPU used, CPU ms of each pid, the first pid's page faults)."""
    settle(pids)
    faults = minor_faults(pids[0])
    main_before = cpu_ns(pids[0], True)
    before = [cpu_ns(p) for p in pids]
    start = time.monotonic()
    send()
    last, last_change = before, start
    while time.monotonic() - last_change < IDLE_SECONDS:
        time.sleep(0.001)
        now = [cpu_ns(p) for p in pids]
        if now != last:
            last, last_change = now, time.monotonic()
    main_thread = (cpu_ns(pids[0], True) - main_before) / 1e6
    return (last_change - start) * 1000, [(a - b) / 1e6 for a, b in zip(last, before)], (minor_faults(pids[0]) - faults,
                                                                                          main_thread)


def instructions(folder, pid, dump):
    """The instructions counted in callgrind's dump named `dump` of `pid` in `folder` (the file is
    renamed to <dump>.callgrind)."""
    deadline = time.time() + 120
    while time.time() < deadline:
        for path in glob.glob(os.path.join(folder, "callgrind.out.%d*" % pid)):
            with open(path, errors="replace") as f:
                text = f.read()
            if "\ndesc: Trigger: dump %s\n" % dump not in text:
                continue
            summary = [line for line in text.splitlines() if line.startswith("summary:")]
            if summary:
                os.rename(path, os.path.join(folder, dump + ".callgrind"))
                return int(summary[0].split()[1])
        time.sleep(0.2)
    return 0


def layout(d, app, drawing):
    """The canvas and the main menu of the program's window, from a run with its screen map."""
    screen_map = drawing + ".map"
    proc, main_window, hand = openers.start_with_hand(d, app, [drawing], screen_map)
    deadline = time.time() + 60
    m = hand.current_map()
    while time.time() < deadline and not (m and m.lines() == CURVES):
        time.sleep(0.2)
        m = hand.current_map()
    canvas, main = openers.named_control(m, "pic9"), openers.named_control(m, openers.MAIN_MENU)
    proc.kill()
    proc.wait()
    return canvas, main


def click(hand, button):
    """A press and release of `button` where the pointer is."""
    hand.button(button, True)
    hand.button(button, False)


def keyboard_known(d):
    """One Shift from the test device, so that the server has it as its keyboard already."""
    shift = d.keysym_to_keycode(XK.string_to_keysym("Shift_L"))
    for down in (True, False):
        xtest.fake_input(d, X.KeyPress if down else X.KeyRelease, shift)
    d.sync()


def ctrl_z(hand, key="z"):
    """Ctrl+Z (or Ctrl+`key`) through the X server's test extension (no program started for it)."""
    d = hand.x_display
    control, z = d.keysym_to_keycode(XK.string_to_keysym("Control_L")), d.keysym_to_keycode(XK.string_to_keysym(key))
    for code, down in ((control, True), (z, True), (z, False), (control, False)):
        xtest.fake_input(d, X.KeyPress if down else X.KeyRelease, code)
    d.sync()


def shoot(name):
    """The screen into DRIMOSA_E2E_SHOTS/<name>.png when that folder is set."""
    folder = os.environ.get("DRIMOSA_E2E_SHOTS")
    if folder:
        subprocess.run(["import", "-window", "root", os.path.join(folder, name + ".png")], check=False)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    source = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    server = None
    if "DISPLAY" not in os.environ:
        server, name = x_server.start_server(SCREEN)
        os.environ["DISPLAY"] = name
        xvfb = server.pid
    else:
        xvfb = None
    from Xlib import display
    d = display.Display()
    if not os.environ.get("DRIMOSA_STEP_NEW_KEYBOARD"):
        keyboard_known(d)
    try:
        with e2e.workspace() as tmp:
            app = e2e.program_copy(source, tmp)
            drawing = os.path.join(tmp, "full.tca")
            full_drawing(drawing)
            canvas, main = layout(d, app, drawing)
            counted = os.environ.get("DRIMOSA_STEP_CALLGRIND")
            if counted:
                counted = os.path.abspath(counted)
                os.makedirs(counted, exist_ok=True)
                proc = subprocess.Popen(["valgrind", "--tool=callgrind", "--dump-line=no", "--compress-pos=no",
                                         "--callgrind-out-file=" + os.path.join(counted, "callgrind.out.%p"),
                                         os.path.join(app, "DrimosaApp"), drawing], cwd=app,
                                        env={k: v for k, v in os.environ.items() if k != "QT_QPA_PLATFORM"},
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window", timeout=600)
                settle([proc.pid])
                time.sleep(10)
            else:
                proc = e2e.start(app, [drawing])
                e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
            time.sleep(3)
            hand = openers.Hand(None, proc)
            pids = [proc.pid] + ([xvfb] if xvfb else [])
            settle(pids)
            first_frame_mb = resident_mb(proc.pid)   # the drawing on the screen, no step taken
            profile = None
            only = os.environ.get("DRIMOSA_STEP_PERF_ONLY")   # one step's name: perf records it alone
            control = None
            if os.environ.get("DRIMOSA_STEP_PERF"):
                command = ["perf", "record", "-F", os.environ.get("DRIMOSA_STEP_PERF_HZ", "1000"), "--call-graph",
                           "dwarf,16384", "-o", os.environ["DRIMOSA_STEP_PERF"], "-p", ",".join(str(p) for p in pids)]
                if os.environ.get("DRIMOSA_STEP_PERF_EVENT"):   # e.g. page-faults: every one of them
                    command[2:4] = ["-e", os.environ["DRIMOSA_STEP_PERF_EVENT"], "-c", "1", "-m", "4096"]
                if only:
                    fifo = os.path.join(tmp, "perf.control")
                    os.mkfifo(fifo)
                    command[2:2] = ["-D", "-1", "--control", "fifo:" + fifo]
                profile = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                if only:
                    control = open(fifo, "w")
                time.sleep(1)

            rounds_recorded = os.environ.get("DRIMOSA_STEP_PERF_ROUNDS")   # "first-last": those alone
            recorded = range(*[int(v) + k for k, v in enumerate(rounds_recorded.split("-"))]) if rounds_recorded else None

            def step(name, send):
                """Times one step, perf recording it when it is the one asked for."""
                record = control and name == only and (recorded is None or len(times[name]) in recorded)
                if record:
                    settle(pids)
                    control.write("enable\n")
                    control.flush()
                if counted:
                    settle(pids)
                    subprocess.run(["callgrind_control", "-z", str(proc.pid)], check=True, stdout=subprocess.DEVNULL)
                result = timed(pids, send)
                if counted:
                    dump = "%s-%d" % (name.replace(" ", "_").replace("+", ""), len(times[name]))
                    subprocess.run(["callgrind_control", "-d", dump, str(proc.pid)], check=True, stdout=subprocess.DEVNULL)
                    result = result + (instructions(counted, proc.pid, dump),)
                if record:
                    control.write("disable\n")
                    control.flush()
                times[name].append(result)
            hand.click(*openers.row_point(main, openers.row_of(openers.menu_rows("Menu_Edit_Rows"), LINE_ROW),
                                          openers.main_pitch(main)))
            times = {"drafting step": [], "Ctrl+Z": [], "wheel notch": []}
            keep_lines = bool(os.environ.get("DRIMOSA_STEP_KEEP"))   # no Ctrl+Z: the lines stay, as when drafting
            notch_first = bool(os.environ.get("DRIMOSA_STEP_NOTCH_FIRST"))   # a round begins with its notch
            redo = bool(os.environ.get("DRIMOSA_STEP_REDO")) and not keep_lines   # Ctrl+Y and Ctrl+Z again
            if keep_lines:
                del times["Ctrl+Z"]
            if redo:
                times["Ctrl+Y"], times["Ctrl+Z after Ctrl+Y"] = [], []
            cx, cy = canvas["x"] + canvas["w"] // 2, canvas["y"] + canvas["h"] // 2
            for r in range(rounds):
                if notch_first:
                    hand.move(cx, cy)
                    step("wheel notch", lambda: click(hand, 4 + r % 2))
                    shoot("notch%d" % r)
                y = canvas["y"] + 100 + 20 * r
                hand.move(canvas["x"] + 100, y)
                settle(pids)
                hand.press(canvas["x"] + 100, y, 1)
                hand.move(canvas["x"] + 400, y)
                step("drafting step", lambda: click(hand, 1))
                shoot("line%d" % r)
                if not keep_lines:
                    step("Ctrl+Z", lambda: ctrl_z(hand))
                if redo:
                    step("Ctrl+Y", lambda: ctrl_z(hand, "y"))
                    step("Ctrl+Z after Ctrl+Y", lambda: ctrl_z(hand))
                if not notch_first:
                    hand.move(cx, cy)
                    step("wheel notch", lambda: click(hand, 4 + r % 2))
                shoot("round%d" % r)
            if profile:
                profile.send_signal(signal.SIGINT)
                profile.wait()
            proc.kill()
            proc.wait()
    finally:
        if server:
            server.terminate()
            server.wait()
    print("memory at the first frame: %.1f MB" % first_frame_mb)
    print("step, median of %d: wall ms (event to idle) / program CPU ms%s / program page faults" %
          (rounds, " / X server CPU ms" if xvfb else ""))
    for step, runs in times.items():
        wall = statistics.median(r[0] for r in runs)
        cpus = [statistics.median(r[1][k] for r in runs) for k in range(len(runs[0][1]))]
        faults = statistics.median(r[2][0] for r in runs)
        print("%-20s %7.1f  %s  %7d" % (step, wall, "  ".join("%7.1f" % c for c in cpus), faults))
        if os.environ.get("DRIMOSA_STEP_EACH"):
            # Each round: the program's CPU (its main thread's), its page faults.
            print("    " + " ".join("%.1f(%.1f)/%d" % (c[0], m, f) for _, c, (f, m), *_ in runs))
        if os.environ.get("DRIMOSA_STEP_CALLGRIND"):
            # Each round: millions of instructions, every thread.
            print("    Minstr " + " ".join("%.2f" % (r[3] / 1e6) for r in runs))


if __name__ == "__main__":
    main()
