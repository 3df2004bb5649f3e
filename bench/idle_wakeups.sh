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

# One line per thread: "tid name switches".
per_thread() {
  for task in /proc/"$pid"/task/*; do
    n="$(awk '/ctxt_switches/ { s += $2 } END { print s + 0 }' "$task/status" 2>/dev/null || echo 0)"
    echo "${task##*/} $(tr ' ' '_' 2>/dev/null <"$task/comm" || echo gone) $n"
  done
}

sleep 3
kill -0 "$pid" 2>/dev/null || { echo "idle_wakeups: the program ended early:"; cat "$root/run.log"; exit 1; }
per_thread >"$root/before"
sleep "$seconds"
per_thread >"$root/after"
# Threads that came or went during the window count from 0 / up to their end.
awk -v seconds="$seconds" '
  NR == FNR { before[$1] = $3; next }
  { delta = $3 - before[$1]; total += delta; line[++n] = sprintf("  %-16s %6.1f per second", $2, delta / seconds) }
  END {
    printf "idle: %.1f wake-ups per second over %d s (%d threads)\n", total / seconds, seconds, n
    for (i = 1; i <= n; ++i) print line[i]
  }' "$root/before" "$root/after"
