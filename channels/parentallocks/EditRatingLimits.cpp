/*
 * Hosts the US rating panel and reacts to its three callbacks: a move refreshes the help text, a
 * reset closes the dialog in favour of a question, and the third goes on to EditDynamicRatings.
 * The two free functions at the top are shared with that dialog, so a change to them affects both.
 */
#include "channels/parentallocks/EditRatingLimits.h"

#include "channels/parentallocks/EditDynamicRatings.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace ParentalLocks {

namespace {

// The help bar's navigate, OK and back icons.
constexpr int32_t RatingHelpMask = 0x40300;

}  // namespace

// Without a non-menu system it returns before Close, so the dialog stays open and no question
// appears. Otherwise the dialog closes first and the question's state is entered after it.
void AskReset(NonMenuSystem::WidgetClass* dialog, int32_t type)
{
    Kit::NoCollection holding;
    // Fetched while the dialog is still open, because it is needed after Close.
    NonMenuSystem::NonMenuSystem* owner = dialog->OnGetNonMenuSystem();
    if (!owner)
        return;
    dialog->Close();
    auto* state = Kit::New<SubSystem::State>(&NonMenuSystem::ConfirmMultiOptionDialog::ClassOf(),
                                             Kit::New<RuziRiv::UserRefInt>(type, Constants::MSG_FROM_MENUSYSTEM));
    // The way back: the question is told the class of the dialog that asked, so one function
    // serves both rating dialogs.
    state->PrevState = &dialog->GetClass();
    owner->ChangeState(state);
}

// Does nothing for a dialog without a non-menu system.
void ShowRatingHelpBar(NonMenuSystem::WidgetClass* dialog)
{
    if (NonMenuSystem::NonMenuSystem* owner = dialog->OnGetNonMenuSystem())
        owner->UpdateHelp(RatingHelpMask,
                          RuziRiv::HelpLabels(Strings::SID_SELECT, Strings::SID_ENTER, Strings::SID_BACK));
}

EditRatingLimits::EditRatingLimits()
{
    OnSetBounds({0, 0, 517, 360});
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_EDIT_RATING_LIMITS));
    OnTimeOut = Kit::SlotValue {};

    Panel->OnSetBounds({20, 39, 513, 287});
    Panel->OnMove = Kit::SlotOf(this, &EditRatingLimits::DoMove);
    Panel->OnReset = Kit::SlotOf(this, &EditRatingLimits::DoReset);
    Panel->OnTriggerRRT = Kit::SlotOf(this, &EditRatingLimits::DoTriggerRRT);
    Add(Panel);
    HelpBox->OnSetBounds({20, 290, 501, 349});
    HelpBox->OnSetColor(Colors::StandardBgColor);
    Add(HelpBox);
    HelpText->OnSetBounds({23, 294, 498, 350});
    HelpText->OnSetFont(Fonts::SmallFont);
    HelpText->OnSetColor(Colors::StandardTextColor);
    HelpText->OnSetAlignV(Views::AlignTop);
    Add(HelpText);
    OnSetFocus(Panel);
}

void EditRatingLimits::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    BorderWidgetClass::Initialize(parameter);
    // Found by its registered name, so the string must match that class's name exactly.
    OnSetPrevState(Kit::FindClass("MenuSystem::ParentalLocksMenu"));
    Panel->Initialize(nullptr);
    ShowRatingHelpBar(this);
}

void EditRatingLimits::DoMove(Kit::XObject*)
{
    // Asks the panel for the text each time, so the line shows the help of what is focused now.
    HelpText->OnSetString(Panel->GetButtonHelp());
}

void EditRatingLimits::DoReset(Kit::XObject*)
{
    AskReset(this, NonMenuSystem::ConfirmTypeResetRating);
}

void EditRatingLimits::DoTriggerRRT(Kit::XObject*)
{
    // Must be set before EnterNextState, which takes its target from it.
    OnSetNextState(&EditDynamicRatings::ClassOf());
    EnterNextState();
}

}  // namespace ParentalLocks
