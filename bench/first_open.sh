#!/usr/bin/env bash
# What the first opening of a screen costs whose artwork is drawn when it is
# first used: the main menu, the carousel and the music list, each opened
# once in a program started anew on a set past first-time setup, headless on
# the scripted time line. The figure is the GUI thread's CPU time of the
# costliest loop turn from the opening on (TVUI_TRACE_TURNS=1), against the
# 50 ms step of the menus' animation (x_step: 1.0 is a frame one step late);
# medians of RUNS runs.
# Usage: bash bench/first_open.sh [BUILD_DIR] [RUNS]   (default build-release, 5)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build-release}" && pwd)"
runs="${2:-5}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# shellcheck source=support/setup_keys.sh
source "$here/bench/support/setup_keys.sh"
{ setup_keys; echo quit; } >"$out/setup.keys"
"$build/app/tvui" --headless --root "$out/setup" --keys "$out/setup.keys" >/dev/null 2>&1

screens=("main menu|key MENU;wait 1500"
  "carousel|open MenuSystem::MainMenu;wait 1500"
  "music list|open MediaPlayer::MediaDeviceSelectDialog 1;wait 1500;key OK;wait 2000")

# The costliest turn after the screenshot that marks the opening.
costliest() {
  awk '/^keyscript: wrote/ { on = 1; next } on && /^turn: / { if ($2 > most) most = $2 } END { printf "%.1f\n", most }' "$1"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "first opening: the costliest loop turn's CPU, medians of $runs runs"
for screen in "${screens[@]}"; do
  name="${screen%%|*}"
  {
    echo "wait 8000"
    echo "shot $out/mark.png"
    tr ';' '\n' <<<"${screen#*|}"
    echo "quit"
  } >"$out/open.keys"
  : >"$out/costs"
  for _ in $(seq "$runs"); do
    rm -rf "$out/root"
    cp -a "$out/setup" "$out/root"
    TVUI_TRACE_TURNS=1 "$build/app/tvui" --headless --root "$out/root" --keys "$out/open.keys" >/dev/null \
      2>"$out/run.log" || true
    costliest "$out/run.log" >>"$out/costs"
  done
  ms="$(median <"$out/costs")"
  awk -v name="$name" -v ms="$ms" 'BEGIN { printf "  %-12s %6.1f ms  x_step=%.2f\n", name, ms, ms / 50 }'
done
