#pragma once

#include "facade/widgets/Button.h"
#include "kit/views/Image.h"

#include <cstdint>

namespace NonMenuSystem {

// One number of the base-colour bar (a hue, saturation or brightness in the
// setting's own units): up and down step it by Step within Min..Max, write it
// at once to the option's setting and mark the option changed, then signal
// OnResetTimeout. The arrows above and below show only while it has the
// focus. Positive numbers carry a "+".
class BaseColorAdjustItem : public RuziRiv::Button {
    KIT_CLASS(NonMenuSystem, BaseColorAdjustItem, RuziRiv::Button)
public:
    static constexpr int32_t Width = 100;
    static constexpr int32_t Height = 37;

    BaseColorAdjustItem();

    // Up and down step, write and restart the owner's time-out; other keys
    // go to the button.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The button's focus handling; the arrows show exactly while focused.
    void HandleFocus(bool focused) override;
    // The button's layout, then the background and number 6 pixels down and
    // 25 high, the arrows centred on the top and bottom edges.
    void Refresh() override;

    int32_t OnGetOptionType() { return OptionType; }
    // Binds the item to an option: a slider option gives the range, the step
    // and the setting's value; an id without a record leaves the defaults.
    void OnSetOptionType(int32_t id);
    int32_t OnGetMax() { return Max; }
    void OnSetMax(int32_t value) { Max = value; }
    int32_t OnGetMin() { return Min; }
    void OnSetMin(int32_t value) { Min = value; }
    int32_t OnGetValue() { return Value; }
    // Keeps the value within Min..Max and shows it.
    void OnSetValue(int32_t value);
    int32_t OnGetStep() { return Step; }
    void OnSetStep(int32_t value) { Step = value; }

    // Writes Value through the option's setting, when it has one, and marks
    // the option changed in every case.
    void ChangeValue();

    int32_t OptionType = 0;
    int32_t Max = 100;
    int32_t Min = 0;
    int32_t Value = 0;
    int32_t Step = 0;
    Kit::Slot OnResetTimeout {this};
    Kit::Ref<Views::Image> UpArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> DownArrow {this, Kit::New<Views::Image>()};
};

}  // namespace NonMenuSystem
