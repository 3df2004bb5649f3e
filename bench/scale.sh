#!/usr/bin/env bash
# What the guide, the programme list, a channel change, a folder, the
# recordings and starting music cost as the data grows: line-ups of 1, 10 and
# 100 times the simulated antenna map (13 / 130 / 1,300 channels,
# bench/support/make_lineup.sh), each channel with the long guide (48
# programmes a day), a USB folder of 10 / 1,000 / 10,000 music files and a
# recording disk of 100 / 1,000 / 10,000 recorded shows. For each size a set
# is taken through first-time setup on that line-up (--data), then each
# screen runs in a program started anew on a copy of it, headless on the
# scripted time line with TVUI_TRACE_TURNS=1:
#   guide      the guide key; then 5 steps down its channel list (each tunes)
#   programmes in the guide, the programme list focused; then 6 pages down
#   channel    a channel up on plain TV; then 5 more
#   folder     in the stick's music list, its folder of many files opened;
#              then 10 rows down
#   music      in that folder, its first song played (the player starts with
#              the folder as its playlist); then 5 songs on
#   recorded   the recorded shows list opened (as the record menu opens it,
#              its shows and the disk's space read); then 10 rows down
#   playback   the recordings list of the media player opened on the disk
#              (each focused row previews its recording); then 10 rows down
# (the recordings: a copy of the set whose disk is plugged in anew, which the
# simulated set fills with that many recordings of a data folder of their
# own) and prints, per screen and size: the opening's CPU (the GUI thread's
# turns of 1 ms or more from the first key of the opening until it settled),
# the costliest turn of the opening and the keys after it, the CPU per key
# after the opening, and the resident memory and its high-water mark at the
# end; then the growth from 10x to 100x of each. The goal of a screen is no
# turn over 50 ms at 100x and at most 12x growth from 10x to 100x (the
# recordings and the music: at most 10x, no more than the data grows).
# Usage: bash bench/scale.sh [BUILD_DIR] [SIZES]   (default build-release, "1 10 100")
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build-release}" && pwd)"
sizes="${2:-1 10 100}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# shellcheck source=support/setup_keys.sh
source "$here/bench/support/setup_keys.sh"
# shellcheck source=support/make_lineup.sh
source "$here/bench/support/make_lineup.sh"
{ setup_keys; echo quit; } >"$out/setup.keys"

# Each screen: what leads to it, its opening, then its keys; a `picture`
# line (printed by the script's own thread, no turn of the GUI's) marks
# where the opening and the keys begin and where they end.
screen_keys() {
  echo "wait 3000"
  # The guide's artwork is drawn once before (its first opening is
  # bench/first_open.sh's), so that what is measured is what the data costs.
  printf '%s\n' "key GUIDE" "wait 3000" "key EXIT" "wait 1000"
  case "$1" in
  programmes) printf '%s\n' "key GUIDE" "wait 3000" ;;
  folder) printf '%s\n' "open MediaPlayer::MediaDeviceSelectDialog 1" "wait 2000" "key OK" "wait 3000" ;;
  music) printf '%s\n' "open MediaPlayer::MediaDeviceSelectDialog 1" "wait 2000" "key OK" "wait 3000" "key OK" \
    "wait 3000" ;;
  esac
  echo "picture"
  case "$1" in
  guide) printf '%s\n' "key GUIDE" "wait 3000" ;;
  programmes) printf '%s\n' "key RIGHT" "wait 1000" ;;
  channel) printf '%s\n' "key CHANNEL_UP" "wait 2000" ;;
  folder) printf '%s\n' "key OK" "wait 3000" ;; # the music list of the stick opens on its folder
  music) printf '%s\n' "key OK" "wait 3000" ;;  # its first song
  recorded) printf '%s\n' "open Record::RecordedShowsDialog" "wait 3000" ;;
  playback) printf '%s\n' "open MediaPlayer::MediaDeviceSelectDialog 4" "wait 3000" ;;
  esac
  echo "picture"
  case "$1" in
  guide) for _ in 1 2 3 4 5; do printf '%s\n' "key DOWN" "wait 1500"; done ;;
  programmes) for _ in 1 2 3 4 5 6; do printf '%s\n' "key NEXT" "wait 1000"; done ;;
  channel) for _ in 1 2 3 4 5; do printf '%s\n' "key CHANNEL_UP" "wait 2000"; done ;;
  folder | recorded) for _ in 1 2 3 4 5 6 7 8 9 10; do printf '%s\n' "key DOWN" "wait 300"; done ;;
  music) for _ in 1 2 3 4 5; do printf '%s\n' "key NEXT" "wait 1000"; done ;;
  playback) for _ in 1 2 3 4 5 6 7 8 9 10; do printf '%s\n' "key DOWN" "wait 700"; done ;;
  esac
  printf '%s\n' "picture" "memory" "quit"
}
keys_of() { case "$1" in guide | channel | music) echo 5 ;; programmes) echo 6 ;; *) echo 10 ;; esac; }

# A data folder like `$1` whose recordings file lists `$2` recordings (and
# no timers), into `$3`.
recordings_data() {
  mkdir -p "$3"
  cp "$1/lineup.txt" "$3/"
  if [ -e "$1/media" ]; then ln -s "$(readlink -f "$1/media")" "$3/media"; fi
  {
    grep '^label ' "$here/data/recordings.txt"
    awk -v n="$2" 'BEGIN { for (i = 1; i <= n; ++i)
      printf "recording %d %02d:%02d 30 %d 1 \"Show %d\" \"Recorded show number %d.\"\n", i % 60 + 1, i % 24,
        (i % 4) * 15, i % 2 ? 2 : 4, i, i }'
  } >"$3/recordings.txt"
}

# "open_ms costliest_ms per_key_ms resident_kB high_water_kB" of one run's log.
figures() {
  awk -v keys="$2" '
    /^picture:/ { ++part; next }
    /^turn: / { if (part == 1) open += $2; if (part == 2) after += $2
                if ((part == 1 || part == 2) && $2 > most) most = $2 }
    /^memory:/ { resident = $3; high = $6 }
    END { printf "%.1f %.1f %.2f %d %d\n", open, most, after / keys, resident, high }' "$1"
}

screens="guide programmes channel folder music recorded playback"
for size in $sizes; do
  data="$out/data-$size"
  mkdir -p "$data"
  make_lineup "$size" "$here/data/lineup.txt" >"$data/lineup.txt"
  cp "$here/data/recordings.txt" "$data/"
  if [ -d "$here/data/media" ]; then ln -s "$here/data/media" "$data/media"; fi
  "$build/app/tvui" --headless --data "$data" --root "$out/setup-$size" --keys "$out/setup.keys" >/dev/null 2>&1
  grep -q '^\[SetupStep\]=<9>' "$out/setup-$size/mnt/nvram/APP_NVRAM.dat" 2>/dev/null ||
    echo "scale: warning: the $size x set did not finish first-time setup" >&2
  # The folder: 10, 1,000 or 10,000 files, hard links to one song of the stick.
  files=$((size == 1 ? 10 : size * 100))
  folder="$out/setup-$size/mnt/removable/usba/Music/Many"
  mkdir -p "$folder"
  song="$(find "$out/setup-$size/mnt/removable/usba/Music" -maxdepth 1 -name '*.wav' | sort | head -n 1)"
  for n in $(seq -w 1 "$files"); do ln "$song" "$folder/song-$n.wav"; done
  recordings_data "$data" $((size == 1 ? 100 : size * 100)) "$data-recordings"
  for screen in $screens; do
    screen_keys "$screen" >"$out/$screen.keys"
    rm -rf "$out/root"
    cp -a "$out/setup-$size" "$out/root"
    screen_data="$data"
    case "$screen" in
    recorded | playback)
      screen_data="$data-recordings"
      rm -rf "$out/root/mnt/removable/usba"
      ;;
    esac
    TVUI_TRACE_TURNS=1 "$build/app/tvui" --headless --data "$screen_data" --root "$out/root" \
      --keys "$out/$screen.keys" >"$out/run.log" 2>&1 || true
    echo "$size $screen $(figures "$out/run.log" "$(keys_of "$screen")")" >>"$out/table"
  done
done

echo "scale: CPU of the GUI thread (turns of 1 ms or more), memory at the end"
printf '  %-11s %5s %9s %11s %9s %12s %12s\n' screen size open_ms costliest_ms per_key_ms resident_MB high_water_MB
for screen in $screens; do
  awk -v s="$screen" '$2 == s { printf "  %-11s %4sx %9.1f %11.1f %9.2f %12.1f %12.1f\n", s, $1, $3, $4, $5, $6 / 1024, $7 / 1024 }' \
    "$out/table"
done
if [[ " $sizes " == *" 10 "* && " $sizes " == *" 100 "* ]]; then
  echo "growth from 10x to 100x (goal at most 12x, the recordings and the music 10x; no turn over 50 ms at 100x)"
  for screen in $screens; do
    awk -v s="$screen" '$2 == s && $1 == 10 { for (i = 3; i <= 7; ++i) a[i] = $i }
      $2 == s && $1 == 100 { for (i = 3; i <= 7; ++i) b[i] = $i }
      function r(i) { return a[i] > 0 ? b[i] / a[i] : 0 }
      END { printf "  %-11s open %5.1fx  costliest %5.1fx  per key %5.1fx  resident %4.1fx  high-water %4.1fx\n",
              s, r(3), r(4), r(5), r(6), r(7) }' "$out/table"
  done
fi
