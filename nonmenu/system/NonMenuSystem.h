#pragma once

#include "core/subsystem/SubSystemClass.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace Primitives {
class KeyRoutingForm;
}

namespace NonMenuSystem {

class DirectMessageBar;

// The subsystem of everything that is not the settings menu. This version
// holds what the rest of the program relies on: it takes the keys and status
// events routed to it (and says so in a trace line), opens its forms on
// request, shows and clears the message bar, and answers the messages other
// subsystems address to it.
class NonMenuSystem : public SubSystem::SubSystemClass {
    KIT_CLASS(NonMenuSystem, NonMenuSystem, SubSystem::SubSystemClass)
public:
    // Registers with the message agent.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Unregisters and closes.
    void Close() override;

    // Takes a key press whose routing names the non-menu system, and the
    // status events routed to it.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // MSG_CHANGE_STATE, MSG_SHOW_MESSAGE, MSG_CLEAR_MESSAGE, MSG_CLEAR_ALL;
    // every message received is traced.
    void HandleMessage(Structures::Message* message) override;
    // Opens a form of this subsystem (or passes the request on).
    Primitives::KeyRoutingForm* ChangeState(SubSystem::State* state) override;

    // Opens the message bar with that type (replacing one that is open).
    void ShowMessage(int32_t type);
    // Closes the message bar when it is open.
    void ClearMessage();
    // Shows or updates the help bar with one icon and label per bit of mask.
    void UpdateHelp(int32_t mask, const Kit::String& labels);

protected:
    // Widgets go to their WidgetOrigin; (0, 0) centres them, 18 pixels up.
    void PlaceForm(Primitives::KeyRoutingForm* form) override;
};

}  // namespace NonMenuSystem
