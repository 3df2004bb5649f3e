#pragma once

#include <array>
#include <cstdint>

namespace MainApp {

// Platform key codes (what the remote, the front panel and the keyboard send)
// run from 0 to 277; each maps to one key code of the kit's numbering, or to 0
// when the platform code means nothing to the UI.
constexpr int PlatformKeyCodeCount = 278;

// The platform codes the event pump treats on their own: a code it takes
// before the key table, and the front panel's buttons (Power, Vol+, Vol-,
// CH+, CH-, Menu, Input in that order).
enum PlatformCode : int {
    PlatformCodeConsumed = 253,
    PlatformCodePanelPower = 255,
    PlatformCodePanelMenu = 260,
    PlatformCodePanelInput = 261,
};

// Key code for a platform code; 0 for codes outside the table.
int KeyCodeForPlatformCode(int platformCode);

// Whether a front-panel button sends the platform code.
constexpr bool IsFrontPanelCode(int platformCode)
{
    return platformCode >= PlatformCodePanelPower && platformCode <= PlatformCodePanelInput;
}
// The name a front-panel button is announced by ("Power", "Vol+", ...), or null.
const char* FrontPanelButtonName(int platformCode);

}  // namespace MainApp
