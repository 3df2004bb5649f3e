#pragma once

#include "kit/runtime/Kit.h"
#include "media/data/DataItemList.h"
#include "media/data/DataItems.h"
#include "media/listwidgets/DataSource.h"

#include <cstdint>

// The lists the media screens browse: the media, a medium's media types,
// folder contents fetched page by page from the media service layer, and the
// media controllers.

namespace Media {

class DataSource : public ListWidgets::DataSource {
    KIT_CLASS(Media, DataSource, ListWidgets::DataSource)
public:
    // The first entry (from the first on) whose Uri contains `uri`, else null.
    // In an external list the walk fetches entries by index.
    Media::DataItem* SearchByUri(const Kit::String& uri);
    // The same, looked for at `index` first, where the caller expects it: an
    // entry there whose Uri is `uri` is the answer without a walk (-1: no
    // place is expected).
    Media::DataItem* SearchByUri(const Kit::String& uri, int32_t index);
    Media::DataItem* Search(Media::DataItem* entry);
    // The entry at `index` as far as the list holds it without asking the
    // layer for more (a folder's pages not received are not requested).
    virtual ListWidgets::DataItem* HeldItemAt(int32_t index) { return GetItemAtAbsolute(index); }

    // The class of the file entries made for this list.
    const Kit::Class* ItemClass = &MediaDataItem::ClassOf();
};

// A folder's content: an external list whose entries come in pages of browse
// results, requested from the layer on the first read of an index not yet
// received.
class ContainerDataSource : public DataSource {
    KIT_CLASS(Media, ContainerDataSource, DataSource)
public:
    static constexpr int32_t MediaNbItemsPerPagedRequest = 256;
    static constexpr int32_t MediaNbItemsPerFullRequest = 65536;

    ContainerDataSource() { Type = External; }

    int32_t OnGetCount() override;
    ListWidgets::DataItem* GetItemAtAbsolute(int32_t index) override;
    ListWidgets::DataItem* HeldItemAt(int32_t index) override;
    // A prototyping aid: stops with a panic on this system.
    virtual void DebugItemListEvent();
    virtual DataItemList* OnGetFirstList() { return FirstList; }

    // Chains a received page behind the others and tells the views.
    void AppendList(DataItemList* page);

    // The layer's constructors of entries (exported, DataModelExports.cpp).
    Media::DataItem* CreateItem(const Kit::String& uri, const Kit::String& title, int32_t object);
    ContainerDataItem* CreateContainer(const Kit::String& uri, const Kit::String& title, int32_t object, int32_t count,
                                       bool canRecursiveScan, bool supportsPaging);

    bool RequestPending = false;
    uint16_t MediaType = 0;
    Kit::Ref<DataItemList> FirstList {this};
    const Kit::Class* ContainerClass = &ContainerDataItem::ClassOf();
    Kit::Ref<ContainerDataSource> NextFolder {this};

private:
    bool IsPaged();
    // The received page that holds entry `index`, or null.
    DataItemList* PageHolding(int32_t index);

    // Where the window of the pending request starts (-1: none pending).
    int32_t RequestedStart = -1;
};

class MusicContainerDataSource : public ContainerDataSource {
    KIT_CLASS(Media, MusicContainerDataSource, ContainerDataSource)
public:
    MusicContainerDataSource();
};

class PictureContainerDataSource : public ContainerDataSource {
    KIT_CLASS(Media, PictureContainerDataSource, ContainerDataSource)
public:
    PictureContainerDataSource();
};

class VideoContainerDataSource : public ContainerDataSource {
    KIT_CLASS(Media, VideoContainerDataSource, ContainerDataSource)
public:
    VideoContainerDataSource();
};

// A list of media roots.
class RootDataSource : public ContainerDataSource {
    KIT_CLASS(Media, RootDataSource, ContainerDataSource)
public:
    RootDataSource();

    // An object of `rootClass` when it is a root entry, else null.
    virtual RootDataItem* CreateRootItem(const Kit::Class* rootClass);
    RootDataItem* CreateRoot(const Kit::Class* rootClass, const Kit::String& uri, const Kit::String& title,
                             int32_t object, int32_t count, bool canRecursiveScan, const Kit::String& ipAddr);
    bool OnGetHasCustomPlaylist() { return HasCustomPlaylist; }

    bool HasCustomPlaylist = true;
    const Kit::Class* ItemMenuClass = nullptr;
    const Kit::Class* ItemDataSourceClass = nullptr;
};

// The media: USB disks, the SD slot and home-network servers, as the layer
// lists them in one page.
class MediumTopDataSource : public RootDataSource {
    KIT_CLASS(Media, MediumTopDataSource, RootDataSource)
public:
    DataItemList* OnGetFirstList() override;
    int32_t OnGetCount() override;
    void OnSetChanged(bool value) override;
    RootDataItem* CreateRootItem(const Kit::Class* rootClass) override;
    bool OnGetDlnaEnabled();

    bool DlnaEnabled = true;
};

// The media controllers of the home network; the layer fills its page.
class MediaControllorDataSource : public RootDataSource {
    KIT_CLASS(Media, MediaControllorDataSource, RootDataSource)
public:
    MediaControllorDataSource() { ItemClass = &DmcRootDataItem::ClassOf(); }
    DataItemList* OnGetFirstList() override;
    int32_t OnGetCount() override;
    void OnSetChanged(bool value) override;
};

// A medium's media types: "Music", "Picture", "Video", each shown only when
// the medium holds such files. `Parent` is the medium's root entry.
class MediaTopDataSource : public DataSource {
    KIT_CLASS(Media, MediaTopDataSource, DataSource)
public:
    MediaTopDataSource();
    bool ItemIsVisible(ListWidgets::DataItem* item) override;

    Kit::Ref<MediaTopDataItem> Music {this, Kit::New<MediaTopDataItem>()};
    Kit::Ref<MediaTopDataItem> Picture {this, Kit::New<MediaTopDataItem>()};
    Kit::Ref<MediaTopDataItem> Video {this, Kit::New<MediaTopDataItem>()};
};

// Whether the medium `root` holds files of media type `type` (1 music,
// 2 picture, 3 video), as the layer counts them.
bool isMediaFormatAvailable(RootDataItem* root, int32_t type);

}  // namespace Media
