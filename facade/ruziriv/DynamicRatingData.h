#pragma once

#include "kit/runtime/Kit.h"

#include <cstdint>

namespace RuziRiv {

// Editable block flags of a downloadable rating region: 1 blocked, 0 not,
// at dimension * Levels + level.
class RRT_Array : public Kit::XObject {
    KIT_CLASS(RuziRiv, RRT_Array, Kit::XObject)
public:
    static constexpr int32_t Dimensions = 255;
    static constexpr int32_t Levels = 100;
    int8_t Flags[Dimensions * Levels] = {};
};

// The downloadable rating region a broadcaster sends: the region, its
// dimensions and levels the viewer may block. The settings object embeds one
// instance as its member DynamicRating; the parental-lock screens select a
// region, dimension and level here, read it from the middleware, edit a copy
// of the block flags and write the changes back in one step.
class DynamicRatingData : public Kit::XObject {
    KIT_CLASS(RuziRiv, DynamicRatingData, Kit::XObject)
public:
    // The downloadable region's id (5) when the middleware has it, else 0.
    int32_t GetRatingRegionId();
    void SetRegionDimension(int32_t region, int32_t dimension);
    void SetLevel(int32_t level);
    // Reads the selected region's name and dimension count (and, Ex, its
    // version).
    void GetRegionInfo();
    void GetRegionInfoEx();
    // Switches a region (other than 0) on or off in the middleware.
    void SetRatingRegionEnable(int32_t region, bool enable);
    // Back to the region's broadcast defaults (the factory reset uses it).
    void ResetRegion();
    // Reads the selected dimension's name, scale and level count.
    void GetDimensionInfo();
    // Reads the selected level's short and full texts.
    void GetLevelInfo();
    // Reads or writes the selected level's block flag.
    void GetRatingLevel();
    void SetRatingLevel(bool blocked);
    // Copies every level's block flag into Copy; ApplyRRTArray writes back
    // the levels whose flag in Copy differs from the middleware's. Both
    // leave the last level visited selected.
    void LoadRRTArray();
    void ApplyRRTArray();
    // A flag of Copy; 0, and nothing changed, outside the loaded region.
    int32_t GetRRTArray(int32_t dimension, int32_t level);
    void SetRRTArray(int32_t dimension, int32_t level, int32_t value);

    bool LevelBlocked = false;
    bool RegionValid = false;
    bool Graduated = false;
    int32_t Region = 0;
    int32_t Dimension = 0;
    int32_t Level = 0;
    Kit::String RegionName;
    int32_t NumDimensions = 0;
    Kit::String DimensionName;
    int32_t NumLevels = 0;
    Kit::String LevelAbbrev;
    Kit::String LevelText;
    int32_t RegionVersion = 0;
    int32_t MaxLevels = 0;
    Kit::Ref<RRT_Array> Copy {this};

private:
    // Visits every level of the region's dimensions (at most the copy's),
    // selecting each in turn.
    template <class Visit>
    void WalkLevels(Visit visit);
    bool InCopy(int32_t dimension, int32_t level) const;
};

}  // namespace RuziRiv
