#!/usr/bin/env bash
# Instructions a key costs, counted by callgrind.
# - The views benchmark: from a key to the end of its loop turn, for a key
#   that draws nothing and for one that opens or closes a dialog.
# - The whole program, headless on virtual time: 1000 EXIT keys on plain TV
#   (a key that changes nothing on screen) and 1000 volume keys (the bar
#   shown and stepped), each against the same run without them, per key, for
#   the GUI thread and for the other threads (the middleware, the system
#   manager, the key script that plays the keys and waits for the program to
#   settle). What the thread that reads the symbol tables for the crash
#   handler does is left out: it works once after the start, whatever the
#   keys (and a thread made after it ends may be counted under its number,
#   so only its own work is taken away).
# Usage: bash bench/key_instructions.sh [BUILD_DIR] [views|program]
#   (default build-release, both)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build-release}" && pwd)"
which="${2:-both}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

if [ "$which" != program ]; then
  bench="$build/bench/kit_views/bench_kit_views"
  turns=1000  # kKeyTurns in ViewsBench.cpp
  for name in BM_KeyThatDrawsNothing BM_KeyThatOpensADialog; do
    (cd "$build" &&  # the benchmark finds its font under the working directory
      valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*CountedKeyTurn*' \
        --callgrind-out-file="$out/$name.out" "$bench" --benchmark_filter="^$name/" >/dev/null 2>"$out/$name.log")
    total="$(sed -n 's/^summary: //p' "$out/$name.out")"
    echo "$name: $((total / turns)) instructions per key"
  done
fi
[ "$which" = views ] && exit 0

keys=1000
# A new set starts in first-time setup; setup_keys leaves it on plain TV.
# shellcheck source=support/setup_keys.sh
source "$here/bench/support/setup_keys.sh"
# The warm-up pays for what a key does the first time (glyphs, forms, pages).
warmup() {
  setup_keys
  for _ in $(seq 20); do echo "key EXIT"; done
  for _ in $(seq 10); do echo "key VOLUME_UP"; echo "key VOLUME_DOWN"; done
  echo "wait 10000"
}
{ warmup; echo "quit"; } >"$out/base.keys"
{ warmup; for _ in $(seq "$keys"); do echo "key EXIT"; done; echo "quit"; } >"$out/exit.keys"
{ warmup; for _ in $(seq $((keys / 2))); do echo "key VOLUME_UP"; echo "key VOLUME_DOWN"; done
  echo "wait 10000"; echo "quit"; } >"$out/volume.keys"
{ warmup; echo "wait 10000"; echo "quit"; } >"$out/volumebase.keys"

# Runs the program on a script; prints "GUI OTHERS" instructions.
count() {
  local name="$1" root="$out/root-$1"
  mkdir -p "$root" "$out/$name"
  valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$out/$name/cg.%p" \
    "$build/app/tvui" --headless --root "$root" --keys "$out/$name.keys" >"$out/$name.log" 2>&1
  local gui=0 others=0 file total reader
  for file in "$out/$name"/cg.*; do
    total="$(sed -n 's/^summary: //p' "$file")"
    [ -n "$total" ] || continue
    if grep -q 'gui_task_entry' "$file"; then
      gui=$((gui + total))
      continue
    fi
    reader=0
    if grep -q 'dl_iterate_phdr' "$file"; then
      reader="$(callgrind_annotate --inclusive=yes "$file" 2>/dev/null |
        awk '/zorn_tavik_arm_backtrace::\{lambda\(\)#1\}/ && /_M_run/ { gsub(",", "", $1); print $1; exit }')"
    fi
    others=$((others + total - ${reader:-0}))
  done
  echo "$gui $others"
}

per_key() {
  local label="$1" with="$2" without="$3"
  read -r gui1 others1 <<<"$(count "$with")"
  read -r gui0 others0 <<<"$(count "$without")"
  local gui=$(((gui1 - gui0) / keys)) others=$(((others1 - others0) / keys))
  echo "$label: $((gui + others)) instructions per key over the whole process (GUI thread $gui, other threads $others)"
}
per_key "program, EXIT on plain TV" exit base
per_key "program, volume up and down" volume volumebase
