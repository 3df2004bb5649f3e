#!/usr/bin/env bash
# Instructions from a key to the end of its loop turn, counted by callgrind:
# for a key that draws nothing and for one that opens or closes a dialog.
# Usage: bash bench/key_instructions.sh [BUILD_DIR]   (default build-release)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build-release}" && pwd)"
bench="$build/bench/kit_views/bench_kit_views"
turns=1000  # kKeyTurns in ViewsBench.cpp
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cd "$build"  # the benchmark finds its font under the working directory
for name in BM_KeyThatDrawsNothing BM_KeyThatOpensADialog; do
  valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*CountedKeyTurn*' \
    --callgrind-out-file="$out/$name.out" "$bench" --benchmark_filter="^$name/" >/dev/null 2>"$out/$name.log"
  total="$(sed -n 's/^summary: //p' "$out/$name.out")"
  echo "$name: $((total / turns)) instructions per key"
done
