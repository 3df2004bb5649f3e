#pragma once

#include <cstdint>

#include "kit/runtime/Timer.h"
#include "lists/listform/ListClass.h"

namespace Core {
class KeyEvent;
}

namespace ListForm {

// The HDMI-CEC devices connected behind one input, numbered from 1, opened
// from the input list with the right key. Choosing a device addresses it,
// switches to its input and clears the screen. Up and down past either end
// close the device list and hand the key to the input list.
class CecInputList : public ListClass {
    KIT_CLASS(ListForm, CecInputList, ListClass)
public:
    static constexpr int32_t TuneDelay = 500;

    CecInputList();

    Kit::XObject* HandleEvent(Core::Event* event) override;
    // A RuziRiv::UserRefInt in the parameter's Data gives the number of
    // devices (Value) and the input (Origin); then the list's initialisation
    // and the height of the rows shown.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The first row of the current device, else 0.
    int32_t GetFocusItemIndex() override;
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;

    // Addresses the focused device, shows its input and clears the screen.
    void TuneToSource(Kit::XObject* sender = nullptr);

    Kit::Ref<Core::Timer> TuneTimer {this, Kit::New<Core::Timer>()};

private:
    // Closes the device dialog that owns the list and hands the key to the
    // input dialog.
    void LeaveWith(Core::KeyEvent* key);
};

}  // namespace ListForm
