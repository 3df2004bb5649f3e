#pragma once

#include "tests/menus/MenuTestSupport.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/UserRefInt.h"
#include "menus/carousel/MainMenu.h"
#include "menus/carousel/SecondaryMenus.h"
#include "nonmenu/system/NonMenuConstants.h"

#include <vector>

namespace CarouselTest {

// The set in normal viewing with the carousel opened as the script line
// `open` opens it; the virtual clock drives its effects tick by tick.
class Fixture : public MenuTest::Fixture {
protected:
    void TearDown() override
    {
        KitTest::RunTurn([] { Store().RemoveString("Password"); });
        MenuTest::Fixture::TearDown();
    }

    // Opens the carousel on the remembered item `memory` and lets it rise.
    MenuSystem::MainMenu* OpenCarousel(int32_t memory = 1, bool settle = true)
    {
        KitTest::RunTurn([&] {
            Menus()->SetMenuIndex(1, memory);
            auto* state = Kit::New<SubSystem::State>(&MenuSystem::MainMenu::ClassOf(),
                                                     Kit::New<RuziRiv::UserRefInt>(0, Constants::MSG_FROM_MENUSYSTEM));
            MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CHANGE_STATE, state),
                                                  &NonMenuSystem::NonMenuSystem::ClassOf());
        });
        if (settle)
            Advance(1000);
        return Carousel();
    }
    MenuSystem::MainMenu* Carousel() { return Kit::Cast<MenuSystem::MainMenu>(Find(WinIDs::WIN_ID_MainMenu)); }
    // The open fan, whichever it is.
    MenuSystem::SecondaryMenu* Fan()
    {
        for (int32_t id : {WinIDs::WIN_ID_SettingsMenu, WinIDs::WIN_ID_TimerMenu, WinIDs::WIN_ID_NetworkMenu,
                           WinIDs::WIN_ID_MediaPlayerMenu})
            if (auto* fan = Kit::Cast<MenuSystem::SecondaryMenu>(Find(id)))
                return fan;
        return nullptr;
    }
    // One effect period on the virtual clock.
    void Tick()
    {
        Clock.Advance(MenuSystem::ArcMenu::EffectPeriod);
        KitTest::RunTurn();
    }
    // The 1-based control of `menu` that is its focus; 0 for none.
    static int32_t FocusedItem(MenuSystem::ArcMenu* menu)
    {
        if (!menu || !menu->GetFocusedCtrl())
            return 0;
        return menu->GetIndexOf(menu->GetFocusedCtrl()) + 1;
    }
    // Presses a key and lets every animation end.
    void Hit(int code)
    {
        Press(code);
        Advance(1000);
    }
    static int32_t Animations() { return Settings().AnimationCount; }
    static Kit::Rect ItemAtPosition(MenuSystem::ArcMenu* menu, int32_t position)
    {
        return menu->ItemAt(menu->PositionIndexToItemIndex(position))->OnGetBounds();
    }
};

}  // namespace CarouselTest
