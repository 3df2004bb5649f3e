#pragma once

#include "facade/ruziriv/MediaIntervalView.h"
#include "facade/ruziriv/MediaPlayerView.h"
#include "media/data/Pictures.h"
#include "media/players/MediaPlayerFullScreenTemplate.h"
#include "media/players/PlayerBanners.h"
#include "media/players/SlideShowAnimator.h"

#include <cstdint>

namespace MediaPlayer {

// The full-screen photo viewer: one picture of the photo folder, stepped with
// left and right, turned with up and down, shown as a slide show with OK
// (with the chosen background music), under the photo banner and a help
// line. At the forward end of a folder without repeat it returns to the
// list: at once in single view, after one more interval in the slide show.
class PhotoSingleView : public MediaPlayerFullScreenTemplate,
                        public RuziRiv::MediaIntervalView,
                        public RuziRiv::MediaPlayerView {
    KIT_CLASS(MediaPlayer, PhotoSingleView, MediaPlayerFullScreenTemplate)
public:
    static constexpr int32_t HelpMask = 0x40624;
    static constexpr int32_t DmrHelpMask = 0x40420;
    static constexpr int32_t StepBannerMs = 4000;
    static constexpr int32_t InfoBannerMs = 60000;

    PhotoSingleView();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Close() override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    void HandleFocus(bool focused) override;
    void HandleMessage(Structures::Message* message) override;
    // Repeat all when the photo repeat setting is on, else off.
    int32_t GetRepeatMode() override;
    void ApplyRepeatChange() override;
    void Exit3DMode() override;

    void ShowHelpBar();
    // The help bar again, while the banner shows and the viewer has the focus.
    void UpdateHelpBar(Kit::XObject* sender = nullptr);
    void HideHelpBar();
    void OnSetIsSlideshow(bool on);
    // A paused slide show plays on once the viewer has the focus again.
    void ResumeSlideshow(Kit::XObject* sender = nullptr);
    // The end of a slide show: back to the list.
    void SlideshowExit(Kit::XObject* sender = nullptr);
    void ResetRotation();
    // The interval index of the settings object (0..6: 3 to 90 s).
    int32_t GetIntervalSetting();
    void ApplyIntervalChange() override;
    // The quick menu opened a form over the viewer: the banner goes.
    void HideBanner() override;
    // The banner's music icon shows whether the background music plays.
    void ShowMusicPlaying(bool playing) override;

    bool PictureShown = false;
    bool IsSlideshow = false;
    Kit::Ref<Media::SlideShowAnimator> slideshowAnimator {this, Kit::New<Media::SlideShowAnimator>()};
    Kit::Ref<Media::ScalableImage> ImageViewA {this, Kit::New<Media::ScalableImage>()};
    Kit::Ref<Media::ScalableImage> ImageViewB {this, Kit::New<Media::ScalableImage>()};
    Kit::Ref<PhotoFullViewBanner> Banner {this};

private:
    // Shows the banner for `ms` with the help bar and the 3D captions.
    void ShowBanner(int32_t ms);
    // Decodes the picture a controller pushed into the first canvas.
    void ShowPushedPicture(const Kit::String& uri);
    // The banner's resolution and (through the media layer's metadata) file
    // size of the picture on screen. A slide show decodes the next picture
    // while the current one shows, so the banner follows the picture that
    // became current, not the one that was decoded.
    void ShowPictureInfo(Media::PictureDataItem* picture);
    bool BannerVisible();
};

// The photo viewer opened when a controller on the home network pushes a
// picture: it shows that picture and ignores the stepping keys.
class PhotoSingleViewDMR : public PhotoSingleView {
    KIT_CLASS(MediaPlayer, PhotoSingleViewDMR, PhotoSingleView)
public:
    PhotoSingleViewDMR();
};

}  // namespace MediaPlayer
