#!/usr/bin/env bash
# Wake-ups per second of the headless program left idle: the context
# switches of all its threads (from /proc) over 10 s, after 3 s to settle.
# Usage: bash bench/idle_wakeups.sh [BUILD_DIR] [SECONDS]   (default build-release, 10)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build-release}" && pwd)"
seconds="${2:-10}"
root="$(mktemp -d)"
"$build/app/tvui" --headless --real-time --root "$root" >"$root/run.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$root"' EXIT

switches() {
  local total=0 n
  for status in /proc/"$pid"/task/*/status; do
    n="$(awk '/ctxt_switches/ { s += $2 } END { print s + 0 }' "$status" 2>/dev/null || echo 0)"
    total=$((total + n))
  done
  echo "$total"
}
threads() { ls /proc/"$pid"/task | wc -l; }

sleep 3
kill -0 "$pid" 2>/dev/null || { echo "idle_wakeups: the program ended early:"; cat "$root/run.log"; exit 1; }
before="$(switches)"
sleep "$seconds"
after="$(switches)"
echo "idle: $(( (after - before) / seconds )) wake-ups per second over ${seconds} s ($(threads) threads)"
for status in /proc/"$pid"/task/*; do
  name="$(cat "$status/comm")"
  n="$(awk '/ctxt_switches/ { s += $2 } END { print s + 0 }' "$status/status")"
  echo "  $name: $n switches since start"
done
