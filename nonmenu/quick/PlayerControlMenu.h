#pragma once

#include "facade/widgets/Button.h"
#include "kit/views/Border.h"
#include "kit/views/Image.h"
#include "kit/views/Line.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "nonmenu/system/WidgetClass.h"

#include <cstdint>

namespace QuickMenu {

// A small remote for the HDMI-CEC recorder or player on the current input:
// each button sends its CEC user-control code (its Tag) and clears the
// screen. Back returns to the quick menu.
class PlayerControlMenu : public NonMenuSystem::WidgetClass {
    KIT_CLASS(QuickMenu, PlayerControlMenu, NonMenuSystem::WidgetClass)
public:
    static constexpr int32_t ButtonCount = 6;

    PlayerControlMenu();

    // Shows "Enter" and "Back" on the help bar.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Stacks the menu buttons from (18, 80), 3 pixels apart, and places the
    // title, the heading and the Power button.
    void Refresh() override;
    // Key-down only: up and down move round both ends; OK, left and right
    // do nothing; these restart the time-out and are handled. Every other
    // key goes to the widget base.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Closes and takes the help bar away.
    void Close() override;
    // A button's OnActivate: sends the low byte of its Tag, then clears the
    // screen.
    void SetCecUserControl(Kit::XObject* sender);

    Kit::Ref<Views::Rectangle> BlackRectangle {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> BackgroundRectangle {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Border> Border {this, Kit::New<Views::Border>()};
    Kit::Ref<Views::Text> Title {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> UpArrow {this, Kit::New<Views::Image>()};
    Kit::RefList<RuziRiv::Button> Buttons {this};
    Kit::Ref<Views::Line> Divider {this, Kit::New<Views::Line>()};
    Kit::Ref<Views::Text> Heading {this, Kit::New<Views::Text>()};

private:
    // Moves the focus to the next (step 1) or previous (-1) button that can
    // take it, round both ends.
    void MoveFocus(int32_t step);
};

}  // namespace QuickMenu
