#include "menus/classic/ClassicRecordMenus.h"

#include "channels/guide/FullEPGDialog.h"
#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/runtime/ClassRegistry.h"
#include "menus/classic/ClassicMainMenu.h"
#include "menus/system/MenuSystem.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/EnterPinDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "platform/velk/VelkSource.h"
#include "recording/dialogs/RecordedShowsDialog.h"
#include "recording/dialogs/ScheduledRecordDialog.h"
#include "recording/record/RecordTimerDialog.h"
#include "resources/strings/Strings.h"

namespace MenuSystem {

namespace {

using enum ClassicRowKind;

constexpr RowTarget DeviceSelect {"MediaPlayer::MediaDeviceSelectDialog"};
constexpr RowTarget Guide {&Channels::FullEPGDialog::ClassOf};
constexpr RowTarget TimerDialog {&Record::RecordTimerDialog::ClassOf};
constexpr const char* USBDiskErrorName = "Record::USBDiskErrorDialog";
constexpr const char* USBDiskFormatName = "Record::USBDiskFormatDialog";

constexpr int32_t AppearanceInvisible = 2;

constexpr ClassicRow MediaRows[] = {
    {ClassicMediaMenu::RecordingsLine, &Strings::RecordMenuRecordings, nullptr, Dialog, DeviceSelect, 4},
    {ClassicMediaMenu::VideoLine, &Strings::SID_VIDEO, nullptr, Dialog, DeviceSelect, 3},
    {ClassicMediaMenu::PhotoLine, &Strings::SID_PHOTO, nullptr, Dialog, DeviceSelect, 2},
    {ClassicMediaMenu::MusicLine, &Strings::SID_MUSIC, nullptr, Dialog, DeviceSelect, 1},
    {ClassicMediaMenu::RendererSetupLine, &Strings::SID_DMR_SETUP, nullptr, Dialog, "MediaPlayer::MediaRenderSetupMenu",
     0},
    {ClassicMediaMenu::ForwardSkipLine, &Strings::RecordMenuForwardSkipTime, nullptr, Value, None,
     RuziRiv::OPTION_TYPE_FORWARD_SKIP_TIME},
    {ClassicMediaMenu::BackwardSkipLine, &Strings::RecordMenuBackwardSkipTime, nullptr, Value, None,
     RuziRiv::OPTION_TYPE_BACKWARD_SKIP_TIME},
    {ClassicMediaMenu::PopUpMessageLine, &Strings::RecordMenuUSBPopUpMessage, nullptr, Value, None,
     RuziRiv::OPTION_TYPE_POP_MESSAGE},
};
static_assert(RowsInPlace(MediaRows, ClassicMediaMenu::LineCount, 1), "each row stands where its name says");

constexpr ClassicRow RecordRows[] = {
    {ClassicRecordMenu::GuideLine, &Strings::RecordMenuProgramGuide, nullptr, Dialog, Guide, 0},
    {ClassicRecordMenu::ManualScheduleLine, &Strings::RecordMenuManualSchedule, nullptr, Dialog, TimerDialog, 1},
    {ClassicRecordMenu::UpcomingLine, &Strings::RecordMenuUpcoming, nullptr, Dialog,
     &Record::ScheduledRecordDialog::ClassOf, 0},
    {ClassicRecordMenu::HistoryLine, &Strings::RecordMenuHistory, nullptr, Dialog,
     &Record::RecordedShowsDialog::ClassOf, 0},
    {ClassicRecordMenu::USBStatusLine, &Strings::RecordMenuUSBDiskStatus, nullptr, Dialog,
     "Record::USBDiskStatusDialog", 0},
    {ClassicRecordMenu::SpeedCheckLine, &Strings::RecordMenuUSBSpeedCheck, nullptr, Dialog,
     "Record::USBSpeedCheckDialog", 0},
    {ClassicRecordMenu::FormatLine, &Strings::RecordMenuUSBDiskFormat, nullptr, Dialog, USBDiskFormatName, 0},
    {ClassicRecordMenu::RecordAll1Line, &Strings::RecordMenuRecordAllTuner1, nullptr, Value, None,
     RuziRiv::OPTION_TYPE_TUNER1_RECORD_ALL},
    {ClassicRecordMenu::RecordAll2Line, &Strings::RecordMenuRecordAllTuner2, nullptr, Value, None,
     RuziRiv::OPTION_TYPE_TUNER2_RECORD_ALL},
    {ClassicRecordMenu::TimeshiftDurationLine, &Strings::TimeshiftMenuDuration, nullptr, Value, None,
     RuziRiv::OPTION_TYPE_TIMESHIFT_DURATION},
    {ClassicRecordMenu::TimeshiftStatusLine, &Strings::TimeshiftMenuStatus, nullptr, Dialog,
     "Record::TimeshiftStatusDialog", 0},
};
static_assert(RowsInPlace(RecordRows, ClassicRecordMenu::LineCount, 1), "each row stands where its name says");

constexpr ClassicRow ScheduleRows[] = {
    {ClassicScheduleRecordMenu::GuideLine, &Strings::RecordMenuProgramGuide, nullptr, Dialog, Guide, 0},
    {ClassicScheduleRecordMenu::ManualScheduleLine, &Strings::RecordMenuManualSchedule, nullptr, Dialog, TimerDialog,
     1},
};
static_assert(RowsInPlace(ScheduleRows, ClassicScheduleRecordMenu::LineCount, 1),
              "each row stands where its name says");

bool IsTunerSource(int32_t type)
{
    return type == VELK_SOURCE_TYPE_RF_TUNER || type == VELK_SOURCE_TYPE_RF_DIGITAL;
}

}  // namespace

ClassicMediaMenu::ClassicMediaMenu()
{
    BuildRows(MediaRows);
    OnSetPrevState(&ClassicMainMenu::ClassOf());
    OnSetNeedAdjustCurrentItemIndex(true);
    SetTitle(&Strings::SID_MEDIA_PLAYER);
}

void ClassicMediaMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    if (MenuSystem* menus = Menus())
        OnSetCurrentItemIndex(menus->GetMenuIndex(OnGetMenuLevel()));
    if (!MainApp::MediaBridge() || !MainApp::MediaBridge()->IsDmrConfiged()) {
        RemoveRow(Row(RendererSetupLine));
        if (OnGetCurrentItemIndex() > OnGetItemsNum())
            OnSetCurrentItemIndex(FirstItem);
    }
    ClassicSubMenu::Initialize(parameter);
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    if (settings->GetActiveNetAppStatus() && !settings->IsDemoFlash())
        Row(RendererSetupLine)->OnSetIsDisabled(true);
    ApplyCurrentItemIndex();
}

ClassicScheduleRecordMenu::ClassicScheduleRecordMenu()
{
    BuildRows(ScheduleRows);
    OnSetMenuLevel(3);
    OnSetPrevState(&ClassicRecordMenu::ClassOf());
    SetTitle(&Strings::MainMenuRecord, &Strings::RecordMenuScheduleRecordings);
}

void ClassicScheduleRecordMenu::ActivateManualSchedule(ClassicSubMenu* menu, ClassicSubMenuItem* row)
{
    Kit::NoCollection holding;
    // Reserves the free timer as the settings object's active timer.
    const int32_t id = MainApp::Settings().GetFirstAvailableTimerId();
    row->OnSetNextState(id < 0 ? &NonMenuSystem::DirectMessageBar::ClassOf() : &Record::RecordTimerDialog::ClassOf());
    auto* menus = Kit::Cast<MenuSystem>(menu->OnGetMenuSystem());
    if (!menus)
        return;
    MainApp::MessageAgent.Get()->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_CHANGE_APPEARANCE, nullptr, AppearanceInvisible),
        &ClassicMainMenu::ClassOf());
    menu->OnSetVisible(false);
    const int32_t value = id < 0 ? NonMenuSystem::DirectMsgTypeInvalidTimerId : row->OnGetOptionType();
    auto* state = Kit::New<SubSystem::State>(row->OnGetNextState(),
                                             Kit::New<RuziRiv::UserRefInt>(value, Constants::MSG_FROM_MENUSYSTEM));
    state->PrevState = &menu->GetClass();
    Primitives::KeyRoutingForm* form = menus->ChangeState(state);
    if (auto* timer = Kit::Cast<Record::RecordTimerDialog>(form)) {
        timer->OnSetIsUpdate(false);
        timer->ApplySourceType();
    } else if (auto* bar = Kit::Cast<NonMenuSystem::DirectMessageBar>(form)) {
        bar->IsShortcut = true;
    }
}

void ClassicScheduleRecordMenu::DoActivate(Kit::XObject* sender)
{
    if (sender && sender == Row(ManualScheduleLine))
        ActivateManualSchedule(this, Row(ManualScheduleLine));
    else
        ClassicSubMenu::DoActivate(sender);
}

ClassicRecordMenu::ClassicRecordMenu()
{
    BuildRows(RecordRows);
    OnSetPrevState(&ClassicMainMenu::ClassOf());
    OnSetNeedAdjustCurrentItemIndex(true);
    SetTitle(&Strings::MainMenuRecord);
}

void ClassicRecordMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    RemoveRow(Row(RecordAll1Line));
    RemoveRow(Row(RecordAll2Line));
    if (MenuSystem* menus = Menus())
        OnSetCurrentItemIndex(menus->GetMenuIndex(OnGetMenuLevel()));
    bool timeshifting = false;
    if (IsTunerSource(settings->GetSourceType(settings->GetCurrentSource(0))))
        timeshifting = settings->GetLiveTVState(settings->GetCurrentTunerId()) == RuziRiv::LiveTVState::Timeshift;
    else
        RemoveRow(Row(GuideLine));
    const bool recording = settings->GetLiveTVState(0) == RuziRiv::LiveTVState::Recording ||
                           settings->GetLiveTVState(1) == RuziRiv::LiveTVState::Recording;
    if (timeshifting) {
        RemoveRow(Row(TimeshiftDurationLine));
        RemoveRow(Row(SpeedCheckLine));
        RemoveRow(Row(FormatLine));
    } else {
        RemoveRow(Row(TimeshiftStatusLine));
        if (recording) {
            RemoveRow(Row(SpeedCheckLine));
            RemoveRow(Row(FormatLine));
        }
    }
    if (OnGetCurrentItemIndex() > OnGetItemsNum())
        OnSetCurrentItemIndex(FirstItem);
    ClassicSubMenu::Initialize(parameter);
    if (!settings->IsUSBDiskMounted()) {
        for (int32_t line : {USBStatusLine, SpeedCheckLine, FormatLine})
            Row(line)->OnSetNextState(Kit::FindClass(USBDiskErrorName));
    } else if (settings->IsPinExisting()) {
        Row(FormatLine)->OnSetNextState(&NonMenuSystem::EnterPinDialog::ClassOf());
        Row(FormatLine)->OnSetOptionType(NonMenuSystem::EnterPinTypeUSBDiskFormat);
    } else {
        Row(FormatLine)->OnSetNextState(Kit::FindClass(USBDiskFormatName));
    }
    ApplyCurrentItemIndex();
}

void ClassicRecordMenu::DoActivate(Kit::XObject* sender)
{
    if (sender && sender == Row(ManualScheduleLine))
        ClassicScheduleRecordMenu::ActivateManualSchedule(this, Row(ManualScheduleLine));
    else
        ClassicSubMenu::DoActivate(sender);
}

}  // namespace MenuSystem
