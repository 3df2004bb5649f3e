#include "facade/widgets/NumberInput.h"

#include <algorithm>

#include "facade/utility/WrapperUtility.h"
#include "resources/colors/Colors.h"

namespace RuziRiv {

NumberInput::NumberInput() : DigitEntry(-6), BgColor_(Colors::DefaultOptionBgColor)
{
    Background->OnSetColor(BgColor_);
    for (int32_t left : {96, 112, 128})
        AddBox({left, 2, left + 20, 22}, "-");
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
