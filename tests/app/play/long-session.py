#!/usr/bin/env python3
"""A long prompt session keeps its memory flat: 60,000 lines fed to `campaign play` take at most
4 MB more memory than 10,000, each measured in a child process of its own. With --time (what
scripts/prompt-bench.sh runs; a measurement, never a test, since a busy machine would decide it)
it also says the processor time per line, the best of two runs each, and holds it to 1.3 times.
    long-session.py path/to/campaign work-folder [--time]"""
import os
import resource
import shutil
import subprocess
import sys

campaign, work = sys.argv[1], sys.argv[2]
timed = "--time" in sys.argv[3:]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)

CYCLE = [
    "press MainMenuManager._SettingButton",
    "press MainMenuManager._BackToMainMenu",
    "press MainMenuManager._SpinWheelButton",
    "press MainMenuManager._BackToMainMenu",
    "press MainMenuManager._WeaponShopButton",
    "press MainMenuManager._BackToMainMenu",
    "get text MainMenuManager.cashText",
    "expect scene MainMenu",
    "wait 0.1",
]


def session(lines, round_):
    """(processor seconds, peak resident kilobytes) of one session of that many lines."""
    text = "press MainMenuManager._CollectFirstTimeRewardButton\n" + "".join(
        CYCLE[i % len(CYCLE)] + "\n" for i in range(lines - 1))
    profile = os.path.join(work, "p-%d-%d.db" % (lines, round_))
    # A child that measures itself: its own rusage, not the sum of every earlier child.
    probe = ("import resource, subprocess, sys\n"
             "r = subprocess.run(sys.argv[1:], input=sys.stdin.buffer.read(), stdout=subprocess.DEVNULL)\n"
             "u = resource.getrusage(resource.RUSAGE_CHILDREN)\n"
             "print(r.returncode, u.ru_utime + u.ru_stime, u.ru_maxrss)\n")
    done = subprocess.run([sys.executable, "-c", probe, campaign, "play", "--profile", profile,
                           "--clock", "2026-06-01 10:00:00"], input=text.encode(), capture_output=True, check=True)
    status, seconds, kilobytes = done.stdout.split()
    if status != b"0":
        sys.exit("long-session: the session of %d lines ended with status %s" % (lines, status.decode()))
    return float(seconds), int(kilobytes)


def best(lines):
    runs = [session(lines, r) for r in range(2 if timed else 1)]
    return min(s for s, _ in runs) / lines, min(k for _, k in runs)


short_time, short_memory = best(10000)
long_time, long_memory = best(60000)
if timed:
    print("long-session: %.1f us per line over 10,000 lines, %.1f over 60,000 (%.2f times); %d KB, %d KB (+%d KB)" %
          (short_time * 1e6, long_time * 1e6, long_time / short_time, short_memory, long_memory,
           long_memory - short_memory))
else:
    print("long-session: %d KB after 10,000 lines, %d KB after 60,000 (+%d KB)" %
          (short_memory, long_memory, long_memory - short_memory))
if timed and long_time > 1.3 * short_time:
    sys.exit("long-session: a line takes %.2f times as long after 60,000 lines" % (long_time / short_time))
if long_memory - short_memory > 4 * 1024:
    sys.exit("long-session: 60,000 lines take %d KB more than 10,000" % (long_memory - short_memory))
