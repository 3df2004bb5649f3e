#!/usr/bin/env bash
# How soon the first screen appears, on a fresh set (no settings file: the
# first page of first-time setup) and on a set past first-time setup (a root
# an earlier run took through it): the program started headless with
# TVUI_TRACE_START=1, its start-up phases (DirectFB, fonts, settings and
# subsystems, threads, the first frame: the cleared screen) and its first
# screen (the first update that showed what the root drew: the setup page,
# the start-up banner) counted from the moment it was started, beside a bare
# DirectFB program's first frame
# (bench/first_frame/BareDirectFB.cpp, the same DirectFB options) started the
# same way; medians of RUNS runs each, the three taken in turns, and the
# resident high-water mark at that frame; then each run's first screens over
# that run's bare first frame.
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

# The set past first-time setup: taken through it once (setup_keys); its
# settings file and USB disk stay for the runs.
# shellcheck source=support/setup_keys.sh
source "$here/bench/support/setup_keys.sh"
{ setup_keys; echo quit; } >"$out/setup.keys"
"$build/app/tvui" --headless --root "$out/setup" --keys "$out/setup.keys" >/dev/null 2>&1
grep -q '^\[SetupStep\]=<9>' "$out/setup/mnt/nvram/APP_NVRAM.dat" 2>/dev/null ||
  echo "first_frame: warning: the set did not finish first-time setup" >&2
for run in $(seq "$runs"); do
  rm -rf "$out/fresh"
  measure "$out/fresh.txt" "$build/app/tvui" --headless --root "$out/fresh" --keys "$out/quit.keys"
  measure "$out/setup.txt" "$build/app/tvui" --headless --root "$out/setup" --keys "$out/quit.keys"
  measure "$out/bare.txt" "$build/bench/first_frame/bare_directfb"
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
for set in fresh setup bare; do
  medians "$out/$set.txt" >"$out/$set.med"
done
first() { awk -F'|' -v phase="$2" '$1 == phase { print $2 }' "$1"; }
echo "first screen: medians of $runs runs, milliseconds from start"
for set in fresh setup; do
  label="fresh set"
  [ "$set" = setup ] && label="set past setup"
  awk -F'|' -v label="$label" '{ printf "  tvui, %s: %-24s %7.1f ms  high-water %6d kB\n", label, $1, $2, $3 }' "$out/$set.med"
done
awk -F'|' '{ printf "  bare DirectFB: %-24s %7.1f ms  high-water %6d kB\n", $1, $2, $3 }' "$out/bare.med"
bare="$(first "$out/bare.med" "first frame")"
awk -v a="$(first "$out/fresh.med" "first screen")" -v b="$bare" 'BEGIN { if (b > 0) printf "  fresh set x_bare_directfb=%.2f\n", a / b }'
awk -v a="$(first "$out/setup.med" "first screen")" -v b="$bare" 'BEGIN { if (b > 0) printf "  set past setup x_bare_directfb=%.2f\n", a / b }'
# Each run on its own: the nth first screen of each set over the nth bare
# first frame.
nth() { awk -F'|' -v phase="$2" '$1 == phase { print $2 }' "$1"; }
paste -d' ' <(nth "$out/fresh.txt" "first screen") <(nth "$out/setup.txt" "first screen") \
  <(nth "$out/bare.txt" "first frame") |
  awk '$3 > 0 { printf "  run %d: fresh set x_bare_directfb=%.2f, set past setup x_bare_directfb=%.2f\n", NR, $1 / $3, $2 / $3 }'
