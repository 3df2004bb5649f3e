#pragma once

#include <cstdint>

#include "core/primitives/KeyRoutingCtrl.h"
#include "kit/core/KeyCodes.h"

namespace Resources {
class Bitmap;
}

namespace Progress {

// The value bar: an adjustment slider stepped with the left and right keys,
// or (ReadOnly) a progress display that lets every key pass. The value stays
// within Min..Max; the concrete bar draws it.
class ProgressClass : public Primitives::KeyRoutingCtrl {
    KIT_CLASS(Progress, ProgressClass, Primitives::KeyRoutingCtrl)
public:
    // Indicator modes (StretchIndicator).
    enum : int16_t {
        StretchKnob = 0,      // a knob at the value
        StretchUnit = 1,      // an indicator one value-unit long at the value
        StretchFromStart = 2  // a bar growing from the start of the track
    };

    // Unless ReadOnly, IncreaseKey (tested first) and DecreaseKey step the
    // value by Step and fire OnValueChanged, also when the value was already
    // at its end; every other event goes to the base.
    Kit::XObject* HandleEvent(Core::Event* event) override;

    int32_t OnGetValue() { return Value_; }
    // Clamps to Min..Max (raised to Min first, then lowered to Max), stores
    // and posts Refresh; never fires OnValueChanged.
    void OnSetValue(int32_t value);

    int16_t OnGetStretchIndicator() { return StretchIndicator_; }
    virtual void OnSetStretchIndicator(int16_t mode) { StretchIndicator_ = mode; }
    Resources::Bitmap* OnGetIndicatorFrameBitmap() { return IndicatorFrameBitmap_; }
    virtual void OnSetIndicatorFrameBitmap(Resources::Bitmap* bitmap) { IndicatorFrameBitmap_ = bitmap; }
    Resources::Bitmap* OnGetBgFrameBitmap() { return BgFrameBitmap_; }
    virtual void OnSetBgFrameBitmap(Resources::Bitmap* bitmap) { BgFrameBitmap_ = bitmap; }
    Resources::Bitmap* OnGetBgImageBitmap() { return BgImageBitmap_; }
    virtual void OnSetBgImageBitmap(Resources::Bitmap* bitmap) { BgImageBitmap_ = bitmap; }
    Resources::Bitmap* OnGetIndicatorImageBitmap() { return IndicatorImageBitmap_; }
    virtual void OnSetIndicatorImageBitmap(Resources::Bitmap* bitmap) { IndicatorImageBitmap_ = bitmap; }

    bool ReadOnly = false;
    uint16_t DecreaseKey = Core::KEY_LEFT;
    uint16_t IncreaseKey = Core::KEY_RIGHT;
    int32_t Min = 0;
    int32_t Max = 100;
    int32_t Step = 1;
    // Where the indicator ends, in pixels, as the last Refresh drew it.
    int32_t CurrentIndicatorPos = 0;
    // Fired with the bar as sender after a key step.
    Kit::Slot OnValueChanged {this};
    // Kept for the owners (a text beside the bar); the bar does not show it.
    Kit::String Caption;

private:
    int16_t StretchIndicator_ = StretchKnob;
    int32_t Value_ = 0;
    Resources::Bitmap* BgFrameBitmap_ = nullptr;
    Resources::Bitmap* IndicatorFrameBitmap_ = nullptr;
    Resources::Bitmap* BgImageBitmap_ = nullptr;
    Resources::Bitmap* IndicatorImageBitmap_ = nullptr;
};

}  // namespace Progress
