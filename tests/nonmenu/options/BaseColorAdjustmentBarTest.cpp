// The base-colour bar: the colour an option id stands for, the three numbers
// bound to its options, moving between them round the ends, every step
// written and marked at once, the sign of the numbers, and the compact help.

#include "tests/nonmenu/options/OptionWidgetTestSupport.h"

#include "facade/optionids/RuziRivOptionTypes.h"
#include "nonmenu/options/BaseColorAdjustmentBar.h"
#include "nonmenu/system/HelpBar.h"
#include "platform/harness/TestMode.h"
#include "resources/colors/Colors.h"

#include <string>
#include <vector>

namespace {

using namespace OptionWidgetTest;
using namespace ::Core;
using NonMenuSystem::BaseColorAdjustItem;
using NonMenuSystem::BaseColorAdjustmentBar;

// Checks the bar that edits one base colour through three numbers, its hue, saturation and
// brightness. The tests open it with a hue option, from which it derives the swatch, the colour
// name and the options of its three items. Left and right move the focus between the items; up and
// down change the focused one, which writes its setting immediately. Some tests work on a single
// item without a bar, to look at its text and limits alone.
constexpr int32_t YellowHue = RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_YELLOW_HUE;

// Stands for the base-colour menu the bar returns to.
class MenuStub : public NonMenuSystem::WidgetClass {
    KIT_CLASS(BaseColorAdjustmentBarTest, MenuStub, NonMenuSystem::WidgetClass)
public:
    // The id the stub is found by once the bar has closed and opened it; the test holds no pointer
    // to it.
    static constexpr int32_t WinId = 0x2000150;
    MenuStub()
    {
        OnSetWinID(WinId);
        OnSetTimeOutValue(0);
    }
};

class BaseColorBarTest : public Fixture {
protected:
    void TearDown() override
    {
        // The form class is registered outside the fixture, so it is reset here to keep the stub
        // from standing in for the menu in later tests.
        NonMenuSystem::SetFormClass(NonMenuSystem::Form::BaseColorAdjustmentMenu, nullptr);
        Fixture::TearDown();
    }
    Kit::Pin<BaseColorAdjustmentBar> Open(int32_t hueOption) { return OpenFromMenu<BaseColorAdjustmentBar>(hueOption); }
    // Gives null when the focus is on something other than one of the numbers, so a comparison
    // with an item then fails instead of reading a wrong type.
    static BaseColorAdjustItem* Focused(BaseColorAdjustmentBar& bar)
    {
        return Kit::Cast<BaseColorAdjustItem>(bar.GetFocusedCtrl());
    }
    static std::string Shown(BaseColorAdjustItem& item) { return item.OnGetText().ToUtf8(); }
};

TEST_F(BaseColorBarTest, YellowShowsItsSwatchAndBindsTheThreeYellowNumbers)
{
    Kit::Pin<BaseColorAdjustmentBar> bar = Open(YellowHue);
    ASSERT_NE(bar.Get(), nullptr);
    EXPECT_EQ(bar->OnGetBounds(), (Kit::Rect {5, 455, 545, 535}));
    EXPECT_EQ(bar->Swatch->OnGetColor(), Colors::Yellow);
    EXPECT_EQ(bar->ColorName->OnGetString().ToUtf8(), "Yellow");
    // The bar is opened with the hue id alone; the other two ids must follow from it, in the order
    // hue, saturation, brightness.
    const std::vector<int32_t> bound {bar->Items[0]->OptionType, bar->Items[1]->OptionType, bar->Items[2]->OptionType};
    EXPECT_EQ(bound, (std::vector<int32_t> {RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_YELLOW_HUE,
                                            RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_YELLOW_SATURATION,
                                            RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_YELLOW_BRIGHTNESS}));
    for (BaseColorAdjustItem* item : bar->Items) {
        // These items hold the raw setting, which can be negative, so Setting is compared here and
        // not the position that CurrentId gives.
        EXPECT_EQ(item->Value, Setting(item->OptionType));
        EXPECT_EQ(item->Value, 0) << "a new set's colours are unchanged";
        EXPECT_EQ(item->Max, 15);
        EXPECT_EQ(item->Min, -15);
    }
    EXPECT_EQ(Focused(*bar), bar->Items[0]);
    // The arrows mark the focused number: the first item has them on opening, the second does not.
    EXPECT_TRUE(bar->Items[0]->UpArrow->OnGetVisible());
    EXPECT_FALSE(bar->Items[1]->UpArrow->OnGetVisible());

    auto* help = Kit::Cast<NonMenuSystem::HelpBar>(Find(WinIDs::WIN_ID_HelpBar));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->HelpButtonMask, static_cast<uint32_t>(BaseColorAdjustmentBar::HelpMask));
    EXPECT_EQ(help->HelpStringList.ToUtf8(), "Select,Adjust");
}

TEST_F(BaseColorBarTest, EachHueIdPaintsItsSwatchAndOtherIdsLeaveIt)
{
    struct Case {
        int32_t Option;
        Graphics::Color Swatch;
    };
    // The last row is not a hue id, so the swatch must keep the yellow set just before it.
    const Case cases[] = {
        {RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_RED_HUE, Colors::Red},
        {RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_GREEN_HUE, Colors::Green},
        {RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_BLUE_HUE, Colors::Blue},
        {RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_MAGENTA_HUE, Colors::Magenta},
        {RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_CYAN_HUE, Colors::Cyan},
        {RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_CYAN_SATURATION, Colors::Yellow},
    };
    Kit::Pin<BaseColorAdjustmentBar> bar = Open(YellowHue);
    for (const Case& c : cases) {
        // Returning to yellow each time gives every row the same start. Without it the saturation
        // row would find the cyan left by the row above, and a swatch that rightly stayed
        // unchanged would not match.
        bar->OnSetOptionType(YellowHue);
        bar->OnSetOptionType(c.Option);
        EXPECT_EQ(bar->Swatch->OnGetColor(), c.Swatch) << std::hex << c.Option;
    }
}

TEST_F(BaseColorBarTest, LeftAndRightRunRoundTheThreeNumbers)
{
    Kit::Pin<BaseColorAdjustmentBar> bar = Open(YellowHue);
    // From item 0 the focus runs 1, 2, 0 to the right, then 2, 1 to the left, so both ends are
    // crossed once.
    const std::vector<std::pair<int, int>> steps {
        {KEY_RIGHT, 1}, {KEY_RIGHT, 2}, {KEY_RIGHT, 0}, {KEY_LEFT, 2}, {KEY_LEFT, 1}};
    for (const auto& [key, focused] : steps) {
        // Two waits of 50000 without a restart would outlast the time-out, so the bar reaches the
        // end of the list only if each move restarts it.
        Advance(50000);
        // The handler returned is the bar and not the focused number: left and right belong to the
        // bar.
        EXPECT_EQ(Handle(*bar, key), bar.Get());
        EXPECT_EQ(Focused(*bar), bar->Items[focused]);
    }
    Advance(50000);
    EXPECT_TRUE(bar->IsOpen()) << "every move restarts the time-out";
    EXPECT_TRUE(bar->Items[1]->DownArrow->OnGetVisible());
    EXPECT_FALSE(bar->Items[0]->DownArrow->OnGetVisible());
}

TEST_F(BaseColorBarTest, PositiveNumbersCarryAPlusAndNumbersStayInTheirRange)
{
    // Zero carries no sign, and values beyond the limits are cut to them before they are shown: 40
    // becomes 15 and reads "+15", -40 becomes -15.
    const std::vector<std::pair<int32_t, std::string>> cases {
        {5, "+5"}, {0, "0"}, {-3, "-3"}, {40, "+15"}, {-40, "-15"}};
    Kit::Pin<BaseColorAdjustItem> item = Kit::New<BaseColorAdjustItem>();
    // Binding the option comes first because it brings the limits of -15 and 15 that the values
    // are cut to.
    item->OnSetOptionType(YellowHue);
    for (const auto& [value, shown] : cases) {
        item->OnSetValue(value);
        EXPECT_EQ(Shown(*item), shown) << value;
    }
}

TEST_F(BaseColorBarTest, UpAndDownWriteAtOnceAndTheLimitRewrites)
{
    const int32_t saturation = RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_YELLOW_SATURATION;
    Kit::Pin<BaseColorAdjustmentBar> bar = Open(YellowHue);
    // Moves the focus from hue to saturation, so the test also shows that the write goes to the
    // focused number's option and not to the id the bar was opened with.
    Handle(*bar, KEY_RIGHT);
    BaseColorAdjustItem* item = bar->Items[1];
    const int32_t start = item->Value;
    Settings().SetOptionChange(RuziRiv::Wrapper::AdvancedPicture, false);
    Press(KEY_DOWN);
    EXPECT_EQ(Setting(saturation), start - item->Step);
    // The last argument asks for a plus sign and is true only above zero, the same rule the item
    // follows for its text.
    EXPECT_EQ(Shown(*item), Kit::String::FromInt(start - item->Step, 0, u' ', start - item->Step > 0).ToUtf8());
    EXPECT_TRUE(Settings().IsOptionChanged(RuziRiv::Wrapper::AdvancedPicture));

    // Puts the number at its upper limit first; the mark and the log are then cleared, so the mark
    // and the driver call seen after the key belong to the rewrite of 15.
    KitTest::RunTurn([&] { item->OnSetValue(item->Max); });
    Settings().SetOptionChange(RuziRiv::Wrapper::AdvancedPicture, false);
    Advance(50000);
    Forget();
    Press(KEY_UP);
    EXPECT_EQ(item->Value, 15);
    EXPECT_EQ(Setting(saturation), 15);
    EXPECT_FALSE(Sim::TestMode::CallLog().empty()) << "the same value is written again";
    EXPECT_TRUE(Settings().IsOptionChanged(RuziRiv::Wrapper::AdvancedPicture));
    Advance(50000);
    EXPECT_TRUE(bar->IsOpen()) << "the step restarted the time-out";
}

TEST_F(BaseColorBarTest, AnIdWithoutARecordKeepsTheDefaultsAndWritesNothing)
{
    // The id is above the range of a signed 32-bit number, so it is written as unsigned and cast.
    Kit::Pin<BaseColorAdjustmentBar> bar = Open(static_cast<int32_t>(0x87000040u));
    BaseColorAdjustItem* item = bar->Items[0];
    // This is the item's default text, not its value: after the key press the value is 0 and the
    // text follows it.
    EXPECT_EQ(Shown(*item), "+1");
    EXPECT_EQ(bar->Swatch->OnGetColor(), Colors::Red);
    EXPECT_EQ(bar->ColorName->OnGetString().ToUtf8(), "Red");
    Forget();
    Press(KEY_UP);
    EXPECT_EQ(item->Value, 0);
    EXPECT_EQ(Shown(*item), "0") << "a step of 0 shows the value it keeps";
    // With no record there is no setting behind the number, so the key may refresh the text but
    // must not reach the driver.
    EXPECT_TRUE(Sim::TestMode::CallLog().empty());
}

TEST_F(BaseColorBarTest, BackReturnsToTheBaseColourMenuAndExitClearsEverything)
{
    // Registered before the bar opens, so that Back finds the stub as the base-colour menu.
    NonMenuSystem::SetFormClass(NonMenuSystem::Form::BaseColorAdjustmentMenu, &MenuStub::ClassOf());
    Kit::Pin<BaseColorAdjustmentBar> bar = Open(YellowHue);
    Press(KEY_BACK);
    EXPECT_FALSE(bar->IsOpen());
    EXPECT_NE(Kit::Cast<MenuStub>(Find(MenuStub::WinId)), nullptr);
    CloseAll();

    Kit::Pin<BaseColorAdjustmentBar> again = Open(YellowHue);
    Press(KEY_EXIT);
    EXPECT_FALSE(again->IsOpen());
    // Exit takes the help bar down with the bar, whereas Back above led to the menu.
    EXPECT_EQ(Find(WinIDs::WIN_ID_HelpBar), nullptr);
}

}  // namespace
