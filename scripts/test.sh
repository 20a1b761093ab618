#!/usr/bin/env bash
# Set-up, build, then run every test through ctest.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh"
cd "${BRINDALE_BUILD_DIR:-$top/build}"
ctest --output-on-failure --parallel "${BRINDALE_JOBS:-2}" --timeout 300 "$@"
