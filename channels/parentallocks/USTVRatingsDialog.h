#pragma once

#include "channels/ratingmodel/TVRatingItem.h"
#include "kit/views/Text.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace ParentalLocks {

// "USA - TV" of the ratings-locks menu: the US TV matrix as 18 framed
// cells (the whole ratings TV-Y to TV-MA and their descriptors). A toggle
// runs the cascade and writes every differing cell at once; there is no
// "Done".
class USTVRatingsDialog : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(ParentalLocks, USTVRatingsDialog, NonMenuSystem::ZornWidgetClass)
public:
    static constexpr int32_t CellCount = 18;
    // Places in Cells of the cells with a focus rule of their own.
    enum Cell : int32_t { TVY = 0, FV = 2, TVG = 3, PGD = 5, TV14D = 10, TVMA = 14, MAL = 15 };

    USTVRatingsDialog();

    // The widget base's, then the cells from the middleware.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The arrows move the focus (the kit's search with this matrix's
    // exceptions) and count the time-out again; the rest as every widget.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    bool SelectLower() override;
    bool SelectLeft() override;
    bool SelectRight() override;

    // A cell toggled: the cascade, then every differing cell written.
    void ToggleTVRating(Kit::XObject* sender = nullptr);

    Kit::RefList<ZornTVRatingItem> Cells {this, CellCount};
    Kit::RefList<Views::Text> Labels {this};

private:
    bool Focused(int32_t cell) { return OnGetFocus() == Cells[cell]; }
    bool FocusCell(int32_t cell)
    {
        OnSetFocus(Cells[cell]);
        return OnGetFocus() == Cells[cell];
    }
};

}  // namespace ParentalLocks
