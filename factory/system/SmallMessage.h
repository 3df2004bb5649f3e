#pragma once

#include "factory/system/WidgetClass.h"
#include "kit/views/MultilineText.h"

namespace FactorySystem {

// The small message box of the factory subsystem: a test result, or the name
// of a front-panel button just pressed. Its text and flag word come in a
// RuziRiv::UserRefInt: bits 4-7 a time-out in seconds (0 none), 8-11 and
// 12-15 palette entries of the text and the background (0 keeps them), 16-19
// equal to 1 a factory-mode notice on the top factory layer.
class SmallMessage : public WidgetClass {
    KIT_CLASS(FactorySystem, SmallMessage, WidgetClass)
public:
    SmallMessage();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    // The 16 colours the flag word picks from.
    static uint32_t PaletteColor(int32_t index);

    Kit::Ref<Views::MultilineText> MessageText {this, Kit::New<Views::MultilineText>()};
};

}  // namespace FactorySystem
