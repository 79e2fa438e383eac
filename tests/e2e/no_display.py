"""End to end: the real DrimosaApp started without any display, or with one that does not
answer, ends at once with status 1 and says why on standard error, instead of running unseen or
aborting.

It needs no X server, so it runs without x_server.py; it takes the same home of its own.

Usage: no_display.py <program folder>
"""

import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x_server import private_home  # noqa: E402


def refused(app, env, what):
    """DrimosaApp started in `env` ends at once with status 1; its message on standard error."""
    try:
        done = subprocess.run([os.path.join(app, "DrimosaApp")], cwd=app, env=env,
                              capture_output=True, timeout=15)
    except subprocess.TimeoutExpired:
        raise AssertionError("DrimosaApp kept running " + what)
    assert done.returncode == 1, done.returncode
    return done.stderr.decode("utf-8", "replace")


def main():
    app = sys.argv[1]
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    home = private_home(env)
    try:
        message = refused(app, env, "without a display")
        assert "display" in message, message

        # A display that is named but does not answer: the same status and a message, no abort.
        env["DISPLAY"] = ":987"
        message = refused(app, env, "with an unreachable display")
        assert "no display to open its window on" in message and ":987" in message, message
    finally:
        shutil.rmtree(home, ignore_errors=True)
    print("end to end: no display or an unreachable one, status 1 and the message passed")


if __name__ == "__main__":
    main()
