# Sourced by the bench scripts. make_lineup FACTOR SOURCE_LINEUP > lineup.txt
# prints a line-up FACTOR times the antenna map of SOURCE_LINEUP: copy k of an
# antenna channel takes the major number + 100 k and the name + "-k", and
# every antenna channel gets the long guide, 48 half-hour programmes a day of
# varied titles, ratings and themes. The cable map, its shows, the inputs,
# the wireless networks and the media servers stay as they are.
make_lineup() {
  awk -v factor="$1" '
    BEGIN {
      split("News Movie Sports Kids Drama Comedy Documentary Music Weather Shopping", themes, " ")
      split("- TV-Y TV-Y7 TV-G TV-PG TV-PG-D TV-14 TV-14-L-V TV-MA", ratings, " ")
      split("Morning Midday Evening Late City Country River Harbour Mountain Desert", words, " ")
      split("Report Hour Stories Matters Journal Show Files Watch Line Hall", nouns, " ")
    }
    # Keep what is not an antenna channel or one of its shows.
    /^channel air / { air[$3 " " $4] = 1; channels[++count] = $0; next }
    /^show / && (($2 " " $3) in air) { next }
    { print }
    END {
      for (k = 0; k < factor; ++k) {
        for (c = 1; c <= count; ++c) {
          n = split(channels[c], w, " ")
          major = w[3] + 100 * k
          line = "channel air " major " " w[4] " " w[5]
          name = w[6]
          rest = ""
          # A quoted name ("Analog 3") may span words.
          i = 7
          if (substr(name, 1, 1) == "\"") {
            while (substr(name, length(name), 1) != "\"" && i <= n) { name = name " " w[i]; ++i }
            if (k > 0) name = substr(name, 1, length(name) - 1) "-" k "\""
          } else if (k > 0) {
            name = name "-" k
          }
          for (; i <= n; ++i) rest = rest " " w[i]
          print line " " name rest
          for (slot = 0; slot < 48; ++slot) {
            seed = (c * 7 + k * 13 + slot * 3)
            theme = themes[seed % 10 + 1]
            rating = ratings[(seed * 5) % 9 + 1]
            title = words[(seed + slot) % 10 + 1] " " nouns[(seed * 3 + k) % 10 + 1]
            printf "show %d %d %02d:%02d 30 %s %s \"%s %d\" \"Programme %d of channel %d-%d, a %s show.\"\n", \
              major, w[4], int(slot / 2), (slot % 2) * 30, rating, theme, title, slot + 1, slot + 1, major, w[4], tolower(theme)
          }
        }
      }
    }' "$2"
}
