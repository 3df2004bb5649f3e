#pragma once

#include "channels/ratingmodel/TVRatingItem.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>
#include <vector>

namespace ParentalLocks {

// The ratings-locks dialogs of one column of framed cells (the movie
// ratings, the Canadian levels): up and down step through the cells with
// wrap-around; a toggle blocks every stricter cell (or unblocks every milder
// one) and writes every differing cell at once. Subclasses name the cells
// and how they are read and written.
class RatingColumnDialog : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(ParentalLocks, RatingColumnDialog, NonMenuSystem::ZornWidgetClass)
public:
    // The widget base's, then the cells from the middleware.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Up and down with wrap-around (the time-out counts again); the rest
    // as every widget.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    // A cell toggled: the cascade, then Apply.
    void ToggleRating(Kit::XObject* sender = nullptr);
    // The cells from the middleware / the differing ones to it.
    virtual void ReloadRating() {}
    virtual void ApplyRating() {}

    Kit::RefList<ZornRatingItem> Cells {this};

protected:
    // The dialog's size before the frame width takes 68 pixels off, its
    // caption, and its cells (made by the subclass) in a column at x 66.
    void Build(Kit::Point size, const Kit::String& caption, const std::vector<ZornRatingItem*>& cells,
               int32_t cellWidth);
};

// "USA - Movie": the MPAA ratings G to X.
class USMovieRatingsDialog : public RatingColumnDialog {
    KIT_CLASS(ParentalLocks, USMovieRatingsDialog, RatingColumnDialog)
public:
    USMovieRatingsDialog();

    void ReloadRating() override;
    void ApplyRating() override;
};

// The Canadian levels of one system (the first cell is level 1).
class CanadianRatingsDialog : public RatingColumnDialog {
    KIT_CLASS(ParentalLocks, CanadianRatingsDialog, RatingColumnDialog)
public:
    void ReloadRating() override;
    void ApplyRating() override;

    int32_t System = 0;

protected:
    void BuildLevels(Kit::Point size, const Kit::String& caption, const std::vector<const char*>& levels,
                     int32_t cellWidth);
};

// "CAN - English": C, C8+, G, PG, 14+, 18+ (system 0).
class CANEnglishRatingsDialog : public CanadianRatingsDialog {
    KIT_CLASS(ParentalLocks, CANEnglishRatingsDialog, CanadianRatingsDialog)
public:
    CANEnglishRatingsDialog();
};

// "CAN - French": G, 8 ans+, 13 ans+, 16 ans+, 18 ans+ (system 1).
class CANFrenchRatingsDialog : public CanadianRatingsDialog {
    KIT_CLASS(ParentalLocks, CANFrenchRatingsDialog, CanadianRatingsDialog)
public:
    CANFrenchRatingsDialog();
};

}  // namespace ParentalLocks
