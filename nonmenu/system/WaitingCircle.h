#pragma once

#include "core/primitives/KeyRoutingGroup.h"
#include "kit/resources/Bitmap.h"
#include "kit/views/Image.h"

namespace NonMenuSystem {

// The busy indicator at the top right of the screen: one animated image,
// 36 x 36, showing the waiting circle until another image is set (the
// record flag while a recording starts). The non-menu subsystem places,
// shows, hides and removes it (ShowWaitingCircle).
class WaitingCircle : public Primitives::KeyRoutingGroup {
    KIT_CLASS(NonMenuSystem, WaitingCircle, Primitives::KeyRoutingGroup)
public:
    WaitingCircle();

    Resources::Bitmap* OnGetWaitingImage() { return WaitingImage; }
    // Shows the bitmap and takes its size.
    void OnSetWaitingImage(Resources::Bitmap* bitmap);
    // Closes the indicator.
    void Exit(Kit::XObject* sender = nullptr);
    // Puts the circle's top-right corner at (right, top) in its owner, or
    // straight below the texts of the screen that lie there (the clock of a
    // full-screen guide or list), so that it never hides a word.
    void PlaceClearOfTexts(int32_t right, int32_t top);

    Kit::Ref<Views::Image> Picture {this, Kit::New<Views::Image>()};
    Resources::Bitmap* WaitingImage;
};

}  // namespace NonMenuSystem
