/*
 * Steps the focus through a form's rows, fills those rows from the option database and replaces
 * one quick form with another. AddRow wires and counts each row; LoadSettings then reads the
 * values in and registers the form for messages, and a reported option change runs it again. An
 * activated row goes through DoActivate to ReplaceWith, which notes the row in LastOpener, closes
 * the form and gives its owner the next state. When the same form class opens again under that
 * owner, FocusReturnRow uses the note to restore the focus.
 */
#include "nonmenu/quick/QuickMenuClass.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionClient.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/quick/QuickOptionItem.h"
#include "nonmenu/quick/QuickSliderItem.h"

namespace QuickMenu {

namespace {

// The quick form whose row opened the form in front, and that row's
// position (the GUI thread's alone). The owner is only compared, never used.
struct ReturnRow {
    const NonMenuSystem::NonMenuSystem* Owner = nullptr;
    const Kit::Class* Form = nullptr;
    int32_t Row = -1;
};
ReturnRow LastOpener;

}  // namespace

void QuickMenuClass::ForgetReturnRow()
{
    // With Owner null, FocusReturnRow returns at once and leaves the focus alone.
    LastOpener = {};
}

QuickMenuClass::QuickMenuClass()
{
    OnSetFrameWidth(0);
}

Kit::XObject* QuickMenuClass::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_DOWN:
        if (!SelectNext())
            SelectFirst();
        ResetTimeout();
        return this;
    case Core::KEY_UP:
        if (!SelectPrev())
            SelectLast();
        ResetTimeout();
        return this;
    case Core::KEY_QUICK:
        EnterPrevState();
        return this;
    default:
        return WidgetClass::HandleKeyDown(key);
    }
}

bool QuickMenuClass::Opens(Kit::XObject* sender)
{
    auto* row = Kit::Cast<QuickMenuItem>(sender);
    // The owner is checked too: without one, ReplaceWith would close the form and open nothing in
    // its place.
    return row && row->OnGetNextState() && !row->OnGetIsDisabled() && OnGetNonMenuSystem();
}

void QuickMenuClass::DoActivate(Kit::XObject* sender)
{
    if (!Opens(sender))
        return;
    auto* row = Kit::Cast<QuickMenuItem>(sender);
    ReplaceWith(this, row->OnGetNextState(), row->OptionType);
}

void QuickMenuClass::ReplaceWith(NonMenuSystem::WidgetClass* form, const Kit::Class* next, int32_t value)
{
    Kit::NoCollection holding;
    NonMenuSystem::NonMenuSystem* owner = form->OnGetNonMenuSystem();
    auto* state = Kit::New<SubSystem::State>(next, Kit::New<RuziRiv::UserRefInt>(value, Constants::MSG_FROM_QUICKMENU));
    state->PrevState = &form->GetClass();
    // The row is counted while the form is still open. Focus on the third control gives 2; with no
    // focused control the loop runs off the end, ctrl is null and an empty record is stored.
    int32_t row = 0;
    Forms::Ctrl* focused = form->GetFocusedCtrl();
    Forms::Ctrl* ctrl = form->GetFirstCtrl();
    for (; ctrl && ctrl != focused; ctrl = form->GetNextCtrl(ctrl))
        ++row;
    LastOpener = ctrl && owner ? ReturnRow {owner, &form->GetClass(), row} : ReturnRow {};
    form->Close();
    if (owner)
        owner->ChangeState(state);
}

void QuickMenuClass::FocusReturnRow()
{
    // The record is used up only when both owner and class match; another form leaves it waiting.
    // Row 2 means two steps from the first control, and if the form now has fewer controls the
    // focus stays where it is.
    const ReturnRow opener = LastOpener;
    if (!opener.Owner || opener.Owner != OnGetNonMenuSystem() || opener.Form != &GetClass())
        return;
    LastOpener = {};
    const int32_t row = opener.Row;
    Forms::Ctrl* ctrl = GetFirstCtrl();
    for (int32_t i = 0; ctrl && i < row; ++i)
        ctrl = GetNextCtrl(ctrl);
    if (ctrl)
        OnSetFocus(ctrl);
}

Primitives::KeyRoutingForm* QuickMenuClass::OpenFormOf(int32_t winId, const char* className)
{
    Primitives::KeyRoutingForm* form = MainApp::WidgetManager.Get()->FindForm(winId);
    return Kit::IsExactly(form, Kit::FindClass(className)) ? form : nullptr;
}

void QuickMenuClass::LoadSettings()
{
    Kit::NoCollection holding;
    int32_t index = 0;
    // Counts on the rows being the form's first controls: with ItemCount 3, those at index 0 to 2
    // are bound and later ones are left alone.
    for (Forms::Ctrl* ctrl = GetFirstCtrl(); ctrl && index < ItemCount; ctrl = GetNextCtrl(ctrl), ++index)
        LoadRow(ctrl, Kit::SlotOf(this, &QuickMenuClass::ResetTimeout));
    MainApp::MessageAgent.Get()->Register(this);
}

void QuickMenuClass::HandleMessage(Structures::Message* message)
{
    if (message && message->Id == Constants::MSG_OPTION_CHANGE)
        LoadSettings();
}

void QuickMenuClass::Close()
{
    ZornWidgetClass::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

void QuickMenuClass::LoadRow(Forms::Ctrl* ctrl, Kit::SlotValue resetTimeout)
{
    if (auto* option = Kit::Cast<QuickOptionItem>(ctrl)) {
        // An OptionType of 0 means no option to read, yet the row still gets its time-out slot
        // below.
        if (option->OptionType != 0) {
            const OptionDatabase::ListOptionView view = OptionDatabase::OptionClient().ShowList(option->OptionType);
            if (view.Found) {
                option->ValueCount = view.Count;
                option->OnSetValue(view.Value);
                option->ValueIndex = view.Item;
                if (view.List)
                    option->OnSetValueString(view.Text);
            }
        }
        option->OnResetTimeout = resetTimeout;
    } else if (auto* slider = Kit::Cast<QuickSliderItem>(ctrl)) {
        if (slider->OptionType != 0) {
            const OptionDatabase::SliderOptionView view = OptionDatabase::OptionClient().ShowSlider(slider->OptionType);
            if (view.Found) {
                // The range goes in before the position because OnSetValue clamps to it: a
                // position of 50 set while Max was still 10 would be kept as 10.
                slider->OnSetMax(view.Max);
                slider->OnSetMin(view.Min);
                slider->OnSetStep(view.Step);
                slider->OnSetValue(view.Position);
            }
        }
        slider->OnResetTimeout = resetTimeout;
    }
}

void QuickMenuClass::AddRow(Forms::Ctrl* row)
{
    if (auto* item = Kit::Cast<QuickMenuItem>(row)) {
        // NextState must be set before the row is added, since a target given later would leave
        // OnActivate unwired.
        if (item->OnGetNextState())
            item->OnActivate = Kit::SlotOf(this, &QuickMenuClass::DoActivateSlot);
    }
    if (auto* option = Kit::Cast<QuickOptionItem>(row))
        option->OnResetTimeout = Kit::SlotOf(this, &QuickMenuClass::ResetTimeout);
    if (auto* slider = Kit::Cast<QuickSliderItem>(row))
        slider->OnResetTimeout = Kit::SlotOf(this, &QuickMenuClass::ResetTimeout);
    Add(row);
    ++ItemCount;
}

void QuickMenuClass::DoActivateSlot(Kit::XObject* sender)
{
    // The call is virtual, so a form that overrides DoActivate, as the quick menu does, gets its
    // own version from the same slot.
    DoActivate(sender);
}

}  // namespace QuickMenu
