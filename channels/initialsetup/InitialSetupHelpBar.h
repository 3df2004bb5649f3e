#pragma once

#include "channels/initialsetup/InitialSetup.h"
#include "nonmenu/system/HelpBar.h"

namespace InitialSetup {

// The wizard's help bar: the non-menu system's bottom help bar, opened and
// owned by the first-time setup subsystem.
class HelpBar : public NonMenuSystem::HelpBar {
    KIT_CLASS(InitialSetup, HelpBar, NonMenuSystem::HelpBar)
public:
    HelpBar() { OnSetSubSystemClass(&MainApp::InitialSetup::ClassOf()); }
};

}  // namespace InitialSetup
