#!/usr/bin/env python3
"""brindale-cli against remind, the terminal calendar people already script.

Makes a throw-away install whose users hold 10,000 and 100,000 random events
(half daily events, half special events, over the years 2000 to 2019), writes
the same events as remind files, then times whole processes in pairs, the two
commands of a pair in alternating order, and prints the medians and ratios:

  help           brindale-cli --help               against /bin/true
  bare command   brindale-cli holidays 2026        against /bin/true
  day            brindale-cli day, 10,000 events   against remind -q
  month          brindale-cli month, 100,000       against remind -c1

usage: bench/cli_vs_remind.py [--stage build/stage] [--runs 101]
Needs remind (Debian package "remind", installed by scripts/setup.sh).
"""
import argparse
import datetime
import os
import random
import shutil
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

FIRST_YEAR, YEARS = 2000, 20
DAY, MONTH = "2010-06-15", "2010-06"
MONTH_NAMES = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()


def random_events(count, seed=20040315):
    """(year, month, day, hour, minute, type, description) tuples."""
    rng = random.Random(seed)
    first = datetime.date(FIRST_YEAR, 1, 1)
    events = []
    for n in range(count):
        day = first + datetime.timedelta(days=rng.randrange(YEARS * 365))
        kind = "daily" if n % 2 == 0 else "special"
        events.append((day.year, day.month, day.day, rng.randrange(24), 15 * rng.randrange(4), kind,
                       f"Event number {n} with some words"))
    return events


def write_brindale_user(cli, install, env, user, events):
    subprocess.run([cli, "add-user", user, "--password", "x", "--question", "q", "--answer", "a",
                    "--install", install], env=env, check=True, stdout=subprocess.DEVNULL)
    db = sqlite3.connect(os.path.join(install, "users", user + ".dat"))
    db.executemany(
        'INSERT INTO tblEvents (BaseID, type, description, details, "Time", ForeColor, BackColor, Icon, '
        "showoncalendar) VALUES (0, ?, ?, ' ', ?, ?, 1, ?, 1)",
        [(kind, text, f"{y:04}-{m:02}-{d:02} {h:02}:{mi:02}:00", 255 if kind == "daily" else 1,
          None if kind == "daily" else "star.png") for (y, m, d, h, mi, kind, text) in events])
    db.commit()
    db.close()


def write_remind_file(path, events):
    with open(path, "w") as f:
        for (y, m, d, h, mi, _, text) in events:
            f.write(f"REM {d} {MONTH_NAMES[m - 1]} {y} AT {h:02}:{mi:02} MSG {text}\n")


def make_install(stage, work, zone):
    """A throw-away install under `work` with the staged template, and the environment its programs run in."""
    install = os.path.join(work, "install")
    os.makedirs(os.path.join(install, "data"))
    os.makedirs(os.path.join(install, "users"))
    shutil.copy(os.path.join(stage, "data", "busr.dat"), os.path.join(install, "data"))
    # Nothing of the real home: settings, runtime folder and time zone are pinned.
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": work, "TZ": zone,
           "LC_ALL": "C.UTF-8", "BRINDALE_CONFIG_DIR": os.path.join(work, "config"),
           "XDG_CONFIG_HOME": os.path.join(work, "config"), "XDG_RUNTIME_DIR": work}
    return install, env


def run_once(argv, env):
    """Seconds from start to exit of one process, its output thrown away."""
    devnull = [(os.POSIX_SPAWN_OPEN, fd, os.devnull, os.O_WRONLY, 0) for fd in (1, 2)]
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, env, file_actions=devnull)
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed: {' '.join(argv)}")
    return elapsed


def paired_medians(a, b, env, runs):
    """Medians of `runs` runs of each, run in pairs in alternating order."""
    times_a, times_b = [], []
    run_once(a, env), run_once(b, env)  # warm the file cache
    for i in range(runs):
        if i % 2:
            times_b.append(run_once(b, env))
            times_a.append(run_once(a, env))
        else:
            times_a.append(run_once(a, env))
            times_b.append(run_once(b, env))
    return statistics.median(times_a), statistics.median(times_b)


def check_output(argv, env):
    """Stops the benchmark when a command fails or prints nothing: it would time an error."""
    out = subprocess.run(argv, env=env, capture_output=True, text=True)
    if out.returncode != 0 or not out.stdout.strip():
        sys.exit(f"no output from {' '.join(argv)}: {out.stderr}")


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--stage", default=os.path.join(top, "build", "stage"))
    parser.add_argument("--runs", type=int, default=101)
    args = parser.parse_args()
    cli = os.path.join(os.path.abspath(args.stage), "brindale-cli")
    remind = shutil.which("remind")
    true = shutil.which("true")
    if not remind:
        sys.exit("remind is not installed (scripts/setup.sh installs it)")

    work = tempfile.mkdtemp(prefix="brindale-bench-")
    try:
        install, env = make_install(args.stage, work, "UTC")
        files = {}
        for count in (10_000, 100_000):
            events = random_events(count)
            write_brindale_user(cli, install, env, f"bench{count}", events)
            files[count] = os.path.join(work, f"events{count}.rem")
            write_remind_file(files[count], events)

        def brindale(*command, user=None):
            argv = [cli, *command, "--install", install]
            return argv + ["--user", user] if user else argv

        year, month = (int(x) for x in MONTH.split("-"))
        cases = [
            # The least any program linking Qt Core costs, for reading the next line.
            ("help (no database)", [cli, "--help"], [true], "brindale / true", "none"),
            ("bare command", brindale("holidays", "2026"), [true], "brindale / true", "at most 4"),
            ("day, 10,000 events", brindale("day", DAY, user="bench10000"), [remind, "-q", files[10_000], DAY],
             "brindale / remind -q", "at most 1"),
            ("month, 100,000 events", brindale("month", MONTH, user="bench100000"),
             [remind, "-c1", files[100_000], MONTH_NAMES[month - 1], str(year)], "remind -c1 / brindale",
             "at least 170"),
        ]
        print(f"{args.runs} pairs of runs each; medians")
        for name, ours, theirs, ratio_name, target in cases:
            check_output(ours, env)
            if theirs[0] != true:
                check_output(theirs, env)
            runs = args.runs if "100,000" not in name else max(11, args.runs // 5)
            mine, other = paired_medians(ours, theirs, env, runs)
            ratio = other / mine if ratio_name.startswith("remind -c1") else mine / other
            print(f"{name:24} brindale-cli {mine * 1000:8.2f} ms   {os.path.basename(theirs[0]):6} "
                  f"{other * 1000:8.2f} ms   {ratio_name} = {ratio:6.2f} (target {target})")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
