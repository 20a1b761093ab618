#!/usr/bin/env bash
# Tries a built package as an installed program: its control data, its
# desktop entry and AppStream data, then unpacked into a throw-away root
# (dpkg -x; no chroot can be made without a network) it creates a user and
# lists the holidays as an account that may not write the program folder,
# and nothing under that root may change.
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

# As root the program folder could be written: run as nobody, else as this
# account with the folder made read-only.
home=$work/home
mkdir -p "$home"
if [ "$(id -u)" = 0 ]; then
  chown nobody "$home"
  as_user=(runuser -u nobody --)
else
  chmod -R a-w "$root"
  as_user=()
fi
snapshot() { (cd "$root" && find . -printf '%p %y %s %m %T@\n' | sort); }
before=$(snapshot)
# A sanitizer build's options go along.
sanitizers=()
for v in ASAN_OPTIONS UBSAN_OPTIONS; do [ -z "${!v:-}" ] || sanitizers+=("$v=${!v}"); done
run() {
  "${as_user[@]}" env -i HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_RUNTIME_DIR="$home" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 TZ=UTC "${sanitizers[@]}" \
    "$root/usr/bin/brindale-cli" "$@"
}
printf 'secret\n' >"$work/secret"
chmod 644 "$work/secret"
run add-user Ann --password-file "$work/secret" --question Pet --answer-file "$work/secret" >/dev/null
[ "$(run users)" = Ann ] || fail "the new user is not listed"
run holidays 2027 --user Ann | grep -q "Independence Day" || fail "no holidays from the user's database"
[ -f "$home/data/brindale/users/Ann.dat" ] || fail "the user's database is not in the data folder"
after=$(snapshot)
[ "$before" = "$after" ] || fail "something was written under the program tree: $(diff <(echo "$before") <(echo "$after") | head -5)"
echo "package-check: $deb is good"
