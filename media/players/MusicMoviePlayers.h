#pragma once

#include "kit/effects/Int32Effect.h"
#include "kit/views/Image.h"
#include "media/players/MovieMusicFullPlayTemplate.h"

#include <cstdint>

namespace MediaPlayer {

// The full-screen music player: the media background with the set's logo
// fading out and in again at a random place, and the music banner. It
// returns to the music list as soon as the folder has played.
class MusicFullScreenPlay : public MovieMusicFullPlayTemplate {
    KIT_CLASS(MediaPlayer, MusicFullScreenPlay, MovieMusicFullPlayTemplate)
public:
    static constexpr int32_t FadeFrames = 32;
    static constexpr int32_t FadePeriodMs = 50;

    MusicFullScreenPlay();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Close() override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // The mode of the Music_Repeat choice.
    int32_t GetRepeatMode() override;
    // Skips the refused file unless one item repeats (or a controller drives
    // the set): the bar then stays until playback goes on.
    void WarningMsgTimeOutSlot(Kit::XObject* sender = nullptr) override;
    // Asks for the current item's metadata (when `ask`).
    virtual void UpdateName(bool ask);

    // Where the logo goes: a random place that keeps it inside the player,
    // 0 on an axis where it does not fit. `random` gives the numbers.
    static Kit::Point LogoPlace(Kit::Point area, Kit::Point logo, int (*random)());
    void LogoFadeFinished(Kit::XObject* sender = nullptr);

    Kit::Ref<Views::Image> Background {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> MusicLogo {this, Kit::New<Views::Image>()};
    Kit::Ref<Effects::Int32Effect> LogoFadeIn {this, Kit::New<Effects::Int32Effect>()};
    Kit::Ref<Effects::Int32Effect> LogoFadeOut {this, Kit::New<Effects::Int32Effect>()};
    bool LogoShown = true;
};

// The full-screen movie player: transparent over the video, with the movie
// banner, a Dolby mark beside it and the subtitle and audio-track keys. It
// returns to the movie list 10 s after the folder has played.
class MovieFullScreenPlay : public MovieMusicFullPlayTemplate {
    KIT_CLASS(MediaPlayer, MovieFullScreenPlay, MovieMusicFullPlayTemplate)
public:
    static constexpr int32_t EndWaitMs = 10000;

    MovieFullScreenPlay();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // The mode of the Movie_Repeat choice.
    int32_t GetRepeatMode() override;
    void WarningMsgTimeOutSlot(Kit::XObject* sender = nullptr) override;
    // The mark of the main window's audio: Dolby Digital (type 3) or
    // Dolby Digital Plus (4), else none.
    void UpdateDolbyIcon();

    Kit::Ref<Views::Image> DolbyIcon {this, Kit::New<Views::Image>()};

private:
    // The Dolby mark and the 3D captions go with the banner.
    void FollowBanner();
};

// The music player a controller on the home network drives.
class MusicFullScreenPlayDMR : public MusicFullScreenPlay {
    KIT_CLASS(MediaPlayer, MusicFullScreenPlayDMR, MusicFullScreenPlay)
public:
    MusicFullScreenPlayDMR();
    // The controller's item has no place in a folder: no metadata is asked.
    void UpdateName(bool ask) override { (void)ask; }
};

// The movie player a controller on the home network drives.
class MovieFullScreenPlayDMR : public MovieFullScreenPlay {
    KIT_CLASS(MediaPlayer, MovieFullScreenPlayDMR, MovieFullScreenPlay)
public:
    MovieFullScreenPlayDMR();
};

}  // namespace MediaPlayer
