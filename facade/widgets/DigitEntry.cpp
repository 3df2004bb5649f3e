/*
 * Turns key presses into a digit count and a newest digit, and leaves their meaning to the derived
 * entry through RefreshButtons and Confirm. Derived constructors fill the row with AddBox, and
 * each OnSetBounds lays that row out again from the boxes' current sizes.
 */
#include "facade/widgets/DigitEntry.h"

#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "resources/colors/Colors.h"

namespace RuziRiv {

DigitEntry::DigitEntry(int32_t gap) : Gap_(gap)
{
    Background->OnSetBounds({0, 0, 245, 25});
    Add(Background);
    // The owner places the entry; the boxes keep their places until then.
    Forms::Form::OnSetBounds({0, 0, 245, 25});
}

RuziRiv::Button* DigitEntry::AddBox(Kit::Rect bounds, const char* text)
{
    auto* box = Kit::New<RuziRiv::Button>();
    box->OnSetText(text);
    box->Nonfocused_TextColor = Colors::VarnellMenuTextFocused;
    box->Focused_TextColor = Colors::VarnellMenuTextFocused;
    box->Default_TextColor = Colors::VarnellMenuTextFocused;
    box->OnSetBounds(bounds);
    Boxes.Append(box);
    Add(box);
    return box;
}

void DigitEntry::OnSetBounds(Kit::Rect bounds)
{
    Forms::Form::OnSetBounds(bounds);
    Background->OnSetBounds({0, 0, bounds.Width(), bounds.Height()});
    int32_t row = 0;
    for (RuziRiv::Button* box : Boxes)
        row += box->OnGetSize().X + Gap_;
    // The row counts a gap after the last box too, so one is added back. Widths 20, 20, 10, 20, 20
    // with gap 1 give a row of 95, and in 245 pixels the first box starts at (245 - 95 + 1) / 2 =
    // 75.
    int32_t left = (bounds.Width() - row + Gap_) / 2;
    for (RuziRiv::Button* box : Boxes) {
        const Kit::Point size = box->OnGetSize();
        const int32_t top = (bounds.Height() - size.Y) / 2;
        box->OnSetBounds({left, top, left + size.X, top + size.Y});
        left += size.X + Gap_;
    }
}

Kit::XObject* DigitEntry::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_OK) {
        Confirm();
    } else if (key.Code == Core::KEY_DOWN) {
        DigitCount = 0;
        RefreshButtons();
    } else if (key.Code >= Core::KEY_0 && key.Code <= Core::KEY_9) {
        // Past the limit the digit is dropped, but the key is still consumed and restarts the
        // timeout.
        if (DigitCount < MaxDigits) {
            LastDigit = Kit::String::FromChar(static_cast<char16_t>(u'0' + (key.Code - Core::KEY_0)));
            // The count already includes the new digit when RefreshButtons runs; an override may
            // lower it again to refuse the digit.
            ++DigitCount;
            RefreshButtons();
        }
    } else if (key.Code == Core::KEY_BACK) {
        Kit::Signal(OnCancelChange, this);
    } else {
        return nullptr;
    }
    Kit::Signal(OnResetTimeout, this);
    return this;
}

}  // namespace RuziRiv
