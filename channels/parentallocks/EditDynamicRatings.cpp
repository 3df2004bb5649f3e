/*
 * Frames the rating grid with a help line and two buttons, and leaves loading and writing the
 * levels to the grid. Focus changes drive the help line: the grid's go through a posted signal,
 * the buttons' call UpdateRRTHelp directly, and both end in the same method, which looks at the
 * focus anew. Reset leaves the dialog through the shared AskReset, while Done only signals the
 * grid.
 */
#include "channels/parentallocks/EditDynamicRatings.h"

#include "channels/parentallocks/EditRatingLimits.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "facade/optiondb/OptionDataClass.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace ParentalLocks {

EditDynamicRatings::EditDynamicRatings()
{
    OnSetBounds({0, 0, 648, 380});
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_EDIT_ALTERNATE_RATINGS));
    OnSetPrevState(&EditRatingLimits::ClassOf());
    // An empty slot leaves the time-out with nothing to call.
    OnTimeOut = Kit::SlotValue {};

    HelpBox->OnSetBounds({7, 313, 641, 341});
    HelpBox->OnSetColor(Colors::StandardBgColor);
    Add(HelpBox);
    HelpText->OnSetBounds({13, 313, 641, 341});
    HelpText->OnSetFont(Fonts::MediumFont);
    HelpText->OnSetColor(Colors::StandardTextColor);
    HelpText->OnSetAlignV(Views::AlignMiddle);
    HelpText->OnSetEllipsis(true);
    HelpText->OnSetString("Help");
    Add(HelpText);
    Grid->OnSetBounds({7, 27, 641, 307});
    Grid->OnFocusOption = Kit::SlotOf(this, &EditDynamicRatings::PostUpdateRRTHelp);
    Grid->FocusMove = Kit::SlotOf(this, &EditDynamicRatings::DoFocusMove);
    Add(Grid);
    // Exactly the grid's area, as the notice takes its place; this has to follow the grid's own
    // OnSetBounds.
    EmptyText->OnSetBounds(Grid->OnGetBounds());
    EmptyText->OnSetFont(Fonts::MediumFont);
    EmptyText->OnSetColor(Colors::StandardTextColor);
    EmptyText->OnSetAlignH(Views::AlignCenter);
    EmptyText->OnSetAlignV(Views::AlignMiddle);
    EmptyText->OnSetString(OptionDatabase::TextOf(&Strings::NoDownloadableRatings));
    EmptyText->OnSetVisible(false);
    Add(EmptyText);
    ResetButton->OnSetBounds({334, 346, 474, 374});
    ResetButton->OnSetText(OptionDatabase::TextOf(&Strings::SID_RESET));
    ResetButton->HelpString = Kit::String();
    ResetButton->OnActivate = Kit::SlotOf(this, &EditDynamicRatings::DoReset);
    ResetButton->OnFocus = Kit::SlotOf(this, &EditDynamicRatings::UpdateRRTHelp);
    Add(ResetButton);
    DoneButton->OnSetBounds({174, 346, 314, 374});
    DoneButton->OnSetText(OptionDatabase::TextOf(&Strings::SID_DONE));
    DoneButton->HelpString = Kit::String();
    DoneButton->OnActivate = Kit::SlotOf(this, &EditDynamicRatings::DoApplyRRT);
    DoneButton->OnFocus = Kit::SlotOf(this, &EditDynamicRatings::UpdateRRTHelp);
    Add(DoneButton);
    OnSetFocus(Grid);
}

void EditDynamicRatings::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    BorderWidgetClass::Initialize(parameter);
    Grid->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
    // Read only after the grid's Initialize, which decides whether it shows itself. The notice and
    // the grid are thus never both visible at this point.
    EmptyText->OnSetVisible(!Grid->OnGetVisible());
    ShowRatingHelpBar(this);
    Kit::IdleSignal(Kit::SlotOf(this, &EditDynamicRatings::UpdateRRTHelp), this);
}

// The arrows are tried first; a key that SelectByArrow does not use goes to the base class. A used
// one returns this dialog as its handler.
Kit::XObject* EditDynamicRatings::HandleKeyDown(Core::KeyEvent& key)
{
    if (!SelectByArrow(key.Code))
        return BorderWidgetClass::HandleKeyDown(key);
    ResetTimeout();
    // Back on the grid from a button: the help line shows its level
    // again.
    if (OnGetFocus() == Grid.Get())
        PostUpdateRRTHelp(this);
    return this;
}

void EditDynamicRatings::UpdateRRTHelp(Kit::XObject*)
{
    // Decided by where the focus is now: a posted update of the grid may
    // arrive after the focus went on to a button.
    Core::View* focus = OnGetFocus();
    // On a button the line is emptied, so a late update from the grid cannot put a level's text
    // back there.
    if (focus == ResetButton.Get() || focus == DoneButton.Get())
        HelpText->OnSetString(Kit::String());
    else
        HelpText->OnSetString(Grid->GetButtonHelp());
}

// Puts the update off instead of running it inside the grid's focus callback, so by then the focus
// may have moved on.
void EditDynamicRatings::PostUpdateRRTHelp(Kit::XObject* sender)
{
    Kit::PostSignal(Kit::SlotOf(this, &EditDynamicRatings::UpdateRRTHelp), sender);
}

void EditDynamicRatings::DoFocusMove(Kit::XObject*)
{
    ResetTimeout();
}

void EditDynamicRatings::DoApplyRRT(Kit::XObject*)
{
    // The grid holds the edited levels, so it does the writing; nothing here closes the dialog.
    Kit::Signal(Kit::SlotOf(Grid.Get(), &ListForm::RRTDimensionList::ApplyRRT), this);
}

void EditDynamicRatings::DoReset(Kit::XObject*)
{
    // Closes this dialog; the question gets its class as the previous state to return to.
    AskReset(this, NonMenuSystem::ConfirmTypeResetRRT);
}

}  // namespace ParentalLocks
