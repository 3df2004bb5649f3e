/*
 * Places two bordered swatches at fixed positions and reworks the horizontal layout of the base
 * bar to make room for them.
 */
#include "nonmenu/options/AdjustmentBarTint.h"

#include "kit/graphics/Color.h"
#include "resources/colors/Colors.h"

namespace NonMenuSystem {

namespace {

constexpr Kit::Rect LeftSwatchBounds {281, 7, 291, 17};
constexpr Kit::Rect RightSwatchBounds {465, 7, 475, 17};
constexpr int32_t NumberWidth = 23;
constexpr int32_t SliderGap = 30;
constexpr int32_t SliderRightMargin = 30;

void PlaceSwatch(Core::Group& bar, Views::Rectangle& swatch, Views::Border& border, Kit::Rect bounds,
                 Graphics::Color color)
{
    swatch.OnSetBounds(bounds);
    swatch.OnSetColor(color);
    border.OnSetBounds(bounds);
    border.OnSetWidth(1);
    border.OnSetColor(Colors::DialogBorder);
    bar.Add(&swatch);
    bar.Add(&border);
}

}  // namespace

AdjustmentBarTint::AdjustmentBarTint()
{
    ValueText->OnSetBounds({245, 4, 268, 24});
    PlaceSwatch(*this, *LeftSwatch, *LeftSwatchBorder, LeftSwatchBounds, Graphics::MakeColor(0x73, 0x3E, 0x59));
    PlaceSwatch(*this, *RightSwatch, *RightSwatchBorder, RightSwatchBounds, Graphics::MakeColor(0x08, 0x78, 0x03));
    // The base constructor ran only the base layout, so the narrower one is applied here.
    AdjustmentBarTint::Refresh();
}

void AdjustmentBarTint::Refresh()
{
    // The base goes first: the number's left edge and the slider's top and height are kept from
    // it.
    AdjustmentBar::Refresh();
    const Kit::Point size = OnGetSize();
    Kit::Rect number = ValueText->OnGetBounds();
    number.Right = number.Left + NumberWidth;
    ValueText->OnSetBounds(number);
    Kit::Rect slider = Slider->OnGetBounds();
    // In a bar 490 wide the number ends at 268 and the slider runs from 298 to 460, between the
    // swatches that end at 291 and start at 465.
    slider.Left = number.Right + SliderGap;
    slider.Right = size.X - SliderRightMargin;
    Slider->OnSetBounds(slider);
}

}  // namespace NonMenuSystem
