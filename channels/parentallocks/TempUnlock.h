#pragma once

#include "facade/widgets/Button.h"
#include "facade/widgets/PinEntry.h"
#include "kit/views/Text.h"
#include "nonmenu/system/BorderWidgetClass.h"

namespace ParentalLocks {

// The "Locked" dialog that the mute key opens from the channel or source
// warning: a PIN field, "Cancel" and "Done". "Done" checks the typed PIN
// against the parental PIN as it is stored at that moment (the right one
// lifts the locks until the next standby); the arrows move between the field
// and the buttons; it never times out.
class TempUnlock : public NonMenuSystem::BorderWidgetClass {
    KIT_CLASS(ParentalLocks, TempUnlock, NonMenuSystem::BorderWidgetClass)
public:
    TempUnlock();

    // The arrows: the directional focus search, then the time-out counts
    // again; the rest as every widget (back closes).
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // "Done": the PIN check; "Cancel": closes.
    void ButtonSlot(Kit::XObject* sender = nullptr);

    Kit::Ref<Views::Text> Message {this, Kit::New<Views::Text>()};
    Kit::Ref<RuziRiv::PinEntry> Entry {this, Kit::New<RuziRiv::PinEntry>()};
    Kit::Ref<RuziRiv::Button> CancelButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> DoneButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<Views::Text> ActiveText {this, Kit::New<Views::Text>()};
};

}  // namespace ParentalLocks
