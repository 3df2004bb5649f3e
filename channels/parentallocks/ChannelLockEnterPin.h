#pragma once

#include "facade/widgets/PinEntry.h"
#include "kit/views/Text.h"
#include "nonmenu/system/ZornWidgetClass.h"

namespace ParentalLocks {

// The one-line PIN prompt over a channel or input held by a lock, opened by
// the non-menu system when the acquisition reports a lock. The right PIN
// lifts the parental locks until the next standby and closes the prompt; a
// wrong one clears the entry and shows the PIN-error bar over the prompt.
// It checks on the fourth digit, never times out, and the escape, back and
// exit keys cannot dismiss it.
class ChannelLockEnterPin : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(ParentalLocks, ChannelLockEnterPin, NonMenuSystem::ZornWidgetClass)
public:
    ChannelLockEnterPin();

    // Escape, back and exit are taken and do nothing; the rest as every
    // widget.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The entry's fourth digit: the PIN check.
    void CheckPassword(Kit::XObject* sender = nullptr);

    Kit::Ref<Views::Text> Message {this, Kit::New<Views::Text>()};
    Kit::Ref<RuziRiv::PinEntry> Entry {this, Kit::New<RuziRiv::PinEntry>()};
};

// The PIN check of the lock prompts: the typed PIN against the parental PIN
// ("Password"). Right: the parental locks are off until the next standby and
// the prompt closes. Wrong: "PasswordIncorrect" is traced (never a digit),
// the entry is cleared and the PIN-error bar opens centred over the prompt.
// Answers whether the PIN was right.
bool CheckParentalPin(NonMenuSystem::WidgetClass* prompt, ::PinEntry::PinEntry* entry);

}  // namespace ParentalLocks
