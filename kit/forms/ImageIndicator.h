#pragma once

#include <cstdint>

#include "kit/views/Image.h"

namespace Forms {

// An image that shows its bitmap only while it is enabled: the "more above" and
// "more below" arrows of a list, which the list enables and disables. Handed
// the control state of its form, it shows the frame of that state when its
// bitmap has one per state (frame = state), else frame 0.
class ImageIndicator : public Views::Image {
    KIT_CLASS(Forms, ImageIndicator, Views::Image)
public:
    void UpdateCtrlState(uint16_t state);

    void Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity) override;

protected:
    void StateChanged() override;
};

}  // namespace Forms
