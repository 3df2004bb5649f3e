// The menu subsystem: what the menu, escape and exit keys do in each state of
// the set, how menu forms are opened, placed and passed on, the focus memory
// per level and what tearing the menus down writes and puts back.

#include "tests/menus/MenuTestSupport.h"

#include "core/subsystem/MenuClass.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Core;

// A page of the third level, as the menu subsystem opens it.
class LevelThreePage : public SubSystem::MenuClass {
    KIT_CLASS(MenuTest, LevelThreePage, SubSystem::MenuClass)
public:
    // Sets what the menu system reads when it opens a form: the subsystem it belongs to, its
    // level, its window ID and its layer.
    LevelThreePage()
    {
        OnSetSubSystemClass(&MenuSystem::MenuSystem::ClassOf());
        OnSetMenuLevel(3);
        OnSetWinID(0x1000999);
        OnSetLayer(Layers::LAYER_C);
        // The size is already the 526 by 258 of a full page, but it lies at (5, 7). A page found
        // at (160, 0) must therefore have been moved by the menu system.
        OnSetBounds({5, 7, 531, 265});
    }
};

class MenuSystemTest : public MenuTest::Fixture {};

// Handled tells whether the key was taken at all, and MenuAfter whether the wheel is open
// afterwards. With a menu open the key is taken and closes it, so the two differ. Held mute blocks
// only the front panel's button; the remote's key still works.
TEST_F(MenuSystemTest, TheMenuKeyOpensOrClosesTheWheelAsTheSetAllows)
{
    enum Setting { Nothing, MenuOpen, Widget, Player, NetworkApp, StoreDemo, ServiceMode, MuteHeld };
    struct Case {
        const char* Name;
        Setting Arrange;
        bool FrontPanel;
        bool Handled;
        bool MenuAfter;
    };
    const Case cases[] = {
        {"nothing open", Nothing, false, true, true},
        {"a menu open", MenuOpen, false, true, false},
        {"a widget of the widget engine", Widget, false, true, true},
        {"a player screen", Player, false, false, false},
        {"a network application", NetworkApp, false, false, false},
        {"the store demonstration", StoreDemo, false, true, true},
        {"the front panel in service mode", ServiceMode, true, false, false},
        {"the front panel with mute held", MuteHeld, true, false, false},
        {"the remote with mute held", MuteHeld, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Lives until the end of the case, so the player screen is not released before the key has
        // been handled.
        Kit::Pin<MainAppTest::Probe> player;
        // Each arrangement changes just one thing in the set; the lines after the checks undo them
        // all.
        switch (c.Arrange) {
        case Nothing:
            break;
        case MenuOpen:
            OpenMainMenu();
            break;
        case Widget:
            FrontApp(2, "nettvmenu");
            break;
        case Player:
            player = Open(0x12000001, Layers::LAYER_F, NonMenu());
            break;
        case NetworkApp:
            FrontApp(4, "pandora");
            break;
        case StoreDemo:
            FrontApp(3, "/QAVE/QX702_en.swf");
            break;
        case ServiceMode:
            Settings().FactoryMode = RuziRiv::FactoryModeKind::Service;
            break;
        case MuteHeld:
            Velk::SetKeyHeld(0x33, true);
            break;
        }
        // A null result means that the menu system left the key for others to handle.
        Kit::Pin<Kit::XObject> handled = MenuKey(KEY_MENU, c.FrontPanel);
        EXPECT_EQ(handled.Get() != nullptr, c.Handled);
        EXPECT_EQ(MainMenu() != nullptr, c.MenuAfter);
        EXPECT_EQ(Menus()->IsMenuOpen(), c.MenuAfter);
        // Placement and focus are checked only where the wheel is open; the cases that expect none
        // skip this.
        if (MenuSystem::ClassicMainMenu* menu = MainMenu()) {
            EXPECT_EQ(menu->OnGetBounds(), (Kit::Rect {0, 0, 710, 540}));
            EXPECT_EQ(Menus()->OnGetFocus(), menu);
        }
        // All cases run in one fixture, so each setting is put back whichever case ran. A network
        // application still counted as active would otherwise decide the case after it.
        Settings().FactoryMode = RuziRiv::FactoryModeKind::Off;
        Settings().ActiveApps->ActiveCount = 0;
        Velk::SetKeyHeld(0x33, false);
        CloseAll();
        // Closing the forms is not relied on to clear the focus, so that the next case starts with
        // none.
        KitTest::RunTurn([&] { Menus()->OnSetFocus(nullptr); });
    }
}

TEST_F(MenuSystemTest, TheMenuKeyClearsEveryOtherFormFirst)
{
    Kit::Pin<MainAppTest::Probe> banner = Open(0x2000008, Layers::LAYER_E, NonMenu());
    // Checked before the key, so that a closed banner afterwards can only be the key's doing.
    ASSERT_TRUE(banner->IsOpen());
    Press(KEY_MENU);
    EXPECT_FALSE(banner->IsOpen());
    EXPECT_NE(MainMenu(), nullptr);
}

TEST_F(MenuSystemTest, EscapeAndExitCloseOpenMenusOnly)
{
    // The second key starts from the closed menus the first one left, so each runs the full round:
    // refused, then taken.
    for (int code : {KEY_ESCAPE, KEY_EXIT}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(MenuKey(code), nullptr) << "with no menu open the key is left to the others";
        OpenMainMenu();
        ASSERT_NE(MainMenu(), nullptr);
        EXPECT_NE(MenuKey(code), nullptr);
        EXPECT_EQ(MainMenu(), nullptr);
        EXPECT_FALSE(Menus()->IsMenuOpen());
    }
}

// The first three calls must give null: no state, a state without a class, and a state whose class
// is no form.
TEST_F(MenuSystemTest, ChangeStateOpensMenuFormsOnlyAndPassesOthersOn)
{
    Kit::Pin<Primitives::KeyRoutingForm> form;
    KitTest::RunTurn([&] { form = Menus()->ChangeState(nullptr); });
    EXPECT_EQ(form.Get(), nullptr);
    KitTest::RunTurn([&] { form = Menus()->ChangeState(Kit::New<SubSystem::State>()); });
    EXPECT_EQ(form.Get(), nullptr);
    KitTest::RunTurn([&] { form = Menus()->ChangeState(Kit::New<SubSystem::State>(&Structures::RefInt::ClassOf())); });
    EXPECT_EQ(form.Get(), nullptr) << "a class that is no form opens nothing";

    // A widget of the non-menu system is opened there, once.
    KitTest::RunTurn([&] {
        form = Menus()->ChangeState(
            Kit::New<SubSystem::State>(&NonMenuTest::Stub<1>::ClassOf(), Kit::New<RuziRiv::UserRefInt>(7)));
    });
    ASSERT_NE(form.Get(), nullptr);
    EXPECT_TRUE(form->IsOpen());
    EXPECT_EQ(form->OnGetOwner(), NonMenu());
    // Exactly one opening is recorded, so the form was passed on and not also opened by the menu
    // system. The 7 shows that its parameter went along unchanged.
    ASSERT_EQ(NonMenuTest::OpenedForms.size(), 1u);
    EXPECT_EQ(NonMenuTest::OpenedForms[0].Value, 7);
}

// The type of the box decides, not its number. A RefInt of 4 becomes the row of level 3, while a
// UserRefInt of 4 is meant for the page itself and leaves the level on row 1.
TEST_F(MenuSystemTest, APlainBoxedRowPresetsTheLevelAndMenusArePlacedByKind)
{
    enum Box { PlainBox, OpenerParameter, NoData };
    struct Case {
        const char* Name;
        Box Data;
        int32_t Level3Row;
    };
    const Case cases[] = {
        {"plain box", PlainBox, 4},
        {"opener's parameter", OpenerParameter, 1},
        {"nothing", NoData, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Holds the parameter until the page has been opened, and stays null for the case without
        // data.
        Kit::Pin<Kit::XObject> data;
        if (c.Data == PlainBox)
            data = Kit::New<Structures::RefInt>(4);
        else if (c.Data == OpenerParameter)
            data = Kit::New<RuziRiv::UserRefInt>(4);
        Kit::Pin<Primitives::KeyRoutingForm> page;
        KitTest::RunTurn(
            [&] { page = Menus()->ChangeState(Kit::New<SubSystem::State>(&LevelThreePage::ClassOf(), data.Get())); });
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_EQ(Menus()->GetMenuIndex(3), c.Level3Row);
        EXPECT_EQ(page->OnGetBounds(), (Kit::Rect {160, 0, 686, 258}));
        EXPECT_EQ(Kit::Cast<SubSystem::MenuClass>(page.Get())->OnGetMenuSystem(), Menus());
        EXPECT_EQ(Menus()->OnGetFocus(), page.Get());
        // Puts level 3 back to row 1. Without it the 4 of the first case would still be there when
        // the next two expect 1.
        KitTest::RunTurn([&] { Menus()->TearDownMenus(); });
    }
    // The main menu goes to (0, 0) and takes its row from a plain box too.
    Kit::Pin<Primitives::KeyRoutingForm> menu;
    KitTest::RunTurn([&] {
        menu = Menus()->ChangeState(
            Kit::New<SubSystem::State>(&MenuSystem::ClassicMainMenu::ClassOf(), Kit::New<Structures::RefInt>(3)));
    });
    // Only the origin is compared, since the main menu has its own size and is not placed at 160
    // like the third level.
    EXPECT_EQ(menu->OnGetBounds().Origin(), (Kit::Point {0, 0}));
    EXPECT_EQ(FocusedItem(), 3);
}

// A write outside the range is dropped and a read there gives 1. Both neighbours of the range are
// tried, 0 and 10, and level 9 shows that its upper end still counts.
TEST_F(MenuSystemTest, LevelsOutsideOneToNineAreNotRemembered)
{
    for (int32_t level : {0, 10, -1}) {
        Menus()->SetMenuIndex(level, 5);
        EXPECT_EQ(Menus()->GetMenuIndex(level), 1);
    }
    Menus()->SetMenuIndex(9, 5);
    EXPECT_EQ(Menus()->GetMenuIndex(9), 5);
}

TEST_F(MenuSystemTest, TearingDownResetsTheDeeperLevelsAndWritesTheMainRowOnlyWhenItChanged)
{
    OpenMainMenu();
    // The deeper levels are given rows directly, without opening pages, so that their return to 1
    // can be seen after the menus close.
    Menus()->SetMenuIndex(2, 3);
    Menus()->SetMenuIndex(9, 4);
    Press(KEY_MENU);
    EXPECT_EQ(MainMenu(), nullptr);
    EXPECT_EQ(Menus()->GetMenuIndex(2), 1);
    EXPECT_EQ(Menus()->GetMenuIndex(9), 1);
    EXPECT_EQ(SettingsFileText().find("MainMenuIndex"), std::string::npos)
        << "row 1 is what an absent key means: nothing is written";

    // Two steps down from row 1 end on row 3. Memory counts from 1 and the store from 0, so the
    // stored value is 2.
    OpenMainMenu();
    Turn(KEY_DOWN);
    Turn(KEY_DOWN);
    Press(KEY_MENU);
    EXPECT_EQ(Menus()->GetMenuIndex(1), 3);
    EXPECT_EQ(Store().GetInteger("MainMenuIndex"), 2);
    const std::string written = SettingsFileText();
    // The file's text is checked as well as the store's value, to show that the change has really
    // been written out.
    EXPECT_NE(written.find("[MainMenuIndex]=<2>"), std::string::npos) << written;

    // Opening and closing again on the same row leaves the file as it was.
    Store().PutInteger("Probe", 1);
    Store().RemoveString("Probe");
    // Taken after the two store calls above, so their effect on the file is part of the text
    // compared.
    const std::string before = SettingsFileText();
    // The wheel opens on the remembered row 3 and closes on it, so there is no change to write,
    // here by the exit key.
    OpenMainMenu();
    Press(KEY_EXIT);
    EXPECT_EQ(SettingsFileText(), before);
}

TEST_F(MenuSystemTest, TearingDownPutsThePicturePatternsAndFilterBack)
{
    // Remembered before anything changes, as closing the menus must leave this source as the
    // current one.
    const int32_t viewing = Settings().GetCurrentSource(0);
    OpenMainMenu();
    Settings().OnSetTestPattern(1);
    Settings().SetRGBFilter(0x101010);
    // Makes sure the pattern was really on, or finding it off afterwards would say nothing.
    ASSERT_EQ(Settings().OnGetTestPattern(), 1);
    Press(KEY_MENU);
    EXPECT_EQ(Settings().OnGetTestPattern(), 0);
    EXPECT_EQ(Settings().GetCurrentSource(0), viewing);
    // The filter ends at 0x111111 and not at the value set above, so closing the menus resets it
    // instead of keeping it.
    EXPECT_EQ(Settings().GetRGBFilter(), 0x111111);

    // The window display gets its own round, so it is seen to go off without a test pattern having
    // been on.
    OpenMainMenu();
    Settings().OnSetWB_WindowDisplay(1);
    ASSERT_EQ(Settings().OnGetWB_WindowDisplay(), 1);
    Press(KEY_MENU);
    EXPECT_EQ(Settings().OnGetWB_WindowDisplay(), 0);
    EXPECT_EQ(Settings().GetCurrentSource(0), viewing);
}

TEST_F(MenuSystemTest, AStoredMainRowIsWhereTheWheelOpens)
{
    Store().PutInteger("MainMenuIndex", 3);
    // The stored row is taken up at initialisation, so that is run again after the value is
    // written. The 3 in the store, counted from 0, becomes row 4.
    KitTest::RunTurn([&] { Menus()->Initialize(Kit::New<Primitives::KeyRoutingParameter>(App())); });
    EXPECT_EQ(Menus()->GetMenuIndex(1), 4);
    OpenMainMenu();
    EXPECT_EQ(FocusedItem(), 4);
}

TEST_F(MenuSystemTest, AppearanceFocusGivesTheMenusTheKeysBack)
{
    OpenMainMenu();
    // Takes the focus away while the wheel stays open. The check that follows proves that it
    // moved, so the message has something to put right.
    KitTest::RunTurn([&] { App()->OnSetFocus(NonMenu()); });
    ASSERT_NE(App()->OnGetFocus(), Menus());
    KitTest::RunTurn([&] {
        // Addressed to the menu system's class, which answers by taking the application's focus
        // back.
        MainApp::MessageAgent.Get()->Dispatch(
            Kit::New<Structures::Message>(Constants::MSG_CHANGE_APPEARANCE, nullptr, 3),
            &MenuSystem::MenuSystem::ClassOf());
    });
    EXPECT_EQ(App()->OnGetFocus(), Menus());
}

}  // namespace
