// The settings and channel sub-menus and their pages: the rows each keeps for
// the set's state, the targets chosen when a page opens, the channel
// browser's list, the picture-in-picture page's counted rows and swap, and
// the scale window's sliders that leave the time-out running.

#include "tests/menus/classic/SubMenuTestSupport.h"

#include "kit/runtime/ClassRegistry.h"
#include "menus/classic/ClassicChannelsMenu.h"
#include "menus/classic/ClassicSettingsMenus.h"
#include "nonmenu/browser/ChBrowserDialog.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/EnterPinDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Core;
using namespace MenuSystem;

// Four suites share this fixture through the aliases below. It adds only the caption reader and
// the PIN switch; opening pages, turning the wheel and moving the clock come from the base.
class MenuPagesFixture : public SubMenuTest::Fixture {
protected:
    // Reads the counted items by index from 0, so lines a page leaves out are absent and the
    // captions can be compared as one list in wheel order.
    static std::vector<std::string> Captions(ClassicSubMenu* menu)
    {
        std::vector<std::string> captions;
        for (int32_t i = 0; i < menu->OnGetItemsNum(); ++i)
            captions.push_back(Kit::Cast<ClassicSubMenuItem>(menu->ItemAt(i))->OnGetText().ToUtf8());
        return captions;
    }
    // False removes the stored entry altogether. Call this before opening a page: the tests expect
    // the target of a PIN-guarded row to match the PIN state at opening.
    static void SetPin(bool set)
    {
        if (set)
            EXPECT_EQ(Store().PutString("Password", "2468"), UDSM_OK);
        else
            Store().RemoveString("Password");
    }
};

using ClassicSettingsMenuTest = MenuPagesFixture;
using ClassicChannelsMenuTest = MenuPagesFixture;
using ClassicPIPMenuTest = MenuPagesFixture;
using ClassicScaleWindowMenuTest = MenuPagesFixture;

TEST_F(ClassicSettingsMenuTest, TenRowsAndResetAllAsksForThePinOnlyWhenOneIsSet)
{
    struct Case {
        bool Pin;
        const Kit::Class* ResetTarget;
        int32_t ResetArgument;
    };
    // Both the target and its argument change with the PIN: the confirm dialog gets 33, while the
    // PIN dialog gets 4.
    const Case cases[] = {
        {false, &NonMenuSystem::ConfirmMultiOptionDialog::ClassOf(), 33},
        {true, &NonMenuSystem::EnterPinDialog::ClassOf(), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pin);
        SetPin(c.Pin);
        auto* menu = OpenMenu<ClassicSettingsMenu>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Captions(menu),
                  (std::vector<std::string> {"Input Labels", "Scale Window", "Closed Captions", "Date & Time",
                                             "Menu Language", "System Info", "Networking", "Home Network",
                                             "Front Panel LED Display", "Reset All"}));
        ClassicSubMenuItem* reset = menu->Row(14);
        EXPECT_EQ(reset->OnGetNextState(), c.ResetTarget);
        EXPECT_EQ(reset->OnGetOptionType(), c.ResetArgument);
        EXPECT_TRUE(reset->OnGetNeedHideMenu());
        Turn(KEY_UP);
        EXPECT_EQ(FocusedRow(menu), 10) << "up from Input Labels wraps to Reset All";
        Press(KEY_MENU);
    }
}

TEST_F(ClassicChannelsMenuTest, WithoutGuideThemesSevenRowsAndTheRememberedRowIndexesThem)
{
    SetPin(false);
    // The remembered row counts positions in the shown list. Position 6 is EPG Tuning Mode, the
    // sixth caption below.
    KitTest::RunTurn([&] { Menus()->SetMenuIndex(2, 6); });
    auto* menu = OpenMenu<ClassicChannelsMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Captions(menu), (std::vector<std::string> {"Master List", "Favorites", "Tuner", "Scan Channels",
                                                         "Find Channel", "EPG Tuning Mode", "Channel Logo Setting"}));
    EXPECT_EQ(FocusedRow(menu), 6) << "row 6 of the short list";
    EXPECT_EQ(menu->Row(6 + 6)->OnGetBounds().Top, 100) << "EPG Tuning Mode rests at the top place";
    ClassicSubMenuItem* scan = menu->Row(ClassicChannelsMenu::ScanChannelsLine);
    EXPECT_EQ(scan->OnGetNextState(), Kit::FindClass("Channels::AutoTuningConfirmDialog"));
    EXPECT_EQ(scan->OnGetOptionType(), 3);
    Press(KEY_MENU);

    // The PIN is set only after the first page has been left; the page opened next then picks the
    // PIN dialog for Scan Channels. The argument stays 3, so only the target differs.
    SetPin(true);
    // Nine is past the seven shown rows, so the page cannot honour it and starts on row 1.
    KitTest::RunTurn([&] { Menus()->SetMenuIndex(2, 9); });
    menu = OpenMenu<ClassicChannelsMenu>();
    EXPECT_EQ(FocusedRow(menu), 1) << "a remembered row past the short list starts on row 1";
    EXPECT_EQ(menu->Row(ClassicChannelsMenu::ScanChannelsLine)->OnGetNextState(),
              &NonMenuSystem::EnterPinDialog::ClassOf());
    EXPECT_EQ(menu->Row(ClassicChannelsMenu::ScanChannelsLine)->OnGetOptionType(), 3);
}

TEST_F(ClassicChannelsMenuTest, FavoritesSelectsTheBrowsersListBySource)
{
    struct Case {
        const char* Name;
        int32_t Source;
        int32_t List;
    };
    // Sources 1 and 12 both lead to list 3, and source 5 leads to list 0.
    const Case cases[] = {
        {"HDMI", 5, 0},
        {"analogue tuner", 1, 3},
        {"digital tuner", 12, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SourceType(c.Source);
        // Starts from the list that is not expected: 0 when 3 is expected, and 3 when 0 is. A menu
        // that left the setting alone would therefore fail in every case.
        Settings().OnSetCurrentCBList(c.List == 3 ? 0 : 3);
        auto* menu = OpenMenu<ClassicChannelsMenu>();
        // Activates the line directly, so the test does not depend on how many turns Favorites is
        // away from the first row.
        KitTest::RunTurn([&] { menu->DoActivate(menu->Row(ClassicChannelsMenu::FavoritesLine)); });
        EXPECT_EQ(Settings().OnGetCurrentCBList(), c.List);
        EXPECT_NE(Find(WinIDs::WIN_ID_ChBrowserDialog), nullptr) << "the browser opens";
        EXPECT_FALSE(menu->OnGetVisible()) << "over the hidden menus";
        CloseAll();
        // The menu was hidden behind the browser, so the case ends by tearing the menus down as
        // well; the next case then opens a page under its own source.
        KitTest::RunTurn([&] { Menus()->TearDownMenus(); });
    }
}

TEST_F(ClassicPIPMenuTest, OffCountsOnlyTheModeRowAndPipCountsSix)
{
    Settings().OnSetPipMode(0);
    auto* menu = OpenMenu<ClassicPIPMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->OnGetItemsNum(), 1);
    for (int32_t line = 2; line <= 6; ++line)
        EXPECT_TRUE(menu->Row(line)->OnGetIsDisabled()) << line;
    Press(KEY_DOWN);
    EXPECT_FALSE(menu->OnGetAnimating()) << "the wheel cannot leave Mode";

    // Changing the setting is followed by the option-change message, which the open page answers
    // by counting its rows again. The page is not reopened: the same pointer goes from one row to
    // six.
    KitTest::RunTurn([&] {
        Settings().OnSetPipMode(1);
        MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_OPTION_CHANGE), nullptr);
    });
    EXPECT_EQ(menu->OnGetItemsNum(), 6);
    EXPECT_FALSE(menu->Row(3)->OnGetIsDisabled());
    Turn(KEY_DOWN);
    EXPECT_EQ(FocusedRow(menu), 2);
}

TEST_F(ClassicPIPMenuTest, SwapTearsTheMenusDownBeforeSwapping)
{
    Settings().OnSetPipMode(1);
    OpenMainMenu();
    auto* menu = OpenMenu<ClassicPIPMenu>();
    // Two turns bring the third row to the focus; OK on that row does the swap.
    Turn(KEY_DOWN);
    Turn(KEY_DOWN);
    bool menusOpenAtSwap = true;
    // Emptied just before the key, so the log holds only the calls that OK itself causes.
    Sim::TestMode::ClearCallLog();
    Press(KEY_OK);
    const std::vector<std::string> calls = Sim::TestMode::CallLog();
    // The size of the log serves as "not found". If the teardown call is missing, its index stays
    // at the size, which is not below the swap's, so the order check fails too.
    size_t swap = calls.size();
    size_t teardown = calls.size();
    for (size_t i = 0; i < calls.size(); ++i) {
        // rfind with position 0 tests for a prefix, so a log entry matches whatever follows the
        // function's name. The second condition keeps the first match only.
        if (calls[i].rfind("VELK_SwapSources", 0) == 0 && swap == calls.size())
            swap = i;
        // This read is the log's mark for the menus' teardown. The order check rests on it,
        // because once the key press returns both steps are already done.
        if (calls[i].rfind("VELK_GetColorTemperature_RGB_Filter", 0) == 0 && teardown == calls.size())
            teardown = i;
    }
    menusOpenAtSwap = Menus()->IsMenuOpen();
    ASSERT_LT(swap, calls.size()) << "the sources were swapped";
    EXPECT_LT(teardown, swap) << "the menus were torn down first";
    EXPECT_FALSE(menusOpenAtSwap);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(MainMenu(), nullptr);
}

TEST_F(ClassicScaleWindowMenuTest, SliderStepsDoNotKeepTheMenusPastTheMinute)
{
    auto* menu = OpenMenu<ClassicScaleWindowMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Row(1)->OnGetHelpType(), 3);
    // The step comes 59 seconds in and the next wait ends at 60.2 seconds. Had the slider's key
    // restarted the minute, the menu would have stayed open until 119 seconds.
    Advance(59000);
    const int32_t before = menu->Row(1)->OnGetValue();
    Press(KEY_RIGHT);
    EXPECT_NE(menu->Row(1)->Slider->OnGetValue(), before) << "the step was taken";
    Advance(1200);
    EXPECT_FALSE(menu->IsOpen()) << "the minute ran on";
    EXPECT_FALSE(Menus()->IsMenuOpen());
}

}  // namespace
