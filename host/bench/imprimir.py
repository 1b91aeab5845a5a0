#!/usr/bin/env python3
"""How long "Imprimir" takes to bring up the print dialog, under one Xvfb.

Each run clicks the print fixture's button (a PDF with the print-on-open mark
opened with window.open, as the front end does) in an app started for the
run, and times from the click to the print window being on screen (the plain
window, the baseline) and to the system print dialog being on screen (the
figure that matters). Several builds given are measured in alternation, so
that load from elsewhere hits each alike.

usage: host/bench/imprimir.py <xwindow> <ventola-entrega> [<another build> ...] [--runs N]
"""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "integration"))
import harness  # noqa: E402

PRINT_WINDOW = "Imprimir — Ventola"
PRINT_DIALOG = "Print"
WARMUP = 1


def measure(desktop, binary):
    """(ms to the print window, ms to the print dialog) for one start of the app."""
    env = dict(desktop.env, LC_ALL="C.UTF-8", LANGUAGE="")
    app = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = desktop.window(app)
        # The page is ready once a click opens the print window; that first one is not timed.
        harness.wait_for("the page", lambda: desktop.x("click", window) and desktop.windows(PRINT_WINDOW), interval=1)
        dialog = harness.wait_for("the print dialog", lambda: desktop.windows(PRINT_DIALOG))
        desktop.x("key", dialog[0], "Escape")
        harness.wait_for("the print window to close", lambda: not desktop.windows(PRINT_WINDOW))
        time.sleep(1)
        start = time.monotonic()
        desktop.x("click", window)
        shown = harness.wait_for("the print window", lambda: desktop.windows(PRINT_WINDOW) and time.monotonic(),
                                 interval=0.02)
        asked = harness.wait_for("the print dialog", lambda: desktop.windows(PRINT_DIALOG) and time.monotonic(),
                                 interval=0.02)
        return (shown - start) * 1000, (asked - start) * 1000
    finally:
        app.kill()
        app.wait()


def main():
    args = sys.argv[1:]
    runs = 7
    if "--runs" in args:
        at = args.index("--runs")
        runs = int(args[at + 1])
        del args[at:at + 2]
    if len(args) < 2:
        sys.exit(__doc__)
    xwindow, builds = args[0], args[1:]
    times = {build: [] for build in builds}
    with harness.Desktop(xwindow) as desktop:
        for run in range(WARMUP + runs):
            for build in builds:
                result = measure(desktop, build)
                if run >= WARMUP:
                    times[build].append(result)
    print(f"runs per build: {runs}, alternating, after {WARMUP} warm-up run each; medians in ms")
    print(f"{'build':<50} {'print window':>12} {'print dialog':>12} {'ratio':>6}")
    for build, results in times.items():
        window = statistics.median(r[0] for r in results)
        dialog = statistics.median(r[1] for r in results)
        print(f"{build[-50:]:<50} {window:>12.0f} {dialog:>12.0f} {dialog / window:>6.1f}")
    print("ratio: the dialog against the plain print window, from the same click")
    for build, results in times.items():
        print(f"{build} runs (window dialog): " + ", ".join(f"{w:.0f} {d:.0f}" for w, d in results))


if __name__ == "__main__":
    main()
