#pragma once

#include <cstdint>

#include "channels/ratingmodel/RatingItem.h"
#include "core/button/CheckBox.h"

namespace ListForm {

// One level of the rating grid's column: a 122 x 28 check box, ticked while
// the level is blocked in the edited copy.
class RRTLevelItem : public ParentalLocks::RatingItem {
    KIT_CLASS(ListForm, RRTLevelItem, ParentalLocks::RatingItem)
public:
    RRTLevelItem();

    void Refresh() override;
    // An RRTLevelCourier with the row's name, level, block flag and help.
    Kit::XObject* GetData(Kit::XObject* data) override;
    // Shows an RRTLevelCourier (tick set without activating); anything else
    // hides the row.
    Kit::XObject* SetData(Kit::XObject* data) override;

    Kit::String HelpText;
    int32_t Level = 0;
};

// The courier round trip of both kinds of level rows.
Kit::XObject* ReadLevelRow(::Button::CheckBox* row, int32_t level, const Kit::String& help, Kit::XObject* data);
Kit::XObject* ShowLevelRow(::Button::CheckBox* row, int32_t& level, Kit::String& help, Kit::XObject* data);

}  // namespace ListForm
