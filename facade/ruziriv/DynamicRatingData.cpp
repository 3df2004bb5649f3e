#include "facade/ruziriv/DynamicRatingData.h"

#include "platform/velk/Velk.h"

namespace RuziRiv {

void DynamicRatingData::ResetRegion()
{
    Kit::Trace("Reset Region");
    VELK_ResetRatingRegion(Region);
}

}  // namespace RuziRiv
