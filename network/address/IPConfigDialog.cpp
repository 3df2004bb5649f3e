/*
 * Edits one address as four separate numbers. OnSetAddress splits the number into Octets and fills
 * the boxes; typing then changes the boxes alone. OK in a box copies the four into Octets and
 * signals OnValueSaved, whose receiver fetches the result with OnGetAddress. Until that OK, Octets
 * hold the values that DoBack restores.
 */
#include "network/address/IPConfigDialog.h"

#include "core/widgetmanager/Layers.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "network/address/Address.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace Network {

namespace {

// Boxes are 50 pixels wide and start 70 apart, which leaves gaps of 20; each dot starts 8 pixels
// into its gap, for example 76 + 8 = 84.
constexpr Kit::Rect SpinnerBounds[4] = {{26, 31, 76, 61}, {96, 31, 146, 61}, {166, 31, 216, 61}, {236, 31, 286, 61}};
constexpr Kit::Rect DotBounds[3] = {{84, 42, 89, 66}, {154, 42, 159, 66}, {224, 42, 229, 66}};

}  // namespace

IPConfigDialog::IPConfigDialog()
{
    OnSetHasCaption(false);
    OnSetFrameWidth(0);
    OnSetBounds({0, 0, 380, 160});
    OnSetLayer(Layers::LAYER_F);
    // Over the address dialog, the labels it meets only in part hide.
    OnSetHidesCutViews(true);
    OnTimeOut = Kit::SlotOf(static_cast<WidgetClass*>(this), &WidgetClass::Exit);
    for (int32_t index = 0; index < 4; ++index) {
        ZornNumberSpinner* spinner = Spinner(index);
        spinner->OnSetBounds(SpinnerBounds[index]);
        // The tag is the box's index in Octets; DoBack relies on it to find the value to restore.
        spinner->OnSetTag(index);
        spinner->OnActivate = Kit::SlotOf(this, &IPConfigDialog::DoActivate);
        spinner->OnValueChange = Kit::SlotOf(static_cast<KeyRoutingForm*>(this), &KeyRoutingForm::ResetTimeout);
        spinner->OnValueBack = Kit::SlotOf(this, &IPConfigDialog::DoBack);
        Add(spinner);
    }
    Views::Text* dots[3] = {Dot0, Dot1, Dot2};
    for (int32_t index = 0; index < 3; ++index) {
        dots[index]->OnSetBounds(DotBounds[index]);
        dots[index]->OnSetFont(Fonts::MediumFont);
        dots[index]->OnSetColor(Colors::DefaultTextColor);
        dots[index]->OnSetString(".");
        Add(dots[index]);
    }
    OnSetFocus(Spinner0);
}

ZornNumberSpinner* IPConfigDialog::Spinner(int32_t index)
{
    switch (index) {
    case 0:
        return Spinner0;
    case 1:
        return Spinner1;
    case 2:
        return Spinner2;
    case 3:
        return Spinner3;
    default:
        return nullptr;
    }
}

int32_t IPConfigDialog::OnGetAddress()
{
    // DoActivate updates Octets but not Address, so the number is joined anew here instead of
    // returning the stored one.
    Address = static_cast<int32_t>(JoinOctets(Octets));
    return Address;
}

void IPConfigDialog::OnSetAddress(int32_t address)
{
    Address = address;
    SplitOctets(static_cast<uint32_t>(address), Octets);
    for (int32_t index = 0; index < 4; ++index)
        Spinner(index)->OnSetCurrent(Octets[index]);
}

void IPConfigDialog::DoActivate(Kit::XObject*)
{
    // The octets must be complete before the signal, because the receiver calls OnGetAddress,
    // which reads them. The spinner's range of 0 to 255 fits the byte.
    for (int32_t index = 0; index < 4; ++index)
        Octets[index] = static_cast<uint8_t>(Spinner(index)->OnGetCurrent());
    Kit::Signal(OnValueSaved, this);
}

void IPConfigDialog::DoBack(Kit::XObject* sender)
{
    auto* spinner = Kit::Cast<ZornNumberSpinner>(sender);
    if (!spinner)
        return;
    const int32_t tag = spinner->OnGetTag();
    if (tag < 0 || tag > 3)
        return;
    // The text is tested too: emptying a box clears its text without going through OnSetCurrent,
    // so the number alone need not reveal it.
    if (spinner->OnGetCurrent() != Octets[tag] || spinner->OnGetText().IsEmpty())
        spinner->OnSetCurrent(Octets[tag]);
}

Kit::XObject* IPConfigDialog::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_RIGHT:
        // SelectNext fails on the last box, so right from the fourth box goes on to the first.
        if (!SelectNext())
            SelectFirst();
        break;
    case Core::KEY_LEFT:
        if (!SelectPrev())
            SelectLast();
        break;
    case Core::KEY_BACK:
        Exit();
        break;
    default:
        return ZornWidgetClass::HandleKeyDown(key);
    }
    ResetTimeout();
    return this;
}

}  // namespace Network
