/*
 * Lets a time be changed either by stepping or by typing it into an entry laid over the value.
 * HandleKeyDown opens the entry on OK or a digit and leaves other keys to the base row. The entry
 * answers through its slots: DoTimeChanged closes it and applies the index, DoCancelChange just
 * closes it. Stepping and typing meet in ShowIndex, which updates the row through the option's
 * record and writes the setting when ApplyValue is on.
 */
#include "menus/rows/TimerSetItem.h"

#include "facade/optiondb/OptionClient.h"
#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/ruziriv/HelpTexts.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"

namespace MenuSystem {

TimerSetItem::TimerSetItem()
{
    TimeEdit->OnSetBounds({245, 0, 490, 25});
    TimeEdit->OnSetVisible(false);
    TimeEdit->OnSetEnabled(false);
    TimeEdit->OnResetTimeout = Kit::SlotOf(this, &TimerSetItem::DoResetTimeout);
    TimeEdit->OnTimeChanged = Kit::SlotOf(this, &TimerSetItem::DoTimeChanged);
    TimeEdit->OnCancelChange = Kit::SlotOf(this, &TimerSetItem::DoCancelChange);
    Add(TimeEdit);
    HelpString = DigitRowHelp(false);
    HelpMask = NonMenuSystem::HelpNum | NonMenuSystem::HelpLR | NonMenuSystem::HelpReturn;
}

Kit::XObject* TimerSetItem::HandleKeyDown(Core::KeyEvent& key)
{
    const bool digit = key.Code >= Core::KEY_0 && key.Code <= Core::KEY_9;
    if (key.Code != Core::KEY_OK && !digit)
        return SubMenuItemValueSelect::HandleKeyDown(key);
    if (OnGetIsDisabled()) {
        Kit::Signal(OnResetTimeout, this);
        return this;
    }
    OnSetIsTimeEdit(true);
    TimeEdit->DigitCount = 0;
    TimeEdit->RefreshButtons();
    // The entry is opened and its digit count cleared first, so the key that opened it also counts
    // as the first digit typed. OK opens it with no digit.
    if (digit)
        TimeEdit->HandleEvent(&key);
    return this;
}

void TimerSetItem::ToggleOption(bool increase)
{
    const int32_t count = ItemCount;
    if (count < 2)
        return;
    const int32_t step = IndexStep;
    int32_t index = CurrentIndex;
    if (increase) {
        // Goes to the next multiple of the step: with step 10, 25 and 20 both give 30. With 121
        // items, 120 gives 130, which is past the last index, so it wraps to MinIndex.
        index += step - index % step;
        if (index > count - 1)
            index = MinIndex;
    } else {
        // Goes to the previous multiple: with step 10, 25 gives 20 and 30 gives 20. With MinIndex
        // 0, stepping down from 0 gives -10 and wraps to the last item.
        const int32_t rest = index % step;
        index -= rest != 0 ? rest : step;
        if (index < MinIndex)
            index = count - 1;
    }
    ShowIndex(index);
    Kit::Signal(OnValueChanged, this);
}

void TimerSetItem::OnSetIndexStep(int32_t step)
{
    if (step < 1) {
        Kit::Trace("TimerSetItem: index step", step, "refused; the step stays", IndexStep);
        return;
    }
    IndexStep = step;
}

void TimerSetItem::ShowIndex(int32_t index)
{
    OptionDatabase::OptionDataClass* record = MainApp::OptionDB.Get()->GetOptionData(OptionType);
    // Without a record the row keeps its index, value and text.
    if (!record)
        return;
    CurrentIndex = index;
    record->Initialize();
    record->Id = index;
    // Turns the Id just set into the record's Value, so it must come after the Id and before the
    // Value is read or written.
    record->Id2Value();
    OnSetValue(record->Value);
    if (ApplyValue)
        record->WriteSetting();
    record->GetData();
    if (auto* courier = Kit::Cast<OptionDatabase::OptionCourier>(record->Courier.Get()))
        OnSetValueString(courier->Text);
}

void TimerSetItem::OnSetIsTimeEdit(bool edit)
{
    IsTimeEdit = edit;
    TimeEdit->OnSetEnabled(edit);
    TimeEdit->OnSetVisible(edit);
    // The entry takes the value's place: the value text does not stay under
    // the digit boxes.
    ValueText->OnSetVisible(!edit);
    OnSetFocus(edit ? TimeEdit.Get() : nullptr);
    HelpMask = edit ? NonMenuSystem::HelpOk | NonMenuSystem::HelpNum | NonMenuSystem::HelpReturn
                    : NonMenuSystem::HelpNum | NonMenuSystem::HelpLR | NonMenuSystem::HelpReturn;
    HelpString = DigitRowHelp(edit);
    Kit::Signal(OnIsEditChanged, this);
}

void TimerSetItem::DoTimeChanged(Kit::XObject*)
{
    OnSetIsTimeEdit(false);
    int32_t index = TimeEdit->TimeIndex;
    if (index < MinIndex)
        index = MinIndex;
    ShowIndex(index);
}

void TimerSetItem::DoCancelChange(Kit::XObject*)
{
    OnSetIsTimeEdit(false);
}

void TimerSetItem::DoResetTimeout(Kit::XObject*)
{
    Kit::Signal(OnResetTimeout, this);
}

void TimerSetItem::HandleFocus(bool focused)
{
    SubMenuItemValueSelect::HandleFocus(focused);
    if (!focused && IsTimeEdit)
        OnSetIsTimeEdit(false);
}

}  // namespace MenuSystem
