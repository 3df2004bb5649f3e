/*
 * Runs a one-row form for a recording timer: each control edits a value that goes into the
 * settings object's buffered timer, and Done has that buffer checked and stored. Opening loads the
 * option fields first and then posts the step that fills in start time, duration and defaults, so
 * the buffer is ready before Done is used. Activating a field opens its chooser, whose answer
 * comes back through DoValueChange or the Update methods. StartTime and Duration are the dialog's
 * working values, and changes to them are copied into the buffer. Closing puts the tuner source
 * back if the timer's source differs from the one found on entry.
 */
#include "recording/record/RecordTimerDialog.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optiondb/OptionTexts.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "facade/ruziriv/Wrapper.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/datetime/DateSettingDialog.h"
#include "nonmenu/datetime/MonthNames.h"
#include "nonmenu/datetime/TimeSettingDialog.h"
#include "nonmenu/options/OptionDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "recording/record/TimerDurationDialog.h"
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

// The controls in their row, then Done: where each sits, its label, its help
// and, for the option fields, the option it chooses.
struct ControlRow {
    Kit::Rect Bounds;
    // Null for Done, which has no label above it; the constructor's label loop stops before that
    // row and so never dereferences it.
    const Resources::StringConstant* Label;
    // Shown until the settings are read. The Active and Done rows do not use it, and Type takes
    // its first text from the option texts instead.
    const char* InitialText;
    const Resources::StringConstant* Help;
    // Zero where the control opens no option list.
    int32_t OptionType;
};

// The order is the order of Rows, of Labels and of the cases in Control, so a new field must be
// added to all of them. DoneRow has to stay behind the labelled fields, because the label loop
// runs up to it.
enum Row { ActiveRow, InputRow, ChannelRow, DateRow, TimeRow, DurationRow, TypeRow, DoneRow, RowCount };

const ControlRow Rows[RowCount] = {
    {{40, 90, 67, 117}, &Strings::SID_ACTIVE, "", &Strings::TimerHelpActive, 0},
    {{90, 90, 185, 117}, &Strings::SID_INPUT, "Tuner 1", &Strings::TimerHelpInput, RuziRiv::OPTION_TYPE_ONTIMER_INPUT},
    {{192, 90, 260, 117}, &Strings::ChNum, "222-222", &Strings::TimerHelpChannel, RuziRiv::OPTION_TYPE_ONTIMER_CHANNEL},
    {{270, 90, 380, 117}, &Strings::SID_DATE, "Jan 30, 2011", &Strings::TimerHelpDate, 0},
    {{390, 90, 470, 117}, &Strings::Time, "12:00PM", &Strings::TimerHelpTime, 0},
    {{480, 90, 550, 117}, &Strings::Duration, "1:00", &Strings::TimerHelpDuration, 0},
    {{560, 90, 670, 117}, &Strings::SID_TYPE, "", &Strings::TimerHelpType, RuziRiv::OPTION_TYPE_TIMER_TIMES_TYPE},
    {{420, 190, 530, 217}, nullptr, "", &Strings::TimerHelpDone, 0},
};

constexpr int32_t LabelTop = 50;
constexpr int32_t LabelBottom = 74;
constexpr Kit::Rect HelpBounds {90, 170, 830, 285};

// Pads with a leading zero, so 5 becomes 05.
Kit::String TwoDigits(int32_t value)
{
    return Kit::String::FromInt(value, 2, u'0');
}

// The row's buttons are narrow: their texts take the small font.
void StyleRowButton(RuziRiv::Button& button)
{
    button.Nonfocused_TextFont = Fonts::BannerDescription;
    button.Focused_TextFont = Fonts::BannerDescription;
    button.Disabled_TextFont = Fonts::BannerDescription;
}

// The date, time and duration buttons are the dialog buttons.
void StyleDialogButton(RuziRiv::Button& button)
{
    // The bitmaps differ from the option buttons, but the small font is shared, so this ends in
    // StyleRowButton.
    button.Nonfocused_Bitmap = &Bitmaps::DialogButtonNonfocus;
    button.Focused_Bitmap = &Bitmaps::DialogButtonFocus;
    StyleRowButton(button);
}

}  // namespace

RecordTimerDialog::RecordTimerDialog()
{
    OnSetWinID(WinIDs::WIN_ID_RecordTimerDialog);
    OnSetLayer(128);
    OnSetCaption(Text(Strings::RecordScheduleTimer));
    OnSetFrameWidth(0);
    OnSetBounds({0, 0, Width, Height});
    // The starting assumption is that a shortcut opened the dialog. Timeout, Done and
    // EnterPrevState all branch on this flag.
    IsShortcut = true;
    OnTimeOut = Kit::SlotOf(this, &RecordTimerDialog::ExitByTimeout);

    for (int32_t row = 0; row < DoneRow; ++row) {
        auto* label = Kit::New<Views::Text>();
        const Kit::Rect at = Rows[row].Bounds;
        // A label may be wider than its control: it runs to 4 pixels before the next control.
        // Active's label spans 40 to 86 although its box ends at 67. Type has no labelled
        // neighbour and gets 40 extra pixels, ending at 710.
        const int32_t right = row + 1 < DoneRow ? Rows[row + 1].Bounds.Left - 4 : at.Right + 40;
        label->OnSetBounds({at.Left, LabelTop, right, LabelBottom});
        label->OnSetFont(Fonts::BannerDescription);
        label->OnSetColor(Colors::DefaultTextColor);
        label->OnSetAlignV(Views::AlignMiddle);
        label->OnSetString(Text(*Rows[row].Label));
        Labels.Set(row, label);
        Add(label);
    }
    // LoadOptionItem finds the option's record by this type, and DoActivate passes it to the
    // option dialog, so it must be set before Initialize loads the buttons.
    InputButton->OptionType = Rows[InputRow].OptionType;
    ChannelButton->OptionType = Rows[ChannelRow].OptionType;
    TypeButton->OptionType = Rows[TypeRow].OptionType;
    // DoActivate opens whatever class is set here and ignores a button without one.
    InputButton->OnSetNextState(&NonMenuSystem::OptionDialog::ClassOf());
    ChannelButton->OnSetNextState(&NonMenuSystem::OptionDialog::ClassOf());
    TypeButton->OnSetNextState(&NonMenuSystem::OptionDialog::ClassOf());
    DateButton->OnSetNextState(&NonMenuSystem::DateSettingDialog::ClassOf());
    TimeButton->OnSetNextState(&NonMenuSystem::TimeSettingDialog::ClassOf());
    DurationButton->OnSetNextState(&TimerDurationDialog::ClassOf());
    for (RuziRiv::Button* button : {DateButton.Get(), TimeButton.Get(), DurationButton.Get()})
        StyleDialogButton(*button);
    for (RuziRiv::Button* button : {InputButton.Get(), ChannelButton.Get(), TypeButton.Get()})
        StyleRowButton(*button);
    DoneButton->OnSetText(Text(Strings::SID_DONE));
    ActiveBox->OnActivate = Kit::SlotOf(this, &RecordTimerDialog::SetTimerActive);
    DoneButton->OnActivate = Kit::SlotOf(this, &RecordTimerDialog::DoneSlot);
    for (int32_t row = 0; row < RowCount; ++row) {
        ::Button::ButtonClass* control = Control(row);
        control->OnSetBounds(Rows[row].Bounds);
        // Active and Done keep the slots given to them above; the fields between them share
        // DoActivate, which tells them apart by their next state.
        if (row != ActiveRow && row != DoneRow) {
            control->OnSetText(row == TypeRow ? OptionDatabase::TextOf(&OptionTexts::TimesEveryday)
                                              : Kit::String(Rows[row].InitialText));
            control->OnActivate = Kit::SlotOf(this, &RecordTimerDialog::DoActivate);
        }
        control->OnFocus = Kit::SlotOf(this, &RecordTimerDialog::DoFocus);
        Add(control);
    }
    for (Views::Rectangle* line : {UpperLine.Get(), LowerLine.Get()}) {
        line->OnSetColor(Colors::DialogBorder);
        Add(line);
    }
    InfoIcon->OnSetBitmap(&Bitmaps::RecordTimerInfo);
    InfoIcon->OnSetAutoSize(true);
    Add(InfoIcon);
    HelpText->OnSetFont(Fonts::BannerDescription);
    HelpText->OnSetColor(Colors::DefaultTextColor);
    Add(HelpText);
    // Called with the class name because virtual calls in a constructor do not reach a derived
    // class; this places the lines, icon and help text once.
    RecordTimerDialog::Refresh();
    // Comes last, when the controls have been added and their focus slots are connected.
    OnSetFocus(ActiveBox);
}

::Button::ButtonClass* RecordTimerDialog::Control(int32_t row)
{
    // Maps a row number to its member, so that the loops over the table can reach the controls.
    // Any number outside the listed cases gives Done.
    switch (row) {
    case ActiveRow:
        return ActiveBox;
    case InputRow:
        return InputButton;
    case ChannelRow:
        return ChannelButton;
    case DateRow:
        return DateButton;
    case TimeRow:
        return TimeButton;
    case DurationRow:
        return DurationButton;
    case TypeRow:
        return TypeButton;
    default:
        return DoneButton;
    }
}

int32_t RecordTimerDialog::RowOf(Kit::XObject* control)
{
    // Searches the rows through Control and compares pointers. An object that is not one of the
    // row's controls, null included, gives -1, which DoFocus relies on.
    for (int32_t row = 0; row < RowCount; ++row)
        if (Control(row) == control)
            return row;
    return -1;
}

void RecordTimerDialog::Refresh()
{
    ZornWidgetClass::Refresh();
    const int32_t width = OnGetSize().X;
    // The lines end 10 pixels from the right edge but never beyond 930: a width of 720 gives 710,
    // a width of 960 gives 930 rather than 950.
    const int32_t right = width - 10 < 930 ? width - 10 : 930;
    UpperLine->OnSetBounds({10, 80, right, 81});
    LowerLine->OnSetBounds({10, 160, right, 161});
    InfoIcon->OnSetOrigin({40, 175});
    HelpText->OnSetBounds({HelpBounds.Left, 225, width - 30, OnGetSize().Y - 10});
}

void RecordTimerDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    // Without a parameter, or with data of another type, RecordSourceType keeps its value.
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr))
        RecordSourceType = box->Value;
    RuziRiv::WidgetManager* widgets = MainApp::WidgetManager.Get();
    // One of these three forms being present is enough to change the background.
    if (widgets->FindForm(WinIDs::WIN_ID_FullEPGDialog) || widgets->FindForm(WinIDs::WIN_ID_RecordedShowsDialog) ||
        widgets->FindForm(WinIDs::WIN_ID_ScheduledRecordDialog))
        FrameImage->OnSetBitmap(&Bitmaps::MediaQuickMenuBg);
    // Remembered before anything here can switch the source; Close compares against it.
    EntrySource = Settings().GetCurrentSource(0);
    // While IsLoading is set, LoadOptionItem also initializes each option record. Clearing it
    // afterwards keeps later reloads from doing so again, except where DoValueChange asks for it.
    if (IsLoading) {
        LoadOptionItem(TypeButton);
        LoadOptionItem(InputButton);
        LoadOptionItem(ChannelButton);
        IsLoading = false;
    }
    // Posted rather than called, so the code that opens the dialog can still set its update mode
    // and values before they are applied.
    Kit::PostSignal(Kit::SlotOf(this, &RecordTimerDialog::ApplyIfNotApplied), this);
}

void RecordTimerDialog::ApplyIfNotApplied(Kit::XObject*)
{
    // Does nothing if the values were applied in the meantime, which would otherwise overwrite
    // them, or if the dialog closed before the signal arrived.
    if (!Applied_ && IsOpen())
        ApplySourceType();
}

void RecordTimerDialog::OnSetIsUpdate(bool value)
{
    // Has to be set before ApplySourceType runs, since that chooses between a new timer's defaults
    // and the existing values by this flag.
    IsUpdate = value;
    DoneButton->OnSetText(Text(value ? Strings::SID_UPDATE : Strings::SID_DONE));
}

void RecordTimerDialog::LoadOptionItem(Network::OptionButton* button)
{
    OptionDatabase::OptionDataClass* record = MainApp::OptionDB.Get()->GetOptionData(button->OptionType);
    // Without a record for the option the button keeps the text it has.
    if (!record)
        return;
    if (IsLoading)
        record->Initialize();
    // Read and write back: the settings object's corrections of the buffered
    // timer (a missing source, channel or map) are stored in the buffer.
    record->ReadSetting();
    record->WriteSetting();
    // Turns the corrected value into a list position; the check below depends on it, so it must
    // follow the write and the read.
    record->Val2Id();
    if (button == ChannelButton && record->Id == OptionDatabase::OptionDataClass::UnknownId && record->Num > 0) {
        // A channel the input's list does not offer (the other tuner's, an
        // analogue one) would be saved unseen: the timer takes the list's
        // first channel, the one the button then shows.
        record->Id = 0;
        record->Id2Value();
        record->WriteSetting();
    }
    // Fetches the data for the final Id, so the button shows what was stored, including a replaced
    // channel.
    record->GetData();
    if (auto* courier = Kit::Cast<OptionDatabase::OptionCourier>(record->Courier.Get()))
        button->OnSetText(courier->Text);
}

void RecordTimerDialog::SetButtonEnable(::Button::ButtonClass* button, bool enabled)
{
    // Leaves a control already in the wanted state untouched. The two properties below are
    // opposites and must change together.
    if (button->OnGetEnabled() == enabled)
        return;
    button->OnSetIsDisabled(!enabled);
    button->OnSetEnabled(enabled);
}

void RecordTimerDialog::RefreshGrayout()
{
    const int32_t type = Settings().OnGetTimerTimesType();
    // The date matters for a single recording and for a weekly one, which takes its weekday from
    // it. For the other repeat types the button is disabled, and HandleKeyDown steps over it.
    SetButtonEnable(DateButton, type == TimesTypeOnce || type == TimesTypeWeekly);
    for (::Button::ButtonClass* button :
         {static_cast<::Button::ButtonClass*>(TimeButton.Get()), static_cast<::Button::ButtonClass*>(InputButton.Get()),
          static_cast<::Button::ButtonClass*>(ChannelButton.Get()),
          static_cast<::Button::ButtonClass*>(DurationButton.Get())})
        SetButtonEnable(button, true);
}

void RecordTimerDialog::ApplySourceType()
{
    // Set first, so that the posted ApplyIfNotApplied finds the work done.
    Applied_ = true;
    RuziRiv::Wrapper& settings = Settings();
    RefreshGrayout();
    settings.OnSetTimerSourceType(RecordSourceTimer);
    if (!IsUpdate) {
        // A slot that never held a timer has no repeat type: the new timer
        // starts as Everyday, as the Type button shows.
        if (settings.OnGetTimerTimesType() == TimesTypeNone) {
            settings.OnSetTimerTimesType(TimesTypeEveryday);
            LoadOptionItem(TypeButton);
            RefreshGrayout();
        }
        // A new timer starts at the current time with the default duration; an update skips this
        // and keeps the StartTime and Duration it already has.
        StartTime = settings.GetCurrentTime();
        Duration = NewTimerDuration;
        ActiveBox->OnSetIsChecked(true);
        // Writes the checked state into the buffer and restarts the timeout.
        SetTimerActive();
    } else {
        ActiveBox->OnSetIsChecked(settings.OnGetEnableTimer() != 0);
    }
    // The buffer gets a copy, so later edits of StartTime reach it only through the Update
    // methods.
    settings.OnSetTimerStartTime(CopyTime(StartTime));
    settings.OnSetTimerDuration(Duration);
    ShowDate();
    ShowTime();
    ShowDuration();
    // Needs the repeat type settled above, so it comes after the Everyday default.
    WriteDayMask(StartTime);
    // The defaults replace the early start and end delay for updates as well.
    settings.OnSetTimerStartEarly(settings.GetDefaultStartEarly());
    settings.OnSetTimerEndDelay(settings.GetDefaultEndDelay());
    // Taken last, after the defaults and corrections are in the buffer. DoneSlot hands it on as
    // the timer before the user's edits.
    OldTimer = CopyOfBufferedTimer();
}

void RecordTimerDialog::ShowDate()
{
    if (!StartTime)
        return;
    // The year is counted from 1900, so 111 shows as 2011. The month goes to MonthName as stored,
    // counting from zero.
    DateButton->OnSetText(NonMenuSystem::MonthName(StartTime->Month) + " " + Kit::String::FromInt(StartTime->Day) +
                          ", " + Kit::String::FromInt(StartTime->Year + 1900));
}

void RecordTimerDialog::ShowTime()
{
    if (StartTime)
        TimeButton->OnSetText(Wrapper::GetTimeAMPM(StartTime->Hour, StartTime->Minute));
}

void RecordTimerDialog::ShowDuration()
{
    // Duration is in seconds: 5400 gives 1 hour, and 90 minutes modulo 60 gives 30, shown as
    // 01:30.
    DurationButton->OnSetText(TwoDigits(Duration / 3600) + ":" + TwoDigits((Duration / 60) % 60));
}

void RecordTimerDialog::UpdateDateSettings(int32_t month, int32_t day, int32_t year)
{
    if (!StartTime)
        StartTime = Settings().GetCurrentTime();
    StartTime->Day = day;
    StartTime->Month = month;
    // Year arrives in full, so 2011 is stored as 111; the month is stored as it comes, the same
    // form DoActivate gives the date dialog.
    StartTime->Year = year - 1900;
    ShowDate();
    Settings().OnSetTimerStartTime(CopyTime(StartTime));
}

void RecordTimerDialog::UpdateTimeSettings(int32_t hour, int32_t minute, const Kit::String& ampm)
{
    // With no start time yet, the current time supplies the date that goes with the new hour and
    // minute.
    if (!StartTime)
        StartTime = Settings().GetCurrentTime();
    TimeButton->OnSetText(TwoDigits(hour) + ":" + TwoDigits(minute) + ampm);
    StartTime->Minute = minute;
    // Accepts the plain English marks as well as the strings of the current language.
    const bool am = ampm == Kit::String("AM") || ampm == Text(Strings::SID_AM);
    const bool pm = ampm == Kit::String("PM") || ampm == Text(Strings::SID_PM);
    // Converts to 24 hours: 12 AM becomes 0 and 7 PM becomes 19. The last branch keeps 12 PM at 12
    // and the morning hours 1 to 11 as they are, and also takes an hour that has no recognised
    // mark.
    if (am && hour == 12)
        StartTime->Hour = 0;
    else if (pm && hour >= 1 && hour <= 11)
        StartTime->Hour = hour + 12;
    else
        StartTime->Hour = hour;
    Settings().OnSetTimerStartTime(CopyTime(StartTime));
}

void RecordTimerDialog::UpdateDuration(int32_t hours, int32_t minutes)
{
    DurationButton->OnSetText(TwoDigits(hours) + ":" + TwoDigits(minutes));
    // The reverse of ShowDuration: 1 hour 30 minutes is 90 minutes, stored as 5400 seconds.
    Duration = (hours * 60 + minutes) * 60;
    Settings().OnSetTimerDuration(Duration);
}

void RecordTimerDialog::ApplyCurrentChannel()
{
    RuziRiv::Wrapper& settings = Settings();
    if (Structures::VirtualChannel* channel =
            settings.GetTempCurrentChannel(settings.OnGetTimerSource() != 0 ? 1 : 0, settings.OnGetTimerMapId()))
        settings.OnSetTimerChannel(Wrapper::UniteChannelNum(channel->Major, channel->Minor));
}

void RecordTimerDialog::DoValueChange(Kit::XObject* sender)
{
    auto* dialog = Kit::Cast<NonMenuSystem::OptionDialog>(sender);
    if (!dialog)
        return;
    const int32_t option = dialog->OptionType;
    if (option == RuziRiv::OPTION_TYPE_TIMER_TIMES_TYPE) {
        LoadOptionItem(TypeButton);
        RefreshGrayout();
    } else if (option == RuziRiv::OPTION_TYPE_ONTIMER_INPUT) {
        // The order matters: the new input is stored, the source is switched to it, and its
        // current channel goes into the timer before the channel button reads it back.
        LoadOptionItem(InputButton);
        RuziRiv::Wrapper& settings = Settings();
        settings.SetSourceRecord(settings.OnGetTimerSource());
        ApplyCurrentChannel();
        // Makes LoadOptionItem initialize the channel record again, because the channels on offer
        // depend on the input just chosen.
        IsLoading = true;
        LoadOptionItem(ChannelButton);
        IsLoading = false;
    } else if (option == RuziRiv::OPTION_TYPE_ONTIMER_CHANNEL) {
        // The dialog has already changed the option, so only the button's own record is read
        // again.
        LoadOptionItem(ChannelButton);
    }
}

void RecordTimerDialog::SetTimerActive(Kit::XObject*)
{
    Settings().OnSetEnableTimer(ActiveBox->OnGetIsChecked() ? 1 : 0);
    ResetTimeout();
}

void RecordTimerDialog::DoActivate(Kit::XObject* sender)
{
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    auto* button = Kit::Cast<::Button::ButtonClass>(sender);
    if (!subsystem || !button || !button->OnGetNextState())
        return;
    auto* option = Kit::Cast<Network::OptionButton>(sender);
    // The dialog being opened receives the option type as its parameter; date, time and duration
    // are not option buttons and pass 0.
    const int32_t value = option ? option->OptionType : 0;
    auto* state =
        Kit::New<SubSystem::State>(button->OnGetNextState(), Kit::New<RuziRiv::UserRefInt>(value, OriginTag()));
    Primitives::KeyRoutingForm* form = subsystem->ChangeState(state);
    // The form's class decides how the answer returns: an option dialog signals DoValueChange,
    // while the other three are given this dialog as Owner and the values to start from.
    if (auto* options = Kit::Cast<NonMenuSystem::OptionDialog>(form)) {
        options->OnValueChanged = Kit::SlotOf(this, &RecordTimerDialog::DoValueChange);
    } else if (auto* date = Kit::Cast<NonMenuSystem::DateSettingDialog>(form)) {
        // If no start time is set, the chooser starts from the current time; StartTime itself
        // stays unset until an Update method fills it.
        Structures::LocalTime* start = StartTime ? StartTime.Get() : Settings().GetCurrentTime();
        date->Owner = this;
        date->OnSetMonthVal(start->Month);
        date->OnSetDateVal(start->Day);
        date->OnSetYearVal(start->Year + 1900);
    } else if (auto* time = Kit::Cast<NonMenuSystem::TimeSettingDialog>(form)) {
        Structures::LocalTime* start = StartTime ? StartTime.Get() : Settings().GetCurrentTime();
        // The dialog works in 12-hour time: a stored 19 is offered as 7 with the PM choice, which
        // is 1.
        const Wrapper::ClockHour clock = Wrapper::Convert24HourToAMPM(start->Hour);
        time->Owner = this;
        time->OnSetMinVal(start->Minute);
        time->OnSetHourVal(clock.Hour);
        time->OnSetAMPMVal(clock.IsAM ? 0 : 1);
    } else if (auto* duration = Kit::Cast<TimerDurationDialog>(form)) {
        duration->Owner = this;
        duration->OnSetHourVal(Duration / 3600);
        duration->OnSetMinVal((Duration / 60) % 60);
    }
}

Kit::String RecordTimerDialog::ScheduleSummary()
{
    RuziRiv::Wrapper& settings = Settings();
    // GetWeekDay takes a full year and a month counted from 1, unlike the stored fields, hence the
    // two additions.
    const int32_t weekDay = StartTime ? GetWeekDay(StartTime->Year + 1900, StartTime->Month + 1, StartTime->Day) : 0;
    const Kit::String repeat = RepeatText(settings.OnGetTimerTimesType(), weekDay, DateButton->OnGetText());
    return Text(Strings::NewScheduleTime) + repeat + Text(Strings::RepeatAt) + TimeRangeText(StartTime, Duration) +
           "\n" + Text(Strings::TimerHelpDone);
}

void RecordTimerDialog::DoFocus(Kit::XObject* sender)
{
    const int32_t row = RowOf(sender);
    if (row < 0)
        return;
    // Done's text is built each time it gets focus, so it reflects the fields as they are now; the
    // other rows show fixed help.
    HelpText->OnSetString(row == DoneRow ? ScheduleSummary() : Text(*Rows[row].Help));
}

void RecordTimerDialog::DoneSlot(Kit::XObject*)
{
    RuziRiv::Wrapper& settings = Settings();
    // Written again because the date or repeat type may have changed since the dialog opened, and
    // SetTimer must see the matching days.
    WriteDayMask(StartTime);
    Structures::TimerData* timer = settings.TimerRecord;
    // A major number below 1 is refused before the timer is set, and the dialog stays open for
    // another choice.
    if (timer && timer->ChannelMajor < 1) {
        ShowMessageOver(NonMenuSystem::DirectMsgTypeInvalidTimerChannel);
        return;
    }
    const int32_t result = settings.SetTimer(nullptr);
    // This result leads to the conflict dialog, which gets everything needed to finish the job
    // from there, including the timer before the edits. Nothing is stored here.
    if (result == 39) {
        ConflictRequest request;
        request.IsUpdate = IsUpdate;
        request.StartTime = StartTime;
        request.Duration = Duration;
        request.Owner = this;
        if (Structures::EventInfo* programme = settings.DB_GetCurrentProgramInfo())
            request.Caption = programme->Title;
        request.OldTimer = OldTimer;
        OpenConflictDialog(this, RecordSourceType, request);
        return;
    }
    if (result != 0) {
        // A result without a message of its own ends the attempt silently; either way the dialog
        // stays open.
        if (const int32_t message = RefusalMessage(result))
            ShowMessageOver(message);
        return;
    }
    // The timer must be stored before an immediate recording is considered; if storing fails, the
    // dialog stays open.
    if (!StoreSchedule(IsUpdate, OldTimer, NoTitle, NoTitle, Constants::MSG_UPDATE_RECORD_TYPE))
        return;
    if (settings.OnGetEnableTimer() != 0) {
        Structures::LocalTime* now = settings.GetCurrentTime();
        StartTime = now;
        Structures::LocalTime* start = settings.OnGetTimerStartTime();
        if (now && start &&
            StartsNow(start->Hour * 60 + start->Minute, settings.OnGetTimerDuration(), settings.OnGetTimerEndDelay(),
                      settings.OnGetTimerStartEarly(), now->Hour * 60 + now->Minute, now->WeekDay,
                      settings.OnGetTimerDaysOfWeek()))
            StartRecord();
    }
    // A shortcut dialog leaves through EnterPrevState, which closes it and returns to the menus.
    if (IsShortcut)
        EnterPrevState();
    else
        Close();
}

void RecordTimerDialog::StartRecord()
{
    StartBufferedTimer();
}

Kit::XObject* RecordTimerDialog::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_ESCAPE:
    case Core::KEY_BACK:
    case Core::KEY_EXIT:
        // Leaving is left to the base class, and the timeout is not restarted.
        return ZornWidgetClass::HandleKeyDown(key);
    case Core::KEY_FUNC2:
        // The one key answered with null instead of being kept by this dialog.
        return nullptr;
    case Core::KEY_UP:
        SelectUpper();
        break;
    case Core::KEY_DOWN:
        SelectLower();
        break;
    case Core::KEY_LEFT:
        // Time's left neighbour is chosen explicitly when the date is enabled; otherwise the
        // general search decides.
        if (OnGetFocus() == TimeButton.Get() && DateButton->OnGetEnabled())
            OnSetFocus(DateButton);
        else
            SelectLeft();
        break;
    case Core::KEY_RIGHT:
        // With the date disabled, Right from Channel would have no enabled direct neighbour, so it
        // goes straight to Time.
        if (OnGetFocus() == ChannelButton.Get() && !DateButton->OnGetEnabled())
            OnSetFocus(TimeButton);
        else
            SelectRight();
        break;
    case Core::KEY_FUNC3:
        // Clearing is offered just for a new timer opened without a previous state; otherwise the
        // key is kept and merely restarts the timeout.
        if (!OnGetPrevState() && !IsUpdate) {
            ClearAll();
            return this;
        }
        break;
    default:
        // Every other key, the player keys included, stays here.
        break;
    }
    ResetTimeout();
    return this;
}

void RecordTimerDialog::EnterPrevState()
{
    // Stays in force until the method returns, covering the members read after Close.
    Kit::NoCollection holding;
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    if (subsystem)
        subsystem->ClearHelpBar();
    Close();
    if (IsShortcut) {
        ReturnToMenus();
        return;
    }
    const Kit::Class* previous = OnGetPrevState();
    // Found by name, so the guide's header is not needed here. When the guide is the previous
    // state, closing is enough and no new state is opened.
    const Kit::Class* guide = Kit::FindClass("Channels::FullEPGDialog");
    if (!previous || previous == guide || !subsystem)
        return;
    // The record options dialog gets the hot key type as its parameter, any other previous state
    // 0.
    const int32_t value = previous == Kit::FindClass("Record::RecordOptionsDialog") ? RecordOptionTypeHotKey : 0;
    subsystem->ChangeState(Kit::New<SubSystem::State>(previous, Kit::New<RuziRiv::UserRefInt>(value, OriginTag())));
}

void RecordTimerDialog::ExitByTimeout(Kit::XObject*)
{
    // The shortcut case takes the same way out as Back to the menus; otherwise the dialog exits
    // without opening its previous state.
    if (IsShortcut)
        EnterPrevState();
    else
        Exit();
}

void RecordTimerDialog::Close()
{
    RuziRiv::Wrapper& settings = Settings();
    // Checked before the base class closes the dialog, while IsOpen can still be true; a Close on
    // a dialog that is not open leaves the source alone.
    if (IsOpen() && EntrySource != settings.OnGetTimerSource())
        settings.SetSourceRecord(EntrySource);
    ZornWidgetClass::Close();
}

}  // namespace Record
