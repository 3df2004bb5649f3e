/*
 * Climbs from a guide list through two owners to the full guide, and asks the non-menu system
 * found there to show the waiting circle.
 */
#include "channels/guidelists/GuideOwner.h"

#include "kit/core/Group.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "nonmenu/system/WidgetClass.h"

namespace ListForm {

NonMenuSystem::NonMenuSystem* GuideNonMenuSystem(Core::View* list)
{
    Core::Group* form = list ? list->OnGetOwner() : nullptr;
    Core::Group* guide = form ? form->OnGetOwner() : nullptr;
    const Kit::Class* guideClass = Kit::FindClass("Channels::FullEPGDialog");
    // If no class is registered under that name, no owner can count as the guide, and the list
    // behaves as outside one.
    if (!guideClass || !Kit::IsA(guide, guideClass))
        return nullptr;
    auto* widget = Kit::Cast<NonMenuSystem::WidgetClass>(guide);
    return widget ? widget->OnGetNonMenuSystem() : nullptr;
}

void ShowGuideWaitingCircle(Core::View* list)
{
    if (NonMenuSystem::NonMenuSystem* system = GuideNonMenuSystem(list))
        system->ShowWaitingCircle(NonMenuSystem::NonMenuSystem::WaitingCircleShow,
                                  NonMenuSystem::NonMenuSystem::WaitingImageCircle);
}

}  // namespace ListForm
