#pragma once

#include "channels/initialsetup/InitialSetupDialog.h"

namespace InitialSetup {

// The wizard's question before the channel scan: the warning and
// "Start Scan". Opening it counts the setup as done for the next start of
// the set; EXIT ends the wizard here without a scan.
class AutoTuningConfirmDialog : public InitialSetupDialog {
    KIT_CLASS(InitialSetup, AutoTuningConfirmDialog, InitialSetupDialog)
public:
    AutoTuningConfirmDialog();

    // The form base's initialisation, then the setup is stored as done.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The base's layout; the warning under the divider and the button
    // centred near the bottom.
    void Refresh() override;
    // A warning of another height gives the page the height of the taller
    // text plus room for the title and the button.
    void OnSetInfo(Kit::String info) override;
    void ReInit() override;

private:
    void SetHelp();
};

}  // namespace InitialSetup
