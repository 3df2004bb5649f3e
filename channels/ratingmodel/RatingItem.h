#pragma once

#include "core/button/CheckBox.h"
#include "kit/runtime/Kit.h"

namespace ParentalLocks {

// A check box of a rating table: ticked means the rating or level is
// blocked. The icon sits 5 pixels in from the left edge and the caption
// starts 5 pixels right of it; the background turns blue while focused.
class RatingItem : public ::Button::CheckBox {
    KIT_CLASS(ParentalLocks, RatingItem, ::Button::CheckBox)
public:
    RatingItem();

    void Refresh() override;

    Kit::String OnGetHelpString() { return HelpString; }
    void OnSetHelpString(Kit::String text) { HelpString = text; }

    // The help line the owner shows while this box has the focus.
    Kit::String HelpString {"Help"};
};

// Gives a check box one caption font and colour in all four states.
void SetOneTextLook(::Button::CheckBox* box, Resources::FontStyle font, Graphics::Color color);

}  // namespace ParentalLocks
