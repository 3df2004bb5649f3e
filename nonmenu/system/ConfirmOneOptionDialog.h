#pragma once

#include "facade/widgets/Button.h"
#include "nonmenu/system/ConfirmOptionDialog.h"

#include <cstdint>

namespace NonMenuSystem {

// A notice with one button, the base of the notices other subsystems build
// (the channel scan's). The button goes on to NextState; while it has the
// focus the help bar shows Enter and Back.
class ConfirmOneOptionDialog : public ConfirmOptionDialog {
    KIT_CLASS(NonMenuSystem, ConfirmOneOptionDialog, ConfirmOptionDialog)
public:
    ConfirmOneOptionDialog();

    // The button centred, above the bottom edge.
    void Refresh() override;
    // Only stored; the subclasses build their notice.
    void OnSetConfirmType(int32_t type) override;
    // Also the button's text.
    void OnSetYesButtonLabel(Kit::String label) override;
    // Shows the focused button's help in the help bar.
    void UpdateHelp(Kit::XObject* sender);

    Kit::Ref<RuziRiv::Button> OkButton {this, Kit::New<RuziRiv::Button>()};

private:
    void EnterNextStateSlot(Kit::XObject* sender);
};

}  // namespace NonMenuSystem
