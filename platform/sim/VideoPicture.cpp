/*
 * Draws a labelled test picture into a cached surface and copies it to the screen. Show() and
 * SetWindow() only record the wanted state under Lock_ and then call the change handler; the
 * drawing happens later, when Paint() runs and calls Render() if the cache is missing or out of
 * date. Cache_ and Font_ are used without the lock, so they belong to the one thread that paints.
 */
#include "platform/sim/VideoPicture.h"

#include <unistd.h>

namespace Sim {

namespace {
constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr const char* kLabelFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The classic seven bars: white, yellow, cyan, green, magenta, red, blue.
constexpr uint32_t kBars[] = {0xC0C0C0, 0xC0C000, 0x00C0C0, 0x00C000, 0xC000C0, 0xC00000, 0x0000C0};
}  // namespace

VideoPicture& VideoPicture::Instance()
{
    static VideoPicture picture;
    return picture;
}

// Repeating the current label and seed does nothing, so the handler runs only for a real change.
void VideoPicture::Show(const std::string& label, uint32_t seed)
{
    std::function<void()> changed;
    {
        std::lock_guard lock(Lock_);
        if (Label_ == label && Seed_ == seed)
            return;
        Label_ = label;
        Seed_ = seed;
        Dirty_ = true;
        // The handler is copied here and called once the lock is released. Lock_ is not recursive,
        // so a handler that called Label() or Window() under it would deadlock.
        changed = Changed_;
    }
    if (changed)
        changed();
}

std::string VideoPicture::Label() const
{
    std::lock_guard lock(Lock_);
    return Label_;
}

void VideoPicture::SetWindow(int x, int y, int width, int height)
{
    std::function<void()> changed;
    {
        std::lock_guard lock(Lock_);
        const DFBRectangle window {x, y, width, height};
        if (window.x == Window_.x && window.y == Window_.y && window.w == Window_.w && window.h == Window_.h)
            return;
        // Dirty_ stays as it is: the window matters only when Paint() copies the cache out, so
        // moving it needs no new drawing.
        Window_ = window;
        changed = Changed_;
    }
    if (changed)
        changed();
}

DFBRectangle VideoPicture::Window() const
{
    std::lock_guard lock(Lock_);
    return Window_;
}

void VideoPicture::SetChangedHandler(std::function<void()> handler)
{
    std::lock_guard lock(Lock_);
    Changed_ = std::move(handler);
}

void VideoPicture::Render(IDirectFB* dfb)
{
    if (!Cache_) {
        DFBSurfaceDescription description {};
        description.flags = static_cast<DFBSurfaceDescriptionFlags>(DSDESC_WIDTH | DSDESC_HEIGHT | DSDESC_PIXELFORMAT);
        description.width = kWidth;
        description.height = kHeight;
        description.pixelformat = DSPF_ARGB;
        if (dfb->CreateSurface(dfb, &description, &Cache_) != DFB_OK) {
            Cache_ = nullptr;
            // Dirty_ is still set here, so the next Paint() tries again.
            return;
        }
    }
    // Without a readable font the picture is drawn with no label, and each later Render() looks
    // for the font again.
    if (!Font_ && access(kLabelFont, R_OK) == 0) {
        DFBFontDescription font {};
        font.flags = DFDESC_HEIGHT;
        font.height = 56;
        if (dfb->CreateFont(dfb, kLabelFont, &font, &Font_) != DFB_OK)
            Font_ = nullptr;
    }
    std::string label;
    uint32_t seed;
    {
        std::lock_guard lock(Lock_);
        label = Label_;
        seed = Seed_;
        // Cleared together with the copy and before drawing, so a Show() that arrives meanwhile
        // sets it again and the next paint redraws.
        Dirty_ = false;
    }
    IDirectFBSurface* s = Cache_;
    s->SetDrawingFlags(s, DSDRAW_NOFX);
    // Paint() handles an empty label itself, so this is reached only if the label was emptied
    // after Paint() looked.
    if (label.empty()) {
        s->Clear(s, 0, 0, 0, 0xFF);
        return;
    }
    // A soft vertical gradient in the channel's tint.
    const int r0 = 40 + (seed * 53) % 120, g0 = 40 + (seed * 97) % 120, b0 = 40 + (seed * 31) % 120;
    // The tint keeps each colour between 40 and 159; seed 7 gives 51, 119, 137. The shade falls
    // from 100 percent at the top to 41 in the last strip at y 536, taking that red from 51 to 20.
    for (int y = 0; y < kHeight; y += 4) {
        const int shade = 100 - y * 60 / kHeight;
        s->SetColor(s, r0 * shade / 100, g0 * shade / 100, b0 * shade / 100, 0xFF);
        s->FillRectangle(s, 0, y, kWidth, 4);
    }
    // The seven bars take 700 of 960 pixels, so left is 130 and the last bar ends at 830.
    const int barTop = 110, barHeight = 220, barWidth = 100, left = (kWidth - 7 * barWidth) / 2;
    for (int i = 0; i < 7; ++i) {
        s->SetColor(s, kBars[i] >> 16, (kBars[i] >> 8) & 0xFF, kBars[i] & 0xFF, 0xFF);
        s->FillRectangle(s, left + i * barWidth, barTop, barWidth, barHeight);
    }
    if (Font_) {
        s->SetFont(s, Font_);
        // The dark copy, offset by 3 pixels, must come first so that the white text lies over its
        // shadow.
        s->SetColor(s, 0, 0, 0, 0xA0);
        s->DrawString(s, label.c_str(), -1, kWidth / 2 + 3, 423, DSTF_TOPCENTER);
        s->SetColor(s, 0xFF, 0xFF, 0xFF, 0xFF);
        s->DrawString(s, label.c_str(), -1, kWidth / 2, 420, DSTF_TOPCENTER);
    }
}

void VideoPicture::Paint(IDirectFB* dfb, IDirectFBSurface* target, const DFBRegion& clip)
{
    bool dirty;
    bool black;
    DFBRectangle window;
    {
        std::lock_guard lock(Lock_);
        dirty = Dirty_;
        black = Label_.empty();
        window = Window_;
    }
    // The "no signal" picture is black all over: painted without a picture
    // of its own (a new set shows it at its first frame, before any picture
    // has been made).
    if (black && (dirty || !Cache_)) {
        target->SetColor(target, 0, 0, 0, 0xFF);
        target->FillRectangle(target, clip.x1, clip.y1, clip.x2 - clip.x1 + 1, clip.y2 - clip.y1 + 1);
        return;
    }
    if (dirty || !Cache_)
        Render(dfb);
    // Region corners are inclusive, hence the + 1: x from 0 to 959 is 960 wide.
    const DFBRectangle area {clip.x1, clip.y1, clip.x2 - clip.x1 + 1, clip.y2 - clip.y1 + 1};
    if (!Cache_) {
        target->SetColor(target, 0, 0, 0, 0xFF);
        target->FillRectangle(target, area.x, area.y, area.w, area.h);
        return;
    }
    target->SetBlittingFlags(target, DSBLIT_NOFX);
    // At full size the cache and the screen share coordinates, so the area serves as both source
    // and destination.
    if (window.x == 0 && window.y == 0 && window.w == kWidth && window.h == kHeight) {
        target->Blit(target, Cache_, &area, area.x, area.y);
        return;
    }
    // A video window: the picture scaled into it, black around it.
    target->SetColor(target, 0, 0, 0, 0xFF);
    target->FillRectangle(target, area.x, area.y, area.w, area.h);
    // The stretch covers the whole window, so it is clipped to the area being painted, and the
    // target's own clip is put back afterwards.
    DFBRegion previous {};
    target->GetClip(target, &previous);
    target->SetClip(target, &clip);
    target->StretchBlit(target, Cache_, nullptr, &window);
    target->SetClip(target, &previous);
}

}  // namespace Sim
