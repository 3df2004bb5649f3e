/*
 * Builds the box for a refused address and turns a key event or the end of its time-out into one
 * signal, OnClose. Focus drives the timer: losing it stops the time-out and gaining it starts a
 * new one. The box passes itself as the sender, which lets the owner find out which box to remove.
 */
#include "network/address/AddressErrorInfo.h"

#include "facade/optiondb/OptionDataClass.h"
#include "kit/core/Event.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace Network {

namespace {

constexpr Graphics::Color LineColor = 0xFFC8C8C8;

}  // namespace

AddressErrorInfo::AddressErrorInfo()
{
    Background->OnSetBounds({0, 0, Width, Height});
    Background->OnSetColor(Colors::HighlightBgColor);
    Frame->OnSetBounds({0, 0, Width, Height});
    Frame->OnSetWidth(1);
    Frame->OnSetColor(LineColor);
    Message->OnSetBounds({1, 0, Width + 1, Height});
    Message->OnSetFont(Fonts::MediumFont);
    Message->OnSetColor(LineColor);
    Message->OnSetAlignH(Views::AlignCenter);
    Message->OnSetAlignV(Views::AlignMiddle);
    Add(Background);
    Add(Frame);
    Add(Message);
    OnSetBounds({0, 0, Width, Height});
    // A notice laid over the fields it is about while it has the focus; a
    // field it meets only in part hides meanwhile.
    OnSetOverlay(true);
    OnSetHidesCutViews(true);
    OnSetTimeOutValue(ShowTime);
    OnTimeOut = Kit::SlotOf(this, &AddressErrorInfo::DoTimeout);
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_INVALID_ADDRESS_MSG));
}

void AddressErrorInfo::OnSetCaption(Kit::String text)
{
    Caption = text;
    Message->OnSetString(text);
}

void AddressErrorInfo::HandleFocus(bool focused)
{
    KeyRoutingForm::HandleFocus(focused);
    // Stopped in both cases, so that gaining focus restarts the time-out and does not continue an
    // old one.
    SetTimeout(false);
    if (focused)
        SetTimeout(true);
}

Kit::XObject* AddressErrorInfo::HandleEvent(Core::Event* event)
{
    // Events other than keys keep the base handling; returning this marks a key as handled.
    if (!Kit::Cast<Core::KeyEvent>(event))
        return KeyRoutingForm::HandleEvent(event);
    Kit::Signal(OnClose, this);
    return this;
}

void AddressErrorInfo::DoTimeout(Kit::XObject*)
{
    SetTimeout(false);
    Kit::Signal(OnClose, this);
}

}  // namespace Network
