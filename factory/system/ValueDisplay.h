#pragma once

#include "factory/system/WidgetClass.h"
#include "kit/views/Text.h"

namespace FactorySystem {

// A named byte in hexadecimal and binary: the white-balance drives of the
// service remote, and (as the base of the adjustment menu) the item being
// adjusted.
class ValueDisplay : public WidgetClass {
    KIT_CLASS(FactorySystem, ValueDisplay, WidgetClass)
public:
    ValueDisplay();

    Kit::String OnGetFacName() { return FacName; }
    // Keeps the name and shows it.
    void OnSetFacName(const Kit::String& text);
    int32_t OnGetFacValue() { return FacValue; }
    // Keeps the value and shows its low byte as "7FH" and "01111111".
    void OnSetFacValue(int32_t value);

    Kit::String FacName;
    int32_t FacValue = 52;
    Kit::Ref<Views::Text> NameText {this};
    Kit::Ref<Views::Text> HexText {this};
    Kit::Ref<Views::Text> BinaryText {this};
};

}  // namespace FactorySystem
