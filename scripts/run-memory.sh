#!/usr/bin/env bash
# How a run's memory grows with the length of its scenario file: `campaign run` over files of
# 100,000 and 1,000,000 lines, the largest resident size of each and the growth against the
# text's. Usage: scripts/run-memory.sh [build/bin/campaign]
set -euo pipefail
campaign=${1:-build/bin/campaign}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$campaign" "$work" <<'PY'
import os, sys
campaign, work = sys.argv[1], sys.argv[2]
sizes = {}
for lines in (100_000, 1_000_000):
    path = os.path.join(work, "long%d.scn" % lines)
    with open(path, "w") as f:
        f.write("start\n" + "frames 1\n" * lines)
    pid = os.fork()
    if pid == 0:
        null = os.open(os.devnull, os.O_WRONLY)
        os.dup2(null, 1)
        os.dup2(null, 2)
        os.execv(campaign, [campaign, "run", path])
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("run-memory: %s did not pass" % path)
    sizes[lines] = (os.path.getsize(path), usage.ru_maxrss * 1024)
    print("run-memory: %9d lines, %5.1f MB of text, %5.1f MB resident" %
          (lines, sizes[lines][0] / 1e6, sizes[lines][1] / 1e6))
(small_text, small_rss), (big_text, big_rss) = sizes[100_000], sizes[1_000_000]
print("run-memory: %.1f MB more text, %.1f MB more resident" % ((big_text - small_text) / 1e6, (big_rss - small_rss) / 1e6))
PY
