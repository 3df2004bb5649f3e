/*
 * Gives the media screens their lists and fills folder lists on demand. A read by index is
 * answered from the pages chained in FirstList; a missing index sends a browse request and shows
 * the loading entry until AppendList chains the answer and notifies the views. The layer builds
 * the entries through CreateItem, CreateContainer and CreateRoot, with classes chosen by the list
 * or the caller. The lists of media and of controllers keep a single page instead, dropped by
 * OnSetChanged(true).
 */
#include "media/data/DataSources.h"

#include "core/events/ProcessState.h"
#include "kit/resources/Bitmap.h"
#include "media/data/Bridge.h"
#include "media/data/MediaAvailability.h"
#include "media/data/MediaEvents.h"
#include "platform/dorv/Dorv.h"

#include <algorithm>

namespace Media {

// ---- Media::DataSource

Media::DataItem* DataSource::SearchByUri(const Kit::String& uri)
{
    // The walk accepts a partial match, so the first entry containing the text wins even when a
    // later one equals it.
    for (ListWidgets::DataItem* walk = OnGetFirst(); walk; walk = walk->OnGetNext()) {
        auto* entry = Kit::Cast<Media::DataItem>(walk);
        if (entry && entry->Uri.Find(uri) >= 0)
            return entry;
    }
    return nullptr;
}

Media::DataItem* DataSource::SearchByUri(const Kit::String& uri, int32_t index)
{
    if (index >= 0)
        if (auto* entry = Kit::Cast<Media::DataItem>(HeldItemAt(index)); entry && entry->Uri == uri)
            return entry;
    return SearchByUri(uri);
}

Media::DataItem* DataSource::Search(Media::DataItem* entry)
{
    return entry ? SearchByUri(entry->Uri) : nullptr;
}

// ---- Media::ContainerDataSource

bool ContainerDataSource::IsPaged()
{
    auto* folder = Kit::Cast<ContainerDataItem>(Parent.Get());
    return folder && folder->SupportsPaging;
}

int32_t ContainerDataSource::OnGetCount()
{
    auto* folder = Kit::Cast<ContainerDataItem>(Parent.Get());
    // A Count of -1 is replaced by the count of the parent folder; otherwise, or without such a
    // parent, the base class decides.
    if (Count == -1 && folder)
        Count = folder->Count;
    else
        Count = DataSource::OnGetCount();
    return Count;
}

ListWidgets::DataItem* ContainerDataSource::GetItemAtAbsolute(int32_t index)
{
    const int32_t count = OnGetCount();
    if (count <= 0) {
        // An empty folder: the screens get an empty page at once, as if the
        // layer had answered, and no request is made.
        Kit::Trace("Count -> ", count);
        auto* page = Kit::New<DataItemList>();
        page->Count = 0;
        auto* event = Kit::New<DataItemListEvent>()->Initialize(page);
        if (Core::Group* root = BridgeRoot())
            root->Broadcast(event, 0);
        return nullptr;
    }

    // Held pages are tried before the pending check, so entries already received stay readable
    // while another window is on its way.
    if (PageHolding(index))
        return HeldItemAt(index);

    // One request at a time, because RequestedStart remembers a single window. An index outside
    // that window also shows the loading entry and is requested by a later read.
    if (RequestPending)
        return LoadingDataItem();

    int32_t start = 0;
    int32_t size = 0;
    if (IsPaged()) {
        if (count < MediaNbItemsPerPagedRequest) {
            size = count;
        } else {
            // Integer division rounds down to the first index of a window: with 1000 entries,
            // index 300 gives 300 / 256 * 256 = 256, so entries 256 to 511 are requested.
            start = index / MediaNbItemsPerPagedRequest * MediaNbItemsPerPagedRequest;
            size = MediaNbItemsPerPagedRequest;
        }
    } else {
        if (count < MediaNbItemsPerFullRequest) {
            size = count;
        } else {
            start = index / MediaNbItemsPerFullRequest * MediaNbItemsPerFullRequest;
            size = MediaNbItemsPerFullRequest;
        }
    }
    Kit::Trace(">>>>>ContainerDataSource.GetItemAtAbsolute(): call DorvMediaRequestBrowse <<<<<", this, MediaType,
               start, size);
    DorvMediaRequestBrowse(globalDorv, Kit::ToC(this), MediaType, start, size);
    RequestPending = true;
    RequestedStart = start;
    return LoadingDataItem();
}

DataItemList* ContainerDataSource::PageHolding(int32_t index)
{
    // The chain is in order of arrival, not of Start, so a page starting beyond the index does not
    // end the search.
    for (DataItemList* page = FirstList; page; page = page->Next)
        if (index >= page->Start && index < page->Start + page->Count)
            return page;
    return nullptr;
}

ListWidgets::DataItem* ContainerDataSource::HeldItemAt(int32_t index)
{
    DataItemList* page = PageHolding(index);
    // Index 300 in a page starting at 256 is that page's object 44; UID then carries the place in
    // the whole list.
    ListWidgets::DataItem* entry = page ? page->GetObjectAt(index - page->Start) : nullptr;
    if (entry)
        entry->UID = index;
    return entry;
}

void ContainerDataSource::DebugItemListEvent()
{
    Kit::Panic("This can only be used in prototyper");
}

void ContainerDataSource::AppendList(DataItemList* page)
{
    // A count the layer got wrong is bounded by what its list holds.
    page->Count = std::max(page->Count, 0);
    // A negative answer gives no bound, and the page keeps its count.
    const int32_t held = DorvMediaGetObjectListCount(globalDorv, page->Handle);
    if (held >= 0)
        page->Count = std::min(page->Count, held);

    // The pages are chained in the order they came. A page's entries stand
    // where the window it answers starts: a folder read at its end first
    // (the grid's step left from the first cell) keeps its count and its
    // order, and the pages before come later in their own places. A page no
    // request waits for follows the entries received.
    int32_t end = 0;
    if (FirstList) {
        int32_t pages = 1;
        DataItemList* last = FirstList;
        end = last->Start + last->Count;
        while (last->Next) {
            last = last->Next;
            // The last page to arrive need not lie furthest: if 512 to 767 came first and 0 to 255
            // second, the end is still 768.
            end = std::max(end, last->Start + last->Count);
            ++pages;
        }
        last->Next = page;
        page->Index = pages;
    } else {
        FirstList = page;
        page->Index = 0;
    }
    page->Start = RequestPending && RequestedStart >= 0 ? RequestedStart : end;
    page->Owner = this;

    // A short answer fixes the count at what was delivered: the single answer
    // of an unpaged folder, or a paged folder's page shorter than a window.
    // A full page of a paged folder leaves the rest to come, however little
    // of it is missing.
    const int32_t delivered = page->Start + page->Count;
    // With a count of 1000, a paged answer of 100 entries at 256 delivers up to 356, and Count
    // becomes 356; a full page of 256 there reaches 512 and cuts nothing.
    if (delivered < OnGetCount() && (!IsPaged() || page->Count < MediaNbItemsPerPagedRequest))
        Count = delivered;

    // Cleared only after Start was taken from them, and before Notify, so that a view reading
    // again on the notification can send the next request.
    RequestPending = false;
    RequestedStart = -1;
    Notify();
}

Media::DataItem* ContainerDataSource::CreateItem(const Kit::String& uri, const Kit::String& title, int32_t object)
{
    // A null ItemClass, or one not derived from MediaDataItem, ends in the panic, since the lines
    // below write through the entry.
    auto* entry = Kit::Cast<MediaDataItem>(ItemClass ? ItemClass->New() : nullptr);
    if (!entry)
        Kit::Panic("item class invalid");
    entry->Uri = uri;
    entry->Title = title;
    entry->Object = object;
    entry->Caption = title;
    entry->group = this;
    return entry;
}

ContainerDataItem* ContainerDataSource::CreateContainer(const Kit::String& uri, const Kit::String& title,
                                                        int32_t object, int32_t count, bool canRecursiveScan,
                                                        bool supportsPaging)
{
    auto* entry = Kit::Cast<ContainerDataItem>(ContainerClass ? ContainerClass->New() : nullptr);
    if (!entry)
        Kit::Panic("container class invalid");
    entry->Uri = uri;
    entry->Title = title;
    entry->Object = object;
    entry->Caption = title;
    entry->group = this;
    // Once this entry is the Parent of a list, OnGetCount can start from this Count, and IsPaged
    // reads SupportsPaging to choose the window size.
    entry->Count = count;
    entry->CanRecursiveScan = canRecursiveScan;
    entry->SupportsPaging = supportsPaging;
    return entry;
}

MusicContainerDataSource::MusicContainerDataSource()
{
    // Sent with each browse request of this list to say which media type is wanted.
    MediaType = 1;
    ItemClass = &MusicDataItem::ClassOf();
    ContainerClass = &MusicContainerDataItem::ClassOf();
}

PictureContainerDataSource::PictureContainerDataSource()
{
    MediaType = 2;
    ItemClass = &PictureDataItem::ClassOf();
    ContainerClass = &PictureContainerDataItem::ClassOf();
}

VideoContainerDataSource::VideoContainerDataSource()
{
    MediaType = 3;
    ItemClass = &VideoDataItem::ClassOf();
    ContainerClass = &VideoContainerDataItem::ClassOf();
}

// ---- Media::RootDataSource

RootDataSource::RootDataSource()
{
    // Being other than -1, this keeps OnGetCount from taking the count of a parent folder.
    Count = 65536;
    ItemClass = &RootDataItem::ClassOf();
    // Without a container class CreateContainer panics on such a list; roots are made by
    // CreateRoot.
    ContainerClass = nullptr;
}

RootDataItem* RootDataSource::CreateRootItem(const Kit::Class* rootClass)
{
    return Kit::Cast<RootDataItem>(rootClass ? rootClass->New() : nullptr);
}

RootDataItem* RootDataSource::CreateRoot(const Kit::Class* rootClass, const Kit::String& uri, const Kit::String& title,
                                         int32_t object, int32_t count, bool canRecursiveScan,
                                         const Kit::String& ipAddr)
{
    RootDataItem* entry = CreateRootItem(rootClass);
    if (!entry)
        Kit::Panic("root class invalid");
    entry->Uri = uri;
    entry->Object = object;
    entry->Title = title;
    entry->Count = count;
    entry->CanRecursiveScan = canRecursiveScan;
    entry->Caption = title;
    entry->group = this;
    entry->IpAddr = ipAddr;
    // A list class the root already has wins over this list's default.
    if (!entry->DataSourceClass)
        entry->DataSourceClass = ItemDataSourceClass;
    return entry;
}

// ---- Media::MediumTopDataSource

DataItemList* MediumTopDataSource::OnGetFirstList()
{
    if (!FirstList) {
        auto* page = Kit::New<DataItemList>();
        page->Count = 0;
        // The count is read straight after this call, with no pending request as in a folder; a
        // negative one becomes 0.
        DorvMediaGetMediumList(globalDorv, 0, Kit::ToC(page));
        page->Count = std::max(page->Count, 0);
        DlnaEnabled = BridgeDlnaEnabled();
        page->Owner = this;
        FirstList = page;
    }
    return FirstList;
}

int32_t MediumTopDataSource::OnGetCount()
{
    Count = OnGetFirstList()->Count;
    return Count;
}

void MediumTopDataSource::OnSetChanged(bool value)
{
    // Without the page, the next OnGetFirstList asks the layer again and refreshes DlnaEnabled
    // too.
    if (value)
        FirstList = nullptr;
    RootDataSource::OnSetChanged(value);
}

RootDataItem* MediumTopDataSource::CreateRootItem(const Kit::Class* rootClass)
{
    // The comparison is with the exact class, so other root classes, derived ones included, pass
    // unchanged.
    if (rootClass == &OpticalRootDataItem::ClassOf())
        rootClass = &OpticalTopDataItem::ClassOf();
    else if (rootClass == &UsbRootDataItem::ClassOf())
        rootClass = &UsbTopDataItem::ClassOf();
    else if (rootClass == &ServerRootDataItem::ClassOf())
        rootClass = &ServerTopDataItem::ClassOf();
    return RootDataSource::CreateRootItem(rootClass);
}

bool MediumTopDataSource::OnGetDlnaEnabled()
{
    // Called for its side effect: DlnaEnabled is read from the bridge when the page is loaded.
    OnGetFirstList();
    return DlnaEnabled;
}

// ---- Media::MediaControllorDataSource

DataItemList* MediaControllorDataSource::OnGetFirstList()
{
    if (!FirstList) {
        // The empty page is kept, so a count set on it later shows through OnGetCount, which
        // rereads it.
        auto* page = Kit::New<DataItemList>();
        page->Count = 0;
        page->Owner = this;
        FirstList = page;
        Kit::Trace("Get DMC list, cout = ", page->Count);
    }
    return FirstList;
}

int32_t MediaControllorDataSource::OnGetCount()
{
    Count = OnGetFirstList()->Count;
    return Count;
}

void MediaControllorDataSource::OnSetChanged(bool value)
{
    if (value)
        FirstList = nullptr;
    RootDataSource::OnSetChanged(value);
}

// ---- Media::MediaTopDataSource

MediaTopDataSource::MediaTopDataSource()
{
    struct Row {
        MediaTopDataItem* Item;
        int32_t Uid;
        const char* Caption;
        const Kit::Class* List;
    };
    const Row rows[] = {
        {Music, 1, "Music", &MusicContainerDataSource::ClassOf()},
        {Picture, 2, "Picture", &PictureContainerDataSource::ClassOf()},
        {Video, 3, "Video", &VideoContainerDataSource::ClassOf()},
    };
    for (const Row& row : rows) {
        // The UID doubles as the media type that ItemIsVisible hands to isMediaFormatAvailable.
        row.Item->UID = row.Uid;
        row.Item->Caption = row.Caption;
        row.Item->Bitmap = &Resources::DefaultBitmap;
        row.Item->DataSourceClass = row.List;
    }
    LinkStatic({Music, Picture, Video});
}

bool MediaTopDataSource::ItemIsVisible(ListWidgets::DataItem* item)
{
    return item && isMediaFormatAvailable(Kit::Cast<RootDataItem>(Parent.Get()), item->UID);
}

bool isMediaFormatAvailable(RootDataItem* root, int32_t type)
{
    // A new record for each call, so the answer follows the layer's present counts at the price of
    // one query per visibility test.
    auto* record = Kit::New<MediaAvailability>();
    DorvMediaGetAvailabilityPerMedium(globalDorv, Kit::ToC(root), Kit::ToC(record));
    switch (type) {
    case 1:
        return record->isMusicAvailable();
    case 2:
        return record->arePicturesAvailable();
    case 3:
        return record->areMoviesAvailable();
    default:
        return false;
    }
}

}  // namespace Media
