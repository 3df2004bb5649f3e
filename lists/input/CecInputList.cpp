/*
 * Lists the CEC devices behind one input and tunes to the chosen one. The opening request carries
 * the input's source id and the device count; the id is stored in the data source, where the item
 * getter finds it. OK and the tune timer both end in TuneToSource. Up and down move within the
 * list until an end is reached, and then the dialog closes and the key is passed to the input
 * list.
 */
#include "lists/input/CecInputList.h"

#include "core/events/MiddlewareEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/MessageIds.h"
#include "facade/listform/InputCouriers.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/core/Event.h"
#include "lists/input/CecInputItem.h"
#include "lists/input/ExternalInputList.h"
#include "lists/input/InputRowLayout.h"
#include "lists/input/NonMenuLink.h"
#include "resources/winids/WinIDs.h"

namespace ListForm {

namespace {

RuziRiv::UserRefInt* Request(Primitives::KeyRoutingParameter* parameter)
{
    // Gives null when there is no parameter or its data is of another type; both callers then fall
    // back to 0.
    return Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr);
}

}  // namespace

CecInputList::CecInputList()
{
    OnSetBounds({0, 0, 250, 168});
    MaxItemNum = 6;
    OnSetItemClass(&CecInputItem::ClassOf());
    // Wrapping must stay off: HandleEvent recognises an end of the list by the cursor not moving.
    OnSetWrapAround(false);
    OnActivateOption = Kit::SlotOf(this, &CecInputList::TuneToSource);
    SetUpTuneTimer(TuneTimer, TuneDelay, Kit::SlotOf(this, &CecInputList::TuneToSource));
}

Kit::XObject* CecInputList::HandleEvent(Core::Event* event)
{
    if (Kit::IsExactly<Events::CEC_EVENT_NAME_UPDATED>(event)) {
        // The device list is rebuilt before the rows are loaded from it. The event is then passed
        // on to the input dialog, if it is open.
        MainApp::Settings().HdmiCec->InitDevList();
        Reload();
        Primitives::KeyRoutingForm* inputs = MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_ExternalInputDialog);
        if (IsOfClass(inputs, ExternalInputDialogClass))
            inputs->DispatchEvent(event);
        return this;
    }
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    if (!key || !key->Down)
        return ListClass::HandleEvent(event);
    if (key->Code == OnGetIncreaseKey() || key->Code == OnGetDecreaseKey()) {
        // Stops a pending tuning, so that it cannot fire while the viewer is moving on.
        TuneTimer->OnSetEnabled(false);
        Forms::Ctrl* focused = GetFocusedCtrl();
        const int32_t cursor = GetCursor();
        Kit::XObject* handled = ListClass::HandleEvent(event);
        // At an end of the list nothing moved, neither the focus nor the
        // data under it: the key belongs to the input list.
        if (GetFocusedCtrl() == focused && GetCursor() == cursor)
            LeaveWith(key);
        return handled;
    }
    if (key->Code == Core::KEY_LEFT) {
        Kit::Signal(OnExit, this);
        return this;
    }
    if (key->Code == Core::KEY_INPUT) {
        StepDownThenWait(this, TuneTimer);
        return this;
    }
    return ListClass::HandleEvent(event);
}

void CecInputList::LeaveWith(Core::KeyEvent* key)
{
    Kit::NoCollection holding;
    auto* owner = Kit::Cast<Primitives::KeyRoutingForm>(OnGetParent());
    // The dialog is closed before the key is sent on, so the input list handles it with this one
    // out of the way.
    if (IsOfClass(owner, CecInputDialogClass))
        owner->Close();
    SendToClass(Constants::MSG_EVENT_CACHED, key, -1, ExternalInputDialogClass);
}

void CecInputList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // The getter reads the input from the data source: set it before the
    // first rows are fetched.
    if (!OnGetDataSource())
        OnSetDataSource(Kit::New<ListDataSource>());
    RuziRiv::UserRefInt* request = Request(parameter);
    // This is the source id that GetCecInputItemData uses to look up devices.
    OnGetDataSource()->Param = request ? request->Origin : 0;
    ListClass::Initialize(parameter);
    // Follows the base initialisation, since the height depends on the rows it sets up.
    FitHeightToRows(this, InputRowHeight);
}

int32_t CecInputList::GetFocusItemIndex()
{
    // This searches the filled rows, not the data, so it relies on SetData having set IsCurrent.
    // The result is a row position, with 0 when no row is current.
    for (int32_t position = 0; position < OnGetItemNum(); ++position) {
        auto* row = Kit::Cast<CecInputItem>(GetPoolItem(position));
        if (row && row->IsCurrent)
            return position;
    }
    return 0;
}

int32_t CecInputList::GetItemsNum(Primitives::KeyRoutingParameter* parameter)
{
    RuziRiv::UserRefInt* request = Request(parameter);
    return request ? request->Value : 0;
}

void CecInputList::TuneToSource(Kit::XObject*)
{
    // OK may arrive while the timer is still running; stopping it keeps the row from being tuned
    // twice.
    TuneTimer->OnSetEnabled(false);
    auto* row = Kit::Cast<CecInputItem>(GetFocusedCtrl());
    if (!row || !row->OnGetEnabled())
        return;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // The device is addressed first and its input selected after that; the message that clears the
    // screens goes out last.
    settings.HdmiCec->SetHdmiCecAddr(row->SourceId, row->CecLogicalAddress);
    settings.SetSource(0, row->SourceId);
    SendToClass(Constants::MSG_CLEAR_ALL, nullptr, -1, nullptr);
}

Kit::XObject* ListDataSource::GetCecInputItemData(int32_t index)
{
    auto* courier = Kit::New<CecInputCourier>();
    courier->Index = index;
    courier->SourceId = Param;
    Structures::CECDeviceInfo* device = MainApp::Settings().HdmiCec->GetDevInfoBySrcId(Param, index);
    // A missing or disconnected device still gets a row, with its index and source but no name
    // from the device.
    if (device && device->Connected) {
        courier->Text = device->Name;
        courier->CecLogicalAddress = device->LogicalAddress;
        courier->IsCurrent = device->Present;
    }
    return courier;
}

}  // namespace ListForm
