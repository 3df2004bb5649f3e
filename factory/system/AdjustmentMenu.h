#pragma once

#include "factory/system/ValueDisplay.h"

namespace FactorySystem {

// The service mode's calibration menu: the channel keys step through eleven
// items (ten picture sliders and the model), the volume keys change the
// current one, written at once through its option to the settings object.
// 9 opens the status page; the front panel's Menu closes the menu; CH+ with
// INFO held on the model item resets the set to its factory settings.
class AdjustmentMenu : public ValueDisplay {
    KIT_CLASS(FactorySystem, AdjustmentMenu, ValueDisplay)
public:
    static constexpr int32_t ItemCount = 11;
    static constexpr int32_t ModelItem = 10;

    AdjustmentMenu();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The first item's name and value.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    // Shows the value of an option: the model's (and its item index), or a
    // slider's position with its range and step.
    void SetOptionType(int32_t option);
    // The next (up) or previous item, wrapping round.
    void ToggleType(bool up);
    // The current item's value one step up or down, written to its setting.
    void ChangeValue(bool up);

    // The item names and their options, in menu order.
    static const char* ItemName(int32_t index);
    static int32_t ItemOption(int32_t index);

    int32_t ItemIndex = 0;
    int32_t ModelIndex = 0;
    int32_t ModelCount = 0;
    int32_t Max = 255;
    int32_t Min = 0;
    int32_t Step = 1;
};

}  // namespace FactorySystem
