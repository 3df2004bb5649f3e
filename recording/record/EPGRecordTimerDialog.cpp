/*
 * Edits one timer set from the programme guide: whether it is active, how it repeats, and how
 * early it starts and how late it ends. The controls work on the timer buffered in the settings
 * object, and Done passes that buffer to SetTimer. Whoever opens the dialog sets IsUpdate,
 * StartTime and Duration first and then calls ApplySourceType, which fills or reads the buffer and
 * keeps a copy of it as OldTimer. Done ends in the conflict dialog, in a refusal that leaves this
 * dialog open, or in a stored schedule entry and the closing of the dialog.
 */
#include "recording/record/EPGRecordTimerDialog.h"

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/ChannelData.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optiondb/OptionTexts.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/options/OptionDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "recording/record/TimerRules.h"
#include "recording/record/TimerSave.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/RecordBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Record {

namespace {

using MainApp::Settings;

// The labelled controls, top to bottom: where the label and the control sit,
// the label, the help text and, for the option buttons, the option.
struct ControlRow {
    Kit::Point LabelAt;
    Kit::Rect Bounds;
    const Resources::StringConstant* Label;
    // Whether a colon is added to the label; the two margin labels go without.
    bool Colon;
    const Resources::StringConstant* Help;
    // 0 for the check box, which has no option.
    int32_t OptionType;
};

// The order has to match the Rows table and the control arrays in the constructor and in DoFocus,
// all of which are indexed by it.
enum Row { ActiveRow, TypeRow, StartEarlyRow, EndDelayRow, RowCount };

const ControlRow Rows[RowCount] = {
    {{50, 60}, {250, 60, 277, 87}, &Strings::SID_ACTIVE, true, &Strings::TimerHelpActive, 0},
    {{50, 102},
     {190, 102, 340, 129},
     &Strings::SID_TYPE,
     true,
     &Strings::TimerHelpType,
     RuziRiv::OPTION_TYPE_TIMER_TIMES_TYPE},
    {{50, 144},
     {190, 144, 340, 171},
     &Strings::GuideStartTimeLabel,
     false,
     &Strings::GuideHelpStartEarly,
     RuziRiv::OPTION_TYPE_TIMER_START_EARLY},
    {{50, 186},
     {190, 186, 340, 213},
     &Strings::GuideEndTimeLabel,
     false,
     &Strings::GuideHelpEndDelay,
     RuziRiv::OPTION_TYPE_TIMER_END_DELAY},
};

// Done alone in the middle of its row, or Done and Delete side by side.
constexpr int32_t ButtonTop = 236;
constexpr int32_t ButtonWidth = 110;
constexpr int32_t ButtonHeight = 27;
// Both arrangements share the centre 196: Done alone spans 141 to 251, while Done and Delete
// together span 55 to 337. A change of ButtonWidth needs new left edges here.
constexpr int32_t DoneAlone = 141;
constexpr int32_t DoneBeside = 55;
constexpr int32_t DeleteBeside = 227;
constexpr int32_t LineTop = 286;
constexpr Kit::Point InfoIconAt {310, 296};
constexpr int32_t TimeRangeWidth = 146;

Kit::Rect ButtonAt(int32_t left)
{
    return {left, ButtonTop, left + ButtonWidth, ButtonTop + ButtonHeight};
}

}  // namespace

EPGRecordTimerDialog::EPGRecordTimerDialog()
{
    OnSetWinID(WinIDs::WIN_ID_EPGRecordTimerDialog);
    OnSetLayer(128);
    // Over the guide, what shows half from under it hides.
    OnSetHidesCutViews(true);
    OnSetCaption("EPG Record Setting");
    OnSetFrameWidth(0);
    OnSetBounds({0, 0, Width, Height});
    IsShortcut = true;
    OnTimeOut = Kit::SlotOf(static_cast<NonMenuSystem::WidgetClass*>(this), &NonMenuSystem::WidgetClass::Exit);
    FrameImage->OnSetBitmap(&Bitmaps::MediaQuickMenuBg);
    CaptionText->OnSetEllipsis(true);

    TimeRange->OnSetFont(Fonts::BannerDescription);
    TimeRange->OnSetColor(Colors::DefaultTextColor);
    TimeRange->OnSetAlignH(Views::AlignRight);
    TimeRange->OnSetAlignV(Views::AlignMiddle);
    // Stands in until ApplySourceType writes the real range.
    TimeRange->OnSetString("09:30AM - 10:30AM");
    Add(TimeRange);

    // The null entry marks the row of the check box, which is not an option button and is handled
    // separately in the loop.
    RuziRiv::STBOptionButton* options[RowCount] = {nullptr, TypeButton, StartEarlyButton, EndDelayButton};
    for (int32_t row = 0; row < RowCount; ++row) {
        auto* label = Kit::New<Views::Text>();
        const ControlRow& at = Rows[row];
        // The label ends 4 before its control and is as high as the control's row; for the Type
        // row that is 50 to 186 across and 102 to 129 down.
        label->OnSetBounds({at.LabelAt.X, at.LabelAt.Y, at.Bounds.Left - 4, at.LabelAt.Y + 27});
        label->OnSetFont(Fonts::MediumFont);
        label->OnSetColor(Colors::DefaultTextColor);
        label->OnSetAlignV(Views::AlignMiddle);
        label->OnSetString(Text(*at.Label) + (at.Colon ? ":" : ""));
        Labels.Set(row, label);
        Add(label);
        ::Button::ButtonClass* control = options[row] ? static_cast<::Button::ButtonClass*>(options[row])
                                                      : static_cast<::Button::ButtonClass*>(ActiveBox.Get());
        control->OnSetBounds(at.Bounds);
        control->OnFocus = Kit::SlotOf(this, &EPGRecordTimerDialog::DoFocus);
        if (RuziRiv::STBOptionButton* option = options[row]) {
            // The values are chosen in the option dialog: left and right move
            // between the controls instead of stepping the value.
            option->ToggleIncreaseKey = 0;
            option->ToggleDecreaseKey = 0;
            option->OnActivate = Kit::SlotOf(this, &EPGRecordTimerDialog::DoActivate);
        }
        Add(control);
    }
    // First texts for the buttons; their option types are assigned later, by LoadOptions.
    TypeButton->OnSetValueString(OptionDatabase::TextOf(&OptionTexts::TimesEveryday));
    StartEarlyButton->OnSetValueString(Text(Strings::MarginOnTime));
    EndDelayButton->OnSetValueString(Text(Strings::MarginOnTime));
    ActiveBox->OnActivate = Kit::SlotOf(this, &EPGRecordTimerDialog::SetTimerActive);

    DoneButton->OnSetText(Text(Strings::SID_DONE));
    DoneButton->OnActivate = Kit::SlotOf(this, &EPGRecordTimerDialog::DoneSlot);
    DoneButton->OnFocus = Kit::SlotOf(this, &EPGRecordTimerDialog::DoFocus);
    DeleteButton->OnSetText(Text(Strings::SID_DELETE));
    DeleteButton->OnActivate = Kit::SlotOf(this, &EPGRecordTimerDialog::DeleteSlot);
    DeleteButton->OnFocus = Kit::SlotOf(this, &EPGRecordTimerDialog::DoFocus);
    Add(DoneButton);
    Add(DeleteButton);
    // Places Done alone in the middle and hides Delete, so the two buttons need no bounds of their
    // own before this.
    OnSetcanDelete(false);

    HelpLine->OnSetColor(Colors::DialogBorder);
    Add(HelpLine);
    InfoIcon->OnSetBitmap(&Bitmaps::RecordTimerInfo);
    InfoIcon->OnSetAutoSize(true);
    InfoIcon->OnSetOrigin(InfoIconAt);
    Add(InfoIcon);
    HelpText->OnSetFont(Fonts::BannerDescription);
    HelpText->OnSetColor(Colors::DefaultTextColor);
    Add(HelpText);
    // Called once all the children exist, since it sets the bounds of the time range, the line and
    // the help text.
    EPGRecordTimerDialog::Refresh();
    // The focus is set last, when the OnFocus slots are connected and DoFocus can show the
    // matching help.
    OnSetFocus(TypeButton);
}

void EPGRecordTimerDialog::Refresh()
{
    // The base has to lay out the caption first, because its bounds are read below to line up the
    // time range.
    ZornWidgetClass::Refresh();
    const int32_t width = OnGetSize().X;
    const int32_t rangeRight = width - 14;
    const Kit::Rect caption = CaptionText->OnGetBounds();
    // With a width of 400, for example, the range spans 240 to 386 and the title ends at 234, 6
    // before it.
    TimeRange->OnSetBounds({rangeRight - TimeRangeWidth, caption.Top, rangeRight, caption.Bottom});
    // The title gives way to the time range on the caption line.
    CaptionText->OnSetBounds({caption.Left, caption.Top, rangeRight - TimeRangeWidth - 6, caption.Bottom});
    HelpLine->OnSetBounds({10, LineTop, width - 10, LineTop + 1});
    HelpText->OnSetBounds({20, LineTop + 7, InfoIconAt.X - 10, OnGetSize().Y - 10});
}

void EPGRecordTimerDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    // A parameter without such a box leaves RecordSourceType as it was.
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr))
        RecordSourceType = box->Value;
}

void EPGRecordTimerDialog::OnSetIsUpdate(bool value)
{
    IsUpdate = value;
    DoneButton->OnSetText(Text(value ? Strings::SID_UPDATE : Strings::SID_DONE));
}

void EPGRecordTimerDialog::OnSetcanDelete(bool value)
{
    canDelete = value;
    // With Delete shown, Done moves to the left to make room; without it, Done goes back to the
    // middle.
    DoneButton->OnSetBounds(ButtonAt(value ? DoneBeside : DoneAlone));
    DeleteButton->OnSetBounds(ButtonAt(DeleteBeside));
    DeleteButton->OnSetVisible(value);
    // Besides being hidden, Delete is also disabled; HandleKeyDown tests canDelete as well before
    // it moves the focus there.
    DeleteButton->OnSetIsDisabled(!value);
    DeleteButton->OnSetEnabled(value);
}

void EPGRecordTimerDialog::ApplySourceType()
{
    RuziRiv::Wrapper& settings = Settings();
    // Set for new and stored timers alike; the rest depends on IsUpdate, which therefore has to be
    // set before this method is called.
    settings.OnSetTimerSourceType(RecordSourceGuide);
    if (!IsUpdate) {
        // A slot that never held a timer has no repeat type: the new timer
        // starts as Everyday, as the Type button shows.
        if (settings.OnGetTimerTimesType() == TimesTypeNone)
            settings.OnSetTimerTimesType(TimesTypeEveryday);
        ActiveBox->OnSetIsChecked(true);
        settings.OnSetEnableTimer(1);
        // The buffer gets a copy of the time, so that it and the dialog's StartTime stay separate
        // objects.
        settings.OnSetTimerStartTime(CopyTime(StartTime));
        settings.OnSetTimerDuration(Duration);
        // With ChannelPreset the tuner, channel and map already in the buffer are kept; otherwise
        // the timer records what is being watched now.
        if (!ChannelPreset) {
            settings.OnSetTimerSource(TimerSourceOfTuner(settings.GetCurrentTunerId()));
            settings.OnSetTimerChannel(settings.OnGetCurrentChannel());
            settings.OnSetTimerMapId(settings.OnGetAntCableIn());
        }
        settings.OnSetTimerStartEarly(settings.GetDefaultStartEarly());
        settings.OnSetTimerEndDelay(settings.GetDefaultEndDelay());
    } else {
        // For a stored timer the buffer is the source: its start replaces the one the opener set,
        // and its margins are kept instead of being reset to the defaults.
        StartTime = CopyTime(settings.OnGetTimerStartTime());
        ActiveBox->OnSetIsChecked(settings.OnGetEnableTimer() != 0);
    }
    TimeRange->OnSetString(TimeRangeText(StartTime, Duration));
    // Needs the final StartTime, which the branches above may have replaced.
    WriteDayMask(StartTime);
    LoadOptions();
    // Copied last, so that it holds the timer as the dialog first shows it, with all defaults
    // filled in. DoneSlot hands it to the conflict dialog or to StoreSchedule.
    OldTimer = CopyOfBufferedTimer();
}

void EPGRecordTimerDialog::LoadOptions()
{
    // Assigning the option type again, even the same one, is how DoValueChange has the buttons
    // take up a changed value.
    TypeButton->OnSetOptionType(Rows[TypeRow].OptionType);
    StartEarlyButton->OnSetOptionType(Rows[StartEarlyRow].OptionType);
    EndDelayButton->OnSetOptionType(Rows[EndDelayRow].OptionType);
}

void EPGRecordTimerDialog::DoActivate(Kit::XObject* sender)
{
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    auto* option = Kit::Cast<RuziRiv::OptionButton>(sender);
    if (!subsystem || !option)
        return;
    auto* state = Kit::New<SubSystem::State>(&NonMenuSystem::OptionDialog::ClassOf(),
                                             Kit::New<RuziRiv::UserRefInt>(option->OnGetOptionType(), OriginTag()));
    // The option dialog exists only once ChangeState has returned it, so the slot is connected
    // afterwards. If another form or none comes back, nothing is connected.
    if (auto* dialog = Kit::Cast<NonMenuSystem::OptionDialog>(subsystem->ChangeState(state)))
        dialog->OnValueChanged = Kit::SlotOf(this, &EPGRecordTimerDialog::DoValueChange);
}

void EPGRecordTimerDialog::DoValueChange(Kit::XObject*)
{
    LoadOptions();
    // The day mask is written again after each change, since the repeat type may be what was
    // changed.
    WriteDayMask(StartTime);
    ResetTimeout();
}

void EPGRecordTimerDialog::DoFocus(Kit::XObject* sender)
{
    if (sender == DoneButton.Get()) {
        HelpText->OnSetString(Text(Strings::GuideHelpDone));
        return;
    }
    if (sender == DeleteButton.Get()) {
        HelpText->OnSetString(Text(Strings::GuideHelpDelete));
        return;
    }
    const Kit::XObject* controls[RowCount] = {ActiveBox.Get(), TypeButton.Get(), StartEarlyButton.Get(),
                                              EndDelayButton.Get()};
    for (int32_t row = 0; row < RowCount; ++row)
        if (controls[row] == sender)
            HelpText->OnSetString(Text(*Rows[row].Help));
}

void EPGRecordTimerDialog::SetTimerActive(Kit::XObject*)
{
    // Written to the buffer at once, so DoneSlot does not have to read the check box.
    Settings().OnSetEnableTimer(ActiveBox->OnGetIsChecked() ? 1 : 0);
    ResetTimeout();
}

void EPGRecordTimerDialog::DoneSlot(Kit::XObject*)
{
    Kit::NoCollection holding;
    RuziRiv::Wrapper& settings = Settings();
    // Brings the day mask in the buffer up to date before SetTimer takes the timer.
    WriteDayMask(StartTime);
    const int32_t result = settings.SetTimer(nullptr);
    // This result is the conflict case: the choice passes to the conflict dialog, which gets all
    // it needs in the request, including this dialog as Owner. No schedule entry is stored on this
    // path and the dialog is not closed here.
    if (result == 39) {
        ConflictRequest request;
        request.IsUpdate = IsUpdate;
        request.StartTime = StartTime;
        request.Duration = Duration;
        request.Owner = this;
        request.Caption = Caption;
        request.OldTimer = OldTimer;
        OpenConflictDialog(this, RecordSourceType, request);
        return;
    }
    if (result != 0) {
        // A result for which RefusalMessage gives 0 shows nothing. Either way the dialog stays
        // open, so the user can change the settings and try again.
        if (const int32_t message = RefusalMessage(result))
            ShowMessageOver(message);
        return;
    }
    Kit::String title, description;
    // Fetches the texts for the schedule entry. The message id passed on with them is the one that
    // makes ScheduledRecordList read its focused row again.
    ScheduleTexts(RecordSourceType, title, description);
    // A new timer whose schedule entry cannot be made is reset: nothing is
    // recorded that the schedule does not know.
    if (!StoreSchedule(IsUpdate, OldTimer, title, description, Constants::MSG_UPDATE_RECORD_TYPE))
        return;
    // Only this source starts recording at once, and only after the schedule entry was stored; the
    // others wait for their start time.
    if (RecordSourceType == RecordSourceStart) {
        StartRecord();
        MainApp::MessageAgent.Get()->Dispatch(
            Kit::New<Structures::Message>(Constants::MSG_RECORD_CURRENT_SHOW, nullptr, 0), nullptr);
    }
    Close();
}

void EPGRecordTimerDialog::StartRecord()
{
    StartBufferedTimer();
}

void EPGRecordTimerDialog::DeleteSlot(Kit::XObject*)
{
    Kit::NoCollection holding;
    // Fetched before Close, because the dialog may no longer belong to a subsystem afterwards, and
    // the confirmation is shown through it.
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    Close();
    if (subsystem)
        subsystem->ShowConfirmDialog(NonMenuSystem::ConfirmTypeDeleteEPGRecord, Constants::MSG_FROM_NONMENUSYSTEM);
}

Kit::XObject* EPGRecordTimerDialog::HandleKeyDown(Core::KeyEvent& key)
{
    Core::View* focus = OnGetFocus();
    const bool onButtons = focus == DoneButton.Get() || focus == DeleteButton.Get();
    switch (key.Code) {
    case Core::KEY_ESCAPE:
    case Core::KEY_BACK:
    case Core::KEY_EXIT:
        // The leaving keys go to the base and return at once, without restarting the timeout.
        return ZornWidgetClass::HandleKeyDown(key);
    // From either button, up leads to the last option row, so Delete does not depend on what lies
    // above it.
    case Core::KEY_UP:
        if (onButtons)
            OnSetFocus(EndDelayButton);
        else
            SelectUpper();
        break;
    case Core::KEY_DOWN:
        SelectLower();
        break;
    case Core::KEY_LEFT:
        // Left of Delete is Done; from the other controls the base's selection decides.
        if (focus == DeleteButton.Get())
            OnSetFocus(DoneButton);
        else
            SelectLeft();
        break;
    case Core::KEY_RIGHT:
        // Right of Done is Delete, when there is one, and nothing else.
        if (focus == DoneButton.Get()) {
            if (canDelete)
                OnSetFocus(DeleteButton);
        } else {
            SelectRight();
        }
        break;
    default:
        // Every other key stays here.
        break;
    }
    // Reached by every key but the three leaving ones, including those that did nothing above.
    // Returning this dialog marks the key as handled.
    ResetTimeout();
    return this;
}

void EPGRecordTimerDialog::EnterPrevState()
{
    // The help bar is cleared while the subsystem can still be reached, before the dialog closes.
    if (NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem())
        subsystem->ClearHelpBar();
    Close();
}

}  // namespace Record
