#pragma once

#include "facade/ruziriv/MediaPlayerView.h"
#include "kit/runtime/Timer.h"
#include "media/players/MediaPlayerFullScreenTemplate.h"
#include "media/players/PlayerBanners.h"

#include <cstdint>

namespace MediaPlayer {

// The common base of the full-screen music and movie players: it plays the
// folder from the chosen item, turns the playback keys into the media
// service's requests (play, pause, previous with a restart first, next, trick
// speeds, stop), seeks in growing steps while paused, keeps the banner in
// line with the service's status and shows "Unsupported File" shortly after
// a refusal.
class MovieMusicFullPlayTemplate : public MediaPlayerFullScreenTemplate, public RuziRiv::MediaPlayerView {
    KIT_CLASS(MediaPlayer, MovieMusicFullPlayTemplate, MediaPlayerFullScreenTemplate)
public:
    static constexpr int32_t SeekPeriodMs = 200;
    static constexpr int32_t WarningDelayMs = 500;
    static constexpr int32_t ShortBannerMs = 4000;
    static constexpr int32_t InfoBannerMs = 60000;

    MovieMusicFullPlayTemplate();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Close() override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    void HandleMessage(Structures::Message* message) override;
    // The service's and the banner's repeat mode become GetRepeatMode().
    void ApplyRepeatChange() override;
    // Two seconds after a Previous key the next one restarts again.
    void KeyPressTimerSlot(Kit::XObject* sender = nullptr) override;
    void Exit3DMode() override;
    // The quick menu opened a form over the player: the banner goes.
    void HideBanner() override;

    void ShowWarningMsg(Kit::XObject* sender = nullptr);
    // The seek target on the banner's progress bar and time.
    void UpdateBanner();
    void SeekDownKeyTimerSlot(Kit::XObject* sender = nullptr);
    // The player's time-out: back to its list.
    void ExitByTimeout(Kit::XObject* sender = nullptr);

    bool SeekArmed = false;
    bool RestartOnPrevious = true;
    Kit::Ref<MovieMusicFullViewBanner> Banner {this};
    int32_t SeekPosition = 0;
    Kit::Ref<Core::Timer> SeekTimer {this, Kit::New<Core::Timer>()};
    int32_t SeekStep = 1;
    Kit::Ref<Core::Timer> WarningTimer {this, Kit::New<Core::Timer>()};

protected:
    // Creates the player's banner (of `bannerClass`), parents and opens it.
    void OpenBanner(MovieMusicFullViewBanner* banner);
    // The banner shown for `ms` (0: it stays).
    void ShowBanner(int32_t ms);
};

}  // namespace MediaPlayer
