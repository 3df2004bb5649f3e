/*
 * Lays out one column of rating cells and carries their checks between the screen and the
 * settings. A subclass constructor makes the cells and passes them to Build, which routes each
 * cell's activation to ToggleRating. Initialize fills the checks through the subclass's
 * ReloadRating; a toggle runs UpdateRelatedItem over the column and then the subclass's
 * ApplyRating. The order of Cells matters: it drives the up and down steps, and the Canadian
 * dialogs take a cell's position plus one as its level number.
 */
#include "channels/parentallocks/RatingColumnDialog.h"

#include "channels/ratingmodel/RatingRules.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "resources/strings/Strings.h"

namespace ParentalLocks {

namespace {

constexpr int32_t CellLeft = 66;
constexpr int32_t FirstCellTop = 56;
constexpr int32_t CellPitch = 40;
constexpr int32_t CellHeight = 32;
constexpr int8_t WriteFlag = 1;

}  // namespace

void RatingColumnDialog::Build(Kit::Point size, const Kit::String& caption, const std::vector<ZornRatingItem*>& cells,
                               int32_t cellWidth)
{
    OnSetBounds({0, 0, size.X, size.Y});
    OnSetCaption(caption);
    OnSetFrameWidth(0);
    IsShortcut = true;
    int32_t top = FirstCellTop;
    for (ZornRatingItem* cell : cells) {
        // Tops run 56, 96, 136 and so on, so the third cell spans y 136 to 168 and 8 pixels stay
        // free between cells.
        cell->OnSetBounds({CellLeft, top, CellLeft + cellWidth, top + CellHeight});
        cell->OnActivate = Kit::SlotOf(this, &RatingColumnDialog::ToggleRating);
        Cells.Append(cell);
        Add(cell);
        top += CellPitch;
    }
    // An empty column has no Cells[0] to focus.
    if (Cells.Count() > 0)
        OnSetFocus(Cells[0]);
}

void RatingColumnDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    OnSetPrevState(Kit::FindClass("MenuSystem::ClassicRatingsLocksMenu"));
    // Runs at each start, so the checks come from the settings and not from an earlier showing.
    ReloadRating();
}

Kit::XObject* RatingColumnDialog::HandleKeyDown(Core::KeyEvent& key)
{
    if ((key.Code == Core::KEY_UP || key.Code == Core::KEY_DOWN) && Cells.Count() > 0) {
        int32_t at = 0;
        // Ends with at equal to the count when the focus is on none of the cells; the first cell
        // then takes it.
        while (at < Cells.Count() && Cells[at] != OnGetFocus())
            ++at;
        const int32_t count = Cells.Count();
        // Adding count before subtracting keeps the operand from going negative: with 6 cells, up
        // from 0 gives 5 % 6 = 5, and down from 5 gives 6 % 6 = 0.
        const int32_t next = key.Code == Core::KEY_DOWN ? (at + 1) % count : (at + count - 1) % count;
        OnSetFocus(Cells[at < count ? next : 0]);
        ResetTimeout();
        return this;
    }
    return ZornWidgetClass::HandleKeyDown(key);
}

void RatingColumnDialog::ToggleRating(Kit::XObject* sender)
{
    auto* cell = Kit::Cast<ZornRatingItem>(sender);
    // The sender must be of exactly the first cell's class; any other sender only restarts the
    // time-out.
    if (cell && Cells.Count() > 0 && &cell->GetClass() == &Cells[0]->GetClass()) {
        UpdateRelatedItem(this, cell);
        // Must follow the cascade, since the overrides write the checks as they stand now.
        ApplyRating();
    }
    ResetTimeout();
}

USMovieRatingsDialog::USMovieRatingsDialog()
{
    std::vector<ZornRatingItem*> cells;
    for (const MovieRating& rating : MovieRatings) {
        auto* cell = Kit::New<ZornMPAARatingItem>();
        cell->OnSetText(OptionDatabase::TextOf(rating.Caption));
        cell->MPAARating = rating.Code;
        cells.push_back(cell);
    }
    Build({290, 380}, OptionDatabase::TextOf(&Strings::SID_USA_MOVIE), cells, 86);
}

void USMovieRatingsDialog::ReloadRating()
{
    ReloadMPAARating(this);
}

void USMovieRatingsDialog::ApplyRating()
{
    ApplyMPAARating(this);
}

void CanadianRatingsDialog::BuildLevels(Kit::Point size, const Kit::String& caption,
                                        const std::vector<const char*>& levels, int32_t cellWidth)
{
    std::vector<ZornRatingItem*> cells;
    for (const char* level : levels) {
        auto* cell = Kit::New<ZornRatingItem>();
        cell->OnSetText(level);
        cells.push_back(cell);
    }
    Build(size, caption, cells, cellWidth);
}

void CanadianRatingsDialog::ReloadRating()
{
    ::Wrapper::Wrapper& settings = MainApp::Facade();
    // Levels count from 1 and cells from 0.
    for (int32_t i = 0; i < Cells.Count(); ++i)
        Cells[i]->OnSetIsChecked(settings.GetCanadaLevel(System, i + 1));
}

void CanadianRatingsDialog::ApplyRating()
{
    ::Wrapper::Wrapper& settings = MainApp::Facade();
    for (int32_t i = 0; i < Cells.Count(); ++i) {
        const bool checked = Cells[i]->OnGetIsChecked();
        // Levels that already match are not written again.
        if (settings.GetCanadaLevel(System, i + 1) != checked)
            settings.SetCanadaLevel(System, i + 1, checked, WriteFlag);
    }
}

CANEnglishRatingsDialog::CANEnglishRatingsDialog()
{
    // ReloadRating and ApplyRating address the settings by System, so it has to be set before
    // Initialize runs.
    System = Ratings::CanadaEnglish;
    BuildLevels({290, 380}, OptionDatabase::TextOf(&Strings::SID_CAN_ENGLISH), {"C", "C8+", "G", "PG", "14+", "18+"},
                86);
}

CANFrenchRatingsDialog::CANFrenchRatingsDialog()
{
    System = Ratings::CanadaFrench;
    BuildLevels({290, 340}, OptionDatabase::TextOf(&Strings::SID_CAN_FRENCH),
                {"G", "8 ans+", "13 ans+", "16 ans+", "18 ans+"}, 100);
}

}  // namespace ParentalLocks
