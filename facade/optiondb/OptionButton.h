#pragma once

#include <cstdint>

#include "core/button/IconButton.h"
#include "kit/core/KeyCodes.h"

namespace RuziRiv {

// An option row: the current value of one option of the option database,
// stepped with the left and right keys; each step writes the setting at once.
// Arrows beside the value show while the row has the focus. The row reads the
// setting only when its OptionType is set, so a screen sets it again to show
// a change made elsewhere.
class OptionButton : public ::Button::IconButton {
    KIT_CLASS(RuziRiv, OptionButton, ::Button::IconButton)
public:
    OptionButton();

    // Key-down ToggleDecreaseKey or ToggleIncreaseKey steps the option, then
    // fires OnResetTimeout; everything else goes to the base (OK activates).
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The arrows show while the row has the focus.
    void HandleFocus(bool focused) override;
    // The value text and the arrows take the caption's place; the value text
    // follows the caption's font and colour of the state.
    void Refresh() override;
    // A new size lays the row out at once: a row put up by a posted signal
    // is drawn before the refresh it posts runs, and its value text must not
    // be drawn in the place it had before.
    void OnSetBounds(Kit::Rect bounds) override;

    int32_t OnGetOptionType() { return OptionType_; }
    // Binds the row to an option and shows its current value.
    void OnSetOptionType(int32_t optionId);
    // Steps to the next (or previous) item, wrapping at both ends, writes the
    // setting and fires OnValueChanged. A row without items keeps its index.
    void ToggleOption(bool increase);
    Kit::String OnGetValueString() { return ValueString_; }
    void OnSetValueString(Kit::String text);
    // The item shown and the number of items.
    int32_t CurrentIndex() { return CurrentIndex_; }
    int32_t ItemCount() { return ItemCount_; }

    uint16_t ToggleIncreaseKey = Core::KEY_RIGHT;
    uint16_t ToggleDecreaseKey = Core::KEY_LEFT;
    // The help bar's labels and icon bits (stored for the screens).
    Kit::String HelpString;
    int32_t HelpMask = 0;
    Kit::Slot OnResetTimeout {this};
    Kit::Slot OnValueChanged {this};

    Kit::Ref<Views::Image> LeftArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> RightArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> ValueText {this, Kit::New<Views::Text>()};

private:
    // Shows the list text of the option's last GetData, when it is a list.
    void ShowCourierText();

    Kit::String ValueString_ = "Value";
    int32_t OptionType_ = 0;
    int32_t CurrentIndex_ = 0;
    int32_t ItemCount_ = 0;
};

// The small option row of the recording dialogs.
class STBOptionButton : public OptionButton {
    KIT_CLASS(RuziRiv, STBOptionButton, OptionButton)
public:
    STBOptionButton();
};

}  // namespace RuziRiv
