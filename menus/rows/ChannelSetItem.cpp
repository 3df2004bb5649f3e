/*
 * Adds typed channel entry to a value row by swapping a text field in for the value and its
 * arrows. A digit opens the field through OnSetIsChannelEdit, the single place that switches
 * visibility, inner focus and help together. The field's activation leads to DoChannelNumChanged,
 * which checks the channel, writes the option's setting and updates the row. BACK or loss of focus
 * closes the field without writing.
 */
#include "menus/rows/ChannelSetItem.h"

#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/utility/WrapperUtility.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace MenuSystem {

ChannelSetItem::ChannelSetItem()
{
    ChannelEdit->OnSetBounds({313, -2, 423, 28});
    ChannelEdit->OnSetTextColor(0xFFFFFFFF);
    ChannelEdit->Nonfocused_TextColor = Colors::StandardTextColor;
    ChannelEdit->Focused_TextColor = Colors::HighlightTextColor;
    ChannelEdit->OnSetTextFont(Fonts::MediumFont);
    ChannelEdit->MaxLength = 7;
    ChannelEdit->SupportDot = true;
    // Must match the separator given to GetVirtualChannelByString in DoChannelNumChanged, or the
    // typed text would not split into major and minor.
    ChannelEdit->DotString = "-";
    ChannelEdit->CursorString = "";
    ChannelEdit->EditModeEnabled = true;
    ChannelEdit->ClearText();
    ChannelEdit->OnSetVisible(false);
    ChannelEdit->OnSetEnabled(false);
    ChannelEdit->OnActivate = Kit::SlotOf(this, &ChannelSetItem::DoChannelNumChanged);
    ChannelEdit->TextChanged = Kit::SlotOf(this, &ChannelSetItem::DoResetTimeout);
    Add(ChannelEdit);
    HelpString = DigitRowHelp(false);
    HelpMask = NonMenuSystem::HelpNum | NonMenuSystem::HelpLR | NonMenuSystem::HelpReturn;
}

Kit::XObject* ChannelSetItem::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code >= Core::KEY_0 && key.Code <= Core::KEY_9) {
        if (OnGetIsDisabled()) {
            Kit::Signal(OnResetTimeout, this);
            return this;
        }
        // The entry is opened and emptied before the key is passed on, so the digit that opened it
        // becomes its first character: pressing 5 starts the entry with 5.
        OnSetIsChannelEdit(true);
        ChannelEdit->ClearText();
        ChannelEdit->HandleEvent(&key);
        return this;
    }
    if (key.Code == Core::KEY_BACK && IsChannelEdit) {
        OnSetIsChannelEdit(false);
        Kit::Signal(OnResetTimeout, this);
        return this;
    }
    return SubMenuItemValueSelect::HandleKeyDown(key);
}

void ChannelSetItem::OnSetIsChannelEdit(bool edit)
{
    IsChannelEdit = edit;
    ChannelEdit->OnSetEnabled(edit);
    ChannelEdit->OnSetVisible(edit);
    ValueText->OnSetVisible(!edit);
    LeftArrow->OnSetVisible(!edit);
    RightArrow->OnSetVisible(!edit);
    OnSetFocus(edit ? ChannelEdit.Get() : nullptr);
    HelpMask = edit ? NonMenuSystem::HelpOk | NonMenuSystem::HelpNum | NonMenuSystem::HelpReturn
                    : NonMenuSystem::HelpNum | NonMenuSystem::HelpLR | NonMenuSystem::HelpReturn;
    HelpString = DigitRowHelp(edit);
    // Signalled last, so a listener that reads the help or the mode finds the new state.
    Kit::Signal(OnChannelEditChanged, this);
}

void ChannelSetItem::DoChannelNumChanged(Kit::XObject*)
{
    // Closing comes first, so the value is shown again even when the channel is refused below. The
    // typed text can still be read, since this row clears the field only when a digit opens it.
    OnSetIsChannelEdit(false);
    const Kit::String typed = ChannelEdit->OnGetTextString();
    const Wrapper::ChannelNumber channel = Wrapper::GetVirtualChannelByString(typed, "-");
    // For 12-3 this asks about major 12, minor 3; a channel that does not exist leaves record and
    // row as they were.
    if (!MainApp::Facade().IsChannelExist(channel.Major, channel.Minor))
        return;
    OptionDatabase::OptionDataClass* record = MainApp::OptionDB.Get()->GetOptionData(OptionType);
    if (!record)
        return;
    record->Initialize();
    const int32_t packed = Wrapper::UniteChannelNum(channel.Major, channel.Minor);
    record->Value = packed;
    OnSetValue(packed);
    record->WriteSetting();
    // Val2Id runs after the new Value is in place, so the Id copied to CurrentIndex belongs to the
    // typed channel and not to the previous one.
    record->Val2Id();
    CurrentIndex = record->Id;
    // Set after OnSetValue so that the row ends up showing the text as typed, not the packed
    // number.
    OnSetValueString(typed);
}

void ChannelSetItem::DoResetTimeout(Kit::XObject*)
{
    Kit::Signal(OnResetTimeout, this);
}

void ChannelSetItem::HandleFocus(bool focused)
{
    // Closing the entry makes both arrows visible, so it must come before the base's focus
    // handling, which then has the last word on them.
    if (!focused && IsChannelEdit)
        OnSetIsChannelEdit(false);
    SubMenuItemValueSelect::HandleFocus(focused);
}

}  // namespace MenuSystem
