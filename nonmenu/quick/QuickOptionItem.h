#pragma once

#include "kit/core/KeyCodes.h"
#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "nonmenu/quick/QuickMenuItem.h"

#include <cstdint>

namespace QuickMenu {

// A quick row with the current value of its list option on the right and two
// arrows that show while the row has the focus (and is not greyed). Left and
// right signal OnActivate unless greyed, so that the form opens a dialog for
// the option; OK does nothing. No key activates it otherwise.
class QuickOptionItem : public QuickMenuItem {
    KIT_CLASS(QuickMenu, QuickOptionItem, QuickMenuItem)
public:
    QuickOptionItem();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void HandleFocus(bool focused) override;
    // The caption from x 15 to 215, the value from there to the row's end in
    // the caption's font and colour, the arrows at the value's ends.
    void Refresh() override;
    void RefreshCtrlState(uint16_t state) override;

    Kit::String OnGetValueString() { return ValueString; }
    void OnSetValueString(Kit::String text);
    int32_t OnGetValue() { return Value; }
    void OnSetValue(int32_t value) { Value = value; }

    Kit::Ref<Views::Text> ValueText {this, Kit::New<Views::Text>()};
    Kit::String ValueString = "Value";
    Kit::Ref<Views::Image> LeftArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> RightArrow {this, Kit::New<Views::Image>()};
    // The position of the current value among the option's values.
    int32_t ValueIndex = 0;
    // The option's value code.
    int32_t Value = 0;
    Kit::Slot OnResetTimeout {this};

private:
    void ShowArrows(bool shown);
    // Sizes the value's font to the room between the arrows.
    void FitValue();
};

// An option row that changes its option in place: the toggle keys step
// through the values, round both ends, and write each at once (the change
// is not marked for the reset groups). A greyed row ignores them; both still
// restart the form's time-out and are handled.
class QuickOptionItemSelect : public QuickOptionItem {
    KIT_CLASS(QuickMenu, QuickOptionItemSelect, QuickOptionItem)
public:
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // One value up (increase) or down, wrapping; writes the setting through
    // the option database and signals OnValueChanged (also when the option
    // is missing). A row without values keeps its index and writes nothing.
    void ToggleOption(bool increase);

    uint16_t OnGetToggleIncreaseKey() { return ToggleIncreaseKey; }
    void OnSetToggleIncreaseKey(uint16_t code) { ToggleIncreaseKey = code; }
    uint16_t OnGetToggleDecreaseKey() { return ToggleDecreaseKey; }
    void OnSetToggleDecreaseKey(uint16_t code) { ToggleDecreaseKey = code; }

    uint16_t ToggleIncreaseKey = Core::KEY_RIGHT;
    uint16_t ToggleDecreaseKey = Core::KEY_LEFT;
    Kit::Slot OnValueChanged {this};
};

}  // namespace QuickMenu
