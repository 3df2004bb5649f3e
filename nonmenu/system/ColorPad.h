#pragma once

#include "facade/widgets/ColorButton.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// The screen saver's colour palette: 35 colour buttons in 5 rows of 7. It
// opens on the stored colour; the arrows move through the grid (left and
// right run on into the previous and next row, and round from the last
// button to the first); OK stores the chosen colour under
// "ScreenSaverColor", tells every open menu that an option changed, and
// returns to the menu.
class ColorPad : public ZornWidgetClass {
    KIT_CLASS(NonMenuSystem, ColorPad, ZornWidgetClass)
public:
    static constexpr int32_t Rows = 5;
    static constexpr int32_t Columns = 7;

    ColorPad();

    // The four arrows move (each restarting the time-out); other keys go to
    // the widget.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // On gaining the focus, the stored colour's button takes it.
    void HandleFocus(bool focused) override;

    // A button's activation: stores the position and the button's colour,
    // announces the change and returns to the menu.
    void SelectSlot(Kit::XObject* sender);

    // The focused position: X the row, Y the column.
    Kit::Point OnGetCurrentButton() { return CurrentButton; }
    void OnSetCurrentButton(Kit::Point position) { CurrentButton = position; }

    // The button of (row, column); null outside the grid.
    RuziRiv::ColorButton* ButtonAt(int32_t row, int32_t column);

    Kit::RefList<RuziRiv::ColorButton> Buttons {this};
    Kit::Point CurrentButton {0, 0};

private:
    // Makes (row, column) current and gives its button the focus.
    void FocusButton(int32_t row, int32_t column);
};

}  // namespace NonMenuSystem
