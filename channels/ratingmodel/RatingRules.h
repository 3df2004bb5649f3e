#pragma once

#include "core/structures/RatingCodes.h"
#include "kit/forms/Form.h"

#include <cstdint>

namespace Button {
class CheckBox;
}
namespace Resources {
struct StringConstant;
}

namespace ParentalLocks {

// The middleware's rating codes under the short names the rating screens
// use.
namespace Ratings {
inline constexpr int32_t ChildY = Constants::VELK_US_TV_CHILD_RATING_Y;
inline constexpr int32_t ChildY7 = Constants::VELK_US_TV_CHILD_RATING_Y7;
inline constexpr int32_t AgeG = Constants::VELK_US_TV_AGE_RATING_G;
inline constexpr int32_t AgePG = Constants::VELK_US_TV_AGE_RATING_PG;
inline constexpr int32_t Age14 = Constants::VELK_US_TV_AGE_RATING_14;
inline constexpr int32_t AgeMA = Constants::VELK_US_TV_AGE_RATING_MA;
inline constexpr int32_t ContentNone = Constants::VELK_US_TV_CONTENT_RATING_NONE;
inline constexpr int32_t ContentD = Constants::VELK_US_TV_CONTENT_RATING_D;
inline constexpr int32_t ContentL = Constants::VELK_US_TV_CONTENT_RATING_L;
inline constexpr int32_t ContentS = Constants::VELK_US_TV_CONTENT_RATING_S;
inline constexpr int32_t ContentV = Constants::VELK_US_TV_CONTENT_RATING_V;
inline constexpr int32_t ContentFV = Constants::VELK_US_TV_CONTENT_RATING_FV;
inline constexpr int32_t ContentAll = Constants::VELK_US_TV_CONTENT_RATING_ALL;
inline constexpr int32_t CanadaEnglish = Constants::VELK_CANADA_DIMENSION_ENGLISH;
inline constexpr int32_t CanadaFrench = Constants::VELK_CANADA_DIMENSION_FRENCH;
}  // namespace Ratings

// The MPAA movie ratings from G to X as the rating screens list them: code,
// name and help text.
struct MovieRating {
    int32_t Code;
    const Resources::StringConstant* Caption;
    const Resources::StringConstant* Help;
};
inline constexpr int32_t MovieRatingCount = 6;
extern const MovieRating MovieRatings[MovieRatingCount];

// The codes of one US TV cell.
struct TVCell {
    bool IsChild = false;
    int32_t Age = 0;
    int32_t Content = 0;
};

// A TV cell of either look; false for any other view.
bool TVCellOf(Core::View* view, TVCell& cell);
// The movie code of a movie cell of either look; 0 for any other view.
int32_t MovieCodeOf(Core::View* view);

// A cell's lock as the middleware has it: a whole rating reads the
// rating's no-descriptor flag.
bool GetRatingStatus(const TVCell& cell);
// Writes a cell: blocking a whole children's rating also blocks the whole
// TV-G; unblocking a whole age rating also unblocks the whole TV-Y7.
void SetRatingStatus(const TVCell& cell, bool block);

// What a toggled cell does to the cells around it in the form's child order
// (walks skip what is not an enabled control and stop at the first control
// of another kind). A TV cell: a whole rating blocked blocks every TV cell
// after it; unblocked, it unblocks every TV cell before it and its own
// descriptors after it; a descriptor blocked or unblocked does the same to
// the same descriptor after or before it. Any other check box (movie and
// Canadian cells): blocked blocks every following cell of its class,
// unblocked unblocks every preceding one. Nothing is written.
void UpdateRelatedItem(Forms::Form* form, ::Button::CheckBox* row);

// Every TV cell of the form loaded from the middleware / the differing ones
// written to it, in child order.
void ReloadTVRating(Forms::Form* form);
void ApplyTVRating(Forms::Form* form);
// The same for the movie cells.
void ReloadMPAARating(Forms::Form* form);
void ApplyMPAARating(Forms::Form* form);

}  // namespace ParentalLocks
