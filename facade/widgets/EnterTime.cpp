/*
 * Fills a clock time box by box: the DigitCount set by the base class's key handling selects the
 * box in RefreshButtons, which checks the digit against those before it, and Accept shows or
 * refuses it. The box texts are the only record of the time typed, and GetTimeIndex reads them
 * back when OK is pressed.
 */
#include "facade/widgets/EnterTime.h"

#include "facade/utility/WrapperUtility.h"
#include "resources/colors/Colors.h"

namespace RuziRiv {

namespace {

// The value of a box showing one digit; -1 for "-".
int32_t DigitOf(RuziRiv::Button* box)
{
    const Kit::String text = box->OnGetText();
    return text == "-" ? -1 : Wrapper::String2Int(text);
}

}  // namespace

EnterTime::EnterTime() : DigitEntry(1)
{
    Background->OnSetColor(Graphics::MakeColor(0x18, 0x1A, 0x1B));
    AddBox({76, 2, 96, 22}, "-");
    AddBox({97, 2, 117, 22}, "-");
    AddBox({118, 2, 128, 22}, ":");
    AddBox({129, 2, 149, 22}, "-");
    RuziRiv::Button* minuteUnits = AddBox({150, 2, 170, 22}, "0");
    minuteUnits->Disabled_BackgroundColor = Colors::DisableBgColor;
    minuteUnits->OnSetIsDisabled(true);
    OnSetFocus(Boxes[HourTens]);
}

void EnterTime::Accept(bool accepted, int32_t box, int32_t next)
{
    if (!accepted) {
        // Undoes the increment made by HandleKeyDown, so the next digit is tried on the same box.
        --DigitCount;
        return;
    }
    Boxes[box]->OnSetText(LastDigit);
    OnSetFocus(Boxes[next]);
}

void EnterTime::RefreshButtons()
{
    const int32_t digit = Wrapper::String2Int(LastDigit);
    switch (DigitCount) {
    case 1:
        Accept(digit <= 1, HourTens, HourUnits);
        return;
    case 2:
        // After a leading 0 every digit fits; after a leading 1 only 0 to 2 do, for 10 to 12
        // hours.
        Accept(DigitOf(Boxes[HourTens]) == 0 || digit <= 2, HourUnits, MinuteTens);
        return;
    case 3: {
        const bool noon = DigitOf(Boxes[HourTens]) == 1 && DigitOf(Boxes[HourUnits]) == 2;
        // 12 hours allow only 12:00, other hours the minute tens 0 to 5. The focus stays on this
        // box.
        Accept(noon ? digit == 0 : digit <= 5, MinuteTens, MinuteTens);
        // Further digits replace the minute tens.
        DigitCount = 2;
        return;
    }
    // Reached with a count of 0 when DOWN clears the entry.
    default:
        OnSetFocus(Boxes[HourTens]);
        for (int32_t box : {HourTens, HourUnits, MinuteTens})
            Boxes[box]->OnSetText("-");
        return;
    }
}

int32_t EnterTime::GetTimeIndex()
{
    const Kit::String tens = Boxes[HourTens]->OnGetText();
    const Kit::String units = Boxes[HourUnits]->OnGetText();
    // An untyped tens box becomes an empty text, since its "-" would be read as a sign; untyped
    // units count as "0".
    const int32_t hours = Wrapper::String2Int((tens == "-" ? Kit::String() : tens) + (units == "-" ? "0" : units));
    const int32_t minuteTens = DigitOf(Boxes[MinuteTens]);
    // 11:30 gives 11 * 60 + 3 * 10 = 690.
    return hours * 60 + (minuteTens < 0 ? 0 : minuteTens) * 10;
}

void EnterTime::Confirm()
{
    // Stored before the signal, so that a receiver can read the new TimeIndex.
    TimeIndex = GetTimeIndex();
    Kit::Signal(OnTimeChanged, this);
}

}  // namespace RuziRiv
