/*
 * Builds the US rating form, a matrix of TV cells beside a column of movie cells and a column of
 * buttons, and handles focus, toggles and presets on it. Initialize loads the ticks from the
 * middleware. Toggles and presets then change ticks on screen through UpdateRelatedItem, and
 * nothing is written until Done runs both Apply methods. Moved signals the owner after these
 * steps. The order in which the constructor adds cells is the order the toggle rules follow, and
 * the arrow methods name the moves that differ from the base form's.
 */
#include "channels/ratingmodel/USARatings.h"

#include "channels/ratingmodel/RatingRules.h"
#include "core/persistent/PersistentData.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace ParentalLocks {

namespace {

using namespace Ratings;

// The matrix's columns (the label column holds the whole ratings) and rows.
enum Column : int32_t { Whole, ColFV, ColD, ColL, ColS, ColV };
// Indexed by Column. The descriptor columns are 32 apart and 28 wide, which leaves gaps of 4
// pixels like those between the rows.
constexpr int32_t ColumnX[] = {0, 90, 122, 154, 186, 218};
constexpr int32_t ColumnWidth[] = {86, 28, 28, 28, 28, 28};
constexpr int32_t RowTop = 26;
constexpr int32_t RowStep = 32;
constexpr int32_t RowHeight = 28;

Kit::Rect CellBounds(int32_t row, int32_t column)
{
    // Row 3 with ColL gives x 154 and y 26 + 3 * 32 = 122, so the bounds are {154, 122, 182, 150}.
    const int32_t x = ColumnX[column];
    const int32_t y = RowTop + row * RowStep;
    return {x, y, x + ColumnWidth[column], y + RowHeight};
}

// The TV cells in child order: place in the grid, codes, caption and help.
struct TVCellRow {
    int32_t Row;  // 0 TV-Y to 5 TV-MA
    int32_t Column;
    bool IsChild;
    int32_t Age;
    int32_t Content;
    const Resources::StringConstant* Caption;
    const Resources::StringConstant* Help;
};
// Each whole rating must be followed directly by its own descriptors, because unblocking it clears
// the cells after it until the rating changes. The descriptors stand in the order L, S, V, D,
// which differs from the columns on screen. The position here is also the index into TVCells, so
// it must agree with the names used for that array, such as TVY or TV14_D.
constexpr TVCellRow TVTable[USARatings::TVCellCount] = {
    {0, Whole, true, ChildY, ContentAll, &Strings::SID_TV_RATING_TV_Y, &Strings::RatingHelpTVY},
    {1, Whole, true, ChildY7, ContentAll, &Strings::SID_TV_RATING_TV_Y7, &Strings::RatingHelpTVY7},
    {1, ColFV, true, ChildY7, ContentFV, nullptr, &Strings::RatingHelpFV},
    {2, Whole, false, AgeG, ContentAll, &Strings::SID_TV_RATING_TV_G, &Strings::RatingHelpTVG},
    {3, Whole, false, AgePG, ContentAll, &Strings::SID_TV_RATING_TV_PG, &Strings::RatingHelpTVPG},
    {3, ColL, false, AgePG, ContentL, nullptr, &Strings::RatingHelpL},
    {3, ColS, false, AgePG, ContentS, nullptr, &Strings::RatingHelpS},
    {3, ColV, false, AgePG, ContentV, nullptr, &Strings::RatingHelpV},
    {3, ColD, false, AgePG, ContentD, nullptr, &Strings::RatingHelpD},
    {4, Whole, false, Age14, ContentAll, &Strings::SID_TV_RATING_14, &Strings::RatingHelpTV14},
    {4, ColL, false, Age14, ContentL, nullptr, &Strings::RatingHelpL},
    {4, ColS, false, Age14, ContentS, nullptr, &Strings::RatingHelpS},
    {4, ColV, false, Age14, ContentV, nullptr, &Strings::RatingHelpV},
    {4, ColD, false, Age14, ContentD, nullptr, &Strings::RatingHelpD},
    {5, Whole, false, AgeMA, ContentAll, &Strings::SID_TV_RATING_TV_MA, &Strings::RatingHelpTVMA},
    {5, ColL, false, AgeMA, ContentL, nullptr, &Strings::RatingHelpL},
    {5, ColS, false, AgeMA, ContentS, nullptr, &Strings::RatingHelpS},
    {5, ColV, false, AgeMA, ContentV, nullptr, &Strings::RatingHelpV},
};

// The grid places without a cell, shown as disabled boxes.
struct Place {
    int32_t Row;
    int32_t Column;
};
// These 18 places and the 18 cells of TVTable fill the 6 by 6 grid, so a cell added there has to
// be removed here.
constexpr Place PlaceholderTable[USARatings::PlaceholderCount] = {
    {0, ColFV}, {0, ColD}, {0, ColL}, {0, ColS}, {0, ColV}, {1, ColD},  {1, ColL},  {1, ColS},  {1, ColV},
    {2, ColFV}, {2, ColD}, {2, ColL}, {2, ColS}, {2, ColV}, {3, ColFV}, {4, ColFV}, {5, ColFV}, {5, ColD},
};

struct Header {
    // When this is null, Fixed supplies the heading, so one of the two must be set.
    const Resources::StringConstant* Text;
    const char* Fixed;
    int32_t X;
};
constexpr Header HeaderTable[] = {
    {&Strings::RatingHeaderTV, nullptr, 5},
    {nullptr, "FV", 96},
    {nullptr, "D", 132},
    {nullptr, "L", 165},
    {nullptr, "S", 196},
    {nullptr, "V", 228},
    {&Strings::RatingHeaderMovies, nullptr, 285},
};

// The movie column is 86 pixels wide, the same as the whole-rating column.
constexpr int32_t MovieLeft = 268;
constexpr int32_t MovieRight = 354;

struct ButtonRow {
    const Resources::StringConstant* Caption;
    const Resources::StringConstant* Help;  // null: no help text
    // The values fall on the grid's rows: 154 is 26 + 4 * 32, and 218 is one row below TV-MA,
    // level with the not-rated cell.
    int32_t Y;
};
constexpr ButtonRow ButtonTable[USARatings::ButtonCount] = {
    {&Strings::RatingChildren, &Strings::RatingHelpChildren, 26},
    {&Strings::RatingYouth, &Strings::RatingHelpYouth, 58},
    {&Strings::RatingAltRS, &Strings::SID_EDIT_ALTERNATE_RATINGS, 154},
    {&Strings::SID_DONE, nullptr, 186},
    {&Strings::SID_RESET, nullptr, 218},
};
constexpr int32_t ButtonLeft = 381;
constexpr int32_t ButtonRight = 481;

}  // namespace

USARatings::USARatings()
{
    OnSetBounds({0, 0, 493, 248});
    Backdrop->OnSetBounds({0, 0, 520, 250});
    Backdrop->OnSetColor(Colors::Black);
    Backdrop->OnSetVisible(false);
    Add(Backdrop);

    NotRated->OnSetBounds({0, 218, 354, 246});
    NotRated->OnSetText(OptionDatabase::TextOf(&Strings::SID_NONE_RATING));
    NotRated->HelpString = OptionDatabase::TextOf(&Strings::RatingHelpNone);
    NotRated->OnActivate = Kit::SlotOf(this, &USARatings::ToggleNoneRating);
    Add(NotRated);

    for (int32_t i = 0; i < TVCellCount; ++i) {
        const TVCellRow& row = TVTable[i];
        auto* cell = Kit::New<TVRatingItem>();
        cell->IsChildRating = row.IsChild;
        cell->AgeRating = row.Age;
        cell->ContentRating = row.Content;
        cell->OnSetBounds(CellBounds(row.Row, row.Column));
        cell->OnSetText(row.Caption ? OptionDatabase::TextOf(row.Caption) : Kit::String());
        // "TV-Y7" and "TV-MA" need the small face beside the box in 86 px.
        SetOneTextLook(cell, Fonts::SmallFont, Colors::StandardTextColor);
        // SetOneTextLook has just replaced the focused colour too, so black is set again for the
        // highlighted background.
        cell->Focused_TextColor = Colors::Black;
        cell->HelpString = OptionDatabase::TextOf(row.Help);
        cell->OnActivate = Kit::SlotOf(this, &USARatings::ToggleTVRating);
        // TVCells gives access by name, while adding the cell to the form puts it in the child
        // order that the toggle rules walk.
        TVCells.Set(i, cell);
        Add(cell);
    }

    for (const Header& header : HeaderTable) {
        auto* text = Kit::New<Views::Text>();
        // "TV (V-CHIP)" takes the small face to end before the FV column.
        text->OnSetFont(header.Text == &Strings::RatingHeaderTV ? Fonts::SmallFont : Fonts::MediumFont);
        text->OnSetColor(Colors::StandardTextColor);
        text->OnSetAlignV(Views::AlignMiddle);
        text->OnSetAutoSize(true);
        // The width of 1 only fixes the left edge; auto size leaves the real width to the text.
        text->OnSetBounds({header.X, 3, header.X + 1, 25});
        text->OnSetString(header.Text ? OptionDatabase::TextOf(header.Text) : Kit::String(header.Fixed));
        Headers.Append(text);
        Add(text);
    }

    for (const Place& place : PlaceholderTable) {
        auto* cell = Kit::New<RatingItem>();
        cell->OnSetBounds(CellBounds(place.Row, place.Column));
        cell->OnSetText(Kit::String());
        // Being disabled keeps a placeholder out of EnabledCtrls, and so out of toggles, loading
        // and writing.
        cell->OnSetEnabled(false);
        Placeholders.Append(cell);
        Add(cell);
    }

    // The movie cells are added as one unbroken run of the same class, which is what lets a toggle
    // spread from one to the next.
    for (int32_t i = 0; i < MovieCellCount; ++i) {
        const MovieRating& row = MovieRatings[i];
        auto* cell = Kit::New<MPAARatingItem>();
        cell->MPAARating = row.Code;
        const int32_t y = RowTop + i * RowStep;
        cell->OnSetBounds({MovieLeft, y, MovieRight, y + RowHeight});
        cell->OnSetText(OptionDatabase::TextOf(row.Caption));
        cell->HelpString = OptionDatabase::TextOf(row.Help);
        cell->OnActivate = Kit::SlotOf(this, &USARatings::ToggleMPAARating);
        MovieCells.Set(i, cell);
        Add(cell);
    }

    for (int32_t i = 0; i < ButtonCount; ++i) {
        const ButtonRow& row = ButtonTable[i];
        auto* button = Kit::New<RuziRiv::Button>();
        button->OnSetBounds({ButtonLeft, row.Y, ButtonRight, row.Y + RowHeight});
        button->OnSetText(OptionDatabase::TextOf(row.Caption));
        button->HelpString = row.Help ? OptionDatabase::TextOf(row.Help) : Kit::String();
        button->OnActivate = Kit::SlotOf(this, &USARatings::SelectButton);
        Buttons.Set(i, button);
        Add(button);
    }
    // The focus can be set only now that the cells exist and belong to the form.
    OnSetFocus(TVCells[TVY]);
}

void USARatings::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // The base form starts first; the ticks are then loaded anew, so edits not applied with Done
    // are lost when the form starts again.
    KeyRoutingForm::Initialize(parameter);
    ReloadTVRating();
    ReloadMPAARating();

    // "Alt RS" leads to the downloaded region's levels: only for a region
    // the middleware describes, with at least one dimension.
    bool regionUsable = false;
    if (const int32_t region = MainApp::PersistentData.Get()->GetInteger("RRTRegion"); region != 0) {
        RuziRiv::DynamicRatingData* rating = MainApp::Settings().DynamicRating;
        // The region is selected before GetRegionInfo, which fills the two fields tested below.
        // This moves the selection of the shared rating object to dimension 0.
        rating->SetRegionDimension(region, 0);
        rating->GetRegionInfo();
        regionUsable = rating->RegionValid && rating->NumDimensions > 0;
    }
    RuziRiv::Button* altRS = Buttons[AltRS];
    altRS->OnSetVisible(regionUsable);
    altRS->OnSetEnabled(regionUsable);
    // The focus must not stay on a button that has just been hidden and disabled.
    if (!regionUsable && Focused(altRS))
        OnSetFocus(TVCells[TVY]);
    Moved();
}

Kit::XObject* USARatings::HandleKeyDown(Core::KeyEvent& key)
{
    // A key that does not move the focus as an arrow goes on to the base form, and no move is
    // signalled here.
    if (!SelectByArrow(key.Code))
        return KeyRoutingForm::HandleKeyDown(key);
    Moved();
    return this;
}

bool USARatings::FocusOn(Forms::Ctrl* ctrl)
{
    OnSetFocus(ctrl);
    // Reads the focus back, so the result is true only when the control really took it.
    return OnGetFocus() == ctrl;
}

bool USARatings::SelectUpper()
{
    // The whole TV-MA cell stands directly above the not-rated cell, which spans all the rating
    // columns.
    if (Focused(NotRated))
        return FocusOn(TVCells[TVMA]);
    return KeyRoutingForm::SelectUpper();
}

bool USARatings::SelectLower()
{
    // These three have no enabled cell below them in their column: the places under FV and under D
    // of TV-14 are placeholders, and X is the last movie cell.
    if (Focused(TVCells[FV]) || Focused(TVCells[TV14_D]) || Focused(MovieCells[X]))
        return FocusOn(NotRated);
    return KeyRoutingForm::SelectLower();
}

bool USARatings::SelectLeft()
{
    // These moves mirror those in SelectRight, so going left and then right returns to the same
    // cell. They cross the gaps of disabled placeholders in the first three rows and in the TV-MA
    // row.
    if (Focused(MovieCells[G]))
        return FocusOn(TVCells[TVY]);
    if (Focused(MovieCells[PG]))
        return FocusOn(TVCells[FV]);
    if (Focused(MovieCells[PG13]))
        return FocusOn(TVCells[TVG]);
    if (Focused(TVCells[TVMA_L]))
        return FocusOn(TVCells[TVMA]);
    return KeyRoutingForm::SelectLeft();
}

bool USARatings::SelectRight()
{
    if (Focused(TVCells[TVY]))
        return FocusOn(MovieCells[G]);
    if (Focused(TVCells[FV]))
        return FocusOn(MovieCells[PG]);
    if (Focused(TVCells[TVG]))
        return FocusOn(MovieCells[PG13]);
    // The FV and D places of the TV-MA row are placeholders, so L is its first descriptor.
    if (Focused(TVCells[TVMA]))
        return FocusOn(TVCells[TVMA_L]);
    return KeyRoutingForm::SelectRight();
}

void USARatings::ToggleTVRating(Kit::XObject* sender)
{
    if (auto* cell = Kit::Cast<TVRatingItem>(sender))
        UpdateRelatedItem(this, cell);
    Moved();
}

void USARatings::ToggleMPAARating(Kit::XObject* sender)
{
    if (auto* cell = Kit::Cast<MPAARatingItem>(sender))
        UpdateRelatedItem(this, cell);
    Moved();
}

void USARatings::ToggleNoneRating(Kit::XObject*)
{
    // The not-rated cell stands alone: its cascade changes no other cell.
    Moved();
}

void USARatings::Preset(::Button::CheckBox* cell, bool checked)
{
    // The tick is set first because UpdateRelatedItem takes its direction from it.
    cell->OnSetIsChecked(checked);
    UpdateRelatedItem(this, cell);
}

void USARatings::SelectButton(Kit::XObject* sender)
{
    if (sender == Buttons[Children]) {
        // Clearing TV-Y7 also clears TV-Y and FV, so FV has to be ticked after it. Ticking TV-G
        // then ticks all later TV cells. With the movie presets, this leaves TV-Y, TV-Y7 and G
        // allowed and PG to X blocked.
        Preset(TVCells[TVY7], false);
        Preset(TVCells[FV], true);
        Preset(TVCells[TVG], true);
        Preset(NotRated, true);
        Preset(MovieCells[G], false);
        Preset(MovieCells[PG], true);
    } else if (sender == Buttons[Youth]) {
        // Clearing TV-PG clears the TV cells before it and its own descriptors, and TV-14 then
        // blocks itself and the rest. Among the movies, G to PG-13 end up allowed and R to X
        // blocked.
        Preset(TVCells[TVPG], false);
        Preset(TVCells[TV14], true);
        Preset(NotRated, true);
        Preset(MovieCells[PG13], false);
        Preset(MovieCells[R], true);
    } else if (sender == Buttons[Done]) {
        ApplyTVRating();
        ApplyMPAARating();
    } else if (sender == Buttons[Reset]) {
        // No tick changes here: the reset, like the opening of the region's levels below, is left
        // to whoever listens to the signal.
        Kit::Signal(OnReset, this);
    } else if (sender == Buttons[AltRS]) {
        Kit::Signal(OnTriggerRRT, this);
    }
    Moved();
}

void USARatings::ReloadTVRating()
{
    // The namespace is needed because the method of the same name hides the free function.
    ParentalLocks::ReloadTVRating(this);
    // The not-rated flag has its own setting and is not covered by the walk over the TV cells.
    NotRated->OnSetIsChecked(MainApp::Settings().GetNoneRating());
}

void USARatings::ReloadMPAARating()
{
    ParentalLocks::ReloadMPAARating(this);
}

void USARatings::ApplyTVRating()
{
    ParentalLocks::ApplyTVRating(this);
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const bool blocked = NotRated->OnGetIsChecked();
    // Written only when it differs from the stored flag, as with the other cells.
    if (settings.GetNoneRating() != blocked)
        settings.SetNoneRating(blocked);
}

void USARatings::ApplyMPAARating()
{
    ParentalLocks::ApplyMPAARating(this);
}

Kit::String USARatings::GetButtonHelp()
{
    Core::View* focus = OnGetFocus();
    // TV and movie cells both derive from RatingItem, so one cast serves them. A focus of any
    // other kind than a rating cell or button gives an empty string.
    if (auto* cell = Kit::Cast<RatingItem>(focus))
        return cell->HelpString;
    if (auto* button = Kit::Cast<RuziRiv::Button>(focus))
        return button->HelpString;
    return Kit::String();
}

void USARatings::Moved()
{
    // Raised after toggles, button presses and Initialize as well as after arrow moves, so a
    // listener must not assume that the focus has changed.
    Kit::Signal(OnMove, this);
}

}  // namespace ParentalLocks
