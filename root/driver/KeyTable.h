#pragma once

#include <array>
#include <cstdint>

namespace MainApp {

// Platform key codes (what the remote, the front panel and the keyboard send)
// run from 0 to 277; each maps to one key code of the kit's numbering, or to 0
// when the platform code means nothing to the UI.
constexpr int PlatformKeyCodeCount = 278;

// Key code for a platform code; 0 for codes outside the table.
int KeyCodeForPlatformCode(int platformCode);

// Front-panel buttons send platform codes 255 to 261.
constexpr bool IsFrontPanelCode(int platformCode)
{
    return platformCode >= 255 && platformCode <= 261;
}
// The name a front-panel button is announced by ("Power", "Vol+", ...), or null.
const char* FrontPanelButtonName(int platformCode);

}  // namespace MainApp
