/*
 * Gives banner panels their shared background, layout and status checks. A change of size posts
 * RefreshSlot, which calls the virtual Refresh, so a derived panel's own layout runs too. Derived
 * loaders use the two gates to decide whether signal details may be shown.
 */
#include "nonmenu/system/BannerForm.h"

#include "core/events/MiddlewareEvents.h"
#include "kit/resources/StringTable.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/bitmaps/Bitmaps.h"

namespace NonMenuSystem {

namespace {

constexpr Kit::Rect DefaultBounds {0, 0, 219, 97};
constexpr Kit::Rect ImageBounds {56, 0, 104, 48};
constexpr Kit::Rect FrameBounds {0, 0, 200, 150};

using ChannelStatus = Events::VELK_EVENT_CHANNEL_ACQUIRED;
using SourceStatus = Events::VELK_EVENT_SOURCE_ACQUIRED;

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
    // The old size is read before the base class stores the new bounds; otherwise the comparison
    // would find no change. A move that keeps the size posts no refresh.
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
    // Locked states pass along with the good one; other states are refused.
    return status == ChannelStatus::CHANNEL_OK || status == ChannelStatus::CHANNEL_CHANNEL_LOCK ||
           status == ChannelStatus::CHANNEL_RATING_LOCK;
}

bool BannerForm::PassesInputGate(int32_t status)
{
    // Inputs report source codes, not channel codes, so the two gates must not be exchanged.
    return status == SourceStatus::SOURCE_OK || status == SourceStatus::SOURCE_RATING_LOCK ||
           status == SourceStatus::SOURCE_SOURCE_LOCK;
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
