// The record, networking and screen-saver sub-menus: the record page's rows
// for the set's source, timeshift, recordings, USB disk and PIN, the manual
// timer; the networking page's wireless row following the network type; the
// screen saver's swatch of the stored colour.

#include "tests/menus/classic/SubMenuTestSupport.h"

#include "kit/runtime/ClassRegistry.h"
#include "menus/classic/ClassicNetworkMenus.h"
#include "menus/classic/ClassicRecordMenus.h"
#include "nonmenu/system/EnterPinDialog.h"
#include "platform/velk/VelkRecorder.h"
#include "recording/record/RecordTimerDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Core;
using namespace MenuSystem;

// The three aliases below give this one fixture three suite names, so each page's tests are
// reported separately while sharing the caption reader, the disk switch and the recorder clean-up.
class RecordNetworkPagesFixture : public SubMenuTest::Fixture {
protected:
    // The recorder flag is written directly by the rows test, whose last case leaves it set, and a
    // failed ASSERT returns early. Clearing it here keeps tuner 1 from still counting as recording
    // in a later test.
    void TearDown() override
    {
        {
            // The inner block releases the recorder's lock before the base teardown runs, so the
            // base never runs while this thread holds it.
            std::lock_guard lock(Velk::Recorder().Lock);
            Velk::Recorder().Tuners[1].Recording = false;
        }
        SubMenuTest::Fixture::TearDown();
    }
    // Walks the counted items from index 0, so the result is what the wheel offers, in order.
    // Row(n) instead takes a fixed line number that starts at 1 and also reaches hidden lines; the
    // two numberings part as soon as a line is hidden.
    static std::vector<std::string> Captions(ClassicSubMenu* menu)
    {
        std::vector<std::string> captions;
        for (int32_t i = 0; i < menu->OnGetItemsNum(); ++i)
            captions.push_back(Kit::Cast<ClassicSubMenuItem>(menu->ItemAt(i))->OnGetText().ToUtf8());
        return captions;
    }
    // Programs output argument 0 of the mount-point call with a single byte, 1 or 0. The menu must
    // be opened after this call for its rows to be chosen by the new answer.
    static void UsbDisk(bool mounted)
    {
        Sim::TestMode::SetOut("VELK_Get_USB_MountPoint", 0, {static_cast<uint8_t>(mounted ? 1 : 0)});
    }
};

using ClassicRecordMenuTest = RecordNetworkPagesFixture;
using ClassicNetworkingMenuTest = RecordNetworkPagesFixture;
using ClassicScreenSaverMenuTest = RecordNetworkPagesFixture;

TEST_F(ClassicRecordMenuTest, TheRowsFollowTheSourceTimeshiftAndRecordings)
{
    enum State { Idle, Timeshifting, Tuner1Records };
    struct Case {
        const char* Name;
        int32_t Source;
        State Tuners;
        std::vector<std::string> Rows;
    };
    // These four rows stand in every case, in this order; only what comes before and after them
    // depends on the state.
    const std::vector<std::string> common {"Manual Schedule", "Upcoming Recordings", "Recording History",
                                           "USB Disk Status"};
    // The vectors are taken by value, so "before" is a private copy that can grow and be returned.
    // For example, {"Program Guide"} and {"Timeshift Status"} give six rows, with the common four
    // at positions 2 to 5.
    auto with = [&](std::vector<std::string> before, std::vector<std::string> after) {
        before.insert(before.end(), common.begin(), common.end());
        before.insert(before.end(), after.begin(), after.end());
        return before;
    };
    // The first case has 4 + 3 = 7 rows and no Program Guide. Both antenna cases have 1 + 4 + 1 =
    // 6 rows, and differ only in whether the last one shows the timeshift's status or its
    // duration.
    const Case cases[] = {
        {"HDMI, idle", 5, Idle, with({}, {"USB Speed Check", "USB Disk Format", "Timeshift Duration"})},
        {"antenna, timeshifting", 1, Timeshifting, with({"Program Guide"}, {"Timeshift Status"})},
        {"antenna, tuner 1 records", 1, Tuner1Records, with({"Program Guide"}, {"Timeshift Duration"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SourceType(c.Source);
        if (c.Tuners == Timeshifting)
            LiveState(2);
        {
            // The flag is written in every case, false as well as true, and before the menu opens,
            // so no case depends on what the one before it left.
            std::lock_guard lock(Velk::Recorder().Lock);
            Velk::Recorder().Tuners[1].Recording = c.Tuners == Tuner1Records;
        }
        auto* menu = OpenMenu<ClassicRecordMenu>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Captions(menu), c.Rows);
        Press(KEY_MENU);
        // Drops what was programmed for the TV state. Otherwise the timeshifting of the second
        // case would reach the third, which expects Timeshift Duration and not Timeshift Status.
        Sim::TestMode::ClearProgram("VELK_Get_TV_State");
    }
}

TEST_F(ClassicRecordMenuTest, TheUsbRowsOpenTheErrorWithoutADiskAndTheFormatAsksForThePin)
{
    struct Case {
        const char* Name;
        bool Disk;
        bool Pin;
        const Kit::Class* Format;
        int32_t Argument;
    };
    // The third case sets a PIN and still expects the error dialog with argument 0, so a missing
    // disk is decided before the PIN. The PIN dialog is expected only with both a disk and a PIN,
    // and then carries argument 12.
    const Case cases[] = {
        {"disk, PIN", true, true, &NonMenuSystem::EnterPinDialog::ClassOf(), 12},
        {"disk, no PIN", true, false, Kit::FindClass("Record::USBDiskFormatDialog"), 0},
        {"no disk, PIN", false, true, Kit::FindClass("Record::USBDiskErrorDialog"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SourceType(5);
        UsbDisk(c.Disk);
        // The stored PIN outlives a case, so each case either writes it or removes it before the
        // page chooses its targets.
        if (c.Pin)
            EXPECT_EQ(Store().PutString("Password", "2468"), UDSM_OK);
        else
            Store().RemoveString("Password");
        auto* menu = OpenMenu<ClassicRecordMenu>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->Row(7)->OnGetNextState(), c.Format);
        EXPECT_EQ(menu->Row(7)->OnGetOptionType(), c.Argument);
        if (!c.Disk) {
            EXPECT_EQ(menu->Row(5)->OnGetNextState(), c.Format);
            EXPECT_EQ(menu->Row(6)->OnGetNextState(), c.Format);
        }
        Press(KEY_MENU);
    }
}

TEST_F(ClassicRecordMenuTest, ARememberedRowPastTheShortListStartsOnRowOne)
{
    SourceType(5);
    // Row 9 is remembered for level 2, but source 5 yields only seven rows, so the page falls back
    // to row 1. The later value 3 lies within 1 to 7 and is kept.
    KitTest::RunTurn([&] { Menus()->SetMenuIndex(2, 9); });
    auto* menu = OpenMenu<ClassicRecordMenu>();
    EXPECT_EQ(menu->OnGetItemsNum(), 7);
    EXPECT_EQ(FocusedRow(menu), 1);
    Press(KEY_MENU);
    KitTest::RunTurn([&] { Menus()->SetMenuIndex(2, 3); });
    menu = OpenMenu<ClassicRecordMenu>();
    EXPECT_EQ(FocusedRow(menu), 3);
}

TEST_F(ClassicRecordMenuTest, ManualScheduleOpensANewTimerOverTheHiddenMenus)
{
    // Source 5 has no Program Guide row, which makes Manual Schedule row 1. That is why OK needs
    // no turn of the wheel first.
    SourceType(5);
    OpenMainMenu();
    auto* menu = OpenMenu<ClassicRecordMenu>();
    Press(KEY_OK);
    auto* timer = Kit::Cast<Record::RecordTimerDialog>(Find(WinIDs::WIN_ID_RecordTimerDialog));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->OnGetIsUpdate());
    EXPECT_EQ(timer->OnGetPrevState(), &ClassicRecordMenu::ClassOf());
    // Hidden and closed are different states: the record menu stays open behind the timer, and
    // only its visibility and the main menu's go.
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_FALSE(menu->OnGetVisible());
    EXPECT_FALSE(MainMenu()->OnGetVisible());
}

TEST_F(ClassicNetworkingMenuTest, WiredShowsThreeRowsAndWirelessInThePopUpBringsTheSetupSecond)
{
    // The type is set before the page opens, because the first set of rows follows the type found
    // then.
    Settings().OnSetNetworkType(0);
    auto* menu = OpenMenu<ClassicNetworkingMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Captions(menu), (std::vector<std::string> {"Network Type", "Network Setup", "Test Connection"}));
    EXPECT_FALSE(menu->Row(2)->OnGetVisible());
    EXPECT_EQ(menu->Row(4)->OnGetBounds().Top, 215);

    // Right opens the pop-up and Down moves to the other type. The setting changes on that step,
    // without OK, and the page that is already open rebuilds its rows.
    Press(KEY_RIGHT);
    Press(KEY_DOWN);
    EXPECT_EQ(Settings().OnGetNetworkType(), 1);
    EXPECT_EQ(Captions(menu),
              (std::vector<std::string> {"Network Type", "Wireless Setup", "Network Setup", "Test Connection"}));
    EXPECT_TRUE(menu->Row(2)->OnGetVisible());
    EXPECT_EQ(menu->Row(2)->OnGetBounds().Top, 170);
    EXPECT_EQ(menu->Row(4)->OnGetBounds().Top, 260);
    // Left leaves the pop-up first; until then Down would move within it and not turn the wheel.
    Press(KEY_LEFT);
    Turn(KEY_DOWN);
    EXPECT_EQ(FocusedRow(menu), 2);
}

TEST_F(ClassicScreenSaverMenuTest, TheSwatchShowsAStoredColourAndKeepsItsOwnForAnyOtherText)
{
    const Graphics::Color blue = Graphics::MakeColor(0, 0, 255, 255);
    struct Case {
        const char* Stored;
        Graphics::Color Swatch;
    };
    // The last nine digits are read as three channels of three digits: 017, 017, 017 gives 17, 17,
    // 17, opaque. "0601" is too short for that, and in "06300017017" the first channel is 300,
    // above 255, so both keep the blue.
    const Case cases[] = {
        {"06017017017", Graphics::MakeColor(17, 17, 17, 255)},
        {"0601", blue},
        {"06300017017", blue},
        {"", blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored);
        EXPECT_EQ(Store().PutString("ScreenSaverColor", c.Stored), UDSM_OK);
        auto* menu = OpenMenu<ClassicScreenSaverMenu>();
        ASSERT_NE(menu, nullptr);
        ClassicSubMenuItem* row = menu->Row(ClassicScreenSaverMenu::ColorLine);
        EXPECT_TRUE(row->OnGetIsColor());
        // The colour is checked twice, on the row's own property and on the child that draws it,
        // since the row has to pass it on.
        EXPECT_EQ(row->OnGetColor(), c.Swatch);
        EXPECT_EQ(row->Swatch->OnGetColor(), c.Swatch);
        Press(KEY_MENU);
    }
}

}  // namespace
