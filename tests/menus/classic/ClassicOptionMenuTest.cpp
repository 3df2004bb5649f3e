// The option pop-up beside a sub-menu's value row: its size and place by the
// number of values, the current value marked, nothing written until the
// cursor moves in it, wrapping, and the way back to the row.

#include "tests/menus/classic/SubMenuTestSupport.h"

#include "facade/optiondb/OptionClient.h"
#include "resources/bitmaps/MenuBitmaps.h"

#include <gtest/gtest.h>

namespace {

using namespace Core;
using MenuSystem::ClassicOptionMenu;
using SubMenuTest::FourRowMenu;

class ClassicOptionMenuTest : public SubMenuTest::Fixture {
protected:
    // Opens the four-row menu on its preset row; the pop-up shows once the
    // loop is idle.
    ClassicOptionMenu* OpenPresetPopUp()
    {
        Menu = OpenMenu<FourRowMenu>();
        // OpenMenu may give null, and then the pop-up is null too, so a test that asserts on the
        // result covers both.
        ClassicOptionMenu* popUp = Menu ? Menu->OnGetOptionMenu() : nullptr;
        // Pinned so that a test can still ask the pop-up whether it is open after the menu has
        // closed it.
        Kept.push_back(Kit::Pin<Kit::XObject>(popUp));
        return popUp;
    }
    // Reads the setting afresh on each call, so comparing two results shows whether it was
    // changed. Item counts from 0, while the pop-up's current item counts from 1.
    static OptionDatabase::ListOptionView Preset()
    {
        return OptionDatabase::OptionClient().ShowList(RuziRiv::OPTION_TYPE_PICTURE_MODE);
    }
    FourRowMenu* Menu = nullptr;
};

TEST_F(ClassicOptionMenuTest, ThePopUpIsSizedByItsValuesAndPlacedBesideTheMenu)
{
    struct Case {
        int32_t Option;
        int32_t Values;
        // The height is 15 plus 40 for each value: 2 values give 95, 6 give 255, and an option
        // without values keeps the bare 15. The left, top and width stay the same.
        Kit::Rect Bounds;
    };
    const Case cases[] = {
        {OptionDatabase::OPTION_TYPE_AUTO_ASPECT, 2, {710, 95, 922, 190}},
        {OptionDatabase::OPTION_TYPE_EQUALIZER, 6, {710, 95, 922, 350}},
        {SubMenuTest::EightRowMenu::MissingOption, 0, {710, 95, 922, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Values);
        Kit::Pin<Primitives::KeyRoutingForm> form;
        KitTest::RunTurn([&] {
            // The pop-up is opened directly, with the option number in its state, so its size can
            // be checked without a sub-menu beside it.
            auto* state =
                Kit::New<SubSystem::State>(&ClassicOptionMenu::ClassOf(), Kit::New<RuziRiv::UserRefInt>(c.Option));
            form = Menus()->ChangeState(state);
        });
        auto* popUp = Kit::Cast<ClassicOptionMenu>(form.Get());
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(popUp->OnGetItemNum(), c.Values);
        EXPECT_EQ(popUp->OnGetBounds(), c.Bounds);
        EXPECT_EQ(popUp->OnGetLayer(), Layers::LAYER_C);
        EXPECT_EQ(popUp->Background->OnGetBounds(), (Kit::Rect {0, 0, 212, c.Bounds.Height()}));
        if (c.Values > 0) {
            EXPECT_EQ(popUp->GetCtrlAt(0)->OnGetBounds(), (Kit::Rect {6, 10, 206, 45}));
            EXPECT_EQ(popUp->GetCtrlAt(1)->OnGetBounds(), (Kit::Rect {6, 50, 206, 85}));
            Advance(100);
            auto* line = Kit::Cast<MenuSystem::ClassicSubMenuItem>(popUp->GetCtrlAt(1));
            const Kit::Rect caption = line->Caption->OnGetBounds();
            // The line is 200 wide, from 6 to 206. The caption is centred when its left gap equals
            // its right one, Left = 200 - Right, as with 60 and 140.
            EXPECT_EQ(caption.Left + caption.Right, 200) << "the caption is centred";
        }
        KitTest::RunTurn([&] { popUp->Close(); });
    }
}

TEST_F(ClassicOptionMenuTest, FocusingTheValueRowShowsThePopUpOnTheCurrentValueAndWritesNothing)
{
    const OptionDatabase::ListOptionView before = Preset();
    // Clears the calls logged so far, so that a VELK_Set found later can be put down to the
    // pop-up.
    Forget();
    ClassicOptionMenu* popUp = OpenPresetPopUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->OnGetBounds().Origin(), (Kit::Point {710, 95}));
    EXPECT_EQ(popUp->OnGetCurrentItemIndex(), before.Item + 1);
    EXPECT_EQ(Menus()->OnGetFocus(), Menu) << "the pop-up opens without focus";

    Press(KEY_RIGHT);
    EXPECT_EQ(Menus()->OnGetFocus(), popUp);
    EXPECT_EQ(Preset().Item, before.Item);
    // The streamed text is evaluated when the check fails, and the log then has an entry, so
    // front() is not called on an empty list.
    EXPECT_TRUE(Sim::TestMode::CallLog("VELK_Set").empty()) << Sim::TestMode::CallLog("VELK_Set").front();

    Press(KEY_DOWN);
    // The cursor wraps, so the expected value does too: with 5 values, item 2 goes to 3 and item 4
    // goes to 0.
    EXPECT_EQ(Preset().Item, before.Item + 1 < before.Count ? before.Item + 1 : 0) << "the value under the cursor";
    EXPECT_EQ(Menu->Row(1)->OnGetValueString(), Preset().Text) << "the row re-read its value";
}

TEST_F(ClassicOptionMenuTest, UpAndDownWrapAndApplyAtOnce)
{
    const int32_t count = Preset().Count;
    // With two values a step up and a step down land on the same value, so the wrap could not be
    // told from an ordinary move.
    ASSERT_GT(count, 2);
    // The setting goes to its last value before the pop-up opens, because the cursor starts on the
    // value it finds then.
    OptionDatabase::OptionClient().ChooseItem(RuziRiv::OPTION_TYPE_PICTURE_MODE, count - 1);
    ClassicOptionMenu* popUp = OpenPresetPopUp();
    ASSERT_NE(popUp, nullptr);
    Press(KEY_OK);
    Press(KEY_DOWN);
    EXPECT_EQ(Preset().Item, 0) << "down on the last value writes the first";
    Press(KEY_UP);
    EXPECT_EQ(Preset().Item, count - 1) << "up on the first value writes the last";
}

TEST_F(ClassicOptionMenuTest, AnEqualValueIsNotWrittenButTheMenusStillReload)
{
    ClassicOptionMenu* popUp = OpenPresetPopUp();
    ASSERT_NE(popUp, nullptr);
    // The setting changes behind the row's back; entering the pop-up (its
    // current line, the setting's own value) reloads the row.
    const OptionDatabase::ListOptionView before = Preset();
    // Picks a value sure to differ from the present one: 1 when the setting is at 0, otherwise 0.
    KitTest::RunTurn([&] {
        OptionDatabase::OptionClient().ChooseItem(RuziRiv::OPTION_TYPE_PICTURE_MODE, before.Item == 0 ? 1 : 0);
    });
    // Puts the cursor on the value just set, so that entering the pop-up finds nothing different
    // to write.
    KitTest::RunTurn([&] { popUp->OnSetCurrentItemIndex(Preset().Item + 1); });
    // The row must still show the old text here, or the reload expected below could not be
    // noticed.
    ASSERT_NE(Menu->Row(1)->OnGetValueString(), Preset().Text);
    // The change made above was a write of its own, so the log is emptied before the key is
    // pressed.
    Forget();
    Press(KEY_RIGHT);
    EXPECT_TRUE(Sim::TestMode::CallLog("VELK_Set").empty());
    EXPECT_EQ(Menu->Row(1)->OnGetValueString(), Preset().Text);
}

TEST_F(ClassicOptionMenuTest, LeftGivesTheFocusBackAndLeavesThePopUpShowing)
{
    // The main menu is opened first because it owns the help icon checked below.
    OpenMainMenu();
    ClassicOptionMenu* popUp = OpenPresetPopUp();
    ASSERT_NE(popUp, nullptr);
    Press(KEY_OK);
    EXPECT_EQ(MainMenu()->HelpIcon->OnGetBitmap(), &Bitmaps::MenuHelpUD);
    Press(KEY_DOWN);
    // Noted before LEFT, so it can be compared with the pop-up that shows after the focus has gone
    // back.
    const int32_t chosen = Preset().Item;
    Press(KEY_LEFT);
    EXPECT_EQ(Menus()->OnGetFocus(), Menu);
    // The row has the focus again, and its pop-up (read anew) still shows,
    // on the value chosen.
    popUp = Menu->OnGetOptionMenu();
    ASSERT_NE(popUp, nullptr);
    // This pop-up may be another object than the first, so it gets a pin of its own. IsOpen is
    // asked of it after the turn has closed it.
    Kept.push_back(Kit::Pin<Kit::XObject>(popUp));
    EXPECT_TRUE(popUp->IsOpen());
    EXPECT_EQ(popUp->OnGetCurrentItemIndex(), chosen + 1);
    Turn(KEY_DOWN);
    EXPECT_FALSE(popUp->IsOpen()) << "moving on closes it";
    EXPECT_EQ(Menu->OnGetOptionMenu(), nullptr);
}

}  // namespace
