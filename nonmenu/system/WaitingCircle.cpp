#include "nonmenu/system/WaitingCircle.h"

#include "kit/core/Root.h"
#include "kit/views/ShownTexts.h"
#include "resources/bitmaps/Bitmaps.h"

namespace NonMenuSystem {

namespace {

constexpr Kit::Rect CircleBounds {0, 0, 36, 36};
// The room between a text and the circle below it.
constexpr int32_t GapBelowText = 4;

// Where a group's (0, 0) lies on the screen.
Kit::Point ScreenOriginOf(Core::Group* group)
{
    Kit::Point origin {0, 0};
    for (Core::View* at = group; at; at = at->OnGetOwner())
        origin = origin + at->OnGetBounds().Origin();
    return origin;
}

bool LiesIn(Core::View* view, Core::View* group)
{
    for (Core::View* at = view; at; at = at->OnGetOwner())
        if (at == group)
            return true;
    return false;
}

}  // namespace

WaitingCircle::WaitingCircle() : WaitingImage(&Bitmaps::RecordFlag)
{
    OnSetBounds(CircleBounds);
    Picture->OnSetBounds(CircleBounds);
    Picture->OnSetAutoSize(true);
    Picture->OnSetBitmap(&Bitmaps::WaitingCircleZorn);
    Picture->OnSetEndless(true);
    Picture->OnSetAnimated(true);
    Add(Picture);
    // An indicator, it takes no keys: the focus passes over it.
    OnSetEnabled(false);
}

void WaitingCircle::OnSetWaitingImage(Resources::Bitmap* bitmap)
{
    WaitingImage = bitmap;
    Picture->OnSetBitmap(bitmap);
    Picture->OnSetOrigin({0, 0});
    OnSetSize(Picture->OnGetSize());
}

void WaitingCircle::Exit(Kit::XObject*)
{
    Close();
}

void WaitingCircle::PlaceClearOfTexts(int32_t right, int32_t top)
{
    const Kit::Point size = OnGetSize();
    Core::Group* owner = OnGetOwner();
    Core::Root* root = GetRoot();
    int32_t y = top;
    if (owner && root) {
        const Kit::Point base = ScreenOriginOf(owner);
        // Each text it meets moves it below that text, where others may
        // meet it in turn; it never leaves the screen.
        for (bool moved = true; moved && y + size.Y <= Core::Root::ScreenHeight;) {
            moved = false;
            const Kit::Rect place = Kit::Rect {right - size.X, y, right, y + size.Y}.Offset(base.X, base.Y);
            Views::ForEachShownText(root, [&](Views::Text* text) {
                if (moved || LiesIn(text, this))
                    return;
                const Kit::Point origin = ScreenOriginOf(text->OnGetOwner());
                const Kit::Rect area = text->GetTextArea().Offset(origin.X, origin.Y);
                if (!area.Intersects(place))
                    return;
                y = area.Bottom - base.Y + GapBelowText;
                moved = true;
            });
        }
        if (y + size.Y > Core::Root::ScreenHeight)
            y = top;
    }
    OnSetOrigin({right - size.X, y});
}

}  // namespace NonMenuSystem
