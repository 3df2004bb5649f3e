// The number and text spinners and the digit text field: what each key does
// to the value and the caption.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/button/NumberSpinner.h"
#include "core/button/TextEdit.h"
#include "core/button/TextSpinner.h"
#include "tests/core/primitives/ScreenTestSupport.h"

namespace {

// Counts the change reports.
class SpinCounter : public Kit::XObject {
    KIT_CLASS(SpinnerTest, SpinCounter, Kit::XObject)
public:
    void Count(Kit::XObject*) { ++Changes; }
    int Changes = 0;
};

// Focus puts one control on the root, Keys types at it and Changes counts its reports. Tests that
// only call setters pin their own spinner and leave Control null.
class SpinnerTest : public ScreenTest::Fixture {
protected:
    void TearDown() override
    {
        if (Control)
            Root->Remove(Control);
        // The members outlive TearDown, so both pins are emptied by hand; otherwise they would
        // still hold their objects while the base fixture tears down.
        Control = Kit::Pin<Button::Button>();
        Changes = Kit::Pin<SpinCounter>();
        ScreenTest::Fixture::TearDown();
    }
    template <class T>
    T* Focus(T* control)
    {
        // Pinned first, as callers hand over a fresh object. TearDown removes only the latest
        // control, so a test that loops must take each one off the root itself.
        Control = control;
        Root->Add(control);
        Root->OnSetFocus(control);
        // The count starts at 0 for each control. Connect slots after Focus, since one made
        // earlier would lead to the counter replaced here.
        Changes = Kit::New<SpinCounter>();
        return control;
    }
    // Presses the keys; answers the captions after each.
    std::vector<std::string> Keys(const std::vector<int>& codes)
    {
        std::vector<std::string> captions;
        for (int code : codes) {
            Press(code);
            captions.push_back(Control->OnGetText().ToUtf8());
        }
        return captions;
    }

    Kit::Pin<Button::Button> Control;
    Kit::Pin<SpinCounter> Changes;
};

// The current value comes last because its setter clips to the range: 99 with a maximum of 31
// becomes 31. The result is not pinned; the caller has to do that.
Button::NumberSpinner* MakeNumberSpinner(int32_t minimum, int32_t maximum, int32_t current)
{
    auto* spinner = Kit::New<Button::NumberSpinner>();
    spinner->OnSetMaximum(maximum);
    spinner->OnSetMinimum(minimum);
    spinner->OnSetCurrent(current);
    return spinner;
}

TEST_F(SpinnerTest, TheNumberCaptionIsPaddedToTheDigitsOfTheMaximum)
{
    struct Case {
        int32_t Maximum, Current;
        bool Zeros;
        const char* Caption;
    };
    // The width follows the maximum, not the value: 7 becomes "007" under 999 but stays "7" under
    // 9. In the last case 99 is clipped to 31 before it is shown.
    const Case cases[] = {{59, 7, true, "07"},   {9, 7, true, "7"},        {59, 7, false, "7"},
                          {999, 7, true, "007"}, {9999, 42, true, "0042"}, {31, 99, true, "31"}};
    for (const Case& c : cases) {
        Kit::Pin<Button::NumberSpinner> spinner = MakeNumberSpinner(0, c.Maximum, 0);
        spinner->HasLeadingZeros = c.Zeros;
        spinner->OnSetCurrent(c.Current);
        EXPECT_EQ(spinner->OnGetText(), c.Caption) << c.Maximum << " " << c.Current;
    }
}

TEST_F(SpinnerTest, TheRangeSettersKeepTheirLimits)
{
    Kit::Pin<Button::NumberSpinner> spinner = Kit::New<Button::NumberSpinner>();
    spinner->OnSetMaximum(20000);
    EXPECT_EQ(spinner->OnGetMaximum(), 9999);
    spinner->OnSetMinimum(-3);
    EXPECT_EQ(spinner->OnGetMinimum(), 0);
    // A minimum of 5 gives both later setters a limit to meet: a maximum of 2 is lifted to 5, and
    // a step of 3 reads back as 1.
    spinner->OnSetMinimum(5);
    spinner->OnSetMaximum(2);
    EXPECT_EQ(spinner->OnGetMaximum(), 5);
    spinner->OnSetStep(3);
    EXPECT_EQ(spinner->OnGetStep(), 1) << "a step below the minimum";
}

TEST_F(SpinnerTest, TypedDigitsBuildANumberWithinTheirTime)
{
    struct Case {
        const char* Name;
        int32_t Minimum, Maximum, Start;
        bool Wraps;
        std::vector<int> Digits;
        std::vector<std::string> Captions;
    };
    // The first digit replaces the start value: 3 typed on 1 gives "03", although 13 would fit.
    // Later digits append while the result stays within the maximum, so 1 then 2 gives 12, but 3
    // then 5 would be 35 and starts again at 5. A number still below the minimum stays on show, as
    // 2, 20 and 201 do on the way to 2015.
    const Case cases[] = {
        {"3 then 5 exceeds 31", 1, 31, 1, false, {Core::KEY_3, Core::KEY_5}, {"03", "05"}},
        {"1 then 2", 1, 31, 1, false, {Core::KEY_1, Core::KEY_2}, {"01", "12"}},
        {"1234 is not below 1000", 0, 9999, 1234, false, {Core::KEY_5}, {"0005"}},
        {"a third digit starts again", 0, 99, 0, false, {Core::KEY_4, Core::KEY_2, Core::KEY_7}, {"04", "42", "07"}},
        {"a year typed on a wrapping spinner",
         2010,
         2030,
         2013,
         true,
         {Core::KEY_2, Core::KEY_0, Core::KEY_1, Core::KEY_5},
         {"0002", "0020", "0201", "2015"}},
        {"0 then 5 on a wrapping day", 1, 31, 1, true, {Core::KEY_0, Core::KEY_5}, {"00", "05"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Focus(MakeNumberSpinner(c.Minimum, c.Maximum, c.Start))->WrapAround = c.Wraps;
        EXPECT_EQ(Keys(c.Digits), c.Captions);
        // The digit time runs out while the spinner is still on the root, so no typing is left
        // half done when the next case begins.
        Clock.Advance(Button::NumberSpinner::DigitEntryMs);
        Turn();
        Root->Remove(Control);
    }
}

TEST_F(SpinnerTest, ANumberLeftBelowTheRangeBecomesTheDefaultAfterThreeSeconds)
{
    auto* spinner = Focus(MakeNumberSpinner(1, 31, 5));
    spinner->DefaultValue = 1;
    spinner->OnValueChange = Kit::SlotOf(Changes.Get(), &SpinCounter::Count);
    EXPECT_EQ(Keys({Core::KEY_0}), (std::vector<std::string> {"00"}));
    // One millisecond short of the time-out the 0 is still there; the next one brings the default,
    // which fixes the exact moment of the check.
    Clock.Advance(Button::NumberSpinner::DigitEntryMs - 1);
    Turn();
    EXPECT_EQ(spinner->OnGetCurrent(), 0);
    Clock.Advance(1);
    Turn();
    EXPECT_EQ(spinner->OnGetCurrent(), 1);
    EXPECT_EQ(spinner->OnGetText(), "01");
    EXPECT_EQ(Changes->Changes, 2) << "the digit, then the default put in its place";

    // Digits further apart than the time-out each start a new number.
    Keys({Core::KEY_2});
    // After the full wait, 3 gives "03" and not 23, which would have been within the maximum of
    // 31.
    Clock.Advance(Button::NumberSpinner::DigitEntryMs);
    Turn();
    EXPECT_EQ(Keys({Core::KEY_3}), (std::vector<std::string> {"03"}));
    Clock.Advance(Button::NumberSpinner::DigitEntryMs);
    Turn();
}

TEST_F(SpinnerTest, AKeyThatIsNotADigitSettlesANumberLeftOutsideTheRange)
{
    // OK, a step or leaving the spinner never hands on a half-typed number.
    struct Case {
        const char* Name;
        int Key;
        int32_t Current;
        int Changes;
    };
    // The typed 0 is the first report and its replacement by the default 1 the second. Up settles
    // first and then steps from 1 to 2, hence the third report; a step straight from 0 would end
    // at 1.
    const Case cases[] = {{"OK", Core::KEY_OK, 1, 2}, {"up", Core::KEY_UP, 2, 3}, {"left", Core::KEY_LEFT, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* spinner = Focus(MakeNumberSpinner(1, 31, 5));
        spinner->WrapAround = true;
        spinner->DefaultValue = 1;
        spinner->OnValueChange = Kit::SlotOf(Changes.Get(), &SpinCounter::Count);
        Keys({Core::KEY_0, c.Key});
        EXPECT_EQ(spinner->OnGetCurrent(), c.Current);
        EXPECT_EQ(Changes->Changes, c.Changes);
        Clock.Advance(Button::NumberSpinner::DigitEntryMs);
        Turn();
        EXPECT_EQ(Changes->Changes, c.Changes) << "the timer has nothing left to check";
        Root->Remove(Control);
    }
}

TEST_F(SpinnerTest, StepsStopOrWrapAtTheEndsAndAlwaysReport)
{
    auto* spinner = Focus(MakeNumberSpinner(0, 59, 58));
    spinner->OnValueChange = Kit::SlotOf(Changes.Get(), &SpinCounter::Count);
    // The second up finds the value already at 59 and changes nothing, yet it is reported, so
    // three keys make three reports.
    EXPECT_EQ(Keys({Core::KEY_UP, Core::KEY_UP, Core::KEY_DOWN}), (std::vector<std::string> {"59", "59", "58"}));
    EXPECT_EQ(Changes->Changes, 3);
    spinner->WrapAround = true;
    spinner->OnSetCurrent(59);
    EXPECT_EQ(Keys({Core::KEY_UP, Core::KEY_DOWN}), (std::vector<std::string> {"00", "59"}));
    EXPECT_EQ(Press(Core::KEY_LEFT), nullptr);
}

TEST_F(SpinnerTest, TheTextSpinnerStaysWithinItsTwelveTexts)
{
    auto* spinner = Focus(Kit::New<Button::TextSpinner>());
    // Each text is ten times its index, so a caption tells which index is current: "110" is index
    // 11.
    for (int i = 0; i < Button::TextSpinner::TextCount; ++i)
        spinner->Texts[static_cast<size_t>(i)] = Kit::String::FromInt(i * 10);
    spinner->WrapAround = true;
    spinner->OnSetCurrent(11);
    EXPECT_EQ(Keys({Core::KEY_UP, Core::KEY_DOWN, Core::KEY_DOWN}), (std::vector<std::string> {"0", "110", "100"}));

    spinner->OnSetMaximum(20);
    spinner->OnSetMinimum(-4);
    EXPECT_EQ(spinner->OnGetMaximum(), 11);
    EXPECT_EQ(spinner->OnGetMinimum(), 0);
    spinner->WrapAround = false;
    // The current index is 10 here. A step of 5 would reach 15, so it is cut to the last index,
    // 11, and further steps stay there.
    spinner->Step = 5;
    EXPECT_EQ(Keys({Core::KEY_UP, Core::KEY_UP, Core::KEY_UP}), (std::vector<std::string> {"110", "110", "110"}));
}

TEST_F(SpinnerTest, TheTextFieldShowsItsCursorWhileThereIsRoom)
{
    struct Case {
        const char* Name;
        bool Dot;
        const char* Start;
        std::vector<int> Keys;
        std::vector<std::string> Captions;
        int Reports;
    };
    // Four digits fill the field and the cursor goes; the next digit starts a new text. With a dot
    // the text may reach five characters, as in "7.123". Six keys make only five reports in that
    // case because the second dot changes nothing.
    const Case cases[] = {
        {"digits", false, "12", {Core::KEY_3, Core::KEY_4, Core::KEY_5}, {"123_", "1234", "5_"}, 3},
        // The second dot goes on to the owner.
        {"dot",
         true,
         "7",
         {Core::KEY_DOT, Core::KEY_DOT, Core::KEY_1, Core::KEY_2, Core::KEY_3, Core::KEY_4},
         {"7._", "7._", "7.1_", "7.12_", "7.123", "4_"},
         5},
        // Erasing an empty text still reports.
        {"erase", false, "1", {Core::KEY_LEFT, Core::KEY_LEFT, Core::KEY_2}, {"_", "_", "2_"}, 3},
        {"dot without support", false, "7", {Core::KEY_DOT}, {"7_"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* field = Focus(Kit::New<Button::TextEdit>());
        // Connected before the start text is set, so the 0 reports of the last case also show that
        // OnSetTextString does not report.
        field->TextChanged = Kit::SlotOf(Changes.Get(), &SpinCounter::Count);
        field->EditModeEnabled = true;
        field->SupportDot = c.Dot;
        field->OnSetTextString(c.Start);
        EXPECT_EQ(Keys(c.Keys), c.Captions);
        EXPECT_EQ(Changes->Changes, c.Reports);
        Root->Remove(Control);
    }
}

TEST_F(SpinnerTest, TheTextFieldTakesKeysOnlyInEditModeAndCutsANegativeLengthToNothing)
{
    auto* field = Focus(Kit::New<Button::TextEdit>());
    EXPECT_EQ(Press(Core::KEY_1), nullptr);
    field->EditModeEnabled = true;
    field->EnableEraseKey = false;
    EXPECT_EQ(Press(Core::KEY_LEFT), nullptr);
    // Set before the text, since the cut is expected when the text arrives. With no room at all, a
    // typed digit adds nothing and no cursor appears.
    field->MaxLength = -2;
    field->OnSetTextString("123");
    EXPECT_EQ(field->OnGetTextString(), "");
    EXPECT_EQ(Keys({Core::KEY_5}), (std::vector<std::string> {""}));
    field->ClearText();
    EXPECT_EQ(field->OnGetText(), "");
}

}  // namespace
