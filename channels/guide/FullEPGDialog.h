#pragma once

#include "nonmenu/system/WidgetClass.h"

namespace Channels {

// The full-screen programme guide. Its lists (the guide channel and
// programme lists, the theme lists) find it as their form's owner; the rest
// of the guide is still to come.
class FullEPGDialog : public NonMenuSystem::WidgetClass {
    KIT_CLASS(Channels, FullEPGDialog, NonMenuSystem::WidgetClass)
public:
    FullEPGDialog();
};

}  // namespace Channels
