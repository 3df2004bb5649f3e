#pragma once

#include "nonmenu/system/WidgetClass.h"

namespace Channels {

// The mini guide of a digital tuner channel, opened by the info key. Still
// to come beyond its class.
class MiniGuideDialog : public NonMenuSystem::WidgetClass {
    KIT_CLASS(Channels, MiniGuideDialog, NonMenuSystem::WidgetClass)
public:
    MiniGuideDialog();
};

}  // namespace Channels
