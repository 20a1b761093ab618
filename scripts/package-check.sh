#!/usr/bin/env bash
# Tries a built package as an installed program: its control data, its
# desktop entry and AppStream data, then unpacked into a throw-away root
# (dpkg -x; no chroot can be made without a network) on a read-only program
# folder, as an account that may not write it: it creates a user, lists the
# holidays of that user and of the shipped template, starts the windows to
# the login window, opens a database an earlier package left (upgraded with
# every row kept) and one from a newer version (refused untouched), and
# nothing under that root may change.
set -euo pipefail
deb=${1:?usage: package-check.sh PACKAGE.deb}
top=$(cd "$(dirname "$0")/.." && pwd)
fail() { echo "package-check: $*" >&2; exit 1; }

info=$(dpkg-deb -f "$deb")
grep -qx 'Package: brindale' <<<"$info" || fail "not the brindale package"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6core6 libqt6widgets6 libsqlite3-0 libqt6sql6-sqlite; do
  grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

work=$(mktemp -d /tmp/brindale-package-check.XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
root=$work/root
dpkg -x "$deb" "$root"
program=$root/usr/lib/brindale
for f in usr/bin/brindale usr/bin/brindale-cli usr/lib/brindale/brindale usr/lib/brindale/extras/tocsin \
  usr/lib/brindale/data/busr.dat usr/lib/brindale/data/help/index.html usr/lib/brindale/data/help/contents.html \
  usr/lib/brindale/data/help/pictures/month_view.png usr/share/doc/brindale/copyright \
  usr/share/applications/brindale.desktop usr/share/icons/hicolor/scalable/apps/brindale.svg \
  usr/share/icons/hicolor/48x48/apps/brindale.png; do
  [ -e "$root/$f" ] || fail "the package lacks /$f"
done
desktop-file-validate "$root/usr/share/applications/brindale.desktop"
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null ||
  appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null ||
  fail "the AppStream data does not validate"

# The program folder is read-only as a package installs it, and the programs
# run as an account that could not write it anyway (nobody, when root runs
# the check).
home=$work/home
mkdir -p "$home"
chmod -R a-w "$root"
if [ "$(id -u)" = 0 ]; then
  chown nobody "$home"
  as_user=(runuser -u nobody --)
else
  as_user=()
fi
# The windows, started as that account on a display of their own, get as far
# as the login window (the start-up checks passed) and no check's window.
windows_start_to_login() {
  command -v Xvfb >/dev/null && command -v xdotool >/dev/null || fail "Xvfb and xdotool are needed"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null &
  local server=$! display="" program title=""
  for _ in $(seq 100); do display=$(cat "$work/display"); [ -n "$display" ] && break; sleep 0.1; done
  [ -n "$display" ] || { kill $server; fail "Xvfb did not start"; }
  as_account DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$root/usr/bin/brindale" >"$work/windows.log" 2>&1 &
  program=$!
  for _ in $(seq 300); do
    # A window may show its caption a moment after it maps: only the login
    # window's or a start-up check's caption decides.
    title=$(DISPLAY=":$display" xdotool search --onlyvisible --name \
      "Please Log In|Additional Data Drivers Required|Invalid Display Settings|Flash 6 Player" \
      getwindowname %@ 2>/dev/null | head -1 || true)
    [ -n "$title" ] && break
    kill -0 $program 2>/dev/null || break
    sleep 0.1
  done
  # The companions it may have started run from the same tree.
  kill $program 2>/dev/null || true
  pkill -f "^$root/" 2>/dev/null || true
  wait $program 2>/dev/null || true
  kill $server; wait $server 2>/dev/null || true
  case $title in
    *"Please Log In"*) ;;
    "") fail "the windows showed nothing: $(head -c 500 "$work/windows.log")" ;;
    *) fail "the windows stopped at \"$title\" instead of the login window" ;;
  esac
}
# Every row of each table `old` has, read from `old` and from `new` with the
# columns `old` knows: the same, or the first table that differs is named.
same_rows() {
  python3 - "$1" "$2" <<'PY'
import sqlite3, sys
old, new = (sqlite3.connect(f"file:{p}?mode=ro", uri=True) for p in sys.argv[1:3])
total = 0
for (table,) in old.execute("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"):
    columns = ", ".join(f'"{c[1]}"' for c in old.execute(f'PRAGMA table_info("{table}")'))
    query = f'SELECT {columns} FROM "{table}" ORDER BY rowid'
    before, after = old.execute(query).fetchall(), new.execute(query).fetchall()
    if before != after:
        sys.exit(f"{table}: {len(before)} rows before, {len(after)} after, or their values changed")
    total += len(before)
print(total)
PY
}
layout_of() { python3 -c 'import sqlite3, sys; print(sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True).execute("PRAGMA user_version").fetchone()[0])' "$1"; }
# A user database and account an earlier package left in the data folder
# (kept from the last layout before this one): this package brings it up to
# date where it opens it, keeping every row and sealed secret and a copy of
# it as it was; a database from a newer version is refused and left as it is.
data_left_by_an_earlier_package() {
  local fixture=$top/tests/fixtures/layout-5 users=$home/data/brindale/users current rows
  current=$(layout_of "$program/data/busr.dat")
  [ "$(layout_of "$fixture/Old.dat")" -lt "$current" ] || fail "the kept database is not older than this package's layout"
  install -m 600 "$fixture/Old.dat" "$users/Old.dat"
  install -d -m 700 "$users/Old"
  install -m 600 "$fixture/Old.cli" "$users/Old/Old.cli"
  install -m 600 "$fixture/Old.dat" "$users/Newer.dat"
  python3 -c 'import sqlite3, sys; c = sqlite3.connect(sys.argv[1]); c.execute(f"PRAGMA user_version = {sys.argv[2]}"); c.commit()' \
    "$users/Newer.dat" $((current + 1))
  [ "$(id -u)" != 0 ] || chown -R nobody "$users"
  local newer_bytes; newer_bytes=$(sha256sum <"$users/Newer.dat")
  run events --user Old --from 2026-12-01 --to 2026-12-31 | grep -q "Dentist" || fail "the older database's events are not listed"
  [ "$(layout_of "$users/Old.dat")" = "$current" ] || fail "the older database was not brought to layout $current"
  rows=$(same_rows "$fixture/Old.dat" "$users/Old.dat") || fail "the upgrade changed rows: $rows"
  same_rows "$fixture/Old.dat" "$users/Old/backups/layout-version-5.dat" >/dev/null ||
    fail "no whole copy of the older database was kept"
  if run events --user Newer --from 2026-12-01 --to 2026-12-31 >"$work/newer.log" 2>&1; then
    fail "a database from a newer version was opened"
  fi
  grep -q "written by a newer version" "$work/newer.log" || fail "the refusal does not say why: $(cat "$work/newer.log")"
  [ "$(sha256sum <"$users/Newer.dat")" = "$newer_bytes" ] || fail "the newer database was changed"
  echo "package-check: a layout-5 database came through with its $rows rows; a newer one was refused untouched"
}
snapshot() { (cd "$root" && find . -printf '%p %y %s %m %T@\n' | sort); }
before=$(snapshot)
# A sanitizer build's options go along.
sanitizers=()
for v in ASAN_OPTIONS UBSAN_OPTIONS; do [ -z "${!v:-}" ] || sanitizers+=("$v=${!v}"); done
as_account() {
  "${as_user[@]}" env -i HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_RUNTIME_DIR="$home" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 TZ=UTC "${sanitizers[@]}" "$@"
}
run() { as_account "$root/usr/bin/brindale-cli" "$@"; }
printf 'secret\n' >"$work/secret"
chmod 644 "$work/secret"
run add-user Ann --password-file "$work/secret" --question Pet --answer-file "$work/secret" >/dev/null
[ "$(run users)" = Ann ] || fail "the new user is not listed"
run holidays 2027 --user Ann | grep -q "Independence Day" || fail "no holidays from the user's database"
[ -f "$home/data/brindale/users/Ann.dat" ] || fail "the user's database is not in the data folder"
# Without a user the shipped template is read, in place.
run holidays 2027 | grep -q "Independence Day" || fail "no holidays from the shipped template"
windows_start_to_login
data_left_by_an_earlier_package
after=$(snapshot)
[ "$before" = "$after" ] || fail "something was written under the program tree: $(diff <(echo "$before") <(echo "$after") | head -5)"
echo "package-check: $deb is good"
