/*
 * Builds the list of inputs for the main picture and carries out the switch to a chosen one.
 * GetInputItemData packs one source's settings into a courier from which an InputItem row takes
 * its fields; key handling, scrolling and tuning then work on the rows. OK and the one-shot
 * TuneTimer both end in TuneToSource, so a step of the focus has to stop or restart the timer. The
 * free helpers hold the sizing and timer steps apart from the class, and InputLabelingList sizes
 * itself with one of them.
 */
#include "lists/input/ExternalInputList.h"

#include "core/events/MiddlewareEvents.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/listform/InputCouriers.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/runtime/ClassRegistry.h"
#include "lists/input/InputItem.h"
#include "lists/input/InputRowLayout.h"
#include "lists/input/NonMenuLink.h"
#include "platform/velk/VelkSource.h"

namespace ListForm {

namespace {

using MainApp::Settings;

bool IsHdmiType(int32_t type)
{
    return type == VELK_SOURCE_TYPE_AV_HDMI || type == VELK_SOURCE_TYPE_AV_DVI;
}

}  // namespace

void FitHeightToRows(ListClass* list, int32_t rowHeight)
{
    // Intervals lie between rows, so there is one fewer than rows: 10 rows of 26 with an interval
    // of 2 give 260 + 18 = 278.
    const int32_t full = list->MaxItemNum * rowHeight + (list->MaxItemNum - 1) * list->OnGetItemInterval();
    ShrinkToRows(list, full, rowHeight);
}

void SetUpTuneTimer(Core::Timer* timer, int32_t delay, Kit::SlotValue slot)
{
    timer->OnSetBegin(delay);
    timer->OnSetPeriod(0);
    timer->OnTrigger = slot;
}

void StepDownThenWait(ListClass* list, Core::Timer* timer)
{
    timer->OnSetEnabled(false);
    list->HandleEvent(Kit::New<Core::KeyEvent>()->Initialize(Core::KEY_DOWN, true));
    // The restart comes last because the step runs through the list's own HandleEvent, which may
    // disable the timer for a focus key; a wait started earlier could be cancelled by the step
    // itself.
    timer->Restart();
}

ExternalInputList::ExternalInputList()
{
    OnSetBounds({0, 0, 280, 280});
    MaxItemNum = 10;
    OnSetItemClass(&InputItem::ClassOf());
    OnSetListMode(false);
    OnActivateOption = Kit::SlotOf(this, &ExternalInputList::TuneToSource);
    SetUpTuneTimer(TuneTimer, TuneDelay, Kit::SlotOf(this, &ExternalInputList::TuneToSource));
}

Kit::XObject* ExternalInputList::HandleEvent(Core::Event* event)
{
    if (Kit::IsExactly<Events::CEC_EVENT_NAME_UPDATED>(event)) {
        Reload();
        return this;
    }
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    if (!key || !key->Down)
        return ListClass::HandleEvent(event);
    if (key->Code == OnGetIncreaseKey() || key->Code == OnGetDecreaseKey()) {
        TuneTimer->OnSetEnabled(false);
        return ListClass::HandleEvent(event);
    }
    if (key->Code == Core::KEY_RIGHT) {
        ProcessRightKey();
        Kit::Signal(FocusMove, this);
        return this;
    }
    if (key->Code == Core::KEY_INPUT) {
        StepDownThenWait(this, TuneTimer);
        return this;
    }
    return ListClass::HandleEvent(event);
}

void ExternalInputList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ListClass::Initialize(parameter);
    FitHeightToRows(this, InputRowHeight);
}

void ExternalInputList::HandleMessage(Structures::Message*) {}

Forms::Ctrl* ExternalInputList::GetScrolledItem(Forms::Ctrl* view, int32_t direction)
{
    if (!view)
        return nullptr;
    Forms::Ctrl* candidate = view;
    // Steps on past greyed rows. Meeting the starting row again, or getting no row, ends the loop:
    // with A focused and B and C greyed, a step down tries B, then C, then meets A and returns it.
    for (;;) {
        candidate = ListClass::GetScrolledItem(candidate, direction);
        if (!candidate || candidate == view)
            return view;
        auto* row = Kit::Cast<InputItem>(candidate);
        if (!row || !row->OnGetIsDisabled())
            return candidate;
    }
}

int32_t ExternalInputList::GetFocusItemIndex()
{
    return Settings().GetSourceIndex(Settings().GetCurrentSource(0));
}

int32_t ExternalInputList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    return Settings().GetValidSourceNum();
}

void ExternalInputList::TuneToSource(Kit::XObject*)
{
    // Stopped first, since OK may arrive during the wait and the timer would then run the switch a
    // second time.
    TuneTimer->OnSetEnabled(false);
    auto* row = Kit::Cast<InputItem>(GetFocusedCtrl());
    if (!row || !row->OnGetEnabled())
        return;
    RuziRiv::Wrapper& settings = Settings();
    // Choosing the current input skips the switch but still signals OnExit. For HDMI and DVI the
    // device address is set before the source changes.
    if (row->SourceId != settings.GetCurrentSource(0)) {
        if (IsHdmiType(row->SourceType))
            settings.HdmiCec->SetHdmiCecAddrEx(row->SourceId, row->CecLogicalAddress, 1);
        settings.SetSource(0, row->SourceId);
    }
    Kit::Signal(OnExit, this);
}

void ExternalInputList::ProcessRightKey()
{
    auto* row = Kit::Cast<InputItem>(GetFocusedCtrl());
    if (!row || !row->HasCecDevice)
        return;
    RuziRiv::HdmiCecData& cec = *Settings().HdmiCec;
    // The device list is initialised once in the life of this object, on the first right key over
    // a row with a device.
    if (!CecListLoaded) {
        cec.InitDevList();
        CecListLoaded = true;
    }
    const int32_t devices = cec.GetDevNumBySrcId(row->SourceId);
    if (devices <= 0)
        return;
    Kit::NoCollection holding;
    auto* state = Kit::New<SubSystem::State>(Kit::FindClass(CecInputDialogClass),
                                             Kit::New<RuziRiv::UserRefInt>(devices, row->SourceId));
    SendToClass(Constants::MSG_CHANGE_STATE, state, -1, NonMenuSystemClass);
}

Kit::XObject* ListDataSource::GetInputItemData(int32_t index)
{
    RuziRiv::Wrapper& settings = Settings();
    auto* courier = Kit::New<InputCourier>();
    courier->Index = index;
    const int32_t source = settings.GetSourceId(index);
    courier->SourceId = source;
    courier->Text = settings.GetSourceName(source);
    courier->SourceType = settings.GetSourceType(source);
    if (Structures::CECDeviceInfo* device = settings.HdmiCec->IsCecDeviceConnected(source)) {
        courier->HasCecDevice = true;
        courier->LabelText = device->Name;
        courier->CecLogicalAddress = device->LogicalAddress;
    } else {
        courier->LabelText = settings.GetSourceLabel(source);
    }
    const bool tuner = Wrapper::Wrapper::IsTunerType(courier->SourceType);
    // The first matching case decides. With the input lock on, a source that is not a tuner is
    // greyed, while a tuner falls through to the next test. During recording the tuner test alone
    // counts, so a tuner stays enabled even if its stored disable flag is set. Otherwise that
    // flag, which the labelling row's skip box writes, decides.
    if (settings.OnGetInputLock() != 0 && !tuner)
        courier->IsDisabled = true;
    else if (settings.GetLiveTVState(0) == RuziRiv::LiveTVState::Recording)
        courier->IsDisabled = !tuner;
    else
        courier->IsDisabled = settings.GetSourceDisable(source);
    return courier;
}

}  // namespace ListForm
