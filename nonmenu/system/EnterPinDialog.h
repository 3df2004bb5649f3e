#pragma once

#include "facade/widgets/PinEntry.h"
#include "kit/views/Text.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// Asks for a PIN before a protected screen or action (EnterPinType, the
// EnterPinType* numbers, taken from the value of its RuziRiv::UserRefInt
// parameter) and opens that screen only when the four digits match the
// stored PIN. The PIN is never read in clear: the typed digits are compared
// through the settings store. There is no limit on attempts.
class EnterPinDialog : public ZornWidgetClass {
    KIT_CLASS(NonMenuSystem, EnterPinDialog, ZornWidgetClass)
public:
    static constexpr int32_t UnlockTimeOut = 60000;

    EnterPinDialog();

    // Type 11 swallows every key but escape and exit; the other types take
    // OK and the arrows as a restart of the time-out only.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The type from the parameter, the store key the digits are checked
    // against, and the "Input, Back" help.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Clears the UI; the 3D unlock prompt also leaves 3D.
    void ClearAll() override;
    void EnterNextState() override;
    void EnterPrevState() override;

    // Sets the caption, NextState and PrevState of a type.
    void OnSetEnterPinType(int32_t type);
    int32_t OnGetEnterPinType() { return EnterPinType; }
    // The entry completed: on, or a PIN-error bar and a cleared entry.
    void CheckPassword(Kit::XObject* sender = nullptr);

    int32_t EnterPinType = 0;
    // The store key the typed PIN is compared with ("Password" or "PIN3D").
    Kit::String PinKey;
    Kit::Ref<RuziRiv::PinEntry> Entry {this, Kit::New<RuziRiv::PinEntry>()};
    Kit::Ref<Views::Text> Label {this, Kit::New<Views::Text>()};

private:
    // Opens a screen with the value of the type's row and this class to
    // come back to (forward) or none.
    void Open(const Kit::Class* target, int32_t value, bool forward);
    void ResetTimeoutSlot(Kit::XObject* sender);
};

}  // namespace NonMenuSystem
