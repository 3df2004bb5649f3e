/*
 * Implements the row that shows an address as four number boxes and edits it in place. Octets
 * holds the last committed values, while the spinners hold what is being typed; saving copies the
 * spinners into Octets, and going back copies an octet into its spinner. AddrIndex says which box
 * is being edited, and OnSetAddrIndex keeps the focus, the highlight and the help bar in line with
 * it. The page hears of a finished edit through OnValueSaved and then asks for the address.
 */
#include "network/address/AddressRows.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/HelpTexts.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "network/address/Address.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/ThirdMenuBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace Network {

namespace {

using OptionDatabase::TextOf;

constexpr Graphics::Color HighlightColor = 0xFF1B1B18;
constexpr Graphics::Color DotsColor = 0xFFC8C8C8;
constexpr Graphics::Color DisabledDotsColor = 0xFF585858;
// The boxes lie inside the highlight, which spans 245 to 490, and the gaps between them take the
// dots.
constexpr Kit::Rect SpinnerBounds[4] = {{255, 0, 305, 25}, {313, 0, 363, 25}, {373, 0, 423, 25}, {431, 0, 481, 25}};
constexpr int32_t ShowingHelpMask = NonMenuSystem::HelpLR | NonMenuSystem::HelpReturn;
constexpr int32_t EditingHelpMask = NonMenuSystem::HelpNum | NonMenuSystem::HelpLR | NonMenuSystem::HelpDown |
                                    NonMenuSystem::HelpOk | NonMenuSystem::HelpReturn;

Kit::String ShowingHelp()
{
    return RuziRiv::HelpLabels(Strings::SID_EDIT, Strings::SID_BACK);
}

Kit::String EditingHelp()
{
    return RuziRiv::HelpLabels(Strings::SID_INPUT, Strings::SID_SELECT, Strings::SID_CLEAR, Strings::SID_SAVE,
                               Strings::SID_BACK);
}

}  // namespace

SubMenuItemNetworkAddress::SubMenuItemNetworkAddress()
{
    Highlight->OnSetBounds({245, 0, 490, 25});
    Highlight->OnSetColor(HighlightColor);
    Highlight->OnSetVisible(false);
    Add(Highlight);
    for (int32_t index = 0; index < 4; ++index) {
        NumberSpinner* spinner = Spinner(index);
        spinner->OnSetBounds(SpinnerBounds[index]);
        // The Tag is the octet's index, from which DoBack finds the committed value of the
        // signalling box.
        spinner->OnSetTag(index);
        spinner->OnValueChange = Kit::SlotOf(this, &SubMenuItemNetworkAddress::DoValueChanged);
        spinner->OnValueSaved = Kit::SlotOf(this, &SubMenuItemNetworkAddress::DoValueSaved);
        spinner->OnValueBack = Kit::SlotOf(this, &SubMenuItemNetworkAddress::DoBack);
        Add(spinner);
    }
    // The row's whole height, which holds the medium face's ascent and
    // descent; the spaces of that face put the dots between the numbers.
    Dots->OnSetBounds({307, 1, 457, 25});
    Dots->OnSetFont(Fonts::MediumFont);
    Dots->OnSetAlignH(Views::AlignLeft);
    Dots->OnSetColor(DotsColor);
    Dots->OnSetString(".           .           .");
    Add(Dots);

    OnSetActivateKey(0);
    Disabled_BackgroundColor = 0;
    Default_BackgroundColor = 0;
    Nonfocused_BackgroundColor = 0;
    Focused_BackgroundColor = 0;
    Disabled_Bitmap = &Bitmaps::OptionButtonNonFocused;
    Default_Bitmap = &Bitmaps::OptionButtonNonFocused;
    Nonfocused_Bitmap = &Bitmaps::OptionButtonNonFocused;
    Focused_Bitmap = &Bitmaps::OptionButtonFocused;
    HelpString = ShowingHelp();
    HelpMask = ShowingHelpMask;
}

NumberSpinner* SubMenuItemNetworkAddress::Spinner(int32_t index)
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

// Joined from Octets and not from the spinners, so input that has not been saved is left out.
int32_t SubMenuItemNetworkAddress::OnGetAddress()
{
    Address = static_cast<int32_t>(JoinOctets(Octets));
    return Address;
}

void SubMenuItemNetworkAddress::OnSetAddress(int32_t address)
{
    // Fills both the committed octets and the boxes: 0xC0A8010A gives 192, 168, 1 and 10.
    Address = address;
    SplitOctets(static_cast<uint32_t>(address), Octets);
    for (int32_t index = 0; index < 4; ++index)
        Spinner(index)->OnSetCurrent(Octets[index]);
}

void SubMenuItemNetworkAddress::ShowHelp(const Kit::String& text, int32_t mask)
{
    // Comparing the mask is enough because the showing and editing texts each come with a mask of
    // their own. OnFocus is signalled after both fields are set, so that a receiver finds a
    // matching pair.
    if (mask == HelpMask)
        return;
    HelpString = text;
    HelpMask = mask;
    Kit::Signal(OnFocus, this);
}

void SubMenuItemNetworkAddress::OnSetAddrIndex(int32_t index)
{
    if (index == AddrIndex || OnGetIsDisabled())
        return;
    // Stored first: a box that loses the focus below may ask to stop
    // editing, which is then already the case.
    AddrIndex = index;
    if (index >= 0 && index <= 3) {
        OnSetFocus(Spinner(index));
        Highlight->OnSetVisible(true);
        ShowHelp(EditingHelp(), EditingHelpMask);
        return;
    }
    // An index outside 0 to 3 ends up as NotEditing, whatever value was passed.
    AddrIndex = NotEditing;
    OnSetFocus(nullptr);
    Highlight->OnSetVisible(false);
    ShowHelp(ShowingHelp(), ShowingHelpMask);
}

Kit::XObject* SubMenuItemNetworkAddress::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_LEFT || key.Code == Core::KEY_RIGHT) {
        // The index is clamped, so the arrows never leave editing: left from 0 gives -1 and then
        // 0, right from 3 gives 4 and then 3. While the row is not being edited, the clamped
        // result is a valid box and editing starts.
        const int32_t index = key.Code == Core::KEY_LEFT ? AddrIndex - 1 : AddrIndex + 1;
        OnSetAddrIndex(index < 0 ? 0 : index > 3 ? 3 : index);
        Kit::Signal(OnResetTimeout, this);
        return this;
    }
    return SubMenuItem::HandleKeyDown(key);
}

void SubMenuItemNetworkAddress::HandleFocus(bool focused)
{
    SubMenuItem::HandleFocus(focused);
    // Leaving the row ends editing without touching Octets, so typed values are not committed.
    if (!focused)
        OnSetAddrIndex(NotEditing);
}

// The order matters: the octets are committed first because the page's handler reads OnGetAddress,
// and editing ends before the signal because that handler may move the focus to an error box.
void SubMenuItemNetworkAddress::DoValueSaved(Kit::XObject*)
{
    for (int32_t index = 0; index < 4; ++index)
        Octets[index] = static_cast<uint8_t>(Spinner(index)->OnGetCurrent());
    OnSetAddrIndex(NotEditing);
    Kit::Signal(OnValueSaved, this);
}

void SubMenuItemNetworkAddress::DoBack(Kit::XObject* sender)
{
    auto* spinner = Kit::Cast<NumberSpinner>(sender);
    if (!spinner)
        return;
    const int32_t tag = spinner->OnGetTag();
    if (tag < 0 || tag > 3)
        return;
    // Going back works in two stages. With 10 committed and 99 typed, the first press restores 10
    // and stays in the box; the second finds nothing changed and ends editing. An emptied box
    // counts as changed even if its current value still matches.
    if (spinner->OnGetCurrent() != Octets[tag] || spinner->OnGetText().IsEmpty())
        spinner->OnSetCurrent(Octets[tag]);
    else
        OnSetAddrIndex(NotEditing);
}

void SubMenuItemNetworkAddress::DoValueChanged(Kit::XObject*)
{
    Kit::Signal(OnResetTimeout, this);
}

void SubMenuItemNetworkAddress::Refresh()
{
    SubMenuItem::Refresh();
    const Kit::Rect caption = Caption->OnGetBounds();
    // Cuts the caption off at half the row's width after the base layout, which keeps it out of
    // the number boxes.
    Caption->OnSetBounds({caption.Left, caption.Top, OnGetSize().X / 2, caption.Bottom});
}

void SubMenuItemNetworkAddress::OnSetIsDisabled(bool disabled)
{
    SubMenuItem::OnSetIsDisabled(disabled);
    // The boxes are disabled along with the row, since each is a control of its own.
    for (int32_t index = 0; index < 4; ++index)
        Spinner(index)->OnSetIsDisabled(disabled);
    Dots->OnSetColor(disabled ? DisabledDotsColor : Colors::StandardTextColor);
}

void SubMenuItemValue::Refresh()
{
    // The arrows are hidden after the base Refresh, so that they stay hidden even if it shows
    // them.
    MenuSystem::SubMenuItemValue::Refresh();
    LeftArrow->OnSetVisible(false);
    RightArrow->OnSetVisible(false);
}

}  // namespace Network
