#pragma once

#include "core/structures/LocalTime.h"
#include "kit/resources/Bitmap.h"
#include "kit/runtime/String.h"
#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "lists/listform/ListItem.h"

#include <cstdint>

// What the rows of the recording lists show alike: the tuner, channel number,
// date, time and duration columns, the status and repeat icons and the
// margin texts, and the way the columns are laid out and follow the row's
// focus look.
namespace ListForm::RecordRows {

// "Wed, Dec 30": weekday and month abbreviations (the same in every language)
// and the day as two digits. A weekday or month outside its range gives an
// empty name.
Kit::String DateText(const Structures::LocalTime& time);
// "Dec 30".
Kit::String MonthDayText(const Structures::LocalTime& time);
// The hours (at least two digits) and minutes (two digits) of a duration in
// seconds, joined by ":"; the seconds are dropped.
Kit::String DurationText(int32_t seconds);
// A margin in seconds as the conflict list shows it: "On Time", "1 min -",
// "2 mins -" .. "10 mins -" before the start (early), and up to "60 mins +"
// after the end; empty for anything else.
Kit::String MarginText(int32_t seconds, bool early);

// The icon of the tuner that records: the first tuner (0) or the second.
Resources::Bitmap* TunerIcon(int32_t tunerId);
// The icon of a schedule's record status; null for a status without one.
Resources::Bitmap* ScheduleStatusIcon(int32_t status);
// The icon of a repeat type; `current` for a type outside 0 to 5 (0: none).
Resources::Bitmap* RepeatIcon(int32_t timesType, Resources::Bitmap* current);

// A row of the recorded and the scheduled list: 890 by 27, the media list's
// focus bar, the list font (the medium font when focused), and a caption
// left-aligned, of fixed size and cut with an ellipsis.
void SetUpWideRow(ListItem& row);
// A text column of a row: the list font, vertically centred, cut with an
// ellipsis, added to the row.
void SetUpColumn(ListItem& row, Views::Text& column);
// An icon column, added to the row.
void SetUpIcon(ListItem& row, Views::Image& icon);
// Places a text column at `left`, `width` wide over the row's height;
// answers its right edge.
int32_t PlaceColumn(ListItem& row, Views::Text& column, int32_t left, int32_t width);
// Places an icon at `left`, at its bitmap's size, centred vertically;
// answers its right edge.
int32_t PlaceIcon(ListItem& row, Views::Image& icon, int32_t left);
// The column takes the row caption's colour and font (the row's focus look).
void FollowCaption(ListItem& row, Views::Text& column);

}  // namespace ListForm::RecordRows
