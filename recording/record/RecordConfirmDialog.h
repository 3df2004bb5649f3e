#pragma once

#include "facade/widgets/Button.h"
#include "nonmenu/system/ConfirmOptionDialog.h"

#include <cstdint>

namespace Record {

// The OK/Cancel question of the recording screens: two buttons side by side,
// Cancel focused. OK signals OnYesSlot and goes on to NextState; Cancel
// signals OnNoSlot, which returns to PrevState until a subclass or the
// opener sets another.
class RecordConfirmDialog : public NonMenuSystem::ConfirmOptionDialog {
    KIT_CLASS(Record, RecordConfirmDialog, NonMenuSystem::ConfirmOptionDialog)
public:
    RecordConfirmDialog();

    // Up and down move between the buttons, left and right across them.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // OK and Cancel side by side near the bottom.
    void Refresh() override;
    void OnSetYesButtonLabel(Kit::String label) override;
    void OnSetNoButtonLabel(Kit::String label) override;

    void DoActivate(Kit::XObject* sender);
    void DoYesMethod();

    Kit::Slot OnYesSlot {this};
    Kit::Slot OnNoSlot {this};
    Kit::Ref<RuziRiv::Button> OkButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> CancelButton {this, Kit::New<RuziRiv::Button>()};

private:
    void EnterPrevStateSlot(Kit::XObject* sender);
};

}  // namespace Record
