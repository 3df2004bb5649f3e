/*
 * Moves a level's name, number, block flag and help text between couriers and check box rows. The
 * two free functions do the work on a plain CheckBox, so that rows of different classes can share
 * them; RRTLevelItem adds its own layout.
 */
#include "channels/ratinglists/RRTLevelItem.h"

#include "channels/ratinglists/RRTLevelCourier.h"
#include "channels/ratinglists/RatingRowLayout.h"

namespace ListForm {

Kit::XObject* ReadLevelRow(::Button::CheckBox* row, int32_t level, const Kit::String& help, Kit::XObject* data)
{
    auto* courier = Kit::Cast<RRTLevelCourier>(data);
    // A courier of the right class is refilled and returned; null or another type gets a new one.
    if (!courier)
        courier = Kit::New<RRTLevelCourier>();
    courier->Text = row->OnGetText();
    courier->Index = level;
    courier->IsBlocked = row->OnGetIsChecked();
    courier->HelpText = help;
    return courier;
}

Kit::XObject* ShowLevelRow(::Button::CheckBox* row, int32_t& level, Kit::String& help, Kit::XObject* data)
{
    auto* courier = Kit::Cast<RRTLevelCourier>(data);
    if (!courier) {
        // A view beyond the levels stays out of sight.
        row->OnSetVisible(false);
        return nullptr;
    }
    row->OnSetText(courier->Text);
    level = courier->Index;
    help = courier->HelpText;
    row->OnSetIsChecked(courier->IsBlocked);
    // The row may have been hidden by an earlier call without a level.
    row->OnSetVisible(true);
    return courier;
}

RRTLevelItem::RRTLevelItem()
{
    OnSetBounds({0, 0, 122, RatingRowHeight});
}

void RRTLevelItem::Refresh()
{
    RatingItem::Refresh();
    // Set after the base's Refresh so that these bounds are the ones that stay.
    IconImage->OnSetBounds({3, 3, 31, 27});
    Caption->OnSetBounds({36, 0, 118, RatingRowHeight});
}

Kit::XObject* RRTLevelItem::GetData(Kit::XObject* data)
{
    return ReadLevelRow(this, Level, HelpText, data);
}

Kit::XObject* RRTLevelItem::SetData(Kit::XObject* data)
{
    return ShowLevelRow(this, Level, HelpText, data);
}

}  // namespace ListForm
