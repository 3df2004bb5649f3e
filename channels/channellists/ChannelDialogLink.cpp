/*
 * Opens a form over the dialog a list is embedded in, and hands the focus back to that dialog,
 * both through the dialog's own non-menu system.
 */
#include "channels/channellists/ChannelDialogLink.h"

#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/NonMenuSystem.h"

namespace ListForm::ChannelDialogLink {

void OpenOver(NonMenuSystem::WidgetClass* owner, const char* formClass, RuziRiv::UserRefInt* box)
{
    const Kit::Class* form = Kit::FindClass(formClass);
    if (!form) {
        Kit::Trace("The form class", formClass, "is not registered: nothing opens");
        return;
    }
    // Tagged only once the class is known, so a failed lookup leaves the caller's box unchanged.
    box->Origin = owner->OnGetMenuTriggered() ? Constants::MSG_FROM_MENUSYSTEM : Constants::MSG_FROM_NONMENUSYSTEM;
    auto* state = Kit::New<SubSystem::State>(form, box);
    state->PrevState = &owner->GetClass();
    owner->OnGetNonMenuSystem()->ChangeState(state);
}

void FocusOwner(NonMenuSystem::WidgetClass* owner)
{
    owner->OnGetNonMenuSystem()->OnSetFocus(owner);
}

}  // namespace ListForm::ChannelDialogLink
