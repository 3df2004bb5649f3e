// The caption pages: the caption page greyed by the caption switch, the
// source and the channel; the digital caption style page's sample, which
// follows every change and leaves with the page however it closes, and its
// rule that the text and the background never share a colour.

#include "tests/menus/ThirdMenuTestSupport.h"

#include "facade/optiondb/OptionClient.h"
#include "facade/optionids/OptionTypes.h"
#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/setup/ClosedCaptionMenu.h"
#include "menus/setup/DigitalCCMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Core;
using MenuSystem::ClosedCaptionMenu;
using MenuSystem::DigitalCCMenu;

// The stored option uses 1 and 2, so it must not be treated as a flag: captions off is not zero.
constexpr int32_t CaptionsOn = 1;
constexpr int32_t CaptionsOff = 2;

// Gives one character for each row from the top, 1 for greyed and 0 for live, so a whole page
// compares as one string: "011" is a live first row above two greyed ones. The caller passes the
// number of rows, which must not exceed those on the page, since each one is used without a null
// check.
std::string Greyed(MenuSystem::ThirdMenu* page, int32_t rows)
{
    std::string greyed;
    for (int32_t i = 0; i < rows; ++i)
        greyed += Kit::Cast<MenuSystem::SubMenuItem>(page->GetCtrlAt(i))->OnGetIsDisabled() ? '1' : '0';
    return greyed;
}

class ClosedCaptionMenuTest : public MenuTest::PageFixture {
protected:
    void TearDown() override
    {
        // The switch is a stored setting that a test may leave on, so it is put back before the
        // base class tears down the rest.
        KitTest::RunTurn([] { Settings().OnSetClosedCaptionState(CaptionsOff); });
        PageFixture::TearDown();
    }
};

// The first row is the switch and is live in every case. With captions off both mode rows are
// greyed; with captions on exactly one is. The HDMI case keeps the digital flag set and still gets
// the analog result, so the flag alone does not decide.
TEST_F(ClosedCaptionMenuTest, TheModeRowsFollowTheSwitchTheSourceAndTheChannel)
{
    struct Case {
        const char* Name;
        int32_t State;
        int32_t Source;
        bool Digital;
        const char* Greyed;
    };
    const Case cases[] = {
        {"captions off", CaptionsOff, 12, true, "011"},
        {"digital channel", CaptionsOn, 12, true, "010"},
        {"analog channel", CaptionsOn, 1, false, "001"},
        {"HDMI input", CaptionsOn, 5, true, "001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The switch, the source and the channel are all set before the page is opened, and the
        // page is closed after each case, so the greying is that of a freshly opened page.
        KitTest::RunTurn([&] { Settings().OnSetClosedCaptionState(c.State); });
        SourceType(c.Source);
        ChannelDigital(c.Digital);
        Kit::Pin<ClosedCaptionMenu> page = OpenPage<ClosedCaptionMenu>();
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_EQ(page->OnGetWinID(), WinIDs::WIN_ID_ClosedCaptionMenu);
        EXPECT_EQ(Greyed(page.Get(), 3), c.Greyed);
        CloseAll();
    }
}

// Right on the first row turns captions on, and the greying must change from "011" to "010" on the
// open page. Two downs then pass the greyed second row, which still takes the focus, and OK on the
// third opens the style page.
TEST_F(ClosedCaptionMenuTest, SwitchingCaptionsOnReGreysAtOnceAndTheDigitalPageOpens)
{
    KitTest::RunTurn([] { Settings().OnSetClosedCaptionState(CaptionsOff); });
    SourceType(12);
    ChannelDigital(true);
    Kit::Pin<ClosedCaptionMenu> page = OpenPage<ClosedCaptionMenu>();
    ASSERT_NE(page.Get(), nullptr);
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetClosedCaptionState(), CaptionsOn);
    EXPECT_EQ(Greyed(page.Get(), 3), "010");
    Hit(KEY_DOWN);
    Hit(KEY_DOWN);
    Hit(KEY_OK);
    Kit::Pin<DigitalCCMenu> digital = OpenPageOf<DigitalCCMenu>();
    ASSERT_NE(digital.Get(), nullptr);
    Hit(KEY_BACK);
    ASSERT_NE(OpenPageOf<ClosedCaptionMenu>(), nullptr);
    EXPECT_EQ(OpenPageOf<ClosedCaptionMenu>()->GetIndexOf(OpenPageOf<ClosedCaptionMenu>()->GetFocusedCtrl()), 2)
        << "back on the row that opened the style page";
}

class DigitalCCMenuTest : public MenuTest::PageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        // Cleared after the base class has set up, so that the calls made there do not appear
        // among a test's samples.
        Sim::TestMode::ClearCallLog();
    }
    // Writes both options directly, past the page's rule against equal colours. Call it before the
    // page is opened, so that the rows start from these values.
    static void SetColors(int32_t text, int32_t background)
    {
        KitTest::RunTurn([&] {
            OptionDatabase::OptionClient().WriteItem(OptionDatabase::OPTION_TYPE_CC_FG_COLOR, text);
            OptionDatabase::OptionClient().WriteItem(OptionDatabase::OPTION_TYPE_CC_BG_COLOR, background);
        });
    }
    static int32_t Index(DigitalCCMenu* page, DigitalCCMenu::Row row)
    {
        // Reads the row's own position in its list, not the stored option, so a test can tell the
        // two apart.
        return Kit::Cast<MenuSystem::SubMenuItemValueSelect>(page->RowAt(row))->CurrentIndex;
    }
    // The sample calls so far: 1 shown, 0 taken down.
    static std::string Samples()
    {
        std::string samples;
        // The calls stay in the order they were logged, so the string is a history: "101" means
        // shown, taken down, shown again.
        for (const std::string& line : Sim::TestMode::CallLog("VELK_ShowAdvancedSampleCaptionText"))
            samples += line.find("(1,") != std::string::npos ? '1' : '0';
        return samples;
    }
    // Focuses `row` from the first row.
    void FocusRow(int32_t row)
    {
        // Counts from the top, so the page must have opened on its first row. Row 0 sends no key.
        for (int32_t i = 0; i < row; ++i)
            Hit(KEY_DOWN);
    }
};

// The reset button starts at 310, 42 below the end of the last colour row at 268, and ends at 340,
// inside the page's height of 360. The loop then makes sure that no row, the button included, is
// hidden.
TEST_F(DigitalCCMenuTest, TheLayoutKeepsItsRowsAndTheResetButtonBelowThem)
{
    Kit::Pin<DigitalCCMenu> page = OpenPage<DigitalCCMenu>();
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(page->OnGetWinID(), WinIDs::WIN_ID_DigitalCCMenu);
    EXPECT_EQ(page->OnGetBounds().Height(), 360);
    EXPECT_EQ(page->RowAt(DigitalCCMenu::CaptionSize)->OnGetBounds(), (Kit::Rect {18, 40, 508, 65}));
    EXPECT_EQ(page->RowAt(DigitalCCMenu::TextEdgeColor)->OnGetBounds(), (Kit::Rect {18, 243, 508, 268}));
    EXPECT_EQ(page->RowAt(DigitalCCMenu::Reset)->OnGetBounds(), (Kit::Rect {202, 310, 322, 340}));
    for (int32_t i = 0; i < DigitalCCMenu::RowCount; ++i)
        EXPECT_TRUE(page->GetCtrlAt(i)->OnGetVisible()) << i;
}

// A step that lands on the other row's colour goes one further in the same direction. Text 4 going
// up would meet background 5 and ends on 6; text 0 going down wraps to 8, meets background 8 and
// ends on 7. The rule works from either row and moves only the one being changed. Auto is the
// exception: both may be 0.
TEST_F(DigitalCCMenuTest, TheTextAndTheBackgroundNeverShareAColour)
{
    // Colours: 0 Auto, 1 Black, 2 White, 3 Green, 4 Blue, 5 Red, 6 Cyan,
    // 7 Yellow, 8 Magenta.
    struct Case {
        const char* Name;
        int32_t Text;
        int32_t Background;
        DigitalCCMenu::Row Row;
        int Key;
        int32_t TextAfter;
        int32_t BackgroundAfter;
    };
    const Case cases[] = {
        {"up onto the background", 4, 5, DigitalCCMenu::TextColor, KEY_RIGHT, 6, 5},
        {"down from Auto wraps onto it", 0, 8, DigitalCCMenu::TextColor, KEY_LEFT, 7, 8},
        {"down from Auto, no clash", 0, 1, DigitalCCMenu::TextColor, KEY_LEFT, 8, 1},
        {"down onto the background", 6, 5, DigitalCCMenu::TextColor, KEY_LEFT, 4, 5},
        {"the background onto the text", 3, 2, DigitalCCMenu::BackgroundColor, KEY_RIGHT, 3, 4},
        {"both Auto", 1, 0, DigitalCCMenu::TextColor, KEY_LEFT, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set before opening, since each case needs its own starting pair and the previous case
        // has changed the stored one.
        SetColors(c.Text, c.Background);
        Kit::Pin<DigitalCCMenu> page = OpenPage<DigitalCCMenu>();
        ASSERT_NE(page.Get(), nullptr);
        FocusRow(c.Row);
        Hit(c.Key);
        EXPECT_EQ(Index(page.Get(), DigitalCCMenu::TextColor), c.TextAfter);
        EXPECT_EQ(Index(page.Get(), DigitalCCMenu::BackgroundColor), c.BackgroundAfter);
        // What was written, read back from the option.
        EXPECT_EQ(OptionDatabase::OptionClient().ShowList(OptionDatabase::OPTION_TYPE_CC_FG_COLOR).Item, c.TextAfter);
        CloseAll();
    }
}

// Opening shows one sample, "1". A change takes it down and shows a new one, "101", and leaving
// adds the last 0, "1010". A missing 0 would mean a sample left on screen after the page has gone,
// and a second one that it was taken down twice.
TEST_F(DigitalCCMenuTest, EveryChangeReplacesTheSampleAndEveryWayOutTakesItDown)
{
    SetColors(0, 0);
    struct Way {
        const char* Name;
        std::vector<int> Keys;
        int64_t Wait;
    };
    // Up from the first row wraps to the reset button at the bottom, and OK there opens the
    // confirmation, which replaces the page. The time-out has no keys and relies on the wait
    // alone; the other ways need no wait.
    const Way ways[] = {
        {"back", {KEY_BACK}, 0},
        {"the reset confirmation", {KEY_UP, KEY_OK}, 0},
        {"the time-out", {}, 61000},
        {"the menu key", {KEY_MENU}, 0},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.Name);
        // The log runs on across the loop, so without this the strings would also hold the samples
        // of the ways before.
        Sim::TestMode::ClearCallLog();
        // Each way starts on the first row, not on the one the last way left.
        Menus()->SetMenuIndex(6, 1);
        Kit::Pin<DigitalCCMenu> page = OpenPage<DigitalCCMenu>();
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_EQ(Samples(), "1");
        Hit(KEY_RIGHT);
        EXPECT_EQ(Samples(), "101");
        for (int key : way.Keys)
            Hit(key);
        Advance(way.Wait);
        EXPECT_EQ(OpenPageOf<DigitalCCMenu>(), nullptr);
        EXPECT_EQ(Samples(), "1010");
        CloseAll();
    }
}

}  // namespace
