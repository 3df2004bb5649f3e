// The option pop-ups: the one-key pop-up with a button per value, whose
// setting follows the focus, and the frameless pop-up round an option list.

#include "tests/nonmenu/options/OptionWidgetTestSupport.h"

#include "facade/optionids/RuziRivOptionTypes.h"
#include "nonmenu/options/OptionDialog.h"
#include "nonmenu/options/OptionDialogWithCaption.h"

namespace {

using namespace OptionWidgetTest;
using namespace ::Core;

// Tests two pop-ups for picking an option's value. The captioned one has a button per value and
// applies a value as soon as the focus reaches it, so its tests compare the focused button's index
// with the option's current position after each key. The other wraps an option list, applies the
// choice on OK, signals its opener and closes. Both are opened through the fixture with an option
// id, and ids without a record are used to check the empty dialog.
class OptionDialogTest : public Fixture {
protected:
    static int32_t Focused(NonMenuSystem::OptionDialogWithCaption& dialog)
    {
        // Buttons stand in the order of the option's positions, so this index can be compared
        // directly with CurrentId.
        return dialog.Buttons.IndexOf(dialog.GetFocusedCtrl());
    }
};

TEST_F(OptionDialogTest, PictureSizeKeyStepsThroughTheSizesAndWraps)
{
    constexpr int32_t size = RuziRiv::OPTION_TYPE_PICTURE_SIZE;
    const int32_t start = CurrentId(size);
    Kit::Pin<NonMenuSystem::OptionDialogWithCaption> dialog = OpenFor<NonMenuSystem::OptionDialogWithCaption>(size);
    ASSERT_NE(dialog.Get(), nullptr);
    EXPECT_EQ(dialog->OnGetBounds().Left, 60);
    EXPECT_EQ(dialog->OnGetBounds().Top, 60);
    const int32_t count = dialog->ValueNum;
    // With fewer than two sizes the next value would equal the present one, and the steps below
    // would prove nothing.
    ASSERT_GE(count, 2);
    EXPECT_EQ(Focused(*dialog), start);
    EXPECT_EQ(dialog->Caption.ToUtf8(), Record(size)->Name.ToUtf8());

    // Round all the sizes: each press applies the next, the last wraps.
    for (int32_t step = 1; step <= count; ++step) {
        SCOPED_TRACE(step);
        Press(KEY_PICTURE_SIZE);
        // The remainder gives the wrap. With four sizes and a start at 2, for example, the presses
        // lead to 3, 0, 1 and back to 2.
        const int32_t expected = (start + step) % count;
        EXPECT_EQ(Focused(*dialog), expected);
        EXPECT_EQ(CurrentId(size), expected);
        EXPECT_TRUE(dialog->IsOpen());
    }

    // Up on the first value applies the last.
    for (int32_t step = 0; step < count && Focused(*dialog) != 0; ++step)
        Press(KEY_DOWN);
    // The loop above stops after count presses at the latest, so a focus that never gets to the
    // first button fails here instead of looping for ever.
    ASSERT_EQ(Focused(*dialog), 0);
    Press(KEY_UP);
    EXPECT_EQ(Focused(*dialog), count - 1);
    EXPECT_EQ(CurrentId(size), count - 1);

    Press(KEY_OK);
    EXPECT_FALSE(dialog->IsOpen());
    // The value was applied when the focus moved, so OK has only to close the dialog and leave it
    // in place.
    EXPECT_EQ(CurrentId(size), count - 1);
}

TEST_F(OptionDialogTest, FeatureKeysStepOnlyTheirOwnOption)
{
    struct Case {
        int32_t Option;
        int Key;
        bool Steps;
    };
    // Each feature key appears once with its own option and once with a foreign one. The foreign
    // option must leave the key unhandled, so that a dialog for the picture mode does not step on
    // the picture-size key.
    const Case cases[] = {
        {RuziRiv::OPTION_TYPE_PICTURE_SIZE, KEY_PICTURE_SIZE, true},
        {RuziRiv::OPTION_TYPE_PICTURE_MODE, KEY_PICTURE_SIZE, false},
        {RuziRiv::OPTION_TYPE_MTS_KEY, KEY_MTS, true},
        {RuziRiv::OPTION_TYPE_PICTURE_MODE, KEY_MTS, false},
        {RuziRiv::OPTION_TYPE_CLOSED_CAPTION_STATE, KEY_CLOSED_CAPTION, true},
        {RuziRiv::OPTION_TYPE_PICTURE_SIZE, KEY_CLOSED_CAPTION, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        Kit::Pin<NonMenuSystem::OptionDialogWithCaption> dialog =
            OpenFor<NonMenuSystem::OptionDialogWithCaption>(c.Option);
        // The key goes straight to the dialog, and a null answer means that it did not take the
        // key.
        EXPECT_EQ(Handle(*dialog, c.Key) != nullptr, c.Steps);
        CloseAll();
    }
}

TEST_F(OptionDialogTest, HeightFollowsTheNumberOfValues)
{
    for (int32_t option : {RuziRiv::OPTION_TYPE_PICTURE_MODE, RuziRiv::OPTION_TYPE_PICTURE_SIZE,
                           RuziRiv::OPTION_TYPE_CLOSED_CAPTION_STATE, RuziRiv::OPTION_TYPE_MTS_KEY}) {
        SCOPED_TRACE(option);
        Kit::Pin<NonMenuSystem::OptionDialogWithCaption> dialog =
            OpenFor<NonMenuSystem::OptionDialogWithCaption>(option);
        EXPECT_EQ(dialog->Buttons.Count(), dialog->ValueNum);
        // Each value adds a row of 27 to a fixed 64, so four values would give 4 * 27 + 64 = 172.
        // The width does not depend on the values.
        EXPECT_EQ(dialog->OnGetSize().Y, dialog->ValueNum * 27 + 64);
        EXPECT_EQ(dialog->OnGetSize().X, 276);
        CloseAll();
    }
    // An id without a record: no values, the default caption.
    Kit::Pin<NonMenuSystem::OptionDialogWithCaption> dialog =
        OpenFor<NonMenuSystem::OptionDialogWithCaption>(static_cast<int32_t>(0x810000F0u));
    EXPECT_EQ(dialog->Buttons.Count(), 0);
    EXPECT_EQ(dialog->Caption.ToUtf8(), "View Mode");
    // With no rows the height falls back to the fixed part alone.
    EXPECT_EQ(dialog->OnGetSize().Y, 64);
}

// Counts the signals of the dialog's OnValueChanged.
class Opener : public Kit::XObject {
    KIT_CLASS(OptionDialogTest, Opener, Kit::XObject)
public:
    // The sender is ignored, since the tests need just the number of signals.
    void ValueChanged(Kit::XObject*) { ++Changes; }
    int Changes = 0;
};

TEST_F(OptionDialogTest, ListPopUpTellsItsOpenerOnceAndCloses)
{
    constexpr int32_t mode = RuziRiv::OPTION_TYPE_PICTURE_MODE;
    // The same opener serves both dialogs below, so a count that is still 1 at the end shows that
    // Back sent nothing.
    Kit::Pin<Opener> opener = Kit::New<Opener>();
    Kit::Pin<NonMenuSystem::OptionDialog> dialog = OpenFor<NonMenuSystem::OptionDialog>(mode);
    ASSERT_NE(dialog.Get(), nullptr);
    dialog->OnValueChanged = Kit::SlotOf(opener.Get(), &Opener::ValueChanged);
    EXPECT_EQ(dialog->OptionType, mode);
    const Kit::Point list = dialog->List->OnGetSize();
    // The list starts 14 below the top edge and the dialog is 28 higher than the list, which
    // leaves another 14 beneath it. The width is the list's own.
    EXPECT_EQ(dialog->OnGetSize(), (Kit::Point {list.X, list.Y + 28}));
    EXPECT_EQ(dialog->List->OnGetBounds().Top, 14);

    const int32_t start = CurrentId(mode);
    Press(KEY_DOWN);
    Press(KEY_OK);
    EXPECT_EQ(opener->Changes, 1);
    EXPECT_FALSE(dialog->IsOpen());
    // Down moves off the current value before OK confirms, so the setting has to differ from the
    // start.
    EXPECT_NE(CurrentId(mode), start);

    // Back closes without a choice.
    dialog = OpenFor<NonMenuSystem::OptionDialog>(mode);
    // The slot belongs to the dialog and not to the opener, so the newly opened dialog has to be
    // connected again.
    dialog->OnValueChanged = Kit::SlotOf(opener.Get(), &Opener::ValueChanged);
    Press(KEY_BACK);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(opener->Changes, 1);
}

}  // namespace
