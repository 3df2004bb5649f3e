// The channel scan dialogs on their own: what a scan event does to the
// counters and texts, which keys abort, how a scan stops and what closing a
// dialog in the middle of a scan releases; the guide-data scan's progress.

#include "facade/ruziriv/Settings.h"
#include "tests/root/mainapp/StandbyTestSupport.h"

#include "channels/tuning/AutoTuningDialog.h"
#include "channels/tuning/AutoTuningErrorDialog.h"
#include "channels/tuning/FullEPGScanDialog.h"
#include "core/events/MiddlewareEvents.h"
#include "core/structures/RefInt.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS* Progress(int32_t rf, int32_t percent, int32_t count, int32_t kind)
{
    auto* event = Kit::New<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS>();
    event->ScanChannel = rf;
    event->ScanWord2 = percent;
    event->Count = count;
    event->ScanWord3 = kind;
    return event;
}

Events::VELK_EVENT_KEY* PanelKey(int code, bool panel)
{
    auto* key = Kit::New<Events::VELK_EVENT_KEY>();
    key->Initialize(code, true);
    key->FromFrontPanel = panel ? 1 : 0;
    return key;
}

class AutoTuningDialogTest : public StandbyTest::Fixture {
protected:
    void TearDown() override
    {
        Dialog = nullptr;
        Guide = nullptr;
        RuziRiv::Wrapper& settings = MainApp::Settings();
        settings.InAppCriticalSection = false;
        settings.OnSetChannelList(nullptr);
        StandbyTest::Fixture::TearDown();
    }
    // A scan dialog on its own, its scan started.
    void StartScan()
    {
        Turn([&] {
            Dialog = Kit::New<Channels::AutoTuningDialog>();
            Dialog->StartScanProgress();
        });
    }
    std::string Found() { return Dialog->CountText->OnGetString().ToUtf8(); }

    Kit::Pin<Channels::AutoTuningDialog> Dialog;
    Kit::Pin<Channels::FullEPGScanDialog> Guide;
};

struct CountCase {
    int32_t Medium;
    int32_t TuningMode;
    int32_t Kind;
    int32_t Count;
    int32_t Found;
};

// An antenna scan in tuning mode 2 leaves out what the middleware reports
// with kind 1; everything else counts.
TEST_F(AutoTuningDialogTest, ProgressCountsTheChannelsFoundOnEachRFChannel)
{
    const CountCase cases[] = {
        {0, 0, 0, 3, 3}, {0, 2, 1, 3, 0}, {1, 2, 1, 3, 3}, {0, 2, 0, 3, 3}, {0, 1, 1, 2, 2},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Medium) + "/" + std::to_string(c.TuningMode) + "/" + std::to_string(c.Kind));
        RuziRiv::Wrapper& settings = MainApp::Settings();
        settings.OnSetAntCableIn(c.Medium);
        settings.OnSetChannelTuningMode(c.TuningMode);
        StartScan();
        EXPECT_NE(Dialog->HandleEvent(Progress(14, 37, c.Count, c.Kind)), nullptr);
        EXPECT_EQ(Dialog->FoundCount, c.Found);
        EXPECT_EQ(Found(), std::to_string(c.Found));
        EXPECT_EQ(Dialog->PercentText->OnGetString().ToUtf8(), "37%");
        EXPECT_EQ(Dialog->ProgressBar->OnGetValue(), 37);
        EXPECT_EQ(Dialog->ChannelText->OnGetString().ToUtf8(), "Channel: 14");
        Dialog->HandleEvent(Progress(15, 40, 1, 0));
        EXPECT_EQ(Dialog->FoundCount, c.Found + 1);
        Dialog->StopScan();
        Dialog = nullptr;
    }
}

struct KeyCase {
    const char* Name;
    int Code;
    bool Panel;
    bool Aborts;
};

TEST_F(AutoTuningDialogTest, OnlyExitEscapeAndThePanelsBackAndMenuAbort)
{
    const KeyCase cases[] = {
        {"EXIT", Core::KEY_EXIT, false, true},      {"ESCAPE", Core::KEY_ESCAPE, false, true},
        {"BACK", Core::KEY_BACK, false, false},     {"MENU", Core::KEY_MENU, false, false},
        {"panel BACK", Core::KEY_BACK, true, true}, {"panel MENU", Core::KEY_MENU, true, true},
        {"OK", Core::KEY_OK, false, false},         {"panel OK", Core::KEY_OK, true, false},
    };
    StartScan();
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Forget();
        EXPECT_EQ(Dialog->HandleEvent(PanelKey(c.Code, c.Panel)), Dialog.Get());
        EXPECT_EQ(Calls("VELK_AbortChannelScan").size(), c.Aborts ? 1u : 0u);
    }
    // The scan goes on until the middleware answers.
    EXPECT_TRUE(MainApp::Settings().InAppCriticalSection);
    // Standby aborts and is passed on; so is a downloaded rating region.
    Forget();
    EXPECT_EQ(Dialog->HandleEvent(Kit::New<Events::VELK_EVENT_STANDBY>()), nullptr);
    EXPECT_EQ(Calls("VELK_AbortChannelScan").size(), 1u);
    EXPECT_EQ(Dialog->HandleEvent(Kit::New<Events::VELK_EVENT_RATING_REGION_UPDATED>()), nullptr);
    Dialog->StopScan();
}

// Under the input lock, every scan's end locks the channels 3-0 and 4-0 again
// and releases the held timers.
TEST_F(AutoTuningDialogTest, TheEndOfAScanRelocksUnderTheInputLock)
{
    MainApp::Settings().OnSetInputLock(2);
    StartScan();
    EXPECT_TRUE(MainApp::Settings().InAppCriticalSection);
    Forget();
    Dialog->HandleEvent(Kit::New<Events::VELK_EVENT_FULL_SCAN_COMPLETE>());
    EXPECT_EQ(Dialog->ProgressBar->OnGetValue(), 100);
    EXPECT_FALSE(MainApp::Settings().InAppCriticalSection);
    EXPECT_THAT(Calls("VELK_SetChannelLock"),
                ElementsAre("VELK_SetChannelLock(3, 0, 1)", "VELK_SetChannelLock(4, 0, 1)"));
}

// A scan that cannot start stops at once.
TEST_F(AutoTuningDialogTest, AScanThatCannotStartStopsAtOnce)
{
    Sim::TestMode::SetResult("VELK_StartChannelScan", 1);
    Kit::Pin<Kit::XObject> keep;
    StartScan();
    EXPECT_FALSE(MainApp::Settings().InAppCriticalSection);
    EXPECT_EQ(Dialog->FoundCount, 0);
}

// Closed in the middle of a scan (a clear-all, a standby), the dialog aborts
// the scan and releases the sleep and power-off timers; a dialog closed
// before it came to scan starts nothing.
TEST_F(AutoTuningDialogTest, ClosingInTheMiddleOfAScanReleasesTheHeldTimers)
{
    MainApp::Settings().OnSetInputLock(2);
    StartScan();
    Forget();
    Dialog->Close();
    EXPECT_FALSE(MainApp::Settings().InAppCriticalSection);
    EXPECT_EQ(Calls("VELK_AbortChannelScan").size(), 1u);
    EXPECT_EQ(Calls("VELK_SetChannelLock").size(), 2u);
    Forget();
    Dialog->Close();
    EXPECT_THAT(Calls("VELK_AbortChannelScan"), IsEmpty());
}

TEST_F(AutoTuningDialogTest, TheErrorDialogsButtonsWrapAround)
{
    Kit::Pin<Channels::AutoTuningErrorDialog> error = Kit::New<Channels::AutoTuningErrorDialog>();
    EXPECT_EQ(error->GetFocusedCtrl(), error->OkButton.Get());
    error->HandleEvent(ScreenTest::Key(Core::KEY_LEFT));
    EXPECT_EQ(error->GetFocusedCtrl(), error->ExitButton.Get());
    error->HandleEvent(ScreenTest::Key(Core::KEY_RIGHT));
    EXPECT_EQ(error->GetFocusedCtrl(), error->OkButton.Get());
    error->HandleEvent(ScreenTest::Key(Core::KEY_RIGHT));
    EXPECT_EQ(error->GetFocusedCtrl(), error->ExitButton.Get());
}

struct DiscoveryCase {
    const char* Name;
    bool EmptyTable;
    int32_t StartResult;
    std::vector<std::string> Starts;
    size_t Aborts;
};

// "Exit" with no channel at all starts the discovery of RF channel 2, and
// aborts it when it cannot start.
TEST_F(AutoTuningDialogTest, ExitWithAnEmptyTableLooksForChannelTwo)
{
    const DiscoveryCase cases[] = {
        {"channels", false, 0, {}, 0},
        {"empty", true, 0, {"VELK_StartChannelDiscovery(2, 1, 1, 1, 0, 0)"}, 0},
        {"empty, refused", true, 1, {"VELK_StartChannelDiscovery(2, 1, 1, 1, 0, 0)"}, 1},
    };
    RuziRiv::Wrapper& settings = MainApp::Settings();
    settings.OnSetAddAnalog(1);
    settings.OnSetAddDigital(1);
    for (const DiscoveryCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Sim::TestMode::ClearProgram();
        if (c.EmptyTable)
            Sim::TestMode::SetResult("VELK_GetNextChannel", 1);
        Sim::TestMode::SetResult("VELK_StartChannelDiscovery", c.StartResult);
        Kit::Pin<Channels::AutoTuningErrorDialog> error = Kit::New<Channels::AutoTuningErrorDialog>();
        Forget();
        error->ExitSlot();
        EXPECT_EQ(Calls("VELK_StartChannelDiscovery"), c.Starts);
        EXPECT_EQ(Calls("VELK_AbortChannelDiscovery").size(), c.Aborts);
    }
    Sim::TestMode::ClearProgram();
}

TEST_F(AutoTuningDialogTest, TheGuideScanShowsItsShareOfTheTotal)
{
    Guide = Kit::New<Channels::FullEPGScanDialog>();
    auto* progress = Kit::New<Events::VELK_EVENT_EPG_CHANNEL_SCAN_PROGRESS>();
    progress->Counter1 = 5;
    progress->Counter2 = 20;
    progress->Channel = Kit::New<Structures::VirtualChannel>(2, 1);
    EXPECT_NE(Guide->HandleEvent(progress), nullptr);
    EXPECT_EQ(Guide->ProgressBar->OnGetValue(), 25);
    EXPECT_EQ(Guide->PercentText->OnGetString().ToUtf8(), "25%");
    EXPECT_EQ(Guide->CountText->OnGetString().ToUtf8(), "5");
    EXPECT_EQ(Guide->ChannelText->OnGetString().ToUtf8(), "Channel: 2-1");
    EXPECT_EQ(Guide->Total, 20);
    // A progress without a total leaves the bar as it was.
    auto* empty = Kit::New<Events::VELK_EVENT_EPG_CHANNEL_SCAN_PROGRESS>();
    empty->Counter1 = 7;
    Guide->HandleEvent(empty);
    EXPECT_EQ(Guide->ProgressBar->OnGetValue(), 25);
    EXPECT_EQ(Guide->CountText->OnGetString().ToUtf8(), "7");
}

}  // namespace
