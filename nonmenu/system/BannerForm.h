#pragma once

#include "core/primitives/KeyRoutingForm.h"
#include "kit/runtime/Kit.h"
#include "kit/views/Frame.h"
#include "kit/views/Image.h"

#include <cstdint>

namespace Resources {
struct StringConstant;
}

namespace NonMenuSystem {

// The base of the info banner's panels. A panel has no time-out of its own
// (it lives as long as the banner keeps it), sits at its WidgetOrigin on the
// screen and fills its views from the settings object in LoadSettings, which
// the banner calls when it opens the panel, on every info press and on every
// refresh. Its visible background is a framed panel; the background image
// stays hidden whatever bitmap a panel gives it.
class BannerForm : public Primitives::KeyRoutingForm {
    KIT_CLASS(NonMenuSystem, BannerForm, Primitives::KeyRoutingForm)
public:
    BannerForm();

    // Reads what the panel shows; the base reads nothing.
    virtual void LoadSettings() {}
    // A change of size posts a Refresh.
    void OnSetBounds(Kit::Rect bounds) override;
    // The background image and frame cover the whole panel.
    void Refresh() override;

    // The signal gate of the panels: details of a tuner channel show only
    // while its status is CHANNEL_OK, CHANNEL_LOCK or RATING_LOCK (0, 4, 5),
    // those of an input only for SOURCE_OK, SOURCE_RATING_LOCK or
    // SOURCE_SOURCE_LOCK (0x10, 0x14, 0x17).
    static bool PassesTunerGate(int32_t status);
    static bool PassesInputGate(int32_t status);
    // A screen text in the menu language.
    static Kit::String Text(const Resources::StringConstant& text);

    Kit::Point OnGetWidgetOrigin() { return WidgetOrigin; }
    void OnSetWidgetOrigin(Kit::Point origin) { WidgetOrigin = origin; }

    // Where the banner places the panel, in screen coordinates.
    Kit::Point WidgetOrigin {0, 0};
    Kit::Ref<Views::Image> BackgroundImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Frame> BackgroundFrame {this, Kit::New<Views::Frame>()};

private:
    void RefreshSlot(Kit::XObject* sender);
};

}  // namespace NonMenuSystem
