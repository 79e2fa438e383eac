#!/usr/bin/python3
"""Runs a command inside an X server of its own (Xvfb) and ends the server after it.

Usage: x_server.py <screen, e.g. 1366x768x24> <command> [argument ...]

The server picks a free display number itself and tells it back (-displayfd), so runs started
side by side never take the same number. (xvfb-run -a looks for a free number before it starts
its server: two runs started together could both take one, and the second then connected to the
first one's server and was refused for the first one's authority cookie.)

The server listens on its local socket only and asks no cookie; the command's exit code is this
run's exit code.

The command runs in a world of its own: a home folder made for the run (HOME and the XDG
configuration, data, cache, state and runtime folders in it), removed after it. The program's
file dialogs, Qt's remembered folders and settings, and whatever the program or a peer writes
there never reach the home of the person running the tests.
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

START_SECONDS = 30


def start_server(screen):
    """An Xvfb of one screen of `screen` and its display name, once it accepts clients."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp"],
                              pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(write_end)
    told = b""
    deadline = time.monotonic() + START_SECONDS
    while not told.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([read_end], [], [], left)[0]:
            break
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        told += chunk
    os.close(read_end)
    if not told.strip().isdigit():
        server.kill()
        server.wait()
        sys.exit("x_server.py: Xvfb did not start (screen %s)" % screen)
    return server, ":" + told.strip().decode()


def private_home(env, home=None):
    """A home folder of the run's own (`home`, else one made for it), set in `env` with the XDG
    folders in it; the folder."""
    home = home or tempfile.mkdtemp(prefix="drimosa_home_")
    os.makedirs(home, exist_ok=True)
    env["HOME"] = home
    for variable, path in (("XDG_CONFIG_HOME", ".config"), ("XDG_DATA_HOME", ".local/share"),
                           ("XDG_CACHE_HOME", ".cache"), ("XDG_STATE_HOME", ".local/state"),
                           ("XDG_RUNTIME_DIR", "runtime")):
        env[variable] = os.path.join(home, path)
        os.makedirs(env[variable], mode=0o700, exist_ok=True)
    return home


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    screen, command = sys.argv[1], sys.argv[2:]
    server, name = start_server(screen)
    env = dict(os.environ, DISPLAY=name)
    env.pop("XAUTHORITY", None)
    home = private_home(env)
    child = None

    def stop(signum, _frame):
        # A test's time out: the command, what it started and the server go with this run.
        if child and child.poll() is None:
            try:
                os.killpg(child.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        server.terminate()
        shutil.rmtree(home, ignore_errors=True)
        sys.exit(128 + signum)

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    try:
        child = subprocess.Popen(command, env=env, start_new_session=True)
        code = child.wait()
    finally:
        server.terminate()
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()
        shutil.rmtree(home, ignore_errors=True)
    sys.exit(code)


if __name__ == "__main__":
    main()
