/*
 * Shows the settings object's system information as rows of text. Counting the rows also refreshes
 * their source; GetSystemInfoItemData then answers the entry for an index, and SystemInfoItem
 * turns such a courier into one text and back.
 */
#include "lists/listform/SystemInfoList.h"

#include "facade/listform/ListCourier.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "lists/listform/OptionList.h"
#include "resources/bitmaps/Bitmaps.h"

namespace ListForm {

namespace {

RuziRiv::SystemInfo* Info()
{
    return MainApp::Settings().SystemInfo;
}

}  // namespace

SystemInfoItem::SystemInfoItem()
{
    OnSetBounds({0, 0, 400, 27});
    Focused_Bitmap = &Bitmaps::ChannelOptionButtonFocus;
    OnSetTextAlignH(Views::AlignLeft);
    OnSetTextGap(10);
    Caption->OnSetAutoSize(false);
    Caption->OnSetEllipsis(true);
}

Kit::XObject* SystemInfoItem::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_OK)
        return this;
    return nullptr;
}

Kit::XObject* SystemInfoItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<ListCourier>(data);
    // Data that is no ListCourier is replaced by a new SystemInfoCourier. Another kind of
    // ListCourier is kept and gets just the base's data.
    if (!courier)
        courier = Kit::New<SystemInfoCourier>();
    ListItem::GetData(courier);
    if (auto* row = Kit::Cast<SystemInfoCourier>(courier)) {
        const Kit::String text = OnGetText();
        // The separator stays with the caption, so SetData can join both parts without adding
        // anything: "Version: 1.2" splits at 7 into "Version: " (9 characters) and "1.2" (3).
        const int32_t split = text.Find(Kit::String(": "));
        if (split < 0) {
            row->Caption = text;
            row->Value = {};
        } else {
            row->Caption = text.Left(split + 2);
            row->Value = text.Middle(split + 2, text.Length() - split - 2);
        }
    }
    return courier;
}

Kit::XObject* SystemInfoItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = ListItem::SetData(data);
    if (auto* row = Kit::Cast<SystemInfoCourier>(taken))
        OnSetText(row->Caption + row->Value);
    return taken;
}

SystemInfoList::SystemInfoList()
{
    // Ten rows of 27 fill the height of 270.
    OnSetBounds({0, 0, 440, 270});
    OnSetItemXOffset(20);
    MaxItemNum = 10;
    OnSetItemClass(&SystemInfoItem::ClassOf());
    OnSetPageUpKey(Core::KEY_PREVIOUS);
    OnSetPageDownKey(Core::KEY_NEXT);
    SetUpArrows(this, UpArrow, DownArrow);
}

void SystemInfoList::Refresh()
{
    ListClass::Refresh();
    PlaceArrows(this, UpArrow, DownArrow);
}

int32_t SystemInfoList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    RuziRiv::SystemInfo* info = Info();
    // Both calls come before the count, so that it matches the rows just gathered.
    info->Initialize();
    info->Refresh();
    return info->OnGetCount();
}

Kit::XObject* ListDataSource::GetSystemInfoItemData(int32_t index)
{
    RuziRiv::SystemInfo* info = Info();
    // With no entries, Items is not read; the new courier carries nothing but the index.
    if (info->OnGetCount() > 0)
        return info->Items[index];
    auto* courier = Kit::New<SystemInfoCourier>();
    courier->Index = index;
    return courier;
}

}  // namespace ListForm
