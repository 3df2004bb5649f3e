#pragma once

#include "core/primitives/KeyRoutingForm.h"
#include "kit/runtime/Kit.h"
#include "kit/views/Frame.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"

namespace FactorySystem {

class FactorySystem;

// The base of every factory page: a dark box (the background and a frame the
// size of the page) on the factory layer LAYER_O, placed by the factory
// subsystem with its top-left corner at WidgetOrigin. The time-out of 10 s
// does nothing unless a page gives it an action.
class WidgetClass : public Primitives::KeyRoutingForm {
    KIT_CLASS(FactorySystem, WidgetClass, Primitives::KeyRoutingForm)
public:
    WidgetClass();

    // A change of size posts a Refresh.
    void OnSetBounds(Kit::Rect bounds) override;
    // The background and the frame cover the whole page.
    void Refresh() override;

    ::FactorySystem::FactorySystem* OnGetFactorySystem();
    void OnSetFactorySystem(::FactorySystem::FactorySystem* owner);
    Kit::Point OnGetWidgetOrigin() { return WidgetOrigin; }
    void OnSetWidgetOrigin(Kit::Point origin) { WidgetOrigin = origin; }

    // Closes the page; the target of the pages' time-out slots.
    void DismissSlot(Kit::XObject* sender);

    Kit::Ref<Views::Rectangle> Background {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Frame> FrameImage {this, Kit::New<Views::Frame>()};
    Kit::Point WidgetOrigin {100, 100};

    // "0" to "9" for 0 to 9, "A" to "F" for 10 to 15, "X" for anything else.
    static Kit::String Dec2Hex(int32_t digit);

protected:
    // A text child of the page at `bounds` in the medium font.
    Views::Text* AddText(Kit::Rect bounds, const char* text, uint32_t color, int32_t alignH, int32_t alignV);

private:
    void RefreshSlot(Kit::XObject* sender);

    Kit::Ref<Kit::XObject> Owner_ {this};
};

}  // namespace FactorySystem
