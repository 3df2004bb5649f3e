/*
 * Turns digit keys into an octet, with two variants that differ in keys and looks. OctetSpinner
 * holds the typing logic: StartNewNumber and the digit timer together decide whether a digit
 * extends the number or begins another. The variants route OK, down and back, and report to their
 * owner through slots; the owner keeps the stored octet and restores it on OnValueBack.
 */
#include "network/address/OctetSpinner.h"

#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "resources/bitmaps/NetworkBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace Network {

namespace {

constexpr int32_t CaptionTop = 3;
constexpr Graphics::Color RowTextColor = 0xFFC8C8C8;
constexpr Graphics::Color RowDisabledTextColor = 0xFF585858;
constexpr Graphics::Color RowFocusedBackground = 0xFF714B18;

}  // namespace

OctetSpinner::OctetSpinner()
{
    OnSetMinimum(0);
    OnSetMaximum(OctetMaximum);
    HasLeadingZeros = false;
    IncreaseKey = 0;
    DecreaseKey = 0;
    OnSetText("255");
}

void OctetSpinner::processDigit(int32_t digit)
{
    MarkDigitEntry();
    int32_t value = digit;
    // The timer must be tested before it is restarted below. Typing 1, 9, 2 quickly gives 1, 19,
    // 192; after a pause the 2 would stand alone.
    if (!DigitTimerRunning() || StartNewNumber) {
        StartNewNumber = false;
    } else {
        value = OnGetCurrent() * 10 + digit;
        // Typing 2, 5, 6 gives 256, which is above 255, so the flag is set and a following 7 gives
        // 7. Exactly 255 does not set it; one more digit does.
        if (value > OnGetMaximum())
            StartNewNumber = true;
    }
    OnSetCurrent(value);
    RestartDigitTimer();
}

void OctetSpinner::HandleFocus(bool focused)
{
    ::Button::NumberSpinner::HandleFocus(focused);
    if (focused)
        return;
    if (OnGetText().IsEmpty())
        Kit::Signal(OnValueBack, this);
    // Set even if the timer still runs, so that digits typed after a quick return do not extend
    // the old number.
    StartNewNumber = true;
}

void OctetSpinner::Refresh()
{
    ::Button::NumberSpinner::Refresh();
    // Runs after the base class has laid out the caption and replaces only its top edge.
    const Kit::Rect caption = Caption->OnGetBounds();
    Caption->OnSetBounds({caption.Left, CaptionTop, caption.Right, caption.Bottom});
}

void OctetSpinner::Empty()
{
    OnSetText(Kit::String());
    // Without the flag, a 5 typed soon after emptying a box whose number is still 192 would make
    // 1925 instead of 5.
    StartNewNumber = true;
}

ZornNumberSpinner::ZornNumberSpinner()
{
    OnSetBounds({0, 0, 50, 30});
    Nonfocused_Bitmap = &Bitmaps::IPAddressNonfocus;
    Default_Bitmap = &Bitmaps::IPAddressNonfocus;
    Disabled_Bitmap = &Bitmaps::IPAddressNonfocus;
    Focused_Bitmap = &Bitmaps::IPAddressFocus;
    Nonfocused_TextColor = Colors::StandardTextColor;
    Default_TextColor = Colors::StandardTextColor;
    Disabled_TextColor = Colors::StandardTextColor;
    Focused_TextColor = Colors::StandardTextColor;
    // The small face: its ascent and descent fit the 22-px octet boxes.
    Nonfocused_TextFont = Fonts::SmallFont;
    Default_TextFont = Fonts::SmallFont;
    Disabled_TextFont = Fonts::SmallFont;
    Focused_TextFont = Fonts::SmallFont;
}

Kit::XObject* ZornNumberSpinner::HandleKeyDown(Core::KeyEvent& key)
{
    // Consumed without effect, so the key does not travel further.
    if (key.Code == Core::KEY_UP)
        return this;
    if (key.Code == Core::KEY_DOWN) {
        Empty();
        // Emptying bypasses OnSetCurrent, so the change is signalled by hand.
        Kit::Signal(OnValueChange, this);
        return this;
    }
    return OctetSpinner::HandleKeyDown(key);
}

NumberSpinner::NumberSpinner()
{
    OnSetBounds({0, 0, 50, 25});
    Nonfocused_TextColor = RowTextColor;
    Default_TextColor = RowTextColor;
    Focused_TextColor = RowTextColor;
    Disabled_TextColor = RowDisabledTextColor;
    Focused_BackgroundColor = RowFocusedBackground;
    // The small face: its ascent and descent fit the number's 22-px box.
    Nonfocused_TextFont = Fonts::SmallFont;
    Default_TextFont = Fonts::SmallFont;
    Disabled_TextFont = Fonts::SmallFont;
    Focused_TextFont = Fonts::SmallFont;
}

Kit::XObject* NumberSpinner::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_OK:
        // The order matters: the owner must restore the octet before it is told to save.
        if (OnGetText().IsEmpty())
            Kit::Signal(OnValueBack, this);
        Kit::Signal(OnValueSaved, this);
        return this;
    case Core::KEY_UP:
        return this;
    case Core::KEY_DOWN:
        // Unlike in ZornNumberSpinner, no OnValueChange is signalled here.
        Empty();
        return this;
    case Core::KEY_BACK:
        // The box does not decide what back means; the owner does, in its OnValueBack slot.
        Kit::Signal(OnValueBack, this);
        return this;
    default:
        return OctetSpinner::HandleKeyDown(key);
    }
}

}  // namespace Network
