#!/usr/bin/env bash
# Builds the Debian package build/brindale_VERSION_amd64.deb with CPack.
#   --check  then tries it as an installed program (scripts/package-check.sh)
#   --lint   then runs lintian on it (installed here when missing: the test
#            run itself does not need it)
#   --utc-only  does nothing (exit 77, "skipped") when BRINDALE_TEST_TZ names
#            another zone: the test suite's other passes need not build it again
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BRINDALE_BUILD_DIR:-$top/build}
check=0 lint=0
for arg in "$@"; do
  case $arg in
    --check) check=1 ;;
    --lint) lint=1 ;;
    --utc-only) [ -z "${BRINDALE_TEST_TZ:-}" ] || [ "$BRINDALE_TEST_TZ" = UTC ] || exit 77 ;;
    *) echo "usage: scripts/package.sh [--check] [--lint] [--utc-only]" >&2; exit 2 ;;
  esac
done
"$top/scripts/build.sh" --target brindale_stage brindale_package_files
rm -f "$build"/brindale_*_amd64.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/brindale_*_amd64.deb)
echo "package: $deb"
if ((check)); then "$top/scripts/package-check.sh" "$deb"; fi
if ((lint)); then
  command -v lintian >/dev/null || "$top/scripts/setup.sh" lintian
  lintian --info "$deb"
fi
