#!/usr/bin/env python3
"""brindale-cli export-ics against calcurse's own iCalendar export.

Makes a throw-away install whose users hold 10,000 and 100,000 random
events (as bench/cli_vs_remind.py makes them), writes the same events as
calcurse appointments, then times whole processes in pairs, alternating
which goes first, and prints the medians and the ratio brindale / calcurse:

  export-ics --user benchN --out FILE.ics     against   calcurse -D DIR --export=ical

usage: bench/ical_export_vs_calcurse.py [--stage build/stage] [--runs 11]
Needs calcurse (Debian package "calcurse", installed by scripts/setup.sh).
"""
import argparse
import datetime
import os
import shutil
import statistics
import sys
import tempfile
import time
import zoneinfo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cli_vs_remind as common  # noqa: E402


def exists_in(zone, event):
    """Whether the event's wall-clock time is one the zone's clock shows (not in a spring-forward gap)."""
    y, m, d, h, mi = event[:5]
    wall = datetime.datetime(y, m, d, h, mi, tzinfo=zone)
    return wall.astimezone(datetime.timezone.utc).astimezone(zone).replace(tzinfo=None) == wall.replace(tzinfo=None)


def write_calcurse_folder(folder, events):
    os.makedirs(folder)
    with open(os.path.join(folder, "apts"), "w") as f:
        for (y, m, d, h, mi, _, text) in events:
            end_h, end_mi = (h, mi + 30) if mi < 30 else (h + 1, mi - 30)
            if end_h == 24:
                end_h, end_mi = 23, 59
            f.write(f"{m:02}/{d:02}/{y} @ {h:02}:{mi:02} -> {m:02}/{d:02}/{y} @ {end_h:02}:{end_mi:02} |{text}\n")
    open(os.path.join(folder, "todo"), "w").close()


def run_once(argv, env, out):
    """Seconds from start to exit of one process."""
    stdout = os.open(out, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    actions = [(os.POSIX_SPAWN_DUP2, stdout, 1), (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, env, file_actions=actions)
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    os.close(stdout)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed: {' '.join(argv)}")
    return elapsed


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--stage", default=os.path.join(top, "build", "stage"))
    parser.add_argument("--runs", type=int, default=11)
    args = parser.parse_args()
    cli = os.path.join(os.path.abspath(args.stage), "brindale-cli")
    calcurse = shutil.which("calcurse")
    if not calcurse:
        sys.exit("calcurse is not installed (scripts/setup.sh installs it)")

    work = tempfile.mkdtemp(prefix="brindale-bench-")
    try:
        install, env = common.make_install(args.stage, work, "America/New_York")
        out = os.path.join(work, "out.ics")
        print(f"{args.runs} pairs of runs each; medians; TZ={env['TZ']}")
        for count in (10_000, 100_000):
            # calcurse refuses a time the clock skips; both programs get the same events.
            zone = zoneinfo.ZoneInfo(env["TZ"])
            events = [e for e in common.random_events(count) if exists_in(zone, e)]
            common.write_brindale_user(cli, install, env, f"bench{count}", events)
            folder = os.path.join(work, f"calcurse{count}")
            write_calcurse_folder(folder, events)
            ours = [cli, "export-ics", "--user", f"bench{count}", "--out", os.path.join(work, "ours.ics"),
                    "--install", install]
            theirs = [calcurse, "-D", folder, "--export=ical"]
            mine, other = [], []
            for i in range(args.runs + 1):
                pair = [(ours, mine), (theirs, other)]
                for argv, into in (pair if i % 2 else pair[::-1]):
                    result = run_once(argv, env, out)
                    if i:  # the first pair warms the file cache
                        into.append(result)
            t_mine, t_other = statistics.median(mine), statistics.median(other)
            print(f"{count:>7,} events   brindale-cli {t_mine * 1000:8.1f} ms   calcurse {t_other * 1000:8.1f} ms   "
                  f"brindale / calcurse = {t_mine / t_other:5.2f} (target at most 1)")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
