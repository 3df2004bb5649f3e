// The button family: which look each state shows and in what order it is
// applied, when the look is refreshed, where background bitmaps go, check boxes.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/button/CheckBox.h"
#include "core/cursor/FocusFrame.h"
#include "core/cursor/Navigator.h"
#include "kit/resources/Bitmap.h"
#include "tests/core/primitives/ScreenTestSupport.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"  // prints rectangles

namespace {

// The names are literals, so views of them outlive every test.
std::vector<std::string_view> Calls;

// Bitmaps outlive the views that show them, as resources do.
Resources::Bitmap Looks(30, 30, 4);  // focused, non-focused, disabled, default
Resources::Bitmap NinePart(30, 30);
// 31 does not divide by 3, so unlike NinePart this bitmap cannot be cut into nine equal parts.
Resources::Bitmap Odd(31, 30);
// Small and Large differ in both width and height, so the icon's bounds show which of them was
// laid out.
Resources::Bitmap Small(20, 10);
Resources::Bitmap Large(40, 30);
Resources::Bitmap Checked(20, 20);
Resources::Bitmap Unchecked(20, 20);

// A button that records the look setters in the order they are called.
class RecordingButton : public ::Button::Button {
    KIT_CLASS(ButtonTest, RecordingButton, ::Button::Button)
public:
    void OnSetBackgroundBitmap(Resources::Bitmap* bitmap) override
    {
        // Each override records its name and then calls the base, so the button really takes on
        // the look and a test can check both the order and the result.
        Calls.push_back("bitmap");
        Button::OnSetBackgroundBitmap(bitmap);
    }
    void OnSetTextColor(Graphics::Color color) override
    {
        Calls.push_back("text colour");
        Button::OnSetTextColor(color);
    }
    void OnSetTextFont(Resources::FontStyle font) override
    {
        Calls.push_back("font");
        Button::OnSetTextFont(font);
    }
    void OnSetBackgroundColor(Graphics::Color color) override
    {
        Calls.push_back("background colour");
        Button::OnSetBackgroundColor(color);
    }
};

// Each state's look with its own caption colour.
enum : Graphics::Color {
    // The four values differ, so the caption's colour read back tells which look was applied last.
    kDisabled = 0xFF000010,
    kNonfocused = 0xFF000011,
    kDefault = 0xFF000012,
    kFocused = 0xFF000013
};

// Works for any button type with the four caption colours. They are set before the button joins
// its owner, so a look applied from then on already finds them.
template <class T>
T* MakeButton(Core::Group* owner, Kit::Rect bounds)
{
    T* button = Kit::New<T>();
    button->Disabled_TextColor = kDisabled;
    button->Nonfocused_TextColor = kNonfocused;
    button->Default_TextColor = kDefault;
    button->Focused_TextColor = kFocused;
    button->OnSetBounds(bounds);
    owner->Add(button);
    return button;
}

// Counts the activations that name the expected sender.
class Counter : public Kit::XObject {
    KIT_CLASS(ButtonTest, Counter, Kit::XObject)
public:
    // Activations must point to a counter before the slot can fire, as it is not checked for null.
    // A call with another sender adds 0.
    void Count(Kit::XObject* sender) { *Activations += sender == Box; }
    int* Activations = nullptr;
    Kit::XObject* Box = nullptr;
};

// Gives each test a page that is the root's focus, with two recording buttons of 200 x 40 on it,
// neither of them focused. Rectangles are given as left, top, right, bottom.
class ButtonTest : public ScreenTest::Fixture {
protected:
    void SetUp() override
    {
        ScreenTest::Fixture::SetUp();
        // Cleared before the buttons are made, so Calls may already hold entries from their
        // creation. A test that compares it clears it first.
        Calls.clear();
        Page = Kit::New<Core::Group>();
        Page->OnSetBounds({0, 0, 960, 540});
        Root->Add(Page);
        Root->OnSetFocus(Page);
        First = MakeButton<RecordingButton>(Page, {100, 50, 300, 90});
        Second = MakeButton<RecordingButton>(Page, {100, 100, 300, 140});
    }
    void TearDown() override
    {
        // The pins are members and would otherwise hold the views until the fixture object is
        // destroyed, which is after the base TearDown has run.
        First = Kit::Pin<RecordingButton>();
        Second = Kit::Pin<RecordingButton>();
        Page = Kit::Pin<Core::Group>();
        ScreenTest::Fixture::TearDown();
    }
    void Focus(Core::View* view)
    {
        // Sets the page's focused child, not the root's. While the page is off the focus path, the
        // view becomes the page's choice without showing the focused look.
        Turn([&] { Page->OnSetFocus(view); });
    }
    // Applies the look that holds now.
    void Relook(Button::ButtonClass* button)
    {
        // Asking inside a turn means the look has been applied by the time this returns, so
        // callers can check it directly.
        Turn([&] { button->PostRefresh(); });
    }

    Kit::Pin<Core::Group> Page;
    Kit::Pin<RecordingButton> First;
    Kit::Pin<RecordingButton> Second;
};

TEST_F(ButtonTest, EachStateAppliesItsLookInItsOwnOrder)
{
    First->OnSetUseBgImageFrame(true);
    // All four states share one bitmap of four frames, so the frame number alone shows which state
    // was applied: 0 focused, 1 non-focused, 2 disabled, 3 default.
    First->Disabled_Bitmap = First->Nonfocused_Bitmap = First->Default_Bitmap = First->Focused_Bitmap = &Looks;
    const std::vector<std::string_view> usual {"bitmap", "text colour", "font", "background colour"};
    // Only the focused look sets the background colour before the font.
    const std::vector<std::string_view> focused {"bitmap", "text colour", "background colour", "font"};
    struct Case {
        uint16_t State;
        std::vector<std::string_view> Order;
        Graphics::Color Caption;
        int32_t Frame;
    };
    const Case cases[] = {
        {Forms::CtrlStateDisabled, usual, kDisabled, 2},
        {Forms::CtrlStateNonfocused, usual, kNonfocused, 1},
        {Forms::CtrlStateDefault, usual, kDefault, 3},
        {Forms::CtrlStateFocused, focused, kFocused, 0},
    };
    for (const Case& c : cases) {
        Calls.clear();
        // Called directly rather than through a turn, so Calls holds the setters of this one state
        // and nothing else.
        First->RefreshCtrlState(c.State);
        EXPECT_EQ(Calls, c.Order) << "state " << c.State;
        EXPECT_EQ(First->Caption->OnGetColor(), c.Caption) << "state " << c.State;
        EXPECT_EQ(First->BgFrame->OnGetFrameNumber(), c.Frame) << "state " << c.State;
    }
    Calls.clear();
    // 4 matches none of the looks, so not one of the setters runs.
    First->RefreshCtrlState(4);
    EXPECT_TRUE(Calls.empty());

    // Without UseBgImageFrame the frame number stays.
    Second->Focused_Bitmap = &Looks;
    // The first refresh puts the bitmap in place. Frame 2 is then chosen by hand, and the second
    // refresh would set it back to 0 if it touched the frame number.
    Second->RefreshCtrlState(Forms::CtrlStateFocused);
    Second->BgFrame->OnSetFrameNumber(2);
    Second->RefreshCtrlState(Forms::CtrlStateFocused);
    EXPECT_EQ(Second->BgFrame->OnGetFrameNumber(), 2);
}

TEST_F(ButtonTest, AFocusedDisabledButtonShowsTheFocusedLookWithItsFrameAndArrows)
{
    Kit::Pin<Cursor::FocusFrame> frame = Kit::New<Cursor::FocusFrame>();
    Kit::Pin<Cursor::Navigator> arrows = Kit::New<Cursor::Navigator>();
    Page->Add(frame);
    Page->Add(arrows);
    First->FocusFrame = frame.Get();
    First->Navigator = arrows.Get();
    First->Up = true;
    First->Right = true;
    // Disabled first and focused afterwards: the focused look wins over the disabled one for as
    // long as the button has the focus.
    Turn([&] { First->OnSetIsDisabled(true); });
    Focus(First);
    EXPECT_EQ(First->Caption->OnGetColor(), kFocused);
    EXPECT_TRUE(frame->OnGetVisible());
    // The frame and the arrows are children of the page, like the button, so their bounds can be
    // compared with the button's directly.
    EXPECT_EQ(frame->OnGetClientBounds(), First->OnGetBounds());
    EXPECT_TRUE(arrows->OnGetVisible());
    EXPECT_EQ(arrows->OnGetClientBounds(), First->OnGetBounds());
    // The arrows shown are exactly the directions set on the button, here up and right.
    EXPECT_TRUE(arrows->OnGetUp() && arrows->OnGetRight());
    EXPECT_FALSE(arrows->OnGetDown() || arrows->OnGetLeft());

    // Second has no frame or arrows assigned, so they are hidden when First loses the focus
    // instead of moving along. First falls back to its disabled look.
    Focus(Second);
    EXPECT_EQ(First->Caption->OnGetColor(), kDisabled);
    EXPECT_FALSE(frame->OnGetVisible());
    EXPECT_FALSE(arrows->OnGetVisible());
    EXPECT_EQ(Second->Caption->OnGetColor(), kFocused);
}

TEST_F(ButtonTest, TheDefaultLookNeedsTheOwnersFocusWhileTheOwnerIsOffThePath)
{
    Kit::Pin<Core::Group> elsewhere = Kit::New<Core::Group>();
    Root->Add(elsewhere);
    // IsDefault alone does not decide the look: while First really has the focus, the focused look
    // comes first.
    First->OnSetIsDefault(true);
    Focus(First);
    EXPECT_EQ(First->Caption->OnGetColor(), kFocused);

    // The page leaves the focus path; First stays its focused child.
    Turn([&] { Root->OnSetFocus(elsewhere); });
    EXPECT_EQ(First->Caption->OnGetColor(), kDefault);

    // Another child becomes the page's focus: no default look any more.
    Focus(Second);
    Relook(First);
    EXPECT_EQ(First->Caption->OnGetColor(), kNonfocused);

    // The same focused-but-off-the-path button without IsDefault.
    Focus(First);
    Relook(First);
    EXPECT_EQ(First->Caption->OnGetColor(), kDefault);
    // Clearing IsDefault asks for the refresh itself, so no Relook is needed here.
    Turn([&] { First->OnSetIsDefault(false); });
    EXPECT_EQ(First->Caption->OnGetColor(), kNonfocused);
    Root->Remove(elsewhere);
}

TEST_F(ButtonTest, LooksFollowInTheNextTurnAndOnlyRealChangesAskForThem)
{
    // Uses up the refreshes asked for while the page was built. Without this turn a signal could
    // still be pending and the checks below would prove nothing.
    Turn();
    ASSERT_FALSE(Kit::IsSignalPending());
    First->OnSetIsDisabled(false);
    First->OnSetIsDefault(false);
    // Still 200 x 40 after the shift by 20, and the two setters above repeat the current values,
    // so none of the three calls asks for a refresh.
    First->OnSetBounds({120, 50, 320, 90});  // a move
    EXPECT_FALSE(Kit::IsSignalPending());

    First->OnSetIsDisabled(true);
    EXPECT_TRUE(Kit::IsSignalPending());
    EXPECT_EQ(First->Caption->OnGetColor(), kNonfocused) << "the look is applied later";
    Turn();
    EXPECT_EQ(First->Caption->OnGetColor(), kDisabled);

    // The width grows from 200 to 210, which changes the layout inside the button.
    First->OnSetBounds({120, 50, 330, 90});  // a size change
    EXPECT_TRUE(Kit::IsSignalPending());
    Turn();
    // The caption's bounds are relative to the button, so they start at 0, 0 wherever the button
    // stands.
    EXPECT_EQ(First->Caption->OnGetBounds(), (Kit::Rect {0, 0, 210, 40}));
}

TEST_F(ButtonTest, BackgroundBitmapsAreStretchedToTheButtonAsFrames)
{
    First->OnSetBackgroundBitmap(&NinePart);
    EXPECT_EQ(First->BgFrame->OnGetBitmap(), &NinePart);
    EXPECT_EQ(First->BgImage->OnGetBitmap(), nullptr);

    // A bitmap whose size does not cut into nine equal parts (the 110 x 27
    // dialog button behind a 180-px button) is stretched all the same.
    First->OnSetBackgroundBitmap(&Odd);
    EXPECT_EQ(First->BgFrame->OnGetBitmap(), &Odd);

    First->OnSetBackgroundBitmap(&NinePart);
    EXPECT_EQ(First->BgFrame->OnGetBitmap(), &NinePart);
    // Setting the frame's own bitmap again (a greyed row's look and its plain
    // look share one) leaves nothing above the frame, so the next state's
    // bitmap shows.
    First->OnSetBackgroundBitmap(&NinePart);
    EXPECT_EQ(First->BgImage->OnGetBitmap(), nullptr);
    First->OnSetBackgroundBitmap(&Odd);
    EXPECT_EQ(First->BgFrame->OnGetBitmap(), &Odd);
    EXPECT_EQ(First->BgImage->OnGetBitmap(), nullptr);

    // Null is a valid argument and empties the frame, so no earlier look stays visible.
    First->OnSetBackgroundBitmap(nullptr);
    EXPECT_EQ(First->BgImage->OnGetBitmap(), nullptr);
    EXPECT_EQ(First->BgFrame->OnGetBitmap(), nullptr);
}

TEST_F(ButtonTest, TheLayoutFillsTheControlInsideTheFrameAndHonoursTheTextGap)
{
    First->OnSetBounds({10, 10, 210, 50});
    First->Nonfocused_Bitmap = &NinePart;
    First->OnSetTextAlignH(Views::AlignLeft);
    First->OnSetTextGap(12);
    // The new gap and alignment are checked after a refresh, which is when the parts are laid out.
    Relook(First);
    // In a button of 200 x 40 the rectangle lies 10 pixels inside each edge, while the frame fills
    // the whole control. The gap moves only the caption's left edge, from 0 to 12; its right edge
    // stays at 200.
    EXPECT_EQ(First->BgRectangle->OnGetBounds(), (Kit::Rect {10, 10, 190, 30}));
    EXPECT_EQ(First->BgFrame->OnGetBounds(), (Kit::Rect {0, 0, 200, 40}));
    EXPECT_EQ(First->Caption->OnGetBounds(), (Kit::Rect {12, 0, 200, 40}));
    EXPECT_EQ(First->Caption->OnGetAlignH(), Views::AlignLeft);
}

TEST_F(ButtonTest, AnIconKeepsItsSizeCentredAndFollowsTheState)
{
    // The button is 100 x 50. Small (20 x 10) is centred at (100 - 20) / 2 = 40 and (50 - 10) / 2
    // = 20, and Large (40 x 30) at 30 and 10. Neither is stretched.
    Kit::Pin<Button::IconButton> row = MakeButton<Button::IconButton>(Page, {0, 200, 100, 50 + 200});
    row->Nonfocused_Icon = &Small;
    row->Focused_Icon = &Large;
    Relook(row);
    EXPECT_EQ(row->OnGetIcon(), &Small);
    EXPECT_EQ(row->IconImage->OnGetBounds(), (Kit::Rect {40, 20, 60, 30}));
    Focus(row);
    EXPECT_EQ(row->IconImage->OnGetBitmap(), &Large);
    EXPECT_EQ(row->IconImage->OnGetBounds(), (Kit::Rect {30, 10, 70, 40}));
}

TEST_F(ButtonTest, TheActivateKeyTogglesACheckBoxUnlessItIsDisabled)
{
    Kit::Pin<Button::CheckBox> box = MakeButton<Button::CheckBox>(Page, {0, 200, 40, 240});
    box->Checked_Bitmap = &Checked;
    box->UnCheck_Bitmap = &Unchecked;
    int activations = 0;
    Kit::Pin<Counter> counter = Kit::New<Counter>();
    // The counter writes to a local of this test, so the box must not fire once the test has
    // returned.
    counter->Activations = &activations;
    counter->Box = box.Get();
    box->OnActivate = Kit::SlotOf(counter.Get(), &Counter::Count);
    Focus(box);

    // Press answers with the view that took the key, or null if none did.
    EXPECT_EQ(Press(Core::KEY_OK), box.Get());
    EXPECT_TRUE(box->OnGetIsChecked());
    EXPECT_EQ(box->IconImage->OnGetBitmap(), &Checked);
    EXPECT_EQ(activations, 1);

    Turn([&] { box->OnSetIsDisabled(true); });
    // The disabled box still takes the key and reports the activation, so a handler of OnActivate
    // cannot conclude from the call that the check mark changed.
    EXPECT_EQ(Press(Core::KEY_OK), box.Get());
    EXPECT_TRUE(box->OnGetIsChecked()) << "a disabled box does not toggle";
    EXPECT_EQ(activations, 2) << "but it still fires OnActivate";

    EXPECT_EQ(Press(Core::KEY_OK, false), nullptr);
    EXPECT_EQ(Press(Core::KEY_LEFT), nullptr);
    // Setting the state from code swaps the bitmap but does not fire OnActivate, so the count
    // stays at 2.
    Turn([&] { box->OnSetIsChecked(false); });
    EXPECT_EQ(box->IconImage->OnGetBitmap(), &Unchecked);
    EXPECT_EQ(activations, 2);
}

}  // namespace
