#!/usr/bin/env bash
# Set-up, build, then run every test through ctest: once in UTC and once in
# each of two zones with daylight saving (one with a 30-minute shift).
#   scripts/test.sh               the normal build in build/
#   scripts/test.sh --sanitize    the ASan+UBSan build in build-sanitize/
# Further arguments go to ctest.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
if [ "${1:-}" = "--sanitize" ]; then
  shift
  export BRINDALE_BUILD_DIR=${BRINDALE_BUILD_DIR:-$top/build-sanitize}
  export BRINDALE_PRESET=sanitize
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi
"$top/scripts/build.sh"
cd "${BRINDALE_BUILD_DIR:-$top/build}"
zones=${BRINDALE_TEST_ZONES:-"UTC America/New_York Australia/Lord_Howe"}
for zone in $zones; do
  echo "== tests with TZ=$zone"
  BRINDALE_TEST_TZ=$zone ctest --output-on-failure --parallel "${BRINDALE_JOBS:-2}" --timeout 300 "$@"
done
