#pragma once

#include "kit/views/Text.h"
#include "menus/rows/SubMenuItem.h"

#include <cstdint>

namespace MenuSystem {

// A menu row with a number in its right half: the base of the arrow and
// slider rows. Value is kept within Min..Max (in the option's position
// units); left and right make the page open the row's NextState (an
// adjustment bar) unless the row is greyed; OK does nothing.
class SubMenuItemAdjust : public SubMenuItem {
    KIT_CLASS(MenuSystem, SubMenuItemAdjust, SubMenuItem)
public:
    SubMenuItemAdjust();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The caption takes the left half, the value text the rest.
    void Refresh() override;
    // Also colours the value text.
    void OnSetTextColor(Graphics::Color color) override;

    int32_t OnGetMax() { return Max; }
    virtual void OnSetMax(int32_t value);
    int32_t OnGetMin() { return Min; }
    virtual void OnSetMin(int32_t value);
    int32_t OnGetValue() { return Value; }
    // Max when above Max, else Min when below Min, else the value (so with
    // Min above Max, Max wins for large values and Min for the rest); shown
    // as a decimal number.
    virtual void OnSetValue(int32_t value);
    int32_t OnGetStep() { return Step; }
    virtual void OnSetStep(int32_t value);
    Kit::String OnGetValueString() { return ValueString; }
    void OnSetValueString(Kit::String text);

    Kit::Ref<Views::Text> ValueText {this, Kit::New<Views::Text>()};
    Kit::String ValueString = "Value";
    int32_t Max = 100;
    int32_t Min = 0;
    int32_t Value = 0;
    int32_t Step = 0;
    Kit::Slot OnResetTimeout {this};
};

}  // namespace MenuSystem
