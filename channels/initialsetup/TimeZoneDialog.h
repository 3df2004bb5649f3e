#pragma once

#include "channels/initialsetup/InitialSetupDialog.h"
#include "lists/listform/OptionList.h"

namespace InitialSetup {

// Step 2 of the wizard: the time zone, picked from the list of zones; OK on a
// zone writes it and steps forward.
class TimeZoneDialog : public InitialSetupDialog {
    KIT_CLASS(InitialSetup, TimeZoneDialog, InitialSetupDialog)
public:
    static constexpr int32_t PageWidth = 530;
    static constexpr int32_t PageHeight = 320;

    TimeZoneDialog();

    // The page's initialisation, then the list's (the cursor on the zone set
    // now).
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The caption above the list.
    void OnSetBounds(Kit::Rect bounds) override;

    Kit::Ref<ListForm::OptionList> ZoneList {this, Kit::New<ListForm::OptionList>()};

private:
    void ZoneChosen(Kit::XObject* sender);
};

}  // namespace InitialSetup
