#pragma once

#include "media/lists/PhotoGridView.h"
#include "media/player/MediaPlayerTemplate.h"

namespace MediaPlayer {

// The photo browse screen in grid mode: the folder's photos and sub-folders
// as thumbnails, 28 to a page, with the focused photo's name, position,
// resolution and file size. OK on a folder enters it, on a photo opens the
// photo viewer. Opened from the wallpaper setup it is the "Photo Select"
// screen: OK copies the photo as the user's wallpaper and goes back there.
class PhotoMultiView : public MediaPlayerTemplate {
    KIT_CLASS(MediaPlayer, PhotoMultiView, MediaPlayerTemplate)
public:
    static constexpr int32_t ThumbWidth = 112;
    static constexpr int32_t ThumbHeight = 84;

    PhotoMultiView();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    void HandleMessage(Structures::Message* message) override;
    void Close() override;
    // Re-anchors the folder line, the sort label and the position text.
    void Refresh() override;
    void LaunchFullScreenPlayer() override;
    void UpdateMediaInfo() override;
    // The grid shows the folder once the media layer has sent it.
    void UpdateMediaList() override;
    ListForm::MediaListItem* GetFocusItem() override;
    void HideMediaInfo() override;
    void ShowHelpBar() override;

    bool IsWallpaperSelect = false;
    Kit::Ref<Views::Text> ResolutionText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> NameText {this, Kit::New<Views::Text>()};
    Kit::Ref<ListForm::PhotoGridView> PhotoGrid {this, Kit::New<ListForm::PhotoGridView>()};
    Kit::Ref<Views::Text> Caption {this, Kit::New<Views::Text>()};

private:
    // The photo whose copy as the wallpaper is awaited; -1 none.
    int32_t WallpaperIndex_ = -1;
};

}  // namespace MediaPlayer
