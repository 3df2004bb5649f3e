// The picture-size dialog: the sizes with their badges, the 3D rule that
// leaves only "Native" applicable, the PC input's mode bits, and the view
// mode the facade hands the middleware.

#include "tests/nonmenu/options/OptionWidgetTestSupport.h"

#include "facade/optionids/RuziRivOptionTypes.h"
#include "nonmenu/options/PictureSizeDialog.h"
#include "platform/harness/TestMode.h"
#include "resources/bitmaps/Bitmaps.h"

#include <string>
#include <vector>

namespace {

using namespace OptionWidgetTest;
using namespace ::Core;

// Checks the dialog that lists the picture sizes and applies one as the focus moves to it. The
// tests compare the focused row with the option's position, then vary what surrounds the dialog:
// the 3D state, the PC input with its extra mode bits, and an option with more values than it can
// show. The surroundings are set before the dialog is opened or initialized. One test goes past
// the dialog to the settings call that turns a view mode into a driver call.
constexpr int32_t Size = RuziRiv::OPTION_TYPE_PICTURE_SIZE;

class PictureSizeDialogTest : public Fixture {
protected:
    static int32_t Focused(NonMenuSystem::PictureSizeDialog& dialog)
    {
        // Rows follow the option's positions, which lets the index be compared with CurrentId.
        return dialog.Items.IndexOf(dialog.GetFocusedCtrl());
    }
    // Passes 0 as the option id; the dialog still works on the picture size, so it does not take
    // its option from this parameter.
    Kit::Pin<NonMenuSystem::PictureSizeDialog> OpenDialog() { return OpenFor<NonMenuSystem::PictureSizeDialog>(0); }
};

TEST_F(PictureSizeDialogTest, ShowsEverySizeWithItsBadgeAndStepsRound)
{
    const int32_t start = CurrentId(Size);
    Kit::Pin<NonMenuSystem::PictureSizeDialog> dialog = OpenDialog();
    ASSERT_NE(dialog.Get(), nullptr);
    const int32_t count = dialog->ItemNum;
    ASSERT_GE(count, 2);
    EXPECT_EQ(dialog->OnGetSize().Y, count * 27 + 64);
    EXPECT_EQ(dialog->OnGetBounds().Left, 60);
    EXPECT_EQ(dialog->OnGetBounds().Top, 60);
    EXPECT_EQ(Focused(*dialog), start);
    EXPECT_EQ(dialog->Items[1]->IndexImage, &Bitmaps::InputListSource1);
    for (int32_t i = 0; i < count; ++i)
        EXPECT_FALSE(dialog->Items[i]->OnGetIsDisabled());

    for (int32_t step = 1; step <= count; ++step) {
        SCOPED_TRACE(step);
        // Odd steps use the picture-size key and even ones the down key, which shows that both
        // advance by one and wrap alike.
        Press(step % 2 ? KEY_PICTURE_SIZE : KEY_DOWN);
        EXPECT_EQ(Focused(*dialog), (start + step) % count);
        EXPECT_EQ(CurrentId(Size), (start + step) % count);
    }
    Press(KEY_UP);
    // A full round has brought the focus back to the start, so up lands one before it. Adding
    // count keeps the result from going negative: a start of 0 with five sizes gives 4.
    EXPECT_EQ(CurrentId(Size), (start + count - 1) % count);
    Press(KEY_OK);
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(PictureSizeDialogTest, In3DOnlyNativeCanBeApplied)
{
    struct Case {
        const char* Name;
        int32_t Format, State, Mode;
        bool Greyed;
    };
    // The 3D state alone does not grey the sizes: the last row has State3D but format and mode 1,
    // and stays usable. A 2D picture shown as 3D is greyed like a real 3D input.
    const Case cases[] = {
        {"2D", 1, RuziRiv::Setup3D::State2D, 1, false},
        {"3D input", 5, RuziRiv::Setup3D::State3D, 3, true},
        {"2D shown as 3D", 1, RuziRiv::Setup3D::State2DAs3D, 3, true},
        {"3D display in 2D mode", 1, RuziRiv::Setup3D::State3D, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RuziRiv::Setup3D& setup = *Settings().Setup3D.Get();
        // All three fields are set in every row, so nothing of the previous row's 3D state carries
        // over.
        setup.Format = c.Format;
        setup.State = c.State;
        setup.Mode = c.Mode;
        // Taken before the dialog opens, so a write made by opening it would show up in the 3D
        // rows as well.
        const int32_t before = Setting(Size);
        Kit::Pin<NonMenuSystem::PictureSizeDialog> dialog = OpenDialog();
        const int32_t count = dialog->ItemNum;
        ASSERT_GE(count, 2);
        // This set offers no "Native" size, so in 3D every size is grey.
        for (int32_t i = 0; i < count; ++i)
            EXPECT_EQ(dialog->Items[i]->OnGetIsDisabled(),
                      c.Greyed && dialog->Items[i]->OnGetText().ToUtf8() != "Native");
        // The focus moves over the grey sizes, the picture size stays.
        Press(KEY_DOWN);
        if (c.Greyed) {
            EXPECT_EQ(Setting(Size), before);
        } else {
            EXPECT_NE(Setting(Size), before);
        }
        CloseAll();
    }
}

TEST_F(PictureSizeDialogTest, OnThePCInputTheSizeKeepsThePreferredModeBits)
{
    ASSERT_EQ(VELK_SetSource(0, 21), 0);  // the VGA input
    Settings().OnSetPreferViewMode(0x100);
    Kit::Pin<NonMenuSystem::PictureSizeDialog> dialog = OpenDialog();
    EXPECT_TRUE(dialog->IsPCSource);
    // Searches the position whose setting value is 0, since the order of the sizes depends on the
    // set; -1 means that there is none and stops the test below.
    int32_t normal = -1;
    for (int32_t i = 0; i < dialog->ItemNum; ++i)
        if (ValueAt(Size, i) == 0)
            normal = i;
    ASSERT_GE(normal, 0);
    // The setting must start on another size, otherwise the focus could already be on the wanted
    // row and no key would be pressed.
    ASSERT_NE(Setting(Size), 0);
    Forget();
    for (int32_t step = 0; step < dialog->ItemNum && Focused(*dialog) != normal; ++step)
        Press(KEY_DOWN);
    ASSERT_EQ(Focused(*dialog), normal);
    // The size value 0 is joined with the mode bits 0x100, so the driver gets 256; a call that
    // lost the bits would carry 0.
    EXPECT_THAT(Sim::TestMode::CallLog("VELK_SetPreferredViewMode"),
                testing::ElementsAre("VELK_SetPreferredViewMode(0, 256)"));
}

TEST_F(PictureSizeDialogTest, ViewModeTakesTheSizeFromTheLowByte)
{
    // Mode bits beside the size used to turn every size into mode 1.
    Forget();
    // Of 0x102 just the low byte, 2, reaches the driver. The 5 below goes out as 6, so the
    // driver's number is not always the size's own.
    Settings().OnSetViewMode(0x102);
    Settings().OnSetViewMode(5);
    EXPECT_THAT(Sim::TestMode::CallLog("VELK_SetViewMode"),
                testing::ElementsAre("VELK_SetViewMode(0, 2)", "VELK_SetViewMode(0, 6)"));
}

TEST_F(PictureSizeDialogTest, AtMostTenSizesAreShown)
{
    // An option with more values than badges: the time zones, given twelve.
    OptionDatabase::OptionDataClass* zones = Record(OptionDatabase::OPTION_TYPE_TIME_ZONE_ZORN);
    // The record belongs to the option database and not to this test, so its real count is kept
    // and put back once the dialog has built its rows.
    const int32_t zoneCount = zones->Num;
    zones->Num = 12;
    Kit::Pin<NonMenuSystem::PictureSizeDialog> dialog = Kit::New<NonMenuSystem::PictureSizeDialog>();
    // The option has to be set before Initialize, which builds the rows from it; the null
    // parameter brings no option of its own.
    dialog->OnSetOptionType(OptionDatabase::OPTION_TYPE_TIME_ZONE_ZORN);
    KitTest::RunTurn([&] { dialog->Initialize(nullptr); });
    zones->Num = zoneCount;
    EXPECT_EQ(dialog->ItemNum, 10);
    EXPECT_EQ(dialog->Items.Count(), 10);
    // The height follows the ten rows shown, 10 * 27 + 64 = 334, and not the twelve values of the
    // record.
    EXPECT_EQ(dialog->OnGetSize().Y, 10 * 27 + 64);

    // No record: no sizes, the default caption.
    dialog->OnSetOptionType(static_cast<int32_t>(0x810000F0u));
    KitTest::RunTurn([&] { dialog->Initialize(nullptr); });
    // The same dialog is initialized a second time, so an empty list also shows that the ten
    // earlier rows were removed.
    EXPECT_EQ(dialog->Items.Count(), 0);
    EXPECT_EQ(dialog->Caption.ToUtf8(), "View Mode");
    EXPECT_EQ(dialog->OnGetSize().Y, 64);
}

}  // namespace
