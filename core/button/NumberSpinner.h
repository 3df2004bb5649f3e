#pragma once

#include <cstdint>

#include "core/button/Button.h"
#include "kit/core/KeyCodes.h"

namespace Button {

// A number between Minimum and Maximum (at most 9999) shown as the caption,
// stepped with the up and down keys and typed with the digit keys: digits
// typed less than 3 seconds apart build a number of several digits, and 3
// seconds after the last digit (or at the next key that is not a digit) a
// number outside the range becomes DefaultValue and is reported. While
// digits are typed a value below Minimum stays, also when the spinner wraps.
class NumberSpinner : public Button {
    KIT_CLASS(Button, NumberSpinner, Button)
public:
    NumberSpinner();
    void Done() override;

    // Key-down only: clears the digit entry, then IncreaseKey (tested first),
    // DecreaseKey and the digits; any other key goes to the base.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Takes one typed digit.
    virtual void processDigit(int32_t digit);

    int32_t OnGetCurrent() { return Current_; }
    // Wraps or clamps the value into the range and shows it.
    void OnSetCurrent(int32_t value);
    int32_t OnGetMinimum() { return Minimum_; }
    // Negative values become 0, values above Maximum become Maximum.
    void OnSetMinimum(int32_t value);
    int32_t OnGetMaximum() { return Maximum_; }
    // Values above 9999 become 9999, values below Minimum become Minimum.
    void OnSetMaximum(int32_t value);
    int32_t OnGetStep() { return Step_; }
    // A value below Minimum becomes 1.
    void OnSetStep(int32_t value);

    // Pads the caption with zeros to the number of digits of Maximum (from
    // the next OnSetCurrent).
    bool HasLeadingZeros = true;
    bool WrapAround = false;
    bool IsLengthFixed = false;
    uint16_t DecreaseKey = Core::KEY_DOWN;
    uint16_t IncreaseKey = Core::KEY_UP;
    int32_t DefaultValue = 0;
    // Fired with the spinner as sender after every step or digit key, and
    // when a typed number outside the range becomes DefaultValue.
    Kit::Slot OnValueChange {this};

    static constexpr int32_t DigitEntryMs = 3000;

protected:
    // For spinners that build their numbers from the digits their own way:
    // mark a digit entry (a value below Minimum then stays), ask whether the
    // last digit is still fresh, and count the 3 seconds again.
    void MarkDigitEntry() { DigitEntry_ = true; }
    bool DigitTimerRunning() { return DigitTimer_->OnGetEnabled(); }
    void RestartDigitTimer() { DigitTimer_->Restart(); }

private:
    // The digit-entry timer's trigger: a number left outside the range
    // becomes DefaultValue, reported like a step.
    void verifySlot(Kit::XObject* sender);

    bool DigitEntry_ = false;
    int32_t Minimum_ = 0;
    int32_t Maximum_ = 9999;
    int32_t Current_ = 0;
    int32_t Step_ = 1;
    Kit::Ref<Core::Timer> DigitTimer_ {this, Kit::New<Core::Timer>()};
};

}  // namespace Button
