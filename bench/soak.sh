#!/usr/bin/env bash
# Memory over a long run of the whole program: 100,000 mixed keys (volume,
# channel, info, the menu and its pages, exit) played headless on virtual
# time, with the resident memory and the live objects printed after a
# warm-up and at the end. A flat program ends within about 1 MB of where the
# warm-up left it.
# Usage: bash bench/soak.sh [BUILD_DIR] [KEYS]   (default build-release, 100000)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build-release}" && pwd)"
keys="${2:-100000}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# A new set starts in first-time setup: its first choices (language, time
# zone, daylight saving, tuner, antenna, no scan), then the start-up banner's
# six seconds, leave it on plain TV.
setup_keys() {
  printf '%s\n' "wait 1000" "key OK" "wait 500" "key DOWN" "key DOWN" "key OK" "wait 500" "key OK" "wait 500" \
    "key OK" "wait 500" "key OK" "wait 500" "key EXIT" "wait 1000" "wait 8000"
}

# One round: 25 keys with the waits that let bars and banners close.
round() {
  cat <<'KEYS'
key VOLUME_UP
key VOLUME_UP
key VOLUME_DOWN
wait 4000
key CHANNEL_UP
wait 1500
key INFO
wait 6000
key CHANNEL_DOWN
wait 1500
key MUTE
key MUTE
wait 4000
key MENU
key DOWN
key DOWN
key OK
key DOWN
key BACK
key UP
key UP
key RIGHT
key LEFT
key EXIT
wait 1000
key RETURN
wait 1500
key 5
key EXIT
key EXIT
wait 3000
KEYS
}
per_round=25
warm_rounds=200
rounds=$(((keys + per_round - 1) / per_round))
{
  setup_keys
  for _ in $(seq "$warm_rounds"); do round; done
  echo "memory"
  for _ in $(seq "$rounds"); do round; done
  echo "memory"
  echo "quit"
} >"$out/soak.keys"
mkdir -p "$out/root"
start=$(date +%s)
"$build/app/tvui" --headless --root "$out/root" --keys "$out/soak.keys" >"$out/run.log" 2>&1 || {
  echo "soak: the program failed:"; tail -20 "$out/run.log"; exit 1; }
grep '^memory:' "$out/run.log" >"$out/memory" || true
if [ "$(wc -l <"$out/memory")" -ne 2 ]; then echo "soak: no memory lines:"; tail -20 "$out/run.log"; exit 1; fi
before="$(sed -n 1p "$out/memory")"
after="$(sed -n 2p "$out/memory")"
echo "soak: $((rounds * per_round)) keys after $((warm_rounds * per_round)) to warm up, $(($(date +%s) - start)) s"
echo "  before: ${before#memory: }"
echo "  after:  ${after#memory: }"
rss0="$(echo "$before" | sed -E 's/.*resident ([0-9]+) kB.*/\1/')"
rss1="$(echo "$after" | sed -E 's/.*resident ([0-9]+) kB.*/\1/')"
echo "  resident growth: $((rss1 - rss0)) kB"
