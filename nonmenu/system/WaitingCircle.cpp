#include "nonmenu/system/WaitingCircle.h"

#include "resources/bitmaps/Bitmaps.h"

namespace NonMenuSystem {

namespace {

constexpr Kit::Rect CircleBounds {0, 0, 36, 36};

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

}  // namespace NonMenuSystem
