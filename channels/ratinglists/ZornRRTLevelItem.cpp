/*
 * Shows one level as a check box row, passing its own Level and HelpText fields to the shared
 * level-row helpers so that both directions of the data exchange use the same fields.
 */
#include "channels/ratinglists/ZornRRTLevelItem.h"

#include "channels/ratinglists/RRTLevelItem.h"
#include "channels/ratinglists/RatingRowLayout.h"

namespace ListForm {

ZornRRTLevelItem::ZornRRTLevelItem()
{
    OnSetBounds({0, 0, 180, ZornLevelRowHeight});
}

Kit::XObject* ZornRRTLevelItem::GetData(Kit::XObject* data)
{
    return ReadLevelRow(this, Level, HelpText, data);
}

Kit::XObject* ZornRRTLevelItem::SetData(Kit::XObject* data)
{
    return ShowLevelRow(this, Level, HelpText, data);
}

}  // namespace ListForm
