#pragma once

#include "facade/ruziriv/WidgetManager.h"
#include "kit/runtime/AutoObject.h"

namespace MainApp {

// The one widget registry of the program, created on first use.
inline constinit Kit::AutoObject<RuziRiv::WidgetManager> WidgetManager {"MainApp::WidgetManager"};

}  // namespace MainApp
