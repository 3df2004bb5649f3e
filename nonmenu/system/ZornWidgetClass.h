#pragma once

#include "kit/views/Frame.h"
#include "kit/views/Text.h"
#include "nonmenu/system/WidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// The framed dialog base: a frame bitmap over the whole dialog, a caption
// line and a divider under it, inside a border FrameWidth pixels wide.
// 380 x 250, 15 s time-out.
class ZornWidgetClass : public WidgetClass {
    KIT_CLASS(NonMenuSystem, ZornWidgetClass, WidgetClass)
public:
    static constexpr int32_t ZornTimeOut = 15000;
    static constexpr int32_t DefaultFrameWidth = 34;

    ZornWidgetClass();

    // Lays the caption and divider out inside the frame's border.
    void Refresh() override;

    Kit::String OnGetCaption() { return Caption; }
    void OnSetCaption(Kit::String text);
    bool OnGetHasCaption() { return HasCaption; }
    // Posts a Refresh, which shows or hides the caption and divider.
    void OnSetHasCaption(bool value);
    int32_t OnGetFrameWidth() { return FrameWidth; }
    // Each call grows the present size by 2 x width - 68 both ways (the
    // default 34 keeps it), then posts a Refresh.
    void OnSetFrameWidth(int32_t width);

    bool HasCaption = true;
    Kit::String Caption;
    Kit::Ref<Views::Text> CaptionText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Frame> Divider {this, Kit::New<Views::Frame>()};
    int32_t FrameWidth = DefaultFrameWidth;

private:
    void RefreshSlot(Kit::XObject* sender);
};

}  // namespace NonMenuSystem
