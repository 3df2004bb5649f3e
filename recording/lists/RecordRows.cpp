/*
 * Builds the texts, icons and column layout that recording rows share, without keeping any state.
 * The text functions turn times and seconds into short strings, and the icon functions map numbers
 * to bitmaps. A row passes its columns through the SetUp functions once, then chains PlaceColumn
 * and PlaceIcon on each layout, feeding a returned right edge plus a gap into the next call.
 * FollowCaption then copies the caption's look onto the text columns.
 */
#include "recording/lists/RecordRows.h"

#include "facade/optiondb/OptionDataClass.h"
#include "nonmenu/datetime/MonthNames.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/bitmaps/GuideBitmaps.h"
#include "resources/bitmaps/RecordBitmaps.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

#include <array>
#include <cstddef>

namespace ListForm::RecordRows {

namespace {

Kit::String TwoDigits(int32_t value)
{
    return Kit::String::FromInt(value, 2, u'0');
}

// The record status icons by status (the middleware's record status
// numbering); a status not listed has no icon.
struct StatusIcon {
    int32_t First;
    int32_t Last;
    Resources::Bitmap* Icon;
};
// Both ends of a range count, so status 9 falls in 6 to 12. The ranges do not overlap, so their
// order does not matter.
const StatusIcon StatusIcons[] = {
    {1, 1, &Bitmaps::RecordStatusInRecording},  {4, 4, &Bitmaps::RecordStatusNoUSB},
    {5, 5, &Bitmaps::RecordStatusNoSize},       {6, 12, &Bitmaps::RecordStatusFailed},
    {18, 18, &Bitmaps::RecordStatusWillRecord},
};

// The repeat icons by repeat type 1 to 5.
Resources::Bitmap* const RepeatIcons[] = {&Bitmaps::EPG_RecordTypeEveryday, &Bitmaps::EPG_RecordTypeDaily,
                                          &Bitmaps::EPG_RecordTypeWeekendly, &Bitmaps::EPG_RecordTypeOnce,
                                          &Bitmaps::EPG_RecordTypeWeekly};

}  // namespace

Kit::String DateText(const Structures::LocalTime& time)
{
    return NonMenuSystem::DayName(time.WeekDay) + ", " + MonthDayText(time);
}

Kit::String MonthDayText(const Structures::LocalTime& time)
{
    return NonMenuSystem::MonthName(time.Month) + " " + TwoDigits(time.Day);
}

Kit::String DurationText(int32_t seconds)
{
    // 5430 seconds is 1 whole hour and 90 whole minutes; 90 % 60 leaves 30, giving "01:30".
    return TwoDigits(seconds / 3600) + ":" + TwoDigits((seconds / 60) % 60);
}

Kit::String MarginText(int32_t seconds, bool early)
{
    // The division drops the part minute, so a margin under 60 seconds counts as on time and 90
    // seconds as 1 minute.
    const int32_t minutes = seconds / 60;
    const int32_t longest = early ? 10 : 60;
    if (minutes == 0)
        return OptionDatabase::TextOf(&Strings::MarginOnTime);
    // An early margin of 660 seconds is 11 minutes, over the limit of 10, and gives an empty text;
    // as a late margin it gives "11 mins +".
    if (minutes < 0 || minutes > longest)
        return {};
    return Kit::String::FromInt(minutes) + (minutes == 1 ? " min " : " mins ") + (early ? "-" : "+");
}

Resources::Bitmap* TunerIcon(int32_t tunerId)
{
    return tunerId == 0 ? &Bitmaps::BannerRF1Input : &Bitmaps::BannerRF2Input;
}

Resources::Bitmap* ScheduleStatusIcon(int32_t status)
{
    for (const StatusIcon& row : StatusIcons)
        if (status >= row.First && status <= row.Last)
            return row.Icon;
    return nullptr;
}

Resources::Bitmap* RepeatIcon(int32_t timesType, Resources::Bitmap* current)
{
    if (timesType == 0)
        return nullptr;
    // Type 0 has already returned, so this keeps the caller's icon for unknown types and keeps the
    // index below within 0 to 4.
    if (timesType < 1 || timesType > 5)
        return current;
    return RepeatIcons[timesType - 1];
}

void SetUpWideRow(ListItem& row)
{
    row.OnSetBounds({0, 0, 890, 27});
    row.Focused_Bitmap = &Bitmaps::MediaListButtonFocus;
    row.Nonfocused_TextFont = Fonts::EPGListFont;
    row.Focused_TextFont = Fonts::MediumFont;
    row.OnSetTextAlignH(Views::AlignLeft);
    row.Caption->OnSetAutoSize(false);
    row.Caption->OnSetEllipsis(true);
}

void SetUpColumn(ListItem& row, Views::Text& column)
{
    column.OnSetFont(Fonts::EPGListFont);
    column.OnSetAlignH(Views::AlignLeft);
    column.OnSetAlignV(Views::AlignMiddle);
    // With automatic sizing off, the bounds from PlaceColumn decide the width, and longer text is
    // cut there.
    column.OnSetAutoSize(false);
    column.OnSetEllipsis(true);
    row.Add(&column);
}

void SetUpIcon(ListItem& row, Views::Image& icon)
{
    icon.OnSetAutoSize(false);
    row.Add(&icon);
}

int32_t PlaceColumn(ListItem& row, Views::Text& column, int32_t left, int32_t width)
{
    column.OnSetBounds({left, 0, left + width, row.OnGetSize().Y});
    return left + width;
}

int32_t PlaceIcon(ListItem& row, Views::Image& icon, int32_t left)
{
    const Resources::Bitmap* bitmap = icon.OnGetBitmap();
    // An icon without a bitmap takes no width: the returned edge equals `left`, and whatever
    // follows moves up to it.
    const Kit::Point size = bitmap ? bitmap->FrameSize() : Kit::Point {0, 0};
    const int32_t top = (row.OnGetSize().Y - size.Y) / 2;
    icon.OnSetBounds({left, top, left + size.X, top + size.Y});
    return left + size.X;
}

void FollowCaption(ListItem& row, Views::Text& column)
{
    // Colour and font are written only when they differ, so a column that already matches is left
    // untouched.
    if (column.OnGetColor() != row.Caption->OnGetColor())
        column.OnSetColor(row.Caption->OnGetColor());
    if (!(column.OnGetFont() == row.Caption->OnGetFont()))
        column.OnSetFont(row.Caption->OnGetFont());
}

}  // namespace ListForm::RecordRows
