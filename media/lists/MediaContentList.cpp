/*
 * Shows the entries of the folder on screen in a window of rows and ties previews, metadata and
 * the owner's texts to the focus. Initialize sizes the window and sets a data source over the
 * bridge's entry count; forceReload then loads the rows and lets DoFocus start previews. Metadata
 * runs as a chain: LoadItemMetadata sends one request, its answer comes back through HandleEvent
 * and UpdateItemMetadata, and a matched row leads to the next request. IsMetadataRequested keeps
 * that chain to one request at a time. BGMList reuses the list with its own entries, without
 * previews or metadata requests.
 */
#include "media/lists/MediaContentList.h"

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingForm.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/Runtime.h"
#include "kit/views/Align.h"
#include "lists/listform/ScrollArrows.h"
#include "media/data/MediaEvents.h"
#include "media/data/Metadata.h"
#include "media/data/PlayerStates.h"
#include "media/lists/MediaListOwner.h"
#include "media/wrapper/MediaWrapper.h"
#include "resources/bitmaps/MediaPlayerBitmaps.h"
#include "resources/bitmaps/RecordBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

#include <algorithm>
#include <string_view>

namespace ListForm {

namespace {

using Media::TheBridge;

constexpr int32_t RowHeight = 26;
constexpr int32_t IconLeft = 4;
constexpr int32_t TextLeft = 28;
constexpr std::string_view MovieListClass = "MediaPlayer::MovieListView";

}  // namespace

// ---- Rows ------------------------------------------------------------------

MediaContentListItem::MediaContentListItem()
{
    OnSetBounds({0, 0, 336, RowHeight});
    OnSetText("Folder or File Name");
    // The text is white in every state, so the focus shows only through this bitmap and the
    // different font.
    Focused_Bitmap = &Bitmaps::EPG_ChanButtonFocus;
    Nonfocused_TextColor = Colors::White;
    Default_TextColor = Colors::White;
    Focused_TextColor = Colors::White;
    Default_TextFont = Fonts::MediumFont;
    Nonfocused_TextFont = Fonts::MediumFont;
    Focused_TextFont = Fonts::EPGListFont;
    OnSetTextAlignH(Views::AlignLeft);
    Caption->OnSetAutoSize(false);
    Caption->OnSetEllipsis(true);
    Caption->OnSetOutsideText(true);
    IconImage->OnSetVisible(false);
    FolderIcon->OnSetBitmap(&Bitmaps::MediaPlayerListFolderBlue);
    FolderIcon->OnSetAutoSize(true);
    FolderIcon->OnSetVisible(false);
    Add(FolderIcon);
}

void MediaContentListItem::Refresh()
{
    MediaListItem::Refresh();
    const Kit::Point size = OnGetSize();
    const Kit::Point icon = FolderIcon->OnGetSize();
    // Centres the icon vertically: an icon 16 high in a row of 26 starts at (26 - 16) / 2 = 5.
    FolderIcon->OnSetOrigin({IconLeft, (size.Y - icon.Y) / 2});
    // The third value is the right edge: a row 336 wide gives 332. The maximum keeps a very narrow
    // row from putting the right edge left of the text's start.
    Caption->OnSetBounds({TextLeft, 0, std::max(size.X - 4, TextLeft), size.Y});
}

void MediaContentListItem::OnSetIsFolder(bool value)
{
    MediaListItem::OnSetIsFolder(value);
    FolderIcon->OnSetVisible(value);
}

void MediaContentListItem::UpdateMetadata(Media::MediaItem* item)
{
    MediaListItem::UpdateMetadata(item);
    if (!item || IsFolder)
        return;
    Media::Metadata* metadata = item->Metadata.Get();
    if (Kit::Cast<Media::MusicMetadata>(metadata) || Kit::Cast<Media::VideoMetadata>(metadata))
        Invalidate();
}

// ---- Content list ----------------------------------------------------------

MediaContentList::MediaContentList()
{
    OnSetBounds({0, 0, 336, 228});
    OnSetItemClass(&MediaContentListItem::ClassOf());
    // The pool is built at the first load, which may find an empty folder:
    // it is sized for the list from the start.
    MaxItemNum = 228 / RowHeight;
    OnSetPageUpKey(Core::KEY_CHANNEL_UP);
    OnSetPageDownKey(Core::KEY_CHANNEL_DOWN);
    OnSetWrapAround(true);
    OnSetTimeOutValue(0);
    OnTimeOut = Kit::SlotValue {};
    // Both handlers are virtual, so a subclass's override runs although the slots are bound here;
    // BGMList relies on this for DoFocus.
    OnActivateOption = Kit::SlotOf(this, &MediaContentList::DoOnActivate);
    OnFocusOption = Kit::SlotOf(this, &MediaContentList::DoFocus);
    PreviewTimer->OnSetBegin(PreviewDelay);
    PreviewTimer->OnSetPeriod(0);
    PreviewTimer->OnTrigger = Kit::SlotOf(this, &MediaContentList::StartToPlay);
    ThumbTimer->OnSetBegin(ThumbnailDelay);
    ThumbTimer->OnSetPeriod(0);
    ThumbTimer->OnTrigger = Kit::SlotOf(this, &MediaContentList::StartRetrieveThumb);
    SetUpGuideArrows(this, UpArrow, DownArrow);
}

Kit::XObject* MediaContentList::HandleEvent(Core::Event* event)
{
    if (auto* ready = Kit::Cast<Media::MetadataReadyEvent>(event); ready && ready->Item) {
        const bool matched = UpdateItemMetadata(ready);
        // With this filter a matched answer does not ask for the next row at once: the thumbnail
        // timer starts over and StartRetrieveThumb continues the chain after the delay.
        if (Filter == 2) {
            if (LoadMetadataEnable && matched) {
                ThumbTimer->OnSetEnabled(false);
                ThumbTimer->OnSetEnabled(true);
            } else {
                LoadItemMetadata();
            }
            return this;
        }
        // Other answers continue the chain directly; one that matches no shown row goes on to the
        // base class.
        if (LoadMetadataEnable && matched) {
            LoadItemMetadata();
            return this;
        }
    }
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    // Only key presses are held back while hidden; releases still reach the base class. Returning
    // this marks the key as handled, null leaves it to others.
    if (key && key->Down && !OnGetVisible()) {
        if (key->Code == Core::KEY_ESCAPE || key->Code == Core::KEY_BACK || key->Code == Core::KEY_EXIT)
            return nullptr;
        return this;
    }
    return ListClass::HandleEvent(event);
}

void MediaContentList::HandleFocus(bool focused)
{
    ListClass::HandleFocus(focused);
    if (!focused || !IsMetadataRequested || !LoadMetadataEnable)
        return;
    // Must be cleared first, as LoadItemMetadata returns at once while a request counts as
    // outstanding.
    IsMetadataRequested = false;
    LoadItemMetadata();
}

int32_t MediaContentList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    return TheBridge().GetMediaItemCount();
}

void MediaContentList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    if (parameter)
        OnSetParent(parameter->Parent);
    const int32_t count = GetItemsNum(parameter);
    if (count <= 0) {
        OnSetItemNum(0);
        UpArrow->OnSetVisible(false);
        DownArrow->OnSetVisible(false);
        OnSetVisible(false);
        OnSetFocus(nullptr);
        Kit::Trace(">>>>>MediaContentList.Initialize() : No Media Item Found ", count);
        MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_NO_MEDIA_FILES), nullptr);
        return;
    }
    StopPreview();
    // MaxItemNum is 228 / 26 = 8: a folder of 3 entries gets 3 rows, one of 20 gets 8 rows and
    // scrolls.
    OnSetItemNum(std::min(MaxItemNum, count));
    auto* source = Kit::New<ListDataSource>();
    // The full count, not the number of rows, so that scrolling reaches the whole folder.
    source->Num = count;
    OnSetDataSource(source);
    OnSetCurrentItemIndex(1);
    // No row has index -1, so the first focused row counts as new even when its index equals the
    // last one focused in the previous folder.
    PrevFocusedItemIndex = -1;
    PreviewItemIndex = -1;
    // A request still open for the previous folder must not block the first one for this folder.
    IsMetadataRequested = false;
}

void MediaContentList::Refresh()
{
    ListClass::Refresh();
    PlaceGuideArrows(this, UpArrow, DownArrow);
}

void MediaContentList::Close()
{
    ListClass::Close();
    ThumbTimer->OnSetEnabled(false);
    PreviewTimer->OnSetEnabled(false);
}

void MediaContentList::forceReload()
{
    ListClass::forceReload();
    if (!Kit::Cast<MediaListItem>(OnGetFocus()))
        return;
    // Until this is set, DoFocus only updates the content information. Focus changes during the
    // base reload therefore start no preview, and the call below makes up for the row that ended
    // up focused.
    IsReloaded = true;
    DoFocus(this);
    if (LoadMetadataEnable)
        LoadItemMetadata();
}

void MediaContentList::DoOnActivate(Kit::XObject*)
{
    auto* owner = dynamic_cast<MediaListOwner*>(OnGetOwner());
    auto* row = Kit::Cast<MediaListItem>(OnGetFocus());
    if (owner && row)
        owner->DoItemActivate(row);
}

void MediaContentList::DoFocus(Kit::XObject*)
{
    auto* row = Kit::Cast<MediaListItem>(OnGetFocus());
    if (!row)
        return;
    // Guards against repeated focus events on the same row, which would select the entry again and
    // restart the preview delay.
    if (IsReloaded && row->Index != PrevFocusedItemIndex) {
        PrevFocusedItemIndex = row->Index;
        UpdateGroupInfo();
        if (IsPlayOnFocus) {
            TheBridge().SelectMediaItem(row->Index);
            // Off and on again starts the delay over, so moving quickly through the list previews
            // only the row where the focus comes to rest.
            PreviewTimer->OnSetEnabled(false);
            PreviewTimer->OnSetEnabled(true);
        }
    }
    UpdateContentInfo();
}

void MediaContentList::UpdateGroupInfo()
{
    auto* owner = dynamic_cast<MediaListOwner*>(OnGetOwner());
    if (owner && Kit::Cast<MediaListItem>(OnGetFocus()))
        owner->UpdateMediaInfo();
}

void MediaContentList::UpdateContentInfo()
{
    auto* owner = dynamic_cast<MediaListOwner*>(OnGetOwner());
    if (owner && Kit::Cast<MediaListItem>(OnGetFocus()))
        owner->UpdateContentInfo();
}

void MediaContentList::StopPreview()
{
    if (!IsPreviewStarted)
        return;
    TheBridge().RequestStop();
    IsPreviewStarted = false;
}

void MediaContentList::StartToPlay(Kit::XObject*)
{
    PreviewTimer->OnSetEnabled(false);
    // A screen that closed while the timer ran previews nothing any more.
    if (auto* owner = Kit::Cast<Primitives::KeyRoutingForm>(OnGetOwner()); owner && !owner->IsOpen())
        return;
    auto* row = Kit::Cast<MediaListItem>(OnGetFocus());
    if (!row || row->IsFolder) {
        StopPreview();
        // Forgetting the index lets the same file be previewed again when the focus returns to it
        // from the folder.
        PreviewItemIndex = -1;
        return;
    }
    // A row without its entry cannot be played, and a file already being previewed is not
    // restarted.
    if (!row->Item || row->Index == PreviewItemIndex)
        return;
    Media::MediaWrapper& media = TheBridge();
    if (Filter == 1) {
        media.RequestPlay(row->Item, PreviewPlayMode);
    } else if (Filter == 3) {
        Core::Group* owner = OnGetOwner();
        // Compares the class name's text, not its address. Videos are previewed only when the
        // owner is the movie list view.
        if (owner && std::string_view(owner->GetClass().Name) == MovieListClass)
            media.RequestMoviePreviewPlay(row->Item, PreviewPlayMode);
    }
    media.SetRepeatMode(Media::Repeat::Off);
    IsPreviewStarted = true;
    PreviewItemIndex = row->Index;
}

void MediaContentList::LoadItemMetadata()
{
    if (IsMetadataRequested)
        return;
    // Goes through the rows in the window and stops at the first that sends a request. When no row
    // needs metadata the flag stays false and the chain ends.
    for (Forms::Ctrl* view : GetWindow()) {
        auto* row = Kit::Cast<MediaListItem>(view);
        if (row && row->LoadMetadata()) {
            IsMetadataRequested = true;
            return;
        }
    }
}

bool MediaContentList::UpdateItemMetadata(Media::MetadataReadyEvent* event)
{
    // Cleared before the checks, so an answer for a row that has scrolled away also makes room for
    // the next request.
    IsMetadataRequested = false;
    Media::MediaItem* item = event ? event->Item.Get() : nullptr;
    if (!item)
        return false;
    for (Forms::Ctrl* view : GetWindow()) {
        auto* row = Kit::Cast<MediaListItem>(view);
        if (!row || row->Index != item->Index)
            continue;
        row->UpdateMetadata(item);
        // The owner shows the focused entry's information, so it has to be refreshed when that
        // entry's metadata arrives.
        if (row == OnGetFocus())
            UpdateGroupInfo();
        return true;
    }
    return false;
}

void MediaContentList::StartRetrieveThumb(Kit::XObject*)
{
    ThumbTimer->OnSetEnabled(false);
    LoadItemMetadata();
}

// ---- Background-music list -------------------------------------------------

BGMList::BGMList()
{
    OnSetItemClass(&BGMListItem::ClassOf());
    Filter = 1;
    // Stops forceReload, HandleFocus and matched answers from requesting metadata for these rows.
    LoadMetadataEnable = false;
}

int32_t BGMList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    return TheBridge().GetBgmItemCount();
}

// Replaces the base handling completely: the preview timer is not started, which is why focusing a
// piece of music here does not play it.
void BGMList::DoFocus(Kit::XObject*)
{
    if (auto* row = Kit::Cast<MediaListItem>(OnGetFocus()))
        TheBridge().SelectBgmItem(row->Index);
}

// ---- Rows of the media lists ------------------------------------------------

Kit::XObject* ListDataSource::GetBgmListItemData(int32_t index)
{
    // Bundles the entry with its index, because a row needs both: the index is what BGMList passes
    // on when the row gets the focus.
    auto* courier = Kit::New<MediaContentListItemCourier>();
    courier->Index = index;
    courier->Item = TheBridge().GetBgmItem(index);
    return courier;
}

}  // namespace ListForm
