/*
 * Lists the channels with their logos and stores a new logo for the focused one. OK on a row opens
 * the picker over the owning dialog, and the choice comes back later as a message, so the list has
 * to stay registered with the message agent from Initialize to Close. HandleMessage turns a pick
 * or a deletion into a logo index, and StoreLogo applies it to the row that has the focus at that
 * moment.
 */
#include "channels/channellists/ChannelLogoSettingList.h"

#include "channels/channellists/ChannelDialogLink.h"
#include "channels/channellists/ChannelLogoSettingItem.h"
#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "facade/ruziriv/Settings.h"
#include "lists/listform/ChannelTable.h"
#include "lists/listform/OptionList.h"

namespace ListForm {

namespace {

constexpr const char* OwnerClass = "Channels::ChannelLogoSettingDialog";
constexpr const char* PickerClass = "Channels::ChannelLogoPanel";

}  // namespace

ChannelLogoSettingList::ChannelLogoSettingList()
{
    // The height of 204 is six rows of 34, the row height set in ChannelLogoSettingItem.cpp, so
    // the size, the row count and the row height have to change together.
    ChannelTable::SetUpList(this, {340, 204}, ChannelLogoSettingItem::ClassOf(), 6, UpArrow, DownArrow);
    OnActivateOption = Kit::SlotOf(this, &ChannelLogoSettingList::DoChannelLogoSetting);
}

void ChannelLogoSettingList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ListClass::Initialize(parameter);
    MainApp::MessageAgent.Get()->Register(this);
}

void ChannelLogoSettingList::Refresh()
{
    ListClass::Refresh();
    PlaceArrows(this, UpArrow, DownArrow);
}

void ChannelLogoSettingList::Close()
{
    ListClass::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

void ChannelLogoSettingList::HandleMessage(Structures::Message* message)
{
    if (!message)
        return;
    if (message->Id == Constants::MSG_SET_CHANNEL_LOGO) {
        // A pick that names no logo (no focused cell) leaves the stored logo.
        if (message->Param < 0 || message->Param >= RuziRiv::Wrapper::BigChannelLogoCount) {
            Kit::Trace("No logo picked: index", message->Param);
            return;
        }
        // The message counts bitmaps from 0 while the stored index counts from 1, so a Param of 0
        // is stored as 1.
        StoreLogo(message->Param + 1);
    } else if (message->Id == Constants::MSG_DELETE_ITEM && message->Param == DeleteChannelLogo) {
        // The message id alone is not enough: a deletion with another Param is ignored here.
        StoreLogo(0);
    }
}

void ChannelLogoSettingList::StoreLogo(int32_t logoIndex)
{
    // This comes before the row check, so an open dialog gets the focus back even when no row can
    // take the logo.
    if (NonMenuSystem::WidgetClass* owner = ChannelDialogLink::OpenedOwner(this, OwnerClass))
        ChannelDialogLink::FocusOwner(owner);
    auto* row = Kit::Cast<ChannelLogoSettingItem>(GetFocusedCtrl());
    if (!row)
        return;
    row->OnSetLogoIndex(logoIndex);
    MainApp::Settings().SetChannelLogoIndex(row->ChannelMajor, row->ChannelMinor, logoIndex);
}

int32_t ChannelLogoSettingList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    return ChannelTable::LoadMaster();
}

void ChannelLogoSettingList::DoChannelLogoSetting(Kit::XObject* sender)
{
    NonMenuSystem::WidgetClass* owner = ChannelDialogLink::OpenedOwner(this, OwnerClass);
    // Without an open owner dialog there is nothing to open the picker over, and OK does nothing.
    if (Kit::Cast<ChannelLogoSettingItem>(sender) && owner)
        ChannelDialogLink::OpenOver(owner, PickerClass, Kit::New<RuziRiv::UserRefInt>());
}

Kit::XObject* ListDataSource::GetChannelLogoSettingItemData(int32_t index)
{
    // The first function has no record to read and gives the row fixed values, leaving LogoIndex
    // at its default of 0, no logo. The second fills the row from a channel's record.
    return ChannelTable::MakeRow<ChannelLogoSettingCourier>(
        index,
        [](ChannelLogoSettingCourier& row) {
            row.ChannelMajor = 2;
            row.IsDigital = true;
            row.ChannelMinor = 0;
        },
        [](ChannelLogoSettingCourier& row, const RuziRiv::ChannelData& record) {
            row.ChannelMajor = record.Major;
            row.ChannelMinor = ChannelTable::ShownMinor(record);
            row.IsDigital = record.IsDigital;
            row.Text = record.Name;
            row.LogoIndex = MainApp::Settings().GetChannelLogoIndex(record.Major, record.Minor);
        });
}

}  // namespace ListForm
