#pragma once

#include "core/primitives/KeyRoutingForm.h"
#include "kit/runtime/Kit.h"

namespace NonMenuSystem {

// The base of the forms of the non-menu system. The subsystem places a widget
// at its WidgetOrigin when it opens it; the origin (0, 0) means centred on
// the screen and moved 18 pixels up.
class WidgetClass : public Primitives::KeyRoutingForm {
    KIT_CLASS(NonMenuSystem, WidgetClass, Primitives::KeyRoutingForm)
public:
    Kit::Point OnGetWidgetOrigin() { return WidgetOrigin; }
    void OnSetWidgetOrigin(Kit::Point origin) { WidgetOrigin = origin; }

    Kit::Point WidgetOrigin;
};

}  // namespace NonMenuSystem
