// The product's buttons, check boxes, colour swatch and PIN entry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facade/widgets/Button.h"
#include "facade/widgets/CheckBoxButton.h"
#include "facade/widgets/ColorButton.h"
#include "facade/widgets/PinEntry.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "tests/core/primitives/ScreenTestSupport.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"  // prints rectangles

namespace {

// Places single controls on a test screen, changes their state and reads back the bounds, colours,
// bitmaps and captions that result. The base fixture supplies the root, and this one hangs a
// focused 960 by 540 group under it for the controls to live in. State changes run inside Turn, so
// the looks are read after the screen has worked through them. The PIN tests build on the same
// fixture and send keys with Press, collecting what the entry reports through its slots in one
// shared list.
class ProductControlsTest : public ScreenTest::Fixture {
protected:
    void SetUp() override
    {
        // Root belongs to the base fixture, so the base has to be set up before the group can be
        // added to it.
        ScreenTest::Fixture::SetUp();
        Page = Kit::New<Core::Group>();
        Page->OnSetBounds({0, 0, 960, 540});
        Root->Add(Page);
        // Puts the group on the focus path; the tests then only choose the focused control inside
        // the group.
        Root->OnSetFocus(Page);
    }
    void TearDown() override
    {
        Root->Remove(Page);
        // Assigning an empty pin lets go of the group while the base fixture is still up.
        Page = Kit::Pin<Core::Group>();
        ScreenTest::Fixture::TearDown();
    }
    template <class T>
    T* Place(Kit::Point at)
    {
        // The control decides its own size and the caller gives only the top left corner: a
        // control 110 wide placed at X 10 gets Left 10 and Right 120.
        T* control = Kit::New<T>();
        const Kit::Point size = control->OnGetSize();
        control->OnSetBounds({at.X, at.Y, at.X + size.X, at.Y + size.Y});
        Page->Add(control);
        return control;
    }

    Kit::Pin<Core::Group> Page;
};

TEST_F(ProductControlsTest, TheDialogButtonShowsItsCaptionBelowTheTopAndItsFocusedLook)
{
    Kit::Pin<RuziRiv::Button> button = Place<RuziRiv::Button>({10, 10});
    Kit::Pin<RuziRiv::Button> other = Place<RuziRiv::Button>({10, 50});
    Turn([&] { Page->OnSetFocus(button); });
    // Child bounds are relative to the button: it stands at {10, 10}, yet its caption starts at 0,
    // 2.
    EXPECT_EQ(button->Caption->OnGetBounds(), (Kit::Rect {0, 2, 110, 27}));
    EXPECT_EQ(button->Caption->OnGetString(), "Text");
    EXPECT_EQ(button->Caption->OnGetColor(), Colors::VarnellMenuTextFocused);
    EXPECT_EQ(button->BgFrame->OnGetBitmap(), &Bitmaps::DialogButtonFocus);
    EXPECT_EQ(other->Caption->OnGetColor(), Colors::DefaultTextColor);
}

TEST_F(ProductControlsTest, ACaptionedCheckBoxTurnsGreyWhenFocusedWhileDisabled)
{
    Kit::Pin<RuziRiv::CheckBoxWithCaption> box = Place<RuziRiv::CheckBoxWithCaption>({10, 10});
    Kit::Pin<RuziRiv::CheckBoxWithCaption> other = Place<RuziRiv::CheckBoxWithCaption>({10, 50});
    Turn([&] { Page->OnSetFocus(box); });
    EXPECT_EQ(box->Caption->OnGetColor(), Colors::HighlightTextColor);
    EXPECT_EQ(box->IconImage->OnGetBitmap(), &Bitmaps::CheckBox);
    EXPECT_EQ(box->IconImage->OnGetBounds().Left, 5);
    EXPECT_EQ(box->Caption->OnGetBounds().Left, 33);
    EXPECT_EQ(box->HelpMask, 0x40200);
    EXPECT_EQ(box->HelpString, "Select/Deselect,Back");

    // Disabling happens while the box still has the focus, so grey has to win over the highlight
    // colour seen just before.
    Turn([&] { box->OnSetIsDisabled(true); });
    EXPECT_EQ(box->Caption->OnGetColor(), Colors::DisableTextColor);
    Turn([&] { Page->OnSetFocus(other); });
    EXPECT_EQ(box->Caption->OnGetColor(), Colors::DisableTextColor);
    // The second box turning to the highlight colour proves that the focus really moved, so the
    // grey above belongs to an unfocused box as well.
    EXPECT_EQ(other->Caption->OnGetColor(), Colors::HighlightTextColor);
}

TEST_F(ProductControlsTest, TheColourSwatchFillsTheButtonInsideItsMargin)
{
    Kit::Pin<RuziRiv::ColorButton> button = Place<RuziRiv::ColorButton>({0, 0});
    button->OnSetColor(0xFF00FF00);
    Turn();
    EXPECT_EQ(button->Swatch->OnGetBounds(), (Kit::Rect {5, 5, 27, 27}));
    EXPECT_EQ(button->Swatch->OnGetColor(), 0xFF00FF00u);
}

// Lives outside the fixture and so outlasts a single test; SetUp has to empty it or calls from an
// earlier test would be counted.
std::vector<std::string> Fired;

// Records the slots of a PIN entry.
class Listener : public Kit::XObject {
    KIT_CLASS(ProductControlsTest, Listener, Kit::XObject)
public:
    void Complete(Kit::XObject*) { Fired.push_back("complete"); }
    void Previous(Kit::XObject*) { Fired.push_back("previous"); }
};

class PinEntryTest : public ProductControlsTest {
protected:
    void SetUp() override
    {
        ProductControlsTest::SetUp();
        Fired.clear();
        Entry = Place<RuziRiv::PinEntry>({100, 100});
        Slots = Kit::New<Listener>();
        // Both slots point at the same listener, so the order in Fired is the order in which the
        // entry reported.
        Entry->OnCompleteEntry = Kit::SlotOf(Slots.Get(), &Listener::Complete);
        Entry->OnPrevPin = Kit::SlotOf(Slots.Get(), &Listener::Previous);
        Page->OnSetFocus(Entry);
    }
    void TearDown() override
    {
        Entry = Kit::Pin<RuziRiv::PinEntry>();
        Slots = Kit::Pin<Listener>();
        ProductControlsTest::TearDown();
    }
    // The captions of the four boxes, and which has the focus.
    std::string Shown()
    {
        std::string shown;
        for (int i = 0; i < RuziRiv::PinEntry::BoxCount; ++i) {
            const std::string caption = Entry->Box(i)->OnGetText().ToUtf8();
            // The focused box gets a "<" behind its caption: an empty focused box reads "[<]", a
            // filled one "[*<]".
            shown += "[" + caption + (Entry->OnGetFocus() == Entry->Box(i) ? "<" : "") + "]";
        }
        return shown;
    }

    Kit::Pin<RuziRiv::PinEntry> Entry;
    Kit::Pin<Listener> Slots;
};

TEST_F(PinEntryTest, DigitsShowAsMasksAndTheFourthCompletesTheEntry)
{
    std::vector<int32_t> lefts;
    for (int i = 0; i < RuziRiv::PinEntry::BoxCount; ++i)
        lefts.push_back(Entry->Box(i)->OnGetBounds().Left);
    // The boxes are 35 apart, measured from the entry's own left edge and not from the X of 100 it
    // was placed at.
    EXPECT_EQ(lefts, (std::vector<int32_t> {36, 71, 106, 141}));
    EXPECT_EQ(Shown(), "[<][][][]");

    // Press returns the object that took the key, so getting the entry back means that it used the
    // digit itself.
    for (int code : {Core::KEY_1, Core::KEY_2, Core::KEY_3})
        EXPECT_EQ(Press(code), Entry.Get());
    EXPECT_EQ(Shown(), "[*][*][*][<]");
    EXPECT_TRUE(Fired.empty());
    Press(Core::KEY_4);
    // With no fifth box to move to, the focus stays on the fourth after its digit.
    EXPECT_EQ(Shown(), "[*][*][*][*<]");
    EXPECT_EQ(Fired, (std::vector<std::string> {"complete"}));
    EXPECT_EQ(Entry->CurrentPin(), "1234");

    // LEFT on the filled last box empties it and keeps the focus there; it does not report
    // "previous".
    Press(Core::KEY_LEFT);
    EXPECT_EQ(Shown(), "[*][*][*][<]");
    Entry->Clear();
    EXPECT_EQ(Shown(), "[<][][][]");
    // In the empty first box there is nothing left to erase, so this time LEFT reports "previous".
    Press(Core::KEY_LEFT);
    EXPECT_EQ(Shown(), "[<][][][]");
    EXPECT_EQ(Fired, (std::vector<std::string> {"complete", "previous"}));
    EXPECT_EQ(Press(Core::KEY_OK), nullptr) << "OK goes on to the dialog";
}

TEST_F(PinEntryTest, NoTraceEverHoldsTheDigits)
{
    std::vector<std::string> traces;
    auto old = Kit::SetTraceSink([&](std::string_view line) { traces.emplace_back(line); });
    for (int code : {Core::KEY_7, Core::KEY_3, Core::KEY_5, Core::KEY_9})
        Press(code);
    // The sink writes into the local vector by reference, so the old one is put back before that
    // vector goes away.
    Kit::SetTraceSink(old);
    for (const std::string& line : traces)
        EXPECT_EQ(line.find("7359"), std::string::npos) << line;
}

}  // namespace
