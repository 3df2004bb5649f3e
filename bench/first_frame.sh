#!/usr/bin/env bash
# How soon the first screen appears: the program started headless on a set
# (a root an earlier run made) with TVUI_TRACE_START=1, its start-up phases (DirectFB, fonts, settings
# and subsystems, threads) and its first presented frame counted from the
# moment it was started, beside a bare DirectFB program's first frame
# (bench/first_frame/BareDirectFB.cpp) started the same way; medians of RUNS
# runs each, taken in turns, and the resident high-water mark at that frame.
# Usage: bash bench/first_frame.sh [BUILD_DIR] [RUNS]   (default build-release, 7)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build-release}" && pwd)"
runs="${2:-7}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
printf 'wait 100\nquit\n' >"$out/quit.keys"

# Runs a command; appends "phase milliseconds kB" lines for this run to FILE.
measure() {
  local file="$1"
  shift
  local start
  start="$(date +%s%N)"
  TVUI_TRACE_START=1 "$@" >/dev/null 2>"$out/run.log" || true
  sed -n 's/^start: \(.*\) \([0-9]*\) \([0-9]*\)$/\1|\2|\3/p' "$out/run.log" |
    awk -F'|' -v start="$start" '{ printf "%s|%.1f|%s\n", $1, ($2 - start) / 1e6, $3 }' >>"$file"
}

# The set as it usually starts: its settings file and its USB disk made by
# an earlier run (a new root makes the disk's recordings first).
"$build/app/tvui" --headless --root "$out/root" --keys "$out/quit.keys" >/dev/null 2>&1
for run in $(seq "$runs"); do
  measure "$out/tvui" "$build/app/tvui" --headless --root "$out/root" --keys "$out/quit.keys"
  measure "$out/bare" "$build/bench/first_frame/bare_directfb"
done

# The median of each phase's milliseconds and high-water marks, in the
# order the phases first came.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
medians() {
  local phase
  cut -d'|' -f1 "$1" | awk '!seen[$0]++' | while IFS= read -r phase; do
    echo "$phase|$(awk -F'|' -v p="$phase" '$1 == p { print $2 }' "$1" | median)|$(awk -F'|' -v p="$phase" '$1 == p { print $3 }' "$1" | median)"
  done
}
medians "$out/tvui" >"$out/tvui.med"
medians "$out/bare" >"$out/bare.med"
echo "first frame: medians of $runs runs, milliseconds from start"
awk -F'|' '{ printf "  tvui %-26s %7.1f ms  high-water %6d kB\n", $1, $2, $3 }' "$out/tvui.med"
awk -F'|' '{ printf "  bare DirectFB %-17s %7.1f ms  high-water %6d kB\n", $1, $2, $3 }' "$out/bare.med"
tvui="$(awk -F'|' '$1 == "first frame" { print $2 }' "$out/tvui.med")"
bare="$(awk -F'|' '$1 == "first frame" { print $2 }' "$out/bare.med")"
awk -v a="$tvui" -v b="$bare" 'BEGIN { if (b > 0) printf "  x_bare_directfb=%.2f\n", a / b }'
