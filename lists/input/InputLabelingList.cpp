/*
 * Lists the inputs with their labels and skip marks and links the rows to the keyboard for typed
 * labels. DoChangeLabel asks for the keyboard; the typed text comes back later as
 * MSG_LABEL_CHANGE, and HandleMessage applies it to the row that has the focus at that moment.
 * Initialize registers the list with MessageAgent and Close unregisters it, so the two have to
 * stay paired. Where rows and settings could differ, forceReload brings the stored values back.
 */
#include "lists/input/InputLabelingList.h"

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/store/storageFunction.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "core/subsystem/State.h"
#include "core/subsystem/SubSystemClass.h"
#include "facade/listform/InputCouriers.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/runtime/ClassRegistry.h"
#include "lists/input/ExternalInputList.h"
#include "lists/input/InputLabelingItem.h"
#include "lists/input/NonMenuLink.h"
#include "lists/listform/OptionList.h"

namespace ListForm {

InputLabelingList::InputLabelingList() : KeyPadOrigin(Constants::MSG_FROM_NONMENUSYSTEM)
{
    OnSetBounds({0, 0, 360, 208});
    MaxItemNum = 8;
    OnSetItemXOffset(20);
    OnSetItemClass(&InputLabelingItem::ClassOf());
    OnActivateOption = Kit::SlotOf(this, &InputLabelingList::DoChangeLabel);
    SetUpArrows(this, UpArrow, DownArrow);
}

void InputLabelingList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // Without a UserRefInt the origin set by the constructor stays; DoChangeLabel passes it on
    // with the keyboard request.
    if (auto* origin = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr))
        KeyPadOrigin = origin->Origin;
    ListClass::Initialize(parameter);
    FitHeightToRows(this, RowHeight);
    MainApp::MessageAgent.Get()->Register(this);
}

void InputLabelingList::Refresh()
{
    ListClass::Refresh();
    PlaceArrows(this, UpArrow, DownArrow);
}

void InputLabelingList::Close()
{
    ListClass::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

void InputLabelingList::HandleMessage(Structures::Message* message)
{
    if (message && message->Id == Constants::MSG_OPTION_CHANGE) {
        // A change was taken back elsewhere (or made by another screen): the
        // rows show what is stored.
        forceReload();
        return;
    }
    if (!message || message->Id != Constants::MSG_LABEL_CHANGE)
        return;
    // Focus returns to the dialog before the text is checked, so this happens even when there is
    // nothing to apply.
    if (Primitives::KeyRoutingForm* dialog = NonMenuOwner(OnGetParent(), InputLabelingDialogClass))
        dialog->OnGetParent()->OnSetFocus(dialog);
    auto* text = Kit::Cast<Structures::RefString>(message->Data.Get());
    auto* row = Kit::Cast<InputLabelingItem>(GetFocusedCtrl());
    if (!text || !row)
        return;
    // Both have to match before the work is skipped: a typed text equal to the fixed label on show
    // still has to be stored as the custom label.
    if (text->Value == row->LabelText && text->Value == row->CustomLabel)
        return;
    row->OnSetLabelText(text->Value);
    row->CustomLabel = text->Value;
    // Typed text gives 10 choices with index 9 selected; empty text drops the custom label,
    // leaving 9 choices and index 0.
    const bool custom = !text->Value.IsEmpty();
    row->LabelOptionNum = custom ? InputLabelingItem::FixedChoices + 1 : InputLabelingItem::FixedChoices;
    row->LabelOptionIndex = custom ? InputLabelingItem::CustomChoice : 0;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // Both values are written before either result is tested, so a refused label does not stop the
    // custom label from being tried.
    const bool labelKept = settings.SetSourceLabel(row->SourceId, text->Value);
    const bool customKept = settings.SetSourceCustomLabel(row->SourceId, text->Value);
    // A label the settings file cannot hold is refused and the viewer told
    // ("not kept"): the row shows at once what is stored for its input.
    if (!labelKept || !customKept)
        forceReload();
}

void InputLabelingList::InitializeItems()
{
    // The rows take over the list's FocusMove, so a label or skip key that a row consumes is
    // signalled through the list's slot.
    for (int32_t position = 0; position < MaxItemNum; ++position)
        if (auto* row = Kit::Cast<InputLabelingItem>(GetPoolItem(position)))
            row->FocusMove = FocusMove;
}

int32_t InputLabelingList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    return MainApp::Settings().GetValidSourceNum();
}

void InputLabelingList::DoChangeLabel(Kit::XObject* sender)
{
    auto* row = Kit::Cast<InputLabelingItem>(sender);
    Primitives::KeyRoutingForm* dialog = NonMenuOwner(OnGetParent(), InputLabelingDialogClass);
    if (!row || !dialog)
        return;
    Kit::NoCollection holding;
    auto* request = Kit::New<RuziRiv::UserRefInt>(MaxLabelLength, KeyPadOrigin);
    // Labels are values of the settings file, which cannot hold every
    // character: the keyboard offers none of those.
    request->Withheld = Kit::String::FromAnsi(StorageValueRefusals);
    // The keyboard is given the custom label only while that choice is on show, index 9 of 10; on
    // a fixed choice Text is left as constructed.
    if (!row->CustomLabel.IsEmpty() && row->LabelOptionIndex == row->LabelOptionNum - 1)
        request->Text = row->CustomLabel;
    auto* state = Kit::New<SubSystem::State>(Kit::FindClass(KeyPadClass), request);
    state->PrevState = &dialog->GetClass();
    if (auto* nonMenu = Kit::Cast<SubSystem::SubSystemClass>(dialog->OnGetParent()))
        nonMenu->ChangeState(state);
}

Kit::XObject* ListDataSource::GetInputLabelingItemData(int32_t index)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    auto* courier = Kit::New<InputLabelingCourier>();
    courier->Index = index;
    const int32_t source = settings.GetSourceId(index);
    courier->SourceId = source;
    courier->Text = settings.GetSourceName(source);
    courier->LabelText = settings.GetSourceLabel(source);
    courier->IsSkip = settings.GetSourceDisable(source);
    courier->CustomLabel = settings.GetSourceCustomLabel(source);
    // Has to agree with CustomLabel: ChangeLabel wraps at this count, and ChoiceText takes the
    // last index for the custom label when there is one.
    courier->LabelOptionNum =
        courier->CustomLabel.IsEmpty() ? InputLabelingItem::FixedChoices : InputLabelingItem::FixedChoices + 1;
    return courier;
}

}  // namespace ListForm
