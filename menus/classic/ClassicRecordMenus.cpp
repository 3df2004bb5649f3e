/*
 * Builds the media, record and schedule pages and keeps the record page in step with the tuners
 * and the USB disk. ReadState takes a snapshot, TakeOutRows removes the rows that do not suit it,
 * and SetDiskTargets points the disk rows at the right dialogs. Shown_ holds the snapshot the page
 * was built from; when a message or a key press finds a different one, FollowState rebuilds the
 * rows. Manual scheduling has its own path, shared by the record and schedule pages.
 */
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
#include "menus/classic/ClassicOptionMenu.h"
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

// Four media rows open this one dialog and differ only in their last column, which runs from 4 for
// recordings down to 1 for music.
constexpr RowTarget DeviceSelect {"MediaPlayer::MediaDeviceSelectDialog"};
constexpr RowTarget Guide {&Channels::FullEPGDialog::ClassOf};
constexpr RowTarget TimerDialog {&Record::RecordTimerDialog::ClassOf};
// These classes are looked up by name at run time, so the text must match the registered name
// exactly.
constexpr const char* USBDiskErrorName = "Record::USBDiskErrorDialog";
constexpr const char* USBDiskFormatName = "Record::USBDiskFormatDialog";

// Parameters of MSG_CHANGE_APPEARANCE. The value pop-up sends the focus value when it hands the
// keys back, so both files must use the same number.
constexpr int32_t AppearanceVisible = 1;
constexpr int32_t AppearanceInvisible = 2;
constexpr int32_t AppearanceFocus = 3;

constexpr ClassicRow MediaRows[] = {
    {ClassicMediaMenu::RecordingsLine, nullptr, "Recordings", Dialog, DeviceSelect, 4},
    {ClassicMediaMenu::VideoLine, &Strings::SID_VIDEO, nullptr, Dialog, DeviceSelect, 3},
    {ClassicMediaMenu::PhotoLine, &Strings::SID_PHOTO, nullptr, Dialog, DeviceSelect, 2},
    {ClassicMediaMenu::MusicLine, &Strings::SID_MUSIC, nullptr, Dialog, DeviceSelect, 1},
    {ClassicMediaMenu::RendererSetupLine, &Strings::SID_DMR_SETUP, nullptr, Dialog, "MediaPlayer::MediaRenderSetupMenu",
     0},
    {ClassicMediaMenu::ForwardSkipLine, nullptr, "Forward Skip Time", Value, None,
     RuziRiv::OPTION_TYPE_FORWARD_SKIP_TIME},
    {ClassicMediaMenu::BackwardSkipLine, nullptr, "Backward Skip Time", Value, None,
     RuziRiv::OPTION_TYPE_BACKWARD_SKIP_TIME},
    {ClassicMediaMenu::PopUpMessageLine, nullptr, "USB Pop up Message", Value, None, RuziRiv::OPTION_TYPE_POP_MESSAGE},
};
static_assert(RowsInPlace(MediaRows, ClassicMediaMenu::LineCount, 1), "each row stands where its name says");

// The targets of the three USB rows are starting values that SetDiskTargets replaces. The
// timeshift duration and status rows are never shown together: TakeOutRows removes one of them.
constexpr ClassicRow RecordRows[] = {
    {ClassicRecordMenu::GuideLine, nullptr, "Program Guide", Dialog, Guide, 0},
    {ClassicRecordMenu::ManualScheduleLine, nullptr, "Manual Schedule", Dialog, TimerDialog, 1},
    {ClassicRecordMenu::UpcomingLine, nullptr, "Upcoming Recordings", Dialog, &Record::ScheduledRecordDialog::ClassOf,
     0},
    {ClassicRecordMenu::HistoryLine, nullptr, "Recording History", Dialog, &Record::RecordedShowsDialog::ClassOf, 0},
    {ClassicRecordMenu::USBStatusLine, &Strings::RecordMenuUSBDiskStatus, nullptr, Dialog,
     "Record::USBDiskStatusDialog", 0},
    {ClassicRecordMenu::SpeedCheckLine, nullptr, "USB Speed Check", Dialog, "Record::USBSpeedCheckDialog", 0},
    {ClassicRecordMenu::FormatLine, nullptr, "USB Disk Format", Dialog, USBDiskFormatName, 0},
    {ClassicRecordMenu::RecordAll1Line, nullptr, "Record All Tuner1", Value, None,
     RuziRiv::OPTION_TYPE_TUNER1_RECORD_ALL},
    {ClassicRecordMenu::RecordAll2Line, nullptr, "Record All Tuner2", Value, None,
     RuziRiv::OPTION_TYPE_TUNER2_RECORD_ALL},
    {ClassicRecordMenu::TimeshiftDurationLine, &Strings::TimeshiftMenuDuration, nullptr, Value, None,
     RuziRiv::OPTION_TYPE_TIMESHIFT_DURATION},
    {ClassicRecordMenu::TimeshiftStatusLine, &Strings::TimeshiftMenuStatus, nullptr, Dialog,
     "Record::TimeshiftStatusDialog", 0},
};
static_assert(RowsInPlace(RecordRows, ClassicRecordMenu::LineCount, 1), "each row stands where its name says");

constexpr ClassicRow ScheduleRows[] = {
    {ClassicScheduleRecordMenu::GuideLine, nullptr, "Program Guide", Dialog, Guide, 0},
    {ClassicScheduleRecordMenu::ManualScheduleLine, nullptr, "Manual Schedule", Dialog, TimerDialog, 1},
};
static_assert(RowsInPlace(ScheduleRows, ClassicScheduleRecordMenu::LineCount, 1),
              "each row stands where its name says");

// Both RF source types count as a tuner; any other type does not.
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
    // The subsystem remembers an index for each menu level. It is read before rows are removed, so
    // it may point past the end and is checked below.
    if (MenuSystem* menus = Menus())
        OnSetCurrentItemIndex(menus->GetMenuIndex(OnGetMenuLevel()));
    // A missing media bridge counts as a renderer that is not configured.
    if (!MainApp::MediaBridge() || !MainApp::MediaBridge()->IsDmrConfiged()) {
        RemoveRow(Row(RendererSetupLine));
        // With eight rows and one removed, a remembered index of 8 exceeds 7 and falls back to the
        // first row.
        if (OnGetCurrentItemIndex() > OnGetItemsNum())
            OnSetCurrentItemIndex(FirstItem);
    }
    ClassicSubMenu::Initialize(parameter);
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    // Row still finds the renderer line after its removal, so this needs no check whether the line
    // is shown.
    if (settings->GetActiveNetAppStatus() && !settings->IsDemoFlash())
        Row(RendererSetupLine)->OnSetIsDisabled(true);
    // Comes last, once the rows and their disabled state are settled.
    ApplyCurrentItemIndex();
}

ClassicScheduleRecordMenu::ClassicScheduleRecordMenu()
{
    BuildRows(ScheduleRows);
    OnSetMenuLevel(3);
    OnSetPrevState(&ClassicRecordMenu::ClassOf());
    OnSetLabelstring("Record - Schedule Recordings");
}

// Opens the timer dialog, or a message bar when no timer is free. It is static and takes the page
// and row as arguments, so that the record page can use it too. Both pointers must be valid.
void ClassicScheduleRecordMenu::ActivateManualSchedule(ClassicSubMenu* menu, ClassicSubMenuItem* row)
{
    Kit::NoCollection holding;
    // Reserves the free timer as the settings object's active timer.
    const int32_t id = MainApp::Settings().GetFirstAvailableTimerId();
    // A negative id means that no timer is free. The target is chosen anew on each activation, so
    // an earlier refusal does not stick to the row.
    row->OnSetNextState(id < 0 ? &NonMenuSystem::DirectMessageBar::ClassOf() : &Record::RecordTimerDialog::ClassOf());
    auto* menus = Kit::Cast<MenuSystem>(menu->OnGetMenuSystem());
    if (!menus)
        return;
    MainApp::MessageAgent.Get()->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_CHANGE_APPEARANCE, nullptr, AppearanceInvisible),
        &ClassicMainMenu::ClassOf());
    // The wheel and this page are hidden, not closed, before the new form opens.
    menu->OnSetVisible(false);
    // The number handed over is read according to the target: a message type for the bar, the
    // row's own option type, which is 1 in both tables, for the timer dialog.
    const int32_t value = id < 0 ? NonMenuSystem::DirectMsgTypeInvalidTimerId : row->OnGetOptionType();
    auto* state = Kit::New<SubSystem::State>(row->OnGetNextState(),
                                             Kit::New<RuziRiv::UserRefInt>(value, Constants::MSG_FROM_MENUSYSTEM));
    // Names the page the new form came from, so that it can lead back there.
    state->PrevState = &menu->GetClass();
    Primitives::KeyRoutingForm* form = menus->ChangeState(state);
    // The form that actually opened decides what is set up. If it is neither of the two kinds,
    // nothing more happens.
    if (auto* timer = Kit::Cast<Record::RecordTimerDialog>(form)) {
        timer->OnSetIsUpdate(false);
        timer->ApplySourceType();
    } else if (auto* bar = Kit::Cast<NonMenuSystem::DirectMessageBar>(form)) {
        bar->IsShortcut = true;
    }
}

void ClassicScheduleRecordMenu::DoActivate(Kit::XObject* sender)
{
    // A null sender goes to the base class and never matches the row.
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

// Collects everything the choice of rows depends on, so that two moments can be compared as whole
// values.
ClassicRecordMenu::PageState ClassicRecordMenu::ReadState()
{
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    PageState state;
    state.TunerSource = IsTunerSource(settings->GetSourceType(settings->GetCurrentSource(0)));
    // TunerSource must be set first: on other sources the current tuner's state is not asked for
    // and timeshift counts as off.
    state.Timeshifting =
        state.TunerSource && settings->GetLiveTVState(settings->GetCurrentTunerId()) == RuziRiv::LiveTVState::Timeshift;
    // Both tuners are checked whatever the current source is, since a recording can run while
    // another input is watched.
    state.Recording = settings->GetLiveTVState(0) == RuziRiv::LiveTVState::Recording ||
                      settings->GetLiveTVState(1) == RuziRiv::LiveTVState::Recording;
    return state;
}

// Only removes rows, so it expects the full table to be in place. On a tuner source with a
// recording and no timeshift it takes out both record-all rows, the timeshift status, the speed
// check and the format, which leaves six of eleven.
void ClassicRecordMenu::TakeOutRows(const PageState& state)
{
    RemoveRow(Row(RecordAll1Line));
    RemoveRow(Row(RecordAll2Line));
    if (!state.TunerSource)
        RemoveRow(Row(GuideLine));
    if (state.Timeshifting)
        RemoveRow(Row(TimeshiftDurationLine));
    else
        RemoveRow(Row(TimeshiftStatusLine));
    if (state.Timeshifting || state.Recording) {
        RemoveRow(Row(SpeedCheckLine));
        RemoveRow(Row(FormatLine));
    }
}

// Asks for the state of the disk on each call, and also sets rows that are not shown at present,
// so a row that comes back has a current target.
void ClassicRecordMenu::SetDiskTargets()
{
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    if (!settings->IsUSBDiskMounted()) {
        for (int32_t line : {USBStatusLine, SpeedCheckLine, FormatLine})
            Row(line)->OnSetNextState(Kit::FindClass(USBDiskErrorName));
        return;
    }
    Row(USBStatusLine)->OnSetNextState(Kit::FindClass("Record::USBDiskStatusDialog"));
    Row(SpeedCheckLine)->OnSetNextState(Kit::FindClass("Record::USBSpeedCheckDialog"));
    // With a PIN set, formatting leads through the PIN dialog, and the option type tells that
    // dialog what the PIN is for.
    if (settings->IsPinExisting()) {
        Row(FormatLine)->OnSetNextState(&NonMenuSystem::EnterPinDialog::ClassOf());
        Row(FormatLine)->OnSetOptionType(NonMenuSystem::EnterPinTypeUSBDiskFormat);
    } else {
        Row(FormatLine)->OnSetNextState(Kit::FindClass(USBDiskFormatName));
        // Clears the PIN type that an earlier call may have left on the row.
        Row(FormatLine)->OnSetOptionType(0);
    }
}

// The order matters: the remembered index is read, the rows are reduced, the index is checked
// against what is left, and only then does the base class set up the page. The index is applied at
// the end.
void ClassicRecordMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    if (MenuSystem* menus = Menus())
        OnSetCurrentItemIndex(menus->GetMenuIndex(OnGetMenuLevel()));
    // Kept for FollowState, which rebuilds only when a later snapshot differs from this one.
    Shown_ = ReadState();
    TakeOutRows(Shown_);
    if (OnGetCurrentItemIndex() > OnGetItemsNum())
        OnSetCurrentItemIndex(FirstItem);
    ClassicSubMenu::Initialize(parameter);
    SetDiskTargets();
    ApplyCurrentItemIndex();
}

// Returns true only when the rows were rebuilt, which tells DoActivate to drop the key press. A
// page that is not open or whose state is unchanged is left alone.
bool ClassicRecordMenu::FollowState()
{
    const PageState now = ReadState();
    if (now == Shown_ || !IsOpen())
        return false;
    Kit::NoCollection holding;
    StopTurn();
    // The keys go back to the page when its value pop-up had them.
    MenuSystem* menus = Menus();
    // Has to be read before CloseOptionMenu, since afterwards there is no pop-up left to compare
    // the focus with.
    const bool popUpHadKeys =
        menus && OnGetOptionMenu() && menus->OnGetFocus() == static_cast<Core::View*>(OnGetOptionMenu());
    CloseOptionMenu();
    // The row itself is remembered, because its index can change with the rows above it. The menu
    // index counts from 1 and ItemAt from 0.
    Forms::Ctrl* current = ItemAt(OnGetCurrentItemIndex() - 1);
    // All rows are taken out and added again, not just the missing ones, because a row added alone
    // would land behind the others instead of in its table place.
    for (int32_t i = 0; i < Rows.Count(); ++i)
        RemoveRow(Rows.At(i), false);
    for (int32_t i = 0; i < Rows.Count(); ++i)
        Add(Rows.At(i));
    // The count starts from the full table again before TakeOutRows lowers it.
    OnSetItemsNum(Rows.Count());
    Shown_ = now;
    TakeOutRows(now);
    // The rows shown, in table order: the row that had the focus keeps it.
    int32_t index = FirstItem;
    // If the guide row has gone and the history row was current, manual schedule counts 1,
    // upcoming 2 and history 3, so the index moves from 4 to 3. A current row that is itself gone
    // leaves the first row selected.
    for (int32_t i = 0, shown = 0; i < Rows.Count(); ++i) {
        if (IndexOfChild(Rows.At(i)) < 0)
            continue;
        ++shown;
        if (Rows.At(i) == current)
            index = shown;
    }
    OnSetCurrentItemIndex(index);
    PrepareWheel();
    // Targets and values are renewed before the index is applied, because focusing a value row
    // opens its pop-up.
    SetDiskTargets();
    LoadSettings();
    ApplyCurrentItemIndex();
    if (popUpHadKeys)
        menus->OnSetFocus(this);
    return true;
}

void ClassicRecordMenu::HandleMessage(Structures::Message* message)
{
    // A page hidden behind a dialog looks again when it shows: focusing a row
    // of a hidden page would open its value pop-up over the dialog.
    const bool showing = message && message->Id == Constants::MSG_CHANGE_APPEARANCE &&
                         (message->Param == AppearanceVisible || message->Param == AppearanceFocus);
    // Handled here in full and not passed to the base class. A hidden page ignores it and catches
    // up when it is shown.
    if (message && message->Id == Constants::MSG_RECORD_STATE_CHANGE) {
        if (OnGetVisible())
            FollowState();
        return;
    }
    // The base class acts on the appearance first, so the visibility test below sees the result.
    ClassicSubMenu::HandleMessage(message);
    if (showing && OnGetVisible())
        FollowState();
}

void ClassicRecordMenu::DoActivate(Kit::XObject* sender)
{
    // A row activated on rows the state has since changed is not acted on:
    // the viewer sees the page as it now is first.
    if (FollowState())
        return;
    // A stick pulled or plugged in since the page opened: the disk rows open
    // what the disk now allows.
    SetDiskTargets();
    // Needs its own path because the target depends on whether a timer is free at this moment.
    if (sender && sender == Row(ManualScheduleLine))
        ClassicScheduleRecordMenu::ActivateManualSchedule(this, Row(ManualScheduleLine));
    else
        ClassicSubMenu::DoActivate(sender);
}

}  // namespace MenuSystem
