/*
 * Checks how the settings object stores, edits and resets timer records and turns them into
 * schedule entries. Records made by NewTimer are handed to SetTimer or to the DB_ methods, and the
 * tests then compare the returned status (0 for done, 1 for refused), the record read back and the
 * middleware calls that were logged. The timer properties work on the buffered TimerRecord, so a
 * slot is stored and made active before they are read. Forget separates the steps, so that a later
 * look at the calls covers only what came after it.
 */
#include "facade/ruziriv/SettingsTestSupport.h"

#include "platform/db/Database.h"
#include "platform/db/Db.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using TimerRecordsTest = SettingsTest::Fixture;

// The date fields count as in struct tm: Year 126 and Month 11 are December 2026, which agrees
// with the YearDay 348 and WeekDay 2 that the insert test adds. Fields not set here keep the
// defaults of TimerData, and two records made with the same id compare as unchanged in the update
// test.
Structures::TimerData* NewTimer(int32_t id)
{
    auto* timer = Kit::New<Structures::TimerData>();
    timer->TimerId = id;
    timer->StartTime = Kit::New<Structures::LocalTime>();
    timer->StartTime->Year = 126;
    timer->StartTime->Month = 11;
    timer->StartTime->Day = 15;
    timer->StartTime->Hour = 20;
    timer->StartTime->Minute = 30;
    timer->Duration = 1800;
    timer->ChannelMajor = 999;
    timer->ChannelMinor = 1;
    return timer;
}

// Writes each word as four bytes, lowest byte first, to match the logged record: 1800 is 0x708 and
// becomes "08 07 00 00".
std::string Hex(std::initializer_list<int32_t> words)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (int32_t word : words)
        for (int i = 0; i < 4; ++i) {
            // The cast to unsigned comes before the shift so that a negative word shifts in zeros
            // instead of relying on its sign.
            const auto byte = static_cast<uint8_t>(static_cast<uint32_t>(word) >> (8 * i));
            if (!text.empty())
                text += ' ';
            text += digits[byte >> 4];
            text += digits[byte & 15];
        }
    return text;
}

TEST_F(TimerRecordsTest, TimerSlotsOutsideTheMiddlewaresAreRefusedWithoutACall)
{
    for (int32_t id : {32, -1, 1000}) {
        EXPECT_EQ(Settings->DB_CheckOutTimerId(id), 1);
        EXPECT_EQ(Settings->DB_CheckInTimerId(id), 1);
    }
    EXPECT_TRUE(Calls("DB_").empty());
    // Slot 31 is the last one accepted; its call shows that the empty list above comes from the
    // range check and not from a log that records nothing.
    Settings->DB_CheckOutTimerId(31);
    EXPECT_EQ(Calls("DB_"), std::vector<std::string> {"DB_CheckOut_Timer(31)"});
}

TEST_F(TimerRecordsTest, ResetGivesTheDefaultRecordAndItsVolume)
{
    OpenStore();
    // The stored record has duration 1800 and channel 999.1, so the defaults expected below can
    // only come from the reset.
    ASSERT_EQ(Settings->SetTimer(NewTimer(4)), 0);
    Settings->ResetTimer(4);
    Structures::TimerData* timer = Settings->GetTimer(4);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Duration, 3600);
    EXPECT_EQ(timer->ChannelMajor, -2);
    EXPECT_EQ(timer->ChannelMinor, -2);
    EXPECT_EQ(timer->MapId, 2);
    EXPECT_FALSE(timer->Enabled);
    EXPECT_EQ(timer->RecordWord72, 30);
    EXPECT_EQ(Store->GetInteger("OnTimer_Volume"), 30);

    // A timer the middleware cannot read is left alone.
    Forget();
    Sim::TestMode::SetResult("VELK_GetTimer", 1, 1);
    Settings->ResetTimer(4);
    EXPECT_TRUE(Calls("VELK_SetTimer").empty());
}

TEST_F(TimerRecordsTest, InsertedScheduleRecordHasTheLayoutOfTheDatabase)
{
    // The values are chosen to be mostly distinct, so a field written to the wrong word of the
    // record shows up in the comparison.
    Structures::TimerData* timer = NewTimer(5);
    timer->Enabled = true;
    timer->RecordWord72 = 25;
    timer->TimesType = 4;
    timer->SourceType = 2;
    timer->MapId = 1;
    timer->StartTime->WeekDay = 2;
    timer->StartTime->YearDay = 348;
    // The title is longer than the entry takes: 300 characters go in and the first 255 are
    // expected in the call.
    const std::string title(300, 't');
    ASSERT_EQ(Settings->DB_InsertScheduledData(timer, title.c_str(), "Evening news"), 0);
    // The 26 words give 104 bytes. The start time lies in the middle with its smaller units first:
    // minute 30, hour 20, day 15, month 11, year 126, then weekday and day of the year. Channel
    // 999.1 has no station name, so the call carries "---" in its place.
    const std::string record =
        Hex({5, 0, 1, 0, 30, 20, 15, 11, 126, 2, 348, 0, 0, 0, 1800, 0, 0, 999, 1, 25, 4, 0, 2, 1, 0, 0});
    EXPECT_EQ(Calls("DB_Insert"),
              std::vector<std::string> {"DB_Insert_Scheduled_Data([" + record + "], 0, 0, \"---\", \"" +
                                        std::string(255, 't') + "\", \"Evening news\")"});
    EXPECT_EQ(Settings->DB_InsertScheduledData(nullptr, {}, {}), 1);
}

TEST_F(TimerRecordsTest, UpdateSendsOnlyTheFieldsThatChanged)
{
    Structures::TimerData* before = NewTimer(6);
    Structures::TimerData* after = NewTimer(6);
    after->Enabled = true;
    // The records differ in Enabled alone, so one call is expected and the equal fields must cause
    // none.
    EXPECT_EQ(Settings->DB_UpdateScheduledData(before, after), 0);
    EXPECT_EQ(Calls("DB_"), std::vector<std::string> {"DB_Update_Scheduled_Show_Active(6, 1)"});

    Forget();
    after->Duration = 600;
    after->TimesType = 1;
    after->StartTime->Minute = 45;
    Settings->DB_UpdateScheduledData(before, after);
    // Enabled still differs from the first step, so it is sent again along with the duration, the
    // times type and the start time: four calls.
    EXPECT_EQ(Calls("DB_Update").size(), 4u);

    Forget();
    // Records of two different slots, 6 and 7, are no update of one another, and a missing record
    // is refused in the same way, before any call.
    EXPECT_EQ(Settings->DB_UpdateScheduledData(before, NewTimer(7)), 1);
    EXPECT_EQ(Settings->DB_UpdateScheduledData(before, nullptr), 1);
    EXPECT_TRUE(Calls("DB_").empty());
}

TEST_F(TimerRecordsTest, TimerSourceOfTheCurrentInputIsStored)
{
    Structures::TimerData* timer = NewTimer(3);
    ASSERT_EQ(Settings->SetTimer(timer), 0);
    Settings->OnSetActiveTimerId(3);
    ASSERT_NE(Settings->TimerRecord.Get(), nullptr);
    // A stale value is planted in the buffered record. Reading the property must replace it with
    // the current source as well as return that source, so this getter changes the record.
    Settings->TimerRecord->Source = 30;
    const int32_t current = Settings->GetCurrentSource(0);
    EXPECT_EQ(Settings->OnGetTimerSource(), current);
    EXPECT_EQ(Settings->TimerRecord->Source, current);
}

TEST_F(TimerRecordsTest, ATimerWithoutChannelTakesTheTunedOne)
{
    struct Case {
        const char* Name;
        int32_t Major;
        int32_t Minor;
        bool Tuned;
    };
    // Major -2 and major 0 both count as having no channel, and the minor 3 beside major 0 is
    // ignored. A real channel such as 5.1 is returned as stored, without asking the tuner.
    for (const Case& c :
         {Case {"no channel", -2, -2, true}, Case {"major 0", 0, 3, true}, Case {"a channel", 5, 1, false}}) {
        SCOPED_TRACE(c.Name);
        Structures::TimerData* timer = NewTimer(3);
        timer->ChannelMajor = c.Major;
        timer->ChannelMinor = c.Minor;
        timer->Source = -1;
        timer->MapId = 2;
        ASSERT_EQ(Settings->SetTimer(timer), 0);
        Settings->OnSetActiveTimerId(3);
        // Storing and selecting the timer may call the middleware too; only the calls made by the
        // getter are to be counted.
        Forget();
        const int32_t packed = Settings->OnGetTimerChannel();
        if (!c.Tuned) {
            EXPECT_EQ(packed, Wrapper::UniteChannelNum(5, 1));
            EXPECT_TRUE(Calls("VELK_GetTempCurrentChannel").empty());
            continue;
        }
        // The tuner of the timer's source (the current one) and map (the
        // current medium) says which channel.
        const bool otherSource = Settings->GetCurrentSource(0) != 0;
        const bool cable = Settings->OnGetAntCableIn() != 0;
        EXPECT_EQ(Calls("VELK_GetTempCurrentChannel"),
                  std::vector<std::string> {"VELK_GetTempCurrentChannel(" + std::to_string(otherSource) + ", " +
                                            std::to_string(cable) + ")"});
        Kit::Pin<Structures::VirtualChannel> tuned = Settings->GetTempCurrentChannel(otherSource, cable);
        // Guards the comparisons below: a tuner without a channel would let an unfilled record
        // pass.
        EXPECT_GT(tuned->Major, 0);
        EXPECT_EQ(packed, Wrapper::UniteChannelNum(tuned->Major, tuned->Minor));
        EXPECT_EQ(Settings->TimerRecord->ChannelMajor, tuned->Major);
        EXPECT_EQ(Settings->TimerRecord->ChannelMinor, tuned->Minor);
    }
}

// The station name is looked up from the record's channel, here 7.1, and is placed before the
// title. Only the end of the call is compared, as the record's bytes are covered by the layout
// test.
TEST_F(TimerRecordsTest, InsertedScheduleEntryNamesTheChannelsStation)
{
    Structures::TimerData* timer = NewTimer(5);
    timer->ChannelMajor = 7;
    timer->ChannelMinor = 1;
    ASSERT_EQ(Settings->DB_InsertScheduledData(timer, "News", ""), 0);
    const std::vector<std::string> calls = Calls("DB_Insert");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].find("], 0, 0, \"KABC-HD\", \"News\""), std::string::npos) << calls[0];
}

TEST_F(TimerRecordsTest, ATimerMadeThroughTheSettingsObjectSurvivesARestart)
{
    OpenStore();
    // A timer screen takes a free slot, edits the buffered record through the
    // timer properties and writes it in one go, then adds its schedule entry.
    const int32_t id = Settings->GetFirstAvailableTimerId();
    ASSERT_GT(id, 0);
    Kit::Pin<Structures::LocalTime> start = Settings->GetCurrentTime()->AddTicks(24 * 3600);
    Settings->OnSetEnableTimer(1);
    Settings->OnSetTimerStartTime(start);
    Settings->OnSetTimerDuration(1800);
    // The days are a bit mask with Sunday as bit 0, so a start on weekday 2 gives 4.
    Settings->OnSetTimerDaysOfWeek(1 << start->WeekDay);
    Settings->OnSetTimerTimesType(5);
    Settings->OnSetTimerChannel(Wrapper::UniteChannelNum(7, 1));
    Settings->OnSetTimerSourceType(1);
    Settings->OnSetTimerStartEarly(300);
    // A null timer means the buffered record, which the property setters above have been filling
    // for the slot just taken.
    ASSERT_EQ(Settings->SetTimer(nullptr), 0);
    ASSERT_EQ(Settings->DB_CheckOutTimerId(id), 0);
    ASSERT_EQ(Settings->DB_InsertScheduledData(Settings->TimerRecord, "Evening News", "The day's news."), 0);
    EXPECT_TRUE(std::filesystem::exists(Sim::Database::Path()));

    // The middleware starts again over the same root.
    Sim::TestMode::Reset();
    Sim::WakeUp(1);
    // Drops the facade's own buffered record, so that the values below are read from the restarted
    // middleware and not from memory.
    Settings->TimerBuffered = false;
    Kit::Pin<Structures::TimerData> timer = Settings->GetTimer(id);
    ASSERT_NE(timer.Get(), nullptr);
    EXPECT_TRUE(timer->Enabled);
    EXPECT_EQ(timer->Duration, 1800);
    EXPECT_EQ(timer->TimesType, 5);
    EXPECT_EQ(timer->ChannelMajor, 7);
    EXPECT_EQ(timer->StartEarly, 300);
    EXPECT_EQ(timer->StartTime->GetTicks(), start->GetTicks());
    EXPECT_EQ(Settings->GetTitleByTimerId(id), Kit::String("Evening News"));
    EXPECT_NE(Settings->GetFirstAvailableTimerId(), id) << "the slot stays taken";
}

}  // namespace
