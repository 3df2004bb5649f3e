#pragma once

#include "kit/runtime/Property.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "menus/rows/SubMenuItem.h"
#include "menus/rows/SubMenuItemValue.h"
#include "network/address/OctetSpinner.h"

#include <cstdint>

namespace Network {

// A menu row that shows one address in four octet boxes on its right half
// and edits it in place: left or right start editing on the first octet
// and move between the octets (no wrap), OK hands the row to OnValueSaved
// (the menu checks and stores the address), back on an unchanged box or
// the loss of the focus stops editing. The help bar tells the keys of each
// mode. A disabled row cannot be edited.
class SubMenuItemNetworkAddress : public MenuSystem::SubMenuItem {
    KIT_CLASS(Network, SubMenuItemNetworkAddress, MenuSystem::SubMenuItem)
public:
    static constexpr int32_t NotEditing = -1;

    SubMenuItemNetworkAddress();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Losing the focus stops editing.
    void HandleFocus(bool focused) override;
    // The caption ends at the middle of the row.
    void Refresh() override;
    // The octet boxes follow; the dots grey out.
    void OnSetIsDisabled(bool disabled) override;

    // Rebuilds the number from Octets (and stores it).
    int32_t OnGetAddress();
    // Stores the number and shows its octets in the boxes.
    void OnSetAddress(int32_t address);
    int32_t OnGetAddrIndex() { return AddrIndex; }
    // 0 to 3 edits that octet, anything else stops editing.
    void OnSetAddrIndex(int32_t index);

    // The boxes' slots: a change, OK and a return to the stored octet.
    void DoValueChanged(Kit::XObject* sender);
    void DoValueSaved(Kit::XObject* sender);
    void DoBack(Kit::XObject* sender);

    NumberSpinner* Spinner(int32_t index);

    Kit::Ref<Views::Rectangle> Highlight {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<NumberSpinner> Spinner0 {this, Kit::New<NumberSpinner>()};
    Kit::Ref<NumberSpinner> Spinner1 {this, Kit::New<NumberSpinner>()};
    Kit::Ref<NumberSpinner> Spinner2 {this, Kit::New<NumberSpinner>()};
    Kit::Ref<NumberSpinner> Spinner3 {this, Kit::New<NumberSpinner>()};
    int32_t Address = -1;
    Kit::Slot OnResetTimeout {this};
    Kit::Ref<Views::Text> Dots {this, Kit::New<Views::Text>()};
    uint8_t Octets[4] = {255, 255, 255, 255};
    int32_t AddrIndex = NotEditing;
    Kit::Slot OnValueSaved {this};

private:
    void ShowHelp(const Kit::String& text, int32_t mask);
};

// A read-only value row: no arrows. Its value may be bound to an integer
// property of its menu (RefValue), which the menu reads into the row's
// option.
class SubMenuItemValue : public MenuSystem::SubMenuItemValue {
    KIT_CLASS(Network, SubMenuItemValue, MenuSystem::SubMenuItemValue)
public:
    void Refresh() override;

    Kit::PropLink<int32_t> RefValue {this};
};

}  // namespace Network
