#pragma once

#include "factory/system/WidgetClass.h"
#include "kit/views/Text.h"

namespace FactorySystem {

// The mode letter in the top-right corner: "M" in factory mode, "S" in
// service mode. The factory subsystem adds it itself, outside the widget
// registry, so that no clear-all closes it.
class ModeIndicator : public WidgetClass {
    KIT_CLASS(FactorySystem, ModeIndicator, WidgetClass)
public:
    ModeIndicator();

    Kit::String OnGetCaption() { return Caption; }
    // Keeps the text and shows it.
    void OnSetCaption(const Kit::String& text);
    // It only shows the mode: the keys go to the page or screen under it.
    bool TakesKeys() override { return false; }

    Kit::String Caption;
    Kit::Ref<Views::Text> CaptionText {this};
};

}  // namespace FactorySystem
