#include "menus/rows/SubMenuItemValueSelect.h"

#include "facade/optiondb/OptionClient.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"

namespace MenuSystem {

SubMenuItemValueSelect::SubMenuItemValueSelect() : ToggleIncreaseKey(Core::KEY_RIGHT), ToggleDecreaseKey(Core::KEY_LEFT)
{}

Kit::XObject* SubMenuItemValueSelect::HandleEvent(Core::Event* event)
{
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    if (!key || !key->Down)
        return SubMenuItemValue::HandleEvent(event);
    bool increase = false;
    if (ToggleDecreaseKey != 0 && key->Code == ToggleDecreaseKey)
        increase = false;
    else if (ToggleIncreaseKey != 0 && key->Code == ToggleIncreaseKey)
        increase = true;
    else
        return SubMenuItemValue::HandleEvent(event);
    if (!OnGetIsDisabled())
        ToggleOption(increase);
    Kit::Signal(OnResetTimeout, this);
    return this;
}

void SubMenuItemValueSelect::ToggleOption(bool increase)
{
    const int32_t count = ItemCount;
    if (count < 2)
        return;
    if (increase)
        CurrentIndex = CurrentIndex >= count - 1 ? 0 : CurrentIndex + 1;
    else
        CurrentIndex = CurrentIndex <= 0 ? count - 1 : CurrentIndex - 1;
    const OptionDatabase::ListOptionView view = OptionDatabase::OptionClient().WriteItem(OptionType, CurrentIndex);
    if (view.Found) {
        OnSetValue(view.Value);
        if (view.List)
            OnSetValueString(view.Text);
    }
    MainApp::Wrapper.Get()->MarkOptionChange(OptionType);
    Kit::Signal(OnValueChanged, this);
}

}  // namespace MenuSystem
