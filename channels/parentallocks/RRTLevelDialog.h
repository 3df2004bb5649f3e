#pragma once

#include "nonmenu/system/ZornWidgetClass.h"

namespace ParentalLocks {

// The list of one dimension's levels as check boxes, opened from
// RRTDimensionDialog with the dimension in a RuziRiv::UserRefInt. The
// dialog's own behaviour comes with the parental-lock dialogs.
class RRTLevelDialog : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(ParentalLocks, RRTLevelDialog, NonMenuSystem::ZornWidgetClass)
};

}  // namespace ParentalLocks
