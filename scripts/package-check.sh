#!/usr/bin/env bash
# Tries a built package as an installed program: its control data, its
# desktop entry and AppStream data, then unpacked into a throw-away root
# (dpkg -x; no chroot can be made without a network) on a read-only program
# folder, as an account that may not write it: it creates a user, lists the
# holidays of that user and of the shipped template, starts the windows to
# the login window, and nothing under that root may change.
set -euo pipefail
deb=${1:?usage: package-check.sh PACKAGE.deb}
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
after=$(snapshot)
[ "$before" = "$after" ] || fail "something was written under the program tree: $(diff <(echo "$before") <(echo "$after") | head -5)"
echo "package-check: $deb is good"
