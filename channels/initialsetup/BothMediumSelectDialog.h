#pragma once

#include "channels/initialsetup/InitialSetupDialog.h"

namespace RuziRiv {
class CheckBoxWithCaption;
}

namespace InitialSetup {

// The wizard's medium page for both tuners: a pair of check boxes per tuner,
// antenna and cable, acting as radio buttons over the setup subsystem's
// Tuner1Medium and Tuner2Medium; "Next" steps forward. The media reach the
// tuners only with the scan.
class BothMediumSelectDialog : public InitialSetupDialog {
    KIT_CLASS(InitialSetup, BothMediumSelectDialog, InitialSetupDialog)
public:
    BothMediumSelectDialog();

    // The form base's initialisation, then each pair checked from its
    // tuner's medium in the setup subsystem.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // A box of the tuner-1 (tuner-2) pair was activated (it has toggled
    // itself): it stays checked, the other one is unchecked and the tuner's
    // medium follows.
    void UpdateTuner1Medium(Kit::XObject* sender);
    void UpdateTuner2Medium(Kit::XObject* sender);

private:
    RuziRiv::CheckBoxWithCaption* Box(int32_t index);
    // Makes `sender` the checked box of the pair and answers the medium:
    // 0 when the antenna box is checked, else 1.
    int32_t CheckOnly(Kit::XObject* sender, int32_t antenna, int32_t cable);
};

}  // namespace InitialSetup
