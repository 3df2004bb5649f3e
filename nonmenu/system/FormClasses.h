#pragma once

#include "kit/runtime/Class.h"

#include <cstdint>

namespace NonMenuSystem {

// The classes the non-menu system opens or addresses that it cannot name
// itself: forms of other subsystems (which it must not include), the menu
// subsystem's class, and its own forms that are not built yet. Each entry is
// null until the program fills it at start-up (MainApp fills the entries of
// the classes that exist); a null class opens no form, and a key that asks
// for one is still handled.
enum class Form : int32_t {
    // Of this subsystem.
    CommonVolumeBar,
    CommonMuteBar,
    AmplifierVolumeBar,
    AmplifierMuteBar,
    OptionDialogWithCaption,
    ExternalInputDialog,
    SleepTimerDialog,
    ChBrowserDialog,
    ScreenSaverWindow,
    // Of the other subsystems, and the root's class.
    MenuSystem,
    MainAppRoot,
    QuickMenu,
    FullEPGDialog,
    MiniGuideDialog,
    ScheduledRecordDialog,
    RecordTimerDialog,
    RecordOptionsDialog,
    TimeshiftStatusDialog,
    MediaDeviceSelectDialog,
    ChannelLockEnterPin,
    PhotoSingleViewDMR,
    MovieFullScreenPlayDMR,
    MusicFullScreenPlayDMR,
    MediaPlayerOpenConfirmDialog,
    // What the message bar and the confirmations open or return to.
    EnterPinDialog,
    CheckingMessage,
    UpdatingDialog,
    Start3DWizard,
    ThreeDDisplayMode,
    // What a detected 3D signal opens.
    ThreeDSelectModeFlag,
    ThreeDMenu,
    TempUnlock,
    SetupMenu,
    ClassicSettingsMenu,
    PreferencesMenu,
    ClassicScheduleRecordMenu,
    // What the PIN dialogs open or return to, and the receivers of the
    // confirmations' answers.
    PINSettingMenu,
    ParentalLocksMenu,
    AutoTuningConfirmDialog,
    ThreeDPinMenu,
    ThreeDSafetyMenu,
    USBDiskFormatDialog,
    ClassicRecordMenu,
    ClassicLocksMenu,
    ClassicMainMenu,
    MainAppStandby,
    MovieListView,
    // What the input labelling dialog returns to.
    ClassicInputMenu,
    // What the support page's service code opens.
    OrvelDCRMenu,
    // What the base-colour bar and the backlight editor return to.
    BaseColorAdjustmentMenu,
    AutoBrightnessSensorMenu,
    Count
};

// The class of an entry; null while it is not filled.
const Kit::Class* FormClass(Form form);
// Fills (or, with null, empties) an entry.
void SetFormClass(Form form, const Kit::Class* formClass);
// The entry's name ("QuickMenu::QuickMenu"), for diagnostics.
const char* FormName(Form form);

}  // namespace NonMenuSystem
