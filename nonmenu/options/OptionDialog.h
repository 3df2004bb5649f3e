#pragma once

#include "lists/listform/OptionList.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// A frameless pop-up round the value list of an option, opened by an option
// row of another subsystem's dialog with a RuziRiv::UserRefInt holding the
// option id. Choosing a value (the list writes it) signals OnValueChanged and
// closes; back closes without a choice.
class OptionDialog : public ZornWidgetClass {
    KIT_CLASS(NonMenuSystem, OptionDialog, ZornWidgetClass)
public:
    static constexpr int32_t ListTop = 14;

    OptionDialog();

    // Hands the parameter to the list, which loads the option's values, then
    // takes the list's size.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Refresh() override;

    // The list's choice: tells the opener, then closes.
    void DoValueChange(Kit::XObject* sender);

    int32_t OnGetOptionType() { return OptionType; }
    void OnSetOptionType(int32_t value) { OptionType = value; }

    Kit::Slot OnValueChanged {this};
    int32_t OptionType = 0;
    Kit::Ref<ListForm::OptionList> List {this, Kit::New<ListForm::OptionList>()};
};

}  // namespace NonMenuSystem
