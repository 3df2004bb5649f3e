#pragma once

#include <directfb.h>

#include <string_view>
#include <vector>

namespace Sim {

// The simulated remote control and front panel: the platform code each button
// sends, by the button's name ("VOLUME_UP", "MENU", "PANEL_VOL_UP", ...).
struct RemoteButton {
    const char* Name;
    int PlatformCode;
    DFBInputDeviceKeySymbol Keyboard;  // the PC key that presses it in a window, or DIKS_NULL
    const char* KeyboardLabel;         // how the README names that key
    const char* Colour = nullptr;      // the colour keys' colour, as the help bar shows it
};

const std::vector<RemoteButton>& RemoteButtons();

// The platform code of a button by name; "KEY_" in front of the name is
// accepted. Returns -1 for an unknown name.
int PlatformCodeForName(std::string_view name);

// The platform code a keyboard key stands for in a window, or -1.
int PlatformCodeForKeyboard(DFBInputDeviceKeySymbol symbol);

}  // namespace Sim
