#!/usr/bin/env python3
"""Start-up of the desktop program beside a plain Qt dialog, on a private X server.

    python3 bench/startup.py [--build DIR] [--runs N] [--dornavo PROGRAM] [--screen WxH]

Builds (in DIR, default build/, configured with -DDORNAVO_BUILD_BENCHMARKS=ON
if it is not yet) dornavo, bench_minimal_dialog (seven tabs of fields, the
sheet's caption) and bench_help_request; starts a private Xvfb (Debian
packages xvfb and xdotool); then starts the two programs in turn, RUNS times
each after one unmeasured start each, and prints the medians and their ratios:

- time to visible window: from just before the process is started until X
  reports a viewable window with the sheet's caption (xdotool polled every
  few milliseconds);
- resident memory (VmRSS) one and a half seconds after the window appeared,
  before any "?".

Then the first "?" of a session, RUNS times: bench_help_request shows the
sheet as dornavo does, clicks page 1's "?" and reports when the help window
was on screen and when its document had loaded. The help host is set to an
address where nothing answers, so the offline copy is what shows.

--dornavo and --help-request measure other builds of the two programs (for
example older ones) in place of those of DIR.
"""
import argparse
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CAPTION = "Dornavo! Calcul"


def build(directory):
    cache = os.path.join(directory, "CMakeCache.txt")
    configured = os.path.exists(cache) and "DORNAVO_BUILD_BENCHMARKS:BOOL=ON" in open(cache).read()
    if not configured:
        subprocess.run(["cmake", "-S", ROOT, "-B", directory, "-DDORNAVO_BUILD_BENCHMARKS=ON"], check=True,
                       stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", directory, "-j2", "--target", "dornavo", "bench_minimal_dialog",
                    "bench_help_request"], check=True, stdout=subprocess.DEVNULL)


def start_xvfb(size):
    r, w = os.pipe()
    x = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"],
                         pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    number = b""
    while not number.endswith(b"\n"):
        c = os.read(r, 1)
        if not c:
            break
        number += c
    os.close(r)
    return x, ":" + number.decode().strip()


def visible(env, caption):
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", caption], env=env,
                       capture_output=True, text=True)
    return bool(r.stdout.split())


def resident_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


def one_start(argv, env, timeout=30.0):
    """(seconds to visible window, resident KiB after settling)."""
    log = tempfile.TemporaryFile()
    start = time.monotonic()
    p = subprocess.Popen(argv, env=env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
    try:
        while not visible(env, CAPTION):
            if p.poll() is not None:
                log.seek(0)
                raise RuntimeError("%s ended (%d) before showing a window: %s"
                                   % (argv[0], p.returncode, log.read().decode(errors="replace")[-600:]))
            if time.monotonic() - start > timeout:
                raise RuntimeError("%s showed no window" % argv[0])
            time.sleep(0.003)
        seconds = time.monotonic() - start
        time.sleep(1.5)
        return seconds, resident_kib(p.pid)
    finally:
        try:
            os.killpg(p.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        p.wait()
        log.close()
        # Nothing of it may still be on screen when the next one starts.
        end = time.monotonic() + 5
        while visible(env, CAPTION) and time.monotonic() < end:
            time.sleep(0.01)


def median(values):
    return statistics.median(values)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--dornavo")
    parser.add_argument("--help-request")
    parser.add_argument("--screen", default="1920x1080")
    parser.add_argument("--no-build", action="store_true", help="use the programs as they are")
    args = parser.parse_args()
    directory = os.path.abspath(args.build)
    if not args.no_build:
        build(directory)
    dornavo = args.dornavo or os.path.join(directory, "app", "dornavo")
    minimal = os.path.join(directory, "bench", "bench_minimal_dialog")
    help_request = args.help_request or os.path.join(directory, "bench", "bench_help_request")

    x, display = start_xvfb(args.screen)
    cache = tempfile.TemporaryDirectory(prefix="dornavo-bench-")
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_CACHE_HOME=cache.name,
               DORNAVO_HELP_HOST="127.0.0.1:9")
    env.pop("WAYLAND_DISPLAY", None)
    try:
        programs = {"minimal dialog": [minimal], "dornavo": [dornavo]}
        results = {name: ([], []) for name in programs}
        for name, argv in programs.items():
            one_start(argv, env)  # unmeasured: the file cache
        for _ in range(args.runs):
            for name, argv in programs.items():  # in turn, so both meet the same load
                seconds, kib = one_start(argv, env)
                results[name][0].append(seconds)
                results[name][1].append(kib)

        print("start-up under Xvfb %s, %d runs each, medians:" % (args.screen, args.runs))
        print("  %-16s %12s %14s" % ("", "visible (s)", "resident (MiB)"))
        for name in programs:
            print("  %-16s %12.3f %14.1f" % (name, median(results[name][0]), median(results[name][1]) / 1024))
        t = median(results["dornavo"][0]) / median(results["minimal dialog"][0])
        m = median(results["dornavo"][1]) / median(results["minimal dialog"][1])
        print("  %-16s %12.2f %14.2f" % ("ratio", t, m))
        print("  all visible (s): minimal %s" % " ".join("%.3f" % v for v in results["minimal dialog"][0]))
        print("                   dornavo %s" % " ".join("%.3f" % v for v in results["dornavo"][0]))

        shown, loaded, after = [], [], []
        for _ in range(args.runs):
            r = subprocess.run([help_request], env=env, capture_output=True, text=True, timeout=120)
            fields = dict(f.split("=") for f in r.stdout.split() if "=" in f)
            if r.returncode != 0 or "shown_ms" not in fields:
                raise RuntimeError("bench_help_request failed: %s" % r.stderr.strip()[-400:])
            shown.append(int(fields["shown_ms"]))
            loaded.append(int(fields["loaded_ms"]))
            after.append(int(fields["rss_after_kib"]))
        print("first \"?\" (offline copy), %d runs, medians:" % args.runs)
        print("  help window on screen %d ms, document loaded %d ms, resident afterwards %.1f MiB"
              % (median(shown), median(loaded), median(after) / 1024))
        print("  all loaded (ms): %s" % " ".join(str(v) for v in loaded))
    finally:
        x.terminate()
        try:
            x.wait(timeout=5)
        except subprocess.TimeoutExpired:
            x.kill()
        cache.cleanup()
    return 0


if __name__ == "__main__":
    sys.exit(main())
