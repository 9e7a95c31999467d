#!/usr/bin/env python3
"""The game through its C interface, from Python's standard library alone (ctypes): boots, reaches
the main menu, touches the first-time reward's button by its line on the screen and checks the
cash the profile then holds. Exit status 0 when the game did as it promises.

    python3 first_reward.py [path of libcampaign.so.1]
"""
import ctypes
import json
import sys

library = ctypes.CDLL(sys.argv[1] if len(sys.argv) > 1 else "libcampaign.so.1")
Engine = ctypes.c_void_p
for name, result, arguments in [
    ("campaign_version", ctypes.c_char_p, []),
    ("campaign_create", Engine, []),
    ("campaign_destroy", None, [Engine]),
    ("campaign_run_frames", ctypes.c_int, [Engine, ctypes.c_int]),
    ("campaign_time", ctypes.c_double, [Engine]),
    ("campaign_scene", ctypes.c_char_p, [Engine]),
    ("campaign_screen_json", ctypes.c_char_p, [Engine]),
    ("campaign_press", ctypes.c_int, [Engine, ctypes.c_int]),
    ("campaign_profile_int", ctypes.c_int, [Engine, ctypes.c_char_p]),
    ("campaign_sound_count", ctypes.c_int, [Engine]),
    ("campaign_error", ctypes.c_char_p, [Engine]),
]:
    function = getattr(library, name)
    function.restype = result
    function.argtypes = arguments


def fail(what):
    print("first_reward: " + what, file=sys.stderr)
    sys.exit(1)


engine = library.campaign_create()
if not engine:
    fail("no engine")
try:
    # The boot scene shows its preloader for a few seconds, then loads the main menu.
    while library.campaign_scene(engine) != b"MainMenu" and library.campaign_time(engine) < 10:
        if library.campaign_run_frames(engine, 1) != 0:
            fail(library.campaign_error(engine).decode())
    library.campaign_run_frames(engine, 1)  # the menu's objects start
    screen = json.loads(library.campaign_screen_json(engine).decode())
    collect = [index for index, line in enumerate(screen["lines"])
               if any("_CollectFirstTimeRewardButton" in press for press in line["presses"])]
    if not collect:
        fail("no line presses _CollectFirstTimeRewardButton on " + screen["scene"])
    if library.campaign_press(engine, collect[0]) != 0:
        fail(library.campaign_error(engine).decode())
    library.campaign_run_frames(engine, 1)
    cash = library.campaign_profile_int(engine, b"CASH")
    if cash != 200:
        fail("the profile holds %d cash, not 200" % cash)
    print("first_reward: campaign %s: cash %d after %d sounds"
          % (library.campaign_version().decode(), cash, library.campaign_sound_count(engine)))
finally:
    library.campaign_destroy(engine)
