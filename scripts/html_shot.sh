#!/usr/bin/env bash
# A picture of the HTML event export as a browser shows it: a throw-away
# install with a few events, the page written by brindale-cli export-html,
# and headless Chromium's screenshot of it, taken inside a private network
# namespace with only loopback up (nothing can leave the machine). Writes
# build/shots/html_export.png. Run scripts/build.sh first (the staged
# install is used).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BRINDALE_BUILD_DIR:-$top/build}
stage=$build/stage
out=$build/shots
mkdir -p "$out"

scratch=$(mktemp -d /tmp/brindale-html-shot.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
export BRINDALE_CONFIG_DIR=$scratch/brindale TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$scratch/install/data" && chmod 700 "$XDG_RUNTIME_DIR"
cp "$stage/data/busr.dat" "$scratch/install/data/"
cli() { "$stage/brindale-cli" "$@" --install "$scratch/install" >/dev/null; }
cli add-user Sample --password secret --question "Pet" --answer "Rex"
cli add-event --user Sample --type daily --when "2026-03-09 09:30" --subject "Dentist <Dr. Lee> & check-up" \
  --details $'Bring the insurance card.\nAsk about the "new" brace.'
cli add-event --user Sample --type daily --when "2026-03-12 19:00" --subject "Choir practice" \
  --details "St. Mary's hall" --repeat weekly --count 1
cli add-event --user Sample --type daily --when "2026-03-21 15:00" --subject "Café with Zoë" --details "Café Zürich, table by the window"
"$stage/brindale-cli" export-html --user Sample --ids all --out "$scratch/page.html" --install "$scratch/install"

unshare --net bash -c '
  ip link set lo up
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --no-first-run \
    --host-resolver-rules="MAP * ~NOTFOUND , EXCLUDE 127.0.0.1" --user-data-dir="$1/chromium" \
    --window-size=1024,900 --screenshot="$2" "file://$1/page.html" >/dev/null 2>&1' _ "$scratch" "$out/html_export.png"
echo "$out/html_export.png"
