#pragma once

#include <cstdint>

#include "channels/ratingmodel/ZornRatingItem.h"

namespace ListForm {

// One level of the framed-look level list: a 180 x 32 check box with a lock
// while the level is blocked in the edited copy.
class ZornRRTLevelItem : public ParentalLocks::ZornRatingItem {
    KIT_CLASS(ListForm, ZornRRTLevelItem, ParentalLocks::ZornRatingItem)
public:
    ZornRRTLevelItem();

    Kit::XObject* GetData(Kit::XObject* data) override;
    Kit::XObject* SetData(Kit::XObject* data) override;

    Kit::String HelpText;
    int32_t Level = 0;
};

}  // namespace ListForm
