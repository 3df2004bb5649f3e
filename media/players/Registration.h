#pragma once

namespace MediaPlayer {

// Registers the full-screen players by name: the media lists open them by
// name, the renderer twins are opened by the non-menu system through its
// form table, and the key script's `open` reaches them.
void RegisterPlayers();

}  // namespace MediaPlayer
