// The on-screen keyboard: what it opens with, typing at the cursor, the
// accent mode, the key grid's wrap-around, the length limit, and the text
// it hands back to its caller.

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/keypad/KeyPad.h"
#include "nonmenu/system/HelpBar.h"
#include "resources/bitmaps/KeyPadBitmaps.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"

#include <optional>
#include <string>

namespace {

using namespace NonMenuTest;
using namespace ::Core;
using NonMenuSystem::KeyPad;

// The caller: a dialog on the default layer that listens for the text.
class Labeller : public NonMenuSystem::WidgetClass {
    KIT_CLASS(KeyPadTest, Labeller, NonMenuSystem::WidgetClass)
public:
    Labeller()
    {
        OnSetWinID(WinIDs::WIN_ID_InputLabelingDialog);
        OnSetTimeOutValue(0);
    }
    void Initialize(Primitives::KeyRoutingParameter* parameter) override
    {
        WidgetClass::Initialize(parameter);
        // The agent is shared and outlives a single caller, so this registration is paired with
        // the one undone in Close. Without that, a closed caller from an earlier case could still
        // be sent messages.
        MainApp::MessageAgent.Get()->Register(this);
    }
    void Close() override
    {
        WidgetClass::Close();
        MainApp::MessageAgent.Get()->UnRegister(this);
    }
    void HandleMessage(Structures::Message* message) override
    {
        // Other messages pass by uncounted, so Answers is the number of label messages alone.
        if (message->Id != Constants::MSG_LABEL_CHANGE)
            return;
        ++Answers;
        auto* text = Kit::Cast<Structures::RefString>(message->Data.Get());
        // A message without a text becomes nullopt, which is kept apart from an empty text. The
        // difference matters: leaving with Back gives nullopt, while confirming an emptied field
        // gives "".
        Label = text ? std::optional<Kit::String>(text->Value) : std::nullopt;
    }

    // OpenKeyPad creates a new caller each time, so this count starts at 0 for each opened
    // keyboard.
    int Answers = 0;
    std::optional<Kit::String> Label;
};

// Both forms are pinned, so a test can still look at them after they have closed, for example to
// check that the blink timer of a closed keypad has stopped.
class KeyPadTest : public NonMenuFixture {
protected:
    void TearDown() override
    {
        // Both pins are released before the base fixture cleans up, because the members themselves
        // live on until the fixture object is destroyed.
        keypad = Kit::Pin<KeyPad>();
        caller = Kit::Pin<Primitives::KeyRoutingForm>();
        NonMenuFixture::TearDown();
    }
    // Opens the caller, then the keyboard for it.
    KeyPad* OpenKeyPad(const char* text, int32_t maxLength = 10, bool noAccents = false, const char* withheld = "")
    {
        // The caller has to be open first: the keyboard is placed above it, and it must already be
        // registered to receive the answer.
        caller = ChangeState(Kit::New<SubSystem::State>(&Labeller::ClassOf()));
        // The box carries what the caller asks for: its number is the length limit, Text the
        // initial text, Flag bars the accents, and Withheld lists the characters that no key may
        // offer.
        auto* box = Kit::New<RuziRiv::UserRefInt>(maxLength, Constants::MSG_FROM_NONMENUSYSTEM);
        box->Text = text;
        box->Flag = noAccents;
        box->Withheld = withheld;
        auto* state = Kit::New<SubSystem::State>(&KeyPad::ClassOf(), box);
        state->PrevState = &Labeller::ClassOf();
        keypad = Kit::Cast<KeyPad>(ChangeState(state).Get());
        return keypad.Get();
    }
    // Looks the keyboard up by its window ID, so it returns null once the keyboard has closed. The
    // pinned keypad member goes on pointing to the closed form, which is why tests check closing
    // through this method.
    KeyPad* Shown() { return Kit::Cast<KeyPad>(Find(WinIDs::WIN_ID_KeyPad)); }
    Labeller* Caller() { return Kit::Cast<Labeller>(caller.Get()); }
    Kit::String Focused()
    {
        NonMenuSystem::KeyboardForm& keyboard = *keypad->Keyboard;
        auto* key = keyboard.ButtonAt(keyboard.FocusedIndex());
        // A missing key gives a readable text instead of a null access, so a failed comparison
        // shows that nothing had the focus.
        return key ? key->OnGetText() : Kit::String("(none)");
    }
    // The keys of the grid as one text.
    Kit::String Keys()
    {
        Kit::String keys;
        for (int n = 0; n < keypad->Keyboard->Buttons.Count(); ++n)
            keys += keypad->Keyboard->Buttons.At(n)->OnGetText();
        return keys;
    }
    // Shares its name with the method above but does a different job: without arguments Keys()
    // reads the grid, with a list of codes it sends those keys in order.
    void Keys(std::initializer_list<int> codes)
    {
        for (int code : codes)
            Dispatch(Key(code));
    }
    // Puts the focus on the key showing `character`.
    void FocusKey(const char* character)
    {
        // Moves the focus directly instead of walking there with arrows, so tests do not depend on
        // where it was. The search covers just the keys shown at the moment, so the right
        // character set must be on screen first. If no key matches, the focus stays put and the
        // check at the end fails. That ASSERT_EQ also requires the helper to return void.
        NonMenuSystem::KeyboardForm& keyboard = *keypad->Keyboard;
        for (int n = 0; n < keyboard.Buttons.Count(); ++n)
            if (keyboard.Buttons.At(n)->OnGetText() == Kit::String(character))
                KitTest::RunTurn([&] { keyboard.OnSetFocus(keyboard.Buttons.At(n)); });
        ASSERT_EQ(Focused(), Kit::String(character));
    }
    // Types the key showing `character`.
    void Type(const char* character)
    {
        FocusKey(character);
        Dispatch(Key(KEY_OK));
    }
    NonMenuSystem::HelpBar* Help() { return Kit::Cast<NonMenuSystem::HelpBar>(Find(WinIDs::WIN_ID_HelpBar)); }

    Kit::Pin<Primitives::KeyRoutingForm> caller;
    Kit::Pin<KeyPad> keypad;
};

TEST_F(KeyPadTest, OpensAboveItsCallerWithTheCursorAfterTheTextInUpperCase)
{
    ASSERT_NE(OpenKeyPad("HDMI"), nullptr);
    EXPECT_EQ(Shown(), keypad.Get());
    EXPECT_EQ(keypad->OnGetLayer(), Layers::LAYER_G);
    EXPECT_TRUE(Caller()->IsOpen()) << "the caller on the lower layer stays open";
    EXPECT_EQ(keypad->OnGetLabelString(), Kit::String("HDMI"));
    // The cursor position counts the characters before it, so after the four letters of "HDMI" it
    // is 4.
    EXPECT_EQ(keypad->OnGetCursorPos(), 4);
    EXPECT_EQ(keypad->OnGetKeyboardMode(), NonMenuSystem::KeyboardModeUpper);
    EXPECT_EQ(Keys(), Kit::String("ABCDEFGHIJKLMNOPQRSTUVWXYZ "));
    EXPECT_EQ(Focused(), Kit::String("A"));
    // The button of the current mode has the focus version of its icon and the other one the plain
    // version. Index 0 is upper case and index 1 lower case.
    EXPECT_EQ(keypad->ModeButtons.At(0)->OnGetIcon(), &Bitmaps::KeyPadUpperAFocus);
    EXPECT_EQ(keypad->ModeButtons.At(1)->OnGetIcon(), &Bitmaps::KeyPadLowerA);
}

TEST_F(KeyPadTest, TheHelpBarOffersTheAccentKeyOnlyWhenTheCallerAllowsIt)
{
    struct Case {
        bool NoAccents;
        int32_t Mask;
        const char* Labels;
    };
    // The two masks differ in the single bit 0x4000, which belongs to the accent key. The label
    // list loses its "âëí" entry together with that bit, so mask and labels have to change in
    // step.
    const Case cases[] = {
        {false, 0xF203, "Cursor,Input,Enter,Delete,Mode,âëí,Done"},
        {true, 0xB203, "Cursor,Input,Enter,Delete,Mode,Done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Labels);
        OpenKeyPad("", 10, c.NoAccents);
        ASSERT_NE(Help(), nullptr);
        EXPECT_EQ(static_cast<int32_t>(Help()->HelpButtonMask), c.Mask);
        EXPECT_EQ(Help()->HelpStringList, Kit::String(c.Labels));
        EXPECT_EQ(keypad->OnGetLatinAllowed(), !c.NoAccents);
        // Digits and symbols never offer accents.
        Keys({KEY_FUNC2, KEY_FUNC2});
        EXPECT_EQ(static_cast<int32_t>(Help()->HelpButtonMask), 0xB203);
        CloseAll();
    }
}

TEST_F(KeyPadTest, AnAccentReplacesTheLetterJustTyped)
{
    OpenKeyPad("");
    Dispatch(Key(KEY_FUNC2));  // lower case
    Type("e");
    Dispatch(Key(KEY_FUNC4));
    EXPECT_TRUE(keypad->OnGetIsLatinMode());
    // The grid now offers the typed letter followed by its accented forms, with the focus on the
    // plain letter.
    EXPECT_EQ(Keys(), Kit::String("eèéêë"));
    EXPECT_EQ(Focused(), Kit::String("e"));
    // The accent bit is also cleared while the accents themselves are on screen.
    EXPECT_EQ(static_cast<int32_t>(Help()->HelpButtonMask), 0xB203);
    EXPECT_TRUE(keypad->EditButton->AccentHighlight->OnGetVisible());
    EXPECT_EQ(keypad->EditButton->AccentHighlight->OnGetString(), Kit::String("e"));
    // Green does nothing while accents show.
    Dispatch(Key(KEY_FUNC2));
    EXPECT_EQ(Keys(), Kit::String("eèéêë"));

    // The accented letter takes the place of the "e" typed before: the text stays one character
    // long and the cursor stays at 1, where a plain insertion would give "eé" and 2. Accepting it
    // also ends the accent mode, and the lower-case grid returns with the focus on the base
    // letter.
    Type("é");
    EXPECT_EQ(keypad->OnGetLabelString(), Kit::String("é"));
    EXPECT_EQ(keypad->OnGetCursorPos(), 1);
    EXPECT_FALSE(keypad->OnGetIsLatinMode());
    EXPECT_FALSE(keypad->EditButton->AccentHighlight->OnGetVisible());
    EXPECT_EQ(Keys(), Kit::String("abcdefghijklmnopqrstuvwxyz "));
    EXPECT_EQ(Focused(), Kit::String("e"));
    EXPECT_EQ(static_cast<int32_t>(Help()->HelpButtonMask), 0xF203);
}

TEST_F(KeyPadTest, YellowLeavesTheAccentsAndAnyCursorMoveDoesToo)
{
    struct Case {
        const char* Name;
        int LeavingKey;
    };
    const Case cases[] = {{"yellow", KEY_FUNC4}, {"rewind", KEY_REWIND}, {"previous", KEY_PREVIOUS}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The text begins with "x" so that there is a character before the typed "O". Leaving the
        // accent mode must keep both, giving "xO", whichever key is used.
        OpenKeyPad("x");
        Type("O");
        Dispatch(Key(KEY_FUNC4));
        // "Œ" is no 8-bit character: no store of the set keeps it.
        ASSERT_EQ(Keys(), Kit::String("OÒÓÔÕÖ"));
        Dispatch(Key(c.LeavingKey));
        EXPECT_FALSE(keypad->OnGetIsLatinMode());
        EXPECT_EQ(Keys(), Kit::String("ABCDEFGHIJKLMNOPQRSTUVWXYZ "));
        EXPECT_EQ(Focused(), Kit::String("O"));
        EXPECT_EQ(keypad->OnGetLabelString(), Kit::String("xO"));
        CloseAll();
    }
}

TEST_F(KeyPadTest, YellowDoesNothingAfterAKeyWithoutAccents)
{
    struct Case {
        const char* Name;
        int Mode;  // green presses before typing
        const char* Typed;
        bool Digit;
    };
    // The number of green presses picks the set: 0 stays in upper case, 1 gives lower case and 3
    // the symbols. In the last case the "a" does have accents, but the 7 typed after it is the
    // latest character, so yellow must not go back to the "a".
    const Case cases[] = {
        {"b", 1, "b", false},
        // Their one accented form ("ğ", "Ş") is no 8-bit character.
        {"g", 1, "g", false},
        {"S", 0, "S", false},
        {"space", 0, " ", false},
        {"symbol", 3, "#", false},
        {"digit key", 1, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenKeyPad("");
        for (int n = 0; n < c.Mode; ++n)
            Dispatch(Key(KEY_FUNC2));
        if (c.Digit) {
            // A letter with accents, then a digit typed with the number keys.
            Type("a");
            Dispatch(Key(KEY_7));
        } else {
            Type(c.Typed);
        }
        // The grid is recorded just before yellow is pressed, so the comparison works for
        // whichever set the case has chosen.
        const Kit::String keys = Keys();
        Dispatch(Key(KEY_FUNC4));
        EXPECT_FALSE(keypad->OnGetIsLatinMode());
        EXPECT_EQ(Keys(), keys);
        CloseAll();
    }
}

// A caller whose store cannot keep some characters withholds them: no key
// offers them, the others keep their order, and the grid closes up.
TEST_F(KeyPadTest, NoKeyOffersACharacterTheCallerWithholds)
{
    struct Case {
        const char* Withheld;
        const char* Symbols;
        const char* LastRow;
    };
    // The full set has 33 keys, which fill four rows and leave 5 in the last. Withholding one
    // character leaves 32 keys and a last row of 4; withholding two leaves 31 and a last row of 3.
    // The string "]>" is not in grid order, so the order of the withheld characters must not
    // matter.
    const Case cases[] = {
        {"", "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ ", "{|}~ "},
        {">", "!\"#$%&'()*+,-./:;<=?@[\\]^_`{|}~ ", "|}~ "},
        {"]>", "!\"#$%&'()*+,-./:;<=?@[\\^_`{|}~ ", "}~ "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Withheld);
        OpenKeyPad("", 10, false, c.Withheld);
        Keys({KEY_FUNC2, KEY_FUNC2, KEY_FUNC2});
        EXPECT_EQ(Keys(), Kit::String(c.Symbols));
        // Seven keys a row: the last row holds what is left.
        const int count = keypad->Keyboard->Buttons.Count();
        Kit::String last;
        // Starts at the first key of the last row. With 33 keys the remainder is 5, so it starts
        // at index 28. A remainder of 0 would mean a full last row, hence the 7.
        for (int n = count - (count % 7 ? count % 7 : 7); n < count; ++n)
            last += keypad->Keyboard->Buttons.At(n)->OnGetText();
        EXPECT_EQ(last, Kit::String(c.LastRow));
        // Typing the key after a withheld one types that key.
        Type("?");
        EXPECT_EQ(keypad->OnGetLabelString(), Kit::String("?"));
        CloseAll();
    }
}

TEST_F(KeyPadTest, TheArrowsWrapWithinTheRowOrColumn)
{
    struct Case {
        const char* From;
        int Arrow;
        const char* To;
    };
    // The 27 upper-case keys form the rows A to G, H to N, O to U, and V to Z with the space. The
    // last row has six keys, so the seventh column ends at "U": Down from there wraps to "G", and
    // Up from "G" goes to "U". In the first column Up from "A" reaches "V".
    const Case cases[] = {
        {"U", KEY_DOWN, "G"},  // the fourth row has no key under "U"
        {"N", KEY_DOWN, "U"}, {"Z", KEY_RIGHT, " "}, {" ", KEY_RIGHT, "V"}, {"V", KEY_LEFT, " "},
        {"A", KEY_LEFT, "G"}, {"A", KEY_UP, "V"},    {"G", KEY_UP, "U"},    {"V", KEY_DOWN, "A"},
    };
    OpenKeyPad("");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.From) + " " + std::to_string(c.Arrow));
        // Sets the starting key afresh, so the cases do not depend on each other although they
        // share one open keyboard.
        FocusKey(c.From);
        Dispatch(Key(c.Arrow));
        EXPECT_EQ(Focused(), Kit::String(c.To));
    }
}

TEST_F(KeyPadTest, GreenStepsThroughTheFourSetsLaidOutSevenToARow)
{
    struct Case {
        uint8_t Mode;
        int Count;
        Resources::Bitmap* LitIcon;
    };
    // Listed in the order in which green reaches them from upper case. The last entry is upper
    // case again, so the loop also checks that the cycle closes.
    const Case cases[] = {
        {NonMenuSystem::KeyboardModeLower, 27, &Bitmaps::KeyPadLowerAFocus},
        {NonMenuSystem::KeyboardModeNumber, 10, &Bitmaps::KeyPadNumFocus},
        {NonMenuSystem::KeyboardModeSymbol, 33, &Bitmaps::KeyPadSymbolFocus},
        {NonMenuSystem::KeyboardModeUpper, 27, &Bitmaps::KeyPadUpperAFocus},
    };
    OpenKeyPad("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mode);
        Dispatch(Key(KEY_FUNC2));
        EXPECT_EQ(keypad->OnGetKeyboardMode(), c.Mode);
        ASSERT_EQ(keypad->Keyboard->Buttons.Count(), c.Count);
        EXPECT_EQ(keypad->Keyboard->FocusedIndex(), 0);
        // Each mode is a single bit, and the position of that bit is the index of its mode button.
        EXPECT_EQ(keypad->ModeButtons.At(__builtin_ctz(c.Mode))->OnGetIcon(), c.LitIcon);
        // Key n stands in row n / 7, column n % 7, 28 pixels apart.
        for (int n = 0; n < c.Count; ++n) {
            const Kit::Rect bounds = keypad->Keyboard->ButtonAt(n)->OnGetBounds();
            // Key 8, for example, stands in row 1 and column 1, so its bounds are 28, 28, 55, 55.
            // The right edge lies 27 past the left one, and the next key starts one pixel further.
            EXPECT_EQ(bounds, (Kit::Rect {n % 7 * 28, n / 7 * 28, n % 7 * 28 + 27, n / 7 * 28 + 27})) << n;
        }
    }
    // The loop ended in upper case, so three more presses pass lower case and digits and arrive at
    // the symbols.
    Dispatch(Key(KEY_FUNC2));
    Dispatch(Key(KEY_FUNC2));
    Dispatch(Key(KEY_FUNC2));
    EXPECT_EQ(Keys(), Kit::String("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ "));
}

TEST_F(KeyPadTest, NumberKeysAndTheEraseKeyWorkAtTheCursor)
{
    OpenKeyPad("HDMI");
    struct Step {
        int Code;
        const char* Text;
        int Cursor;
    };
    // The steps build on each other. Two steps back from the end put the cursor at 2, so the digit
    // lands inside the text as "HD1MI" and the cursor moves to 3. Erasing takes the character
    // before the cursor: at 2 in "2HD1MI" it removes the "H" and leaves the cursor at 1. At both
    // ends a further move leaves the position unchanged.
    const Step steps[] = {
        {KEY_REWIND, "HDMI", 3},    {KEY_REWIND, "HDMI", 2}, {KEY_1, "HD1MI", 3},
        {KEY_PREVIOUS, "HD1MI", 0}, {KEY_FUNC1, "HD1MI", 0},  // nothing before the cursor
        {KEY_REWIND, "HD1MI", 0},   {KEY_2, "2HD1MI", 1},    {KEY_FAST_FORWARD, "2HD1MI", 2},
        {KEY_FUNC1, "2D1MI", 1},    {KEY_NEXT, "2D1MI", 5},  {KEY_FAST_FORWARD, "2D1MI", 5},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Code);
        Dispatch(Key(step.Code));
        EXPECT_EQ(keypad->OnGetLabelString(), Kit::String(step.Text));
        EXPECT_EQ(keypad->OnGetCursorPos(), step.Cursor);
    }
}

TEST_F(KeyPadTest, AFullTextTakesNoMoreKeysNotEvenAnAccent)
{
    OpenKeyPad("", 2);
    Dispatch(Key(KEY_FUNC2));
    Type("a");
    Type("e");
    ASSERT_EQ(keypad->OnGetLabelString(), Kit::String("ae"));
    // The focus is still on "e", so this press would add another "e" if the limit of 2 did not
    // hold.
    Dispatch(Key(KEY_OK));
    EXPECT_EQ(keypad->OnGetLabelString(), Kit::String("ae"));
    Dispatch(Key(KEY_FUNC4));
    ASSERT_TRUE(keypad->OnGetIsLatinMode());
    // Yellow still opens the accents of the last letter, but a full text refuses even the
    // replacement, although it would not make the text longer. The accent mode stays on as nothing
    // was accepted, so yellow is needed to leave it before the number key is tried.
    Type("ê");
    EXPECT_EQ(keypad->OnGetLabelString(), Kit::String("ae"));
    EXPECT_TRUE(keypad->OnGetIsLatinMode());
    Dispatch(Key(KEY_FUNC4));
    Dispatch(Key(KEY_5));
    EXPECT_EQ(keypad->OnGetLabelString(), Kit::String("ae"));

    // A longer initial text is cut to the limit.
    CloseAll();
    OpenKeyPad("ABCDEFG", 4);
    EXPECT_EQ(keypad->OnGetLabelString(), Kit::String("ABCD"));
    EXPECT_EQ(keypad->OnGetCursorPos(), 4);
}

TEST_F(KeyPadTest, DoneHandsTheTextBackAndBackHandsNothing)
{
    struct Case {
        const char* Name;
        const char* Initial;
        std::initializer_list<int> Typing;
        int Closing;
        std::optional<Kit::String> Label;
    };
    // In the first case OK types the focused "A", green switches to lower case with the focus on
    // "a", Right moves to "b", OK types it, and the number key adds "1". The second case erases
    // its one character and still hands back a text, an empty one. In the third, OK adds a letter
    // to "Cable", and Back then drops the whole edit.
    const Case cases[] = {
        {"typed", "", {KEY_OK, KEY_FUNC2, KEY_RIGHT, KEY_OK, KEY_1}, KEY_FUNC3, Kit::String("Ab1")},
        {"emptied", "A", {KEY_FUNC1}, KEY_FUNC3, Kit::String("")},
        {"back", "Cable", {KEY_OK}, KEY_BACK, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenKeyPad(c.Initial);
        for (int code : c.Typing)
            Dispatch(Key(code));
        Dispatch(Key(c.Closing));
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_FALSE(keypad->EditButton->BlinkTimer->OnGetEnabled()) << "a closed keypad stops blinking";
        // Back sends a message too, one without a text, so the caller gets exactly one answer in
        // each case.
        ASSERT_EQ(Caller()->Answers, 1);
        EXPECT_EQ(Caller()->Label, c.Label);
        EXPECT_TRUE(Caller()->IsOpen());
        CloseAll();
    }
}

TEST_F(KeyPadTest, TheCursorBlinksAndTheKeypadClosesAfterAMinute)
{
    OpenKeyPad("TV");
    Views::Line& cursor = *keypad->EditButton->Cursor;
    EXPECT_TRUE(cursor.OnGetVisible());
    // The cursor changes between shown and hidden every 600 ms, so two such steps bring it back.
    Advance(600);
    EXPECT_FALSE(cursor.OnGetVisible());
    Advance(600);
    EXPECT_TRUE(cursor.OnGetVisible());
    // Each key restarts the time-out.
    Advance(50000);
    Dispatch(Key(KEY_RIGHT));
    Advance(50000);
    EXPECT_EQ(Shown(), keypad.Get());
    Advance(10000);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(keypad->EditButton->BlinkTimer->OnGetEnabled());
}

TEST_F(KeyPadTest, ALongTextScrollsAndTheArrowsShowWhereTextIsHidden)
{
    // Called before the keyboard opens, because the positions checked below depend on the width of
    // the text.
    GraphicsTest::UiFont();
    // The text has 30 characters, so the limit is raised to 40; the helper's default of 10 would
    // cut it to "The quick " and leave far less to scroll.
    OpenKeyPad("The quick brown fox jumps over", 40);
    NonMenuSystem::KeyPadEditButton& field = *keypad->EditButton;
    // The cursor at the end stands at the right margin; the start is hidden.
    EXPECT_EQ(field.Cursor->OnGetBounds().Left, 194 - 6);
    EXPECT_TRUE(keypad->LeftArrow->OnGetVisible());
    EXPECT_FALSE(keypad->RightArrow->OnGetVisible());
    // Jumping to the start scrolls the text back to the left margin, so the hidden part is now on
    // the right and the two arrows change places.
    Dispatch(Key(KEY_PREVIOUS));
    EXPECT_EQ(field.Cursor->OnGetBounds().Left, 6);
    EXPECT_EQ(field.Caption->OnGetBounds().Left, 6);
    EXPECT_FALSE(keypad->LeftArrow->OnGetVisible());
    EXPECT_TRUE(keypad->RightArrow->OnGetVisible());
}

TEST_F(KeyPadTest, OpenedByNameWithoutACallersBoxItStartsEmptyWithTheDefaultLimit)
{
    // The other subsystems find the class by its name.
    const Kit::Class* found = Kit::FindClass("NonMenuSystem::KeyPad");
    ASSERT_EQ(found, &KeyPad::ClassOf());
    // The state carries no box, so the keyboard has to fall back on its own defaults: an empty
    // text, a limit of 100 and accents allowed. That limit differs from the 10 that OpenKeyPad
    // passes when a test names none.
    Kit::Pin<Primitives::KeyRoutingForm> form = ChangeState(Kit::New<SubSystem::State>(found));
    keypad = Kit::Cast<KeyPad>(form.Get());
    ASSERT_NE(keypad.Get(), nullptr);
    EXPECT_EQ(keypad->OnGetLabelString(), Kit::String());
    EXPECT_EQ(keypad->OnGetMaxLabelLength(), 100);
    EXPECT_TRUE(keypad->OnGetLatinAllowed());
    EXPECT_EQ(Focused(), Kit::String("A"));
}

}  // namespace
