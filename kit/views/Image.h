#pragma once

#include "kit/core/View.h"
#include "kit/views/Align.h"

namespace Core {
class Timer;
}

namespace Resources {
class Bitmap;
}

namespace Views {

// Shows one frame of a bitmap, aligned inside the bounds (clipped to them when
// larger), with the view's opacity. With `AutoSize` the view takes the size of
// a frame: the bounds given become the box the frame is aligned in (left
// alignment keeps the left edge, centring the centre and so on).
//
// Frame animation: while `Animated` is set, the frame number advances every
// `FrameDelay` milliseconds (a kit timer). An `Endless` animation wraps from
// the last frame to frame 0; otherwise it stops when it reaches the last
// frame, clears `Animated` and signals `OnFinished` (sender: the image). A
// running animation counts as an animation of the GUI loop. An animated image
// that is no longer on the screen (hidden, or not attached to a root) pauses
// at its next step and resumes when it is drawn again.
//
// The bitmap is not owned: resources live for the whole program, and a canvas
// must outlive the images that show it. After drawing into a canvas, call
// Invalidate() on the images that show it.
class Image : public Core::View {
    KIT_CLASS(Views, Image, Core::View)
public:
    Image();
    ~Image() override;

    Resources::Bitmap* OnGetBitmap() { return Bitmap_; }
    void OnSetBitmap(Resources::Bitmap* bitmap);
    int32_t OnGetFrameNumber() { return FrameNumber_; }
    virtual void OnSetFrameNumber(int32_t frame);
    int32_t OnGetAlignH() { return AlignH_; }
    void OnSetAlignH(int32_t align);
    int32_t OnGetAlignV() { return AlignV_; }
    void OnSetAlignV(int32_t align);
    bool OnGetAutoSize() { return AutoSize_; }
    void OnSetAutoSize(bool autoSize);

    bool OnGetAnimated() { return Animated_; }
    void OnSetAnimated(bool animated);
    bool OnGetEndless() { return Endless_; }
    void OnSetEndless(bool endless) { Endless_ = endless; }
    int32_t OnGetFrameDelay() { return FrameDelay_; }
    void OnSetFrameDelay(int32_t ms);
    Kit::Slot OnFinished {this};

    // The size of one frame of the bitmap ((0, 0) without one).
    Kit::Point GetFrameSize();
    // Where the frame lies in the owner's coordinates.
    Kit::Rect GetImageArea();

    void OnSetBounds(Kit::Rect bounds) override;
    void Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity) override;

private:
    void AdjustBounds();
    void StartTicking();
    void StopTicking();
    void Tick(Kit::XObject* sender);
    bool IsOnScreen();

    Resources::Bitmap* Bitmap_;
    Kit::Ref<Core::Timer> Timer_ {this};
    Kit::Rect Box_;
    int32_t FrameNumber_ = 0;
    int32_t AlignH_ = AlignLeft;
    int32_t AlignV_ = AlignTop;
    int32_t FrameDelay_ = 100;
    bool AutoSize_ = false;
    bool Animated_ = false;
    bool Endless_ = true;
    bool Ticking_ = false;
};

}  // namespace Views
