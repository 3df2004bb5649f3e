#include "nonmenu/system/BannerForm.h"

#include "kit/resources/StringTable.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/bitmaps/Bitmaps.h"

namespace NonMenuSystem {

namespace {

constexpr Kit::Rect DefaultBounds {0, 0, 219, 97};
constexpr Kit::Rect ImageBounds {56, 0, 104, 48};
constexpr Kit::Rect FrameBounds {0, 0, 200, 150};

constexpr int32_t CHANNEL_OK = 0;
constexpr int32_t CHANNEL_CHANNEL_LOCK = 4;
constexpr int32_t CHANNEL_RATING_LOCK = 5;
constexpr int32_t SOURCE_OK = 0x10;
constexpr int32_t SOURCE_RATING_LOCK = 0x14;
constexpr int32_t SOURCE_SOURCE_LOCK = 0x17;

}  // namespace

BannerForm::BannerForm()
{
    BackgroundImage->OnSetBitmap(&Bitmaps::BannerSmallTopBg);
    BackgroundImage->OnSetBounds(ImageBounds);
    BackgroundImage->OnSetVisible(false);
    BackgroundFrame->OnSetBitmap(&Bitmaps::MiniGuideBackground);
    BackgroundFrame->OnSetBounds(FrameBounds);
    Add(BackgroundImage);
    Add(BackgroundFrame);
    OnSetBounds(DefaultBounds);
    BannerForm::Refresh();
    // A panel never times out and never takes the focus from its banner.
    OnSetTimeOutValue(0);
    OnSetFocusOnOpen(false);
}

void BannerForm::OnSetBounds(Kit::Rect bounds)
{
    const Kit::Point size = OnGetSize();
    KeyRoutingForm::OnSetBounds(bounds);
    if (bounds.Size() != size)
        Kit::PostSignal(Kit::SlotOf(this, &BannerForm::RefreshSlot), this);
}

void BannerForm::Refresh()
{
    const Kit::Point size = OnGetSize();
    BackgroundImage->OnSetBounds({0, 0, size.X, size.Y});
    BackgroundFrame->OnSetBounds({0, 0, size.X, size.Y});
}

bool BannerForm::PassesTunerGate(int32_t status)
{
    return status == CHANNEL_OK || status == CHANNEL_CHANNEL_LOCK || status == CHANNEL_RATING_LOCK;
}

bool BannerForm::PassesInputGate(int32_t status)
{
    return status == SOURCE_OK || status == SOURCE_RATING_LOCK || status == SOURCE_SOURCE_LOCK;
}

Kit::String BannerForm::Text(const Resources::StringConstant& text)
{
    return Kit::String(text.Get(Kit::GetLanguage()));
}

void BannerForm::RefreshSlot(Kit::XObject*)
{
    Refresh();
}

}  // namespace NonMenuSystem
