#pragma once

#include "channels/initialsetup/InitialSetupDialog.h"
#include "channels/tuning/AutoTuningDialog.h"

namespace InitialSetup {

// The wizard's channel scan: the channel scan dialog embedded in the page,
// over one tuner or both as the viewer chose. When the scan stops, the
// channels found or the no-signal page follow.
class AutoTuningDialog : public InitialSetupDialog {
    KIT_CLASS(InitialSetup, AutoTuningDialog, InitialSetupDialog)
public:
    AutoTuningDialog();

    // The form base's initialisation, then the scan dialog's (which starts
    // the scan), then the help: EXIT stops.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // A scan still running is stopped with the page.
    void Close() override;
    // The scan has stopped: on to the channels found, or to the no-signal
    // page when neither tuner found any.
    void DoStop(Kit::XObject* sender);

    Kit::Ref<Channels::AutoTuningDialog> ScanDialog {this, Kit::New<Channels::AutoTuningDialog>()};
};

}  // namespace InitialSetup
