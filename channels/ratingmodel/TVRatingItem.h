#pragma once

#include "channels/ratingmodel/RatingItem.h"
#include "channels/ratingmodel/ZornRatingItem.h"

#include <cstdint>

namespace ParentalLocks {

// A cell of the US TV matrix: a whole rating (ContentRating 0x1111111) or
// one content descriptor of it, in the children group (TV-Y, TV-Y7) or the
// age group (TV-G to TV-MA).
class TVRatingItem : public RatingItem {
    KIT_CLASS(ParentalLocks, TVRatingItem, RatingItem)
public:
    bool OnGetIsChildRating() { return IsChildRating; }
    void OnSetIsChildRating(bool value) { IsChildRating = value; }
    int32_t OnGetAgeRating() { return AgeRating; }
    void OnSetAgeRating(int32_t value) { AgeRating = value; }
    int32_t OnGetContentRating() { return ContentRating; }
    void OnSetContentRating(int32_t value) { ContentRating = value; }

    bool IsChildRating = false;
    int32_t AgeRating = 0;
    int32_t ContentRating = 0;
};

// A cell of the MPAA movie ratings (2 G to 7 X).
class MPAARatingItem : public RatingItem {
    KIT_CLASS(ParentalLocks, MPAARatingItem, RatingItem)
public:
    int32_t OnGetMPAARating() { return MPAARating; }
    void OnSetMPAARating(int32_t value) { MPAARating = value; }

    int32_t MPAARating = 0;
};

// The framed-look TV cell: 32 x 32, no caption.
class ZornTVRatingItem : public ZornRatingItem {
    KIT_CLASS(ParentalLocks, ZornTVRatingItem, ZornRatingItem)
public:
    ZornTVRatingItem();

    bool OnGetIsChildRating() { return IsChildRating; }
    void OnSetIsChildRating(bool value) { IsChildRating = value; }
    int32_t OnGetAgeRating() { return AgeRating; }
    void OnSetAgeRating(int32_t value) { AgeRating = value; }
    int32_t OnGetContentRating() { return ContentRating; }
    void OnSetContentRating(int32_t value) { ContentRating = value; }

    bool IsChildRating = false;
    int32_t AgeRating = 0;
    int32_t ContentRating = 0;
};

// The framed-look movie cell, 86 x 32 with its caption.
class ZornMPAARatingItem : public ZornRatingItem {
    KIT_CLASS(ParentalLocks, ZornMPAARatingItem, ZornRatingItem)
public:
    int32_t OnGetMPAARating() { return MPAARating; }
    void OnSetMPAARating(int32_t value) { MPAARating = value; }

    int32_t MPAARating = 0;
};

}  // namespace ParentalLocks
