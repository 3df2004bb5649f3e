/*
 * Builds a row of digit boxes and redraws it from the base entry's digit count. The constructor
 * creates the boxes before it sets the bounds, because the layout measures the first box. Each
 * refresh rewrites every box from the count alone, so a lower count blanks the later boxes again
 * and moves the focus back.
 */
#include "facade/widgets/PinEntry.h"

#include <algorithm>

#include "resources/bitmaps/Bitmaps.h"

namespace RuziRiv {

PinEntry::PinEntry()
{
    static constexpr int32_t kLefts[BoxCount] = {37, 73, 109, 145};
    for (int32_t i = 0; i < BoxCount; ++i) {
        RuziRiv::Button* box = Kit::New<RuziRiv::Button>();
        box->OnSetActivateKey(Core::KEY_OK);
        box->OnSetText(Kit::String());
        box->Nonfocused_Bitmap = &Bitmaps::PinButtonNonfocus;
        box->Focused_Bitmap = &Bitmaps::PinButtonFocus;
        box->OnSetBounds({kLefts[i], 40, kLefts[i] + 32, 72});
        Boxes.Append(box);
        Add(box);
    }
    OnSetFocus(Boxes[0]);
    MaxNumDigits = BoxCount;
    OnSetBounds({0, 0, 210, 110});
}

void PinEntry::OnSetBounds(Kit::Rect bounds)
{
    ::PinEntry::PinEntry::OnSetBounds(bounds);
    const Kit::Point box = Boxes[0]->OnGetSize();
    // The 9 is the three gaps of 3 pixels. In a width of 210 with 32-pixel boxes, (210 - 128 - 9)
    // / 2 starts the row at 36.
    int32_t left = (bounds.Width() - BoxCount * box.X - 9) / 2;
    const int32_t top = (bounds.Height() - box.Y) / 2;
    for (RuziRiv::Button* each : Boxes) {
        const int32_t width = each->OnGetSize().X;
        each->OnSetBounds({left, top, left + width, top + each->OnGetSize().Y});
        left += width + 3;
    }
}

void PinEntry::refreshPin()
{
    // Masks only: the boxes never see the digits.
    const int32_t shown = std::clamp(DigitCount(), 0, BoxCount);
    for (int32_t i = 0; i < BoxCount; ++i)
        Boxes[i]->OnSetText(i < shown ? Kit::String::FromChar(Indicator) : Kit::String());
    if (shown < BoxCount) {
        OnSetFocus(Boxes[shown]);
        return;
    }
    Kit::Signal(OnCompleteEntry, this);
}

}  // namespace RuziRiv
