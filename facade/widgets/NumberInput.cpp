#include "facade/widgets/NumberInput.h"

#include <algorithm>

#include "facade/utility/WrapperUtility.h"
#include "resources/colors/Colors.h"

namespace RuziRiv {

// The boxes are drawn with a frame and the focused one with a ring round
// it: they stand apart, a few pixels between them, so that no box covers its
// neighbour's digit and the ring stays on its own box.
NumberInput::NumberInput() : DigitEntry(BoxGap), BgColor_(Colors::DefaultOptionBgColor)
{
    Background->OnSetColor(BgColor_);
    for (int32_t left : {96, 96 + BoxWidth + BoxGap, 96 + 2 * (BoxWidth + BoxGap)})
        AddBox({left, 2, left + BoxWidth, 22}, "-");
    OnSetFocus(Boxes[0]);
}

void NumberInput::OnSetBgColor(Graphics::Color color)
{
    BgColor_ = color;
    Background->OnSetColor(color);
}

int32_t NumberInput::GetNum()
{
    Kit::String digits;
    const int32_t count = std::min(MaxDigits, BoxCount());
    for (int32_t i = 0; i < count; ++i)
        if (const Kit::String text = Boxes[i]->OnGetText(); text != "-")
            digits = digits + text;
    return Wrapper::String2Int(digits);
}

void NumberInput::RefreshButtons()
{
    if (DigitCount >= 1 && DigitCount <= BoxCount()) {
        Boxes[DigitCount - 1]->OnSetText(LastDigit);
        if (DigitCount < BoxCount())
            OnSetFocus(Boxes[DigitCount]);
        return;
    }
    OnSetFocus(Boxes[0]);
    for (RuziRiv::Button* box : Boxes)
        box->OnSetText("-");
}

void NumberInput::Confirm()
{
    Value = GetNum();
    Kit::Signal(OnNumChanged, this);
}

}  // namespace RuziRiv
