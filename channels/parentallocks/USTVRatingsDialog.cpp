/*
 * Builds the TV rating matrix from constant tables and keeps it in step with the settings. Each
 * row of CellTable becomes the cell at the same place in Cells, and the focus rules find their
 * cells by those places. Initialize loads the checks; a toggle runs the cascade and then writes
 * the result. Arrow keys go through SelectByArrow, with the Select overrides handling the spots
 * where the matrix has gaps.
 */
#include "channels/parentallocks/USTVRatingsDialog.h"

#include "channels/ratingmodel/RatingRules.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace ParentalLocks {

namespace {

using namespace Ratings;

// The cells in child order: row, column and codes.
struct CellRow {
    int32_t Row;     // 0 TV-Y to 5 TV-MA
    int32_t Column;  // 0 whole, 1 FV, 2 D, 3 L, 4 S, 5 V
    bool IsChild;
    int32_t Age;
    int32_t Content;
};
// The order is tied to the Cell enum in the header: entry 10, for example, is Age14 with ContentD
// and must stay TV14D. Inserting or moving a row means renumbering the enum and CellCount.
constexpr CellRow CellTable[USTVRatingsDialog::CellCount] = {
    {0, 0, true, ChildY, ContentAll}, {1, 0, true, ChildY7, ContentAll}, {1, 1, true, ChildY7, ContentFV},
    {2, 0, false, AgeG, ContentAll},  {3, 0, false, AgePG, ContentAll},  {3, 2, false, AgePG, ContentD},
    {3, 3, false, AgePG, ContentL},   {3, 4, false, AgePG, ContentS},    {3, 5, false, AgePG, ContentV},
    {4, 0, false, Age14, ContentAll}, {4, 2, false, Age14, ContentD},    {4, 3, false, Age14, ContentL},
    {4, 4, false, Age14, ContentS},   {4, 5, false, Age14, ContentV},    {5, 0, false, AgeMA, ContentAll},
    {5, 3, false, AgeMA, ContentL},   {5, 4, false, AgeMA, ContentS},    {5, 5, false, AgeMA, ContentV},
};
// Indexed by a cell's Column and Row: TV14D, in row 4 and column 2, gets x 166 and y 236 and so
// spans to 198 and 268.
constexpr int32_t ColumnX[] = {86, 126, 166, 206, 246, 286};
constexpr int32_t RowY[] = {76, 116, 156, 196, 236, 276};
constexpr int32_t CellSize = 32;

struct Label {
    const char* Text;
    int32_t X;
    int32_t Y;
};
constexpr Label LabelTable[] = {
    {"FV", 136, 46},    {"D", 176, 46},    {"L", 216, 46},     {"S", 256, 46},     {"V", 296, 46},     {"TV-Y", 26, 80},
    {"TV-Y7", 26, 121}, {"TV-G", 26, 162}, {"TV-PG", 26, 201}, {"TV-14", 26, 242}, {"TV-MA", 26, 281},
};
constexpr int32_t LabelHeight = 22;

}  // namespace

USTVRatingsDialog::USTVRatingsDialog()
{
    OnSetBounds({0, 0, 410, 400});
    OnSetCaption(Kit::String(Strings::SID_USA_TV.Get(Kit::GetLanguage())));
    OnSetFrameWidth(0);
    IsShortcut = true;
    for (const Label& label : LabelTable) {
        auto* text = Kit::New<Views::Text>();
        text->OnSetFont(Fonts::MediumFont);
        text->OnSetColor(Colors::StandardTextColor);
        text->OnSetAlignV(Views::AlignMiddle);
        text->OnSetAutoSize(true);
        // The width of 1 is only a starting value, as auto-size is on and fits the view to its
        // string.
        text->OnSetBounds({label.X, label.Y, label.X + 1, label.Y + LabelHeight});
        text->OnSetString(label.Text);
        Labels.Append(text);
        Add(text);
    }
    for (int32_t i = 0; i < CellCount; ++i) {
        const CellRow& row = CellTable[i];
        auto* cell = Kit::New<ZornTVRatingItem>();
        cell->IsChildRating = row.IsChild;
        cell->AgeRating = row.Age;
        cell->ContentRating = row.Content;
        const int32_t x = ColumnX[row.Column];
        const int32_t y = RowY[row.Row];
        cell->OnSetBounds({x, y, x + CellSize, y + CellSize});
        cell->OnActivate = Kit::SlotOf(this, &USTVRatingsDialog::ToggleTVRating);
        // Set puts the cell at its table index in the list, which was created with CellCount
        // places.
        Cells.Set(i, cell);
        Add(cell);
    }
    OnSetFocus(Cells[TVY]);
}

void USTVRatingsDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    OnSetPrevState(Kit::FindClass("MenuSystem::ClassicRatingsLocksMenu"));
    ReloadTVRating(this);
}

Kit::XObject* USTVRatingsDialog::HandleKeyDown(Core::KeyEvent& key)
{
    // A key that SelectByArrow does not take falls through to the widget's own handling, without a
    // time-out restart here.
    if (!SelectByArrow(key.Code))
        return ZornWidgetClass::HandleKeyDown(key);
    ResetTimeout();
    return this;
}

bool USTVRatingsDialog::SelectLower()
{
    // The TV-MA row has no D cell, so there is nothing straight below.
    if (Focused(TV14D))
        return false;
    // The FV column has no cell below this one; the focus goes two rows down and one column right,
    // to the D cell of TV-PG.
    if (Focused(FV))
        return FocusCell(PGD);
    return ZornWidgetClass::SelectLower();
}

bool USTVRatingsDialog::SelectLeft()
{
    // Columns 1 and 2 of the TV-MA row are empty, so left from L jumps to the whole rating;
    // SelectRight makes the same jump back.
    if (Focused(MAL))
        return FocusCell(TVMA);
    return ZornWidgetClass::SelectLeft();
}

bool USTVRatingsDialog::SelectRight()
{
    // These are the last cells of their rows, so the focus stays instead of landing in another
    // row.
    if (Focused(TVY) || Focused(TVG) || Focused(FV))
        return false;
    if (Focused(TVMA))
        return FocusCell(MAL);
    return ZornWidgetClass::SelectRight();
}

void USTVRatingsDialog::ToggleTVRating(Kit::XObject* sender)
{
    if (auto* cell = Kit::Cast<ZornTVRatingItem>(sender)) {
        // The cascade changes related cells first, so that the write below covers them too.
        UpdateRelatedItem(this, cell);
        ApplyTVRating(this);
    }
    ResetTimeout();
}

}  // namespace ParentalLocks
