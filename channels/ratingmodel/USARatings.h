#pragma once

#include "channels/ratingmodel/RatingRules.h"
#include "channels/ratingmodel/TVRatingItem.h"
#include "core/primitives/KeyRoutingForm.h"
#include "facade/widgets/Button.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"

#include <cstdint>

namespace ParentalLocks {

// The complete US rating panel of the rating limits: the TV matrix (TV-Y to
// TV-MA against FV, D, L, S, V), the movie column G to X, the not-rated cell
// and the Children, Youth, Alt RS, Done and Reset buttons. Toggles and
// presets change only the cells (with the cascade); "Done" writes the cells
// that differ from the middleware. The owner shows the help of the focused
// cell or button on OnMove and answers OnReset and OnTriggerRRT.
class USARatings : public Primitives::KeyRoutingForm {
    KIT_CLASS(ParentalLocks, USARatings, Primitives::KeyRoutingForm)
public:
    static constexpr int32_t TVCellCount = 18;
    static constexpr int32_t MovieCellCount = MovieRatingCount;
    static constexpr int32_t PlaceholderCount = 18;
    // Places in TVCells, in child order (the TV-PG and TV-14 rows carry
    // L, S, V, D after their whole rating).
    enum TVCell : int32_t {
        TVY = 0,
        TVY7 = 1,
        FV = 2,
        TVG = 3,
        TVPG = 4,
        TVPG_D = 8,
        TV14 = 9,
        TV14_V = 12,
        TV14_D = 13,
        TVMA = 14,
        TVMA_L = 15,
    };
    // Places in MovieCells.
    enum Movie : int32_t { G = 0, PG = 1, PG13 = 2, R = 3, NC17 = 4, X = 5 };
    // Places in Buttons.
    enum ButtonIndex : int32_t { Children = 0, Youth = 1, AltRS = 2, Done = 3, Reset = 4, ButtonCount = 5 };

    USARatings();

    // The form's, then the cells from the middleware, "Alt RS" shown only
    // for a downloaded region with dimensions, and OnMove.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The arrows move the focus and fire OnMove; everything else goes on.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    bool SelectUpper() override;
    bool SelectLower() override;
    bool SelectLeft() override;
    bool SelectRight() override;

    void ToggleTVRating(Kit::XObject* sender = nullptr);
    void ToggleMPAARating(Kit::XObject* sender = nullptr);
    void ToggleNoneRating(Kit::XObject* sender = nullptr);
    void SelectButton(Kit::XObject* sender = nullptr);

    // The cells from the middleware / the differing cells to it.
    void ReloadTVRating();
    void ReloadMPAARating();
    void ApplyTVRating();
    void ApplyMPAARating();

    // The help of the focused cell or button; empty when nothing focused
    // has one.
    Kit::String GetButtonHelp();

    Kit::Slot OnMove {this};
    Kit::Slot OnReset {this};
    Kit::Slot OnTriggerRRT {this};

    Kit::Ref<Views::Rectangle> Backdrop {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<RatingItem> NotRated {this, Kit::New<RatingItem>()};
    Kit::RefList<TVRatingItem> TVCells {this, TVCellCount};
    Kit::RefList<Views::Text> Headers {this};
    Kit::RefList<RatingItem> Placeholders {this};
    Kit::RefList<MPAARatingItem> MovieCells {this, MovieCellCount};
    Kit::RefList<RuziRiv::Button> Buttons {this, ButtonCount};

private:
    bool Focused(Forms::Ctrl* ctrl) { return ctrl && OnGetFocus() == ctrl; }
    bool FocusOn(Forms::Ctrl* ctrl);
    // Sets a cell and runs its cascade.
    void Preset(::Button::CheckBox* cell, bool checked);
    void Moved();
};

}  // namespace ParentalLocks
