#pragma once

#include "nonmenu/system/ZornWidgetClass.h"

namespace ParentalLocks {

// The "DownLoadable U.S Rating" dialog of the menus: the list of the
// downloadable region's dimensions, whose rows open RRTLevelDialog. The
// dialog's own behaviour comes with the parental-lock dialogs.
class RRTDimensionDialog : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(ParentalLocks, RRTDimensionDialog, NonMenuSystem::ZornWidgetClass)
};

}  // namespace ParentalLocks
