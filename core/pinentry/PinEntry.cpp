/*
 * Edits the typed digits, changing Digits_ and Count_ together before refreshPin shows them.
 */
#include "core/pinentry/PinEntry.h"

#include "kit/core/Event.h"

namespace PinEntry {

Kit::XObject* PinEntry::HandleKeyDown(Core::KeyEvent& key)
{
    // Tested before the digits, so a digit key chosen as DeleteKey deletes.
    if (key.Code == DeleteKey)
        DeleteCurrentDigit();
    else if (key.Code >= Core::KEY_0 && key.Code <= Core::KEY_9)
        processDigitKeyEvent(&key);
    else
        return nullptr;
    Kit::Signal(OnResetTimeout, this);
    return this;
}

void PinEntry::Clear()
{
    Digits_ = Kit::String();
    Count_ = 0;
    refreshPin();
}

void PinEntry::DeleteCurrentDigit()
{
    if (Count_ < 1) {
        Kit::Signal(OnPrevPin, this);
        return;
    }
    --Count_;
    Digits_ = Count_ == 0 ? Kit::String() : Digits_.Left(Count_);
    refreshPin();
}

void PinEntry::processDigitKeyEvent(Core::KeyEvent* event)
{
    // MaxNumDigits starts at 0, so no digit is taken until it is set. A key ignored here still
    // restarts the time-out.
    if (Count_ >= MaxNumDigits)
        return;
    Digits_ = Digits_ + Kit::String::FromChar(static_cast<char16_t>(u'0' + (event->Code - Core::KEY_0)));
    ++Count_;
    refreshPin();
}

}  // namespace PinEntry
