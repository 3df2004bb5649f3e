#pragma once

#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "media/lists/MediaContentList.h"
#include "media/lists/MediaListOwner.h"
#include "media/player/MediaPlayerDialogs.h"

#include <cstdint>

namespace MediaPlayer {

// "Select Music": the music behind a photo slide show, chosen from the folders
// of the medium on screen through the bridge's own music folder chain, so the
// photo folder stays as it is. A music file becomes the background-music
// playlist (its whole folder, from that file), plays at once when the slide
// show runs with background music on, and the dialog returns to the quick
// menu's background-music menu. While it is open the slide show's progress
// reaches the photo viewer underneath.
class SelectBGMusicDialog : public MediaPlayerDialogTemplate, public ListForm::MediaListOwner {
    KIT_CLASS(MediaPlayer, SelectBGMusicDialog, MediaPlayerDialogTemplate)
public:
    // The background-music playlist: the whole folder of the chosen file.
    static constexpr int32_t FolderPlayMode = 5;

    SelectBGMusicDialog();

    // Starts the music browse at the medium's root, with the waiting circle
    // until its first page is there.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // Gaining the focus shows the dialog's help bar again.
    void HandleFocus(bool focused) override;

    // A folder is entered; a music file is chosen and the dialog returns.
    void DoItemActivate(ListForm::MediaListItem* row) override;
    void UpdateMediaInfo() override {}
    // The list over the music folder once its data is there, else hidden.
    void UpdateList();
    // The folder path: "/" at the root, else one "/" per level and the
    // folder's name.
    void UpdateFolderInfo();
    // The medium went away: everything closes and "Device is removed" shows;
    // the photo viewer underneath is handed the event that said so.
    void ExitByDeviceRemoved(Core::Event* cause = nullptr);

    int32_t OnGetShowWaiting() { return ShowWaiting; }
    // A value of 0 or more is kept and sent to the non-menu system as its
    // waiting circle's mode.
    void OnSetShowWaiting(int32_t value);

    Kit::Ref<ListForm::BGMList> MusicList {this, Kit::New<ListForm::BGMList>()};
    Kit::Ref<Views::Image> FolderIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> PathText {this, Kit::New<Views::Text>()};
    // Says so in the list's place when the medium offers no music.
    Kit::Ref<Views::Text> EmptyText {this, Kit::New<Views::Text>()};
    int32_t ShowWaiting = -1;

private:
    // "Select", "Page", "Back".
    void ShowHelp();
    // Closes and clears the help bar.
    void CloseWithoutHelp();
    // Hands an event to the open photo viewer; false when none is open.
    bool PassToViewer(Core::Event* event);
};

}  // namespace MediaPlayer
