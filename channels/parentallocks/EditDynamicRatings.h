#pragma once

#include "nonmenu/system/BorderWidgetClass.h"

namespace ParentalLocks {

// The "Edit Alternate Ratings" dialog: the downloadable region's rating grid
// with its help line and the Reset and Done buttons. The grid's list and the
// dialog's own behaviour come with the parental-lock dialogs.
class EditDynamicRatings : public NonMenuSystem::BorderWidgetClass {
    KIT_CLASS(ParentalLocks, EditDynamicRatings, NonMenuSystem::BorderWidgetClass)
};

}  // namespace ParentalLocks
