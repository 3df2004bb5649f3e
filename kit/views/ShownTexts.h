#pragma once

#include <functional>

#include "kit/views/Text.h"

namespace Core {
class Group;
}

namespace Views {

// Calls `visit` for every text view that would be drawn under `root`, in
// drawing order: visible itself and in every owner, not fully transparent,
// meeting its owners' bounds, with a string that is not empty. The key
// script's `texts` line lists them, so that a test can read what a screen says.
void ForEachShownText(Core::Group* root, const std::function<void(Text*)>& visit);

}  // namespace Views
