#pragma once

#include <cstdint>

#include "core/primitives/KeyRoutingForm.h"
#include "facade/ruziriv/UserRefInt.h"
#include "lists/input/NonMenuLink.h"
#include "nonmenu/system/WidgetClass.h"

// How a channel list reaches the dialog it is embedded in. The dialogs
// belong to the channel dialogs' area, so the lists know their classes by
// name only (the program registers them at start-up).
namespace ListForm::ChannelDialogLink {

// The list's parent when it is a dialog of the class named `dialogClass` (or
// a subclass) that the non-menu system opened; null otherwise.
inline NonMenuSystem::WidgetClass* OpenedOwner(Primitives::KeyRoutingForm* list, const char* dialogClass)
{
    return list ? Kit::Cast<NonMenuSystem::WidgetClass>(NonMenuOwner(list->OnGetParent(), dialogClass)) : nullptr;
}
// Opens the form class named `formClass` over `owner` through the owner's
// subsystem, with `box` as its parameter (its origin tag set from the owner)
// and the owner's class to return to. A class that is not registered opens
// nothing and leaves a diagnostic line.
void OpenOver(NonMenuSystem::WidgetClass* owner, const char* formClass, RuziRiv::UserRefInt* box);
// Gives `owner` the focus within its subsystem.
void FocusOwner(NonMenuSystem::WidgetClass* owner);

}  // namespace ListForm::ChannelDialogLink
