/*
 * Keeps a run-time table of form classes, indexed by Form, so that the non-menu system can open
 * screens it cannot include. SetFormClass fills an entry and FormClass reads it; the names sit in
 * a second table under the same index. An entry reads as null until it is filled, so filling must
 * come before the first use that expects a screen.
 */
#include "nonmenu/system/FormClasses.h"

#include <array>
#include <cstddef>

namespace NonMenuSystem {

namespace {

// The strings must stand in the order of the enum, since position is the only link:
// Form::QuickMenu is 11 and finds the twelfth string. One string too few still compiles and leaves
// a null pointer at the end; one too many does not compile.
constexpr std::array<const char*, static_cast<std::size_t>(Form::Count)> Names {
    "NonMenuSystem::CommonVolumeBar",
    "NonMenuSystem::CommonMuteBar",
    "NonMenuSystem::AmplifierVolumeBar",
    "NonMenuSystem::AmplifierMuteBar",
    "NonMenuSystem::OptionDialogWithCaption",
    "NonMenuSystem::ExternalInputDialog",
    "NonMenuSystem::SleepTimerDialog",
    "NonMenuSystem::ChBrowserDialog",
    "NonMenuSystem::ScreenSaverWindow",
    "MenuSystem::MenuSystem",
    "MainApp::Root",
    "QuickMenu::QuickMenu",
    "Channels::FullEPGDialog",
    "Channels::MiniGuideDialog",
    "Record::ScheduledRecordDialog",
    "Record::RecordTimerDialog",
    "Record::RecordOptionsDialog",
    "Record::TimeshiftStatusDialog",
    "MediaPlayer::MediaDeviceSelectDialog",
    "ParentalLocks::ChannelLockEnterPin",
    "MediaPlayer::PhotoSingleViewDMR",
    "MediaPlayer::MovieFullScreenPlayDMR",
    "MediaPlayer::MusicFullScreenPlayDMR",
    "MediaPlayer::MediaPlayerOpenConfirmDialog",
    "NonMenuSystem::EnterPinDialog",
    "Update::CheckingMessage",
    "Update::UpdatingDialog",
    "ThreeD::Start3DWizard",
    "ThreeD::DisplayMode",
    "ThreeD::SelectMode_Flag",
    "ThreeD::ThreeDMenu",
    "ParentalLocks::TempUnlock",
    "MenuSystem::SetupMenu",
    "MenuSystem::ClassicSettingsMenu",
    "MenuSystem::PreferencesMenu",
    "MenuSystem::ClassicScheduleRecordMenu",
    "MenuSystem::PINSettingMenu",
    "MenuSystem::ParentalLocksMenu",
    "Channels::AutoTuningConfirmDialog",
    "ThreeD::ThreeDPinMenu",
    "ThreeD::ThreeDSafetyMenu",
    "Record::USBDiskFormatDialog",
    "MenuSystem::ClassicRecordMenu",
    "MenuSystem::ClassicLocksMenu",
    "MenuSystem::ClassicMainMenu",
    "MainApp::Standby",
    "MediaPlayer::MovieListView",
    "MenuSystem::ClassicInputMenu",
    "MenuSystem::OrvelDCRMenu",
    "MenuSystem::BaseColorAdjustmentMenu",
    "MenuSystem::AutoBrightnessSensorMenu",
};

std::array<const Kit::Class*, static_cast<std::size_t>(Form::Count)> Classes {};

// A negative Form becomes a huge unsigned number here, so the callers' single upper-bound test
// rejects it along with Form::Count.
std::size_t Index(Form form)
{
    return static_cast<std::size_t>(form);
}

}  // namespace

const Kit::Class* FormClass(Form form)
{
    return Index(form) < Classes.size() ? Classes[Index(form)] : nullptr;
}

void SetFormClass(Form form, const Kit::Class* formClass)
{
    // A form out of range is ignored, and the caller is not told.
    if (Index(form) < Classes.size())
        Classes[Index(form)] = formClass;
}

const char* FormName(Form form)
{
    return Index(form) < Names.size() ? Names[Index(form)] : "";
}

}  // namespace NonMenuSystem
