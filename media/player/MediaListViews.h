#pragma once

#include "media/player/MediaListViewTemplate.h"

#include <cstdint>

namespace Structures {
class Message;
}

namespace MediaPlayer {

// The videos of a folder: resting on one plays it in the preview window, to
// which the main video window is moved while the list is open.
class MovieListView : public MediaListViewTemplate {
    KIT_CLASS(MediaPlayer, MovieListView, MediaListViewTemplate)
public:
    static constexpr int32_t ReBrowseMs = 1000;

    MovieListView();

    // Moves the main video window into the preview rectangle.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Puts the video window back on the whole screen.
    void Close() override;
    // A refused video shows the still picture instead.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    void HandleMessage(Structures::Message* message) override;
    // Remembers a folder entered.
    void DoItemActivate(ListForm::MediaListItem* row) override;
    void UpdateContentInfo() override;
    void UpdateMediaInfo() override;
    void HideMediaInfo() override;
    void RefreshBannerInfo() override;
    // The mode of the Movie_Repeat choice.
    uint16_t GetRepeatMode() override;
    // The views keep their places: no layout step.
    void Refresh() override {}
    // Browses CurrentFolder again (the re-browse timer).
    void ReBrowse(Kit::XObject* sender = nullptr);

    Kit::Ref<Views::Rectangle> Separator {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Text> ResolutionText {this, Kit::New<Views::Text>()};
    Kit::Ref<Kit::XObject> OpeningParameter {this};
    Kit::String CurrentFolder;
    Kit::Ref<Core::Timer> ReBrowseTimer {this, Kit::New<Core::Timer>()};
};

// The music of a folder, with title, artist, album and genre: resting on a
// file plays it.
class MusicListView : public MediaListViewTemplate {
    KIT_CLASS(MediaPlayer, MusicListView, MediaListViewTemplate)
public:
    MusicListView();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void UpdateContentInfo() override;
    void UpdateMediaInfo() override;
    void HideMediaInfo() override;
    void RefreshBannerInfo() override;
    // The mode of the Music_Repeat choice.
    uint16_t GetRepeatMode() override;

    Kit::Ref<Views::Text> AlbumText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> GenreText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> ArtistIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> AlbumIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> GenreIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Frame> AlbumArtFrame {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Image> TitleIcon {this, Kit::New<Views::Image>()};
};

// The photos of a folder as a list, with the focused photo's thumbnail and
// resolution; the grid takes its place when the browse mode becomes grid.
class PhotoListView : public MediaListViewTemplate {
    KIT_CLASS(MediaPlayer, PhotoListView, MediaListViewTemplate)
public:
    PhotoListView();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Close() override;
    void HandleMessage(Structures::Message* message) override;
    void UpdateMediaInfo() override;
    void HideMediaInfo() override;
    void Refresh() override {}

    Kit::Ref<Views::Rectangle> Separator {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Text> ResolutionText {this, Kit::New<Views::Text>()};
};

}  // namespace MediaPlayer
