/*
 * Offers a fixed list of recording lengths plus a manual timer and carries out the one chosen.
 * DoActivate turns the sender into an index, makes sure a timer is free and then branches on
 * DurationOf: a length goes to RecordNow, 0 to OpenManualTimer. RecordNow fills the timer fields
 * held by the settings wrapper, stores them with SetTimer, adds the schedule entry and only then
 * starts recording. A failure on that way leaves the dialog open with a message or the conflict
 * dialog.
 */
#include "recording/record/RecordOptionsDialog.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/ChannelData.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/Wrapper.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "recording/record/RecordTimerDialog.h"
#include "recording/record/TimerRules.h"
#include "recording/record/TimerSave.h"
#include "resources/bitmaps/InputBitmaps.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Record {

namespace {

using MainApp::Settings;

struct Choice {
    const Resources::StringConstant* Text;
    int32_t Seconds;  // 0: the manual timer
};

// A row's position is also the index of its button, so the table order is the order on screen.
// DoActivate recognises the manual timer by its 0 seconds alone, so no recording length may be 0.
constexpr Choice Choices[RecordOptionsDialog::ButtonCount] = {
    {&Strings::RecordNow30, 1800},   {&Strings::RecordNow60, 3600},        {&Strings::RecordNow120, 7200},
    {&Strings::RecordNow240, 14400}, {&Strings::CreateManualRecording, 0},
};

constexpr int32_t ButtonWidth = 300;
constexpr int32_t ButtonHeight = 27;

}  // namespace

RecordOptionsDialog::RecordOptionsDialog()
{
    OnSetWinID(WinIDs::WIN_ID_RecordOptionsDialog);
    OnSetLayer(128);
    OnSetFrameWidth(0);
    OnSetBounds({0, 0, Width, Height});
    OnSetCaption(Text(Strings::RecordOptions));
    for (int32_t i = 0; i < ButtonCount; ++i) {
        auto* button = Kit::New<RuziRiv::Button>();
        button->OnSetBounds({0, 0, ButtonWidth, ButtonHeight});
        button->Nonfocused_Bitmap = nullptr;
        button->Focused_Bitmap = &Bitmaps::CECInputDialogButtonFocus;
        button->OnSetText(Text(*Choices[i].Text));
        button->OnActivate = Kit::SlotOf(this, &RecordOptionsDialog::DoActivate);
        Buttons.Set(i, button);
        Add(button);
    }
    RecordOptionsDialog::Refresh();
    OnSetFocus(Buttons[0]);
}

int32_t RecordOptionsDialog::DurationOf(int32_t button)
{
    // An index out of range gives 0 as well, the same answer as the manual timer. Callers that
    // must tell the two apart check the index first, as DoActivate does.
    return button >= 0 && button < ButtonCount ? Choices[button].Seconds : 0;
}

void RecordOptionsDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    RuziRiv::Wrapper& settings = Settings();
    const int32_t channel = settings.OnGetCurrentChannel();
    OnSetCaption(Text(Strings::RecordOptions) + "     (" + Text(Strings::SID_CHANNEL) + " " +
                 settings.GetChannelNumberStr(true, Wrapper::SplitChannelNum(channel, true),
                                              Wrapper::SplitChannelNum(channel, false)) +
                 ")");
}

void RecordOptionsDialog::Refresh()
{
    ZornWidgetClass::Refresh();
    // The stack starts 14 below the divider and moves on by each button's height plus 4, so
    // buttons 27 high sit 31 apart. An unfilled slot takes no room.
    int32_t top = Divider->OnGetBounds().Bottom + 14;
    const int32_t left = (OnGetSize().X - ButtonWidth) / 2;
    for (int32_t i = 0; i < ButtonCount; ++i) {
        if (RuziRiv::Button* button = Buttons[i]) {
            const int32_t height = button->OnGetSize().Y;
            button->OnSetBounds({left, top, left + ButtonWidth, top + height});
            top += height + 4;
        }
    }
}

Kit::XObject* RecordOptionsDialog::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_UP || key.Code == Core::KEY_DOWN) {
        // Focus on something other than these buttons counts as the first one.
        int32_t at = 0;
        for (int32_t i = 0; i < ButtonCount; ++i)
            if (OnGetFocus() == Buttons[i])
                at = i;
        // Up is written as a step of 4 forward, which keeps the remainder from going negative:
        // from button 0, (0 + 4) % 5 gives 4, the last one.
        const int32_t step = key.Code == Core::KEY_UP ? ButtonCount - 1 : 1;
        OnSetFocus(Buttons[(at + step) % ButtonCount]);
        ResetTimeout();
        return this;
    }
    return ZornWidgetClass::HandleKeyDown(key);
}

void RecordOptionsDialog::EnterPrevState()
{
    Close();
}

void RecordOptionsDialog::DoActivate(Kit::XObject* sender)
{
    int32_t index = -1;
    for (int32_t i = 0; i < ButtonCount; ++i)
        if (sender == Buttons[i])
            index = i;
    if (index < 0)
        return;
    // Asked before the branch, so the manual timer is refused too when no timer is free. A
    // negative id means there is none.
    if (Settings().GetFirstAvailableTimerId() < 0) {
        Kit::NoCollection holding;
        ShowMessageOver(NonMenuSystem::DirectMsgTypeInvalidTimerId);
        Close();
        return;
    }
    if (DurationOf(index) == 0)
        OpenManualTimer();
    else
        RecordNow(DurationOf(index));
}

void RecordOptionsDialog::OpenManualTimer()
{
    Kit::NoCollection holding;
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    // Without a subsystem nothing can be opened, and this dialog stays up.
    if (!subsystem)
        return;
    auto* state =
        Kit::New<SubSystem::State>(&RecordTimerDialog::ClassOf(),
                                   Kit::New<RuziRiv::UserRefInt>(RecordSourceTimer, Constants::MSG_FROM_NONMENUSYSTEM));
    // The dialog's fields are set before ApplySourceType is called on it. If ChangeState yields
    // something other than a RecordTimerDialog, the set-up is skipped but this dialog closes all
    // the same.
    if (auto* dialog = Kit::Cast<RecordTimerDialog>(subsystem->ChangeState(state))) {
        dialog->IsShortcut = false;
        dialog->OnSetPrevState(&GetClass());
        dialog->OnSetNextState(nullptr);
        dialog->OnSetIsUpdate(false);
        dialog->ApplySourceType();
    }
    Close();
}

void RecordOptionsDialog::RecordNow(int32_t seconds)
{
    Kit::NoCollection holding;
    RuziRiv::Wrapper& settings = Settings();
    Structures::LocalTime* now = settings.GetCurrentTime();
    const int32_t tuner = settings.GetCurrentTunerId();
    // The setters down to OnSetEnableTimer fill the wrapper's timer fields. SetTimer below takes
    // no timer of its own, so a field left out here would keep whatever value it had.
    settings.OnSetTimerSourceType(RecordSourceTimer);
    settings.OnSetTimerTimesType(TimesTypeOnce);
    // Year and month are stored as offsets, from 1900 and from 0. The mask has a single bit for
    // the day: a weekday of 3 gives 1 << 3 = 8, and 7 folds to 0 and gives 1.
    settings.OnSetTimerDaysOfWeek(1 << (GetWeekDay(now->Year + 1900, now->Month + 1, now->Day) % 7));
    // The timer gets a copy, while now itself is still used for the conflict request.
    settings.OnSetTimerStartTime(CopyTime(now));
    settings.OnSetTimerDuration(seconds);
    settings.OnSetTimerSource(TimerSourceOfTuner(tuner));
    settings.OnSetTimerChannel(settings.OnGetCurrentChannel());
    settings.OnSetTimerMapId(settings.OnGetAntCableIn());
    settings.OnSetTimerStartEarly(settings.GetDefaultStartEarly());
    settings.OnSetTimerEndDelay(settings.GetDefaultEndDelay());
    settings.OnSetEnableTimer(1);

    // These texts stay when the guide has no current programme.
    Kit::String title = NoTitle;
    Kit::String description = NoTitle;
    if (Structures::EventInfo* programme = settings.DB_GetCurrentProgramInfo()) {
        title = programme->Title;
        description = programme->Description;
    }
    const int32_t result = settings.SetTimer(nullptr);
    // This result is the overlap with another timer: the request carries what the conflict dialog
    // needs, with this dialog as its owner, so this dialog must not close here.
    if (result == 39) {
        ConflictRequest request;
        request.StartTime = now;
        request.Duration = seconds;
        request.Owner = this;
        request.Caption = title;
        request.OldTimer = CopyOfBufferedTimer();
        OpenConflictDialog(this, RecordSourceStart, request);
        return;
    }
    // A timer or schedule entry the disk had no room for is told as the
    // disk's lack of room.
    if (result != 0) {
        // A result without a refusal text of its own falls back to the disk's message; if that is
        // 0 too, nothing is shown.
        const int32_t refusal = RefusalMessage(result);
        if (const int32_t message = refusal != 0 ? refusal : NoRoomMessage())
            ShowMessageOver(message);
        return;
    }
    if (!StoreSchedule(false, nullptr, title, description, Constants::MSG_UPDATE_RECORD_TYPE)) {
        if (const int32_t message = NoRoomMessage())
            ShowMessageOver(message);
        return;
    }
    // Reached only when both the timer and its schedule entry are stored, so nothing starts
    // recording without an entry.
    StartBufferedTimer();
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_RECORD_CURRENT_SHOW, nullptr, 0),
                                          nullptr);
    Close();
}

}  // namespace Record
