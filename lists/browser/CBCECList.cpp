/*
 * Feeds the browser's strip of HDMI-CEC devices from the device list held by the settings object.
 * Prepare sets that list up; the item count, starting focus and couriers then read it by index.
 * Choosing a tile hands its source and logical address back to the settings.
 */
#include "lists/browser/CBLists.h"

#include "facade/listform/BrowserCouriers.h"
#include "facade/ruziriv/Settings.h"
#include "lists/browser/CBListItem.h"
#include "platform/velk/VelkSource.h"

namespace ListForm {

CBCECList::CBCECList()
{
    OnSetItemClass(&CBCECListItem::ClassOf());
}

void CBCECList::Prepare()
{
    MainApp::Settings().HdmiCec->InitDevList();
}

int32_t CBCECList::GetFocusItemIndex()
{
    RuziRiv::HdmiCecData& cec = *MainApp::Settings().HdmiCec;
    // Null entries and devices not present are passed over: with Count 3 and only entry 2 present,
    // focus starts at 2.
    for (int32_t index = 0; index < cec.Count; ++index)
        if (Structures::CECDeviceInfo* device = cec.Devices.At(index); device && device->Present)
            return index;
    return 0;
}

int32_t CBCECList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    return MainApp::Settings().HdmiCec->Count;
}

void CBCECList::TuneAction(Kit::XObject*)
{
    auto* tile = Kit::Cast<CBCECListItem>(GetFocusedCtrl());
    if (!tile)
        return;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // A locked input is not switched, yet the base action below still runs.
    if (!IsInputLock(tile->SourceId)) {
        settings.HdmiCec->SetHdmiCecAddr(tile->SourceId, tile->CecLogicalAddress);
        settings.SetSource(0, tile->SourceId);
    }
    CBListClass::TuneAction();
}

Kit::XObject* ListDataSource::GetCECBrowserItemData(int32_t index)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    auto* courier = Kit::New<CBCECListCourier>();
    courier->Index = index;
    courier->SourceType = VELK_SOURCE_TYPE_AV_HDMI;
    RuziRiv::HdmiCecData& cec = *settings.HdmiCec;
    Structures::CECDeviceInfo* device = cec.Count > 0 && index < cec.Count ? cec.Devices.At(index) : nullptr;
    // Without a device the courier is still returned, with only its index and source type set
    // here.
    if (device) {
        courier->SourceId = device->Source;
        courier->CecLogicalAddress = device->LogicalAddress;
        courier->Text = settings.GetSourceName(device->Source);
        courier->LabelText = device->Name;
    }
    return courier;
}

}  // namespace ListForm
