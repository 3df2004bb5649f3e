#pragma once

#include <cstdint>

#include "facade/widgets/DigitEntry.h"
#include "kit/graphics/Color.h"

namespace RuziRiv {

// The three-digit number entry of the menus (channel number, volume levels):
// three boxes showing "-" until their digit is typed, the focus on the box of
// the next digit. OK stores the number typed in Value and signals
// OnNumChanged.
class NumberInput : public DigitEntry {
    KIT_CLASS(RuziRiv, NumberInput, DigitEntry)
public:
    static constexpr int32_t BoxWidth = 20;
    static constexpr int32_t BoxGap = 4;

    NumberInput();

    // The number the boxes show: their digits in order, 0 without any.
    int32_t GetNum();
    void RefreshButtons() override;

    Graphics::Color OnGetBgColor() { return BgColor_; }
    void OnSetBgColor(Graphics::Color color);

    Kit::Slot OnNumChanged {this};
    int32_t Value = 0;

protected:
    void Confirm() override;

private:
    Graphics::Color BgColor_;
};

}  // namespace RuziRiv
