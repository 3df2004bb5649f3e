#pragma once

#include "channels/initialsetup/InitialSetupDialog.h"
#include "lists/listform/OptionList.h"

namespace InitialSetup {

// The second page of the wizard: the time zone, picked from the list of
// zones (which stops at both ends); OK on a zone writes it and steps forward.
class TimeZoneDialog : public InitialSetupDialog {
    KIT_CLASS(InitialSetup, TimeZoneDialog, InitialSetupDialog)
public:
    TimeZoneDialog();

    // The page's initialisation, then the list's (the cursor on the zone set
    // now).
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The base's layout, then the list right of the info.
    void Refresh() override;

    Kit::Ref<ListForm::OptionList> ZoneList {this, Kit::New<ListForm::OptionList>()};

private:
    void ZoneChosen(Kit::XObject* sender);
};

}  // namespace InitialSetup
