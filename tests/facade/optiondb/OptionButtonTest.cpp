// The option row over the program's option database and settings object:
// what it shows, what a toggle key writes, and a row without an option.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facade/optiondb/OptionButton.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Root.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "tests/facade/FacadeTestSupport.h"
#include "tests/kit/runtime/RuntimeSupport.h"

namespace {

// The picture option "VDEC sensitivity": three items coding 0, 1, 2.
constexpr int32_t VdecSensitivity = 0x0100001D;

// Shared by the listener's slots and the tests, and kept in firing order so that a test can check
// the sequence as well as the number of signals. It outlives a single test, which is why SetUp
// empties it.
std::vector<std::string> Fired;

// Derives from XObject so that its methods can be bound as slots. It ignores the sender and just
// logs which signal arrived.
class Listener : public Kit::XObject {
    KIT_CLASS(OptionButtonTest, Listener, Kit::XObject)
public:
    void Changed(Kit::XObject*) { Fired.push_back("changed"); }
    void Reset(Kit::XObject*) { Fired.push_back("reset"); }
};

class OptionButtonTest : public FacadeTest::Fixture {
protected:
    // The base fixture comes up before any object is created. The row must be on the screen and
    // focused by the end, because Press sends its keys through the screen and expects the row to
    // answer them.
    void SetUp() override
    {
        FacadeTest::Fixture::SetUp();
        Fired.clear();
        Screen = Kit::New<Core::Root>();
        Row = Kit::New<RuziRiv::OptionButton>();
        Slots = Kit::New<Listener>();
        Row->OnValueChanged = Kit::SlotOf(Slots.Get(), &Listener::Changed);
        Row->OnResetTimeout = Kit::SlotOf(Slots.Get(), &Listener::Reset);
        Screen->Add(Row);
        Screen->OnSetFocus(Row);
    }
    // Lets go of the screen, row and listener first, then runs one more turn while the base
    // fixture is still up, so that work left over from them is done before the surroundings go.
    void TearDown() override
    {
        Screen = Kit::Pin<Core::Root>();
        Row = Kit::Pin<RuziRiv::OptionButton>();
        Slots = Kit::Pin<Listener>();
        KitTest::RunTurn();
        FacadeTest::Fixture::TearDown();
    }
    // Sends a key press through the screen inside a runtime turn and returns the object that
    // handled it, or null when nobody did. The result leaves the lambda through the captured
    // local.
    Kit::XObject* Press(int code)
    {
        Kit::XObject* handler = nullptr;
        KitTest::RunTurn([&] { handler = Screen->DispatchEvent(Kit::New<Core::KeyEvent>()->Initialize(code, true)); });
        return handler;
    }

    Kit::Pin<Core::Root> Screen;
    Kit::Pin<RuziRiv::OptionButton> Row;
    Kit::Pin<Listener> Slots;
};

// With three items, right from item 2 wraps to 0 and left from 0 wraps back to 2. The setting is
// read after each key, so the row must write through and not just change its own index.
TEST_F(OptionButtonTest, ATogglePastTheLastItemWritesTheFirstThroughTheSettingsObject)
{
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    // Set before the row gets its option, so that index 2 below must have been read from the
    // setting.
    settings->OnSetVDECSensitivity(2);
    Row->OnSetOptionType(VdecSensitivity);
    EXPECT_EQ(Row->CurrentIndex(), 2);
    EXPECT_EQ(Row->ItemCount(), 3);
    const Kit::String last = Row->ValueText->OnGetString();
    EXPECT_FALSE(last.Length() == 0);

    EXPECT_EQ(Press(Core::KEY_RIGHT), Row.Get());
    EXPECT_EQ(Row->CurrentIndex(), 0);
    EXPECT_EQ(settings->OnGetVDECSensitivity(), 0);
    EXPECT_FALSE(Row->ValueText->OnGetString() == last);
    // Checked before the next key, because the log is not emptied between presses. One toggle
    // gives one of each signal, the change first.
    EXPECT_EQ(Fired, (std::vector<std::string> {"changed", "reset"}));

    EXPECT_EQ(Press(Core::KEY_LEFT), Row.Get());
    EXPECT_EQ(Row->CurrentIndex(), 2);
    EXPECT_EQ(settings->OnGetVDECSensitivity(), 2);
    EXPECT_EQ(Row->ValueText->OnGetString(), last);
    // Up is not a toggle key: neither the row nor the screen takes it.
    EXPECT_EQ(Press(Core::KEY_UP), nullptr);
}

// The id has no record, so there is nothing to step: the index stays 0 and the text stays "Value".
// The key still counts as handled and both signals still fire.
TEST_F(OptionButtonTest, ARowWithoutAnOptionKeepsItsIndexAndStillReports)
{
    Row->OnSetOptionType(0x7F7F7F7F);
    EXPECT_EQ(Press(Core::KEY_LEFT), Row.Get());
    EXPECT_EQ(Row->CurrentIndex(), 0);
    EXPECT_EQ(Row->ValueText->OnGetString(), "Value");
    EXPECT_EQ(Fired, (std::vector<std::string> {"changed", "reset"}));
}

// The arrows sit 7 pixels in from the row's edges, so in a row 490 wide the right one ends at 483.
// Losing the focus hides both arrows and returns the text to its default colour after the next
// turn.
TEST_F(OptionButtonTest, TheArrowsAndTheValueFollowTheFocusedLook)
{
    KitTest::RunTurn();
    EXPECT_TRUE(Row->LeftArrow->OnGetVisible() && Row->RightArrow->OnGetVisible());
    EXPECT_EQ(Row->ValueText->OnGetColor(), Colors::HighlightTextColor);
    EXPECT_EQ(Row->ValueText->OnGetBounds(), (Kit::Rect {0, 0, 490, 25}));
    EXPECT_EQ(Row->LeftArrow->OnGetBounds().Left, 7);
    EXPECT_EQ(Row->RightArrow->OnGetBounds().Right, 483);
    EXPECT_EQ(Row->HelpString, "Enter,Back");
    EXPECT_EQ(Row->HelpMask, 0x40200);

    KitTest::RunTurn([&] { Screen->OnSetFocus(nullptr); });
    EXPECT_FALSE(Row->LeftArrow->OnGetVisible() || Row->RightArrow->OnGetVisible());
    EXPECT_EQ(Row->ValueText->OnGetColor(), Colors::DefaultTextColor);
}

// A row sized and filled inside a posted signal is drawn before the refresh
// it posts runs: its value text has its box at once.
TEST_F(OptionButtonTest, ANewSizeLaysTheValueOutAtOnce)
{
    // The value box starts at 0,0 whatever the row's position: 720 - 510 gives 210 and 416 - 384
    // gives 32. No turn is run before the checks, so the layout can't be left to a posted refresh.
    Row->OnSetBounds({510, 384, 720, 416});
    EXPECT_EQ(Row->ValueText->OnGetBounds(), (Kit::Rect {0, 0, 210, 32}));
    EXPECT_EQ(Row->RightArrow->OnGetBounds().Right, 203);
}

// Uses the same 7 pixel margin, 150 - 7 = 143, but its own arrow bitmap and focused colour. It
// takes the focus from the fixture's row.
TEST_F(OptionButtonTest, TheSmallRowHasItsOwnSizeAndArrows)
{
    Kit::Pin<RuziRiv::STBOptionButton> row = Kit::New<RuziRiv::STBOptionButton>();
    KitTest::RunTurn([&] {
        Screen->Add(row);
        Screen->OnSetFocus(row);
    });
    EXPECT_EQ(row->OnGetBounds(), (Kit::Rect {0, 0, 150, 27}));
    EXPECT_EQ(row->RightArrow->OnGetBitmap(), &Bitmaps::ToggleButtonRightArrow);
    EXPECT_EQ(row->RightArrow->OnGetBounds().Right, 143);
    EXPECT_EQ(row->ValueText->OnGetColor(), Colors::VarnellMenuTextFocused);
    Screen->Remove(row);
}

}  // namespace
