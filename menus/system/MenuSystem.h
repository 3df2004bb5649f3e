#pragma once

#include "core/subsystem/MenuSystemClass.h"
#include "kit/runtime/Kit.h"

namespace MenuSystem {

// The subsystem of the settings menus. This version holds what the rest of
// the program relies on: it opens its menu pages on request (also when another
// subsystem asks for one through MSG_CHANGE_STATE), closes every menu on the
// menu key while one is open, and closes its layers on MSG_CLEAR_ALL.
class MenuSystem : public SubSystem::MenuSystemClass {
    KIT_CLASS(MenuSystem, MenuSystem, SubSystem::MenuSystemClass)
public:
    // Registers with the message agent.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Unregisters and closes.
    void Close() override;

    // The menu key with a menu open closes all menus; nothing else is taken.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    void HandleMessage(Structures::Message* message) override;
    Primitives::KeyRoutingForm* ChangeState(SubSystem::State* state) override;

    // True while a window of the menu group is open.
    bool IsMenuOpen();
};

}  // namespace MenuSystem
