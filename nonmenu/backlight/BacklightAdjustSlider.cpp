/*
 * Sets up an upright level slider whose look follows the focus. The constructor binds up and down,
 * sizes the marker's track and places the range line behind it. HandleFocus then swaps the bitmap
 * and insets together.
 */
#include "nonmenu/backlight/BacklightAdjustSlider.h"

#include "kit/core/KeyCodes.h"
#include "resources/bitmaps/BacklightBitmaps.h"
#include "resources/colors/Colors.h"

namespace NonMenuSystem {

namespace {

// How far the marker's track lies inside the slider, across and along.
constexpr Kit::Point MarkerInset {2, 7};
// Only the inset across changes: 14 pixels of width leave 10 for the plain marker and 14 for the
// focused one. The 7 along stays, so gaining focus does not shift the level's position.
constexpr Kit::Point FocusedMarkerInset {0, 7};

}  // namespace

BacklightAdjustSlider::BacklightAdjustSlider()
{
    OnSetActivateKey(0);
    IncreaseKey = Core::KEY_UP;
    DecreaseKey = Core::KEY_DOWN;
    Inverse = true;
    OnSetPositionMode(0);
    OnSetStretchIndicator(StretchKnob);
    OnSetIndicatorImageBitmap(&Bitmaps::Point);
    IndicatorImage->OnSetAutoSize(true);
    OnSetIndicatorTopLeft(MarkerInset);
    OnSetIndicatorBottomRight(MarkerInset);
    Track->OnSetBounds({6, 8, 8, 136});
    Track->OnSetColor(Colors::HighlightBgColor);
    Track->OnSetVisible(false);
    Add(Track);
    // Sent to the back so that the marker is drawn over the line.
    RestackBack(Track);
    Spare->OnSetBounds({0, 0, 110, 20});
    Spare->OnSetColor(0);
    Spare->OnSetVisible(false);
    Add(Spare);
    OnSetBounds({0, 0, Width, Height});
    OnSetValue(50);
}

void BacklightAdjustSlider::HandleFocus(bool focused)
{
    ::Progress::Progress::HandleFocus(focused);
    Track->OnSetVisible(focused);
    OnSetIndicatorImageBitmap(focused ? &Bitmaps::FocusedPoint : &Bitmaps::Point);
    const Kit::Point inset = focused ? FocusedMarkerInset : MarkerInset;
    OnSetIndicatorTopLeft(inset);
    OnSetIndicatorBottomRight(inset);
}

}  // namespace NonMenuSystem
