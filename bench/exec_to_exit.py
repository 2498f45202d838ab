#!/usr/bin/env python3
# Whole headless processes, exec to exit (`--headless --frames 2`), of one or more builds of
# the game taking turns, so that each runs under the same load: median and minimum of 25.
#   bench/exec_to_exit.py build/release/featherstorm OTHER_BUILD/featherstorm
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 25


def run(game, folder):
    subprocess.run([game, "--headless", "--frames", "2", "--data-dir", folder], capture_output=True, check=True)


def main(games):
    folders = {g: tempfile.mkdtemp(prefix="featherstorm-exec-") for g in games}
    for g in games:  # the first launch writes the save and shows the tutorial: not what is timed
        run(g, folders[g])
    times = {g: [] for g in games}
    for _ in range(RUNS):
        for g in games:
            start = time.perf_counter()
            run(g, folders[g])
            times[g].append((time.perf_counter() - start) * 1000)
    for g in games:
        print(f"{g}: median {statistics.median(times[g]):.1f} ms, minimum {min(times[g]):.1f} ms")


if __name__ == "__main__":
    main(sys.argv[1:])
