#pragma once

#include "core/button/CheckBox.h"

namespace ParentalLocks {

// The framed-look rating check box: a lock at the top-left corner while
// blocked, nothing while allowed, and the caption after it.
class ZornRatingItem : public ::Button::CheckBox {
    KIT_CLASS(ParentalLocks, ZornRatingItem, ::Button::CheckBox)
public:
    ZornRatingItem();

    void Refresh() override;
};

}  // namespace ParentalLocks
