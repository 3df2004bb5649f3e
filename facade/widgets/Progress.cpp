/*
 * Configures the base slider in two styles through its value, stretch mode, bitmaps and child
 * views. One style draws centred images, with a knob as the indicator. The other hides those
 * images, draws groove and bar as frames, and sets the bar's height again after each base refresh.
 */
#include "facade/widgets/Progress.h"

#include "resources/bitmaps/Bitmaps.h"

namespace RuziRiv {

namespace {

// The owners' rectangles: invisible and transparent until an owner uses them.
void AddSpareRectangle(Core::Group* owner, Views::Rectangle* rectangle, Kit::Rect bounds)
{
    // An owner has to set both the visibility and a colour before the rectangle can be seen.
    rectangle->OnSetVisible(false);
    rectangle->OnSetColor(0);
    rectangle->OnSetBounds(bounds);
    owner->Add(rectangle);
}

}  // namespace

Progress::Progress()
{
    AddSpareRectangle(this, Rectangle1, {0, 0, 200, 15});
    AddSpareRectangle(this, Rectangle2, {0, 0, 110, 20});
    OnSetBounds({0, 0, 186, 20});
    OnSetValue(50);
    OnSetStretchIndicator(StretchKnob);
    OnSetBgImageBitmap(&Bitmaps::SliderBgFrame);
    BgImage->OnSetAlignH(Views::AlignCenter);
    BgImage->OnSetAlignV(Views::AlignMiddle);
    OnSetIndicatorTopLeft({4, 1});
    OnSetIndicatorBottomRight({4, 0});
    OnSetIndicatorImageBitmap(&Bitmaps::SliderIndicator);
    IndicatorImage->OnSetAlignH(Views::AlignCenter);
    IndicatorImage->OnSetAlignV(Views::AlignMiddle);
    IndicatorImage->OnSetAutoSize(true);
}

ProgressZorn::ProgressZorn()
{
    AddSpareRectangle(this, Rectangle1, {50, 50, 250, 65});
    AddSpareRectangle(this, Rectangle2, {110, 60, 220, 80});
    OnSetBounds({0, 0, 200, 12});
    OnSetValue(50);
    OnSetStretchIndicator(StretchFromStart);
    OnSetBgFrameBitmap(&Bitmaps::SliderGroove);
    BgFrame->OnSetEdges(Views::EdgeAll);
    BgFrame->OnSetBounds({0, 0, 186, 20});
    // The frames carry the bitmaps in this style, so the groove image here and the indicator image
    // below stay hidden.
    BgImage->OnSetVisible(false);
    BgImage->OnSetAlignH(Views::AlignCenter);
    BgImage->OnSetAlignV(Views::AlignMiddle);
    BgImage->OnSetBounds({70, 50, 256, 70});
    OnSetIndicatorFrameBitmap(&Bitmaps::SliderIndicatorRed);
    IndicatorFrame->OnSetEdges(Views::EdgeAll);
    IndicatorFrame->OnSetBounds({83, 3, 98, 15});
    IndicatorImage->OnSetVisible(false);
    IndicatorImage->OnSetAlignH(Views::AlignCenter);
    IndicatorImage->OnSetAlignV(Views::AlignMiddle);
    IndicatorImage->OnSetAutoSize(true);
}

void ProgressZorn::Refresh()
{
    ::Progress::Progress::Refresh();
    // The bar is as tall as the control; its top stays.
    Kit::Rect bar = IndicatorFrame->OnGetBounds();
    // Set after the base refresh, so this height wins over the one the base leaves. With the top
    // at 3 and a control 12 high, the bottom is 15.
    bar.Bottom = bar.Top + OnGetBounds().Height();
    IndicatorFrame->OnSetBounds(bar);
}

}  // namespace RuziRiv
