#pragma once

#include "nonmenu/system/WidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// The one-line message bar: shows one of the numbered message types and
// closes itself after the type's time-out (types without one stay until they
// are cleared).
class DirectMessageBar : public WidgetClass {
    KIT_CLASS(NonMenuSystem, DirectMessageBar, WidgetClass)
public:
    static constexpr int32_t NotAvailableTimeOut = 2000;

    DirectMessageBar();

    // Takes the type from the parameter's data (a RuziRiv::UserRefInt or a
    // Structures::RefInt) when there is one.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    int32_t OnGetMessageType() { return MessageType; }
    // Selects the type shown and its time-out.
    void OnSetMessageType(int32_t type);

    int32_t MessageType = 0;

private:
    void CloseSlot(Kit::XObject* sender);
};

}  // namespace NonMenuSystem
