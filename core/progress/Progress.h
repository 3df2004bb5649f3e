#pragma once

#include <cstdint>

#include "core/progress/ProgressClass.h"
#include "kit/views/Frame.h"
#include "kit/views/Image.h"

namespace Progress {

// The concrete value bar: a background frame and image, and an indicator
// frame or image whose place and length follow the value along a track that
// starts IndicatorTopLeft from the control's top-left corner and ends
// IndicatorBottomRight short of its bottom-right corner. PositionMode 1 lays
// the bar out horizontally, any other value vertically. Refresh runs after
// the current event whenever the value, a point, the mode or the size changed.
class Progress : public ProgressClass {
    KIT_CLASS(Progress, Progress, ProgressClass)
public:
    Progress();

    void OnSetBounds(Kit::Rect bounds) override;
    void Refresh() override;
    void OnSetIndicatorFrameBitmap(Resources::Bitmap* bitmap) override;
    void OnSetBgFrameBitmap(Resources::Bitmap* bitmap) override;
    void OnSetStretchIndicator(int16_t mode) override;
    void OnSetBgImageBitmap(Resources::Bitmap* bitmap) override;
    void OnSetIndicatorImageBitmap(Resources::Bitmap* bitmap) override;

    int16_t OnGetPositionMode() { return PositionMode_; }
    void OnSetPositionMode(int16_t mode);
    Kit::Point OnGetIndicatorTopLeft() { return IndicatorTopLeft_; }
    void OnSetIndicatorTopLeft(Kit::Point point);
    Kit::Point OnGetIndicatorBottomRight() { return IndicatorBottomRight_; }
    void OnSetIndicatorBottomRight(Kit::Point point);
    Kit::Point OnGetBackgroundImageTopLeft() { return BackgroundImageTopLeft_; }
    void OnSetBackgroundImageTopLeft(Kit::Point point);
    Kit::Point OnGetBackgroundImageBottomRight() { return BackgroundImageBottomRight_; }
    void OnSetBackgroundImageBottomRight(Kit::Point point);

    // The filled amount counts from Max down instead of from Min up.
    bool Inverse = false;

    Kit::Ref<Views::Frame> BgFrame {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Image> BgImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Frame> IndicatorFrame {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Image> IndicatorImage {this, Kit::New<Views::Image>()};

private:
    void PlaceIndicator(int32_t width, int32_t height);

    int16_t PositionMode_ = 1;
    Kit::Point IndicatorTopLeft_;
    Kit::Point IndicatorBottomRight_;
    Kit::Point BackgroundImageTopLeft_;
    Kit::Point BackgroundImageBottomRight_;
};

}  // namespace Progress
