# Sourced by the bench scripts. Prints the key script lines that take a new
# set through first-time setup: its first choices (language, time zone,
# daylight saving, tuner, antenna, no scan), then the start-up banner's six
# seconds, leaving it on plain TV.
setup_keys() {
  printf '%s\n' "wait 1000" "key OK" "wait 500" "key DOWN" "key DOWN" "key OK" "wait 500" "key OK" "wait 500" \
    "key OK" "wait 500" "key OK" "wait 500" "key EXIT" "wait 1000" "wait 8000"
}
