// The adjustment bars: loading a slider option, every step written and
// marked at once, the white-balance test patterns, the way back to the menu
// with the key that left, the framed bar's broadcasts and the no-slider
// bar's arrows.

#include "tests/nonmenu/options/OptionWidgetTestSupport.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "nonmenu/options/AdjustmentBar.h"
#include "nonmenu/options/AdjustmentBarTint.h"
#include "nonmenu/options/AdjustmentBarZorn.h"
#include "nonmenu/options/NoSliderAdjustmentBar.h"
#include "nonmenu/options/ToggleOptionOverlay.h"
#include "platform/harness/TestMode.h"
#include "resources/bitmaps/Bitmaps.h"

#include <string>
#include <vector>

namespace {

using namespace OptionWidgetTest;
using namespace ::Core;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t Brightness = OptionDatabase::OPTION_TYPE_BRIGHTNESS;

// Stands for the menu a bar returns to: keeps the key and origin it was
// reopened with.
class MenuStub : public NonMenuSystem::WidgetClass {
    KIT_CLASS(AdjustmentBarTest, MenuStub, NonMenuSystem::WidgetClass)
public:
    void Initialize(Primitives::KeyRoutingParameter* parameter) override
    {
        WidgetClass::Initialize(parameter);
        auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr);
        auto* key = box ? Kit::Cast<Core::KeyEvent>(box->Object.Get()) : nullptr;
        // The bar wraps the leaving key in the parameter's Object. A missing key is stored as -1,
        // which keeps it apart from a key event whose code is 0; the tests expect the latter for
        // OK, Back and the time-out.
        Reopened.push_back({key ? key->Code : -1, box ? box->Origin : 0});
        OnSetTimeOutValue(0);
    }
    struct Entry {
        int Key;
        int32_t Origin;
    };
    // Static because the bar creates the menu from its class, so a test has no instance to ask.
    // The list therefore outlives the menu and has to be cleared by hand.
    static inline std::vector<Entry> Reopened;
};

// Records the messages broadcast to every receiver.
class Listener : public Primitives::KeyRoutingForm {
    KIT_CLASS(AdjustmentBarTest, Listener, Primitives::KeyRoutingForm)
public:
    void HandleMessage(Structures::Message* message) override
    {
        // Id and Param are joined as "id:param", so one comparison of strings checks the message,
        // its argument and the order of arrival.
        Received.push_back(std::to_string(message->Id) + ":" + std::to_string(message->Param));
    }
    std::vector<std::string> Received;
};

class AdjustmentBarTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // The list is shared by the whole class, and entries from an earlier test would upset the
        // count of exactly one reopening.
        MenuStub::Reopened.clear();
    }
    // Reads the change mark of the common picture settings. A step sets the mark, so a test that
    // wants to see it set again must first clear it with SetOptionChange.
    bool Marked() { return Settings().IsOptionChanged(RuziRiv::Wrapper::CommonPicture); }
};

TEST_F(AdjustmentBarTest, LoadsTheSliderOptionAndWritesEveryStep)
{
    Kit::Pin<NonMenuSystem::AdjustmentBar> bar =
        OpenFor<NonMenuSystem::AdjustmentBar>(Brightness, Constants::MSG_FROM_MENUSYSTEM);
    ASSERT_NE(bar.Get(), nullptr);
    EXPECT_EQ(bar->OnGetBounds().Left, 10);
    EXPECT_EQ(bar->OnGetBounds().Top, 504);
    EXPECT_EQ(bar->Caption.ToUtf8(), Record(Brightness)->Name.ToUtf8());
    // The slider works in positions of the option, not in raw setting values, hence the comparison
    // with CurrentId rather than Setting.
    EXPECT_EQ(bar->Slider->OnGetValue(), CurrentId(Brightness));
    EXPECT_EQ(bar->ValueText->OnGetString().ToUtf8(), std::to_string(CurrentId(Brightness)));

    const int32_t start = bar->Slider->OnGetValue();
    // The expected value is built from the slider's own Step, so the check holds whatever step the
    // option's record gives.
    Press(KEY_LEFT);
    EXPECT_EQ(CurrentId(Brightness), start - bar->Slider->Step);
    EXPECT_EQ(bar->ValueText->OnGetString().ToUtf8(), std::to_string(start - bar->Slider->Step));

    // At Max a step rewrites the same value, marks it and restarts the
    // time-out.
    KitTest::RunTurn([&] { bar->Slider->OnSetValue(bar->Slider->Max); });
    // Clearing the mark after the jump to Max means that the mark found below can come only from
    // the key press.
    Settings().SetOptionChange(RuziRiv::Wrapper::CommonPicture, false);
    // This wait and the one after the key add up to 100000, while the time-out test below sees the
    // bar gone after 60200. The bar can still be open at the end only if the key in between
    // restarted the count.
    Advance(50000);
    Forget();
    Press(KEY_RIGHT);
    EXPECT_EQ(CurrentId(Brightness), bar->Slider->Max);
    // The value cannot rise above Max, so the driver call in the log is what shows that the
    // unchanged value was written again.
    EXPECT_FALSE(Sim::TestMode::CallLog("VELK_SetBrightness").empty());
    EXPECT_TRUE(Marked());
    Advance(50000);
    EXPECT_TRUE(bar->IsOpen());
}

TEST_F(AdjustmentBarTest, MiddlePointFlagPicksTheSliderBackground)
{
    // The flag travels in the opening parameter, so each background needs a newly opened bar;
    // CloseAll ends the first before the second is opened.
    for (bool middle : {true, false}) {
        SCOPED_TRACE(middle);
        Kit::Pin<NonMenuSystem::AdjustmentBar> bar = OpenFor<NonMenuSystem::AdjustmentBar>(Brightness, 0, middle);
        EXPECT_EQ(bar->Slider->OnGetBgImageBitmap(),
                  middle ? &Bitmaps::BlueSliderBgFrame : &Bitmaps::BlueSliderBgFrameNoY);
        CloseAll();
    }
}

TEST_F(AdjustmentBarTest, WhiteBalanceWindowShowsThePatternOfTheAdjustment)
{
    struct Case {
        int32_t Option;
        bool WindowShown;
        const char* Call;  // the pattern written, or none
    };
    // Red and blue offset share one pattern and green gain has another. The last two rows are the
    // negative cases: an offset with the window off, and an option outside white balance with the
    // window on.
    const Case cases[] = {
        {OptionDatabase::OPTION_TYPE_RED_OFFSET, true, "VELK_SetExtOemPathProperty(0, 122, 13)"},
        {OptionDatabase::OPTION_TYPE_BLUE_OFFSET, true, "VELK_SetExtOemPathProperty(0, 122, 13)"},
        {OptionDatabase::OPTION_TYPE_GREEN_GAIN, true, "VELK_SetExtOemPathProperty(0, 122, 18)"},
        {OptionDatabase::OPTION_TYPE_RED_OFFSET, false, nullptr},
        {Brightness, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Option);
        // The white-balance window, as its row of the white-balance page
        // switches it on.
        KitTest::RunTurn([&] { Settings().OnSetWB_WindowDisplay(c.WindowShown ? 1 : 0); });
        ASSERT_EQ(Settings().OnGetWB_WindowDisplay(), c.WindowShown ? 1 : 0);
        Kit::Pin<NonMenuSystem::AdjustmentBar> bar = OpenFor<NonMenuSystem::AdjustmentBar>(c.Option);
        // Forgetting comes after the window is switched on and the bar is open, so calls made by
        // either do not count as the pattern of the key press.
        Forget();
        Press(KEY_LEFT);
        // The prefix selects the pattern calls alone; the step's write of the option itself may
        // also be in the log and must not disturb the exact match.
        const std::vector<std::string> patterns = Sim::TestMode::CallLog("VELK_SetExtOemPathProperty(0, 122,");
        if (c.Call)
            EXPECT_THAT(patterns, ElementsAre(c.Call));
        else
            EXPECT_THAT(patterns, IsEmpty());
        CloseAll();
        // The window switch lives in the settings and not in the bar, so closing the bar does not
        // turn it off.
        KitTest::RunTurn([] { Settings().OnSetWB_WindowDisplay(0); });
    }
}

TEST_F(AdjustmentBarTest, LeavingReopensTheMenuWithTheKeyThatLeft)
{
    struct Case {
        const char* Name;
        const Kit::Class* Bar;
        int32_t Option;
        int Key;  // 0: the time-out
        int Replayed;
    };
    // Up and down are handed on to the menu, which can then move its own focus with them, whereas
    // OK, Back and the time-out arrive there as key code 0. The rows repeat this for the tint bar,
    // the bar without a slider and the toggle overlay.
    const Case cases[] = {
        {"bar down", &NonMenuSystem::AdjustmentBar::ClassOf(), Brightness, KEY_DOWN, KEY_DOWN},
        {"bar up", &NonMenuSystem::AdjustmentBar::ClassOf(), Brightness, KEY_UP, KEY_UP},
        {"bar ok", &NonMenuSystem::AdjustmentBar::ClassOf(), Brightness, KEY_OK, 0},
        {"bar back", &NonMenuSystem::AdjustmentBar::ClassOf(), Brightness, KEY_BACK, 0},
        {"bar time-out", &NonMenuSystem::AdjustmentBar::ClassOf(), Brightness, 0, 0},
        {"tint down", &NonMenuSystem::AdjustmentBarTint::ClassOf(), OptionDatabase::OPTION_TYPE_TINT, KEY_DOWN,
         KEY_DOWN},
        {"no slider up", &NonMenuSystem::NoSliderAdjustmentBar::ClassOf(), RuziRiv::OPTION_TYPE_COLOR_TEMPERATURE,
         KEY_UP, KEY_UP},
        {"no slider time-out", &NonMenuSystem::NoSliderAdjustmentBar::ClassOf(), RuziRiv::OPTION_TYPE_COLOR_TEMPERATURE,
         0, 0},
        {"toggle down", &NonMenuSystem::ToggleOptionOverlay::ClassOf(), RuziRiv::OPTION_TYPE_PICTURE_MODE, KEY_DOWN,
         KEY_DOWN},
        {"toggle back", &NonMenuSystem::ToggleOptionOverlay::ClassOf(), RuziRiv::OPTION_TYPE_PICTURE_MODE, KEY_BACK, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MenuStub::Reopened.clear();
        // The class differs from row to row, so the state is built by hand here instead of through
        // the OpenFor template. The origin given to it is the one the menu must get back.
        Kit::Pin<Primitives::KeyRoutingForm> bar = ChangeState(
            Kit::New<SubSystem::State>(c.Bar, Kit::New<RuziRiv::UserRefInt>(c.Option, Constants::MSG_FROM_MENUSYSTEM)));
        ASSERT_NE(bar.Get(), nullptr);
        // The way back is set after opening, which works because the bar uses it only when it
        // leaves.
        bar->OnSetPrevState(&MenuStub::ClassOf());
        if (c.Key)
            Press(c.Key);
        else
            Advance(60000 + 200);
        EXPECT_FALSE(bar->IsOpen());
        // Exactly one entry: a bar that returned to the menu twice would fail here even with the
        // right key.
        ASSERT_EQ(MenuStub::Reopened.size(), 1u);
        EXPECT_EQ(MenuStub::Reopened[0].Key, c.Replayed);
        EXPECT_EQ(MenuStub::Reopened[0].Origin, Constants::MSG_FROM_MENUSYSTEM);
        CloseAll();
    }
}

TEST_F(AdjustmentBarTest, FramedBarStaysOnUpAndDownAndTellsTheMenusOfEveryStep)
{
    Kit::Pin<Listener> menus = Kit::New<Listener>();
    // Registration makes the listener a receiver of broadcasts; it is undone at the end of the
    // test because the message agent is shared through MainApp.
    MainApp::MessageAgent.Get()->Register(menus.Get());
    NonMenuSystem::SetFormClass(NonMenuSystem::Form::MenuSystem, &Listener::ClassOf());
    Kit::Pin<NonMenuSystem::AdjustmentBarZorn> bar = OpenFor<NonMenuSystem::AdjustmentBarZorn>(Brightness);
    ASSERT_NE(bar.Get(), nullptr);
    EXPECT_EQ(bar->OnGetBounds().Left, 30);
    EXPECT_EQ(bar->OnGetBounds().Top, 470);
    EXPECT_EQ(bar->Slider->OnGetValue(), CurrentId(Brightness));

    // The two waits add up to 20000 with up and down between them. The bar survives because those
    // keys restart its time-out, and unlike the plain bar it does not leave on them.
    Advance(10000);
    Press(KEY_UP);
    Press(KEY_DOWN);
    Advance(10000);
    EXPECT_TRUE(bar->IsOpen()) << "up and down restart the time-out";
    // Drops whatever was broadcast while the bar opened and the keys above were handled, leaving
    // just the messages of the two steps.
    menus->Received.clear();
    const int32_t start = bar->Slider->OnGetValue();
    Press(KEY_RIGHT);
    Press(KEY_RIGHT);
    EXPECT_EQ(CurrentId(Brightness), start + 2 * bar->Slider->Step);
    // Each step sends the option change with parameter -1, so two presses must give two equal
    // entries and not one merged message.
    const std::string optionChange = std::to_string(Constants::MSG_OPTION_CHANGE) + ":-1";
    EXPECT_THAT(menus->Received, ElementsAre(optionChange, optionChange));

    menus->Received.clear();
    Press(KEY_OK);
    EXPECT_FALSE(bar->IsOpen());
    const std::string appearance = std::to_string(Constants::MSG_CHANGE_APPEARANCE) + ":";
    // Leaving sends the appearance message twice, first with 1 and then with 3; ElementsAre also
    // fails if the order is swapped or another message slips in.
    EXPECT_THAT(menus->Received, ElementsAre(appearance + "1", appearance + "3"));
    MainApp::MessageAgent.Get()->UnRegister(menus.Get());
}

TEST_F(AdjustmentBarTest, NoSliderBarHidesTheArrowAtEachEnd)
{
    struct Case {
        int32_t Min, Max, Set;
        int32_t Value;
        bool Left, Right;
    };
    // Values outside the range are clamped: -3 in 0..10 becomes 0 and hides the left arrow, 12
    // becomes 10 and hides the right one. When Min equals Max, as with 4, the value is at both
    // ends, yet just the right arrow is hidden.
    const Case cases[] = {
        {0, 10, 5, 5, true, true},    {0, 10, 0, 0, false, true},   {0, 10, -3, 0, false, true},
        {0, 10, 10, 10, true, false}, {0, 10, 12, 10, true, false}, {4, 4, 4, 4, true, false},
    };
    Kit::Pin<NonMenuSystem::NoSliderAdjustmentBar> bar = Kit::New<NonMenuSystem::NoSliderAdjustmentBar>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Set);
        // The range goes in before the value because the value is clamped against it. The same bar
        // serves all the rows, so limits left from the row before would otherwise apply.
        bar->OnSetMin(c.Min);
        bar->OnSetMax(c.Max);
        bar->OnSetValue(c.Set);
        EXPECT_EQ(bar->Value, c.Value);
        EXPECT_EQ(bar->ValueText->OnGetString().ToUtf8(), std::to_string(c.Value));
        EXPECT_EQ(bar->LeftArrow->OnGetVisible(), c.Left);
        EXPECT_EQ(bar->RightArrow->OnGetVisible(), c.Right);
    }
}

TEST_F(AdjustmentBarTest, NoSliderBarStepsAndWritesTheOption)
{
    constexpr int32_t temperature = RuziRiv::OPTION_TYPE_COLOR_TEMPERATURE;
    Kit::Pin<NonMenuSystem::NoSliderAdjustmentBar> bar = OpenFor<NonMenuSystem::NoSliderAdjustmentBar>(temperature);
    ASSERT_NE(bar.Get(), nullptr);
    EXPECT_EQ(bar->Value, CurrentId(temperature));
    const int32_t start = bar->Value;
    // Steps away from the upper end if the setting already stands there, since a step against the
    // limit would leave the value as it was and fail the next check.
    Press(start < bar->Max ? KEY_RIGHT : KEY_LEFT);
    EXPECT_NE(bar->Value, start);
    EXPECT_EQ(CurrentId(temperature), bar->Value);
}

}  // namespace
