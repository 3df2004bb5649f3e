#pragma once

namespace MediaPlayer {

// Registers the media renderer's setup menus and pages, the media player's
// setup menu and the server information box by name: the media,
// preferences and applications menus and the quick menu open them by name,
// the pages lead to each other by name, and the key script's `open` reaches
// them.
void RegisterSetupPages();

}  // namespace MediaPlayer
