// The ratings a show line of the line-up carries: the TV rating with its
// content letters, and the optional movie, Canadian and downloadable-region
// ratings, as the middleware's rating words.

#include "platform/sim/LineUp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Fills in the channel, start time and length, so that a case gives only what follows them, from
// the TV rating on. A line the reader refuses leaves Shows empty.
Sim::LineUp Parsed(const std::string& tail)
{
    Sim::LineUp lineUp;
    lineUp.Parse("show 2 1 10:00 60 " + tail + "\n", "test");
    return lineUp;
}

TEST(LineUpRatings, AShowLineGivesItsRatingWords)
{
    // The US word joins separate fields: the TV rating in the top four bits, a bit for each
    // content letter, and the movie rating in the lowest bits. TV-14-D-L is 0x40000000 with bits
    // 24 and 20, so 0x41100000; TV-PG with movie=R is 0x30000005. A show without a Canadian rating
    // gives 0, and one without a region rating gives -1, which leaves 0 free to be a level.
    const struct {
        const char* Line;
        int32_t Us;
        int32_t Canadian;
        int32_t Rrt;
    } cases[] = {
        {"TV-14-D-L Drama \"T\" \"D\"", 0x40000000 | (1 << 24) | (1 << 20), 0, -1},
        {"TV-Y7-FV Kids \"T\" \"D\"", 0x210, 0, -1},
        {"TV-PG Comedy \"T\" \"D\"", 0x30000000, 0, -1},
        {"- Movie \"T\" \"D\" movie=PG-13", 0x10000000 | 4, 0, -1},
        {"TV-PG Movie \"T\" \"D\" movie=R canada=en:PG rrt=2", 0x30000000 | 5, 5, 2},
        {"TV-MA-L-S-V Drama \"T\" \"D\" canada=fr:13+", 0x50000000 | (1 << 20) | (1 << 16) | (1 << 12), 0x40, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        const Sim::LineUp lineUp = Parsed(c.Line);
        ASSERT_EQ(lineUp.Shows.size(), 1u);
        EXPECT_EQ(Sim::UsRatingCode(lineUp.Shows[0]), c.Us);
        EXPECT_EQ(Sim::CanadianRatingCode(lineUp.Shows[0]), c.Canadian);
        EXPECT_EQ(lineUp.Shows[0].RrtLevel, c.Rrt);
    }
}

TEST(LineUpRatings, ALineWithARatingThatCannotBeIsSkipped)
{
    // One bad rating drops the whole show, not just that rating. The rows cover a content letter
    // its rating does not take, unknown ratings, a Canadian rating without its "en:" or "fr:", a
    // negative level and an unknown option.
    for (const char* line : {"TV-G-D News \"T\" \"D\"", "TV-14-FV Drama \"T\" \"D\"", "TV-Q News \"T\" \"D\"",
                             "TV-PG News \"T\" \"D\" movie=Q", "TV-PG News \"T\" \"D\" canada=PG",
                             "TV-PG News \"T\" \"D\" rrt=-1", "TV-PG News \"T\" \"D\" colour=red"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(Parsed(line).Shows.empty());
    }
}

}  // namespace
