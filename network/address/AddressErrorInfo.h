#pragma once

#include "core/primitives/KeyRoutingForm.h"
#include "kit/views/Border.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"

#include <cstdint>

namespace Network {

// The small box that reports a rejected network address: a highlighted
// 270 x 60 panel with one centred line. Any key, or two seconds of focus,
// signals OnClose; the box never closes itself, the owner's OnClose handler
// removes it and restores what the box interrupted.
class AddressErrorInfo : public Primitives::KeyRoutingForm {
    KIT_CLASS(Network, AddressErrorInfo, Primitives::KeyRoutingForm)
public:
    static constexpr int32_t Width = 270;
    static constexpr int32_t Height = 60;
    static constexpr int32_t ShowTime = 2000;

    AddressErrorInfo();

    // The time-out runs only while the box has the focus, from the full two
    // seconds each time it gains it.
    void HandleFocus(bool focused) override;
    // Every key event, pressed or released, signals OnClose and stops there.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    void DoTimeout(Kit::XObject* sender);

    Kit::String OnGetCaption() { return Caption; }
    void OnSetCaption(Kit::String text);

    Kit::Ref<Views::Rectangle> Background {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Border> Frame {this, Kit::New<Views::Border>()};
    Kit::Ref<Views::Text> Message {this, Kit::New<Views::Text>()};
    Kit::String Caption;
    Kit::Slot OnClose {this};
};

}  // namespace Network
