#!/usr/bin/env bash
# Configures (once) and builds incrementally into build/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BRINDALE_BUILD_DIR:-$top/build}
export CCACHE_DIR=${CCACHE_DIR:-$top/.ccache}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --parallel "${BRINDALE_JOBS:-2}" "$@"
