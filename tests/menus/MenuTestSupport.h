#pragma once

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/persistent/PersistentData.h"
#include "core/structures/ActiveAppStatus.h"
#include "core/structures/RefInt.h"
#include "facade/ruziriv/Settings.h"
#include "menus/classic/ClassicMainMenu.h"
#include "menus/system/MenuSystem.h"
#include "platform/velk/VelkSystem.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace MenuTest {

// The set in normal viewing with its real menu and non-menu subsystems; keys
// go through the root as the remote's do, and the virtual clock drives the
// menus' turns and time-outs.
class Fixture : public NonMenuTest::NonMenuFixture {
protected:
    void TearDown() override
    {
        for (int32_t property = Velk::HeldKeyFirst; property <= Velk::HeldKeyLast; ++property)
            Velk::SetKeyHeld(property, false);
        Structures::AllActiveAppStatus* apps = Settings().ActiveApps.Get();
        apps->ActiveCount = 0;
        NonMenuFixture::TearDown();
    }

    static RuziRiv::Wrapper& Settings() { return MainApp::Settings(); }
    MenuSystem::MenuSystem* Menus() { return App() ? App()->MenuSystem.Get() : nullptr; }
    MenuSystem::ClassicMainMenu* MainMenu()
    {
        return Kit::Cast<MenuSystem::ClassicMainMenu>(Find(WinIDs::WIN_ID_MainMenu));
    }
    // Hands a key straight to the menu subsystem (as the last of its focus
    // path); answers its handler.
    Kit::XObject* MenuKey(int code, bool frontPanel = false)
    {
        Kit::Pin<Events::VELK_EVENT_KEY> key = Key(code, frontPanel);
        Kit::XObject* handled = nullptr;
        KitTest::RunTurn([&] { handled = Menus()->HandleEvent(key); });
        return handled;
    }
    // Opens the main menu with the menu key and lets its first frames run.
    MenuSystem::ClassicMainMenu* OpenMainMenu()
    {
        Press(Core::KEY_MENU);
        Advance(800);
        return MainMenu();
    }
    // A key through the root, then the time a turn and the new item's icon
    // take.
    void Turn(int code)
    {
        Press(code);
        Advance(800);
    }
    // The one application in front of the TV.
    static void FrontApp(int32_t type, const char* name)
    {
        Structures::AllActiveAppStatus* apps = Settings().ActiveApps.Get();
        apps->ActiveCount = 2;
        apps->Apps.At(0)->AppType = 1;
        apps->Apps.At(0)->Name = "tvui";
        apps->Apps.At(0)->Flags = 0x20;
        apps->Apps.At(1)->AppType = type;
        apps->Apps.At(1)->Name = name;
        apps->Apps.At(1)->Flags = 0;
    }
    static PersistentData::PersistentData& Store() { return *MainApp::PersistentData.Get(); }
    // The settings file's text.
    static std::string SettingsFileText()
    {
        std::ifstream file(Kit::ResolvePath("/mnt/nvram/APP_NVRAM.dat"));
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The 1-based item of the main menu that has the focus; 0 for none.
    int32_t FocusedItem()
    {
        MenuSystem::ClassicMainMenu* menu = MainMenu();
        if (!menu || !menu->GetFocusedCtrl())
            return 0;
        return menu->GetIndexOf(menu->GetFocusedCtrl()) + 1;
    }
};

}  // namespace MenuTest
