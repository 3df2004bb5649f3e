/*
 * Holds a selection of region, dimension and level, passes it to the middleware's rating calls and
 * keeps their answers in fields. LoadRRTArray and ApplyRRTArray walk the levels through that same
 * selection, the first to fill Copy, the second to write back what differs. The region has to be
 * selected and its information read beforehand, because the walk is bounded by NumDimensions.
 */
#include "facade/ruziriv/DynamicRatingData.h"

#include "facade/wrapper/AnsiText.h"
#include "facade/wrapper/MiddlewareWrites.h"

#include <algorithm>

namespace RuziRiv {

namespace {

// A text buffer of the middleware's rating calls; its text ends within it.
using RatingText = Wrapper::AnsiText<VELK_RATING_TEXT_SIZE>;

constexpr int32_t DownloadableRegion = 5;

}  // namespace

int32_t DynamicRatingData::GetRatingRegionId()
{
    RatingText name;
    int32_t dimensions = 0;
    return VELK_GetRatingRegionInfo(DownloadableRegion, name.Data(), &dimensions) == VELK_OK ? DownloadableRegion : 0;
}

void DynamicRatingData::SetRegionDimension(int32_t region, int32_t dimension)
{
    Region = region;
    Dimension = dimension;
}

void DynamicRatingData::SetLevel(int32_t level)
{
    Level = level;
}

void DynamicRatingData::GetRegionInfo()
{
    RatingText name;
    // Starts at 0, so a call that fails without writing a count leaves no dimensions to walk.
    int32_t dimensions = 0;
    RegionValid = VELK_GetRatingRegionInfo(Region, name.Data(), &dimensions) == VELK_OK;
    RegionName = RegionValid ? name.ToString() : Kit::String("");
    NumDimensions = dimensions;
}

void DynamicRatingData::GetRegionInfoEx()
{
    RatingText name;
    int32_t dimensions = 0;
    int32_t version = 0;
    RegionValid = VELK_GetRatingRegionInfoEx(Region, name.Data(), &dimensions, &version) == VELK_OK;
    RegionName = RegionValid ? name.ToString() : Kit::String("");
    NumDimensions = dimensions;
    RegionVersion = version;
}

void DynamicRatingData::SetRatingRegionEnable(int32_t region, bool enable)
{
    // 0 is what GetRatingRegionId answers when the region is missing, so its result can be passed
    // on unchecked.
    if (region != 0)
        VELK_SetRatingRegion(region, static_cast<int8_t>(enable));
}

void DynamicRatingData::ResetRegion()
{
    Kit::Trace("Reset Region");
    VELK_ResetRatingRegion(Region);
}

void DynamicRatingData::GetDimensionInfo()
{
    RatingText name;
    int8_t graduated = 0;
    int32_t levels = 0;
    const bool ok = VELK_GetRatingDimensionInfo(Region, Dimension, name.Data(), &graduated, &levels) == VELK_OK;
    DimensionName = ok ? name.ToString() : Kit::String("");
    // SetRatingLevel hands this value back to the middleware, so the dimension has to be read
    // before one of its levels is written.
    Graduated = ok && graduated != 0;
    NumLevels = levels;
}

void DynamicRatingData::GetLevelInfo()
{
    RatingText abbrev;
    RatingText text;
    const bool ok = VELK_GetRatingLevelInfo(Region, Dimension, Level, abbrev.Data(), text.Data()) == VELK_OK;
    LevelAbbrev = ok ? abbrev.ToString() : Kit::String("");
    LevelText = ok ? text.ToString() : Kit::String("");
}

void DynamicRatingData::GetRatingLevel()
{
    int8_t value = 0;
    VELK_GetRatingLevel(Region, Dimension, Level, &value);
    LevelBlocked = value != 0;
}

void DynamicRatingData::SetRatingLevel(bool blocked)
{
    LevelBlocked = blocked;
    VELK_SetRatingLevel(Region, Dimension, Level, blocked, Graduated);
}

// The selection is set first because GetDimensionInfo reads it, and its NumLevels then bounds the
// inner loop. The visitor runs after GetRatingLevel, so LevelBlocked holds the middleware's flag
// for the level whose copy it receives.
template <class Visit>
void DynamicRatingData::WalkLevels(Visit visit)
{
    const int32_t dimensions = std::min(NumDimensions, RRT_Array::Dimensions);
    for (int32_t d = 0; d < dimensions; ++d) {
        SetRegionDimension(Region, d);
        GetDimensionInfo();
        const int32_t levels = std::min(NumLevels, RRT_Array::Levels);
        MaxLevels = std::max(MaxLevels, levels);
        for (int32_t l = 0; l < levels; ++l) {
            SetLevel(l);
            GetRatingLevel();
            // Rows have a fixed width of 100: dimension 2, level 3 is flag 203.
            visit(Copy->Flags[d * RRT_Array::Levels + l]);
        }
    }
}

void DynamicRatingData::LoadRRTArray()
{
    if (!Copy)
        Copy = Kit::New<RRT_Array>();
    MaxLevels = 0;
    WalkLevels([this](int8_t& flag) { flag = LevelBlocked ? 1 : 0; });
}

void DynamicRatingData::ApplyRRTArray()
{
    // Without an earlier load there is no copy, and nothing is written.
    if (!Copy)
        return;
    WalkLevels([this](int8_t& flag) {
        // Compares with the flag read a moment ago in this walk, not with the one seen at load
        // time.
        if (LevelBlocked != (flag != 0))
            SetRatingLevel(flag != 0);
    });
}

// The level limit is the row width rather than the dimension's own level count; a level of 100
// would fall into the next dimension's row.
bool DynamicRatingData::InCopy(int32_t dimension, int32_t level) const
{
    return Copy && dimension >= 0 && dimension < std::min(NumDimensions, RRT_Array::Dimensions) && level >= 0 &&
           level < RRT_Array::Levels;
}

int32_t DynamicRatingData::GetRRTArray(int32_t dimension, int32_t level)
{
    return InCopy(dimension, level) ? Copy->Flags[dimension * RRT_Array::Levels + level] : 0;
}

void DynamicRatingData::SetRRTArray(int32_t dimension, int32_t level, int32_t value)
{
    if (InCopy(dimension, level))
        Copy->Flags[dimension * RRT_Array::Levels + level] = static_cast<int8_t>(value);
}

}  // namespace RuziRiv
