// The channel editing dialogs in the running set, opened as the menus open
// them: the manual scan's RF channel row (its steps, typed numbers and the
// scan of one RF channel with its counts), the focus between the lists and
// the "All" and "Clear" buttons of the option and lock dialogs, and the logo
// dialogs' red key and picker.

#include "facade/ruziriv/Settings.h"
#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "channels/channellists/ChannelLogoSettingItem.h"
#include "channels/tuning/ChannelLockDialog.h"
#include "channels/tuning/ChannelLogoPanel.h"
#include "channels/tuning/ChannelLogoSettingDialog.h"
#include "channels/tuning/ChannelOptionDialog.h"
#include "channels/tuning/ManualTuningDialog.h"
#include "core/structures/RefInt.h"
#include "nonmenu/system/ConfirmOptionDialog.h"
#include "nonmenu/system/NonMenuConstants.h"

namespace {

using namespace NonMenuTest;
using testing::ElementsAre;

class ChannelEditDialogs : public NonMenuFixture {
protected:
    void TearDown() override
    {
        CloseAll();
        MainApp::Settings().OnSetChannelList(nullptr);
        NonMenuFixture::TearDown();
    }
    // The middleware calls whose name starts with `prefix` since the last
    // look.
    static std::vector<std::string> Calls(std::string_view prefix)
    {
        std::vector<std::string> calls = Sim::TestMode::CallLog(prefix);
        Sim::TestMode::ClearCallLog();
        return calls;
    }
    void Keys(std::initializer_list<int> codes)
    {
        for (int code : codes)
            Press(code);
    }
};

// ---- Manual tuning ---------------------------------------------------------

class ManualTuning : public ChannelEditDialogs {
protected:
    Kit::Pin<Channels::ManualTuningDialog> OpenOn(int32_t medium)
    {
        MainApp::Settings().OnSetAntCableIn(medium);
        Kit::Pin<Channels::ManualTuningDialog> dialog = OpenFromMenu<Channels::ManualTuningDialog>();
        EXPECT_NE(dialog.Get(), nullptr);
        return dialog;
    }
    // Puts the row on `rf` as the arrows would.
    static void Show(Channels::ManualTuningDialog* dialog, int32_t rf)
    {
        KitTest::RunTurn([&] { dialog->EntryRow->OnSetChNum(rf); });
    }
};

// The arrows step through the medium's range and wrap at both ends; each
// step is stored as the set's physical channel and reloads the list.
TEST_F(ManualTuning, TheArrowsWrapAroundTheRangeOfTheMedium)
{
    const struct {
        int32_t Medium;
        int32_t From;
        int Key;
        int32_t To;
    } cases[] = {
        {0, 69, Core::KEY_RIGHT, 2},  {0, 2, Core::KEY_LEFT, 69},  {0, 7, Core::KEY_RIGHT, 8},
        {1, 135, Core::KEY_RIGHT, 1}, {1, 1, Core::KEY_LEFT, 135}, {1, 69, Core::KEY_RIGHT, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Medium) + ": " + std::to_string(c.From) + " -> " + std::to_string(c.To));
        Kit::Pin<Channels::ManualTuningDialog> dialog = OpenOn(c.Medium);
        ASSERT_NE(dialog.Get(), nullptr);
        EXPECT_EQ(dialog->EntryRow->Min, c.Medium == 1 ? 1 : 2);
        EXPECT_EQ(dialog->EntryRow->Max, c.Medium == 1 ? 135 : 69);
        Show(dialog, c.From);
        Press(c.Key);
        EXPECT_EQ(dialog->EntryRow->ChNum, c.To);
        EXPECT_EQ(dialog->EntryRow->OnGetText().ToUtf8(), std::to_string(c.To));
        EXPECT_EQ(dialog->PhysicalChannel, c.To);
        EXPECT_EQ(MainApp::Settings().CurrentPhysicalChannel, c.To);
        CloseAll();
    }
}

// A typed number is taken only when it lies in the range and differs from
// the one shown; the entry holds three digits, DOWN empties it, and OK with
// nothing typed enters 0.
TEST_F(ManualTuning, ATypedNumberOutsideTheRangeOrUnchangedIsDropped)
{
    const struct {
        const char* Name;
        int32_t Medium;
        std::vector<int> Keys;
        int32_t Shown;
    } cases[] = {
        {"150 on antenna", 0, {Core::KEY_1, Core::KEY_5, Core::KEY_0}, 30},
        {"7", 0, {Core::KEY_7}, 7},
        {"a fourth digit", 1, {Core::KEY_1, Core::KEY_0, Core::KEY_0, Core::KEY_7}, 100},
        {"nothing after DOWN", 0, {Core::KEY_7, Core::KEY_DOWN}, 30},
        {"the same number", 0, {Core::KEY_3, Core::KEY_0}, 30},
        {"1 on antenna", 0, {Core::KEY_1}, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Kit::Pin<Channels::ManualTuningDialog> dialog = OpenOn(c.Medium);
        ASSERT_NE(dialog.Get(), nullptr);
        Show(dialog, 30);
        for (int key : c.Keys)
            Press(key);
        EXPECT_TRUE(dialog->EntryRow->IsChannelEdit);
        EXPECT_FALSE(dialog->EntryRow->Caption->OnGetVisible());
        Press(Core::KEY_OK);
        EXPECT_FALSE(dialog->EntryRow->IsChannelEdit);
        EXPECT_EQ(dialog->EntryRow->ChNum, c.Shown);
        EXPECT_EQ(dialog->EntryRow->OnGetText().ToUtf8(), std::to_string(c.Shown));
        // Taking a number never starts a scan; the next OK does.
        EXPECT_TRUE(Calls("VELK_StartChannelDiscovery").empty());
        CloseAll();
    }
}

TEST_F(ManualTuning, BackEndsTheEntryAndKeepsTheNumber)
{
    Kit::Pin<Channels::ManualTuningDialog> dialog = OpenOn(0);
    ASSERT_NE(dialog.Get(), nullptr);
    Show(dialog, 30);
    Keys({Core::KEY_4, Core::KEY_BACK});
    EXPECT_FALSE(dialog->EntryRow->IsChannelEdit);
    EXPECT_EQ(dialog->EntryRow->ChNum, 30);
    EXPECT_TRUE(dialog->IsOpen());
}

// OK on the row scans its RF channel (digital only on the digital tuner) and
// waits; the report lists the channels, counts the new ones against the
// ring and unmutes the set.
TEST_F(ManualTuning, AScanReportListsItsChannelsCountsTheNewOnesAndUnmutes)
{
    SourceType(12);
    Kit::Pin<Channels::ManualTuningDialog> dialog = OpenOn(0);
    ASSERT_NE(dialog.Get(), nullptr);
    const int32_t total = MainApp::Settings().GetNumChannelsInRing(0);
    EXPECT_EQ(dialog->CountsText->OnGetString().ToUtf8(), "0 New Channels - Total  " + std::to_string(total));
    Keys({Core::KEY_5, Core::KEY_0, Core::KEY_OK});
    ASSERT_EQ(dialog->PhysicalChannel, 50);
    Calls("VELK_");
    Press(Core::KEY_OK);
    EXPECT_THAT(Calls("VELK_StartChannelDiscovery"), ElementsAre("VELK_StartChannelDiscovery(50, 0, 1, 1, 0, 1)"));
    EXPECT_TRUE(dialog->WaitingText->OnGetVisible());
    EXPECT_FALSE(dialog->CountsText->OnGetVisible());

    KitTest::RunTurn([] { MainApp::Settings().OnSetMute(1); });
    auto* report = Kit::New<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS>();
    report->ScanChannel = 50;
    report->Count = 2;
    for (int32_t minor : {1, 2})
        report->Channels.Set(minor - 1, Kit::New<Structures::VirtualChannel>(7, minor));
    Dispatch(report);
    EXPECT_FALSE(dialog->WaitingText->OnGetVisible());
    EXPECT_TRUE(dialog->CountsText->OnGetVisible());
    EXPECT_EQ(dialog->CountsText->OnGetString().ToUtf8(), "2 New Channels - Total  " + std::to_string(total));
    EXPECT_EQ(dialog->ChannelList->OnGetDataSource()->Num, 2);
    EXPECT_EQ(MainApp::Settings().OnGetMute(), 0);
}

// Standby and a downloaded rating region pass on; the scan's other events
// and key releases end in the dialog.
TEST_F(ManualTuning, StandbyPassesOnAndKeyReleasesEndHere)
{
    Kit::Pin<Channels::ManualTuningDialog> dialog = OpenOn(0);
    ASSERT_NE(dialog.Get(), nullptr);
    Kit::XObject* answer = nullptr;
    KitTest::RunTurn([&] { answer = dialog->HandleEvent(Kit::New<Events::VELK_EVENT_STANDBY>()); });
    EXPECT_EQ(answer, nullptr);
    KitTest::RunTurn([&] { answer = dialog->HandleEvent(Kit::New<Events::VELK_EVENT_RATING_REGION_UPDATED>()); });
    EXPECT_EQ(answer, nullptr);
    KitTest::RunTurn([&] { answer = dialog->HandleEvent(Key(Core::KEY_MENU, false, false)); });
    EXPECT_EQ(answer, dialog.Get());
}

// ---- Channel options and locks -----------------------------------------------

class OptionsAndLocks : public ChannelEditDialogs {};

// LEFT from the list goes to the button focused last ("All" the first time),
// RIGHT from a button goes back to the list and remembers the button; UP and
// DOWN do not wrap but keep the dialog open (they restart its time-out).
TEST_F(OptionsAndLocks, TheFocusMovesBetweenTheListAndTheButtonFocusedLast)
{
    Kit::Pin<Channels::ChannelOptionDialog> dialog = OpenFromMenu<Channels::ChannelOptionDialog>();
    ASSERT_NE(dialog.Get(), nullptr);
    Forms::Ctrl* list = dialog->ChannelList;
    Forms::Ctrl* all = dialog->AllButton;
    Forms::Ctrl* clear = dialog->ClearButton;
    const struct {
        int Key;
        Forms::Ctrl* Focus;
    } steps[] = {
        {Core::KEY_LEFT, all},   {Core::KEY_UP, all},     {Core::KEY_RIGHT, list},
        {Core::KEY_LEFT, all},   {Core::KEY_DOWN, clear}, {Core::KEY_DOWN, clear},
        {Core::KEY_RIGHT, list}, {Core::KEY_LEFT, clear}, {Core::KEY_UP, all},
    };
    int n = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE("step " + std::to_string(n++));
        // Most of the menus' time-out passes before each key.
        Clock.Advance(50000);
        KitTest::RunTurn();
        Press(step.Key);
        EXPECT_EQ(dialog->GetFocusedCtrl(), step.Focus);
        EXPECT_TRUE(dialog->IsOpen());
    }
    EXPECT_EQ(dialog->LastFocused.Get(), clear);
    // Without a key the time-out closes it.
    Clock.Advance(61000);
    KitTest::RunTurn();
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(OptionsAndLocks, TheLockDialogMovesTheFocusTheSameWay)
{
    Kit::Pin<Channels::ChannelLockDialog> dialog = OpenFromMenu<Channels::ChannelLockDialog>();
    ASSERT_NE(dialog.Get(), nullptr);
    EXPECT_EQ(dialog->OnGetWinID(), WinIDs::WIN_ID_ChannelOptionDialog);
    Keys({Core::KEY_LEFT, Core::KEY_DOWN, Core::KEY_RIGHT, Core::KEY_LEFT});
    EXPECT_EQ(dialog->GetFocusedCtrl(), dialog->ClearButton.Get());
}

// "All" and "Clear" change every channel with one middleware call for the
// channel -1/-1.
TEST_F(OptionsAndLocks, AllAndClearMakeOneCallForEveryChannel)
{
    const struct {
        bool Lock;
        std::vector<int> Keys;
        const char* Call;
    } cases[] = {
        {false, {Core::KEY_LEFT, Core::KEY_OK}, "VELK_AddChannelToRing(0, -1, -1)"},
        {false, {Core::KEY_LEFT, Core::KEY_DOWN, Core::KEY_OK}, "VELK_RemoveChannelFromRing(0, -1, -1)"},
        {true, {Core::KEY_LEFT, Core::KEY_OK}, "VELK_SetChannelLock(-1, -1, 1)"},
        {true, {Core::KEY_LEFT, Core::KEY_DOWN, Core::KEY_OK}, "VELK_SetChannelLock(-1, -1, 0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Call);
        Kit::Pin<Primitives::KeyRoutingForm> dialog;
        if (c.Lock)
            dialog = OpenFromMenu<Channels::ChannelLockDialog>().Get();
        else
            dialog = OpenFromMenu<Channels::ChannelOptionDialog>().Get();
        ASSERT_NE(dialog.Get(), nullptr);
        Calls("VELK_");
        for (int key : c.Keys)
            Press(key);
        std::vector<std::string> changes;
        for (const char* name : {"VELK_AddChannelToRing", "VELK_RemoveChannelFromRing", "VELK_SetChannelLock"})
            for (const std::string& call : Sim::TestMode::CallLog(name))
                changes.push_back(call);
        Sim::TestMode::ClearCallLog();
        EXPECT_THAT(changes, ElementsAre(c.Call));
        EXPECT_TRUE(dialog->IsOpen());
        CloseAll();
    }
}

// ---- Logos -------------------------------------------------------------------

class Logos : public ChannelEditDialogs {
protected:
    Kit::Pin<Channels::ChannelLogoSettingDialog> OpenSetting()
    {
        Kit::Pin<Channels::ChannelLogoSettingDialog> dialog = OpenFromMenu<Channels::ChannelLogoSettingDialog>();
        EXPECT_NE(dialog.Get(), nullptr);
        return dialog;
    }
    ListForm::ChannelLogoSettingItem* Row(Channels::ChannelLogoSettingDialog* dialog)
    {
        return Kit::Cast<ListForm::ChannelLogoSettingItem>(dialog->ChannelList->GetFocusedCtrl());
    }
    int32_t ConfirmShown()
    {
        auto* confirm = Kit::Cast<NonMenuSystem::ConfirmOptionDialog>(Find(WinIDs::WIN_ID_ConfirmMultiOptionsDialog));
        return confirm && confirm->IsOpen() ? confirm->ConfirmType : 0;
    }
};

// OK opens the picker over the setting dialog; the first logo stores 1; the
// red key asks before it deletes, and the deletion stores 0. On a channel
// without a logo the dialog asks nothing.
TEST_F(Logos, TheFirstLogoStoresOneAndItsDeletionZero)
{
    Kit::Pin<Channels::ChannelLogoSettingDialog> dialog = OpenSetting();
    ASSERT_NE(dialog.Get(), nullptr);
    ListForm::ChannelLogoSettingItem* row = Row(dialog);
    ASSERT_NE(row, nullptr);
    const int32_t major = row->ChannelMajor;
    const int32_t minor = row->ChannelMinor;

    Press(Core::KEY_OK);
    auto* panel = Kit::Cast<Channels::ChannelLogoPanel>(Find(WinIDs::WIN_ID_ChannelLogoPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->OnGetLayer(), 0x80);
    EXPECT_TRUE(dialog->IsOpen());
    Press(Core::KEY_OK);
    EXPECT_EQ(Find(WinIDs::WIN_ID_ChannelLogoPanel), nullptr);
    EXPECT_EQ(MainApp::Settings().GetChannelLogoIndex(major, minor), 1);
    EXPECT_EQ(NonMenu()->OnGetFocus(), dialog.Get());

    Press(Core::KEY_FUNC1);
    EXPECT_EQ(ConfirmShown(), NonMenuSystem::ConfirmTypeDeleteChannelLogo);
    // The question's yes.
    KitTest::RunTurn([] {
        MainApp::MessageAgent.Get()->Dispatch(
            Kit::New<Structures::Message>(Constants::MSG_DELETE_ITEM, nullptr,
                                          ListForm::ChannelLogoSettingList::DeleteChannelLogo),
            nullptr);
    });
    EXPECT_EQ(MainApp::Settings().GetChannelLogoIndex(major, minor), 0);

    CloseAll();
    dialog = OpenSetting();
    ASSERT_NE(dialog.Get(), nullptr);
    ASSERT_NE(Row(dialog), nullptr);
    ASSERT_EQ(Row(dialog)->LogoIndex, 0);
    Press(Core::KEY_FUNC1);
    EXPECT_EQ(ConfirmShown(), 0);
}

// Closing the setting dialog closes its list first: the list no longer hears
// the picker's messages.
TEST_F(Logos, ClosingTheDialogStopsItsListListening)
{
    Kit::Pin<Channels::ChannelLogoSettingDialog> dialog = OpenSetting();
    ASSERT_NE(dialog.Get(), nullptr);
    ListForm::ChannelLogoSettingItem* row = Row(dialog);
    ASSERT_NE(row, nullptr);
    const int32_t major = row->ChannelMajor;
    const int32_t minor = row->ChannelMinor;
    const int32_t before = MainApp::Settings().GetChannelLogoIndex(major, minor);
    Close(dialog);
    KitTest::RunTurn([] {
        auto* message = Kit::New<Structures::Message>(Constants::MSG_SET_CHANNEL_LOGO);
        message->Param = 9;
        MainApp::MessageAgent.Get()->Dispatch(message, nullptr);
    });
    EXPECT_EQ(MainApp::Settings().GetChannelLogoIndex(major, minor), before);
}

}  // namespace
