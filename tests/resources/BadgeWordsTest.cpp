// The banners' badges are drawn with a small stroke font of their own: every
// letter of every badge word must be in it, or the word shows with a gap (the
// record badge read "C" while the font had no "R" and no "E").

#include "resources/bitmaps/BannerBitmaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

TEST(BadgeWords, EveryLetterOfEveryBadgeWordHasAGlyph)
{
    const std::vector<std::string_view>& words = Bitmaps::BadgeWords();
    // The tuner-state badges of the guide panel and the timeshift banner are
    // among them.
    for (std::string_view word : {"REC", "TS", "HD", "1080"})
        EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
    for (std::string_view word : words)
        for (char letter : word)
            EXPECT_TRUE(Bitmaps::BadgeFontHas(letter)) << "\"" << word << "\" lacks '" << letter << "'";
}

}  // namespace
