#pragma once

#include "core/overlay/PlaybackInfo.h"
#include "core/primitives/KeyRoutingForm.h"
#include "facade/widgets/Progress.h"
#include "kit/runtime/Kit.h"
#include "kit/views/Frame.h"
#include "kit/views/Image.h"
#include "kit/views/Text.h"

#include <cstdint>

namespace Media {
class MediaItem;
}

namespace MediaPlayer {

// The common base of the players' information banners: title, item counter,
// repeat icon and file size over the mini-guide frame. The player creates it,
// parents it to itself and opens it; the banner takes no keys. Its time-out
// hides it without closing it, so it still follows the player and shows
// again at once.
class MediaPlayerBannerTemplate : public Primitives::KeyRoutingForm {
    KIT_CLASS(MediaPlayer, MediaPlayerBannerTemplate, Primitives::KeyRoutingForm)
public:
    static constexpr int32_t BannerTimeOut = 8000;

    MediaPlayerBannerTemplate();

    // The playback record, the repeat mode, counter and title, then shown.
    virtual void RefreshBannerInfo();
    virtual void UpdateMetadata(Media::MediaItem* item) { (void)item; }
    // Title, counter and repeat icon follow `show`; in renderer play the
    // counter and the repeat icon stay hidden.
    virtual void ShowInfo(bool show);
    // The media bridge fills PlaybackInfo.
    virtual void GetPlaybackInfo();
    virtual void OnSetRepeatMode(int16_t mode) { RepeatMode = mode; }
    virtual void OnSetNavStatus(int16_t status) { NavStatus = status; }
    virtual void OnSetPlayRate(int32_t rate) { PlayRate = rate; }
    // The background frame follows the size.
    void OnSetBounds(Kit::Rect bounds) override;
    // Hides the banner.
    void TimeOutSlot(Kit::XObject* sender) override;

    // A new time-out counted from now; 0 keeps the banner up.
    void ChangeTimeOut(int32_t ms);
    void ShowFileSize(const Kit::String& path);

    Kit::Ref<Views::Frame> Background {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Text> TitleText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> CounterText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> RepeatIcon {this, Kit::New<Views::Image>()};
    int16_t NavStatus = 0;
    int16_t RepeatMode = 0;
    Kit::Ref<Overlay::PlaybackInfo> PlaybackInfo {this, Kit::New<Overlay::PlaybackInfo>()};
    int32_t PlayRate = 0;
    Kit::Point WidgetOrigin {0, 448};
    Kit::Ref<Views::Text> FileSizeText {this, Kit::New<Views::Text>()};
};

// The photo viewer's banner: resolution, slide-show and background-music
// marks beside the template's texts; the counter and repeat mode come from
// the slide show.
class PhotoFullViewBanner : public MediaPlayerBannerTemplate {
    KIT_CLASS(MediaPlayer, PhotoFullViewBanner, MediaPlayerBannerTemplate)
public:
    PhotoFullViewBanner();

    // Under a photo viewer, its repeat mode first; then shown.
    void Open() override;
    void OnSetRepeatMode(int16_t mode) override;
    void UpdateMetadata(Media::MediaItem* item) override;
    void GetPlaybackInfo() override;
    void ShowInfo(bool show) override;
    // Hides the banner and, under a photo viewer, its 3D captions and (unless
    // a menu or the music choice is open over it) its help bar.
    void TimeOutSlot(Kit::XObject* sender) override;

    bool OnGetIsBGM() { return IsBGM; }
    void OnSetIsBGM(bool on);
    bool OnGetSlideshow() { return Slideshow; }
    void OnSetSlideshow(bool on);
    // "Resolution: W X H" with both positive, else nothing.
    void UpdateResolution(int32_t width, int32_t height);

    bool IsBGM = false;
    bool Slideshow = false;
    Kit::Ref<Views::Text> ResolutionText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> SlideshowIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> BgmIcon {this, Kit::New<Views::Image>()};
};

// The movie player's banner: play state or trick icon with its rate, elapsed
// and total time and the progress bar beside the template's texts.
class MovieMusicFullViewBanner : public MediaPlayerBannerTemplate {
    KIT_CLASS(MediaPlayer, MovieMusicFullViewBanner, MediaPlayerBannerTemplate)
public:
    MovieMusicFullViewBanner();

    // Under a music or movie player (not in renderer mode), its repeat mode
    // first; then opened with its texts hidden.
    void Open() override;
    void OnSetRepeatMode(int16_t mode) override;
    void OnSetNavStatus(int16_t status) override;
    void OnSetPlayRate(int32_t rate) override;
    void RefreshBannerInfo() override;
    void UpdateMetadata(Media::MediaItem* item) override;
    void ShowInfo(bool show) override;
    // Progress, elapsed and total time from the playback record.
    void UpdateTime();

    Kit::Ref<Views::Frame> PlayPanel {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Text> ElapsedText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> TotalText {this, Kit::New<Views::Text>()};
    Kit::Ref<RuziRiv::ProgressZorn> ProgressBar {this, Kit::New<RuziRiv::ProgressZorn>()};
    Kit::Ref<Views::Image> NavIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> RateText {this, Kit::New<Views::Text>()};
};

// The music player's banner: the movie banner with the title, artist, album
// and genre lines.
class MusicFullViewBanner : public MovieMusicFullViewBanner {
    KIT_CLASS(MediaPlayer, MusicFullViewBanner, MovieMusicFullViewBanner)
public:
    MusicFullViewBanner();

    void RefreshBannerInfo() override;
    // Artist, album and genre from music metadata.
    void UpdateMetadata(Media::MediaItem* item) override;

    Kit::Ref<Views::Text> ArtistText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> AlbumText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> GenreText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> TitleIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> ArtistIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> AlbumIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> GenreIcon {this, Kit::New<Views::Image>()};
};

}  // namespace MediaPlayer
