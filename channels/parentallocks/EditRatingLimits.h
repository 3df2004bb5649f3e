#pragma once

#include "channels/ratingmodel/USARatings.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Rectangle.h"
#include "nonmenu/system/BorderWidgetClass.h"

namespace ParentalLocks {

// "Edit Rating Limits": the US rating panel with the help of whatever it has
// focused below it. It has no time-out; Reset asks first (the question
// resets and comes back here), Alt RS goes on to the downloadable region's
// ratings.
class EditRatingLimits : public NonMenuSystem::BorderWidgetClass {
    KIT_CLASS(ParentalLocks, EditRatingLimits, NonMenuSystem::BorderWidgetClass)
public:
    EditRatingLimits();

    // The widget's, then the panel (from the middleware) and the help bar.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    // The help line follows the panel's focus.
    void DoMove(Kit::XObject* sender = nullptr);
    // Closes and asks whether to reset the rating limits.
    void DoReset(Kit::XObject* sender = nullptr);
    // Goes on to the downloadable region's ratings.
    void DoTriggerRRT(Kit::XObject* sender = nullptr);

    Kit::Ref<USARatings> Panel {this, Kit::New<USARatings>()};
    Kit::Ref<Views::Rectangle> HelpBox {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::MultilineText> HelpText {this, Kit::New<Views::MultilineText>()};
};

// Closes `dialog` and opens the reset question of `type`, which comes back
// to the dialog's class once answered.
void AskReset(NonMenuSystem::WidgetClass* dialog, int32_t type);
// Shows the help bar of the rating dialogs: select, enter, back.
void ShowRatingHelpBar(NonMenuSystem::WidgetClass* dialog);

}  // namespace ParentalLocks
