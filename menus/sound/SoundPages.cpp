/*
 * Enters the class objects of the three sound pages in the Kit registry, without creating a page
 * itself.
 */
#include "menus/sound/SoundPages.h"

#include "kit/runtime/ClassRegistry.h"
#include "menus/sound/AdvancedSoundSettingsMenu.h"
#include "menus/sound/SoundMenu.h"

namespace MenuSystem {

void RegisterSoundPages()
{
    Kit::RegisterClass(SoundMenu::ClassOf());
    Kit::RegisterClass(AdvancedSoundSettingsMenu::ClassOf());
    Kit::RegisterClass(AudysseyEQMenu::ClassOf());
}

}  // namespace MenuSystem
