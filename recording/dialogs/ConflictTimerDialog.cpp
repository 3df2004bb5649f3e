/*
 * Lays out a dialog that lists the timers clashing with a new or edited one, and carries out the
 * choice made on its buttons. The opener passes its values through TakeOver, while Initialize
 * loads the list and marks the shared conflict entries inactive. Moving the focus changes those
 * same entries through Preview, so DoneSlot works on the state the last preview left. A refused
 * new timer is rolled back through RestoreTimers and the dialog stays open; an accepted one goes
 * on through StoreSchedule to Leave.
 */
#include "recording/dialogs/ConflictTimerDialog.h"

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/ruziriv/ConflictTimerInfo.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "recording/record/TimerRules.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/RecordBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

#include <vector>

namespace Record {

namespace {

using MainApp::Settings;

// The column headers over the list: their text and left edge.
struct Header {
    const Resources::StringConstant* Text;
    int32_t Left;
};

// Keep the entries in ascending order of Left: the constructor ends each header just before the
// next one starts. The count of 7 is repeated in the constructor's loop and in the size of the
// Headers list.
constexpr Header Headers_[7] = {
    {&Strings::ChannelName, 134},     {&Strings::Time, 353},          {&Strings::Duration, 412},
    {&Strings::StartTimeColumn, 489}, {&Strings::EndTimeColumn, 589}, {&Strings::SID_TYPE, 697},
    {&Strings::SID_ACTIVE, 748},
};
constexpr int32_t HeaderTop = 124;
constexpr int32_t HeaderBottom = 148;

// The buttons left to right: where, their text and their help.
struct ButtonRow {
    Kit::Rect Bounds;
    const Resources::StringConstant* Text;
    const Resources::StringConstant* Help;
};

// The row index ties three places together: this table, the buttons array in the constructor and
// the comparison in DoFocus. Each uses 0 for Modify, 1 for Back and 2 for Cancel, so a reordering
// has to be made in all of them.
constexpr ButtonRow ButtonRows[3] = {
    {{211, 286, 321, 313}, &Strings::Modify, &Strings::ConflictHelpModify},
    {{361, 286, 471, 313}, &Strings::SID_BACK, &Strings::ConflictHelpBack},
    {{511, 286, 621, 313}, &Strings::SID_CANCEL, &Strings::ConflictHelpCancel},
};

}  // namespace

ConflictTimerDialog::ConflictTimerDialog()
{
    OnSetLayer(256);
    // Over the guide or a timer dialog, what shows half from under it hides.
    OnSetHidesCutViews(true);
    OnSetTimeOutValue(MenuTimeOut);
    // The member pointer belongs to WidgetClass, so the object is cast to that class for the two
    // to agree.
    OnTimeOut = Kit::SlotOf(static_cast<NonMenuSystem::WidgetClass*>(this), &NonMenuSystem::WidgetClass::Exit);
    OnSetCaption(Text(Strings::ManageConflictSchedules));
    OnSetFrameWidth(0);
    OnSetBounds({0, 0, Width, Height});
    FrameImage->OnSetBitmap(&Bitmaps::MediaQuickMenuBg);
    IsShortcut = true;

    AlertIcon->OnSetBitmap(&Bitmaps::RecordTimerAlert);
    AlertIcon->OnSetAutoSize(true);
    AlertIcon->OnSetOrigin({30, 60});
    Add(AlertIcon);
    WarningText->OnSetBounds({110, 70, 820, 110});
    WarningText->OnSetFont(Fonts::EPGListFont);
    WarningText->OnSetColor(Colors::DefaultTextColor);
    WarningText->OnSetString(Text(Strings::ConflictWarning));
    Add(WarningText);
    TimeRangeText->OnSetFont(Fonts::EPGListFont);
    TimeRangeText->OnSetColor(Colors::DefaultTextColor);
    TimeRangeText->OnSetAlignH(Views::AlignRight);
    TimeRangeText->OnSetAlignV(Views::AlignMiddle);
    TimeRangeText->OnSetString("09:30AM - 10:30AM");
    Add(TimeRangeText);
    for (int32_t i = 0; i < 7; ++i) {
        auto* header = Kit::New<Views::Text>();
        // A header ends 2 pixels before the next one: the first runs from 134 to 351. The last has
        // no neighbour and ends at 812, level with the two lines.
        const int32_t right = i + 1 < 7 ? Headers_[i + 1].Left - 2 : 812;
        header->OnSetBounds({Headers_[i].Left, HeaderTop, right, HeaderBottom});
        header->OnSetFont(Fonts::BannerDescription);
        header->OnSetColor(Colors::DialogInfoTextColor);
        header->OnSetEllipsis(true);
        header->OnSetString(Text(*Headers_[i].Text));
        Headers.Set(i, header);
        Add(header);
    }
    for (Views::Rectangle* line : {UpperLine.Get(), LowerLine.Get()}) {
        line->OnSetColor(Colors::DialogBorder);
        Add(line);
    }
    List->OnSetBounds(ListBounds);
    Add(List);
    RuziRiv::Button* buttons[3] = {ModifyButton, BackButton, CancelButton};
    for (int32_t i = 0; i < 3; ++i) {
        buttons[i]->OnSetBounds(ButtonRows[i].Bounds);
        buttons[i]->OnSetText(Text(*ButtonRows[i].Text));
        buttons[i]->OnFocus = Kit::SlotOf(this, &ConflictTimerDialog::DoFocus);
        Add(buttons[i]);
    }
    ModifyButton->OnActivate = Kit::SlotOf(this, &ConflictTimerDialog::DoneSlot);
    CancelButton->OnActivate = Kit::SlotOf(this, &ConflictTimerDialog::DoneSlot);
    BackButton->OnActivate = Kit::SlotOf(this, &ConflictTimerDialog::BackSlot);
    InfoIcon->OnSetBitmap(&Bitmaps::RecordTimerInfo);
    InfoIcon->OnSetAutoSize(true);
    Add(InfoIcon);
    HelpText->OnSetFont(Fonts::BannerDescription);
    HelpText->OnSetColor(Colors::DefaultTextColor);
    Add(HelpText);
    // Runs once the caption and the bounds are set, because the layout reads both. The qualified
    // name picks this class's version, which is also the one a virtual call would reach during
    // construction.
    ConflictTimerDialog::Refresh();
    OnSetFocus(ModifyButton);
}

void ConflictTimerDialog::Refresh()
{
    // The base goes first so that the caption bounds read next are the ones it leaves behind.
    ZornWidgetClass::Refresh();
    const Kit::Rect caption = CaptionText->OnGetBounds();
    // The time range takes the last 200 pixels of the caption's own box, so it follows the caption
    // when that moves. A caption ending at x 870 would put it from 670 to 870.
    TimeRangeText->OnSetBounds({caption.Right - 200, caption.Top, caption.Right, caption.Bottom});
    UpperLine->OnSetBounds({20, 150, 812, 151});
    LowerLine->OnSetBounds({20, 270, 812, 271});
    InfoIcon->OnSetOrigin({30, 340});
    // With the 900 by 450 size set in the constructor this gives a box from (70, 335) to (870,
    // 440).
    HelpText->OnSetBounds({70, 335, OnGetSize().X - 30, OnGetSize().Y - 10});
}

void ConflictTimerDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    // A missing parameter, or one whose data is of another type, leaves RecordSourceType as it
    // was, which is 1 in a new dialog.
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr))
        RecordSourceType = box->Value;
    List->Initialize(nullptr);
    // The entries change after the list was initialised, so the Reload below is needed for its
    // rows to show them inactive.
    if (RuziRiv::ConflictTimerInfo* conflicts = Settings().ConflictTimerList)
        conflicts->SetTimerActiveState(false);
    List->Reload();
}

void ConflictTimerDialog::OnSetIsUpdate(bool value)
{
    // The flag does more than pick the label: DoneSlot passes it to StoreSchedule together with
    // OldTimer.
    IsUpdate = value;
    ModifyButton->OnSetText(Text(value ? Strings::SID_UPDATE : Strings::Modify));
}

void ConflictTimerDialog::TakeOver(const ConflictRequest& request)
{
    OnSetIsUpdate(request.IsUpdate);
    StartTime = CopyTime(request.StartTime);
    Duration = request.Duration;
    Owner = request.Owner;
    // The caption, start time and duration must be in place before ApplySourceType, which reads
    // all three and may replace the caption.
    OnSetCaption(request.Caption);
    OldTimer = request.OldTimer;
    ApplySourceType();
}

void ConflictTimerDialog::ApplySourceType()
{
    TimeRangeText->OnSetString(Record::TimeRangeText(StartTime, Duration));
    // An empty caption and the NoTitle text both count as having no title; any other caption is
    // kept.
    if (Caption.Length() == 0 || Caption == Kit::String(NoTitle)) {
        RuziRiv::Wrapper& settings = Settings();
        Structures::TimerData* timer = settings.TimerRecord;
        // Source 0 names the first tuner and every other value the second. Without a TimerRecord
        // the channel part stays empty.
        const Kit::String tuner = Text(settings.OnGetTimerSource() == 0 ? Strings::Tuner1 : Strings::Tuner2);
        const Kit::String channel =
            timer ? settings.GetChannelNumberStr(true, timer->ChannelMajor, timer->ChannelMinor) : Kit::String();
        OnSetCaption(tuner + " - " + channel);
    }
}

// Sets opposite states: true enables the new timer (1) and makes the conflicting ones inactive,
// false disables it (0) and makes them active. Both are written to the shared settings, not just
// to the list, so they outlast the focus change and are still set when DoneSlot runs.
void ConflictTimerDialog::Preview(bool keepNew)
{
    Settings().OnSetEnableTimer(keepNew ? 1 : 0);
    if (RuziRiv::ConflictTimerInfo* conflicts = Settings().ConflictTimerList)
        conflicts->SetTimerActiveState(!keepNew);
    List->Reload();
}

void ConflictTimerDialog::DoFocus(Kit::XObject* sender)
{
    for (int32_t i = 0; i < 3; ++i)
        if (sender == (i == 0 ? ModifyButton.Get() : i == 1 ? BackButton.Get() : CancelButton.Get()))
            HelpText->OnSetString(Text(*ButtonRows[i].Help));
    // Back has no preview of its own. Moving from Cancel to Back changes the help text but leaves
    // the conflicting timers active, as Cancel set them.
    if (sender == ModifyButton.Get())
        Preview(true);
    else if (sender == CancelButton.Get())
        Preview(false);
}

void ConflictTimerDialog::Leave()
{
    Kit::NoCollection holding;
    Kit::Pin<NonMenuSystem::WidgetClass> owner = Owner.Get();
    // Without an owner only this dialog closes.
    if (owner)
        owner->EnterPrevState();
    Close();
}

// Pairs stored[i] with Events[i] by position alone, so the conflict list must keep its order
// between the capture in DoneSlot and this call. The loop ends at the shorter of the two, and a
// pair with a null on either side is skipped.
void ConflictTimerDialog::RestoreTimers(const std::vector<Kit::Pin<Structures::TimerData>>& stored)
{
    RuziRiv::Wrapper& settings = Settings();
    RuziRiv::ConflictTimerInfo* conflicts = settings.ConflictTimerList;
    if (!conflicts)
        return;
    // Buffering is off only while the stored timers are written. It is set to true afterwards,
    // whatever it was before; the early return above leaves it untouched.
    settings.TimerBuffered = false;
    for (int32_t i = 0; i < conflicts->NumEvents && i < static_cast<int32_t>(stored.size()); ++i) {
        RuziRiv::ConflictTimerData* entry = conflicts->Events[i];
        if (!entry || !entry->Timer || !stored[i])
            continue;
        settings.SetTimer(stored[i].Get());
        settings.DB_UpdateScheduledData(entry->Timer, stored[i].Get());
    }
    settings.TimerBuffered = true;
}

void ConflictTimerDialog::DoneSlot(Kit::XObject* sender)
{
    Kit::NoCollection holding;
    // Cancel calls neither UpdateAllTimers nor SetTimer, so it writes no timer from here.
    if (sender == CancelButton.Get()) {
        Leave();
        return;
    }
    RuziRiv::Wrapper& settings = Settings();
    RuziRiv::ConflictTimerInfo* conflicts = settings.ConflictTimerList;
    // The conflicting timers as they are stored now, to write back should
    // the new timer still be refused.
    std::vector<Kit::Pin<Structures::TimerData>> stored;
    if (conflicts) {
        // The capture has to come before UpdateAllTimers, or it would hold the changed timers and
        // RestoreTimers would have nothing to go back to. Buffering is off for the reads and on
        // again before the update.
        settings.TimerBuffered = false;
        for (int32_t i = 0; i < conflicts->NumEvents; ++i) {
            RuziRiv::ConflictTimerData* entry = conflicts->Events[i];
            // A null entry still adds a null, which keeps the positions aligned. Three entries
            // with an empty second one give timer, null, timer.
            stored.emplace_back(entry ? settings.GetTimer(entry->TimerId) : nullptr);
        }
        settings.TimerBuffered = true;
        conflicts->UpdateAllTimers();
    }
    // The conflicting timers are updated first so that the new one is tried against their changed
    // state. A result of 0 means it was accepted.
    const int32_t result = settings.SetTimer(nullptr);
    if (result != 0) {
        RestoreTimers(stored);
        // A message number of 0 means there is nothing to show. Either way the dialog stays open
        // for another choice.
        if (const int32_t message = RefusalMessage(result, NonMenuSystem::DirectMsgTypeTimerOverlap))
            ShowMessageOver(message);
        return;
    }
    Kit::String title, description;
    ScheduleTexts(RecordSourceType, title, description);
    // If storing fails, the dialog stays open and no recording is started.
    if (!StoreSchedule(IsUpdate, OldTimer, title, description, Constants::MSG_UPDATE_ALL_SCHEDULES))
        return;
    // Only this source type starts recording at once and sends the message about it; the others
    // just store the schedule.
    if (RecordSourceType == RecordSourceStart) {
        StartRecord();
        MainApp::MessageAgent.Get()->Dispatch(
            Kit::New<Structures::Message>(Constants::MSG_RECORD_CURRENT_SHOW, nullptr, 0), nullptr);
    }
    Leave();
}

void ConflictTimerDialog::StartRecord()
{
    StartBufferedTimer();
}

void ConflictTimerDialog::BackSlot(Kit::XObject*)
{
    EnterPrevState();
}

// Unlike Leave, this does not send the owner back as well, so the owner's screen remains
// underneath.
void ConflictTimerDialog::EnterPrevState()
{
    if (NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem())
        subsystem->ClearHelpBar();
    Close();
}

Kit::XObject* ConflictTimerDialog::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_UP:
    case Core::KEY_DOWN:
    case Core::KEY_PREVIOUS:
    case Core::KEY_NEXT:
        // The buttons hold the focus, so the list gets its movement keys by a direct call.
        List->HandleEvent(&key);
        break;
    case Core::KEY_LEFT:
        SelectLeft();
        break;
    case Core::KEY_RIGHT:
        SelectRight();
        break;
    case Core::KEY_ESCAPE:
    case Core::KEY_BACK:
    case Core::KEY_EXIT:
        // Returns before ResetTimeout, so the leaving keys do not restart the time-out here.
        return ZornWidgetClass::HandleKeyDown(key);
    default:
        break;
    }
    // Reached by the arrow and page keys and also by keys with no action, which therefore count as
    // handled and keep the dialog open longer.
    ResetTimeout();
    return this;
}

}  // namespace Record
