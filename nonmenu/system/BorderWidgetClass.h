#pragma once

#include "kit/views/Border.h"
#include "kit/views/Text.h"
#include "nonmenu/system/WidgetClass.h"

namespace NonMenuSystem {

// The bordered dialog base: a caption text at the top and a 1-pixel border
// round the whole dialog, on black. 450 x 120.
class BorderWidgetClass : public WidgetClass {
    KIT_CLASS(NonMenuSystem, BorderWidgetClass, WidgetClass)
public:
    BorderWidgetClass();

    // The border covers the dialog; the caption spans it 18 pixels in.
    void Refresh() override;

    Kit::String OnGetCaption() { return Caption; }
    void OnSetCaption(Kit::String text);

    Kit::String Caption;
    Kit::Ref<Views::Text> CaptionText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Border> BorderView {this, Kit::New<Views::Border>()};
};

}  // namespace NonMenuSystem
