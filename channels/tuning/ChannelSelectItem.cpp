/*
 * Runs a focusable row that edits one integer option, either stepped with LEFT and RIGHT or typed
 * as digits. HandleKeyDown steps the number through ToggleOption or opens the number entry, which
 * reports back through the slots bound in the constructor. Both ways end in Store, which shows the
 * number, writes it to the option's setting and signals the owner. IsChannelEdit decides which
 * mode a key meets. The range and step keep their defaults until OnSetOptionType or the setters
 * replace them.
 */
#include "channels/tuning/ChannelSelectItem.h"

#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace Channels {

namespace {

constexpr Graphics::Color DimTextColor = 0xFF585858;
constexpr Graphics::Color PlainTextColor = 0xFFC8C8C8;
constexpr int32_t ArrowInset = 10;
constexpr int32_t TextInset = 15;

OptionDatabase::OptionDataClass* FindOption(int32_t option)
{
    return MainApp::OptionDB.Get()->GetOptionData(option);
}

}  // namespace

ChannelSelectItem::ChannelSelectItem()
{
    OnSetBounds({0, 0, 150, 27});
    IconImage->OnSetVisible(false);
    Focused_Bitmap = &Bitmaps::NetworkButtonFocus;
    Focused_TextColor = Colors::VarnellMenuTextFocused;
    Nonfocused_TextColor = PlainTextColor;
    Default_TextColor = PlainTextColor;
    Disabled_TextColor = DimTextColor;
    Focused_TextFont = Fonts::MediumFont;
    Nonfocused_TextFont = Fonts::MediumFont;
    Default_TextFont = Fonts::MediumFont;
    Disabled_TextFont = Fonts::MediumFont;
    OnSetTextFont(Fonts::MediumFont);
    NumberInput->OnSetVisible(false);
    NumberInput->OnNumChanged = Kit::SlotOf(this, &ChannelSelectItem::DoChannelNumChanged);
    NumberInput->OnCancelChange = Kit::SlotOf(this, &ChannelSelectItem::DoCancelChange);
    NumberInput->OnResetTimeout = Kit::SlotOf(this, &ChannelSelectItem::DoResetTimeout);
    LeftArrow->OnSetBitmap(&Bitmaps::ToggleButtonLeftArrow);
    LeftArrow->OnSetAutoSize(true);
    RightArrow->OnSetBitmap(&Bitmaps::ToggleButtonRightArrow);
    RightArrow->OnSetAutoSize(true);
    Add(NumberInput);
    Add(LeftArrow);
    Add(RightArrow);
    // Sends the starting number through the clamp, so the row has a text before an option is
    // loaded; with the defaults it reads "0".
    OnSetChNum(ChNum);
}

Kit::XObject* ChannelSelectItem::HandleKeyDown(Core::KeyEvent& key)
{
    const int32_t code = key.Code;
    if (code == Core::KEY_LEFT || code == Core::KEY_RIGHT) {
        // With the entry open an arrow key steps nothing, yet it is still consumed and still
        // restarts the owner's timeout.
        if (!IsChannelEdit)
            ToggleOption(code == Core::KEY_RIGHT);
        Kit::Signal(OnResetTimeout, this);
        return this;
    }
    if (code >= Core::KEY_0 && code <= Core::KEY_9) {
        if (!IsChannelEdit) {
            OnSetIsChannelEdit(true);
            // A newly opened entry starts without digits, so the key handed over below becomes its
            // first one.
            NumberInput->DigitCount = 0;
            NumberInput->RefreshButtons();
        }
        // The entry ignores a digit beyond its last box.
        NumberInput->HandleEvent(&key);
        return this;
    }
    // While editing, the entry has the focus and sees its keys first; a key
    // handed to the row directly goes to it as well.
    if (IsChannelEdit && NumberInput->HandleEvent(&key))
        return this;
    return IconButton::HandleKeyDown(key);
}

void ChannelSelectItem::Refresh()
{
    IconButton::Refresh();
    const Kit::Point size = OnGetSize();
    Caption->OnSetBounds({TextInset, 0, size.X - TextInset, 25});
    NumberInput->OnSetBounds({0, 0, size.X, size.Y});
    const Kit::Point left = LeftArrow->OnGetSize();
    const Kit::Point right = RightArrow->OnGetSize();
    LeftArrow->OnSetOrigin({ArrowInset, (size.Y - left.Y) / 2});
    RightArrow->OnSetOrigin({size.X - ArrowInset - right.X, (size.Y - right.Y) / 2});
}

void ChannelSelectItem::OnSetIsChannelEdit(bool edit)
{
    IsChannelEdit = edit;
    NumberInput->OnSetVisible(edit);
    Caption->OnSetVisible(!edit);
    LeftArrow->OnSetVisible(!edit);
    RightArrow->OnSetVisible(!edit);
    OnSetFocus(edit ? NumberInput.Get() : nullptr);
    Kit::Signal(OnIsChannelEditChanged, this);
}

void ChannelSelectItem::OnSetOptionType(int32_t option)
{
    OptionType = option;
    OptionDatabase::OptionDataClass* record = FindOption(option);
    // An unknown option leaves the range, step and number as they were, though OptionType already
    // holds the new id.
    if (!record)
        return;
    record->Initialize();
    record->GetData();
    if (auto* courier = Kit::Cast<OptionDatabase::SliderCourier>(record->Courier.Get())) {
        // The range has to be in place before OnSetChNum, which clamps against it; under the
        // default 0..100 a stored 120 would be cut to 100.
        Max = courier->Max;
        Min = courier->Min;
        Step = courier->Step;
        OnSetChNum(courier->Value);
    }
}

void ChannelSelectItem::OnSetChNum(int32_t value)
{
    // With Min 2 and Max 69, 70 becomes 69 and 1 becomes 2.
    if (value > Max)
        value = Max;
    if (value < Min)
        value = Min;
    ChNum = value;
    OnSetText(Kit::String::FromInt(value));
}

void ChannelSelectItem::ToggleOption(bool up)
{
    int32_t value = up ? ChNum + Step : ChNum - Step;
    // An overshoot goes to the opposite end and is not carried over: in 2..69 with step 5, 68 up
    // gives 73 and so 2.
    if (value > Max)
        value = Min;
    else if (value < Min)
        value = Max;
    Store(value);
}

void ChannelSelectItem::DoChannelNumChanged(Kit::XObject*)
{
    // Editing ends first, so the old number and its arrows come back even when the typed one is
    // dropped below.
    OnSetIsChannelEdit(false);
    const int32_t typed = NumberInput->Value;
    if (typed == ChNum || typed > Max || typed < Min)
        return;
    Store(typed);
}

void ChannelSelectItem::DoCancelChange(Kit::XObject*)
{
    OnSetIsChannelEdit(false);
}

void ChannelSelectItem::DoResetTimeout(Kit::XObject*)
{
    Kit::Signal(OnResetTimeout, this);
}

void ChannelSelectItem::Store(int32_t value)
{
    // The clamp comes first and ChNum, not the argument, is written, so the setting and the row
    // agree. OnValueChanged goes out last, when both hold the new number, and also when there is
    // no setting to write.
    OnSetChNum(value);
    OptionDatabase::OptionDataClass* record = FindOption(OptionType);
    if (record && record->RefValue)
        record->RefValue.Set(ChNum);
    Kit::Signal(OnValueChanged, this);
}

}  // namespace Channels
