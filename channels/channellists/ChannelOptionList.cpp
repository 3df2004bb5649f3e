/*
 * Lists the channels, renames them, puts them in or out of the ring and tunes to the focused one.
 * A focus move only restarts a timer, and TuneToChannel runs when it expires, so scrolling quickly
 * does not tune to every row passed. A rename opens the keyboard over the dialog and ends in
 * HandleMessage, which needs the list registered with the message agent from Initialize to Close.
 * Rows find their records in the channel table by index, and changes go to the table as well as to
 * the middleware.
 */
#include "channels/channellists/ChannelOptionList.h"

#include "channels/channellists/ChannelDialogLink.h"
#include "channels/channellists/ChannelOptionItem.h"
#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/RefInt.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"
#include "lists/listform/ChannelTable.h"
#include "lists/listform/OptionList.h"

namespace ListForm {

namespace {

constexpr const char* OwnerClass = "Channels::ChannelOptionDialog";

}  // namespace

ChannelOptionList::ChannelOptionList()
{
    // The height of 216 is eight rows of 27, the row height set in the ChannelOptionItem
    // constructor.
    ChannelTable::SetUpList(this, {340, 216}, ChannelOptionItem::ClassOf(), 8, UpArrow, DownArrow);
    OnActivateOption = Kit::SlotOf(this, &ChannelOptionList::DoChangeLabel);
    OnFocusOption = Kit::SlotOf(this, &ChannelOptionList::DoFocus);
    ChannelTable::SetUpTuneTimer(TuneTimer, Kit::SlotOf(this, &ChannelOptionList::TuneToChannel));
}

void ChannelOptionList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ListClass::Initialize(parameter);
    MainApp::MessageAgent.Get()->Register(this);
}

void ChannelOptionList::Refresh()
{
    ListClass::Refresh();
    PlaceArrows(this, UpArrow, DownArrow);
}

void ChannelOptionList::Close()
{
    // Stopped before the list closes, so that a waiting tune cannot fire into a list that is
    // closing or closed.
    TuneTimer->OnSetEnabled(false);
    ListClass::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

void ChannelOptionList::HandleMessage(Structures::Message* message)
{
    if (!message || message->Id != Constants::MSG_LABEL_CHANGE)
        return;
    // The dialog gets the focus back first, even when the answer turns out to be unusable or
    // unchanged.
    if (NonMenuSystem::WidgetClass* owner = ChannelDialogLink::OpenedOwner(this, OwnerClass))
        ChannelDialogLink::FocusOwner(owner);
    auto* text = Kit::Cast<Structures::RefString>(message->Data.Get());
    auto* row = Kit::Cast<ChannelOptionItem>(GetFocusedCtrl());
    RuziRiv::ChannelData* record = row ? ChannelTable::Record(row->Index) : nullptr;
    // An answer equal to the stored name ends here and costs no middleware call.
    if (!text || !record || text->Value == record->Name)
        return;
    // The record is renamed along with the row, because rows filled later take their label from
    // the table.
    record->Name = text->Value;
    row->OnSetChannelLabel(text->Value);
    MainApp::Facade().SetChannelName(Kit::New<Structures::VirtualChannel>(record->Major, record->Minor), text->Value);
}

void ChannelOptionList::InitializeItems()
{
    // The position counts places in the row pool, not channels, and the cast passes over a place
    // that holds no ChannelOptionItem.
    for (int32_t position = 0; position < MaxItemNum; ++position)
        if (auto* row = Kit::Cast<ChannelOptionItem>(GetPoolItem(position)))
            row->FocusMove = FocusMove;
}

int32_t ChannelOptionList::GetFocusItemIndex()
{
    ListDataSource* source = OnGetDataSource();
    if (!source || !ChannelTable::HasChannels())
        return 0;
    Structures::VirtualChannel* current = MainApp::Facade().GetCurrentChannel();
    for (int32_t index = 0; index < source->Num; ++index) {
        const RuziRiv::ChannelData* record = ChannelTable::Record(index);
        // Both numbers have to match, since channels such as 7-1 and 7-2 share a major number. The
        // first match wins.
        if (record && current && record->Major == current->Major && record->Minor == current->Minor)
            return index;
    }
    return 0;
}

int32_t ChannelOptionList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    return ChannelTable::LoadMaster();
}

void ChannelOptionList::DoChangeLabel(Kit::XObject* sender)
{
    auto* row = Kit::Cast<ChannelOptionItem>(sender);
    NonMenuSystem::WidgetClass* owner = ChannelDialogLink::OpenedOwner(this, OwnerClass);
    if (!row || !owner)
        return;
    // The box takes the length limit of 12 to the keyboard, together with the label to start from.
    auto* box = Kit::New<RuziRiv::UserRefInt>(MaxLabelLength);
    box->Text = row->OnGetChannelLabel();
    ChannelDialogLink::OpenOver(owner, KeyPadClass, box);
}

void ChannelOptionList::DoFocus(Kit::XObject*)
{
    // Each restart drops the time already waited: with a wait of 1.5 s, moves at 0 s and 1 s lead
    // to one tune at 2.5 s.
    TuneTimer->Restart();
}

void ChannelOptionList::TuneToChannel(Kit::XObject*)
{
    // The focus is read when the timer expires, not when it was started, so the row tuned to is
    // the one focused now.
    if (auto* row = Kit::Cast<ChannelOptionItem>(GetFocusedCtrl()))
        ChannelTable::TuneTo(row->Index);
}

void ChannelOptionList::EnableAllChannels(bool enable)
{
    if (!ChannelTable::HasChannels())
        return;
    RuziRiv::ChannelListData* table = ChannelTable::Existing();
    for (int32_t index = 0; index < table->GetNumChannels(); ++index)
        if (RuziRiv::ChannelData* record = ChannelTable::Record(index))
            record->StatusFlag = enable ? 1 : 0;
    // The channel {-1, -1} stands for every channel of the map.
    auto* every = Kit::New<Structures::VirtualChannel>(-1, -1);
    if (enable)
        MainApp::Facade().AddChannelToRing(ChannelTable::ChannelRing, every);
    else
        MainApp::Facade().RemoveChannelFromRing(ChannelTable::ChannelRing, every);
    // The reload comes after the flags are written, because the rows take their check boxes from
    // StatusFlag.
    Reload();
}

Kit::XObject* ListDataSource::GetChannelOptionItemData(int32_t index)
{
    return ChannelTable::MakeRow<ChannelOptionCourier>(
        index,
        [](ChannelOptionCourier& row) {
            row.Major = 2;
            row.Minor = 0;
            row.IsDigital = true;
            row.IsEnabled = true;
        },
        [](ChannelOptionCourier& row, const RuziRiv::ChannelData& record) {
            row.Major = record.Major;
            row.Minor = ChannelTable::ShownMinor(record);
            // A flag other than 0 shows as checked, though the code here writes only 1 and 0.
            row.IsEnabled = record.StatusFlag != 0;
            row.IsDigital = record.IsDigital;
            row.Text = record.Name;
        });
}

}  // namespace ListForm
