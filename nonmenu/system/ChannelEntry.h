#pragma once

#include "core/widgetmanager/Layers.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "nonmenu/system/WidgetClass.h"
#include "resources/winids/WinIDs.h"

namespace NonMenuSystem {

// The channel number entry. TuneStarted is set once the entered number has
// been found or tuned, and cleared again when the entry changes; while it is
// clear the entry is still in progress and status notices wait.
class ChannelEntry : public WidgetClass {
    KIT_CLASS(NonMenuSystem, ChannelEntry, WidgetClass)
public:
    ChannelEntry()
    {
        OnSetWinID(WinIDs::WIN_ID_ChannelEntry);
        OnSetLayer(Layers::LAYER_G);
        OnSetSubSystemClass(&NonMenuSystem::ClassOf());
    }

    bool TuneStarted = false;
};

}  // namespace NonMenuSystem
