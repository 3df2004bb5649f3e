#pragma once

#include "nonmenu/system/BorderWidgetClass.h"

#include <cstdint>

namespace QuickMenu {

// The quick 3D settings: 3D and 2D format selection, the 2D-to-3D depth and
// the left and right image, greyed by the 3D state, the application in
// front and the source. Back returns to the quick menu.
class Quick3DSettings : public NonMenuSystem::BorderWidgetClass {
    KIT_CLASS(QuickMenu, Quick3DSettings, NonMenuSystem::BorderWidgetClass)
public:
    // The four rows, top to bottom.
    enum Row : int32_t { Format3DRow, Format2DRow, DepthRow, LeftRightRow, RowCount };

    Quick3DSettings();

    // Binds the depth and left/right rows, then greys rows by the 3D state,
    // the application in front and the source; places the form at
    // (20, 520 - height).
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Up and down move round both ends and restart the time-out; every other
    // key goes to the widget base.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The OnActivate of rows 1 to 3: opens the row's form in this one's place
    // (row 2 ends the widget engine first).
    void DoActivate(Kit::XObject* sender);

    // The row `row`, or null.
    Forms::Ctrl* RowAt(int32_t row);
};

}  // namespace QuickMenu
