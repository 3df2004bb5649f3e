/*
 * Adds typed numbers to an arrow row. A digit key opens the entry and is handed on to it, while
 * other keys, OK included, go to the base row. The entry reports back through its slots, and both
 * DoNumberChanged and DoCancelChange close it by OnSetIsNumberEdit(false), which brings back the
 * value text and the arrows.
 */
#include "menus/rows/VolumeSetItem.h"

#include "facade/ruziriv/HelpTexts.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"

namespace MenuSystem {

// The lambda captures nothing, so it converts to the plain function pointer that EntryMaker is.
VolumeSetItem::VolumeSetItem()
    : VolumeSetItem([]() -> RuziRiv::NumberInput* { return Kit::New<RuziRiv::NumberInput>(); })
{}

VolumeSetItem::VolumeSetItem(EntryMaker makeEntry) : NumberEdit(this, makeEntry())
{
    NumberEdit->OnSetBounds({245, 0, 490, 25});
    NumberEdit->OnSetVisible(false);
    NumberEdit->OnSetEnabled(false);
    NumberEdit->OnResetTimeout = Kit::SlotOf(this, &VolumeSetItem::DoResetTimeout);
    NumberEdit->OnNumChanged = Kit::SlotOf(this, &VolumeSetItem::DoNumberChanged);
    NumberEdit->OnCancelChange = Kit::SlotOf(this, &VolumeSetItem::DoCancelChange);
    Add(NumberEdit);
    HelpString = DigitRowHelp(false);
    HelpMask = NonMenuSystem::HelpNum | NonMenuSystem::HelpLR | NonMenuSystem::HelpReturn;
}

Kit::XObject* VolumeSetItem::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code < Core::KEY_0 || key.Code > Core::KEY_9)
        return AdjustItemArrowSelect::HandleKeyDown(key);
    if (OnGetIsDisabled()) {
        Kit::Signal(OnResetTimeout, this);
        return this;
    }
    OnSetIsNumberEdit(true);
    // Cleared before the key is handed over, so the entry starts with just this digit.
    NumberEdit->DigitCount = 0;
    NumberEdit->RefreshButtons();
    NumberEdit->HandleEvent(&key);
    return this;
}

void VolumeSetItem::OnSetIsNumberEdit(bool edit)
{
    IsNumberEdit = edit;
    NumberEdit->OnSetEnabled(edit);
    NumberEdit->OnSetVisible(edit);
    ValueText->OnSetVisible(!edit);
    if (edit) {
        DecreaseArrow->OnSetVisible(false);
        IncreaseArrow->OnSetVisible(false);
    } else {
        // The arrows are not simply shown again: RefreshArrow settles their state.
        RefreshArrow();
    }
    OnSetFocus(edit ? NumberEdit.Get() : nullptr);
    HelpMask = edit ? NonMenuSystem::HelpOk | NonMenuSystem::HelpNum | NonMenuSystem::HelpReturn
                    : NonMenuSystem::HelpNum | NonMenuSystem::HelpLR | NonMenuSystem::HelpReturn;
    HelpString = DigitRowHelp(edit);
    Kit::Signal(OnIsEditChanged, this);
}

void VolumeSetItem::DoNumberChanged(Kit::XObject*)
{
    OnSetIsNumberEdit(false);
    const int32_t typed = NumberEdit->Value;
    // Compares the number as typed, before OnSetValue has dealt with it. With a value of 30,
    // typing 30 closes the entry and writes nothing.
    if (typed == Value)
        return;
    OnSetValue(typed);
    WriteValue();
}

void VolumeSetItem::DoCancelChange(Kit::XObject*)
{
    OnSetIsNumberEdit(false);
}

void VolumeSetItem::DoResetTimeout(Kit::XObject*)
{
    Kit::Signal(OnResetTimeout, this);
}

void VolumeSetItem::HandleFocus(bool focused)
{
    // The entry closes before the base class handles the focus, so RefreshArrow has already run by
    // then.
    if (!focused && IsNumberEdit)
        OnSetIsNumberEdit(false);
    AdjustItemArrowSelect::HandleFocus(focused);
}

}  // namespace MenuSystem
