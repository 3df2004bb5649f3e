// What the timer dialogs write into the settings object's buffered timer
// record when their opener applies the record source type: a new guide
// timer, one whose channel the opener chose, an edited one, and a new manual
// timer.

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/structures/LocalTime.h"
#include "core/structures/TimerData.h"
#include "facade/ruziriv/Settings.h"
#include "facade/utility/WrapperUtility.h"
#include "recording/record/EPGRecordTimerDialog.h"
#include "recording/record/RecordTimerDialog.h"
#include "recording/record/TimerRules.h"

namespace {

using namespace NonMenuTest;

// Each test opens a dialog on a free timer, fills in what an opener would, calls ApplySourceType
// and reads the result through Buffer(). The repeat type, times and flags must be set before that
// call, because the record's duration and day mask are worked out in it. For a new guide timer the
// dialog's times go into the record, while for an edited one the record's times win. An edited
// manual timer again takes the times its opener put in the dialog.
class TimerDialogsTest : public NonMenuFixture {
protected:
    void TearDown() override
    {
        // The pin is dropped before the base class tears down, so that no form is still held while
        // the set-up beneath it goes away.
        dialog = Kit::Pin<Primitives::KeyRoutingForm>();
        NonMenuFixture::TearDown();
    }
    RuziRiv::Wrapper& Settings() { return MainApp::Settings(); }

    // Opens a timer dialog on a free timer the way its openers do.
    template <class Dialog>
    Dialog* Open(int32_t sourceType)
    {
        KitTest::RunTurn([&] { ASSERT_GE(Settings().GetFirstAvailableTimerId(), 0); });
        // The state names the class to open and carries the source type as its user value, which
        // the dialog shows again as RecordSourceType.
        auto* state = Kit::New<SubSystem::State>(
            &Dialog::ClassOf(), Kit::New<RuziRiv::UserRefInt>(sourceType, Constants::MSG_FROM_NONMENUSYSTEM));
        // The fixture's pin holds the form from turn to turn, so the plain pointer returned below
        // stays usable for the rest of the test. The cast gives null if another kind of form
        // opened.
        dialog = ChangeState(state);
        return Kit::Cast<Dialog>(dialog.Get());
    }
    // Friday 18 December 2026, 21:30.
    static Structures::LocalTime* Friday()
    {
        auto* time = Kit::New<Structures::LocalTime>();
        // Years count from 1900 and months from 0, so 126 is 2026 and 11 is December.
        time->Year = 126;
        time->Month = 11;
        time->Day = 18;
        time->Hour = 21;
        time->Minute = 30;
        return time;
    }
    // Looks the record up afresh at each call and dereferences it unchecked, so a timer must have
    // been picked first.
    Structures::TimerData& Buffer() { return *Settings().TimerRecord; }

    Kit::Pin<Primitives::KeyRoutingForm> dialog;
};

TEST_F(TimerDialogsTest, ANewGuideTimerRecordsTheProgrammeOnTheCurrentChannel)
{
    auto* epg = Open<Record::EPGRecordTimerDialog>(Record::RecordSourceGuide);
    ASSERT_NE(epg, nullptr);
    EXPECT_EQ(epg->RecordSourceType, Record::RecordSourceGuide);
    int32_t channel = 0;
    KitTest::RunTurn([&] {
        channel = Settings().OnGetCurrentChannel();
        // The repeat type comes before the apply, which combines it with the weekday of the start:
        // weekly with Friday (5) gives 1 << 5, or 32.
        Settings().OnSetTimerTimesType(Record::TimesTypeWeekly);
        epg->OnSetIsUpdate(false);
        epg->OnSetcanDelete(false);
        epg->StartTime = Friday();
        epg->Duration = 5400;
        epg->ApplySourceType();
    });
    const Structures::TimerData& timer = Buffer();
    EXPECT_TRUE(timer.Enabled);
    EXPECT_EQ(timer.SourceType, Record::RecordSourceGuide);
    EXPECT_EQ(timer.Duration, 5400);
    EXPECT_EQ(timer.Source, 0);
    EXPECT_EQ(Wrapper::UniteChannelNum(timer.ChannelMajor, timer.ChannelMinor), channel);
    EXPECT_EQ(timer.DaysOfWeek, 1 << 5);  // weekly on a Friday
    ASSERT_NE(timer.StartTime.Get(), nullptr);
    EXPECT_NE(timer.StartTime.Get(), epg->StartTime.Get());  // a copy: later edits of the dialog stay its own
    EXPECT_EQ(timer.StartTime->Hour, 21);
    EXPECT_EQ(timer.StartTime->Day, 18);
    // OldTimer must already hold the derived day mask, so it has to be taken after the record is
    // filled in and not before.
    ASSERT_NE(epg->OldTimer.Get(), nullptr);
    EXPECT_EQ(epg->OldTimer->Duration, 5400);
    EXPECT_EQ(epg->OldTimer->DaysOfWeek, 1 << 5);
}

TEST_F(TimerDialogsTest, APresetChannelIsKeptAndAnEditedTimerKeepsItsRecord)
{
    auto* epg = Open<Record::EPGRecordTimerDialog>(Record::RecordSourceGuide);
    ASSERT_NE(epg, nullptr);
    KitTest::RunTurn([&] {
        // The source, channel 7-3 and map id go into the record first. ChannelPreset then makes
        // the apply leave them alone, where a plain new guide timer would get the current channel.
        Settings().OnSetTimerSource(29);
        Settings().OnSetTimerChannel(Wrapper::UniteChannelNum(7, 3));
        Settings().OnSetTimerMapId(1);
        epg->ChannelPreset = true;
        epg->StartTime = Friday();
        epg->Duration = 1800;
        epg->ApplySourceType();
    });
    EXPECT_EQ(Buffer().Source, 29);
    EXPECT_EQ(Buffer().ChannelMajor, 7);
    EXPECT_EQ(Buffer().ChannelMinor, 3);
    EXPECT_EQ(Buffer().MapId, 1);

    // Editing: the record's start replaces the dialog's, its duration stays.
    KitTest::RunTurn([&] {
        // The record and the dialog are given different values on purpose, 3600 against 600
        // seconds and Friday against an empty time, so the checks show which side won.
        Settings().OnSetTimerDuration(3600);
        epg->OnSetIsUpdate(true);
        epg->StartTime = Kit::New<Structures::LocalTime>();
        epg->Duration = 600;
        epg->ApplySourceType();
    });
    EXPECT_EQ(Buffer().Duration, 3600);
    ASSERT_NE(epg->StartTime.Get(), nullptr);
    EXPECT_EQ(epg->StartTime->Hour, 21);
    EXPECT_EQ(epg->StartTime->Day, 18);
}

TEST_F(TimerDialogsTest, ANewManualTimerStartsNowForAnHourAndAnEditedOneTakesTheOpenersTimes)
{
    auto* manual = Open<Record::RecordTimerDialog>(Record::RecordSourceTimer);
    ASSERT_NE(manual, nullptr);
    int32_t hour = 0;
    int32_t minute = 0;
    KitTest::RunTurn([&] {
        // Read in the same turn as the apply, so that these are the hour and minute the new timer
        // should start with.
        Structures::LocalTime* current = Settings().GetCurrentTime();
        hour = current->Hour;
        minute = current->Minute;
        Settings().OnSetTimerTimesType(Record::TimesTypeEveryday);
        manual->OnSetIsUpdate(false);
        manual->ApplySourceType();
    });
    EXPECT_TRUE(Buffer().Enabled);
    EXPECT_EQ(Buffer().SourceType, Record::RecordSourceTimer);
    EXPECT_EQ(Buffer().Duration, 3600);
    EXPECT_EQ(Buffer().DaysOfWeek, 0x7F);
    ASSERT_NE(Buffer().StartTime.Get(), nullptr);
    EXPECT_EQ(Buffer().StartTime->Hour, hour);
    EXPECT_EQ(Buffer().StartTime->Minute, minute);

    KitTest::RunTurn([&] {
        Settings().OnSetTimerTimesType(Record::TimesTypeOnce);
        // Unlike an edited guide timer, this one writes the dialog's times into the record: 7200
        // seconds replace the 3600 left from above, and Once on a Friday leaves the single bit 1
        // << 5.
        manual->OnSetIsUpdate(true);
        manual->StartTime = Friday();
        manual->Duration = 7200;
        manual->ApplySourceType();
    });
    EXPECT_EQ(Buffer().Duration, 7200);
    EXPECT_EQ(Buffer().DaysOfWeek, 1 << 5);
    EXPECT_EQ(Buffer().StartTime->Day, 18);
    // The second apply must renew OldTimer too, or it would still hold the hour from the new
    // timer.
    EXPECT_EQ(manual->OldTimer->Duration, 7200);
}

}  // namespace
