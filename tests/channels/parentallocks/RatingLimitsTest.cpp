// The rating limits: the US rating panel with its cascade, presets, focus
// jumps and help line, written only by Done; the downloadable region's grid
// (Done writes, back does not) and its two-step dimension and level dialogs.
// The simulated downloadable region 5 has three dimensions.

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "channels/parentallocks/EditDynamicRatings.h"
#include "channels/parentallocks/EditRatingLimits.h"
#include "channels/parentallocks/RRTDimensionDialog.h"
#include "channels/parentallocks/RRTLevelDialog.h"
#include "channels/ratinglists/RatingRegion.h"
#include "channels/ratinglists/ZornRRTDimensionItem.h"
#include "channels/ratingmodel/RatingRules.h"
#include "core/persistent/PersistentData.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace NonMenuTest;
using ParentalLocks::EditDynamicRatings;
using ParentalLocks::EditRatingLimits;
using ParentalLocks::USARatings;
using testing::ElementsAre;

constexpr const char* SetUs = "VELK_SetUs";

class RatingLimitsTest : public NonMenuFixture {
protected:
    void SetUp() override
    {
        NonMenuFixture::SetUp();
        Kit::RegisterClass(EditRatingLimits::ClassOf());
        Kit::RegisterClass(EditDynamicRatings::ClassOf());
        Kit::RegisterClass(ParentalLocks::RRTDimensionDialog::ClassOf());
        Kit::RegisterClass(ParentalLocks::RRTLevelDialog::ClassOf());
    }
    // The region the set knows: none while its broadcast has brought none (a
    // new set), region 5 once the channel that carries the region's table was
    // tuned. A set does not forget a region it learnt, so a test asks for
    // none before it asks for 5.
    void Region(int32_t region)
    {
        if (region != 0 && MainApp::PersistentData.Get()->GetInteger("RRTRegion") != region)
            TuneToTheRegionsChannel();
        ASSERT_EQ(MainApp::PersistentData.Get()->GetInteger("RRTRegion"), region);
    }

    // The middleware's locks all off or all on, through a panel's Done.
    void BlockEverything(bool blocked)
    {
        Kit::Pin<EditRatingLimits> dialog = OpenFromMenu<EditRatingLimits>();
        ASSERT_NE(dialog.Get(), nullptr);
        KitTest::RunTurn([&] {
            USARatings* panel = dialog->Panel;
            for (int32_t i = 0; i < USARatings::TVCellCount; ++i)
                panel->TVCells[i]->OnSetIsChecked(blocked);
            for (int32_t i = 0; i < USARatings::MovieCellCount; ++i)
                panel->MovieCells[i]->OnSetIsChecked(blocked);
            panel->NotRated->OnSetIsChecked(blocked);
            panel->ApplyTVRating();
            panel->ApplyMPAARating();
        });
        CloseAll();
    }
    // Focuses a control of the open dialog and presses OK on it.
    void Activate(Primitives::KeyRoutingForm* dialog, Forms::Ctrl* ctrl)
    {
        KitTest::RunTurn([&] {
            Core::Group* owner = ctrl->OnGetOwner();
            if (owner != dialog)
                dialog->OnSetFocus(owner);
            owner->OnSetFocus(ctrl);
        });
        Press(Core::KEY_OK);
    }
    void FocusOn(EditRatingLimits* dialog, Forms::Ctrl* ctrl)
    {
        KitTest::RunTurn([&] { dialog->Panel->OnSetFocus(ctrl); });
    }
    // The panel's cells: the TV matrix in child order, the not-rated cell,
    // the movie column.
    static std::string Cells(USARatings* panel)
    {
        std::string cells;
        for (int32_t i = 0; i < USARatings::TVCellCount; ++i)
            cells += panel->TVCells[i]->OnGetIsChecked() ? '1' : '0';
        cells += panel->NotRated->OnGetIsChecked() ? "|1|" : "|0|";
        for (int32_t i = 0; i < USARatings::MovieCellCount; ++i)
            cells += panel->MovieCells[i]->OnGetIsChecked() ? '1' : '0';
        return cells;
    }
    // A few turns for the rows' posted reloads.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            KitTest::RunTurn();
    }
    static std::string Help(EditRatingLimits* dialog) { return dialog->HelpText->OnGetString().ToUtf8(); }
};

// What a step presses: a TV cell, a movie cell or a button of the panel.
struct Step {
    enum Kind { TV, Movie, Button } What;
    int32_t Index;
};

Forms::Ctrl* ControlOf(USARatings* panel, const Step& step)
{
    switch (step.What) {
    case Step::TV:
        return panel->TVCells[step.Index];
    case Step::Movie:
        return panel->MovieCells[step.Index];
    case Step::Button:
        return panel->Buttons[step.Index];
    }
    return nullptr;
}

// TV cells in child order: Y | Y7 FV | G | PG L S V D | 14 L S V D | MA L S V.
TEST_F(RatingLimitsTest, TheCascadeAndThePresetsChangeOnlyTheCells)
{
    const struct {
        const char* Name;
        bool StartBlocked;
        std::vector<Step> Steps;
        const char* After;
    } cases[] = {
        {"TV-Y blocks the other 17", false, {{Step::TV, USARatings::TVY}}, "111111111111111111|0|000000"},
        {"TV-MA allowed frees all before it and its own",
         true,
         {{Step::TV, USARatings::TVMA}},
         "000000000000000000|1|111111"},
        {"TV-G allowed frees TV-Y, TV-Y7 and FV", true, {{Step::TV, USARatings::TVG}}, "000011111111111111|1|111111"},
        {"D of TV-PG blocks D of TV-14 only", false, {{Step::TV, USARatings::TVPG_D}}, "000000001000010000|0|000000"},
        {"V of TV-14 allowed frees V of TV-PG and keeps TV-14",
         true,
         {{Step::TV, USARatings::TV14_V}},
         "111111101111011111|1|111111"},
        {"PG-13 blocked blocks R to X", false, {{Step::Movie, USARatings::PG13}}, "000000000000000000|0|001111"},
        {"Children", false, {{Step::Button, USARatings::Children}}, "001111111111111111|1|011111"},
        {"Children twice is Children once",
         true,
         {{Step::Button, USARatings::Children}, {Step::Button, USARatings::Children}},
         "001111111111111111|1|011111"},
        {"Youth after Children leaves FV allowed",
         false,
         {{Step::Button, USARatings::Children}, {Step::Button, USARatings::Youth}},
         "000000000111111111|1|000111"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        BlockEverything(c.StartBlocked);
        Kit::Pin<EditRatingLimits> dialog = OpenFromMenu<EditRatingLimits>();
        ASSERT_NE(dialog.Get(), nullptr);
        Sim::TestMode::ClearCallLog();
        for (const Step& step : c.Steps)
            Activate(dialog, ControlOf(dialog->Panel, step));
        EXPECT_EQ(Cells(dialog->Panel), c.After);
        // Nothing reaches the middleware before Done.
        EXPECT_THAT(Sim::TestMode::CallLog(SetUs), testing::IsEmpty());
        CloseAll();
    }
}

TEST_F(RatingLimitsTest, DoneWritesTheDifferingCellsInChildOrderWithTheCrossWrites)
{
    const int32_t all = ParentalLocks::Ratings::ContentAll;
    const auto child = [](int32_t rating, int32_t content, int lock) {
        return "VELK_SetUsChildRating(" + std::to_string(rating) + ", " + std::to_string(content) + ", " +
               std::to_string(lock) + ", 1)";
    };
    const auto age = [](int32_t rating, int32_t content, int lock) {
        return "VELK_SetUsAgeRating(" + std::to_string(rating) + ", " + std::to_string(content) + ", " +
               std::to_string(lock) + ", 1)";
    };
    const struct {
        const char* Name;
        bool StartBlocked;
        Step Toggle;
        std::vector<std::string> Writes;
    } cases[] = {
        // The middleware's graduated block of TV-Y7 takes its FV with it,
        // the cross write the whole TV-G scale: nothing else differs.
        {"blocking TV-Y7 blocks the whole TV-G too",
         false,
         {Step::TV, USARatings::TVY7},
         {child(2, all, 1), age(2, all, 1)}},
        {"allowing TV-G allows the whole TV-Y7 too",
         true,
         {Step::TV, USARatings::TVG},
         {child(1, all, 0), child(2, all, 0), age(2, all, 0), child(2, all, 0)}},
        {"one descriptor", false, {Step::TV, USARatings::TVMA_L}, {age(5, 0x100, 1)}},
        {"a movie rating", false, {Step::Movie, USARatings::X}, {"VELK_SetUsMovieRating(7, 1, 1)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        BlockEverything(c.StartBlocked);
        Kit::Pin<EditRatingLimits> dialog = OpenFromMenu<EditRatingLimits>();
        ASSERT_NE(dialog.Get(), nullptr);
        Activate(dialog, ControlOf(dialog->Panel, c.Toggle));
        Sim::TestMode::ClearCallLog();
        Activate(dialog, dialog->Panel->Buttons[USARatings::Done]);
        EXPECT_EQ(Sim::TestMode::CallLog(SetUs), c.Writes);
        // The panel stays open; reopened, it shows what was written.
        EXPECT_TRUE(dialog->IsOpen());
        const std::string shown = Cells(dialog->Panel);
        CloseAll();
        dialog = OpenFromMenu<EditRatingLimits>();
        EXPECT_EQ(Cells(dialog->Panel), shown);
        CloseAll();
    }
}

TEST_F(RatingLimitsTest, FocusJumpsAndTheAltRSButton)
{
    const struct {
        Step From;
        int Key;
        Forms::Ctrl* (*To)(USARatings*);
    } jumps[] = {
        {{Step::Movie, USARatings::G}, Core::KEY_LEFT, [](USARatings* p) -> Forms::Ctrl* { return p->TVCells[0]; }},
        {{Step::Movie, USARatings::X}, Core::KEY_DOWN, [](USARatings* p) -> Forms::Ctrl* { return p->NotRated; }},
        {{Step::TV, USARatings::TV14_D}, Core::KEY_DOWN, [](USARatings* p) -> Forms::Ctrl* { return p->NotRated; }},
        {{Step::TV, USARatings::FV},
         Core::KEY_RIGHT,
         [](USARatings* p) -> Forms::Ctrl* { return p->MovieCells[USARatings::PG]; }},
        {{Step::TV, USARatings::TVMA},
         Core::KEY_RIGHT,
         [](USARatings* p) -> Forms::Ctrl* { return p->TVCells[USARatings::TVMA_L]; }},
        {{Step::TV, USARatings::TVMA_L},
         Core::KEY_LEFT,
         [](USARatings* p) -> Forms::Ctrl* { return p->TVCells[USARatings::TVMA]; }},
    };
    Kit::Pin<EditRatingLimits> dialog = OpenFromMenu<EditRatingLimits>();
    ASSERT_NE(dialog.Get(), nullptr);
    USARatings* panel = dialog->Panel;
    for (const auto& jump : jumps) {
        FocusOn(dialog, ControlOf(panel, jump.From));
        Press(jump.Key);
        EXPECT_EQ(panel->OnGetFocus(), jump.To(panel)) << "key " << jump.Key << " from cell " << jump.From.Index;
    }

    // Alt RS only for a downloaded region the middleware describes with
    // dimensions: else down from Youth goes straight to Done.
    const struct {
        const char* Name;
        int32_t Region;
        int32_t Dimensions;  // -1: the region's own
        bool Shown;
    } regions[] = {
        {"no region", 0, -1, false}, {"a region without dimensions", 5, 0, false}, {"region 5", 5, -1, true}};
    for (const auto& r : regions) {
        SCOPED_TRACE(r.Name);
        CloseAll();
        Region(r.Region);
        // No key downloads a rating region: the middleware's region data is programmed.
        if (r.Dimensions >= 0)
            Sim::TestMode::SetOutInt("VELK_GetRatingRegionInfo", 1, r.Dimensions);
        dialog = OpenFromMenu<EditRatingLimits>();
        Sim::TestMode::ClearProgram("VELK_GetRatingRegionInfo");
        panel = dialog->Panel;
        EXPECT_EQ(panel->Buttons[USARatings::AltRS]->OnGetVisible(), r.Shown);
        FocusOn(dialog, panel->Buttons[USARatings::Youth]);
        Press(Core::KEY_DOWN);
        EXPECT_EQ(panel->OnGetFocus(), panel->Buttons[r.Shown ? USARatings::AltRS : USARatings::Done]);
    }
}

TEST_F(RatingLimitsTest, TheHelpLineFollowsTheFocus)
{
    Kit::Pin<EditRatingLimits> dialog = OpenFromMenu<EditRatingLimits>();
    ASSERT_NE(dialog.Get(), nullptr);
    EXPECT_EQ(Help(dialog), Kit::String(Strings::RatingHelpTVY.Get(0)).ToUtf8());
    Press(Core::KEY_RIGHT);
    EXPECT_EQ(Help(dialog), Kit::String(Strings::RatingHelpG.Get(0)).ToUtf8());
    FocusOn(dialog, dialog->Panel->Buttons[USARatings::Youth]);
    Press(Core::KEY_DOWN);
    EXPECT_EQ(Help(dialog), "");
    Press(Core::KEY_UP);
    EXPECT_EQ(Help(dialog), Kit::String(Strings::RatingHelpYouth.Get(0)).ToUtf8());
}

TEST_F(RatingLimitsTest, ResetAsksFirstAndAltRSLeadsToTheRegionsGrid)
{
    const struct {
        const char* Name;
        int32_t Button;
        const Kit::Class* Opens;
        int32_t ConfirmType;
    } cases[] = {
        {"Reset", USARatings::Reset, &NonMenuSystem::ConfirmMultiOptionDialog::ClassOf(),
         NonMenuSystem::ConfirmTypeResetRating},
        {"Alt RS", USARatings::AltRS, &EditDynamicRatings::ClassOf(), 0},
    };
    Region(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        CloseAll();
        Kit::Pin<EditRatingLimits> dialog = OpenFromMenu<EditRatingLimits>();
        ASSERT_NE(dialog.Get(), nullptr);
        Activate(dialog, dialog->Panel->Buttons[c.Button]);
        EXPECT_FALSE(dialog->IsOpen());
        auto* opened = Kit::Cast<Primitives::KeyRoutingForm>(NonMenu()->OnGetFocus());
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(Kit::IsExactly(opened, c.Opens));
        EXPECT_EQ(opened->OnGetPrevState(), &EditRatingLimits::ClassOf());
        if (auto* question = Kit::Cast<NonMenuSystem::ConfirmMultiOptionDialog>(opened)) {
            EXPECT_EQ(question->ConfirmType, c.ConfirmType);
        }
    }
}

TEST_F(RatingLimitsTest, TheRegionsGridWritesOnDoneOnly)
{
    Region(5);
    ListForm::LoadRatingCopy();
    for (const bool done : {false, true}) {
        SCOPED_TRACE(done ? "Done" : "back");
        CloseAll();
        Kit::Pin<EditRatingLimits> limits = OpenFromMenu<EditRatingLimits>();
        Activate(limits, limits->Panel->Buttons[USARatings::AltRS]);
        Kit::Pin<EditDynamicRatings> grid = Kit::Cast<EditDynamicRatings>(NonMenu()->OnGetFocus());
        ASSERT_NE(grid.Get(), nullptr);
        // The first level of the first dimension, toggled in the copy; the
        // help line shows its description once the rows are filled.
        Settle();
        EXPECT_EQ(grid->HelpText->OnGetString().ToUtf8(), "No violence");
        const int32_t before = ListForm::RatingData()->GetRRTArray(0, 0);
        Press(Core::KEY_OK);
        Settle();
        ASSERT_NE(ListForm::RatingData()->GetRRTArray(0, 0), before);
        Sim::TestMode::ClearCallLog();
        if (done) {
            Activate(grid, grid->DoneButton);
            Settle();
            EXPECT_EQ(grid->HelpText->OnGetString().ToUtf8(), "");
            EXPECT_TRUE(grid->IsOpen());
            EXPECT_EQ(Sim::TestMode::CallCount("VELK_SetRatingLevel"), 1u);
        } else {
            Press(Core::KEY_BACK);
            EXPECT_EQ(Sim::TestMode::CallCount("VELK_SetRatingLevel"), 0u);
            EXPECT_NE(Kit::Cast<EditRatingLimits>(NonMenu()->OnGetFocus()), nullptr);
        }
        // Put back as it was.
        CloseAll();
        ListForm::SetLevelBlocked(0, 0, before != 0);
        ListForm::RatingData()->ApplyRRTArray();
    }
}

TEST_F(RatingLimitsTest, TheDimensionAndLevelDialogsFitTheirRowsAndComeBackOnTheDimension)
{
    Region(5);
    Kit::Pin<ParentalLocks::RRTDimensionDialog> dimensions = OpenFromMenu<ParentalLocks::RRTDimensionDialog>();
    ASSERT_NE(dimensions.Get(), nullptr);
    // Three dimensions in a list of eight rows.
    const int32_t rowStep = dimensions->List->OnGetItemInterval() + 28;
    EXPECT_EQ(dimensions->OnGetSize(), (Kit::Point {290, 282 - 5 * rowStep}));
    EXPECT_GT(dimensions->List->OnGetBounds().Top, dimensions->Divider->OnGetBounds().Bottom);

    // The third dimension's levels, under a caption of its number when it
    // has no name.
    Press(Core::KEY_DOWN);
    Press(Core::KEY_DOWN);
    Sim::TestMode::SetOut("VELK_GetRatingDimensionInfo", 0, {0});
    Press(Core::KEY_OK);
    Sim::TestMode::ClearProgram("VELK_GetRatingDimensionInfo");
    Kit::Pin<ParentalLocks::RRTLevelDialog> levels = Kit::Cast<ParentalLocks::RRTLevelDialog>(NonMenu()->OnGetFocus());
    ASSERT_NE(levels.Get(), nullptr);
    EXPECT_EQ(levels->Dimension, 2);
    EXPECT_EQ(levels->OnGetCaption().ToUtf8(), "Dim 2");
    EXPECT_LT(levels->OnGetSize().Y, 282);

    Press(Core::KEY_BACK);
    dimensions = Kit::Cast<ParentalLocks::RRTDimensionDialog>(NonMenu()->OnGetFocus());
    ASSERT_NE(dimensions.Get(), nullptr);
    auto* row = Kit::Cast<ListForm::ZornRRTDimensionItem>(dimensions->List->GetFocusedCtrl());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Dimension, 2);
}

// Without a downloaded region the dimension list has nothing: the dialog keeps
// one row's room and says so there.
TEST_F(RatingLimitsTest, TheDimensionDialogWithoutARegionSaysSo)
{
    const struct {
        int32_t Region;
        bool Notice;
    } cases[] = {{0, true}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Region);
        CloseAll();
        Region(c.Region);
        Kit::Pin<ParentalLocks::RRTDimensionDialog> dimensions = OpenFromMenu<ParentalLocks::RRTDimensionDialog>();
        ASSERT_NE(dimensions.Get(), nullptr);
        EXPECT_EQ(dimensions->EmptyText->OnGetVisible(), c.Notice);
        if (c.Notice) {
            const Kit::Rect notice = dimensions->EmptyText->OnGetBounds();
            EXPECT_LE(notice.Bottom, dimensions->OnGetSize().Y) << "the notice lies inside the dialog";
            EXPECT_FALSE(dimensions->EmptyText->GetFit().Clipped());
        }
    }
}

// The level dialog and the regions grid say so too when there is no region.
TEST_F(RatingLimitsTest, TheLevelsAndTheRegionsGridWithoutARegionSaySo)
{
    for (const int32_t region : {0, 5}) {
        SCOPED_TRACE(region);
        CloseAll();
        Region(region);
        ListForm::LoadRatingCopy();
        Kit::Pin<ParentalLocks::RRTLevelDialog> levels = OpenFromMenu<ParentalLocks::RRTLevelDialog>(1);
        ASSERT_NE(levels.Get(), nullptr);
        EXPECT_EQ(levels->EmptyText->OnGetVisible(), region == 0);
        if (region == 0) {
            EXPECT_LE(levels->EmptyText->OnGetBounds().Bottom, levels->OnGetSize().Y);
            EXPECT_FALSE(levels->EmptyText->GetFit().Clipped());
        }
        CloseAll();
        Kit::Pin<EditDynamicRatings> grid = OpenFromMenu<EditDynamicRatings>();
        ASSERT_NE(grid.Get(), nullptr);
        EXPECT_EQ(grid->EmptyText->OnGetVisible(), region == 0);
        EXPECT_EQ(grid->EmptyText->OnGetVisible(), !grid->Grid->OnGetVisible());
        if (region == 0) {
            EXPECT_FALSE(grid->EmptyText->GetFit().Clipped());
        }
    }
}

}  // namespace
