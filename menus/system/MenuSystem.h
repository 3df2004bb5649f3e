#pragma once

#include "core/subsystem/MenuSystemClass.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/Kit.h"

#include <array>
#include <cstdint>

namespace Core {
class KeyEvent;
}

namespace MenuSystem {

// The subsystem of the settings menus: the owner of the main menu wheel, its
// sub-menus, the option pop-up and the third-level pages. The menu key opens
// the wheel (after clearing the whole screen) and, with a menu open, closes
// every menu; escape and exit close them too. Every menu form handed to it is
// made, initialised, opened, placed and focused here (ChangeState); a form of
// another subsystem is passed on to its owner.
//
// It remembers the focused row of each menu level 1 to 9 while it lives;
// level 1 also survives a power cycle in the settings key "MainMenuIndex"
// (0-based), written when the menus are torn down.
//
// A menu counts as open while the subsystem's group has a focused child.
class MenuSystem : public SubSystem::MenuSystemClass {
    KIT_CLASS(MenuSystem, MenuSystem, SubSystem::MenuSystemClass)
public:
    static constexpr int32_t Levels = 9;
    // The key held while the front panel's menu button is pressed for the
    // factory's hidden gesture; the menu key then stays with the factory.
    static constexpr int32_t ReservedHeldKey = Core::KEY_MUTE;

    MenuSystem();

    // Full screen, registered with the message agent; level 1 starts on the
    // row after the stored "MainMenuIndex".
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Unregisters and closes.
    void Close() override;

    // The menu, escape and exit keys.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // A downloaded rating region (kept and offered again by the event agent)
    // and a media status (sent to every receiver as MSG_MM_STATUS_INFO).
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // MSG_CLEAR_ALL tears an open menu down; MSG_CHANGE_STATE opens the
    // state's form; MSG_CHANGE_APPEARANCE 3 gives this subsystem the focus.
    void HandleMessage(Structures::Message* message) override;
    // Makes, initialises, opens, places and (FocusOnOpen) focuses a menu form;
    // a Structures::RefInt as the state's data presets the row of the form's
    // level. A form of another subsystem is passed on to it. Answers the form,
    // or null for a null state, a state without class or a class that is not
    // a key-routing form.
    Primitives::KeyRoutingForm* ChangeState(SubSystem::State* state) override;
    // Levels 1 to 9; other levels are ignored (Get answers 1).
    void SetMenuIndex(int32_t level, int32_t index) override;
    int32_t GetMenuIndex(int32_t level) override;

    // Closes every menu layer, resets the levels below 1, stores level 1's
    // row when it changed, clears the help bar and puts back the picture
    // patterns and filter a menu may have left on.
    void TearDownMenus();
    // MSG_CLEAR_ALL to every receiver.
    void ClearAll();
    // The help bar of the non-menu system: the icons of `mask` with the
    // comma-separated `labels`.
    void UpdateHelp(int32_t mask, const Kit::String& labels);
    void ClearHelpBar();

    // True while a menu is open (the group has a focused child).
    bool IsMenuOpen();

protected:
    // The main menu and every menu as wide as the screen at (0, 0), the
    // option pop-up at (710, 95), every other menu at (160, 0); the size is
    // kept.
    void PlaceForm(Primitives::KeyRoutingForm* form) override;

private:
    // The owner makes this subsystem its focused child.
    void TakeFocus();
    // The menu key's answer: handled (this) or not (null).
    Kit::XObject* HandleMenuKey(Core::KeyEvent* key);

    std::array<int32_t, Levels> MenuIndex_ {};
};

}  // namespace MenuSystem
