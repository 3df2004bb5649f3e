#pragma once

#include "facade/widgets/Progress.h"
#include "kit/views/Border.h"
#include "kit/views/Rectangle.h"
#include "media/data/PlayerStates.h"
#include "media/lists/MediaContentList.h"
#include "media/player/MediaPlayerTemplate.h"

#include <cstdint>

namespace Events {
class StatusEvent;
}

namespace MediaPlayer {

// The browse screen with the folder's files in a list on the left and the
// focused file's details on the right: title and artist, a preview area and
// a playback bar (elapsed and total time, progress, play state, speed and
// repeat). Resting on a file previews it (the list starts the preview); the
// transport keys drive that preview, and while it is paused left and right
// seek in growing steps. A file the player refuses shows "Unsupported File".
class MediaListViewTemplate : public MediaPlayerTemplate {
    KIT_CLASS(MediaPlayer, MediaListViewTemplate, MediaPlayerTemplate)
public:
    static constexpr Kit::Rect VideoPreview {465, 86, 865, 311};
    static constexpr int32_t WarningDelay = 500;
    static constexpr int32_t PreviousKeyMs = 2000;
    static constexpr int32_t SeekTickMs = 200;

    MediaListViewTemplate();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    void Close() override;
    // The file size of the focused file.
    void UpdateMediaInfo() override;
    void UpdateMediaList() override;
    ListForm::MediaListItem* GetFocusItem() override;
    void HideMediaInfo() override;
    // The list screens draw their own help line: the non-menu bar goes.
    void ShowHelpBar() override;

    // The focused row changed: its title and position, or nothing for a
    // folder.
    void UpdateContentInfo() override;
    // The playback record, its repeat mode and the repeat icon.
    virtual void RefreshBannerInfo();
    virtual void OnSetRepeatMode(uint16_t mode);
    // The repeat mode a list opens with.
    virtual uint16_t GetRepeatMode() { return Media::Repeat::Off; }

    void OnSetNavStatus(uint16_t status);
    void OnSetPlayRate(int32_t rate);
    uint16_t OnGetNavStatus() { return NavStatus; }
    int32_t OnGetPlayRate() { return PlayRate; }
    uint16_t OnGetRepeatMode() { return RepeatMode; }
    // Fills the playback record from the media bridge.
    void GetPlaybackInfo();
    // The progress and the elapsed time of a pending seek.
    void UpdateBanner();
    // The progress, elapsed and total times of the playback record.
    void UpdateTime();
    void ShowInfo();
    // "Unsupported File" for 2 s, unless it is open.
    void ShowPreviewWarnMsg(Kit::XObject* sender = nullptr);
    void RemovePreviewWarnMsg(Kit::XObject* sender = nullptr);
    void SeekTick(Kit::XObject* sender = nullptr);
    void ArmPreviousKey(Kit::XObject* sender = nullptr);

    bool SeekPending = false;
    bool PrevKeyArmed = true;
    uint16_t NavStatus = Media::Nav::None;
    uint16_t RepeatMode = 0;
    Kit::Ref<Views::Rectangle> PreviewRect {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Image> PreviewImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Frame> PlayBarFrame {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Text> TitleText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ElapsedText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> TotalText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ArtistText {this, Kit::New<Views::Text>()};
    Kit::Ref<ListForm::MediaContentList> ContentList {this, Kit::New<ListForm::MediaContentList>()};
    Kit::Ref<RuziRiv::ProgressZorn> ProgressBar {this, Kit::New<RuziRiv::ProgressZorn>()};
    Kit::Ref<Core::Timer> WarningTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<NonMenuSystem::WidgetClass> PreviewWarning {this};
    Kit::Ref<Views::Frame> ListFrame {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Frame> PreviewFrame {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Frame> PlaybackFrame {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Rectangle> ListHeadLine {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> PreviewHeadLine {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> HelpRule {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> LeftRule {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Text> DetailsCaption {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> StateIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> RepeatIcon {this, Kit::New<Views::Image>()};
    int32_t PlayRate = 0;
    int32_t SeekTarget = 0;
    int32_t SeekStep = 1;
    Kit::Ref<Core::Timer> PrevKeyTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Core::Timer> SeekTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Views::Text> RateText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Border> PreviewBorder {this, Kit::New<Views::Border>()};

protected:
    // The focused row when it is a content row.
    ListForm::MediaContentListItem* FocusedRow();
    // The play-state icon of a NavStatus; null for none.
    static Resources::Bitmap* StateBitmap(uint16_t status);
    bool HandleTransportKey(int32_t code);
    bool HandleStatus(Events::StatusEvent* status);

private:
    void Seek(int32_t direction);
    void ClearWaitingCircle();
};

}  // namespace MediaPlayer
