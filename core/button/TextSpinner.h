#pragma once

#include <array>
#include <cstdint>

#include "core/button/Button.h"
#include "kit/core/KeyCodes.h"

namespace Button {

// One of twelve texts, chosen by an index stepped with the up and down keys
// and shown as the caption. The derived screens fill Texts.
class TextSpinner : public Button {
    KIT_CLASS(Button, TextSpinner, Button)
public:
    static constexpr int32_t TextCount = 12;

    // Key-down only: IncreaseKey (tested first) or DecreaseKey steps and
    // fires OnValueChange; any other key goes to the base.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    int32_t OnGetCurrent() { return Current_; }
    // Wraps or clamps the index into the range and shows its text.
    void OnSetCurrent(int32_t value);
    int32_t OnGetMinimum() { return Minimum_; }
    // The range never reaches outside the twelve texts.
    void OnSetMinimum(int32_t value);
    int32_t OnGetMaximum() { return Maximum_; }
    void OnSetMaximum(int32_t value);

    bool WrapAround = false;
    uint16_t DecreaseKey = Core::KEY_DOWN;
    uint16_t IncreaseKey = Core::KEY_UP;
    int32_t Step = 1;
    Kit::Slot OnValueChange {this};
    std::array<Kit::String, TextCount> Texts;

private:
    int32_t Minimum_ = 0;
    int32_t Maximum_ = TextCount - 1;
    int32_t Current_ = 0;
};

}  // namespace Button
