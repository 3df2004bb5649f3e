#pragma once

#include "facade/widgets/PinEntry.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "nonmenu/system/BorderWidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// Takes a new PIN twice and stores it (ChangePinType, the ChangePinType*
// numbers: the parental PIN under "Password", the 3D PIN under "PIN3D", or
// nothing). The PIN goes into the settings store, which keeps it hashed;
// "5283" is refused. Digits typed do not restart the time-out.
class ChangePinDialog : public BorderWidgetClass {
    KIT_CLASS(NonMenuSystem, ChangePinDialog, BorderWidgetClass)
public:
    // The PIN the set refuses as a new PIN.
    static constexpr const char* RefusedPin = "5283";

    ChangePinDialog();

    // Up and down are swallowed; other keys go to the widget.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The type from the parameter and the "Input, Back" help.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The body under the caption band, the title at the top left.
    void Refresh() override;

    // Sets the title, NextState and PrevState of a type.
    void OnSetChangePinType(int32_t type);
    int32_t OnGetChangePinType() { return ChangePinType; }
    // The new PIN is complete: kept, and the confirm entry takes the focus.
    void FirstPassword(Kit::XObject* sender = nullptr);
    // The confirmation is complete: stored and on, or both entries cleared
    // and a message bar.
    void CheckPassword(Kit::XObject* sender = nullptr);

    int32_t ChangePinType = 0;
    Kit::Ref<RuziRiv::PinEntry> NewEntry {this, Kit::New<RuziRiv::PinEntry>()};
    Kit::Ref<RuziRiv::PinEntry> ConfirmEntry {this, Kit::New<RuziRiv::PinEntry>()};
    Kit::Ref<Views::Text> NewLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ConfirmLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Rectangle> Body {this, Kit::New<Views::Rectangle>()};

private:
    // The first PIN typed; forgotten on a mismatch.
    Kit::String First_;
};

}  // namespace NonMenuSystem
