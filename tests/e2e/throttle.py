"""A machine too busy to give the program its share: every DrimosaApp whose program file lies
under /tmp/<prefix>* (the end-to-end runs' copies: prefix "drimosa_e2e_") is stopped `stopped`
seconds of every `stopped` + 0.02, until this ends (SIGTERM or Ctrl+C), when each is let go on.

A driver that acts before the program has what it looks for (a window mapped but not painted, a
control a click brings, a key sent before the program took the click that gives the keyboard)
fails here every time, where a loaded machine makes it fail once in many runs:

  python3 tests/e2e/throttle.py drimosa_e2e_ 0.06 &
  ctest --test-dir build -L e2e -E e2e_step_ -j16
  kill %1

The runs that wait for the program to rest (step_times.py, step_back_screen.py) are left out:
every stop and start wakes each of the program's threads, so its CPU time never rests for their
0.15 s.
"""

import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from startup_shutdown import programs_under, signal_all  # noqa: E402


def main():
    prefix = sys.argv[1] if len(sys.argv) > 1 else "drimosa_e2e_"
    stopped = float(sys.argv[2]) if len(sys.argv) > 2 else 0.08

    def let_go(*_):
        signal_all(programs_under("/tmp/" + prefix), signal.SIGCONT)
        sys.exit(0)

    signal.signal(signal.SIGTERM, let_go)
    signal.signal(signal.SIGINT, let_go)
    while True:
        pids = programs_under("/tmp/" + prefix)
        signal_all(pids, signal.SIGSTOP)
        time.sleep(stopped)
        signal_all(pids, signal.SIGCONT)
        time.sleep(0.02)


if __name__ == "__main__":
    main()
