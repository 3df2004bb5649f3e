#pragma once

#include "facade/ruziriv/Button.h"
#include "kit/forms/Form.h"
#include "kit/runtime/Kit.h"
#include "kit/views/MultilineText.h"

namespace Channels {

// Which services a scan of the main window's tuner adds: the digital-only
// tuner adds digital ones only, the other one what the settings say.
struct ScanKinds {
    bool Analog;
    bool Digital;
};
ScanKinds ChosenScanKinds();

// The no-signal notice of the scan error dialogs: the message and the "OK"
// and "Exit" buttons, OK focused.
void SetUpNoSignalPage(Views::MultilineText* message, RuziRiv::Button* ok, RuziRiv::Button* exit);

// "Select,Enter,Back" in the menu language: the help of the error dialogs.
Kit::String SelectEnterBackLabels();

// LEFT and RIGHT between two buttons side by side, wrapping around.
void MoveBetweenButtons(Forms::Form* form, bool right, Forms::Ctrl* left, Forms::Ctrl* rightButton);

}  // namespace Channels
