/*
 * Turns the toggle keys into a change of the row's option. HandleKeyDown passes other keys to the
 * base row; for a toggle key it calls ToggleOption, which writes the neighbouring item through
 * OptionClient, updates the row from the returned view and signals OnValueChanged.
 */
#include "menus/rows/SubMenuItemValueSelect.h"

#include "facade/optiondb/OptionClient.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"

namespace MenuSystem {

SubMenuItemValueSelect::SubMenuItemValueSelect() : ToggleIncreaseKey(Core::KEY_RIGHT), ToggleDecreaseKey(Core::KEY_LEFT)
{}

Kit::XObject* SubMenuItemValueSelect::HandleKeyDown(Core::KeyEvent& key)
{
    const int32_t step = ToggleStep(key, ToggleIncreaseKey, ToggleDecreaseKey);
    if (step == 0)
        return SubMenuItemValue::HandleKeyDown(key);
    if (!OnGetIsDisabled())
        ToggleOption(step > 0);
    Kit::Signal(OnResetTimeout, this);
    return this;
}

void SubMenuItemValueSelect::ToggleOption(bool increase)
{
    const int32_t count = ItemCount;
    if (count < 2)
        return;
    const OptionDatabase::ListOptionView view =
        OptionDatabase::OptionClient().WriteNextItem(OptionType, CurrentIndex, increase, count);
    if (view.Found) {
        OnSetValue(view.Value);
        // Without List only the number is taken over, and the string shown before stays.
        if (view.List)
            OnSetValueString(view.Text);
    }
    OptionDatabase::OptionClient().ReportChange(OptionType);
    Kit::Signal(OnValueChanged, this);
}

}  // namespace MenuSystem
