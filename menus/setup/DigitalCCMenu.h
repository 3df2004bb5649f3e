#pragma once

#include "menus/third/ThirdMenu.h"

#include <cstdint>

namespace MenuSystem {

class SubMenuItemValueSelect;

// The digital caption style: size, type, edge, the text and background
// colours and opacities and the edge colour, with a reset button below.
// While the page is open a caption sample in the chosen style stands on the
// screen, replaced after every change and taken down however the page
// closes. The text and the background never take the same colour (other
// than "Auto"): a step onto the other's colour goes one further.
class DigitalCCMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, DigitalCCMenu, ThirdMenu)
public:
    enum Row {
        CaptionSize,
        TextType,
        TextEdge,
        TextColor,
        TextOpacity,
        BackgroundColor,
        BackgroundOpacity,
        TextEdgeColor,
        Reset,
        RowCount
    };

    DigitalCCMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Close() override;
    // (18, 40) to (508, 350): the style rows and the reset button.
    Kit::Rect GetPageArea() override;
    // The style rows' OnValueChanged: the colour rule, then a new sample.
    void ShowSampleCC(Kit::XObject* sender);

    // Whether a sample was put on the screen.
    bool SampleShown = false;
    // The colour indexes after the last change.
    int32_t LastTextColorIndex = 0;
    int32_t LastBackgroundColorIndex = 0;
};

}  // namespace MenuSystem
