// The sub-menu frame on the virtual clock, with menus of four and eight rows:
// where the rows rest and how a turn moves them and wraps round, the keys it
// swallows, the values read into the rows (and nothing written), what
// activating a row opens, and the ways back to the wheel and to the parent.

#include "tests/menus/classic/SubMenuTestSupport.h"

#include "facade/optiondb/OptionClient.h"
#include "menus/classic/ClassicPictureMenus.h"

#include <gtest/gtest.h>

namespace {

using namespace Core;
using MenuSystem::ClassicSubMenu;
using SubMenuTest::EightRowMenu;
using SubMenuTest::FourRowMenu;

class ClassicSubMenuTest : public SubMenuTest::Fixture {
protected:
    // Builds the four edges from the top left corner of a row 530 wide and 70 high: At(20, 100) is
    // {20, 100, 550, 170}.
    static Kit::Rect At(int32_t x, int32_t y) { return {x, y, x + 530, y + 70}; }
};

TEST_F(ClassicSubMenuTest, FourRowsTurnWithTheGhostAndWrapRound)
{
    FourRowMenu* menu = OpenMenu<FourRowMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->OnGetPlaceCount(), 4);
    // ItemAt counts from 0, so the four rows are items 0 to 3 and the ghost is item 4. It is a
    // child of the menu but not one of its counted rows.
    EXPECT_EQ(menu->ItemAt(4), menu->OnGetGhost()) << "the ghost follows the rows";
    EXPECT_EQ(FocusedRow(menu), 1);
    // The focused row rests at 100, the next is 70 lower, and the others follow in steps of 45.
    // With six places the last is therefore at 350, as the eight-row test expects.
    const int32_t rest[] = {100, 170, 215, 260};
    for (int32_t line = 1; line <= 4; ++line)
        EXPECT_EQ(RowBounds(menu, line), At(20, rest[line - 1])) << line;

    // All four rows are on show, so the row that leaves at the top is also the one that must come
    // in at the bottom. One item cannot be in two places, so the ghost plays the entering copy
    // until the turn ends.
    Press(KEY_DOWN);
    Advance(100);
    EXPECT_TRUE(menu->OnGetGhost()->OnGetVisible());
    EXPECT_GT(menu->OnGetGhost()->OnGetBounds().Top, 260) << "the copy of row 1 enters from below";
    // After 500 milliseconds in all the turn is over: the ghost is hidden again and the real row 1
    // has taken the last place.
    Advance(400);
    EXPECT_FALSE(menu->OnGetGhost()->OnGetVisible());
    EXPECT_EQ(FocusedRow(menu), 2);
    EXPECT_EQ(RowBounds(menu, 2), At(20, 100));
    EXPECT_EQ(RowBounds(menu, 1), At(20, 260)) << "the real row stands at the bottom";

    // The first Up goes from row 2 back to row 1, and only the second one crosses the end to row
    // 4.
    Turn(KEY_UP);
    Turn(KEY_UP);
    EXPECT_EQ(FocusedRow(menu), 4) << "up from row 1 wraps to the last row";
    EXPECT_EQ(RowBounds(menu, 4), At(20, 100));
    Turn(KEY_DOWN);
    EXPECT_EQ(FocusedRow(menu), 1) << "down from the last row wraps to row 1";
    // Rows may fade while they move; after turns both ways and across the ends, each must be back
    // at full opacity.
    for (int32_t line = 1; line <= 4; ++line)
        EXPECT_EQ(menu->Row(line)->OnGetOpacity(), 255) << line;
}

TEST_F(ClassicSubMenuTest, EightRowsBringTheHiddenRowInAndSwallowKeysMidTurn)
{
    EightRowMenu* menu = OpenMenu<EightRowMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->OnGetPlaceCount(), 6);
    // With eight rows and six places, a hidden row is there to come in while another leaves, so no
    // copy is needed and the ghost is not among the children.
    EXPECT_LT(menu->IndexOfChild(menu->OnGetGhost()), 0) << "more rows than places: no ghost";
    EXPECT_FALSE(menu->Row(7)->OnGetVisible());
    EXPECT_FALSE(menu->Row(8)->OnGetVisible());

    Press(KEY_DOWN);
    EXPECT_TRUE(menu->OnGetAnimating());
    // FocusedRow gives 0 during a turn, so a test must let the turn finish before it asks for the
    // row.
    EXPECT_EQ(FocusedRow(menu), 0) << "no row has the focus while the wheel turns";
    Advance(100);
    EXPECT_TRUE(menu->Row(7)->OnGetVisible()) << "row 7 comes in from below";
    EXPECT_GT(menu->Row(7)->OnGetBounds().Top, 350);
    EXPECT_LT(menu->Row(1)->OnGetBounds().Top, 100) << "row 1 leaves upwards";
    // Both keys fall inside the running turn, 100 milliseconds after it began. The wheel drops
    // them and does not queue them.
    Press(KEY_DOWN);
    Press(KEY_UP);
    Advance(500);
    EXPECT_FALSE(menu->OnGetAnimating());
    EXPECT_EQ(FocusedRow(menu), 2) << "the keys pressed during the turn did nothing";
    EXPECT_FALSE(menu->Row(1)->OnGetVisible());
    // Rows 2 to 7 now fill the six places from 100 to 350, so row 7 has the last one and row 1 is
    // hidden.
    EXPECT_EQ(RowBounds(menu, 7), At(20, 350));
    // The count of running animations must return to zero when the turn ends.
    EXPECT_EQ(Settings().AnimationCount, 0);
}

TEST_F(ClassicSubMenuTest, UnderTwoRowsUpAndDownOnlyRestartTheTimeOut)
{
    auto* menu = OpenMenu<MenuSystem::ClassicAdvancedSettingsMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->OnGetItemsNum(), 1);
    // The key comes at 50 seconds and the next check at 100, past the first minute, so the menu is
    // open only because the key restarted it. The new minute ends at 110 seconds, and the last
    // check is at 111.
    Advance(50000);
    Press(KEY_DOWN);
    EXPECT_FALSE(menu->OnGetAnimating());
    Advance(50000);
    EXPECT_TRUE(menu->IsOpen()) << "the key restarted the minute";
    EXPECT_EQ(FocusedRow(menu), 1);
    Advance(11000);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(Menus()->IsMenuOpen());
}

TEST_F(ClassicSubMenuTest, LoadSettingsReadsValuesAndRangesAndWritesNothing)
{
    // ListItems writes the chosen index through this argument. The check that it is not negative
    // must come before it is used as an index into the presets.
    int32_t preset = -1;
    const std::vector<Kit::String> presets =
        OptionDatabase::OptionClient().ListItems(RuziRiv::OPTION_TYPE_PICTURE_MODE, preset);
    ASSERT_GE(preset, 0);
    Forget();
    FourRowMenu* menu = OpenMenu<FourRowMenu>();
    // The text after << is evaluated only if the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(Sim::TestMode::CallLog("VELK_Set").empty()) << Sim::TestMode::CallLog("VELK_Set").front();
    EXPECT_EQ(menu->Row(1)->OnGetValueString(), presets[static_cast<size_t>(preset)]);
    EXPECT_TRUE(menu->Row(1)->ValueText->OnGetVisible());

    // Despite its name, "balance" holds the brightness record. The row is compared with what the
    // database reports, so the test does not depend on fixed limits.
    const OptionDatabase::SliderOptionView balance =
        OptionDatabase::OptionClient().ShowSlider(OptionDatabase::OPTION_TYPE_BRIGHTNESS);
    ASSERT_TRUE(balance.Found);
    MenuSystem::ClassicSubMenuItem* slider = menu->Row(2);
    EXPECT_EQ(slider->OnGetMax(), balance.Max);
    EXPECT_EQ(slider->OnGetMin(), balance.Min);
    EXPECT_EQ(slider->Slider->Max, balance.Max);
    EXPECT_EQ(slider->OnGetValue(), balance.Position);
    EXPECT_EQ(slider->OnGetCurrentValue(), balance.Position);
    EXPECT_EQ(slider->ValueText->OnGetString(), Kit::String::FromInt(balance.Position));

    Press(KEY_MENU);
    EightRowMenu* deeper = OpenMenu<EightRowMenu>();
    EXPECT_TRUE(deeper->Row(2)->OnGetValueString().IsEmpty()) << "a row without a record is skipped";
}

TEST_F(ClassicSubMenuTest, ASelectSliderStepsTheSettingInPlaceWithoutAChangeMark)
{
    FourRowMenu* menu = OpenMenu<FourRowMenu>();
    Turn(KEY_DOWN);
    MenuSystem::ClassicSubMenuItem* row = menu->Row(2);
    // The row hands its focus on to the slider, which is how the Right key below reaches it
    // without OK being pressed first.
    EXPECT_EQ(row->OnGetFocus(), row->Slider.Get()) << "the slider takes the row's focus";
    EXPECT_EQ(row->OnGetHelpType(), 3);
    // The setting itself is read before and after, which shows that the step is applied at once.
    // Only a difference is required, since the size of a step is not the subject here.
    const int32_t before = Settings().OnGetBrightness();
    Press(KEY_RIGHT);
    EXPECT_NE(Settings().OnGetBrightness(), before);
    EXPECT_EQ(row->ValueText->OnGetString(), Kit::String::FromInt(row->Slider->OnGetValue()));
    EXPECT_FALSE(Settings().IsOptionChanged(RuziRiv::Wrapper::CommonPicture)) << "no change mark";
    EXPECT_TRUE(menu->IsOpen());
}

TEST_F(ClassicSubMenuTest, ActivationOpensNothingForAGreyedOrTargetlessRow)
{
    struct Case {
        const char* Name;
        bool Disabled;
        bool Enabled;
        bool Target;
    };
    // Each case breaks exactly one condition and keeps the other two good, so a check that was
    // dropped would show up in its own case.
    const Case cases[] = {
        {"greyed", true, true, true},
        {"not enabled", false, false, true},
        {"no target", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FourRowMenu* menu = OpenMenu<FourRowMenu>();
        // Up from row 1 wraps to row 4, the row that opens a dialog when nothing stands in its
        // way.
        Turn(KEY_UP);
        MenuSystem::ClassicSubMenuItem* row = menu->Row(4);
        ASSERT_EQ(FocusedRow(menu), 4);
        // The row is altered after it has the focus, so OK has to look at its state at the moment
        // of activation.
        KitTest::RunTurn([&] {
            row->OnSetIsDisabled(c.Disabled);
            row->OnSetIsEnabled(c.Enabled);
            if (!c.Target)
                row->OnSetNextState(nullptr);
        });
        Press(KEY_OK);
        EXPECT_TRUE(NonMenuTest::OpenedForms.empty());
        EXPECT_TRUE(menu->IsOpen());
        EXPECT_TRUE(menu->OnGetVisible());
        Press(KEY_MENU);
    }
}

TEST_F(ClassicSubMenuTest, ADialogRowHidesTheMenusAndTheyComeBackOnTheSameRow)
{
    SetFormClass(NonMenuSystem::Form::MenuSystem, &MenuSystem::MenuSystem::ClassOf());
    OpenMainMenu();
    FourRowMenu* menu = OpenMenu<FourRowMenu>();
    Turn(KEY_UP);
    Press(KEY_OK);
    ASSERT_EQ(NonMenuTest::OpenedForms.size(), 1u);
    EXPECT_EQ(NonMenuTest::OpenedForms[0].Class, &NonMenuTest::Stub<1>::ClassOf());
    // The row's argument travels with the request as the value, and the origin tells the form that
    // the menu system opened it.
    EXPECT_EQ(NonMenuTest::OpenedForms[0].Value, 17);
    EXPECT_EQ(NonMenuTest::OpenedForms[0].Origin, Constants::MSG_FROM_MENUSYSTEM);
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_FALSE(menu->OnGetVisible());
    EXPECT_FALSE(MainMenu()->OnGetVisible());

    // The opened form is only a stub, so the test sends the appearance messages itself: 1 first,
    // then 3 with the menu system's class. After both, the menus must be visible again and hold
    // the focus.
    KitTest::RunTurn([] {
        Agent::MessageAgent* agent = MainApp::MessageAgent.Get();
        agent->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CHANGE_APPEARANCE, nullptr, 1), nullptr);
        agent->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CHANGE_APPEARANCE, nullptr, 3),
                        &MenuSystem::MenuSystem::ClassOf());
    });
    EXPECT_TRUE(menu->OnGetVisible());
    EXPECT_TRUE(MainMenu()->OnGetVisible());
    EXPECT_EQ(App()->OnGetFocus(), Menus());
    EXPECT_EQ(FocusedMenu(), menu);
    EXPECT_EQ(FocusedRow(menu), 4);
}

TEST_F(ClassicSubMenuTest, LeftOnLevelThreeReopensTheParentOnTheRowThatLedDown)
{
    FourRowMenu* parent = OpenMenu<FourRowMenu>();
    Turn(KEY_DOWN);
    Turn(KEY_DOWN);
    Press(KEY_OK);
    // A row that leads to a deeper menu closes its parent, unlike a dialog row, which only hides
    // it.
    EXPECT_FALSE(parent->IsOpen());
    // Pinned because the menu is still asked for its state after Left has closed it.
    Kit::Pin<EightRowMenu> deeper(Kit::Cast<EightRowMenu>(FocusedMenu()));
    ASSERT_NE(deeper.Get(), nullptr);
    EXPECT_EQ(deeper->OnGetBounds().Origin(), (Kit::Point {160, 0}));
    Turn(KEY_DOWN);
    EXPECT_EQ(FocusedRow(deeper.Get()), 2);

    Press(KEY_LEFT);
    EXPECT_FALSE(deeper->IsOpen());
    auto* reopened = Kit::Cast<FourRowMenu>(FocusedMenu());
    ASSERT_NE(reopened, nullptr);
    EXPECT_NE(reopened, parent) << "the parent is made anew";
    Advance(100);
    // The new parent starts on row 3, the row that led down, and not on row 1.
    EXPECT_EQ(FocusedRow(reopened), 3);
    // Leaving level 3 sets its remembered row back to 1, although row 2 had the focus.
    EXPECT_EQ(Menus()->GetMenuIndex(3), 1);
}

TEST_F(ClassicSubMenuTest, LeftOnLevelTwoHandsTheFocusBackToTheWheelAndStaysBesideIt)
{
    OpenMainMenu();
    // The wheel already shows this sub-menu beside it before any key is pressed; OK then only
    // moves the focus into it.
    Kit::Pin<MenuSystem::ClassicPictureMenu> picture(
        Kit::Cast<MenuSystem::ClassicPictureMenu>(MainMenu()->OnGetSecondaryMenu()));
    ASSERT_NE(picture.Get(), nullptr) << "the Picture item shows its sub-menu";
    EXPECT_EQ(picture->OnGetBounds().Origin(), (Kit::Point {160, 0}));
    Press(KEY_OK);
    EXPECT_EQ(FocusedMenu(), picture.Get());
    Turn(KEY_DOWN);
    // On level two Left moves the focus and closes nothing. The same object stays beside the
    // wheel, so Right finds it still on row 2.
    Press(KEY_LEFT);
    EXPECT_EQ(Menus()->OnGetFocus(), MainMenu());
    EXPECT_TRUE(picture->IsOpen());
    EXPECT_EQ(MainMenu()->OnGetSecondaryMenu(), picture.Get());
    Press(KEY_RIGHT);
    EXPECT_EQ(FocusedRow(picture.Get()), 2) << "the row is kept";
}

TEST_F(ClassicSubMenuTest, ARememberedRowOutsideTheMenuStartsOnRowOne)
{
    // Five is the first value past the four rows, where the ghost sits among the children; 9 is
    // far beyond them and -2 lies below the range.
    for (int32_t remembered : {5, 9, -2}) {
        SCOPED_TRACE(remembered);
        KitTest::RunTurn([&] { Menus()->SetMenuIndex(2, remembered); });
        FourRowMenu* menu = OpenMenu<FourRowMenu>();
        EXPECT_EQ(menu->OnGetCurrentItemIndex(), 1);
        EXPECT_EQ(FocusedRow(menu), 1);
        EXPECT_EQ(RowBounds(menu, 1), At(20, 100));
        Press(KEY_MENU);
    }
    // A plain boxed row presets the row the menu opens on.
    FourRowMenu* menu = OpenMenu<FourRowMenu>(Kit::New<Structures::RefInt>(3));
    EXPECT_EQ(FocusedRow(menu), 3);
}

}  // namespace
