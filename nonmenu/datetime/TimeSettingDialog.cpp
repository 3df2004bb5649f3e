/*
 * Edits a time of the 12-hour clock with hour, minute and AM/PM spinners. The constructor sets the
 * ranges, loads the AM and PM texts through Init and connects the spinners. A change then runs
 * through ValueChanged, which passes all three values to the owner; converting to and from 24
 * hours is the owner's part. Activating a spinner exits the dialog.
 */
#include "nonmenu/datetime/TimeSettingDialog.h"

#include "facade/optiondb/OptionDataClass.h"
#include "nonmenu/datetime/DateTimeEditorOwner.h"
#include "nonmenu/datetime/EditorSupport.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace NonMenuSystem {

TimeSettingDialog::TimeSettingDialog()
{
    EditorSupport::SetUpEditor(*this);
    EditorSupport::SetUpNavigator(*this, *Navigator, {51, 59, 121, 106});
    EditorSupport::AddSpinner(*this, *HourSpinner, {17, 32, 87, 62}, *Navigator);
    Colon->OnSetBounds({94, 36, 99, 60});
    Colon->OnSetFont(Fonts::EPGListFont);
    Colon->OnSetColor(Colors::DefaultTextColor);
    Colon->OnSetString(":");
    Add(Colon);
    EditorSupport::AddSpinner(*this, *MinuteSpinner, {105, 32, 175, 62}, *Navigator);
    EditorSupport::AddSpinner(*this, *AmPmSpinner, {185, 32, 255, 62}, *Navigator);
    HourSpinner->OnSetMaximum(12);
    HourSpinner->OnSetMinimum(1);
    HourSpinner->DefaultValue = 12;
    HourSpinner->OnSetCurrent(12);
    MinuteSpinner->OnSetMaximum(59);
    MinuteSpinner->OnSetMinimum(0);
    MinuteSpinner->OnSetCurrent(0);
    AmPmSpinner->OnSetMinimum(0);
    AmPmSpinner->OnSetMaximum(1);
    Init();
    for (::Button::ButtonClass* spinner : {static_cast<::Button::ButtonClass*>(HourSpinner.Get()),
                                           static_cast<::Button::ButtonClass*>(MinuteSpinner.Get()),
                                           static_cast<::Button::ButtonClass*>(AmPmSpinner.Get())})
        spinner->OnActivate = Kit::SlotOf(this, &TimeSettingDialog::ExitSlot);
    // Connected after the starting values are set, so setting those does not call ValueChanged.
    HourSpinner->OnValueChange = Kit::SlotOf(this, &TimeSettingDialog::ValueChanged);
    MinuteSpinner->OnValueChange = Kit::SlotOf(this, &TimeSettingDialog::ValueChanged);
    AmPmSpinner->OnValueChange = Kit::SlotOf(this, &TimeSettingDialog::ValueChanged);
    OnSetFocus(HourSpinner);
}

void TimeSettingDialog::Init()
{
    // DateTimeDialog passes 0 for AM and 1 for PM, so this order has to stay.
    AmPmSpinner->Texts[0] = OptionDatabase::TextOf(&Strings::SID_AM);
    AmPmSpinner->Texts[1] = OptionDatabase::TextOf(&Strings::SID_PM);
    AmPmSpinner->OnSetCurrent(AmPmSpinner->OnGetCurrent());
}

Kit::XObject* TimeSettingDialog::HandleKeyDown(Core::KeyEvent& key)
{
    if (EditorSupport::HandleKey(*this, {HourSpinner.Get(), MinuteSpinner.Get(), AmPmSpinner.Get()}, key))
        return this;
    return ZornWidgetClass::HandleKeyDown(key);
}

void TimeSettingDialog::Close()
{
    // The open state is read before the base class closes; a repeated Close does not signal the
    // owner again.
    const bool wasOpen = IsOpen();
    ZornWidgetClass::Close();
    if (wasOpen)
        Kit::Signal(ChangeSlot, this);
}

void TimeSettingDialog::ValueChanged(Kit::XObject*)
{
    ResetTimeout();
    // The owner gets the spinner's text, not its index, and so must recognise AM and PM in the
    // menu language. With no owner, or one without the interface, the cast gives null and the
    // change is not reported.
    if (auto* owner = dynamic_cast<DateTimeEditorOwner*>(Owner.Get()))
        owner->UpdateTimeSettings(OnGetHourVal(), OnGetMinVal(), AmPmSpinner->OnGetText());
}

void TimeSettingDialog::ExitSlot(Kit::XObject*)
{
    Exit();
}

}  // namespace NonMenuSystem
