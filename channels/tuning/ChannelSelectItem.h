#pragma once

#include <cstdint>

#include "core/button/IconButton.h"
#include "facade/widgets/NumberInput.h"
#include "kit/views/Image.h"

namespace Channels {

// The RF channel row of the manual scan: LEFT and RIGHT step through the
// range of the option the row edits (wrapping at both ends), digits open a
// three-digit entry in place of the number, and OK there takes the number
// typed when it lies in the range and differs from the one shown (otherwise
// it is dropped without a word). OK on the row itself is its activation.
class ChannelSelectItem : public ::Button::IconButton {
    KIT_CLASS(Channels, ChannelSelectItem, ::Button::IconButton)
public:
    ChannelSelectItem();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The number entry covers the row; the arrows sit 10 pixels in from its
    // ends, vertically centred.
    void Refresh() override;

    bool OnGetIsChannelEdit() { return IsChannelEdit; }
    // Shows the number entry (editing) or the number and its arrows, moves
    // the focus into the entry or back to the row, and signals
    // OnIsChannelEditChanged.
    void OnSetIsChannelEdit(bool edit);
    int32_t OnGetOptionType() { return OptionType; }
    // Loads the option's range, step and value from the option database.
    void OnSetOptionType(int32_t option);
    int32_t OnGetMax() { return Max; }
    void OnSetMax(int32_t value) { Max = value; }
    int32_t OnGetMin() { return Min; }
    void OnSetMin(int32_t value) { Min = value; }
    int32_t OnGetChNum() { return ChNum; }
    // Clamps to Min..Max and shows the number.
    void OnSetChNum(int32_t value);
    int32_t OnGetStep() { return Step; }
    void OnSetStep(int32_t value) { Step = value; }

    // One step up or down, wrapping around the range; the value is stored in
    // the option's setting and OnValueChanged is signalled.
    void ToggleOption(bool up);
    // The entry's OK: ends editing and takes the number when it is new and in
    // the range.
    void DoChannelNumChanged(Kit::XObject* sender);
    // The entry's BACK: ends editing, the number stays.
    void DoCancelChange(Kit::XObject* sender);
    void DoResetTimeout(Kit::XObject* sender);

    bool IsChannelEdit = false;
    int32_t OptionType = 0;
    int32_t Max = 100;
    int32_t Min = 0;
    int32_t ChNum = 0;
    int32_t Step = 0;
    Kit::Slot OnResetTimeout {this};
    Kit::Slot OnValueChanged {this};
    Kit::Ref<RuziRiv::NumberInput> NumberInput {this, Kit::New<RuziRiv::NumberInput>()};
    Kit::Slot OnIsChannelEditChanged {this};
    Kit::Ref<Views::Image> LeftArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> RightArrow {this, Kit::New<Views::Image>()};

private:
    // Stores a new number: shown, written to the option's setting, signalled.
    void Store(int32_t value);
};

}  // namespace Channels
