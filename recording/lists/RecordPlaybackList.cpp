/*
 * Lists the recordings of one disk and previews the focused one after a delay. Initialize loads
 * the recordings for UsbPath, which the owner sets beforehand, and the rows read their data from
 * the same settings object. Once the list has been reloaded, a focus change restarts PreviewTimer
 * through DoFocus, and the timer's trigger, StartToPlay, swaps the running preview for the new
 * row's. PrevFocusedItemIndex remembers the row last focused and PreviewItemIndex the one last
 * played, so neither step repeats for the same row. OK on a row goes to the owner.
 */
#include "recording/lists/RecordPlaybackList.h"

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/ruziriv/DB_RecordPlaybackInfo.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/Runtime.h"
#include "lists/listform/ScrollArrows.h"
#include "resources/bitmaps/RecordBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

#include <algorithm>

namespace ListForm {

namespace {

using MainApp::Settings;

// How many rows of `itemClass` fit into the list's height.
int32_t RowsThatFit(ListClass& list)
{
    // Makes a row just to measure it, as the list may have none yet. With a 26-high row and no
    // interval, a height of 228 gives 228 / 26 = 8; a pitch of 0 returns 0 instead of dividing by
    // it.
    const Kit::Class* itemClass = list.OnGetItemClass();
    auto* probe = Kit::Cast<Core::View>(itemClass ? itemClass->New() : nullptr);
    const int32_t pitch = (probe ? probe->OnGetSize().Y : 0) + list.OnGetItemInterval();
    return pitch > 0 ? list.OnGetSize().Y / pitch : 0;
}

}  // namespace

// ---- Row -------------------------------------------------------------------

RecordPlaybackListItem::RecordPlaybackListItem()
{
    OnSetBounds({0, 0, 336, 26});
    OnSetText("Folder or File Name");
    Nonfocused_TextColor = Colors::White;
    Default_TextColor = Colors::White;
    Focused_Bitmap = &Bitmaps::EPG_ChanButtonFocus;
    Default_TextFont = Fonts::MediumFont;
    Nonfocused_TextFont = Fonts::MediumFont;
    Focused_TextFont = Fonts::EPGListFont;
    OnSetTextAlignH(Views::AlignLeft);
    Caption->OnSetAlignV(Views::AlignTop);
    Caption->OnSetAutoSize(false);
    Caption->OnSetEllipsis(true);
}

Kit::XObject* RecordPlaybackListItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<RecordPlaybackListItemCourier>(data);
    if (!courier)
        courier = Kit::New<RecordPlaybackListItemCourier>();
    ListItem::GetData(courier);
    courier->RecordId = RecordId;
    courier->FileName = FileName;
    courier->ResumePoint = ResumePoint;
    return courier;
}

Kit::XObject* RecordPlaybackListItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = ListItem::SetData(data);
    auto* courier = Kit::Cast<RecordPlaybackListItemCourier>(data);
    if (!courier) {
        RecordId = 0;
        return taken;
    }
    RecordId = courier->RecordId;
    FileName = courier->FileName;
    ResumePoint = courier->ResumePoint;
    return taken;
}

void RecordPlaybackListItem::Refresh()
{
    ListItem::Refresh();
    const Kit::Rect bounds = Caption->OnGetBounds();
    // Moves the caption's corner to 20, 1 and keeps right and bottom from falling below it: a
    // right edge of 12 becomes 20, an empty width instead of a negative one.
    Caption->OnSetBounds({20, 1, std::max(bounds.Right, 20), std::max(bounds.Bottom, 1)});
}

// ---- List ------------------------------------------------------------------

RecordPlaybackList::RecordPlaybackList()
{
    OnSetBounds({0, 0, 336, 228});
    OnSetItemClass(&RecordPlaybackListItem::ClassOf());
    // The row pool is built at the first load, which may find no recording:
    // it is sized for the list from the start.
    MaxItemNum = RowsThatFit(*this);
    OnSetPageUpKey(Core::KEY_CHANNEL_UP);
    OnSetPageDownKey(Core::KEY_CHANNEL_DOWN);
    OnSetWrapAround(true);
    OnSetTimeOutValue(0);
    OnActivateOption = Kit::SlotOf(this, &RecordPlaybackList::DoOnActivate);
    OnFocusOption = Kit::SlotOf(this, &RecordPlaybackList::DoFocus);
    PreviewTimer->OnSetBegin(PreviewDelay);
    PreviewTimer->OnSetPeriod(0);
    PreviewTimer->OnTrigger = Kit::SlotOf(this, &RecordPlaybackList::StartToPlay);
    SetUpGuideArrows(this, UpArrow, DownArrow);
}

Kit::XObject* RecordPlaybackList::HandleKeyDown(Core::KeyEvent& key)
{
    // While hidden, the list answers null to Escape, Back and Exit and itself to other keys; none
    // of them reaches the base.
    if (!OnGetVisible()) {
        if (key.Code == Core::KEY_ESCAPE || key.Code == Core::KEY_BACK || key.Code == Core::KEY_EXIT)
            return nullptr;
        return this;
    }
    return ListClass::HandleKeyDown(key);
}

void RecordPlaybackList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    if (parameter)
        OnSetParent(parameter->Parent);
    RuziRiv::Wrapper& settings = Settings();
    if (!settings.RecordPlaybackList)
        settings.OnSetRecordPlaybackList(Kit::New<RuziRiv::DB_RecordPlaybackInfo>());
    RuziRiv::DB_RecordPlaybackInfo* recordings = settings.RecordPlaybackList;
    recordings->Path = UsbPath;
    recordings->SortType = settings.OnGetPlaybackSortType();
    recordings->GetEventInfoByCount();
    const int32_t count = recordings->GetNumEvents();
    if (count < 1) {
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
    MaxItemNum = RowsThatFit(*this);
    // Rows are made for the visible part, while the source gets the full count: if 8 fit, 3
    // recordings give 3 rows, and 20 give 8 rows with Num at 20.
    OnSetItemNum(std::min(MaxItemNum, count));
    auto* source = Kit::New<ListDataSource>();
    source->Num = count;
    OnSetDataSource(source);
    // Without these resets, a new load whose focus lands on the same index as before would count
    // as no change, and its recording would get no preview.
    PrevFocusedItemIndex = -1;
    PreviewItemIndex = -1;
}

void RecordPlaybackList::Refresh()
{
    ListClass::Refresh();
    PlaceGuideArrows(this, UpArrow, DownArrow);
}

void RecordPlaybackList::forceReload()
{
    ListClass::forceReload();
    // The row focused after a reload is passed to DoFocus by hand, so it gets its preview without
    // a further focus change. IsReloaded must be set first, because DoFocus starts no timer until
    // then.
    if (Kit::Cast<RecordPlaybackListItem>(OnGetFocus())) {
        IsReloaded = true;
        DoFocus(this);
    }
}

void RecordPlaybackList::DoFocus(Kit::XObject*)
{
    auto* row = Kit::Cast<RecordPlaybackListItem>(OnGetFocus());
    if (!row)
        return;
    if (IsReloaded && row->Index != PrevFocusedItemIndex) {
        PrevFocusedItemIndex = row->Index;
        if (IsPlayOnFocus) {
            // Off and on again restarts the delay, so running quickly over rows 2, 3 and 4
            // previews 4 alone.
            PreviewTimer->OnSetEnabled(false);
            PreviewTimer->OnSetEnabled(true);
        }
    }
    Kit::Signal(OnFocusChanged, this);
}

void RecordPlaybackList::DoOnActivate(Kit::XObject*)
{
    // RecordPlaybackOwner is an interface beside the dialog's Kit base class, hence dynamic_cast;
    // an owner that lacks it gets no call.
    auto* owner = dynamic_cast<RecordPlaybackOwner*>(OnGetOwner());
    auto* row = Kit::Cast<RecordPlaybackListItem>(OnGetFocus());
    if (owner && row)
        owner->DoItemActivate(row);
}

void RecordPlaybackList::StartToPlay(Kit::XObject*)
{
    PreviewTimer->OnSetEnabled(false);
    // A dialog that closed while the timer ran plays nothing any more.
    if (auto* owner = Kit::Cast<Primitives::KeyRoutingForm>(OnGetOwner()); owner && !owner->IsOpen())
        return;
    auto* row = Kit::Cast<RecordPlaybackListItem>(OnGetFocus());
    if (!row) {
        StopPreview();
        PreviewItemIndex = -1;
        return;
    }
    // Going from row 2 to 3 and back within the delay restarts the timer, but row 2 is still the
    // one previewed and plays on undisturbed.
    if (row->Index == PreviewItemIndex)
        return;
    StopPreview();
    Settings().RecordPlaybackPlay(UsbPath, row->RecordId, 0, 0);
    IsPreviewStarted = true;
    PreviewItemIndex = row->Index;
}

// The flag limits the stop to a preview this list started, so playback begun elsewhere is left
// alone and a second call does nothing.
void RecordPlaybackList::StopPreview()
{
    if (!IsPreviewStarted)
        return;
    Settings().RecordPlaybackStop(0);
    IsPreviewStarted = false;
}

// ---- Rows ------------------------------------------------------------------

Kit::XObject* ListDataSource::GetRecordPlaybackItemData(int32_t index)
{
    auto* courier = Kit::New<RecordPlaybackListItemCourier>();
    courier->Index = index;
    RuziRiv::DB_RecordPlaybackInfo* recordings = Settings().RecordPlaybackList;
    if (!recordings || recordings->GetNumEvents() < 1 || index < 0 || index >= recordings->Events.Count())
        return courier;
    RuziRiv::RecordPlaybackData* entry = recordings->Events[index];
    if (!entry)
        return courier;
    courier->Text = entry->Title;
    // The row names the file only; the disk path is the list's.
    const Kit::String path = entry->FilePath;
    // Takes what follows the last slash: in "/rec/show.ts" it is at 4 and the length is 12, so the
    // last 12 - 4 - 1 = 7 characters remain, "show.ts". A path without a slash is used whole.
    const size_t slash = path.View().rfind(u'/');
    courier->FileName = slash == std::u16string_view::npos ? path : path.Right(path.Length() - int32_t(slash) - 1);
    courier->RecordId = entry->RecordId;
    courier->ResumePoint = entry->LastPosition;
    return courier;
}

}  // namespace ListForm
