/*
 * Shows media servers and media controllers as lists of checkable rows, fed from the shared
 * Media::Wrapper. GetItemsNum asks the wrapper for its list and then counts it; the ListDataSource
 * functions pack one entry into a courier, and the row's SetData unpacks that into its check box
 * and texts, while GetData packs it again. The two lists treat OK differently: a server is
 * registered or unregistered at once through the wrapper, whereas a controller only has the tick
 * on its row flipped, up to a limit.
 */
#include "media/lists/MediaDeviceLists.h"

#include "facade/optiondb/OptionDataClass.h"

#include "kit/views/Align.h"
#include "media/wrapper/MediaWrapper.h"

#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/CheckAndLockBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include <algorithm>

namespace ListForm {

namespace {

using OptionDatabase::TextOf;

// The look the media rows share: white medium text, the left-aligned
// caption cut with an ellipsis, no icon.
void SetRowLook(ListItem* row)
{
    // The disabled state gets a font below but no colour here, so a disabled row keeps the text
    // colour it has from ListItem.
    row->Default_TextColor = Colors::White;
    row->Nonfocused_TextColor = Colors::White;
    row->Focused_TextColor = Colors::White;
    row->Default_TextFont = Fonts::MediumFont;
    row->Nonfocused_TextFont = Fonts::MediumFont;
    row->Focused_TextFont = Fonts::MediumFont;
    row->Disabled_TextFont = Fonts::MediumFont;
    row->OnSetTextAlignH(Views::AlignLeft);
    row->IconImage->OnSetVisible(false);
    // With auto-size off the caption keeps the bounds that Refresh gives it, so a long name is cut
    // there and does not run into the next column.
    row->Caption->OnSetAutoSize(false);
    row->Caption->OnSetEllipsis(true);
    row->Caption->OnSetOutsideText(true);
}

void SetColumnLook(Views::Text* text)
{
    text->OnSetFont(Fonts::MediumFont);
    text->OnSetColor(Colors::White);
    text->OnSetAlignV(Views::AlignMiddle);
    text->OnSetEllipsis(true);
    text->OnSetOutsideText(true);
}

void PlaceCheck(Views::Image* check, Kit::Point size)
{
    // The box measures itself from its bitmap, so its size is read and not assumed. A 15-pixel box
    // in a 25-pixel row gets top 5 and bottom 20; an odd remainder rounds down.
    const Kit::Point box = check->OnGetSize();
    const int32_t left = 6;
    const int32_t top = (size.Y - box.Y) / 2;
    check->OnSetBounds({left, top, left + box.X, top + box.Y});
}

// The server grid: the rows' pitch, and where its two inner column lines run.
constexpr int32_t ServerRowPitch = 27;
// Eight rows of 27 make 216 pixels, the length of the column lines. The 8 has to agree with the
// list's MaxItemNum and with DividerCount, which is 8 + 1 row lines plus 2 column lines.
constexpr int32_t ServerGridHeight = 8 * ServerRowPitch;
// The row's Refresh and the list's grid lines both use these x positions, so text and lines move
// together. The caption's right edge, 222, is written out separately and has to follow the first
// value.
constexpr int32_t ServerColumnLines[] = {226, 386};

}  // namespace

// ---- Server rows -----------------------------------------------------------

MediaServerListItem::MediaServerListItem()
{
    OnSetBounds({0, 0, 500, 25});
    SetRowLook(this);
    Focused_Bitmap = &Bitmaps::WiFiScanButtonFocus;
    OnSetText("Friendly Name A");
    CheckImage->OnSetBitmap(&Bitmaps::CheckBox);
    CheckImage->OnSetAutoSize(true);
    SetColumnLook(MacText);
    SetColumnLook(WoLText);
    WoLText->OnSetString(TextOf(Strings::SID_UNKNOWN));
    Add(CheckImage);
    Add(MacText);
    Add(WoLText);
}

Kit::XObject* MediaServerListItem::GetData(Kit::XObject* data)
{
    // A courier of the right class is refilled and handed back; when the cast fails a new one is
    // made, so a caller has to use the return value and not its own argument.
    auto* courier = Kit::Cast<MediaServerCourier>(data);
    if (!courier)
        courier = Kit::New<MediaServerCourier>();
    ListItem::GetData(courier);
    courier->IsChecked = IsChecked;
    // The text view is the only place where this row keeps the address, so it is read back from
    // there.
    courier->MacAddr = MacText->OnGetString();
    courier->IsSupportWoL = IsSupportWoL;
    return courier;
}

Kit::XObject* MediaServerListItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = ListItem::SetData(data);
    if (auto* courier = Kit::Cast<MediaServerCourier>(data)) {
        // The row is filled through setters because they also change what is drawn: assigning
        // IsChecked alone would leave a reused row with the previous entry's box.
        MacText->OnSetString(courier->MacAddr);
        OnSetIsSupportWoL(courier->IsSupportWoL);
        OnSetIsChecked(courier->IsChecked);
    }
    return taken;
}

void MediaServerListItem::Refresh()
{
    // The base pass comes first so that the column bounds set below are the ones that remain.
    ListItem::Refresh();
    const Kit::Point size = OnGetSize();
    PlaceCheck(CheckImage, size);
    Caption->OnSetBounds({32, 0, 222, size.Y});
    // With lines at 226 and 386 the address runs from 232 to 382, and in a 500-pixel row the
    // wake-on-LAN text runs from 392 to 496: 6 pixels after a line, 4 before the next edge.
    MacText->OnSetBounds({ServerColumnLines[0] + 6, 0, ServerColumnLines[1] - 4, size.Y});
    WoLText->OnSetBounds({ServerColumnLines[1] + 6, 0, size.X - 4, size.Y});
}

void MediaServerListItem::OnSetIsChecked(bool value)
{
    IsChecked = value;
    CheckImage->OnSetBitmap(value ? &Bitmaps::CheckBoxCheck : &Bitmaps::CheckBox);
}

void MediaServerListItem::OnSetIsSupportWoL(uint16_t value)
{
    // The raw number is kept so that GetData returns what SetData received, even though 0 and 2,
    // for example, show the same text.
    IsSupportWoL = value;
    WoLText->OnSetString(TextOf(value == 1 ? Strings::SID_SUPPORT : Strings::SID_UNKNOWN));
}

// ---- Server list -----------------------------------------------------------

MediaServerList::MediaServerList()
{
    OnSetBounds({0, 0, 520, 220});
    OnSetItemClass(&MediaServerListItem::ClassOf());
    MaxItemNum = 8;
    // A 25-pixel row and this gap of 2 add up to ServerRowPitch, 27. Changing one without the
    // other would shift the rows away from the grid lines.
    OnSetItemInterval(2);
    OnSetWrapAround(false);
    OnSetTimeOutValue(0);
    OnTimeOut = Kit::SlotValue {};
    OnActivateOption = Kit::SlotOf(this, &MediaServerList::DoOnActivateOption);
    // The grid: a line above every row and below the last, and the two
    // lines between the name, address and wake-on-LAN columns.
    for (int32_t i = 0; i < DividerCount; ++i) {
        auto* line = Kit::New<Views::Rectangle>();
        line->OnSetColor(Colors::DialogBorder);
        if (i < DividerCount - 2) {
            // For i = 0 the formula gives -1 and is held at 0. For i = 1 it gives 26, the last
            // pixel before the second row at 27, and for i = 8 it gives 215, the bottom of the
            // grid.
            const int32_t y = std::max(i * ServerRowPitch - 1, 0);
            line->OnSetBounds({0, y, 500, y + 1});
        } else {
            // The last two passes, i = 9 and 10, pick entries 0 and 1 of the column array.
            const int32_t x = ServerColumnLines[i - (DividerCount - 2)];
            line->OnSetBounds({x, 0, x + 1, ServerGridHeight});
        }
        Dividers.Append(line);
        Add(line);
    }
    UpArrow->OnSetBitmap(&Bitmaps::OptionButtonUpArrow);
    UpArrow->OnSetBounds({500, 0, 520, 20});
    DownArrow->OnSetBitmap(&Bitmaps::OptionButtonDownArrow);
    DownArrow->OnSetBounds({500, 193, 520, 213});
    Add(UpArrow);
    Add(DownArrow);
    OnSetPrevIndicator(UpArrow);
    OnSetNextIndicator(DownArrow);
}

int32_t MediaServerList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    Media::MediaWrapper* media = Media::Wrapper.Get();
    media->GetMediaServerList();
    return media->GetMediaServerCount();
}

int32_t MediaServerList::RegisteredIndexOf(int32_t serverIndex)
{
    Media::MediaWrapper* media = Media::Wrapper.Get();
    // A missing server array, or an entry that is not a DataItem, ends in null and so gives the
    // same -1 as a server that is not registered.
    auto* server =
        media->MediaServers ? Kit::Cast<Media::DataItem>(media->MediaServers->GetItemAtAbsolute(serverIndex)) : nullptr;
    if (!server)
        return -1;
    const int32_t count = media->GetRegisteredServerCount();
    // The first entry with the same Uri wins. Entries that fail the cast are skipped but still
    // take up an index: a match on the third entry returns 2 whatever the first two are.
    for (int32_t i = 0; i < count; ++i)
        if (auto* entry = Kit::Cast<Media::DataItem>(media->GetRegisteredMeidaServer(i));
            entry && entry->Uri == server->Uri)
            return i;
    return -1;
}

void MediaServerList::DoOnActivateOption(Kit::XObject*)
{
    auto* row = Kit::Cast<MediaServerListItem>(OnGetFocus());
    if (!row)
        return;
    Media::MediaWrapper* media = Media::Wrapper.Get();
    // The tick on the row chooses the branch. Unregistering takes a position among the registered
    // servers and registering a position among the servers found, so the two indices must not be
    // exchanged.
    if (row->IsChecked) {
        row->OnSetIsChecked(false);
        // The bridge numbers the registered servers apart from the servers
        // found: the row's server is looked up among them by its address.
        media->UnRegisterMediaServer(RegisteredIndexOf(row->Index));
    } else {
        row->OnSetIsChecked(true);
        media->RegisterMediaServer(row->Index);
    }
}

Kit::XObject* ListDataSource::GetMediaServerItemData(int32_t index)
{
    Media::MediaServer* server = Media::Wrapper.Get()->GetMediaServer(index);
    if (!server)
        return nullptr;
    auto* courier = Kit::New<MediaServerCourier>();
    courier->Index = index;
    courier->Text = server->Name;
    courier->MacAddr = server->MacAddr;
    courier->IsChecked = server->Registered;
    // The server's Status is passed on as the wake-on-LAN number, so a status of 1 is what the row
    // shows as supported.
    courier->IsSupportWoL = static_cast<uint16_t>(server->Status);
    courier->IsDisabled = false;
    return courier;
}

// ---- Controller rows -------------------------------------------------------

MediaControllerListItem::MediaControllerListItem()
{
    OnSetBounds({0, 0, 440, 30});
    SetRowLook(this);
    Focused_Bitmap = &Bitmaps::WiFiScanButtonFocus;
    CheckImage->OnSetBitmap(&Bitmaps::CheckBox);
    CheckImage->OnSetAutoSize(true);
    SetColumnLook(MacText);
    Add(CheckImage);
    Add(MacText);
}

Kit::XObject* MediaControllerListItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<MediaControllerCourier>(data);
    if (!courier)
        courier = Kit::New<MediaControllerCourier>();
    ListItem::GetData(courier);
    courier->IsChecked = IsChecked;
    // Read from the field, which OnSetMacAddr keeps equal to the text on screen; setting MacText
    // directly would break that pairing.
    courier->MacAddr = MacAddr;
    return courier;
}

Kit::XObject* MediaControllerListItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = ListItem::SetData(data);
    if (auto* courier = Kit::Cast<MediaControllerCourier>(data)) {
        OnSetMacAddr(courier->MacAddr);
        OnSetIsChecked(courier->IsChecked);
    }
    return taken;
}

void MediaControllerListItem::Refresh()
{
    ListItem::Refresh();
    const Kit::Point size = OnGetSize();
    PlaceCheck(CheckImage, size);
    // The columns sit under the dialog's "Device Name" and "MAC Address".
    Caption->OnSetBounds({37, 0, 256, size.Y});
    // In a 440-pixel row this column runs from 262 to 436, starting 6 pixels after the caption's
    // end at 256.
    MacText->OnSetBounds({262, 0, size.X - 4, size.Y});
}

void MediaControllerListItem::OnSetIsChecked(bool value)
{
    IsChecked = value;
    CheckImage->OnSetBitmap(value ? &Bitmaps::CheckBoxCheck : &Bitmaps::CheckBox);
}

void MediaControllerListItem::OnSetMacAddr(const Kit::String& text)
{
    MacAddr = text;
    MacText->OnSetString(text);
}

// ---- Controller list -------------------------------------------------------

MediaControllerList::MediaControllerList()
{
    OnSetBounds({0, 0, 460, 240});
    OnSetItemClass(&MediaControllerListItem::ClassOf());
    MaxItemNum = 8;
    OnSetWrapAround(false);
    OnSetTimeOutValue(0);
    OnTimeOut = Kit::SlotValue {};
    OnActivateOption = Kit::SlotOf(this, &MediaControllerList::DoOnActivateOption);
    UpArrow->OnSetBitmap(&Bitmaps::OptionButtonUpArrow);
    // Both arrow positions set here are only starting values: Refresh places the arrows again from
    // the list's actual size.
    UpArrow->OnSetBounds({440, 0, 460, 20});
    DownArrow->OnSetBitmap(&Bitmaps::OptionButtonDownArrow);
    DownArrow->OnSetBounds({440, 193, 460, 213});
    Add(UpArrow);
    Add(DownArrow);
    OnSetPrevIndicator(UpArrow);
    OnSetNextIndicator(DownArrow);
}

int32_t MediaControllerList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    Media::MediaWrapper* media = Media::Wrapper.Get();
    // The request goes out before the count is read, so the order of these two calls matters.
    media->RequestMediaControllorList();
    const int32_t count = media->GetMediaControllorCount();
    Kit::Trace("Get Media Controllor Count ", count);
    return count;
}

void MediaControllerList::Refresh()
{
    ListClass::Refresh();
    const Kit::Point size = OnGetSize();
    // At the constructor's 460 x 240 the up arrow spans y -4 to 16 and the down arrow 224 to 244,
    // each reaching 4 pixels beyond the list. Working from the size keeps them at the right edge
    // for other sizes too.
    UpArrow->OnSetBounds({size.X - 20, -4, size.X, 16});
    DownArrow->OnSetBounds({size.X - 20, size.Y - 16, size.X, size.Y + 4});
}

int32_t MediaControllerList::GetCheckedNumber()
{
    int32_t checked = 0;
    // The row views themselves are asked, because ticks made with OK are stored only there. Pool
    // entries that are not controller rows are passed over.
    for (int32_t i = 0; i < MaxItemNum; ++i)
        if (auto* row = Kit::Cast<MediaControllerListItem>(GetPoolItem(i)); row && row->IsChecked)
            ++checked;
    return checked;
}

void MediaControllerList::DoOnActivateOption(Kit::XObject*)
{
    auto* row = Kit::Cast<MediaControllerListItem>(OnGetFocus());
    if (!row)
        return;
    // The limit applies only to a row about to be ticked, so unticking still works when it is
    // reached. With 7 ticked an eighth is accepted; with 8 a ninth is refused and the row stays as
    // it was.
    if (!row->IsChecked && GetCheckedNumber() >= MaxChecked) {
        Kit::Trace("Can not register, Max is 8");
        return;
    }
    row->OnSetIsChecked(!row->IsChecked);
}

Kit::XObject* ListDataSource::GetMediaControllerItemData(int32_t index)
{
    Media::MediaWrapper* media = Media::Wrapper.Get();
    // The index is checked against the current count before the wrapper is asked for the entry; an
    // index outside it yields null and no courier.
    if (index < 0 || index >= media->GetMediaControllorCount())
        return nullptr;
    Media::MediaControllor* controller = media->GetMediaControllor(index);
    if (!controller)
        return nullptr;
    auto* courier = Kit::New<MediaControllerCourier>();
    courier->Index = index;
    courier->Text = controller->Name;
    courier->MacAddr = controller->MacAddr;
    courier->IsChecked = controller->Registered;
    courier->IsDisabled = false;
    return courier;
}

}  // namespace ListForm
