#pragma once

#include "core/overlay/PlaybackInfo.h"
#include "facade/ruziriv/MediaSortView.h"
#include "kit/runtime/Timer.h"
#include "kit/views/Frame.h"
#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "media/data/DataSources.h"
#include "media/lists/MediaListItem.h"
#include "media/lists/MediaListOwner.h"
#include "nonmenu/system/WidgetClass.h"

#include <cstdint>

namespace Structures {
class Message;
}

namespace MediaPlayer {

// The base of the full-screen media browse screens (the photo grid, the
// photo, music and movie lists): the clock, the volume and mute line, the
// folder path, the sort label, the file size, the "No applicable media
// files" warning, going into and out of folders, the waiting circle while
// the media layer answers, and every way out of the media player (exit, back
// at the top folder, standby, the medium going away). While open the main
// window shows the media source; every exit gives the viewer's input back.
class MediaPlayerTemplate : public NonMenuSystem::WidgetClass,
                            public ListForm::MediaListOwner,
                            public RuziRiv::MediaSortView {
    KIT_CLASS(MediaPlayer, MediaPlayerTemplate, NonMenuSystem::WidgetClass)
public:
    // Media kinds of the screens (MediaFilter).
    static constexpr uint16_t FilterMusic = 1;
    static constexpr uint16_t FilterPhoto = 2;
    static constexpr uint16_t FilterMovie = 3;
    // Sort orders: by name, newest first, oldest first.
    static constexpr uint16_t SortByName = 0;
    static constexpr uint16_t SortNew = 2;
    static constexpr uint16_t SortOld = 3;
    static constexpr int32_t VolumeShowMs = 2000;
    static constexpr int32_t WarningMs = 2000;

    MediaPlayerTemplate();

    // Takes the device (or the entry to focus) from the parameter, switches
    // the main window to the media source, asks for the medium when none is
    // open, and writes the folder path, the sort label and the clock.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    void HandleFocus(bool focused) override;
    void HandleMessage(Structures::Message* message) override;
    // Closes once: the animation count, the warning and the message agent.
    void Close() override;
    // Back from the top folder: the opener (the device dialog) on the same
    // media kind, told that a screen stepped back.
    void EnterPrevState() override;

    // ---- What the concrete screens fill in.
    // Opens the full-screen player of the focused file, after this screen
    // closes; nothing without a subsystem, a focused row or a player class.
    virtual void LaunchFullScreenPlayer();
    // A folder row is entered; a file row opens its player.
    void DoItemActivate(ListForm::MediaListItem* row) override;
    void UpdateMediaInfo() override {}
    virtual void UpdateMediaList() {}
    virtual ListForm::MediaListItem* GetFocusItem() { return nullptr; }
    virtual void HideMediaInfo() {}
    virtual void ShowHelpBar() {}

    // ---- Shared operations.
    // ShowHelpBar while the screen has the focus.
    void UpdateHelpBar(Kit::XObject* sender = nullptr);
    // The folder icon and the path: "/" at the top, else one "/" per level
    // and the folder's name.
    void UpdateFolderInfo();
    // "Sort: " and the order's name.
    void UpdateSortName(uint16_t sort);
    // The sort order setting: 2 new, 3 old, anything else by name.
    static uint16_t GetSortMode();
    // Takes the sort order setting, hands it to the media bridge and reloads.
    void ApplySortChange() override;
    void SortMediaList();
    // "File Size: 1,245KB" for the file at `uri`.
    void ShowFileSize(const Kit::String& uri);
    // The volume keys change the volume only between 1 and 99; the line
    // shows the volume either way.
    void UpdateVolume(int32_t key);
    void ClearVolume(Kit::XObject* sender = nullptr);
    void ToggleMute();
    // Opens a bar for 2 s saying `text` ("No applicable media files" when
    // empty), unless one is open.
    void ShowWarningMessage(const Kit::String& text = {});
    // A folder's list that reaches the most a folder shows (the media layer
    // lists no more) may leave entries out: the viewer is told, once for each
    // folder opened.
    void TellFolderBound();
    void RemoveWarningMessage(Kit::XObject* sender = nullptr);
    // The medium went away: everything stops, the UI clears and says so.
    void ExitByDeviceRemoved();

    uint16_t OnGetSortType() { return SortType; }
    // A changed value renames the sort label.
    void OnSetSortType(uint16_t value);
    uint16_t OnGetMediaFilter() { return MediaFilter; }
    void OnSetMediaFilter(uint16_t value) { MediaFilter = value; }
    int32_t OnGetShowWaiting() { return ShowWaiting; }
    // Asks the non-menu system to show (1) or clear (0) the waiting circle;
    // a negative value is ignored.
    void OnSetShowWaiting(int32_t value);

    // The clock line for a time: "Mon, Jan 5, 09:30AM".
    static Kit::String ClockText(int32_t weekDay, int32_t month, int32_t day, int32_t hour, int32_t minute);

    // The class the last screen of the media chain returns to (the opener of
    // the device dialog), kept while the chain runs.
    static const Kit::Class* SavedReturnClass;

    uint16_t SortType = SortByName;
    uint16_t MediaFilter = 0;
    Kit::Ref<Views::Image> BackgroundImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> TitleImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> FolderIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> SortLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> FolderPathText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> CounterText {this, Kit::New<Views::Text>()};
    Kit::Ref<Overlay::PlaybackInfo> PlaybackInfo {this, Kit::New<Overlay::PlaybackInfo>()};
    int32_t DeviceIndex = 0;
    int32_t ShowWaiting = -1;
    Kit::Ref<NonMenuSystem::WidgetClass> WarningMessage {this};
    Kit::Ref<Media::ContainerDataSource> BoundTold {this};  // the folder told of its bound
    int32_t InitialItemIndex = -1;
    Kit::Ref<Views::Frame> ClockFrame {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Text> ClockTextView {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> VolumeText {this, Kit::New<Views::Text>()};
    Kit::Ref<Core::Timer> VolumeTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Views::Text> FileSizeTextView {this, Kit::New<Views::Text>()};

protected:
    // Stops playback and background music, closes the medium and gives the
    // main window the viewer's input back (the steps of every exit).
    void LeaveMedium(bool resetBridge);
    // The photo screens also end the background music's chain.
    void ResetBackgroundMusic();
};

}  // namespace MediaPlayer
