#pragma once

#include "kit/forms/ImageIndicator.h"
#include "kit/runtime/Timer.h"
#include "kit/views/Image.h"
#include "lists/listform/ListClass.h"
#include "media/lists/MediaListItem.h"

#include <cstdint>

namespace Media {
class MetadataReadyEvent;
}

namespace ListForm {

// A row of the media browse lists, 336 x 26: a folder icon for a folder, then
// the entry's title.
class MediaContentListItem : public MediaListItem {
    KIT_CLASS(ListForm, MediaContentListItem, MediaListItem)
public:
    MediaContentListItem();

    // The icon at the left, the title to its right.
    void Refresh() override;
    // Shows the folder icon for a folder.
    void OnSetIsFolder(bool value) override;
    // The base update; a music or video file row is redrawn.
    void UpdateMetadata(Media::MediaItem* item) override;

    Kit::Ref<Views::Image> FolderIcon {this, Kit::New<Views::Image>()};
};

// A row of the background-music list: the same row under its own name.
class BGMListItem : public MediaContentListItem {
    KIT_CLASS(ListForm, BGMListItem, MediaContentListItem)
};

// The files and folders of the folder on screen, eight rows at a time, with
// the channel keys as page keys. Resting 500 ms on a file previews it (music
// plays, a video plays in the preview window), a folder stops the preview;
// the rows' metadata is asked for one row at a time. An empty folder hides
// the list and tells every screen that there are no media files.
class MediaContentList : public ListClass {
    KIT_CLASS(ListForm, MediaContentList, ListClass)
public:
    // How long the focus rests on a file before its preview starts.
    static constexpr int32_t PreviewDelay = 500;
    // The pause between a photo's thumbnail and the next request.
    static constexpr int32_t ThumbnailDelay = 100;
    // The single-entry playlist of a preview.
    static constexpr int32_t PreviewPlayMode = 4;

    MediaContentList();

    // Metadata answers; while hidden, every key press but escape, back and
    // exit is kept from the owner; then the list's keys.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // Gaining the focus while a metadata answer is awaited asks again: the
    // answer went to the form that had the focus (the quick menu over the
    // list) and never reached the list.
    void HandleFocus(bool focused) override;
    // A new data source over the folder on screen, the cursor on its first
    // entry, no preview; an empty folder hides the list and says so.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The rows' layout, then the arrows at the bottom right.
    void Refresh() override;
    // Stops the thumbnail and preview timers.
    void Close() override;
    // The base reload; with a focused row the focus handling starts and the
    // first metadata request goes out.
    void forceReload() override;
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;

    // OK on a row: the owner enters the folder or opens the file.
    virtual void DoOnActivate(Kit::XObject* sender = nullptr);
    // A row took the focus: the owner's texts, the preview timer.
    virtual void DoFocus(Kit::XObject* sender = nullptr);
    // The owner shows the focused entry's information.
    virtual void UpdateGroupInfo();

    // The preview timer: previews the focused file, or stops the preview on
    // a folder.
    void StartToPlay(Kit::XObject* sender = nullptr);
    // Unless a request is outstanding, the first enabled row that needs
    // metadata asks for it.
    void LoadItemMetadata();
    // Hands an answer to its row: false when no shown row has that entry.
    bool UpdateItemMetadata(Media::MetadataReadyEvent* event);
    void StartRetrieveThumb(Kit::XObject* sender = nullptr);
    // The owner's content information.
    void UpdateContentInfo();

    bool LoadMetadataEnable = true;
    bool IsPreviewStarted = false;
    bool IsPlayOnFocus = true;
    uint16_t Filter = 3;
    int32_t PrevFocusedItemIndex = -1;
    bool IsReloaded = false;
    bool IsMetadataRequested = false;
    int32_t PreviewItemIndex = -1;
    Kit::Ref<Core::Timer> PreviewTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Core::Timer> ThumbTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};

protected:
    void StopPreview();
};

// The music offered as a slide show's background music: no metadata, no
// preview; OK and the focus go to the music selection.
class BGMList : public MediaContentList {
    KIT_CLASS(ListForm, BGMList, MediaContentList)
public:
    BGMList();

    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;
    // Marks the focused music as the chosen one, nothing more.
    void DoFocus(Kit::XObject* sender = nullptr) override;
    void UpdateGroupInfo() override {}
};

}  // namespace ListForm
