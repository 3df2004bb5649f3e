#pragma once

#include <cstdint>

#include "channels/ratinglists/RRTLevelCourier.h"
#include "facade/listform/ListCourier.h"
#include "facade/ruziriv/DynamicRatingData.h"

namespace ListForm {

// What the rating lists share: the downloadable region kept under the
// persistent key "RRTRegion", read through the settings object's accessor,
// and the edited copy of its block flags.

RuziRiv::DynamicRatingData* RatingData();
// Selects the kept region with dimension 0 and reads the region: its number
// of dimensions, 0 when no region was downloaded ("RRTRegion" 0) or the
// middleware cannot describe it.
int32_t SelectRatingRegion();
// Selects the kept region and copies every level's block flag from the
// middleware, dropping edits not written back.
void LoadRatingCopy();
// The number of levels of a dimension of the selected region; 0 without a
// selected region.
int32_t CountRatingLevels(int32_t dimension);
// The row of dimension `index`: its name, or "Dim " and the number when the
// region gives none.
ListCourier* NewDimensionCourier(int32_t index);
// The row of level `index` of `dimension`: its name ("None" when empty),
// description and block flag in the copy.
RRTLevelCourier* NewLevelCourier(int32_t dimension, int32_t index);
// Writes a level's new flag into the copy. In a graduated dimension blocking
// a level blocks every level above it and allowing one allows every level
// below it.
void SetLevelBlocked(int32_t dimension, int32_t level, bool blocked);

}  // namespace ListForm
