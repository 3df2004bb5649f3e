#include "network/setup/ApInfoItem.h"

#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "kit/core/Event.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace Network {

namespace {

// The value text a row starts with, before anything is loaded.
const Kit::String DefaultValueText = "Value";

}  // namespace

ApInfoItem::ApInfoItem()
{
    OnSetBounds({0, 0, 415, 25});
    Disabled_Bitmap = nullptr;
    Default_Bitmap = nullptr;
    Nonfocused_Bitmap = nullptr;
    Focused_Bitmap = nullptr;
    Nonfocused_BackgroundColor = Colors::StandardOptionBgColor;
    Default_BackgroundColor = Colors::StandardOptionBgColor;
    Disabled_BackgroundColor = Colors::StandardOptionBgColor;
    Focused_BackgroundColor = Colors::HighlightOptionBgColor;
    // The form's rows are as high as the row menus' but hold a smaller text.
    Disabled_TextFont = Fonts::EPGListFont;
    Default_TextFont = Fonts::EPGListFont;
    Nonfocused_TextFont = Fonts::EPGListFont;
    Focused_TextFont = Fonts::EPGListFont;
}

Kit::XObject* ApInfoItem::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_OK && !OnGetIsDisabled()) {
        Kit::Signal(OnActivate, this);
    } else if (ToggleDecreaseKey != 0 && key.Code == ToggleDecreaseKey) {
        ToggleOption(false);
    } else if (ToggleIncreaseKey != 0 && key.Code == ToggleIncreaseKey) {
        ToggleOption(true);
    } else {
        return SubMenuItemValue::HandleKeyDown(key);
    }
    Kit::Signal(OnResetTimeout, this);
    return this;
}

void ApInfoItem::ToggleOption(bool forward)
{
    if (OnGetIsDisabled() || OptionType == 0)
        return;
    if (ItemCount > 0) {
        if (forward)
            CurrentIndex = CurrentIndex >= ItemCount - 1 ? 0 : CurrentIndex + 1;
        else
            CurrentIndex = CurrentIndex <= 0 ? ItemCount - 1 : CurrentIndex - 1;
    }
    if (OptionDatabase::OptionDataClass* record = MainApp::OptionDB.Get()->GetOptionData(OptionType)) {
        record->Id = CurrentIndex;
        record->Id2Value();
        Value = record->Value;
        if (RefValue)
            RefValue.Set(record->Value);
        record->GetData();
        if (auto* courier = Kit::Cast<OptionDatabase::OptionCourier>(record->Courier.Get()))
            OnSetValueString(courier->Text);
    }
    Kit::Signal(OnValueChanged, this);
}

void ApInfoItem::OnSetValueString(Kit::String text)
{
    SubMenuItemValue::OnSetValueString(text);
    PostRefresh();
}

void ApInfoItem::Refresh()
{
    SubMenuItemValue::Refresh();
    const Kit::Point size = OnGetSize();
    const Kit::Rect caption = Caption->OnGetBounds();
    Caption->OnSetBounds({caption.Left, 0, caption.Right, size.Y});
    const Kit::Rect value = ValueText->OnGetBounds();
    ValueText->OnSetBounds({value.Left, 0, value.Right, size.Y});
    ValueText->OnSetAlignV(Views::AlignMiddle);
    ValueText->OnSetAlignH(ValueString == DefaultValueText ? Views::AlignCenter : Views::AlignLeft);
    const bool arrows = OptionType != 0 && !OnGetIsDisabled() && GetCtrlState() == Forms::CtrlStateFocused;
    LeftArrow->OnSetVisible(arrows);
    RightArrow->OnSetVisible(arrows);
}

}  // namespace Network
