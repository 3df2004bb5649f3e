/*
 * Holds the rules that tie rating cells together on screen and the transfer of their ticks to and
 * from the middleware. Both looks of a cell are reduced to plain codes by TVCellOf and
 * MovieCodeOf, so the rest works on either. UpdateRelatedItem changes ticks only; the Reload
 * functions load ticks from the middleware and the Apply functions write those that differ. The
 * form's child order decides which cells a toggle reaches, so adding controls in another order
 * changes the rules.
 */
#include "channels/ratingmodel/RatingRules.h"

#include "channels/ratingmodel/TVRatingItem.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"
#include "resources/strings/Strings.h"

#include <vector>

namespace ParentalLocks {

// The order counts: USARatings creates its movie cells in this sequence, and a toggle spreads
// along it.
const MovieRating MovieRatings[MovieRatingCount] = {
    {Constants::VELK_US_MOVIE_RATING_G, &Strings::SID_RATING_G, &Strings::RatingHelpG},
    {Constants::VELK_US_MOVIE_RATING_PG, &Strings::SID_RATING_PG, &Strings::RatingHelpPG},
    {Constants::VELK_US_MOVIE_RATING_PG13, &Strings::SID_RATING_PG13, &Strings::RatingHelpPG13},
    {Constants::VELK_US_MOVIE_RATING_R, &Strings::SID_RATING_R, &Strings::RatingHelpR},
    {Constants::VELK_US_MOVIE_RATING_NC17, &Strings::SID_RATING_NC17, &Strings::RatingHelpNC17},
    {Constants::VELK_US_MOVIE_RATING_X, &Strings::SID_RATING_X, &Strings::RatingHelpX},
};

namespace {

// Every rating write of the panels passes this as the middleware's fourth
// argument.
constexpr int8_t WriteFlag = 1;

// The form's enabled controls in child order.
std::vector<Forms::Ctrl*> EnabledCtrls(Forms::Form* form)
{
    std::vector<Forms::Ctrl*> ctrls;
    for (int32_t i = 0; i < form->ChildCount(); ++i) {
        auto* ctrl = Kit::Cast<Forms::Ctrl>(form->ChildAt(i));
        // Disabled controls are left out here, so the walks pass over them instead of stopping at
        // them.
        if (ctrl && ctrl->OnGetEnabled())
            ctrls.push_back(ctrl);
    }
    return ctrls;
}

void Check(Forms::Ctrl* ctrl, bool checked)
{
    if (auto* box = Kit::Cast<::Button::CheckBox>(ctrl))
        box->OnSetIsChecked(checked);
}

bool IsChecked(Forms::Ctrl* ctrl)
{
    auto* box = Kit::Cast<::Button::CheckBox>(ctrl);
    return box && box->OnGetIsChecked();
}

void UpdateTVCells(const std::vector<Forms::Ctrl*>& ctrls, size_t at, const TVCell& cell, bool checked)
{
    TVCell other;
    const bool whole = cell.Content == Ratings::ContentAll;
    if (checked) {
        // Blocking whole TV-PG in the USARatings order ticks its descriptors and all TV cells
        // after them, while blocking its L ticks only the L cells of TV-14 and TV-MA.
        for (size_t i = at + 1; i < ctrls.size() && TVCellOf(ctrls[i], other); ++i)
            if (whole || other.Content == cell.Content)
                Check(ctrls[i], true);
        return;
    }
    // The index is tested before it is decremented, so the walk starts at the cell before `at` and
    // ends after 0 without unsigned wrap-around. Unblocking S of TV-14 clears S of TV-PG and
    // leaves the whole ratings alone.
    for (size_t i = at; i-- > 0 && TVCellOf(ctrls[i], other);)
        if (whole || other.Content == cell.Content)
            Check(ctrls[i], false);
    if (!whole)
        return;
    // The rating's own descriptors follow it.
    for (size_t i = at + 1; i < ctrls.size() && TVCellOf(ctrls[i], other); ++i) {
        // Age is compared together with IsChild because children's and age ratings are separate
        // groups of codes. Unblocking TV-PG thus clears its descriptors and stops at TV-14.
        if (other.Age != cell.Age || other.IsChild != cell.IsChild)
            break;
        Check(ctrls[i], false);
    }
}

}  // namespace

bool TVCellOf(Core::View* view, TVCell& cell)
{
    if (auto* item = Kit::Cast<TVRatingItem>(view)) {
        cell = {item->IsChildRating, item->AgeRating, item->ContentRating};
        return true;
    }
    if (auto* item = Kit::Cast<ZornTVRatingItem>(view)) {
        cell = {item->IsChildRating, item->AgeRating, item->ContentRating};
        return true;
    }
    // The caller's cell is left untouched here, so its contents count only after a true result.
    return false;
}

int32_t MovieCodeOf(Core::View* view)
{
    if (auto* item = Kit::Cast<MPAARatingItem>(view))
        return item->MPAARating;
    if (auto* item = Kit::Cast<ZornMPAARatingItem>(view))
        return item->MPAARating;
    return 0;
}

bool GetRatingStatus(const TVCell& cell)
{
    const int32_t content = cell.Content == Ratings::ContentAll ? Ratings::ContentNone : cell.Content;
    ::Wrapper::Wrapper& settings = MainApp::Facade();
    return cell.IsChild ? settings.GetUsChildRating(cell.Age, content) : settings.GetUsAgeRating(cell.Age, content);
}

void SetRatingStatus(const TVCell& cell, bool block)
{
    ::Wrapper::Wrapper& settings = MainApp::Facade();
    const bool whole = cell.Content == Ratings::ContentAll;
    if (cell.IsChild) {
        settings.SetUsChildRating(cell.Age, cell.Content, block, WriteFlag);
        if (block && whole)
            settings.SetUsAgeRating(Ratings::AgeG, Ratings::ContentAll, true, WriteFlag);
        return;
    }
    settings.SetUsAgeRating(cell.Age, cell.Content, block, WriteFlag);
    if (!block && whole)
        settings.SetUsChildRating(Ratings::ChildY7, Ratings::ContentAll, false, WriteFlag);
}

void UpdateRelatedItem(Forms::Form* form, ::Button::CheckBox* row)
{
    if (!form || !row)
        return;
    const std::vector<Forms::Ctrl*> ctrls = EnabledCtrls(form);
    size_t at = 0;
    while (at < ctrls.size() && ctrls[at] != row)
        ++at;
    // A row that is disabled or not a child of this form is not in the list, and nothing changes.
    if (at == ctrls.size())
        return;
    const bool checked = row->OnGetIsChecked();
    TVCell cell;
    if (TVCellOf(row, cell)) {
        UpdateTVCells(ctrls, at, cell, checked);
        return;
    }
    const Kit::Class& kind = row->GetClass();
    // Compares the exact class, so a cell of a derived class ends the run as well.
    auto same = [&](size_t i) { return &ctrls[i]->GetClass() == &kind; };
    if (checked) {
        // With the movie cells G to X, ticking PG-13 also ticks R, NC-17 and X; clearing it clears
        // PG and G.
        for (size_t i = at + 1; i < ctrls.size() && same(i); ++i)
            Check(ctrls[i], true);
    } else {
        for (size_t i = at; i-- > 0 && same(i);)
            Check(ctrls[i], false);
    }
}

void ReloadTVRating(Forms::Form* form)
{
    TVCell cell;
    for (Forms::Ctrl* ctrl : EnabledCtrls(form))
        if (TVCellOf(ctrl, cell))
            Check(ctrl, GetRatingStatus(cell));
}

void ApplyTVRating(Forms::Form* form)
{
    TVCell cell;
    // The status is read afresh for each cell, because SetRatingStatus can write a second rating
    // and a value fetched before the loop could be stale.
    for (Forms::Ctrl* ctrl : EnabledCtrls(form))
        if (TVCellOf(ctrl, cell) && IsChecked(ctrl) != GetRatingStatus(cell))
            SetRatingStatus(cell, IsChecked(ctrl));
}

void ReloadMPAARating(Forms::Form* form)
{
    for (Forms::Ctrl* ctrl : EnabledCtrls(form))
        if (const int32_t code = MovieCodeOf(ctrl))
            Check(ctrl, MainApp::Facade().GetUsMovieRating(code));
}

void ApplyMPAARating(Forms::Form* form)
{
    ::Wrapper::Wrapper& settings = MainApp::Facade();
    // Unlike a TV cell, a movie cell writes its own code alone, so higher ratings are stored
    // through their own ticked cells.
    for (Forms::Ctrl* ctrl : EnabledCtrls(form))
        if (const int32_t code = MovieCodeOf(ctrl); code && IsChecked(ctrl) != settings.GetUsMovieRating(code))
            settings.SetUsMovieRating(code, IsChecked(ctrl), WriteFlag);
}

}  // namespace ParentalLocks
