/*
 * Shows the clock's date and time on two buttons, and lets the user edit them or leave the clock
 * to automatic sources. Initialize loads the stored status and the clock; DoActivate reads the
 * clock again, opens the button's editor and connects it to this dialog. The editor's reports
 * change CurrentTime and set Edited_, and its closing signal makes LocalTimeChanged write
 * CurrentTime to the facade. The check boxes take a shorter path: their handlers flip a flag and
 * write the combined status at once.
 */
#include "nonmenu/datetime/DateTimeDialog.h"

#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/utility/WrapperUtility.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/Runtime.h"
#include "nonmenu/datetime/DateSettingDialog.h"
#include "nonmenu/datetime/MonthNames.h"
#include "nonmenu/datetime/TimeSettingDialog.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace NonMenuSystem {

namespace {

void StyleLabel(Views::Text& label, Kit::Rect bounds, const Resources::StringConstant& text)
{
    label.OnSetBounds(bounds);
    label.OnSetFont(Fonts::EPGListFont);
    label.OnSetColor(Colors::DefaultTextColor);
    label.OnSetAlignV(Views::AlignMiddle);
    label.OnSetString(OptionDatabase::TextOf(&text));
}

void StyleButton(RuziRiv::Button& button, Kit::Rect bounds)
{
    button.OnSetBounds(bounds);
    button.Nonfocused_Bitmap = &Bitmaps::DialogButtonNonfocus;
    button.Focused_Bitmap = &Bitmaps::DialogButtonFocus;
    button.Disabled_Bitmap = &Bitmaps::DialogButtonNonfocus;
    button.Nonfocused_TextFont = Fonts::BannerBasicInfo;
    button.Focused_TextFont = Fonts::BannerBasicInfo;
    button.Disabled_TextFont = Fonts::BannerBasicInfo;
}

// "Jan 30, 2011".
Kit::String DateText(int32_t month, int32_t day, int32_t year)
{
    return MonthName(month) + " " + Kit::String::FromInt(day) + ", " + Kit::String::FromInt(year);
}

}  // namespace

DateTimeDialog::DateTimeDialog()
{
    // Wide enough for the automatic-update rows in every menu language
    // ("Actualización automática de la hora NTP(Red)").
    OnSetBounds({0, 0, 480, 310});
    OnSetFrameWidth(0);
    OnSetCaption(OptionDatabase::TextOf(&Strings::SettingsMenuDateTime));
    IsShortcut = true;
    // The two headings reach to the next column and to the dialog's inner
    // edge, so that "Heure actuelle" and "Fecha de hoy" fit.
    StyleLabel(*DateLabel, {26, 56, 170, 80}, Strings::TodaysDate);
    StyleLabel(*TimeLabel, {176, 56, 300, 80}, Strings::CurrentTime);
    Add(DateLabel);
    Add(TimeLabel);
    StyleButton(*DateButton, {26, 86, 136, 113});
    StyleButton(*TimeButton, {176, 86, 286, 113});
    // DoActivate opens the class set here, so one handler serves both buttons.
    DateButton->OnSetNextState(&DateSettingDialog::ClassOf());
    TimeButton->OnSetNextState(&TimeSettingDialog::ClassOf());
    DateButton->OnActivate = Kit::SlotOf(this, &DateTimeDialog::DoActivate);
    TimeButton->OnActivate = Kit::SlotOf(this, &DateTimeDialog::DoActivate);
    Add(DateButton);
    Add(TimeButton);
    ChannelBox->OnSetBounds({26, 136, 454, 163});
    ChannelBox->OnSetText(OptionDatabase::TextOf(&Strings::AutoUpdateTime) + " " +
                          OptionDatabase::TextOf(&Strings::SID_CHANNEL));
    ChannelBox->OnActivate = Kit::SlotOf(this, &DateTimeDialog::SetAutoUpdateNet);
    NetworkBox->OnSetBounds({26, 176, 454, 203});
    NetworkBox->OnSetText(OptionDatabase::TextOf(&Strings::AutoUpdateTime) + " NTP(" +
                          OptionDatabase::TextOf(&Strings::SID_NETWORK) + ")");
    NetworkBox->OnActivate = Kit::SlotOf(this, &DateTimeDialog::SetAutoUpdateNTP);
    Add(ChannelBox);
    Add(NetworkBox);
    // Initialize may disable both buttons but leaves the check boxes enabled, so this starting
    // focus suits every status.
    OnSetFocus(ChannelBox);
}

void DateTimeDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    SetAutoUpdateStatus(MainApp::Facade().GetAutoTimeUpdate());
    ReadClock();
}

void DateTimeDialog::ReadClock()
{
    CurrentTime = MainApp::Facade().GetCurrentTime();
    // Month counts from 0, as MonthName expects, and Year from 1900: month 0, day 30 and year 111
    // show as "Jan 30, 2011".
    DateButton->OnSetText(DateText(CurrentTime->Month, CurrentTime->Day, CurrentTime->Year + 1900));
    TimeButton->OnSetText(::Wrapper::GetTimeAMPM(CurrentTime->Hour, CurrentTime->Minute));
}

Kit::XObject* DateTimeDialog::HandleKeyDown(Core::KeyEvent& key)
{
    Core::View* focus = OnGetFocus();
    Core::View* next = nullptr;
    switch (key.Code) {
    case Core::KEY_DOWN:
        if (focus == DateButton.Get() || focus == TimeButton.Get())
            next = ChannelBox;
        else if (focus == ChannelBox.Get())
            next = NetworkBox;
        break;
    case Core::KEY_UP:
        // With an automatic source on, the buttons are disabled and Up stays on the channel box.
        // Otherwise it goes to the date button, even if the focus came down from the time button.
        if (focus == ChannelBox.Get() && !IsAutoUpdate)
            next = DateButton;
        else if (focus == NetworkBox.Get())
            next = ChannelBox;
        break;
    case Core::KEY_LEFT:
        if (focus == TimeButton.Get())
            next = DateButton;
        break;
    case Core::KEY_RIGHT:
        if (focus == DateButton.Get())
            next = TimeButton;
        break;
    default:
        return ZornWidgetClass::HandleKeyDown(key);
    }
    // An arrow key with nowhere to go is still consumed and still restarts the time-out.
    if (next)
        OnSetFocus(next);
    ResetTimeout();
    return this;
}

void DateTimeDialog::DoActivate(Kit::XObject* sender)
{
    auto* button = Kit::Cast<RuziRiv::Button>(sender);
    ::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    // The activation is dropped when the sender is not a button, there is no system to open the
    // editor or the button has no editor class, and also while an automatic source is on.
    if (!button || !owner || IsAutoUpdate || !button->OnGetNextState())
        return;
    Kit::NoCollection holding;
    // The clock has moved on since the dialog opened; the editor starts from
    // its present value, and only an edit in it is written back.
    ReadClock();
    // Cleared before the editor opens, so that only this editor's reports count when it closes.
    Edited_ = false;
    auto* state = Kit::New<SubSystem::State>(button->OnGetNextState(), Kit::New<RuziRiv::UserRefInt>(0, OriginTag()));
    Primitives::KeyRoutingForm* editor = owner->ChangeState(state);
    // The class of the returned form decides which values it gets. A form of neither class is left
    // unconnected, so it reports nothing here.
    if (auto* date = Kit::Cast<DateSettingDialog>(editor)) {
        date->Owner = this;
        date->OnSetMonthVal(CurrentTime->Month);
        date->OnSetDateVal(CurrentTime->Day);
        date->OnSetYearVal(CurrentTime->Year + 1900);
        date->ChangeSlot = Kit::SlotOf(this, &DateTimeDialog::LocalTimeChanged);
    } else if (auto* time = Kit::Cast<TimeSettingDialog>(editor)) {
        // The editor works on the 12-hour clock. Its index 0 is AM and 1 is PM, the order in which
        // TimeSettingDialog::Init loads the texts; UpdateTimeSettings converts back.
        const ::Wrapper::ClockHour hour = ::Wrapper::Convert24HourToAMPM(CurrentTime->Hour);
        time->Owner = this;
        time->OnSetMinVal(CurrentTime->Minute);
        time->OnSetHourVal(hour.Hour);
        time->OnSetAMPMVal(hour.IsAM ? 0 : 1);
        time->ChangeSlot = Kit::SlotOf(this, &DateTimeDialog::LocalTimeChanged);
    }
}

void DateTimeDialog::UpdateDateSettings(int32_t month, int32_t day, int32_t year)
{
    // Only the button and CurrentTime change while the editor is open; the facade's clock is set
    // in LocalTimeChanged.
    DateButton->OnSetText(DateText(month, day, year));
    CurrentTime->Day = day;
    CurrentTime->Month = month;
    // Back to a count from 1900, the reverse of ReadClock and DoActivate: 2011 is stored as 111.
    CurrentTime->Year = year - 1900;
    Edited_ = true;
}

void DateTimeDialog::UpdateTimeSettings(int32_t hour, int32_t minute, const Kit::String& ampm)
{
    // Hour and minute are padded to two digits, so 7 and 5 give "07:05 " and then the AM or PM
    // text.
    TimeButton->OnSetText(Kit::String::FromInt(hour, 2, u'0') + ":" + Kit::String::FromInt(minute, 2, u'0') + " " +
                          ampm);
    CurrentTime->Minute = minute;
    // The spinner hands over its text in the menu language.
    const bool am = ampm == Kit::String("AM") || ampm == OptionDatabase::TextOf(&Strings::SID_AM);
    const bool pm = ampm == Kit::String("PM") || ampm == OptionDatabase::TextOf(&Strings::SID_PM);
    // 12 AM becomes 0 and 7 PM becomes 19. 12 PM and the hours 1 to 11 AM reach the last branch
    // unchanged, as does an hour whose text matches neither AM nor PM.
    if (am && hour == 12)
        CurrentTime->Hour = 0;
    else if (pm && hour >= 1 && hour <= 11)
        CurrentTime->Hour = hour + 12;
    else
        CurrentTime->Hour = hour;
    Edited_ = true;
}

void DateTimeDialog::LocalTimeChanged(Kit::XObject*)
{
    // An editor closed without a change writes nothing: the clock has moved
    // on since it was read.
    if (!Edited_)
        return;
    // The edit is used up here, so a further closing signal without a new change writes nothing.
    Edited_ = false;
    MainApp::Facade().SetCurrentTime(CurrentTime);
}

int32_t DateTimeDialog::GetAutoUpdateStatus()
{
    int32_t status = AutoUpdateNone;
    if (AutoUpdateNet && AutoUpdateNTP)
        status = AutoUpdateBoth;
    else if (AutoUpdateNet)
        status = AutoUpdateChannel;
    else if (AutoUpdateNTP)
        status = AutoUpdateNetwork;
    // The buttons are switched here, so the check box handlers need no call of their own for it.
    OnSetIsAutoUpdate(status != AutoUpdateNone);
    return status;
}

void DateTimeDialog::SetAutoUpdateStatus(int32_t status)
{
    switch (status) {
    case AutoUpdateNone:
    case AutoUpdateChannel:
    case AutoUpdateNetwork:
    case AutoUpdateBoth:
        // Each box is ticked for its own source and for both: AutoUpdateChannel ticks only the
        // first, AutoUpdateBoth the two together.
        OnSetAutoUpdateNet(status == AutoUpdateChannel || status == AutoUpdateBoth);
        OnSetAutoUpdateNTP(status == AutoUpdateNetwork || status == AutoUpdateBoth);
        break;
    default:
        Kit::Trace("DateTimeDialog: unknown auto-update status", status);
        break;
    }
    // Runs for an unknown status as well: 7 leaves the ticks alone but disables both buttons.
    OnSetIsAutoUpdate(status != AutoUpdateNone);
}

void DateTimeDialog::SetAutoUpdateNet(Kit::XObject*)
{
    // The flag has to flip before GetAutoUpdateStatus reads it. With the network box ticked,
    // ticking this one writes 3 and unticking it writes 2.
    OnSetAutoUpdateNet(!AutoUpdateNet);
    MainApp::Facade().SetAutoTimeUpdate(GetAutoUpdateStatus());
    ResetTimeout();
}

void DateTimeDialog::SetAutoUpdateNTP(Kit::XObject*)
{
    // When this was the only source, the flip makes the status 0, which also enables the date and
    // time buttons again.
    OnSetAutoUpdateNTP(!AutoUpdateNTP);
    MainApp::Facade().SetAutoTimeUpdate(GetAutoUpdateStatus());
    ResetTimeout();
}

void DateTimeDialog::OnSetIsAutoUpdate(bool value)
{
    IsAutoUpdate = value;
    DateButton->OnSetIsDisabled(value);
    TimeButton->OnSetIsDisabled(value);
}

void DateTimeDialog::OnSetAutoUpdateNTP(bool value)
{
    // Flag and tick change together and nothing is written to the facade, so SetAutoUpdateStatus
    // can use this setter to show a stored status.
    AutoUpdateNTP = value;
    NetworkBox->OnSetIsChecked(value);
}

void DateTimeDialog::OnSetAutoUpdateNet(bool value)
{
    AutoUpdateNet = value;
    ChannelBox->OnSetIsChecked(value);
}

}  // namespace NonMenuSystem
