// The schedule reader, the conflicting-timer reader and the programme status
// of the guide, over the simulated schedule database.

#include "ReadersTestSupport.h"

#include "platform/db/Db.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Timers and schedule entries count in seconds, while the simulated clock is advanced in
// milliseconds; hence the factor 1000 where the clock is moved.
constexpr int32_t Hour = 3600;
// Times types handed to Timer(). A loaded entry returns the type as its RecordType.
constexpr int32_t Once = 4;
constexpr int32_t EveryDay = 1;

// Hangs a fresh schedule reader on the settings object before each test. The tests write rows
// through the settings object and read them back through the reader, so both sides work on the
// same simulated database.
class ScheduleReaderTest : public ReadersTest::Fixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the next line already uses Settings.
        ReadersTest::Fixture::SetUp();
        Settings->OnSetScheduledRecordList(Kit::New<RuziRiv::DB_ScheduledInfo>());
        Reader = Settings->ScheduledRecordList;
    }

    // Stores one entry of an hour's length, so a start two hours back means an end one hour back.
    // A failed ASSERT leaves this helper only; the calling test runs on.
    void Schedule(int32_t id, int32_t start, int32_t timesType, const char* title)
    {
        ASSERT_EQ(Settings->DB_InsertScheduledData(Timer(id, start, Hour, timesType), title, "---"), DB_OK);
    }

    // Kept alive by the settings object's list property.
    RuziRiv::DB_ScheduledInfo* Reader = nullptr;
};

TEST_F(ScheduleReaderTest, PastOneOffEntriesAreDroppedAndTheRestListedInStartOrder)
{
    // Ended an hour ago: start at -2 h plus one hour of length.
    Schedule(3, Now() - 2 * Hour, Once, "Morning Film");
    // Inserted before "Early Show" although it starts two hours later, so the expected order 5, 4
    // can come neither from insertion nor from the timer ids.
    Schedule(4, Now() + 3 * Hour, Once, "Late Show");
    Schedule(5, Now() + Hour, EveryDay, "Early Show");
    Schedule(6, Now() - 24 * Hour, Once, "Yesterday");

    // A request of 64 is above what the reader holds, so the request does not limit this load.
    Reader->GetEventInfoByCount(64);
    ASSERT_EQ(Reader->GetNumEvents(), 2);
    RuziRiv::ScheduledRecordData* first = Reader->Events[0];
    RuziRiv::ScheduledRecordData* second = Reader->Events[1];
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Title, Kit::String("Early Show"));
    EXPECT_EQ(first->TimerId, 5);
    EXPECT_EQ(first->RecordType, EveryDay);
    EXPECT_EQ(SecondsOf(first->StartTime), Now() + Hour);
    EXPECT_EQ(first->Duration, Hour);
    EXPECT_EQ(first->ChannelMajor, 7);
    EXPECT_EQ(first->ShowText1, Kit::String("KABC-HD"));
    EXPECT_TRUE(first->ShowFlag);
    EXPECT_EQ(first->ScheduleFlag, 1);
    // The key is that of the database row, not the timer id, and is therefore looked up through
    // the id.
    EXPECT_EQ(first->ScheduleKey, Settings->GetScheduleIdByTimerId(5));
    EXPECT_EQ(second->Title, Kit::String("Late Show"));
    EXPECT_EQ(Reader->Events[2], nullptr);

    // The past entries are gone from the database itself.
    EXPECT_EQ(Settings->GetTitleByTimerId(3), Kit::String());
    EXPECT_EQ(Settings->GetTitleByTimerId(6), Kit::String());
}

TEST_F(ScheduleReaderTest, AScheduleThatIsAllPastIsEmptied)
{
    Schedule(4, Now() + Hour, Once, "Soon");
    Reader->GetEventInfoByCount(64);
    ASSERT_EQ(Reader->GetNumEvents(), 1);

    // "Soon" ran from +1 h to +2 h, so three hours later it has been over for an hour.
    Sim::TestMode::AdvanceClock(3 * Hour * 1000LL);
    // Its hour ends exactly at Now(), and the empty list expected below shows that such an entry
    // already counts as past.
    Schedule(5, Now() - Hour, Once, "Missed");
    Reader->GetEventInfoByCount(64);
    EXPECT_EQ(Reader->GetNumEvents(), 0);
    EXPECT_EQ(Reader->Events[0], nullptr) << "the previous load's entries are dropped";
    DbScheduledShow show {};
    // Asking the database directly tells deleted rows from rows the reader merely skipped.
    EXPECT_NE(DB_Get_First_Scheduled_Show(0, &show), DB_OK);
}

TEST_F(ScheduleReaderTest, ReadingStopsAtTheRequestOrTheCapacity)
{
    DbScheduledShow show {};
    // The start lies ahead, so that the entry is not dropped as past and the count alone ends the
    // reading.
    show.Start = Now() + Hour;
    show.Duration = Hour;
    show.ScheduleFlag = 1;
    std::strcpy(show.Title, "Endless");
    // Max is the request, Held the expected number of entries. Requests of 64 and 45 are both cut
    // to the capacity of 40; smaller ones are met exactly, down to none for 0.
    struct Case {
        int32_t Max;
        int32_t Held;
    };
    for (const Case& c : {Case {64, 40}, Case {45, 40}, Case {5, 5}, Case {1, 1}, Case {0, 0}}) {
        SCOPED_TRACE(c.Max);
        // The database would go on answering for ever.
        Sim::TestMode::SetResult("DB_Get_First_Scheduled_Show", DB_OK);
        Sim::TestMode::SetOut("DB_Get_First_Scheduled_Show", 0, BytesOf(show));
        Sim::TestMode::SetResult("DB_Get_Scheduled_Show_Next", DB_OK);
        Sim::TestMode::SetOut("DB_Get_Scheduled_Show_Next", 0, BytesOf(show));
        // Clears the recorded calls but not the programmed answers, so the count below covers this
        // load alone.
        Forget();
        Reader->GetEventInfoByCount(c.Max);
        EXPECT_EQ(Reader->GetNumEvents(), c.Held);
        // The first entry comes from the "First" call and the others from "Next": 40 entries take
        // 39 calls, 5 take 4, and 1 or 0 take none. One call more would mean reading past the
        // limit.
        EXPECT_EQ(Sim::TestMode::CallCount("DB_Get_Scheduled_Show_Next"), size_t(c.Held > 1 ? c.Held - 1 : 0));
        // With nothing held the index falls back to slot 0, which must then be null.
        EXPECT_EQ(Reader->Events[c.Held > 0 ? c.Held - 1 : 0] != nullptr, c.Held > 0);
        // The slot behind the last entry stays null, even at index 40 when the reader is full.
        EXPECT_EQ(Reader->Events[c.Held], nullptr);
    }
}

// The entry ended an hour ago and would normally be deleted. When the time query fails, the reader
// cannot tell past from future, so it keeps the row and lists it.
TEST_F(ScheduleReaderTest, WithoutTheClockNothingIsDeleted)
{
    Schedule(4, Now() - 2 * Hour, Once, "Kept");
    Sim::TestMode::SetResult("VELK_GetLocalTime", 1, 1);
    Forget();
    Reader->GetEventInfoByCount(64);
    EXPECT_THAT(Calls("DB_Delete"), IsEmpty());
    EXPECT_EQ(Reader->GetNumEvents(), 1);
    EXPECT_EQ(Settings->GetTitleByTimerId(4), Kit::String("Kept"));
}

TEST_F(ScheduleReaderTest, ProgrammeStatusTellsWhetherAndHowAProgrammeIsScheduled)
{
    Schedule(5, Now() + Hour, EveryDay, "Early Show");
    // RecordType and TimerId are both 0 where the programme is not scheduled.
    struct Case {
        const char* Name;
        int32_t Major;
        int32_t Start;
        int32_t RecordType;
        int32_t TimerId;
    };
    for (const Case& c :
         {Case {"the scheduled programme", 7, Now() + Hour, EveryDay, 5},
          Case {"another channel", 4, Now() + Hour, 0, 0}, Case {"a programme before it", 7, Now() - Hour, 0, 0}}) {
        SCOPED_TRACE(c.Name);
        // An object comes back even when nothing matches, so callers have to look at its TimerId
        // or RecordType instead of testing for null.
        Kit::Pin<RuziRiv::ScheduledRecordData> status =
            Settings->GetEPGProgramStatus(0, 0, c.Major, 1, TimeAt(c.Start));
        ASSERT_NE(status.Get(), nullptr);
        EXPECT_EQ(status->RecordType, c.RecordType);
        EXPECT_EQ(status->TimerId, c.TimerId);
        EXPECT_EQ(status->ShowByte, c.TimerId != 0 ? 1 : 0) << "the entry's active flag";
    }

    // Without a start there is nothing to ask.
    Forget();
    Kit::Pin<RuziRiv::ScheduledRecordData> none = Settings->GetEPGProgramStatus(0, 0, 7, 1, nullptr);
    ASSERT_NE(none.Get(), nullptr);
    EXPECT_EQ(none->RecordType, 0);
    // The flag is 1 in the empty answer too, so it cannot serve as a sign that something is
    // scheduled.
    EXPECT_EQ(none->ScheduleFlag, 1);
    EXPECT_THAT(Calls("DB_"), IsEmpty());
}

// Gives each test a fresh conflict reader. A conflict arises when SetTimer refuses a timer for
// overlapping a stored one; the reader then loads the stored timers in the way.
class ConflictReaderTest : public ReadersTest::Fixture {
protected:
    void SetUp() override
    {
        ReadersTest::Fixture::SetUp();
        std::filesystem::create_directories(Kit::ResolvePath("/mnt/removable/usba"));
        Settings->OnSetConflictTimerList(Kit::New<RuziRiv::ConflictTimerInfo>());
        Reader = Settings->ConflictTimerList;
    }

    // Borrowed from the list property, and good only while that property holds the reader.
    RuziRiv::ConflictTimerInfo* Reader = nullptr;
};

TEST_F(ConflictReaderTest, OverlappedTimersAreLoadedAsCopiesAndWrittenBack)
{
    // The movie runs from +1 h to +3 h and the news from +2 h to +3 h, so they collide for the
    // whole of the news.
    Structures::TimerData* movie = Timer(3, Now() + Hour, 2 * Hour, Once);
    ASSERT_EQ(Settings->SetTimer(movie), 0);
    ASSERT_EQ(Settings->DB_InsertScheduledData(movie, "Movie Night", "---"), DB_OK);
    // Pinned because the same object is set a second time at the end of the test.
    Kit::Pin<Structures::TimerData> news = Timer(4, Now() + 2 * Hour, Hour, Once);
    ASSERT_EQ(Settings->SetTimer(news), VELK_TIMER_ERROR_OVERLAP);

    // The timer being edited stays the buffered one.
    Settings->OnSetActiveTimerId(4);
    // Kept to compare identity: loading and writing back timer 3 must leave this very object in
    // the buffer, or the edit of timer 4 would be lost.
    Structures::TimerData* edited = Settings->TimerRecord.Get();
    ASSERT_NE(edited, nullptr);
    Reader->GetEventInfoByCount();
    ASSERT_EQ(Reader->GetNumEvents(), 1);
    RuziRiv::ConflictTimerData* conflict = Reader->Events[0];
    ASSERT_NE(conflict, nullptr);
    EXPECT_EQ(conflict->TimerId, 3);
    EXPECT_EQ(conflict->Title, Kit::String("Movie Night"));
    ASSERT_NE(conflict->Timer.Get(), nullptr);
    EXPECT_TRUE(conflict->Timer->Enabled);
    EXPECT_EQ(conflict->Timer->Duration, 2 * Hour);
    EXPECT_EQ(Settings->TimerRecord.Get(), edited);
    EXPECT_TRUE(Settings->TimerBuffered);

    // Switching the overlapped timer off makes room for the new one.
    Reader->SetTimerActiveState(false);
    // The new state reaches the stored timer and its schedule entry here, which the lines below
    // read back separately.
    Reader->UpdateAllTimers();
    EXPECT_EQ(Settings->TimerRecord.Get(), edited);
    EXPECT_TRUE(Settings->TimerBuffered);
    Kit::Pin<Structures::TimerData> stored = Settings->GetTimer(3);
    ASSERT_NE(stored.Get(), nullptr);
    EXPECT_FALSE(stored->Enabled);
    Kit::Pin<RuziRiv::ScheduledRecordData> entry = Settings->GetEPGProgramStatus(0, 0, 7, 1, TimeAt(Now() + Hour));
    EXPECT_EQ(entry->TimerId, 3);
    EXPECT_EQ(entry->ShowByte, 0) << "the schedule entry is inactive";
    // The same timer that was refused for overlap is now accepted, since a disabled timer no
    // longer blocks the slot.
    EXPECT_EQ(Settings->SetTimer(news), 0);
}

TEST_F(ConflictReaderTest, WithoutConflictsNothingIsReadAndTheBufferIsLeftAlone)
{
    // The previous test starts with the flag set, this one with it cleared; the reader must
    // preserve either state.
    Settings->TimerBuffered = false;
    Reader->GetEventInfoByCount();
    EXPECT_EQ(Reader->GetNumEvents(), 0);
    EXPECT_FALSE(Settings->TimerBuffered);
    Reader->UpdateAllTimers();
    // The single call is the query made by the load. Updating an empty list reaches the middleware
    // with nothing.
    EXPECT_THAT(Calls(), ElementsAre("VELK_GetConflictTimers(&, &)"));
}

TEST_F(ConflictReaderTest, CountsBeyondTheIdListAreCut)
{
    struct Case {
        int32_t Claimed;
        int32_t Held;
    };
    // A claimed count of 40 is cut to the 32 ids the list can hold, 32 is the exact limit, and a
    // negative count is taken as none.
    for (const Case& c : {Case {40, 32}, Case {32, 32}, Case {-3, 0}}) {
        SCOPED_TRACE(c.Claimed);
        Sim::TestMode::SetOutInt("VELK_GetConflictTimers", 0, c.Claimed, 1);
        Reader->GetEventInfoByCount();
        EXPECT_EQ(Reader->GetNumEvents(), c.Held);
        // Slot 31 is the last one, filled only when all 32 entries are held.
        EXPECT_EQ(Reader->Events[31] != nullptr, c.Held == 32);
    }
}

}  // namespace
