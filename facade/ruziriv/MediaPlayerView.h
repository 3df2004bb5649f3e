#pragma once

namespace RuziRiv {

// A full-screen media player (the photo viewer, the music and movie players
// and their renderer twins) as the quick menu sees it. The quick menu finds
// the open player by its window id and class name and reaches it through this
// interface, since the non-menu system cannot name the media screens.
class MediaPlayerView {
public:
    // A form of the quick menu opens over the player: its banner goes.
    virtual void HideBanner() = 0;
    // The background music was switched on or off: a banner with a music
    // icon (the photo viewer's) shows whether the music plays.
    virtual void ShowMusicPlaying(bool playing) { (void)playing; }

protected:
    ~MediaPlayerView() = default;
};

}  // namespace RuziRiv
