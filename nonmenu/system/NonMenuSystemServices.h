#pragma once

#include "core/subsystem/NonMenuServices.h"

namespace NonMenuSystem {

// The non-menu system's answers to the layers below it: messages go to the
// NonMenuSystem class, and its widgets are read by their window ids.
class Services : public SubSystem::NonMenuServices {
public:
    const Kit::Class* MessageReceiver() const override;
    int32_t ShownMessageType(::WidgetManager::WidgetManager* widgets) const override;
    bool InfoBannerByInfoKey(::WidgetManager::WidgetManager* widgets) const override;
    bool ChannelEntryAwaitingTune(::WidgetManager::WidgetManager* widgets) const override;
};

// The one services object of the program, which the root binds.
Services& TheServices();

}  // namespace NonMenuSystem
