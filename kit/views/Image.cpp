/*
 * Shows one frame of a bitmap, aligned within the view, and can step through the frames on a
 * timer. Box_ keeps the area from which auto-size derives the actual bounds when the bitmap or
 * alignment changes. Ticking_ tells whether the timer runs and pairs each AnimationStarted with
 * one AnimationStopped. Tick stops the timer while the view is off screen, and Draw starts it
 * again.
 */
#include "kit/views/Image.h"

#include "kit/core/Group.h"
#include "kit/core/Root.h"
#include "kit/graphics/Painter.h"
#include "kit/resources/Bitmap.h"

namespace Views {

Image::Image() : Bitmap_(&Resources::DefaultBitmap) {}

Image::~Image()
{
    if (Ticking_)
        Kit::AnimationStopped(true);
}

void Image::OnSetBitmap(Resources::Bitmap* bitmap)
{
    if (bitmap == Bitmap_)
        return;
    Invalidate();
    Bitmap_ = bitmap;
    AdjustBounds();
}

void Image::OnSetFrameNumber(int32_t frame)
{
    if (frame == FrameNumber_)
        return;
    FrameNumber_ = frame;
    Invalidate();
}

void Image::OnSetAlignH(int32_t align)
{
    if (align == AlignH_)
        return;
    AlignH_ = align;
    Invalidate();
    AdjustBounds();
}

void Image::OnSetAlignV(int32_t align)
{
    if (align == AlignV_)
        return;
    AlignV_ = align;
    Invalidate();
    AdjustBounds();
}

void Image::OnSetAutoSize(bool autoSize)
{
    if (autoSize == AutoSize_)
        return;
    AutoSize_ = autoSize;
    // The present bounds become the box, so switching auto-size off leaves the view at the size it
    // has.
    Box_ = OnGetBounds();
    AdjustBounds();
}

Kit::Point Image::GetFrameSize()
{
    return Bitmap_ ? Bitmap_->FrameSize() : Kit::Point {};
}

Kit::Rect Image::GetImageArea()
{
    return AlignedRect(OnGetBounds(), GetFrameSize(), AlignH_, AlignV_);
}

void Image::OnSetBounds(Kit::Rect bounds)
{
    Box_ = bounds;
    View::OnSetBounds(AutoSize_ ? AlignedRect(bounds, GetFrameSize(), AlignH_, AlignV_) : bounds);
}

void Image::AdjustBounds()
{
    // Goes to View directly, since the override would overwrite Box_. With a box from 0 to 100 and
    // a frame 40 wide, centring gives 30 to 70 and a change to right gives 60 to 100; worked out
    // from the narrowed bounds it would stay at 30.
    if (AutoSize_)
        View::OnSetBounds(AlignedRect(Box_, GetFrameSize(), AlignH_, AlignV_));
}

void Image::Draw(Graphics::Painter& painter, Kit::Rect, Kit::Point offset, uint8_t opacity)
{
    if (Animated_ && !Ticking_)
        StartTicking();
    if (!Bitmap_)
        return;
    const Kit::Rect bounds = OnGetBounds().Offset(offset);
    painter.DrawBitmap(AlignedRect(bounds, GetFrameSize(), AlignH_, AlignV_).Origin(), *Bitmap_, FrameNumber_, opacity);
}

void Image::OnSetAnimated(bool animated)
{
    if (animated == Animated_)
        return;
    Animated_ = animated;
    if (animated)
        StartTicking();
    else
        StopTicking();
}

void Image::OnSetFrameDelay(int32_t ms)
{
    FrameDelay_ = ms < 1 ? 1 : ms;
    // Before the first start there is no timer; StartTicking hands it the delay then.
    if (Timer_) {
        Timer_->OnSetBegin(FrameDelay_);
        Timer_->OnSetPeriod(FrameDelay_);
    }
}

void Image::StartTicking()
{
    if (Ticking_)
        return;
    if (!Timer_) {
        Timer_ = Kit::New<Core::Timer>();
        Timer_->OnTrigger = Kit::SlotOf(this, &Image::Tick);
    }
    Timer_->OnSetBegin(FrameDelay_);
    Timer_->OnSetPeriod(FrameDelay_);
    Timer_->Restart();
    Ticking_ = true;
    Kit::AnimationStarted(true);
}

void Image::StopTicking()
{
    if (!Ticking_)
        return;
    Timer_->OnSetEnabled(false);
    Ticking_ = false;
    Kit::AnimationStopped(true);
}

bool Image::IsOnScreen()
{
    // Walks up the owners: a hidden one, or a topmost view that is not a Root, means off screen.
    Core::View* view = this;
    for (; view->OnGetOwner(); view = view->OnGetOwner())
        if (!view->OnGetVisible())
            return false;
    return view->OnGetVisible() && Kit::IsA(view, &Core::Root::ClassOf());
}

void Image::Tick(Kit::XObject*)
{
    if (!IsOnScreen()) {
        StopTicking();  // resumes at the next draw
        return;
    }
    const int32_t last = Bitmap_ ? Bitmap_->FrameCount() - 1 : 0;
    const int32_t next = FrameNumber_ + 1;
    // With four frames, 2 moves to 3 and a single run finishes in that same tick; an endless one
    // goes on and wraps to 0 at the next.
    if (next <= last) {
        OnSetFrameNumber(next);
        if (next < last || Endless_)
            return;
    } else if (Endless_) {
        OnSetFrameNumber(0);
        return;
    }
    // Left set, it would make the next draw start the timer again. Clearing it before the signal
    // also lets a handler set Animated anew.
    Animated_ = false;
    StopTicking();
    Kit::Signal(OnFinished, this);
}

}  // namespace Views
