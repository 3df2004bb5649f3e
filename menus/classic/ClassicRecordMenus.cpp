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

#include <array>

namespace MenuSystem {

namespace {

using enum RowKind;

constexpr RowTarget DeviceSelect {nullptr, "MediaPlayer::MediaDeviceSelectDialog"};
constexpr RowTarget Guide {&Channels::FullEPGDialog::ClassOf};
constexpr RowTarget TimerDialog {&Record::RecordTimerDialog::ClassOf};
constexpr const char* USBDiskErrorName = "Record::USBDiskErrorDialog";
constexpr const char* USBDiskFormatName = "Record::USBDiskFormatDialog";

constexpr int32_t AppearanceInvisible = 2;

const std::array<RowEntry, 8> MediaRows {{
    {&Strings::RecordMenuRecordings, nullptr, Dialog, DeviceSelect, 4},
    {&Strings::SID_VIDEO, nullptr, Dialog, DeviceSelect, 3},
    {&Strings::SID_PHOTO, nullptr, Dialog, DeviceSelect, 2},
    {&Strings::SID_MUSIC, nullptr, Dialog, DeviceSelect, 1},
    {&Strings::SID_DMR_SETUP, nullptr, Dialog, {nullptr, "MediaPlayer::MediaRenderSetupMenu"}, 0},
    {&Strings::RecordMenuForwardSkipTime, nullptr, Value, None, RuziRiv::OPTION_TYPE_FORWARD_SKIP_TIME},
    {&Strings::RecordMenuBackwardSkipTime, nullptr, Value, None, RuziRiv::OPTION_TYPE_BACKWARD_SKIP_TIME},
    {&Strings::RecordMenuUSBPopUpMessage, nullptr, Value, None, RuziRiv::OPTION_TYPE_POP_MESSAGE},
}};

enum RecordLine : int32_t {
    GuideLine = 1,
    USBStatusLine = 5,
    SpeedCheckLine = 6,
    FormatLine = 7,
    RecordAll1Line = 8,
    RecordAll2Line = 9,
    TimeshiftDurationLine = 10,
    TimeshiftStatusLine = 11,
};

const std::array<RowEntry, 11> RecordRows {{
    {&Strings::RecordMenuProgramGuide, nullptr, Dialog, Guide, 0},
    {&Strings::RecordMenuManualSchedule, nullptr, Dialog, TimerDialog, 1},
    {&Strings::RecordMenuUpcoming, nullptr, Dialog, {&Record::ScheduledRecordDialog::ClassOf}, 0},
    {&Strings::RecordMenuHistory, nullptr, Dialog, {&Record::RecordedShowsDialog::ClassOf}, 0},
    {&Strings::RecordMenuUSBDiskStatus, nullptr, Dialog, {nullptr, "Record::USBDiskStatusDialog"}, 0},
    {&Strings::RecordMenuUSBSpeedCheck, nullptr, Dialog, {nullptr, "Record::USBSpeedCheckDialog"}, 0},
    {&Strings::RecordMenuUSBDiskFormat, nullptr, Dialog, {nullptr, USBDiskFormatName}, 0},
    {&Strings::RecordMenuRecordAllTuner1, nullptr, Value, None, RuziRiv::OPTION_TYPE_TUNER1_RECORD_ALL},
    {&Strings::RecordMenuRecordAllTuner2, nullptr, Value, None, RuziRiv::OPTION_TYPE_TUNER2_RECORD_ALL},
    {&Strings::TimeshiftMenuDuration, nullptr, Value, None, RuziRiv::OPTION_TYPE_TIMESHIFT_DURATION},
    {&Strings::TimeshiftMenuStatus, nullptr, Dialog, {nullptr, "Record::TimeshiftStatusDialog"}, 0},
}};

const std::array<RowEntry, 2> ScheduleRows {{
    {&Strings::RecordMenuProgramGuide, nullptr, Dialog, Guide, 0},
    {&Strings::RecordMenuManualSchedule, nullptr, Dialog, TimerDialog, 1},
}};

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
        RemoveRow(Row(5));
        if (OnGetCurrentItemIndex() > OnGetItemsNum())
            OnSetCurrentItemIndex(1);
    }
    ClassicSubMenu::Initialize(parameter);
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    if (settings->GetActiveNetAppStatus() && !settings->IsDemoFlash())
        Row(5)->OnSetIsDisabled(true);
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
        OnSetCurrentItemIndex(1);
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
