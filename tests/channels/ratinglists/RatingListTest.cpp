// The lists of the downloadable rating region: the grid of dimension columns
// with their level check boxes, and the two-step dimension and level lists.
// The simulated region has three dimensions: Violence (graduated, 3 levels),
// Language (graduated, 2) and Audience (not graduated, 3); a test may make
// every dimension report another number of levels.

#include <gtest/gtest.h>

#include <vector>

#include "channels/parentallocks/RRTDimensionDialog.h"
#include "channels/parentallocks/RRTLevelDialog.h"
#include "channels/ratinglists/RRTDimensionItem.h"
#include "channels/ratinglists/RRTDimensionList.h"
#include "channels/ratinglists/RRTLevelItem.h"
#include "channels/ratinglists/RatingRegion.h"
#include "channels/ratinglists/ZornRRTDimensionItem.h"
#include "channels/ratinglists/ZornRRTDimensionList.h"
#include "channels/ratinglists/ZornRRTLevelItem.h"
#include "channels/ratinglists/ZornRRTLevelList.h"
#include "core/agent/MessageAgent.h"
#include "core/persistent/PersistentData.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/runtime/ClassRegistry.h"
#include "kit/system/Paths.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "platform/sim/VelkEvents.h"
#include "platform/velk/Velk.h"
#include "support/MiddlewareReports.h"
#include "tests/lists/SimListFixture.h"

namespace {

using ListForm::RatingData;

// A non-menu subsystem that keeps the forms it is asked to open.
class OpeningSubsystem : public ::NonMenuSystem::NonMenuSystem {
    KIT_CLASS(RatingListTest, OpeningSubsystem, ::NonMenuSystem::NonMenuSystem)
public:
    Primitives::KeyRoutingForm* ChangeState(SubSystem::State* state) override
    {
        States.Append(state);
        return nullptr;
    }
    Kit::RefList<SubSystem::State> States {this};
};

class RatingListTest : public ListTest::SimFixture {
protected:
    void SetUp() override
    {
        Kit::RegisterClass(ParentalLocks::RRTDimensionDialog::ClassOf());
        Kit::RegisterClass(ParentalLocks::RRTLevelDialog::ClassOf());
        // The settings object keeps its copy of the flags for good: made
        // before the fixture counts the objects alive.
        RatingData()->LoadRRTArray();
        // So are the event agent that keeps the region and what the root
        // gives it.
        MainApp::EventAgent.Get();
        MainApp::WidgetManager.Get();
        MainApp::MessageAgent.Get();
        ListTest::SimFixture::SetUp();
        // The set's settings folder, where the settings store (which an
        // earlier test of the program may have bound to its file) keeps
        // the region.
        Kit::MakeDirectories(Kit::ResolvePath("/mnt/nvram"));
        ReceiveTheRegion();
    }
    void TearDown() override
    {
        if (Owner_) {
            Root->Remove(Owner_);
            Owner_ = Kit::Pin<ListTest::KeyOwner>();
        }
        ListTest::SimFixture::TearDown();
    }

    // The region as the set learns it from the broadcast: the simulated set
    // tuned to 95-1 of the cable map, whose broadcast carries the region's
    // table, and the region report it sends made into the program's event by
    // its intake and handed to the settings object's event agent, as the
    // active application hands it on. The agent gets what the root gives it
    // at start-up for the hand-over, and nothing of it is left behind.
    void ReceiveTheRegion()
    {
        TestSupport::MiddlewareReports reports(VelkEvent::RatingRegionUpdated);
        ASSERT_EQ(VELK_SetMedium(1), VELK_OK);
        ASSERT_EQ(VELK_SetChannel(0, VelkChannel {95, 1}), VELK_OK);
        Sim::TestMode::AdvanceClock(1000);
        ASSERT_EQ(reports.Count(), 1u) << "95-1 reported no region";
        RuziRiv::EventAgent* agent = MainApp::EventAgent.Get();
        Turn([&] {
            Kit::Pin<RuziRiv::Wrapper> wrapper = agent->Wrapper.Get();
            Kit::Pin<::WidgetManager::WidgetManager> widgets = agent->WidgetManager.Get();
            Kit::Pin<Agent::MessageAgent> messages = agent->MessageAgent.Get();
            Kit::Pin<::PersistentData::PersistentData> store = agent->PersistentData.Get();
            agent->Wrapper = &MainApp::Settings();
            agent->WidgetManager = MainApp::WidgetManager.Get();
            agent->MessageAgent = MainApp::MessageAgent.Get();
            agent->PersistentData = MainApp::PersistentData.Get();
            for (const Kit::Pin<Core::Event>& event : reports.Translate()) {
                agent->InsertEvent(event.Get());
                agent->ProcessEvents();
                agent->DeleteEvent(event.Get());
            }
            agent->Wrapper = wrapper.Get();
            agent->WidgetManager = widgets.Get();
            agent->MessageAgent = messages.Get();
            agent->PersistentData = store.Get();
        });
        ASSERT_EQ(MainApp::PersistentData.Get()->GetInteger("RRTRegion"), 5);
    }

    // Every dimension reports `levels` levels.
    // No key downloads a rating region: the middleware's region data is programmed.
    static void AllDimensionsHave(int32_t levels)
    {
        Sim::TestMode::SetOutInt("VELK_GetRatingDimensionInfo", 2, levels);
    }
    // The grid inside an owner that keeps the keys the grid leaves.
    ListForm::RRTDimensionList* ShowGrid()
    {
        Owner_ = Kit::New<ListTest::KeyOwner>();
        Owner_->OnSetBounds({0, 0, 960, 540});
        Root->Add(Owner_);
        Root->OnSetFocus(Owner_);
        auto* grid = Kit::New<ListForm::RRTDimensionList>();
        grid->OnSetBounds({7, 27, 641, 307});
        grid->FocusMove = Kit::SlotOf(Slots.Get(), &ListTest::Recorder::Moved);
        Shown = grid;
        Owner_->Add(grid);
        Owner_->OnSetFocus(grid);
        Turn([&] { grid->Initialize(nullptr); });
        Turn();
        return grid;
    }
    ListForm::RRTDimensionItem* Column(int32_t position)
    {
        return Kit::Cast<ListForm::RRTDimensionItem>(Shown->GetPoolItem(position));
    }
    ListForm::RRTDimensionItem* FocusedColumn()
    {
        return Kit::Cast<ListForm::RRTDimensionItem>(Shown->GetFocusedCtrl());
    }
    // The ticks of a list's visible level rows, in order.
    static std::vector<bool> Ticks(ListForm::ListClass* levels)
    {
        std::vector<bool> ticks;
        for (Forms::Ctrl* row : levels->GetWindow())
            if (row->OnGetVisible())
                ticks.push_back(static_cast<Button::CheckBox*>(row)->OnGetIsChecked());
        return ticks;
    }
    static std::vector<bool> Copy(int32_t dimension, int32_t levels)
    {
        std::vector<bool> flags;
        for (int32_t level = 0; level < levels; ++level)
            flags.push_back(RatingData()->GetRRTArray(dimension, level) != 0);
        return flags;
    }
    std::string Help() { return Kit::Cast<ListForm::RRTDimensionList>(Shown.Get())->GetButtonHelp().ToUtf8(); }
    // Moves down to `level` from the top of the focused column and toggles it.
    void Toggle(int32_t level)
    {
        for (int32_t i = 0; i < 8; ++i)
            Press(Core::KEY_UP);
        for (int32_t i = 0; i < level; ++i)
            Press(Core::KEY_DOWN);
        Press(Core::KEY_OK);
    }

    Kit::Pin<ListTest::KeyOwner> Owner_;
};

TEST_F(RatingListTest, AGraduatedDimensionBlocksUpwardsAndAllowsDownwards)
{
    struct Step {
        int32_t Level;
        std::vector<bool> Blocked;
    };
    struct Case {
        int32_t Column;
        int32_t Levels;  // every dimension's level count; 0: the region's own
        std::vector<Step> Steps;
    };
    const std::vector<Case> cases = {
        // Violence, graduated, with levels 0 to 5.
        {0, 6, {{3, {false, false, false, true, true, true}}, {4, {false, false, false, false, false, true}}}},
        // Audience, not graduated: one level at a time.
        {2, 0, {{1, {false, true, false}}, {2, {false, true, true}}, {1, {false, false, true}}}},
    };
    for (const Case& c : cases) {
        Sim::TestMode::ClearProgram();
        if (c.Levels > 0)
            AllDimensionsHave(c.Levels);
        ListForm::RRTDimensionList* grid = ShowGrid();
        for (int32_t i = 0; i < c.Column; ++i)
            Press(Core::KEY_RIGHT);
        ASSERT_EQ(FocusedColumn(), Column(c.Column));
        for (const Step& step : c.Steps) {
            Toggle(step.Level);
            Turn();
            EXPECT_EQ(Copy(c.Column, static_cast<int32_t>(step.Blocked.size())), step.Blocked)
                << "column " << c.Column << " level " << step.Level;
            EXPECT_EQ(Ticks(Column(c.Column)->Levels), step.Blocked) << "column " << c.Column;
        }
        // Nothing reaches the middleware before the owner applies.
        EXPECT_TRUE(Sim::TestMode::CallLog("VELK_SetRatingLevel").empty());
        Owner_->Remove(grid);
        Root->Remove(Owner_);
        Owner_ = Kit::Pin<ListTest::KeyOwner>();
        Shown = Kit::Pin<ListForm::ListClass>();
    }
}

TEST_F(RatingListTest, TheGridNarrowsPerMissingColumnAndShortensPerMissingLevel)
{
    struct Case {
        int32_t Levels;  // 0: the region's own, the tallest having 3
        int32_t Height;
    };
    for (const Case c : {Case {0, 280 - 5 * 32}, Case {5, 280 - 96}, Case {8, 280}, Case {12, 280}}) {
        Sim::TestMode::ClearProgram();
        if (c.Levels > 0)
            AllDimensionsHave(c.Levels);
        auto* grid = Kit::New<ListForm::RRTDimensionList>();
        grid->OnSetBounds({7, 27, 641, 307});
        Show(grid);
        Turn();
        // Three dimensions: two columns of 122 pixels and their gaps go.
        EXPECT_EQ(grid->OnGetBounds(), (Kit::Rect {7, 27, 7 + 634 - 252, 27 + c.Height})) << c.Levels;
        EXPECT_TRUE(grid->OnGetVisible());
        EXPECT_EQ(Rows(), (std::vector<std::string> {"Violence", "Language", "Audience"}));
        Root->Remove(grid);
    }
}

TEST_F(RatingListTest, WithoutARegionOrLevelsTheGridIsEmptyAndHidden)
{
    struct Case {
        int32_t Region;
        int32_t Levels;  // -1: the region's own
        int32_t Columns;
    };
    // A region selected earlier does not linger when the kept one is 0.
    RatingData()->SetRegionDimension(5, 0);
    RatingData()->GetRegionInfo();
    for (const Case c : {Case {0, -1, 0}, Case {7, -1, 0}, Case {5, 0, 3}}) {
        Sim::TestMode::ClearProgram();
        if (c.Levels >= 0)
            AllDimensionsHave(c.Levels);
        MainApp::PersistentData.Get()->PutInteger("RRTRegion", c.Region);
        auto* grid = Kit::New<ListForm::RRTDimensionList>();
        Show(grid);
        Turn();
        EXPECT_FALSE(grid->OnGetVisible()) << c.Region;
        EXPECT_EQ(grid->OnGetItemNum(), c.Columns) << c.Region;
        EXPECT_EQ(grid->GetButtonHelp().Length(), 0);
        Root->Remove(grid);

        auto* dimensions = Kit::New<ListForm::ZornRRTDimensionList>();
        Show(dimensions);
        Turn();
        EXPECT_EQ(dimensions->OnGetItemNum(), c.Columns) << c.Region;
        Root->Remove(dimensions);
    }
}

TEST_F(RatingListTest, KeysMoveWithinTheGridAndDownOnTheLastLevelGoesToTheOwner)
{
    ShowGrid();
    ASSERT_EQ(FocusedColumn(), Column(0));
    // Left on the first column and up on the first level stay in the grid.
    Press(Core::KEY_LEFT);
    Press(Core::KEY_UP);
    EXPECT_EQ(FocusedColumn(), Column(0));
    EXPECT_TRUE(Owner_->Keys.empty());
    EXPECT_EQ(Help(), "No violence");

    // Violence has three levels: two steps down, then the owner has the key.
    Slots->Calls.clear();
    Press(Core::KEY_DOWN);
    Press(Core::KEY_DOWN);
    EXPECT_EQ(Slots->Calls, (std::vector<std::string> {"move", "move"}));
    EXPECT_EQ(Help(), "Strong violence");
    EXPECT_TRUE(Owner_->Keys.empty());
    Press(Core::KEY_DOWN);
    EXPECT_EQ(Owner_->Keys, (std::vector<int> {Core::KEY_DOWN}));

    // Right moves to the next column and stops at the last one.
    for (int32_t i = 0; i < 4; ++i)
        Press(Core::KEY_RIGHT);
    EXPECT_EQ(FocusedColumn(), Column(2));
    EXPECT_EQ(FocusedColumn()->Dimension, 2);
}

TEST_F(RatingListTest, TheGridShowsTheMiddlewareAgainUntilItsEditsAreApplied)
{
    ListForm::RRTDimensionList* grid = ShowGrid();
    Press(Core::KEY_RIGHT);
    Toggle(0);  // Language, graduated: both levels
    Turn();
    EXPECT_EQ(Ticks(Column(1)->Levels), (std::vector<bool> {true, true}));

    // Opened again without applying: the middleware's flags.
    Turn([&] { grid->Initialize(nullptr); });
    Turn();
    EXPECT_EQ(Ticks(Column(1)->Levels), (std::vector<bool> {false, false}));
    EXPECT_EQ(Copy(1, 2), (std::vector<bool> {false, false}));

    // Applied: only the changed levels are written, and they stay.
    Press(Core::KEY_RIGHT);
    Toggle(1);
    Turn();
    Sim::TestMode::ClearCallLog();
    grid->ApplyRRT();
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_SetRatingLevel"),
              (std::vector<std::string> {"VELK_SetRatingLevel(5, 1, 1, 1, 1)"}));
    Turn([&] { grid->Initialize(nullptr); });
    Turn();
    EXPECT_EQ(Ticks(Column(1)->Levels), (std::vector<bool> {false, true}));
}

TEST_F(RatingListTest, NamelessDimensionsAndLevelsGetNumberedAndNoneTexts)
{
    Sim::TestMode::SetOut("VELK_GetRatingDimensionInfo", 0, {0});
    Sim::TestMode::SetOut("VELK_GetRatingLevelInfo", 0, {0});
    ShowGrid();
    EXPECT_EQ(Rows(), (std::vector<std::string> {"Dim 0", "Dim 1", "Dim 2"}));
    std::vector<std::string> levels;
    for (Forms::Ctrl* row : Column(2)->Levels->GetWindow())
        levels.push_back(static_cast<ListForm::RRTLevelItem*>(row)->OnGetText().ToUtf8());
    EXPECT_EQ(levels, (std::vector<std::string> {"None", "None", "None"}));
}

TEST_F(RatingListTest, ATwoStepToggleIsWrittenAtOnceAndSurvivesTheReturn)
{
    // Opened first, with nothing selected yet, the list still loads the
    // middleware's flags (Audience: Adult blocked).
    // No key downloads a rating region: its flag is written to the middleware.
    VELK_SetRatingLevel(5, 2, 2, 1, 0);
    RatingData()->SetRegionDimension(0, 0);
    RatingData()->GetRegionInfo();
    auto* dimensions = Kit::New<ListForm::ZornRRTDimensionList>();
    Show(dimensions);
    Turn();
    // Three of eight rows: 5 x 28 pixels shorter.
    EXPECT_EQ(dimensions->OnGetBounds().Height(), 224 - 5 * 28);
    EXPECT_EQ(Copy(2, 3), (std::vector<bool> {false, false, true}));
    Root->Remove(dimensions);

    auto* levels = Kit::New<ListForm::ZornRRTLevelList>();
    levels->Dimension = 0;
    Show(levels);
    Turn();
    // Three of six rows: 3 x (6 + 32) pixels shorter.
    EXPECT_EQ(levels->OnGetBounds().Height(), 222 - 3 * 38);
    Press(Core::KEY_DOWN);
    Press(Core::KEY_OK);  // Violence level 1, graduated: 1 and 2
    Turn();
    EXPECT_EQ(Ticks(levels), (std::vector<bool> {false, true, true}));
    Root->Remove(levels);

    // Back in the dimension list, which reloads the copy from the middleware.
    dimensions = Kit::New<ListForm::ZornRRTDimensionList>();
    Show(dimensions);
    Turn();
    EXPECT_EQ(Copy(0, 3), (std::vector<bool> {false, true, true}));
    Root->Remove(dimensions);
    levels = Kit::New<ListForm::ZornRRTLevelList>();
    levels->Dimension = 0;
    Show(levels);
    Turn();
    EXPECT_EQ(Ticks(levels), (std::vector<bool> {false, true, true}));
}

TEST_F(RatingListTest, OkOnADimensionOpensItsLevelsThroughTheDialogsSubsystem)
{
    struct Case {
        bool InDimensionDialog;
        bool FromMenu;
        int32_t Origin;  // 0: nothing opens
    };
    for (const Case c : {Case {true, true, Constants::MSG_FROM_MENUSYSTEM},
                         Case {true, false, Constants::MSG_FROM_NONMENUSYSTEM}, Case {false, true, 0}}) {
        Kit::Pin<OpeningSubsystem> subsystem = Kit::New<OpeningSubsystem>();
        Kit::Pin<NonMenuSystem::WidgetClass> dialog =
            c.InDimensionDialog
                ? static_cast<NonMenuSystem::WidgetClass*>(Kit::New<ParentalLocks::RRTDimensionDialog>())
                : static_cast<NonMenuSystem::WidgetClass*>(Kit::New<ParentalLocks::RRTLevelDialog>());
        dialog->OnSetNonMenuSystem(subsystem);
        dialog->MenuTriggered = c.FromMenu;
        auto* dimensions = Kit::New<ListForm::ZornRRTDimensionList>();
        dimensions->FocusIndex = 2;
        Show(dimensions, Kit::New<Primitives::KeyRoutingParameter>(dialog.Get()));
        Turn();
        EXPECT_EQ(Rows().size(), 3u);
        Press(Core::KEY_OK);
        if (c.Origin == 0) {
            EXPECT_EQ(subsystem->States.Count(), 0);
        } else {
            ASSERT_EQ(subsystem->States.Count(), 1);
            SubSystem::State* state = subsystem->States[0];
            EXPECT_EQ(state->FormClass, &ParentalLocks::RRTLevelDialog::ClassOf());
            EXPECT_EQ(state->PrevState, &ParentalLocks::RRTDimensionDialog::ClassOf());
            auto* data = Kit::Cast<RuziRiv::UserRefInt>(state->Data.Get());
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(data->Value, 2);  // started on FocusIndex
            EXPECT_EQ(data->Origin, c.Origin);
        }
        Root->Remove(dimensions);
        Shown = Kit::Pin<ListForm::ListClass>();
    }
}

}  // namespace
