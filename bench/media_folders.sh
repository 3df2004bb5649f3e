#!/usr/bin/env bash
# What browsing a large stick costs the GUI: a folder of 10,000 photos opened
# from the photo grid; a stick whose root holds 56,000 empty folders beside
# the sample media and one photo, browsed into its photo folder and back to
# its root, and that photo opened in the viewer and left again; and a stick
# whose root holds 40,000 photos: LEFT in the grid (to the last photo), the
# viewer opened on it, a step each way, and BACK to the root's grid. The
# figure is the GUI thread's CPU time of the costliest loop turn of the
# counted keys (TVUI_TRACE_TURNS=1), against the 50 ms step of the menus'
# animation; medians of RUNS runs, headless on the scripted time line.
# Usage: bash bench/media_folders.sh [BUILD_DIR] [RUNS] [PROGRAM]
#   (default build-release, 3, BUILD_DIR/app/tvui)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build-release}" && pwd)"
runs="${2:-3}"
program="${3:-$build/app/tvui}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# shellcheck source=support/setup_keys.sh
source "$here/bench/support/setup_keys.sh"
{ setup_keys; echo quit; } >"$out/setup.keys"
"$program" --headless --root "$out/setup" --keys "$out/setup.keys" >/dev/null 2>&1
stick="mnt/removable/usba"

# Each stick: the set past setup, its stick holding the sample media and more.
mkdir -p "$out/files" "$out/folders" "$out/photos"
cp -a "$out/setup" "$out/files/set"
mkdir -p "$out/files/set/$stick/Many"
(cd "$out/files/set/$stick/Many" && seq -f "photo%05g.jpg" 1 10000 | xargs touch)
cp -a "$out/setup" "$out/folders/set"
(cd "$out/folders/set/$stick" && seq -f "empty%05g" 1 56000 | xargs mkdir)
cp "$out/folders/set/$stick/Photos/02-green.jpg" "$out/folders/set/$stick/"
# 40,000 names of one sample photo (hard links: the disk holds it once), so
# that the viewer decodes a real picture at every step.
cp -a "$out/setup" "$out/photos/set"
(cd "$out/photos/set/$stick" &&
  perl -e 'link("Photos/02-green.jpg", sprintf("photo%05d.jpg", $_)) or die "$!\n" for 1 .. 40000')

# The device choice of the photos opens the stick's root in the grid. The
# 10,000 files: the grid's first folder ("Many" sorts before "Photos")
# opened and a few cells walked. The 56,000 folders: the root's one photo
# folder entered and left, and the photo beside it opened in the viewer and
# left. The 40,000 photos: LEFT from the root's first cell to its last photo,
# the viewer opened there, a step back and forth, and BACK to the grid. Each
# case: its name, its set, the keys before the costs count (after
# "wait 8000") and the keys whose turns count.
open="open MediaPlayer::MediaDeviceSelectDialog 2;wait 3000"
cases=("10,000 files|files||open MediaPlayer::MediaDeviceSelectDialog 2;wait 1500;key OK;wait 2000;key DOWN;wait 300;key DOWN;wait 300;key CHANNEL_DOWN;wait 500"
  "56,000 folders|folders||$open;key OK;wait 1500;key RIGHT;wait 300;key BACK;wait 1500;key RIGHT;wait 300"
  "viewer, 56,000|folders|$open;key RIGHT;wait 300|key OK;wait 2000;key BACK;wait 2000"
  "grid, 40,000|photos|$open|key LEFT;wait 1500"
  "viewer, 40,000|photos|$open;key LEFT;wait 1500|key OK;wait 3000"
  "steps, 40,000|photos|$open;key LEFT;wait 1500;key OK;wait 3000|key LEFT;wait 1500;key RIGHT;wait 1500"
  "back, 40,000|photos|$open;key LEFT;wait 1500;key OK;wait 3000|key BACK;wait 3000")

# The costliest turn between the two marks (the video picture's label,
# which the script's own thread prints, no turn of the GUI's).
costliest() {
  awk '/^picture: / { marks++; next } marks == 1 && /^turn: / { if ($2 > most) most = $2 } END { printf "%.1f\n", most }' "$1"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "browsing a large stick: the costliest loop turn's CPU, medians of $runs runs"
for c in "${cases[@]}"; do
  IFS='|' read -r name set_dir before counted <<<"$c"
  {
    echo "wait 8000"
    [ -n "$before" ] && tr ';' '\n' <<<"$before"
    echo "picture"
    tr ';' '\n' <<<"$counted"
    echo "picture"
    [ -n "${KEEP_SHOTS:-}" ] && echo "shot $out/end.png"
    echo "quit"
  } >"$out/open.keys"
  : >"$out/costs"
  for _ in $(seq "$runs"); do
    rm -rf "$out/root"
    cp -a "$out/$set_dir/set" "$out/root"
    TVUI_TRACE_TURNS=1 "$program" --headless --root "$out/root" --keys "$out/open.keys" >"$out/run.log" 2>&1 || true
    costliest "$out/run.log" >>"$out/costs"
  done
  ms="$(median <"$out/costs")"
  awk -v name="$name" -v ms="$ms" 'BEGIN { printf "  %-15s %7.1f ms  x_step=%.2f\n", name, ms, ms / 50 }'
  [ -n "${KEEP_SHOTS:-}" ] && cp "$out/end.png" "$KEEP_SHOTS-${name//[^A-Za-z0-9]/_}.png"
done
