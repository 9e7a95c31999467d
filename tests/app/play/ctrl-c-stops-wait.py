#!/usr/bin/env python3
"""Ctrl-C on the prompt's terminal stops a running `wait` at the next frame: the prompt says so,
comes back with the game's clock short of where the whole wait would have taken it, and the
session goes on (a later line runs, quit saves). The data folder did not exist: the session made
it, for the player alone (0700), and kept the lines typed in its history.
    ctrl-c-stops-wait.py path/to/campaign work-folder"""
import os
import pty
import re
import select
import shutil
import sys

campaign, work = sys.argv[1], sys.argv[2]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
# Bounds on how long the program may take to answer, never a pause: the test waits for output.
ANSWER_SECONDS = 120

pid, fd = pty.fork()
if pid == 0:
    os.environ["XDG_DATA_HOME"] = os.path.join(work, "data")
    os.execv(campaign, [campaign, "play", "--profile", os.path.join(work, "p.db"),
                        "--clock", "2026-06-01 10:00:00"])

seen = b""


def until(pattern, what):
    global seen
    while True:
        match = re.search(pattern, seen)
        if match:
            seen = seen[match.end():]
            return match
        ready, _, _ = select.select([fd], [], [], ANSWER_SECONDS)
        if not ready:
            sys.exit("ctrl-c-stops-wait: no %s; the terminal showed:\n%s" % (what, seen.decode(errors="replace")))
        try:
            chunk = os.read(fd, 4096)
        except OSError:
            chunk = b""
        if not chunk:
            sys.exit("ctrl-c-stops-wait: the program ended before %s:\n%s" % (what, seen.decode(errors="replace")))
        seen += chunk


until(rb"\(MainMenu, [0-9-]+ [0-9:]+\)> ", "first prompt")
# 100 000 s of game time: minutes of frames unless stopped.
os.write(fd, b"wait 100000\r")
until(rb"wait 100000\r?\n", "echo of the line")
os.write(fd, b"\x03")
until(rb"stopped by Ctrl-C at frame [0-9]+", "word that the wait stopped")
prompt = until(rb"\(MainMenu, ([0-9-]+ [0-9:]+)\)> ", "prompt after the stop")
clock = prompt.group(1).decode()
if clock >= "2026-06-02 13:46:40":
    sys.exit("ctrl-c-stops-wait: the wait ran to its end (the clock shows %s)" % clock)
os.write(fd, b"frames 1\r")
until(rb"\(MainMenu, [0-9-]+ [0-9:]+\)> ", "prompt after a later line")
os.write(fd, b"quit\r")
_, status = os.waitpid(pid, 0)
if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
    sys.exit("ctrl-c-stops-wait: the session ended with status %d" % status)
histories = [os.path.join(d, f) for d, _, files in os.walk(os.path.join(work, "data")) for f in files if f == "history"]
if len(histories) != 1:
    sys.exit("ctrl-c-stops-wait: no history kept in the new data folder (%s)" % histories)
mode = os.stat(os.path.dirname(histories[0])).st_mode & 0o777
if mode != 0o700:
    sys.exit("ctrl-c-stops-wait: the history's folder is %o, not 700" % mode)
with open(histories[0], errors="replace") as history:
    if "wait\\040100000" not in history.read():
        sys.exit("ctrl-c-stops-wait: the history does not hold the lines typed")
print("ctrl-c-stops-wait: the wait stopped at %s and the session went on" % clock)
