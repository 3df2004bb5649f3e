/*
 * Lists media devices and passes the chosen one to the list's owner. GetItemsNum requests the
 * devices and counts them, GetMediumItemData turns a device into a labelled courier, and the row's
 * SetData takes kind, handle and availability from it. Recording mode travels as a string:
 * GetStringParam supplies it, and GetMediumItemData compares it to rule out devices that are not
 * USB.
 */
#include "media/lists/MediumDeviceList.h"

#include "kit/graphics/Color.h"
#include "kit/views/Align.h"

#include "media/lists/MediaListOwner.h"
#include "media/wrapper/MediaWrapper.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/CheckAndLockBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

#include <algorithm>

namespace ListForm {

namespace {

// The list's parameter and the data source's test share this constant; if the two texts differed,
// recording mode would no longer restrict the choice.
constexpr const char* RecordParam = "Record";
constexpr int32_t TextLeft = 10;

}  // namespace

// ---- Row -------------------------------------------------------------------

MediumDeviceItem::MediumDeviceItem()
{
    OnSetBounds({0, 0, 440, 30});
    Disabled_TextColor = Graphics::MakeColor(0x58, 0x58, 0x58);
    Default_TextColor = Colors::White;
    Nonfocused_TextColor = Colors::White;
    Focused_TextColor = Colors::White;
    Focused_Bitmap = &Bitmaps::WiFiScanButtonFocus;
    Default_TextFont = Fonts::MediumFont;
    Nonfocused_TextFont = Fonts::MediumFont;
    Disabled_TextFont = Fonts::MediumFont;
    Focused_TextFont = Fonts::MediumFont;
    OnSetTextAlignH(Views::AlignLeft);
    OnSetTextGap(TextLeft);
    Caption->OnSetAutoSize(false);
    Caption->OnSetEllipsis(true);
    Caption->OnSetOutsideText(true);
}

Kit::XObject* MediumDeviceItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<MediumDeviceCourier>(data);
    if (!courier)
        courier = Kit::New<MediumDeviceCourier>();
    ListItem::GetData(courier);
    courier->IsActive = IsActive;
    courier->Type = Type;
    courier->Handle = Handle;
    courier->IsDisabled = OnGetIsDisabled();
    return courier;
}

Kit::XObject* MediumDeviceItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = ListItem::SetData(data);
    auto* courier = Kit::Cast<MediumDeviceCourier>(data);
    if (!courier)
        return taken;
    IsActive = courier->IsActive;
    Type = courier->Type;
    Handle = courier->Handle;
    // The disabled state follows IsActive and not the courier's IsDisabled, so code that fills a
    // courier has to keep the two opposite.
    OnSetIsDisabled(!IsActive);
    return taken;
}

void MediumDeviceItem::Refresh()
{
    ListItem::Refresh();
    const Kit::Point size = OnGetSize();
    // A 440-pixel row gives a label from 10 to 430. The lower limit matters for very narrow rows:
    // at width 15 the right edge would be 5, left of the start, and is held at 10, giving an empty
    // box.
    Caption->OnSetBounds({TextLeft, 0, std::max(size.X - TextLeft, TextLeft), size.Y});
}

// ---- List ------------------------------------------------------------------

MediumDeviceList::MediumDeviceList()
{
    OnSetBounds({0, 0, 460, 130});
    OnSetItemClass(&MediumDeviceItem::ClassOf());
    MaxItemNum = 4;
    // Four 30-pixel rows with three gaps of 2 take 126 of the list's 130 pixels.
    OnSetItemInterval(2);
    OnSetWrapAround(false);
    OnSetTimeOutValue(0);
    OnTimeOut = Kit::SlotValue {};
    OnActivateOption = Kit::SlotOf(this, &MediumDeviceList::DoOnActivateOption);
    UpArrow->OnSetBitmap(&Bitmaps::OptionButtonUpArrow);
    UpArrow->OnSetBounds({440, 0, 460, 20});
    DownArrow->OnSetBitmap(&Bitmaps::OptionButtonDownArrow);
    DownArrow->OnSetBounds({440, 105, 460, 125});
    Add(UpArrow);
    Add(DownArrow);
    OnSetPrevIndicator(UpArrow);
    OnSetNextIndicator(DownArrow);
}

int32_t MediumDeviceList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    Media::MediaWrapper* media = Media::Wrapper.Get();
    media->RequestMediumList();
    return media->GetMediumCount();
}

Kit::String MediumDeviceList::GetStringParam()
{
    return IsRecordMode ? Kit::String(RecordParam) : Kit::String();
}

void MediumDeviceList::DoOnActivateOption(Kit::XObject*)
{
    // The cast gives null when the owner does not implement MediumDeviceOwner, and OK then does
    // nothing. Availability is passed along so that the owner can take it into account.
    auto* owner = dynamic_cast<MediumDeviceOwner*>(OnGetOwner());
    auto* row = Kit::Cast<MediumDeviceItem>(OnGetFocus());
    if (owner && row)
        owner->LaunchPlayer(row->Index, row->Handle, row->Type, row->IsActive, row->OnGetText());
}

// ---- Rows of the device list ------------------------------------------------

Kit::XObject* ListDataSource::GetMediumItemData(int32_t index)
{
    auto* courier = Kit::New<MediumDeviceCourier>();
    courier->Index = index;
    Media::MediaWrapper* media = Media::Wrapper.Get();
    // With no devices at all, a courier holding only the index and its default fields is returned;
    // a single missing device further down gives null instead.
    if (media->GetMediumCount() < 1)
        return courier;
    Media::MediumDevice* device = media->GetMedium(index);
    if (!device)
        return nullptr;
    courier->Type = static_cast<uint16_t>(device->Type);
    courier->IsActive = device->Available;
    courier->IsDisabled = !device->Available;
    courier->Handle = device->UID;
    switch (device->Type) {
    case Media::MediumDevice::TypeUsb:
        courier->Text = Kit::String("USB:") + device->Name;
        break;
    case Media::MediumDevice::TypeSdMemory:
        courier->Text = "SD Memory Card";
        break;
    case Media::MediumDevice::TypeServer:
        courier->Text = Kit::String("LAN-S:") + device->Name;
        break;
    default:
        courier->Text = device->Name;
        break;
    }
    // Only a USB disk can hold recordings.
    if (StringParam == Kit::String(RecordParam) && device->Type != Media::MediumDevice::TypeUsb) {
        // The label stays, but the row can no longer be chosen. Setting IsDisabled alone would not
        // be enough, because the row's SetData works from IsActive.
        courier->IsDisabled = true;
        courier->IsActive = false;
    }
    return courier;
}

}  // namespace ListForm
