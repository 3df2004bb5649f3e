#include "network/setup/ApInfoItem.h"

#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "kit/core/Event.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

#include <algorithm>

namespace Network {

namespace {

// The value text a row starts with, before anything is loaded.
const Kit::String DefaultValueText = "Value";
// Between an arrow and the value beside it.
constexpr int32_t ValueArrowGap = 4;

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
    const bool centred = ValueString == DefaultValueText;
    // A value set left starts clear of the left arrow, and an option's
    // value ends before the right one: a focused row's arrows never cover
    // it, and it stays put while the focus comes and goes.
    const int32_t left = centred ? value.Left : LeftArrow->OnGetBounds().Right + ValueArrowGap;
    const int32_t right = centred || OptionType == 0 ? value.Right : RightArrow->OnGetBounds().Left - ValueArrowGap;
    ValueText->OnSetBounds({left, 0, std::max(left, right), size.Y});
    ValueText->OnSetAlignV(Views::AlignMiddle);
    ValueText->OnSetAlignH(centred ? Views::AlignCenter : Views::AlignLeft);
    const bool arrows = OptionType != 0 && !OnGetIsDisabled() && GetCtrlState() == Forms::CtrlStateFocused;
    LeftArrow->OnSetVisible(arrows);
    RightArrow->OnSetVisible(arrows);
}

}  // namespace Network
