/*
 * Reads the downloaded rating region through one shared DynamicRatingData object and edits its
 * copy of the block flags. That object works as a cursor: region, dimension and level are selected
 * first, then an info call fills the fields read next, so these functions leave a changed
 * selection behind. SelectRatingRegion sets the region that the counting, row-building and writing
 * functions take from rating->Region, so it has to run before them.
 */
#include "channels/ratinglists/RatingRegion.h"

#include <algorithm>

#include "core/persistent/PersistentData.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "resources/strings/Strings.h"

namespace ListForm {

RuziRiv::DynamicRatingData* RatingData()
{
    return MainApp::Settings().DynamicRating;
}

int32_t SelectRatingRegion()
{
    const int32_t region = MainApp::PersistentData.Get()->GetInteger("RRTRegion");
    RuziRiv::DynamicRatingData* rating = RatingData();
    // Region 0 is selected too, so that nothing of a region selected
    // earlier (its dimension count) is walked again.
    rating->SetRegionDimension(region, 0);
    rating->GetRegionInfo();
    return region == 0 ? 0 : std::max(rating->NumDimensions, 0);
}

void LoadRatingCopy()
{
    SelectRatingRegion();
    RatingData()->LoadRRTArray();
}

int32_t CountRatingLevels(int32_t dimension)
{
    RuziRiv::DynamicRatingData* rating = RatingData();
    if (rating->Region == 0)
        return 0;
    rating->SetRegionDimension(rating->Region, dimension);
    rating->GetDimensionInfo();
    // NumLevels belongs to the dimension selected just above; a negative count becomes 0 so that
    // it can serve as a row count.
    return std::max(rating->NumLevels, 0);
}

ListCourier* NewDimensionCourier(int32_t index)
{
    auto* courier = Kit::New<ListCourier>();
    courier->Index = index;
    RuziRiv::DynamicRatingData* rating = RatingData();
    rating->SetRegionDimension(rating->Region, index);
    rating->GetDimensionInfo();
    courier->Text =
        rating->DimensionName.IsEmpty() ? Kit::String("Dim ") + Kit::String::FromInt(index) : rating->DimensionName;
    return courier;
}

RRTLevelCourier* NewLevelCourier(int32_t dimension, int32_t index)
{
    auto* courier = Kit::New<RRTLevelCourier>();
    courier->Index = index;
    RuziRiv::DynamicRatingData* rating = RatingData();
    rating->SetRegionDimension(rating->Region, dimension);
    // The dimension is selected before the level, since the level number only has meaning within
    // it.
    rating->SetLevel(index);
    rating->GetLevelInfo();
    courier->Text = rating->LevelAbbrev.IsEmpty() ? OptionDatabase::TextOf(&Strings::SID_NONE) : rating->LevelAbbrev;
    courier->HelpText = rating->LevelText;
    courier->IsBlocked = rating->GetRRTArray(dimension, index) != 0;
    return courier;
}

void SetLevelBlocked(int32_t dimension, int32_t level, bool blocked)
{
    RuziRiv::DynamicRatingData* rating = RatingData();
    rating->SetRegionDimension(rating->Region, dimension);
    // Graduated and NumLevels below are read for this dimension, so its info has to be fetched
    // first.
    rating->GetDimensionInfo();
    rating->SetRRTArray(dimension, level, blocked ? 1 : 0);
    if (!rating->Graduated)
        return;
    // With 5 levels, blocking level 2 sets 2, 3 and 4, while allowing level 2 clears 0 and 1 after
    // its own flag was cleared above.
    if (blocked)
        for (int32_t above = level; above < rating->NumLevels; ++above)
            rating->SetRRTArray(dimension, above, 1);
    else
        for (int32_t below = 0; below < level; ++below)
            rating->SetRRTArray(dimension, below, 0);
}

}  // namespace ListForm
