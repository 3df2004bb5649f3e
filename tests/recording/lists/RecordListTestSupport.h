#pragma once

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/structures/LocalTime.h"
#include "core/structures/TimerData.h"
#include "facade/ruziriv/Settings.h"
#include "kit/system/Paths.h"
#include "lists/listform/ListClass.h"
#include "platform/velk/Velk.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace RecordListTest {

using namespace NonMenuTest;

// The set in normal viewing, its clock read as the program reads it (the
// process on UTC), with a USB disk plugged in for the recordings.
class RecordListFixture : public NonMenuFixture {
protected:
    static constexpr const char* UsbDisk = "/mnt/removable/usba";

    void SetUp() override
    {
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
        NonMenuFixture::SetUp();
        std::filesystem::create_directories(Kit::ResolvePath(UsbDisk));
    }
    void TearDown() override
    {
        Dialog = Kit::Pin<Primitives::KeyRoutingForm>();
        RuziRiv::Wrapper& settings = Settings();
        settings.OnSetScheduledRecordList(nullptr);
        settings.OnSetRecordedShowsList(nullptr);
        settings.OnSetRecordPlaybackList(nullptr);
        settings.OnSetConflictTimerList(nullptr);
        NonMenuFixture::TearDown();
    }

    static RuziRiv::Wrapper& Settings() { return MainApp::Settings(); }

    // Opens a form of `cls` through the non-menu system and keeps it.
    template <class Form>
    Form* OpenForm(int32_t value = 0)
    {
        auto* state = Kit::New<SubSystem::State>(
            &Form::ClassOf(), Kit::New<RuziRiv::UserRefInt>(value, Constants::MSG_FROM_NONMENUSYSTEM));
        Dialog = ChangeState(state);
        KitTest::RunTurn();
        return Kit::Cast<Form>(Dialog.Get());
    }

    // A time `seconds` from the set's clock.
    static Structures::LocalTime* FromNow(int32_t seconds)
    {
        Structures::LocalTime* now = Settings().GetCurrentTime();
        return now->AddTicks(seconds);
    }

    // An enabled recording timer of slot `id`, stored in the middleware and,
    // with its title, in the schedule database.
    static void Schedule(int32_t id, int32_t fromNow, int32_t duration, int32_t timesType, int32_t sourceType,
                         int32_t major = 7, int32_t minor = 1, const char* title = "Show")
    {
        KitTest::RunTurn([&] {
            auto* timer = Kit::New<Structures::TimerData>();
            timer->TimerId = id;
            timer->Enabled = true;
            timer->StartTime = FromNow(fromNow);
            timer->Duration = duration;
            timer->TimesType = timesType;
            timer->DaysOfWeek = 1 << timer->StartTime->WeekDay;
            timer->SourceType = sourceType;
            timer->ChannelMajor = major;
            timer->ChannelMinor = minor;
            ASSERT_EQ(Settings().SetTimer(timer), 0);
            ASSERT_EQ(Settings().DB_InsertScheduledData(timer, title, "---"), 0);
        });
    }

    // Records `count` shows of ten minutes each on 7-`minor`, an hour apart,
    // as a viewer does: the channel tuned by its number and OK, RECORD and
    // OK on the first choice (record now), and ten minutes later STOP and OK
    // on the question's Yes.
    void Record(int count, int32_t minor = 1)
    {
        for (int i = 0; i < count; ++i) {
            TuneByKeys("7-" + std::to_string(minor));
            Press(Core::KEY_RECORD);
            ASSERT_NE(Find(WinIDs::WIN_ID_RecordOptionsDialog), nullptr) << "no record options on 7-" << minor;
            Press(Core::KEY_OK);
            Sim::TestMode::AdvanceClock(10 * 60 * 1000);
            Advance(500);
            ASSERT_EQ(Settings().GetLiveTVState(0), RuziRiv::LiveTVState::Recording);
            Press(Core::KEY_STOP);
            ASSERT_NE(Find(WinIDs::WIN_ID_ConfirmMultiOptionsDialog), nullptr) << "no stop question";
            Press(Core::KEY_OK);  // on Yes
            ASSERT_EQ(Settings().GetLiveTVState(0), RuziRiv::LiveTVState::Live);
            Sim::TestMode::AdvanceClock(50 * 60 * 1000);
            Advance(500);
            CloseAll();
        }
    }

    // The rows a list shows (its enabled rows), as their class.
    template <class Row>
    static std::vector<Row*> Rows(ListForm::ListClass* list)
    {
        std::vector<Row*> rows;
        for (Forms::Ctrl* view : list->GetWindow())
            if (auto* row = Kit::Cast<Row>(view); row && row->OnGetVisible())
                rows.push_back(row);
        return rows;
    }

    Kit::Pin<Primitives::KeyRoutingForm> Dialog;
};

}  // namespace RecordListTest
