#!/usr/bin/env bash
# Set-up, build, then start Brindale from the staged install tree.
# Without a display it starts one (Xvfb) so the program can run anywhere.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh"
stage=${BRINDALE_BUILD_DIR:-$top/build}/stage
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$stage/brindale" "$@"
fi
exec "$stage/brindale" "$@"
