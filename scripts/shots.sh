#!/usr/bin/env bash
# The screenshot gallery: builds the brindale-shots tool and the staged
# install, then pictures every window at 1024x768 and at 1600x1200 under a
# private Xvfb display, into build/shots/NAME-WIDTHxHEIGHT.png.
# Extra arguments go to the tool (--only NAME, --list; --check-access lists
# unnamed fields and Tab stops out of reading order instead of pictures).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BRINDALE_BUILD_DIR:-$top/build}
"$top/scripts/build.sh" --target brindale_shots brindale_stage
out=$build/shots
mkdir -p "$out"

# Nothing of the real home, config or desktop is read or written.
scratch=$(mktemp -d /tmp/brindale-shots.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
export BRINDALE_CONFIG_DIR=$scratch/brindale TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

for size in 1024x768 1600x1200; do
  xvfb-run -a -s "-screen 0 ${size}x24 -dpi 96" "$build/bin/brindale-shots" --out "$out" "$@"
done
