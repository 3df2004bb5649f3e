#include "core/button/Button.h"

#include <iterator>

#include "kit/resources/Bitmap.h"

namespace Button {

Button::Button()
{
    BgFrame->OnSetBitmap(nullptr);
    BgFrame->OnSetBounds({30, 30, 130, 130});
    BgImage->OnSetBitmap(nullptr);
    BgImage->OnSetBounds({0, 0, 200, 150});
    BgRectangle->OnSetBounds({150, 20, 250, 120});
    BgRectangle->OnSetColor(0);
    Caption->OnSetBounds({30, 30, 130, 50});
    Caption->OnSetAlignH(Views::AlignCenter);
    Caption->OnSetAlignV(Views::AlignMiddle);
    Caption->OnSetColor(0);
    Add(BgFrame);
    Add(BgImage);
    Add(BgRectangle);
    Add(Caption);
}

void Button::OnSetBounds(Kit::Rect bounds)
{
    const Kit::Point oldSize = OnGetSize();
    ButtonClass::OnSetBounds(bounds);
    if (bounds.Size() != oldSize)
        PostRefresh();
}

void Button::Refresh()
{
    ButtonClass::Refresh();
    const Kit::Rect all {0, 0, OnGetBounds().Width(), OnGetBounds().Height()};
    Kit::Rect inner = all;
    if (Resources::Bitmap* frame = BgFrame->OnGetBitmap()) {
        // The colour fills the inside of the nine-part frame only.
        const Kit::Point size = frame->Size();
        inner = {size.X / 3, size.Y / 3, all.Right - size.X / 3, all.Bottom - size.Y / 3};
    }
    BgRectangle->OnSetBounds(inner);
    BgImage->OnSetBounds(all);
    BgFrame->OnSetBounds(all);
    Kit::Rect caption = all;
    if (TextAlignH_ == Views::AlignLeft)
        caption.Left = TextGap_;
    Caption->OnSetBounds(caption);
}

void Button::OnSetText(Kit::String text)
{
    ButtonClass::OnSetText(text);
    if (!(Caption->OnGetString() == text))
        Caption->OnSetString(text);
}

void Button::OnSetTextFont(Resources::FontStyle font)
{
    ButtonClass::OnSetTextFont(font);
    if (!(Caption->OnGetFont() == font))
        Caption->OnSetFont(font);
}

void Button::OnSetTextColor(Graphics::Color color)
{
    ButtonClass::OnSetTextColor(color);
    if (Caption->OnGetColor() != color)
        Caption->OnSetColor(color);
}

void Button::OnSetBackgroundColor(Graphics::Color color)
{
    ButtonClass::OnSetBackgroundColor(color);
    if (BgRectangle->OnGetColor() != color)
        BgRectangle->OnSetColor(color);
}

void Button::OnSetBackgroundBitmap(Resources::Bitmap* bitmap)
{
    ButtonClass::OnSetBackgroundBitmap(bitmap);
    if (!bitmap) {
        BgImage->OnSetBitmap(nullptr);
        BgFrame->OnSetBitmap(nullptr);
        return;
    }
    // Every frame bitmap is stretched to the button as a nine-part frame, so
    // that a button of any size shows its whole frame in every state. The
    // frame alone shows it: a copy left in the image view, which is drawn
    // above the frame, would hide the look of every later state (a greyed
    // row, whose greyed and plain looks share one bitmap, would never show
    // its focused look again).
    BgImage->OnSetBitmap(nullptr);
    BgFrame->OnSetBitmap(bitmap);
}

void Button::RefreshCtrlState(uint16_t state)
{
    ButtonClass::RefreshCtrlState(state);
    if (!UseBgImageFrame_ || !BgFrame->OnGetBitmap())
        return;
    // The four-frame bitmap holds focused, non-focused, disabled, default.
    static constexpr int32_t kFrameOfState[] = {2, 1, 3, 0};
    if (state < std::size(kFrameOfState))
        BgFrame->OnSetFrameNumber(kFrameOfState[state]);
}

void Button::OnSetTextAlignH(int16_t align)
{
    TextAlignH_ = align;
    Caption->OnSetAlignH(align);
}

}  // namespace Button
