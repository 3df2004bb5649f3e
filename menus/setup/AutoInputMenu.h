#pragma once

#include "menus/third/ThirdMenu.h"

namespace MenuSystem {

// The auto-input page below PREFERENCES: the master switch, the input each
// mode key of the remote control switches to, and their reset, beside a
// picture of the remote control that lights the mode key of the focused
// row. Switching auto input off greys the other rows at once. The page is
// wider and taller than the other pages and places its rows itself: the
// switch apart above the four inputs, the reset below them.
class AutoInputMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, AutoInputMenu, ThirdMenu)
public:
    enum Row { EnableAutoInput, InputTV, InputCableSat, InputBDDVD, InputAUX, Reset, RowCount };

    AutoInputMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Refresh() override;
    void DoFocus(Kit::XObject* sender) override;
    // The whole frame.
    Kit::Rect GetPageArea() override;
    // The description and the two pictures are neither rows nor scrolled.
    bool IsExcluded(Core::View* view) override;
    // The switch's OnValueChanged: greys rows 2 to 6 while auto input is off.
    void RefreshGrayout(Kit::XObject* sender = nullptr);

    Kit::Ref<Views::MultilineText> Description {this, Kit::New<Views::MultilineText>()};
    Kit::Ref<Views::Image> RemotePicture {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> LitKey {this, Kit::New<Views::Image>()};
};

}  // namespace MenuSystem
