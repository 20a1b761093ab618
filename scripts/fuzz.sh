#!/usr/bin/env bash
# Fuzzes the exchange file and iCalendar readers with libFuzzer (Debian's
# clang) for a fixed time each: scripts/fuzz.sh [SECONDS] (default 120).
# Not part of the test suite. The readers are built with clang, the fuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer; the rest of core comes
# from the normal build (scripts/build.sh --target brindale_core first).
# Faults are written to build/fuzz/<target>/ as crash-* files.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-120}
build=$top/build
out=$build/fuzz
mkdir -p "$out"
qt_flags=$(pkg-config --cflags Qt6Core)
libs="$build/src/libbrindale_core.a $(pkg-config --libs Qt6Core libical sqlite3)"
sources=$(ls "$top"/src/core/exchange/*.cpp)
for target in cxm ics; do
  define=""
  [ "$target" = ics ] && define="-DBRINDALE_FUZZ_ICS"
  bin=$out/fuzz_$target
  clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined $define $qt_flags \
    -I"$build/include/core" -I"$build/include/platform" \
    "$top/bench/fuzz/exchange_fuzz.cpp" $sources $libs -o "$bin"
  mkdir -p "$out/$target" "$out/corpus_$target"
  cp -n "$top"/bench/fuzz/corpus_$target/* "$out/corpus_$target/" 2>/dev/null || true
  echo "fuzz_$target: $seconds s"
  (cd "$out/$target" && "$bin" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 "$out/corpus_$target") 2>&1 | grep -E "^(stat::|#[0-9]+ +DONE|==[0-9]+==ERROR|SUMMARY|artifact)" || true
done
