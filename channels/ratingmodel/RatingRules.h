#pragma once

#include "kit/forms/Form.h"

#include <cstdint>

namespace Button {
class CheckBox;
}

namespace ParentalLocks {

// The middleware's US rating codes.
namespace Ratings {
inline constexpr int32_t ChildY = 1;
inline constexpr int32_t ChildY7 = 2;
inline constexpr int32_t AgeG = 2;
inline constexpr int32_t AgePG = 3;
inline constexpr int32_t Age14 = 4;
inline constexpr int32_t AgeMA = 5;
inline constexpr int32_t ContentNone = 0x1;
inline constexpr int32_t ContentD = 0x10;
inline constexpr int32_t ContentL = 0x100;
inline constexpr int32_t ContentS = 0x1000;
inline constexpr int32_t ContentV = 0x10000;
inline constexpr int32_t ContentFV = 0x1000000;
// A whole rating, every descriptor digit set.
inline constexpr int32_t ContentAll = 0x1111111;
// The Canadian systems.
inline constexpr int32_t CanadaEnglish = 0;
inline constexpr int32_t CanadaFrench = 1;
}  // namespace Ratings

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
