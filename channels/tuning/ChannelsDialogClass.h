#pragma once

#include "nonmenu/system/ZornWidgetClass.h"

namespace Channels {

// The framed dialog base of the channel dialogs (scans, options, locks,
// logos).
class ChannelsDialogClass : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(Channels, ChannelsDialogClass, NonMenuSystem::ZornWidgetClass)
public:
    ChannelsDialogClass() { OnSetBounds({0, 0, 280, 220}); }
};

}  // namespace Channels
