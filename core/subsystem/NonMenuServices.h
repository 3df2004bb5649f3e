#pragma once

#include "kit/runtime/Class.h"

#include <cstdint>

namespace WidgetManager {
class WidgetManager;
}

namespace SubSystem {

// What the layers below the subsystems need of the non-menu system: where
// their messages to it go, and what its message bar, info banner and channel
// entry show in a widget registry. The non-menu system implements it and the
// composition root binds it at start-up; until then nothing is bound, and the
// facade neither sends to the non-menu system nor finds its widgets.
class NonMenuServices {
public:
    virtual ~NonMenuServices() = default;

    // The class that messages to the non-menu system are addressed to.
    virtual const Kit::Class* MessageReceiver() const = 0;
    // The type (DirectMsgType*) of the message bar open in the registry;
    // -1 when none is.
    virtual int32_t ShownMessageType(::WidgetManager::WidgetManager* widgets) const = 0;
    // True when the info banner open in the registry was opened by the info key.
    virtual bool InfoBannerByInfoKey(::WidgetManager::WidgetManager* widgets) const = 0;
    // True when a channel entry is open in the registry whose tune has not
    // started yet.
    virtual bool ChannelEntryAwaitingTune(::WidgetManager::WidgetManager* widgets) const = 0;
};

// The services bound, null before the root binds them.
NonMenuServices* BoundNonMenuServices();
// Binds the services (null unbinds) and answers those bound before.
NonMenuServices* BindNonMenuServices(NonMenuServices* services);

}  // namespace SubSystem
