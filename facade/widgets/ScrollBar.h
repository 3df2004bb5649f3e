#pragma once

#include "kit/forms/ScrollBar.h"
#include "kit/views/Image.h"

namespace RuziRiv {

// The product's vertical scroll bar, 16 pixels wide: a background, an up
// arrow at the top, a down arrow kept at the bottom and a thumb that moves
// along the track between the arrows.
class ScrollBar : public Forms::ScrollBar {
    KIT_CLASS(RuziRiv, ScrollBar, Forms::ScrollBar)
public:
    ScrollBar();

    // A size change keeps the down arrow at the bottom.
    void OnSetBounds(Kit::Rect bounds) override;
    // Places the thumb for the page at `pos` of `content`; at the top of the
    // track when nothing can scroll.
    void ArrangeTracker(int32_t pos, int32_t page, int32_t content) override;

    Kit::Ref<Views::Image> Background {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> UpArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> DownArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> Thumb {this, Kit::New<Views::Image>()};
};

}  // namespace RuziRiv
