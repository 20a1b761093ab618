#!/usr/bin/env python3
"""brindale-cli sync against vdirsyncer, on Radicale and on xandikos.

Starts each server on 127.0.0.1 in a throw-away folder, puts the same
10,000 events in its calendar (written into its storage, as if another
client had sent them over the years: through PUT both servers take time
that grows with the square of their number), reads every item once (as a
server that took them through PUT has), then times on the same machine:

  first sync         brindale-cli sync of a new user   against   vdirsyncer discover + sync to a new folder
  incremental sync   after 10 changes on the server    against   vdirsyncer sync
                     (4 changed, 3 new, 3 deleted), medians of the rounds,
                     the two run in alternating order

and prints the times and the ratio brindale / vdirsyncer (target at most 1).
Nothing of the real home is touched: the install, vdirsyncer's
configuration and status and every XDG folder are in a temporary folder.
vdirsyncer's HTTP library ends every request after 5 minutes, and its
first sync asks for all 10,000 events in one multiget, which xandikos takes
far longer to answer (it looks through its whole listing for each event):
that first sync fails. The benchmark lifts the limit for vdirsyncer, so its
time is measured rather than its failure.

usage: bench/sync_vs_vdirsyncer.py [--stage build/stage] [--events 10000]
           [--rounds 5] [--servers radicale,xandikos] [--clients brindale,vdirsyncer]
Needs radicale, xandikos and vdirsyncer (Debian packages, installed by scripts/setup.sh).
"""
import argparse
import base64
import datetime
import http.client
import os
import re
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cli_vs_remind as common  # noqa: E402

PYTHON = "/usr/bin/python3"  # the one the Debian servers and vdirsyncer are installed for
USER, PASSWORD = "ann", "pw"
ZONE = "Europe/Berlin"
CHANGED, NEW, DELETED = 4, 3, 3
BERLIN = """BEGIN:VTIMEZONE\r
TZID:Europe/Berlin\r
BEGIN:DAYLIGHT\r
TZOFFSETFROM:+0100\r
TZOFFSETTO:+0200\r
TZNAME:CEST\r
DTSTART:19700329T020000\r
RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r
END:DAYLIGHT\r
BEGIN:STANDARD\r
TZOFFSETFROM:+0200\r
TZOFFSETTO:+0100\r
TZNAME:CET\r
DTSTART:19701025T030000\r
RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r
END:STANDARD\r
END:VTIMEZONE\r
"""


def event_text(n, subject):
    """An event as phones and web calendars write them: most in a time zone with its VTIMEZONE, every
    tenth all day, every twentieth a weekly series of ten."""
    start = datetime.datetime(2024, 1, 1, 8, 0) + datetime.timedelta(hours=7 * n)
    lines = [f"UID:bench-{n}@example.org", "DTSTAMP:20260101T000000Z", f"SUMMARY:{subject}",
             f"LOCATION:Room {n % 40}", f"DESCRIPTION:Notes of event {n}, a line or two as people write them."]
    zone = ""
    if n % 10 == 0:
        lines += [f"DTSTART;VALUE=DATE:{start:%Y%m%d}", f"DTEND;VALUE=DATE:{start + datetime.timedelta(days=1):%Y%m%d}"]
    else:
        zone = BERLIN
        lines += [f"DTSTART;TZID={ZONE}:{start:%Y%m%dT%H%M%S}",
                  f"DTEND;TZID={ZONE}:{start + datetime.timedelta(minutes=45):%Y%m%dT%H%M%S}"]
        if n % 20 == 1:
            lines.append("RRULE:FREQ=WEEKLY;COUNT=10")
    body = "".join(line + "\r\n" for line in lines)
    return f"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//Sync//EN\r\n{zone}BEGIN:VEVENT\r\n{body}" \
           "END:VEVENT\r\nEND:VCALENDAR\r\n"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server:
    """A DAV server of the benchmark's own; `calendar` is its calendar's path."""

    def __init__(self, name, work):
        self.name, self.folder, self.port = name, os.path.join(work, name), free_port()
        os.makedirs(self.folder)
        log = open(os.path.join(self.folder, "log"), "w")
        if name == "radicale":
            with open(os.path.join(self.folder, "users"), "w") as f:
                f.write(f"{USER}:{PASSWORD}\n")
            script = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests", "support",
                                  "radicale_peer.py")
            argv = [PYTHON, script, self.folder, str(self.port)]
            self.calendar = f"/{USER}/calendar/"
        else:
            argv = ["/usr/bin/xandikos", "--directory", os.path.join(self.folder, "data"), "--defaults",
                    "--current-user-principal", f"/{USER}/", "--listen-address", "127.0.0.1", "--port",
                    str(self.port)]
            self.calendar = f"/{USER}/calendars/calendar/"
        self.process = subprocess.Popen(argv, stdout=log, stderr=log)
        for _ in range(300):
            try:
                socket.create_connection(("127.0.0.1", self.port), 0.1).close()
                break
            except OSError:
                time.sleep(0.1)
        else:
            sys.exit(f"{name} did not start; see {log.name}")

    def url(self):
        return f"http://127.0.0.1:{self.port}/"

    def request(self, method, path, body=b"", headers=None):
        auth = base64.b64encode(f"{USER}:{PASSWORD}".encode()).decode()
        # A connection of its own: the server closes one left idle while a sync runs.
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=3600)
        connection.request(method, path, body, {"Authorization": "Basic " + auth, **(headers or {})})
        answer = connection.getresponse()
        data = answer.read()
        connection.close()
        if answer.status >= 300:
            sys.exit(f"{self.name} answered {answer.status} to {method} {path}")
        return data

    def fill(self, events):
        if self.name == "radicale":
            self.request("MKCALENDAR", self.calendar)
            folder = os.path.join(self.folder, "collections", "collection-root", USER, "calendar")
        else:
            folder = os.path.join(self.folder, "data", USER, "calendars", "calendar")
        for n in range(events):
            with open(os.path.join(folder, f"bench-{n}.ics"), "w", newline="") as f:
                f.write(event_text(n, f"Event {n}"))
        if self.name == "xandikos":  # its store is a git repository; the server serves what is committed
            git = ["/usr/bin/git", "-C", folder, "-c", "user.name=bench", "-c", "user.email=bench@example.org"]
            subprocess.run(git + ["add", "-A", "."], check=True, env={"HOME": self.folder})
            subprocess.run(git + ["commit", "-qm", "fill"], check=True, env={"HOME": self.folder})
        # Every item read once, as a server that took them through PUT has read them.
        self.request("REPORT", self.calendar,
                     b'<?xml version="1.0"?><c:calendar-query xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">'
                     b'<d:prop><d:getetag/></d:prop><c:filter><c:comp-filter name="VCALENDAR"/></c:filter>'
                     b"</c:calendar-query>", {"Depth": "1", "Content-Type": "application/xml"})

    def change(self, round_, events):
        """Another client's 10 changes: some events renamed, some new, some deleted."""
        first = round_ * (CHANGED + DELETED)
        for n in range(first, first + CHANGED):
            self.request("PUT", f"{self.calendar}bench-{n % events}.ics",
                         event_text(n % events, f"Event {n % events} in round {round_}").encode(),
                         {"Content-Type": "text/calendar"})
        for k in range(NEW):
            n = events + round_ * NEW + k
            self.request("PUT", f"{self.calendar}bench-{n}.ics", event_text(n, f"New event {n}").encode(),
                         {"Content-Type": "text/calendar", "If-None-Match": "*"})
        for n in range(first + CHANGED, first + CHANGED + DELETED):
            self.request("DELETE", f"{self.calendar}bench-{n % events}.ics")

    def stop(self):
        self.process.terminate()
        self.process.wait()


def timed(argv, env, stdin=None):
    """Seconds the command took, and its output; a failing command ends the benchmark."""
    start = time.perf_counter()
    run = subprocess.run(argv, env=env, input=stdin, capture_output=True, text=True)
    elapsed = time.perf_counter() - start
    if run.returncode != 0:
        sys.exit(f"failed after {elapsed:.2f} s: {' '.join(argv)}\n{run.stdout}\n{run.stderr}")
    return elapsed, run.stdout


class Brindale:
    def __init__(self, stage, work, server):
        self.cli = os.path.join(os.path.abspath(stage), "brindale-cli")
        self.install, self.env = common.make_install(stage, work, ZONE)
        password = os.path.join(work, "password")
        with open(password, "w") as f:
            f.write(PASSWORD + "\n")
        subprocess.run([self.cli, "add-user", "bench", "--password", "x", "--question", "q", "--answer", "a",
                        "--install", self.install], env=self.env, check=True, stdout=subprocess.DEVNULL)
        # A loaded machine slows the server far more than the sync: the figures, not the time-out, are measured.
        self.always = ["--password-file", password, "--timeout", "3600"]
        self.first = ["--server", server.url(), "--account", USER]

    def sync(self, received, deleted):
        argv = [self.cli, "sync", "--user", "bench", "--install", self.install] + self.first + self.always
        self.first = []
        elapsed, out = timed(argv, self.env)
        if not re.search(rf"received {received}, deleted here {deleted},", out):
            sys.exit(f"brindale-cli sync did not receive {received} and delete {deleted}:\n{out}")
        return elapsed


class Vdirsyncer:
    def __init__(self, work, server):
        folder = os.path.join(work, "vdirsyncer")
        self.calendars = os.path.join(folder, "calendars")
        os.makedirs(self.calendars)
        config = os.path.join(folder, "config")
        with open(config, "w") as f:
            f.write(f"""[general]
status_path = "{folder}/status/"

[pair bench]
a = "bench_server"
b = "bench_folder"
collections = ["from a"]

[storage bench_server]
type = "caldav"
url = "{server.url()}"
username = "{USER}"
password = "{PASSWORD}"

[storage bench_folder]
type = "filesystem"
path = "{self.calendars}/"
fileext = ".ics"
""")
        xdg = {name: os.path.join(folder, name.lower()) for name in
               ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR")}
        # Read by Python at start: no time limit on vdirsyncer's requests.
        site = os.path.join(folder, "site")
        os.makedirs(site)
        with open(os.path.join(site, "sitecustomize.py"), "w") as f:
            f.write("import aiohttp.client\naiohttp.client.DEFAULT_TIMEOUT = aiohttp.client.ClientTimeout()\n")
        self.env = {"PATH": "/usr/bin:/bin", "HOME": folder, "LC_ALL": "C.UTF-8", "TZ": ZONE,
                    "VDIRSYNCER_CONFIG": config, "PYTHONPATH": site, **xdg}
        self.argv = ["/usr/bin/vdirsyncer", "-c", config]
        self.discovered = False

    def items(self):
        return sum(len([n for n in files if n.endswith(".ics")]) for _, _, files in os.walk(self.calendars))

    def sync(self, expected):
        elapsed = 0.0
        if not self.discovered:  # part of a first sync: it finds the calendar and makes the folder
            elapsed, _ = timed(self.argv + ["discover", "bench"], self.env, "y\n" * 10)
            self.discovered = True
        took, _ = timed(self.argv + ["sync", "bench"], self.env)
        if self.items() != expected:
            sys.exit(f"vdirsyncer holds {self.items()} items, not {expected}")
        return elapsed + took


def ratio(mine, other):
    return f"{mine / other:6.2f}" if other else "     -"


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--stage", default=os.path.join(top, "build", "stage"))
    parser.add_argument("--events", type=int, default=10_000)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--servers", default="radicale,xandikos")
    parser.add_argument("--clients", default="brindale,vdirsyncer")
    args = parser.parse_args()
    clients = args.clients.split(",")
    for program in ("/usr/bin/xandikos", "/usr/bin/vdirsyncer", "/usr/bin/radicale"):
        if not os.path.exists(program):
            sys.exit(f"{program} is not installed (scripts/setup.sh installs it)")

    print(f"{args.events:,} events; incremental: {CHANGED} changed, {NEW} new, {DELETED} deleted on the server, "
          f"medians of {args.rounds} rounds")
    for name in args.servers.split(","):
        work = tempfile.mkdtemp(prefix="brindale-bench-")
        server = Server(name, work)
        try:
            server.fill(args.events)
            ours = Brindale(args.stage, work, server) if "brindale" in clients else None
            theirs = Vdirsyncer(work, server) if "vdirsyncer" in clients else None
            # Each figure is printed as it comes: the other program's may take most of an hour.
            first = [ours.sync(args.events, 0) if ours else 0]
            print(f"{name:9} first sync         brindale {first[0]:8.2f} s   ", end="", flush=True)
            first.append(theirs.sync(args.events) if theirs else 0)
            print(f"vdirsyncer {first[1]:8.2f} s   brindale / vdirsyncer = {ratio(*first)} (target at most 1)",
                  flush=True)
            times = [[], []]
            expected = args.events
            for r in range(args.rounds):
                server.change(r, args.events)
                expected += NEW - DELETED
                runs = [(0, lambda: ours.sync(CHANGED + NEW, DELETED)), (1, lambda: theirs.sync(expected))]
                for which, run in (runs if r % 2 == 0 else runs[::-1]):
                    if [ours, theirs][which]:
                        times[which].append(run())
            medians = [statistics.median(t) if t else 0 for t in times]
            print(f"{name:9} incremental sync   brindale {medians[0]:8.2f} s   vdirsyncer {medians[1]:8.2f} s   "
                  f"brindale / vdirsyncer = {ratio(*medians)} (target at most 1)", flush=True)
        finally:
            server.stop()
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
