#!/usr/bin/env bash
# What the first opening of a screen costs whose artwork is drawn when it is
# first used: the main menu, the carousel, the music list, the photo grid,
# the movie list, the recordings list and the guide with its programme list,
# each opened once in a program started anew on a set past first-time setup,
# headless on the scripted time line. The figure is the GUI thread's CPU time
# of the costliest loop turn from the opening on (TVUI_TRACE_TURNS=1),
# against the 50 ms step of the menus' animation (x_step: 1.0 is a frame one
# step late), with the page faults the GUI thread took in that turn (fresh
# memory: each minor fault maps a page, which costs tens of microseconds on a
# busy virtual machine); medians of RUNS runs, the faults of the run whose
# turn is the median. The goal is no turn over 50 ms on a loaded two-core run:
# `taskset -c 0,1 bash bench/first_open.sh`.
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

# The media screens open on the stick (the only medium of the simulated set,
# so the device choice goes on by itself) and enter its first folder; the
# recordings list opens on the recording disk.
screens=("main menu|key MENU;wait 1500"
  "carousel|open MenuSystem::MainMenu;wait 1500"
  "music list|open MediaPlayer::MediaDeviceSelectDialog 1;wait 1500;key OK;wait 2000"
  "photo grid|open MediaPlayer::MediaDeviceSelectDialog 2;wait 1500;key OK;wait 2000"
  "movie list|open MediaPlayer::MediaDeviceSelectDialog 3;wait 1500;key OK;wait 2000"
  "recordings|open MediaPlayer::MediaDeviceSelectDialog 4;wait 3000"
  "guide|key GUIDE;wait 3000;key RIGHT;wait 1000")

# "MS MINOR MAJOR" of the costliest turn after the screenshot that marks the
# opening (turn lines: "turn: MS ms, page faults MINOR minor, MAJOR major").
costliest() {
  awk '/^keyscript: wrote/ { on = 1; next }
    on && /^turn: / { if ($2 > most) { most = $2; minor = $6; major = $8 } }
    END { printf "%.1f %d %d\n", most, minor, major }' "$1"
}
median() { sort -n | awk '{ v[NR] = $0 } END { print v[int((NR + 1) / 2)] }'; }

echo "first opening: the costliest loop turn's CPU and its page faults, medians of $runs runs"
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
  read -r ms minor major <<<"$(median <"$out/costs")"
  awk -v name="$name" -v ms="$ms" -v minor="$minor" -v major="$major" \
    'BEGIN { printf "  %-12s %6.1f ms  x_step=%.2f  faults %5d minor %3d major\n", name, ms, ms / 50, minor, major }'
done
