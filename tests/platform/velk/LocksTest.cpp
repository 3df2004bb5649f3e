/*
 * Drives the parental lock calls on the simulated set and checks the outcome either through the
 * matching getter or by tuning and looking for a ChannelNotAcquired event. Checks by event share
 * one order: clear the received events, tune, advance the simulated clock, then search the list.
 * The rating tests are tables of cases run on one set, so what a case writes is still there when
 * the next one starts. Across these tests a block spreads from the named rating to the stricter
 * ones and an unblock to the milder ones.
 */
#include "PlatformTestFixture.h"

#include "platform/chip/Bkni.h"
#include "platform/velk/Velk.h"

#include <string>

namespace {

using namespace PlatformTest;

class PlatformLocksTest : public AwakeFixture {
protected:
    // Tunes 6-0 (locked by the test) and tells whether the lock kept it dark.
    bool LockedChannelIsBlocked()
    {
        // An event left from an earlier tuning would otherwise count as a block of this one, as
        // the state test calls this helper twice in each case.
        ReceivedEvents().clear();
        EXPECT_EQ(VELK_SetChannel(0, VelkChannel {6, 0}), 0);
        Sim::TestMode::AdvanceClock(1000);
        // The last word must be 4. A programme blocked by its rating is reported with 5 there, so
        // another reason for a dark channel does not pass as the channel lock.
        for (const auto& event : ReceivedEvents())
            if (event.Type == VelkEvent::ChannelNotAcquired && event.Payload == Words({0, 6, 0, 4}))
                return true;
        return false;
    }

    int32_t LocksState()
    {
        // -1 is none of the states 0, 1 and 2, so a getter that leaves the variable alone fails
        // the comparison.
        int32_t state = -1;
        EXPECT_EQ(VELK_GetParentalLocksState(&state), 0);
        return state;
    }
};

TEST_F(PlatformLocksTest, LockStateDecidesWhetherLocksActAndStandbyEndsTheTemporaryRelease)
{
    struct Case {
        int32_t State;
        bool BlockedBefore;
        int32_t StateAfterStandby;
        bool BlockedAfter;
    };
    // Only state 1 changes over standby. It lets 6-0 through before, reads 2 after the wake-up,
    // and the same tuning is then blocked; 2 and 0 stay as they are.
    const Case cases[] = {
        {2, true, 2, true},    // on
        {1, false, 2, true},   // off until the next standby: the PIN was entered
        {0, false, 0, false},  // off
    };
    // The channel lock is set once and stays on for all the cases, so an unblocked 6-0 can only be
    // due to the lock state.
    ASSERT_EQ(VELK_SetChannelLock(6, 0, 1), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.State));
        ASSERT_EQ(VELK_SetParentalLocksState(c.State), 0);
        EXPECT_EQ(LockedChannelIsBlocked(), c.BlockedBefore);
        Sim::GoToStandby(1);
        Sim::TestMode::AdvanceClock(1000);
        Sim::WakeUp(1);
        Sim::TestMode::AdvanceClock(1000);
        EXPECT_EQ(LocksState(), c.StateAfterStandby);
        EXPECT_EQ(LockedChannelIsBlocked(), c.BlockedAfter);
    }
}

TEST_F(PlatformLocksTest, ANewSetAndAFactoryResetHaveTheLocksOn)
{
    EXPECT_EQ(LocksState(), 2);
    ASSERT_EQ(VELK_SetChannelLock(6, 0, 1), 0);
    EXPECT_TRUE(LockedChannelIsBlocked());
    // The locks go off first, so that the 2 read after the reset must come from the reset and not
    // from the starting state checked above.
    ASSERT_EQ(VELK_SetParentalLocksState(0), 0);
    ASSERT_EQ(VELK_Reset(0), 0);
    EXPECT_EQ(LocksState(), 2);
}

TEST_F(PlatformLocksTest, ChannelMinusOneLocksAndUnlocksEveryChannelOfTheMap)
{
    const auto locked = [](int32_t major, int32_t minor) {
        int8_t lock = -1;
        EXPECT_EQ(VELK_GetChannelLock(major, minor, &lock), 0);
        return lock;
    };
    // Locking comes before unlocking: the 0 read in the second pass then has a 1 to replace and
    // cannot be just the value the map started with.
    for (const int8_t lock : {1, 0}) {
        SCOPED_TRACE(lock);
        ASSERT_EQ(VELK_SetChannelLock(-1, -1, lock), 0);
        EXPECT_EQ(locked(2, 1), lock);
        EXPECT_EQ(locked(6, 0), lock);
    }
    // Only the pair -1, -1 stands for the whole map here; a channel that is not in it is refused.
    EXPECT_EQ(VELK_SetChannelLock(99, 9, 1), VELK_ERROR_NOT_FOUND);
}

TEST_F(PlatformLocksTest, RatingWritesTouchOnlyTheNamedContentBitsAndGraduateAlongTheScale)
{
    // Each content flag has a hex digit of its own, and kWhole sets all seven. Reading kNone tells
    // whether the rating as a whole is blocked, apart from its descriptors.
    constexpr int32_t kWhole = 0x1111111, kNone = 0x1, kD = 0x10, kL = 0x100, kV = 0x10000, kFV = 0x1000000;
    enum Table { Age, Child };
    struct Write {
        Table In;
        int32_t Rating, Content;
        bool Lock;
    };
    struct Read {
        Table In;
        int32_t Rating, Content;
        bool Locked;
    };
    struct Case {
        const char* Name;
        std::vector<Write> Writes;
        std::vector<Read> Reads;
    };
    // In the fourth case the block at 2 covers 2 to 5, and the unblock at 4 then clears 4 and the
    // milder 3 and 2, which leaves 5 blocked. The fifth does the same with kV alone, so kNone
    // stays blocked at 4.
    const Case cases[] = {
        {"a descriptor block leaves the whole rating open",
         {{Age, 3, kL, true}},
         {{Age, 3, kL, true}, {Age, 3, kNone, false}, {Age, 3, kV, false}, {Age, 2, kL, false}}},
        {"a descriptor block is repeated on the stricter ratings only",
         {{Age, 3, kV, true}},
         {{Age, 4, kV, true}, {Age, 5, kV, true}, {Age, 5, kNone, false}, {Age, 2, kV, false}}},
        {"a whole block covers every descriptor of the stricter ratings",
         {{Age, 3, kWhole, true}},
         {{Age, 3, kNone, true}, {Age, 3, kD, true}, {Age, 5, kL, true}, {Age, 2, kNone, false}}},
        {"a whole unblock clears the milder ratings and keeps the stricter",
         {{Age, 2, kWhole, true}, {Age, 4, kWhole, false}},
         {{Age, 2, kNone, false}, {Age, 3, kV, false}, {Age, 4, kL, false}, {Age, 5, kNone, true}}},
        {"a descriptor unblock leaves the whole rating blocked",
         {{Age, 2, kWhole, true}, {Age, 4, kV, false}},
         {{Age, 4, kNone, true}, {Age, 4, kV, false}, {Age, 3, kV, false}, {Age, 5, kV, true}}},
        {"the children table has its own scale",
         {{Child, 2, kFV, true}},
         {{Child, 2, kFV, true}, {Child, 2, kNone, false}, {Child, 1, kFV, false}, {Age, 2, kFV, false}}},
        {"a children whole block reaches TV-Y7",
         {{Child, 1, kWhole, true}},
         {{Child, 1, kNone, true}, {Child, 2, kFV, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(VELK_SetUsAgeRating(1, kWhole, 0, 1), 0);  // everything open
        ASSERT_EQ(VELK_SetUsAgeRating(5, kWhole, 0, 1), 0);
        ASSERT_EQ(VELK_SetUsChildRating(2, kWhole, 0, 1), 0);
        for (const auto& w : c.Writes) {
            // Both setters have the same signature, so one call serves either table; the getters
            // below are chosen the same way.
            const auto set = w.In == Age ? VELK_SetUsAgeRating : VELK_SetUsChildRating;
            ASSERT_EQ(set(w.Rating, w.Content, w.Lock, 1), 0);
        }
        for (const auto& r : c.Reads) {
            int8_t locked = -1;
            const auto get = r.In == Age ? VELK_GetUsAgeRating : VELK_GetUsChildRating;
            ASSERT_EQ(get(r.Rating, r.Content, &locked), 0);
            EXPECT_EQ(locked != 0, r.Locked)
                << (r.In == Age ? "age " : "child ") << r.Rating << " content 0x" << std::hex << r.Content;
        }
    }
}

TEST_F(PlatformLocksTest, MovieScaleRunsFromGToX)
{
    ASSERT_EQ(VELK_SetUsMovieRating(4, 1, 1), 0);                                  // PG-13 and stricter
    const bool expected[] = {false, false, false, true, true, true, true, false};  // 1 .. 8
    // Ratings count from 1 and the array from 0: rating 4 reads expected[3], the first true.
    // Rating 8 stays open although the block at 4 runs up to 7.
    for (int32_t rating = 1; rating <= 8; ++rating) {
        int8_t locked = -1;
        ASSERT_EQ(VELK_GetUsMovieRating(rating, &locked), 0);
        EXPECT_EQ(locked != 0, expected[rating - 1]) << "movie rating " << rating;
    }
    ASSERT_EQ(VELK_SetUsMovieRating(5, 0, 1), 0);  // R and milder open again
    int8_t locked = -1;
    ASSERT_EQ(VELK_GetUsMovieRating(5, &locked), 0);
    EXPECT_EQ(locked, 0);
    // 6 was blocked by the write at 4 and lies above 5, so the unblock must not reach it.
    ASSERT_EQ(VELK_GetUsMovieRating(6, &locked), 0);
    EXPECT_EQ(locked, 1);
}

TEST_F(PlatformLocksTest, AProgrammeIsBlockedByItsRatingsWholeFlagOnly)
{
    // 2-1 shows "Midday News", rated TV-G, at the test epoch (noon).
    int32_t rating = 0;
    ASSERT_EQ(VELK_SetParentalLocksState(2), 0);
    ASSERT_EQ(VELK_SetChannel(0, VelkChannel {2, 1}), 0);
    Sim::TestMode::AdvanceClock(1000);
    VelkChannelRatingBlock* block = nullptr;
    ASSERT_EQ(VELK_GetCurrentChannelRatingInfo(0, &block), 0);
    ASSERT_NE(block, nullptr);
    // The rating is copied out before the block is freed, because the caller owns the block and it
    // is gone after BKNI_Free.
    rating = block->UsRating;
    BKNI_Free(block);
    // Without a rating the programme would pass the first case below for the wrong reason.
    ASSERT_NE(rating, 0) << "the programme on 2-1 needs a rating for this test";

    struct Case {
        const char* Name;
        int32_t Content;
        bool Blocked;
    };
    // 0x100 sets a single descriptor flag and must leave the programme showing; 0x1111111 also
    // contains the whole flag 0x1 and must block it.
    const Case cases[] = {
        {"a descriptor of its rating", 0x100, false},
        {"its whole rating", 0x1111111, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(VELK_SetUsAgeRating(1, 0x1111111, 0, 1), 0);
        ASSERT_EQ(VELK_SetUsChildRating(2, 0x1111111, 0, 1), 0);
        ASSERT_EQ(VELK_SetUsChildRating(1, c.Content, 1, 1), 0);  // TV-Y and stricter children ratings
        ASSERT_EQ(VELK_SetUsAgeRating(2, c.Content, 1, 1), 0);    // TV-G and stricter
        // Clearing after the rating writes keeps out anything they raise while 2-1 is still tuned,
        // so that only the new tuning is judged.
        ReceivedEvents().clear();
        ASSERT_EQ(VELK_SetChannel(0, VelkChannel {2, 1}), 0);
        Sim::TestMode::AdvanceClock(1000);
        bool blocked = false;
        for (const auto& event : ReceivedEvents())
            blocked |= event.Type == VelkEvent::ChannelNotAcquired && event.Payload == Words({0, 2, 1, 5});
        EXPECT_EQ(blocked, c.Blocked);
    }
}

}  // namespace
