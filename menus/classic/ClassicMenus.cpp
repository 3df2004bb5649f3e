/*
 * Enters the class objects of the classic menu forms in the toolkit's class registry, one call per
 * form. The function keeps no state of its own and runs straight through the list.
 */
#include "menus/classic/ClassicMenus.h"

#include "kit/runtime/ClassRegistry.h"
#include "menus/classic/ClassicAudioMenus.h"
#include "menus/classic/ClassicCaptionMenus.h"
#include "menus/classic/ClassicChannelsMenu.h"
#include "menus/classic/ClassicLocksMenus.h"
#include "menus/classic/ClassicMainMenu.h"
#include "menus/classic/ClassicNetworkMenus.h"
#include "menus/classic/ClassicOptionMenu.h"
#include "menus/classic/ClassicPictureMenus.h"
#include "menus/classic/ClassicRecordMenus.h"
#include "menus/classic/ClassicSettingsMenus.h"
#include "menus/classic/ClassicSubMenu.h"
#include "menus/classic/PinMenus.h"

namespace MenuSystem {

// Must run before the first lookup by name that expects one of these forms. A new form needs its
// header included above and a line here, even when a row table already reaches it through ClassOf,
// because the registry learns of it only by this call.
void RegisterClassicMenus()
{
    Kit::RegisterClass(ClassicMainMenu::ClassOf());
    Kit::RegisterClass(ClassicSubMenu::ClassOf());
    Kit::RegisterClass(ClassicOptionMenu::ClassOf());
    Kit::RegisterClass(ClassicPictureMenu::ClassOf());
    Kit::RegisterClass(ClassicPictureSettingsMenu::ClassOf());
    Kit::RegisterClass(ClassicAdvancedSettingsMenu::ClassOf());
    Kit::RegisterClass(ClassicAudioMenu::ClassOf());
    Kit::RegisterClass(ClassicTrebleBassMenu::ClassOf());
    Kit::RegisterClass(ClassicHVsizeMenu::ClassOf());
    Kit::RegisterClass(ClassicSettingsMenu::ClassOf());
    Kit::RegisterClass(ClassicInputMenu::ClassOf());
    Kit::RegisterClass(ClassicCECMenu::ClassOf());
    Kit::RegisterClass(ClassicPIPMenu::ClassOf());
    Kit::RegisterClass(ClassicScaleWindowMenu::ClassOf());
    Kit::RegisterClass(ClassicDateTimeMenu::ClassOf());
    Kit::RegisterClass(ClassicChannelsMenu::ClassOf());
    Kit::RegisterClass(ClassicCCMenu::ClassOf());
    Kit::RegisterClass(ClassicDTVCCStyleMenu::ClassOf());
    Kit::RegisterClass(ClassicMediaMenu::ClassOf());
    Kit::RegisterClass(ClassicRecordMenu::ClassOf());
    Kit::RegisterClass(ClassicScheduleRecordMenu::ClassOf());
    // One header can supply several forms: this call and the next three all take their classes
    // from ClassicNetworkMenus.h, the screen saver page included.
    Kit::RegisterClass(ClassicNetworkingMenu::ClassOf());
    Kit::RegisterClass(ClassicWirelessSetup::ClassOf());
    Kit::RegisterClass(ClassicWPSPinMenu::ClassOf());
    Kit::RegisterClass(ClassicScreenSaverMenu::ClassOf());
    Kit::RegisterClass(ClassicLocksMenu::ClassOf());
    Kit::RegisterClass(ClassicRatingsLocksMenu::ClassOf());
    // The PIN pages come from PinMenus.h and are registered like the rest, though their names lack
    // the Classic prefix.
    Kit::RegisterClass(EnterPinMenu::ClassOf());
    Kit::RegisterClass(ChangePinMenu::ClassOf());
}

}  // namespace MenuSystem
