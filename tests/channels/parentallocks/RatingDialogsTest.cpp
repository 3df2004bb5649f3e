// The rating lock dialogs of the menus: the US TV matrix with its cascade,
// its cross-group writes and its focus rules, the movie column and the two
// Canadian systems; every toggle is written at once.

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "channels/parentallocks/RatingColumnDialog.h"
#include "channels/parentallocks/USTVRatingsDialog.h"
#include "channels/ratingmodel/RatingRules.h"
#include "facade/ruziriv/Settings.h"

#include <string>

namespace {

using namespace NonMenuTest;
using namespace ParentalLocks::Ratings;
using ParentalLocks::USTVRatingsDialog;

// Checks the rating dialogs from two sides: the cells they show and the ratings found in the
// settings. A test opens a dialog as a menu state, focuses a cell and presses OK, so the dialog's
// own handling does the cascade and the writing. As each toggle is stored at once, a later step
// starts from what the earlier ones left, and the order of the toggles in a test is part of what
// it checks.
class RatingDialogsTest : public NonMenuFixture {
protected:
    template <class T>
    Kit::Pin<T> OpenDialog()
    {
        Kit::Pin<Primitives::KeyRoutingForm> form = ChangeState(Kit::New<SubSystem::State>(&T::ClassOf()));
        Kit::Pin<T> dialog = Kit::Cast<T>(form.Get());
        EXPECT_NE(dialog.Get(), nullptr);
        return dialog;
    }
    // The focus has to be set before the key, because OK acts on the focused cell. The same call
    // blocks a free cell and frees a blocked one, so its effect depends on the state before it.
    void Toggle(Primitives::KeyRoutingForm* dialog, Forms::Ctrl* cell)
    {
        KitTest::RunTurn([&] { dialog->OnSetFocus(cell); });
        Press(Core::KEY_OK);
    }
    // The matrix as a string of 0 and 1, in child order.
    static std::string Matrix(USTVRatingsDialog* dialog)
    {
        // Character i stands for Cells[i], counted from 0, so the expected strings can be read by
        // cell index: character 3 is TV-G and character 14 is TV-MA.
        std::string cells;
        for (int32_t i = 0; i < USTVRatingsDialog::CellCount; ++i)
            cells += dialog->Cells[i]->OnGetIsChecked() ? '1' : '0';
        return cells;
    }
    static RuziRiv::Wrapper& Settings() { return MainApp::Settings(); }
};

// Cells in child order: Y | Y7 FV | G | PG D L S V | 14 D L S V | MA L S V.
TEST_F(RatingDialogsTest, TheTVCascade)
{
    const struct {
        const char* Name;
        bool StartBlocked;  // everything blocked first (through TV-Y)
        // Index of the one cell toggled, in the child order given above: 5 is D of TV-PG, 13 is V
        // of TV-14.
        int32_t Cell;
        // The whole matrix is compared, so a cell that changes without being meant to fails the
        // case too. The TV-Y7 row, for one, expects character 0 at 0: TV-Y comes free along with
        // FV.
        const char* After;
    } cases[] = {
        {"TV-Y blocks everything", false, 0, "111111111111111111"},
        {"TV-MA unblocked frees all before it and its own", true, 14, "000000000000000000"},
        {"TV-G unblocked frees TV-Y, TV-Y7 and FV", true, 3, "000011111111111111"},
        {"D of TV-PG blocks D of TV-14 only", false, 5, "000001000010000000"},
        {"V of TV-14 unblocked frees V of TV-PG only", true, 13, "111111110111101111"},
        {"TV-Y7 unblocked frees its FV", true, 1, "000111111111111111"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Kit::Pin<USTVRatingsDialog> dialog = OpenDialog<USTVRatingsDialog>();
        KitTest::RunTurn([&] {
            // Checking cells in code only prepares them; ApplyTVRating then puts the matrix in
            // force. Both kinds of start pass through the fully blocked matrix, so what the
            // previous case stored does not carry over.
            for (int32_t i = 0; i < USTVRatingsDialog::CellCount; ++i)
                dialog->Cells[i]->OnSetIsChecked(true);
            ParentalLocks::ApplyTVRating(dialog);
            if (!c.StartBlocked) {
                // Runs from the last cell to the first: the test sees 18 and the body uses 17, and
                // the final pass handles cell 0.
                for (int32_t i = USTVRatingsDialog::CellCount; i-- > 0;)
                    dialog->Cells[i]->OnSetIsChecked(false);
                ParentalLocks::ApplyTVRating(dialog);
            }
        });
        Toggle(dialog, dialog->Cells[c.Cell]);
        EXPECT_EQ(Matrix(dialog), c.After);
        // Written at once: the dialog opened again shows the same matrix.
        CloseAll();
        dialog = OpenDialog<USTVRatingsDialog>();
        EXPECT_EQ(Matrix(dialog), c.After);
        CloseAll();
    }
}

TEST_F(RatingDialogsTest, WholeRatingsWriteAcrossTheTwoTables)
{
    Kit::Pin<USTVRatingsDialog> dialog = OpenDialog<USTVRatingsDialog>();
    // TV-G must be free at the start, or finding it blocked after the TV-Y7 toggle would prove
    // nothing.
    ASSERT_FALSE(Settings().GetUsAgeRating(AgeG, ContentNone));
    // Blocking TV-Y7 (a children's rating) also blocks the whole TV-G.
    Toggle(dialog, dialog->Cells[1]);
    EXPECT_TRUE(Settings().GetUsChildRating(ChildY7, ContentNone));
    EXPECT_TRUE(Settings().GetUsAgeRating(AgeG, ContentNone));
    // Unblocking TV-G frees the whole TV-Y7 in the children's table too.
    Toggle(dialog, dialog->Cells[USTVRatingsDialog::TVG]);
    // The toggle frees TV-G only because blocking TV-Y7 had already blocked it; on a free cell the
    // same press would block.
    EXPECT_FALSE(Settings().GetUsAgeRating(AgeG, ContentNone));
    EXPECT_FALSE(Settings().GetUsChildRating(ChildY7, ContentNone));
}

TEST_F(RatingDialogsTest, TheTVMatrixFocusRules)
{
    // From and To are cell indexes; where they are equal, the key must leave the focus where it
    // is.
    const struct {
        const char* Name;
        int32_t From;
        int Key;
        int32_t To;
    } cases[] = {
        {"down from D of TV-14 stays", USTVRatingsDialog::TV14D, Core::KEY_DOWN, USTVRatingsDialog::TV14D},
        {"down from FV to D of TV-PG", USTVRatingsDialog::FV, Core::KEY_DOWN, USTVRatingsDialog::PGD},
        {"left from L of TV-MA to TV-MA", USTVRatingsDialog::MAL, Core::KEY_LEFT, USTVRatingsDialog::TVMA},
        {"right from TV-Y stays", USTVRatingsDialog::TVY, Core::KEY_RIGHT, USTVRatingsDialog::TVY},
        {"right from TV-G stays", USTVRatingsDialog::TVG, Core::KEY_RIGHT, USTVRatingsDialog::TVG},
        {"right from FV stays", USTVRatingsDialog::FV, Core::KEY_RIGHT, USTVRatingsDialog::FV},
        {"right from TV-MA to L of TV-MA", USTVRatingsDialog::TVMA, Core::KEY_RIGHT, USTVRatingsDialog::MAL},
        {"down from TV-Y to TV-Y7", USTVRatingsDialog::TVY, Core::KEY_DOWN, 1},
    };
    // One dialog serves all the cases, since each sets its own starting focus and the arrow keys
    // toggle nothing.
    Kit::Pin<USTVRatingsDialog> dialog = OpenDialog<USTVRatingsDialog>();
    EXPECT_EQ(dialog->OnGetSize(), (Kit::Point {342, 332}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        KitTest::RunTurn([&] { dialog->OnSetFocus(dialog->Cells[c.From]); });
        Press(c.Key);
        EXPECT_EQ(dialog->OnGetFocus(), dialog->Cells[c.To]);
    }
}

TEST_F(RatingDialogsTest, TheMovieColumnBlocksStricterAndFreesMilderRatings)
{
    Kit::Pin<ParentalLocks::USMovieRatingsDialog> dialog = OpenDialog<ParentalLocks::USMovieRatingsDialog>();
    EXPECT_EQ(dialog->OnGetSize(), (Kit::Point {222, 312}));
    // Cell i holds rating code i + 2, so cells 0 to 5 are codes 2 to 7. Blocking cell 0, the
    // mildest, must block all six.
    Toggle(dialog, dialog->Cells[0]);
    for (int32_t code = 2; code <= 7; ++code)
        EXPECT_TRUE(Settings().GetUsMovieRating(code)) << code;
    // Cell 5 (code 7) is blocked by now, so this toggle frees it and, with it, every milder
    // rating.
    Toggle(dialog, dialog->Cells[5]);
    for (int32_t code = 2; code <= 7; ++code)
        EXPECT_FALSE(Settings().GetUsMovieRating(code)) << code;
    // Starting from all free, cell 2 is code 4: codes 4 to 7 become blocked while 2 and 3 stay
    // free.
    Toggle(dialog, dialog->Cells[2]);
    for (int32_t code = 2; code <= 7; ++code)
        EXPECT_EQ(Settings().GetUsMovieRating(code), code >= 4) << code;
}

TEST_F(RatingDialogsTest, TheThirdCanadianCellIsLevelThreeOfItsSystem)
{
    const struct {
        const Kit::Class* Dialog;
        int32_t System;
        int32_t Levels;
    } cases[] = {{&ParentalLocks::CANEnglishRatingsDialog::ClassOf(), CanadaEnglish, 6},
                 {&ParentalLocks::CANFrenchRatingsDialog::ClassOf(), CanadaFrench, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.System);
        Kit::Pin<Primitives::KeyRoutingForm> form = ChangeState(Kit::New<SubSystem::State>(c.Dialog));
        auto* dialog = Kit::Cast<ParentalLocks::CanadianRatingsDialog>(form.Get());
        ASSERT_NE(dialog, nullptr);
        // The count is settled first because the steps below index the cells up to Levels - 1.
        ASSERT_EQ(dialog->Cells.Count(), c.Levels);
        Toggle(dialog, dialog->Cells[2]);
        // Levels count from 1 and cells from 0, so Cells[2] is level 3. The English system then
        // has 3 to 6 blocked, the French 3 to 5, and levels 1 and 2 stay free in both.
        for (int32_t level = 1; level <= c.Levels; ++level)
            EXPECT_EQ(Settings().GetCanadaLevel(c.System, level), level >= 3) << level;
        // Up and down wrap around the column.
        KitTest::RunTurn([&] { dialog->OnSetFocus(dialog->Cells[c.Levels - 1]); });
        // The focus is on the last cell here, so Down has to wrap to the first, and Up from there
        // has to wrap back.
        Press(Core::KEY_DOWN);
        EXPECT_EQ(dialog->OnGetFocus(), dialog->Cells[0]);
        Press(Core::KEY_UP);
        EXPECT_EQ(dialog->OnGetFocus(), dialog->Cells[c.Levels - 1]);
        CloseAll();
    }
}

}  // namespace
