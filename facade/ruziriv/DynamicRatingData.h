#pragma once

#include "kit/runtime/Kit.h"

#include <cstdint>

namespace RuziRiv {

// The downloadable rating region a broadcaster sends: the region, its
// dimensions and levels the viewer may block. The settings object embeds one
// instance as its member DynamicRating; the parental-lock screens select a
// region, dimension and level here and read or change it.
class DynamicRatingData : public Kit::XObject {
    KIT_CLASS(RuziRiv, DynamicRatingData, Kit::XObject)
public:
    // Back to the region's broadcast defaults (the factory reset uses it).
    void ResetRegion();

    bool LevelBlocked = false;
    bool RegionValid = false;
    bool Graduated = false;
    int32_t Region = 0;
    int32_t Dimension = 0;
    int32_t Level = 0;
};

}  // namespace RuziRiv
