#!/usr/bin/env bash
# Configures (once) and builds incrementally into build/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BRINDALE_BUILD_DIR:-$top/build}
# One compiler cache for every checkout of the project on this machine:
# paths inside the checkout are hashed relative to it.
export CCACHE_DIR=${CCACHE_DIR:-/var/cache/brindale-ccache}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$top}
export CCACHE_NOHASHDIR=true
mkdir -p "$CCACHE_DIR" 2>/dev/null || export CCACHE_DIR=$top/.ccache
if [ ! -f "$build/build.ninja" ]; then
  if [ -n "${BRINDALE_PRESET:-}" ]; then
    cmake -S "$top" -B "$build" --preset "$BRINDALE_PRESET"
  else
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
fi
cmake --build "$build" --parallel "${BRINDALE_JOBS:-2}" "$@"
