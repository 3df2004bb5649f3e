#pragma once

#include "core/button/TextEdit.h"
#include "menus/rows/SubMenuItemValueSelect.h"

namespace MenuSystem {

// A value row whose value is a channel (the on-timer's): left and right step
// through the channels; a digit opens an entry in place of the value where
// the major number, "-" (the dot key) and the minor number are typed. OK
// there chooses the typed channel when it exists (else the old one stays),
// BACK or leaving the row keeps the old one; BACK in the entry stays with the
// row.
class ChannelSetItem : public SubMenuItemValueSelect {
    KIT_CLASS(MenuSystem, ChannelSetItem, SubMenuItemValueSelect)
public:
    ChannelSetItem();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void HandleFocus(bool focused) override;

    bool OnGetIsChannelEdit() { return IsChannelEdit; }
    // Shows the entry (edit) or the value and its arrows, with the help of
    // the mode, and signals OnChannelEditChanged.
    void OnSetIsChannelEdit(bool edit);

    void DoChannelNumChanged(Kit::XObject* sender);
    void DoResetTimeout(Kit::XObject* sender);

    bool IsChannelEdit = false;
    Kit::Ref<::Button::TextEdit> ChannelEdit {this, Kit::New<::Button::TextEdit>()};
    Kit::Slot OnChannelEditChanged {this};
};

}  // namespace MenuSystem
