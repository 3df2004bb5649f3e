#pragma once

#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "menus/rows/SubMenuItem.h"

#include <cstdint>

namespace MenuSystem {

// A menu row with the current value of its option in the right half,
// between two small arrows that show while the row has the focus (and is
// not greyed). Left and right signal the activation (the page opens the
// row's NextState); OK does nothing.
class SubMenuItemValue : public SubMenuItem {
    KIT_CLASS(MenuSystem, SubMenuItemValue, SubMenuItem)
public:
    SubMenuItemValue();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void HandleFocus(bool focused) override;
    // The caption takes the left half, the value text the rest; the arrows
    // sit at the value's ends.
    void Refresh() override;
    // Also colours the value text.
    void OnSetTextColor(Graphics::Color color) override;
    void RefreshCtrlState(uint16_t state) override;

    Kit::String OnGetValueString() { return ValueString; }
    virtual void OnSetValueString(Kit::String text);
    int32_t OnGetValue() { return Value; }
    void OnSetValue(int32_t value) { Value = value; }

    Kit::Ref<Views::Text> ValueText {this, Kit::New<Views::Text>()};
    Kit::String ValueString = "Value";
    Kit::Ref<Views::Image> LeftArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> RightArrow {this, Kit::New<Views::Image>()};
    int32_t CurrentIndex = 0;
    Kit::Slot OnResetTimeout {this};
    int32_t Value = 0;

private:
    void ShowArrows(bool shown);
};

}  // namespace MenuSystem
