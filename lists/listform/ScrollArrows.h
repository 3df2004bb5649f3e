#pragma once

#include "kit/core/View.h"
#include "kit/forms/ImageIndicator.h"
#include "lists/listform/ListClass.h"

namespace ListForm {

// The scroll arrows of the guide's, the recordings' and the media's lists:
// EPG_ListScrollUp and EPG_ListScrollDown, side by side at the list's bottom
// right. SetUpGuideArrows adds them to the list as its page indicators;
// PlaceGuideArrows moves them to the corner after the list changed size.
void SetUpGuideArrows(ListClass* list, Forms::ImageIndicator* up, Forms::ImageIndicator* down);
void PlaceGuideArrows(ListClass* list, Core::View* up, Core::View* down);

}  // namespace ListForm
