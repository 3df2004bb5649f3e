/*
 * Drives the browser strip for one of three favourite rings, all shown through the channel table.
 * Opening the strip picks a ring from the current list setting and loads it into the table. The
 * count, the focus search and the tile data are then read from that table, so the load has to come
 * first. The function keys change the ring through the settings, then refill the table and the
 * tiles together.
 */
#include "lists/browser/CBLists.h"

#include "core/subsystem/KeyRoles.h"
#include "facade/listform/BrowserCouriers.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "lists/browser/CBListItem.h"
#include "lists/listform/ChannelTable.h"

#include <algorithm>

namespace ListForm {

namespace {

// The keys that open the browser on the list chosen by source; inside the
// favourites they step right.
constexpr int BrowserBySourceKeys[] = {SubSystem::KeyChannelBrowserBySource, SubSystem::KeyChannelBrowserBySource2};

}  // namespace

CBFavoritesList::CBFavoritesList()
{
    OnSetItemClass(&CBFavHistoryListItem::ClassOf());
}

void CBFavoritesList::Prepare()
{
    // Favorites2Strip gives ring 2 and Favorites3Strip ring 3. Any other kind, Favorites1Strip
    // included, falls back to ring 1.
    const int32_t kind = MainApp::Settings().OnGetCurrentCBList();
    FavRing = kind == Favorites2Strip ? 2 : kind == Favorites3Strip ? 3 : 1;
    ChannelTable::Ensure()->LoadFavoritesChannels(FavRing);
}

Kit::XObject* CBFavoritesList::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_FUNC2 || key.Code == Core::KEY_FUNC1) {
        if (key.Code == Core::KEY_FUNC2)
            AddSourceToFav();
        else
            RemoveSourcefromFav();
        // Signalled after either key, whether or not the ring changed.
        Kit::Signal(FocusMove, this);
        return this;
    }
    // Both keys are swapped for a new KEY_RIGHT event, which the base strip has as its increase
    // key.
    for (int code : BrowserBySourceKeys)
        if (key.Code == code)
            return CBListClass::HandleKeyDown(*Kit::New<Core::KeyEvent>()->Initialize(Core::KEY_RIGHT, true));
    return CBListClass::HandleKeyDown(key);
}

int32_t CBFavoritesList::GetFocusItemIndex()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    RuziRiv::ChannelListData* table = settings.OnGetChannelList();
    if (!table)
        return 0;
    const int32_t source = settings.GetCurrentSource(0);
    const bool tuner = Wrapper::Wrapper::IsTunerType(settings.GetSourceType(source));
    Structures::VirtualChannel* channel = settings.GetCurrentChannel();
    // Off a tuner the source alone decides. On a tuner several entries can share one source, so
    // the numbers must match too: with 5-1 and 5-2 stored and 5-2 on screen, index 0 is passed
    // over and 1 is returned.
    for (int32_t index = 0; index < table->GetNumChannels(); ++index) {
        RuziRiv::ChannelData* entry = table->Entries.At(index);
        if (!entry || entry->SourceId != source)
            continue;
        if (!tuner || (channel && entry->Major == channel->Major && entry->Minor == channel->Minor))
            return index;
    }
    return 0;
}

int32_t CBFavoritesList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    RuziRiv::ChannelListData* table = MainApp::Settings().OnGetChannelList();
    return table ? table->GetNumChannels() : 0;
}

void CBFavoritesList::TuneAction(Kit::XObject*)
{
    auto* tile = Kit::Cast<CBFavHistoryListItem>(GetFocusedCtrl());
    if (!tile)
        return;
    // The answer is ignored because tuning leaves the ring as it was, so no reload is needed.
    TuneFavHistoryTile(tile);
    CBListClass::TuneAction();
}

void CBFavoritesList::AddSourceToFav()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    if (!settings.IsTunerSource())
        return;
    settings.AddChannelToRing(FavRing, settings.GetCurrentChannel());
    ReloadRing();
}

void CBFavoritesList::RemoveSourcefromFav()
{
    if (auto* tile = Kit::Cast<CBFavHistoryListItem>(GetFocusedCtrl())) {
        Kit::NoCollection holding;
        MainApp::Settings().RemoveChannelFromRing(FavRing,
                                                  Kit::New<Structures::VirtualChannel>(tile->Major, tile->Minor));
    }
    ReloadRing();
}

void CBFavoritesList::ReloadRing()
{
    // The table is refilled before ReloadAt, whose two arguments are both computed from it. If the
    // channel on screen is no longer in the ring, the focus index comes back as 0.
    if (RuziRiv::ChannelListData* table = MainApp::Settings().OnGetChannelList())
        table->LoadFavoritesChannels(FavRing);
    ReloadAt(GetItemsNum(nullptr), GetFocusItemIndex());
}

Kit::XObject* ListDataSource::GetFavBrowserItemData(int32_t index)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    auto* courier = Kit::New<CBFavHistoryListCourier>();
    courier->Index = index;
    RuziRiv::ChannelData* entry = ChannelTable::Record(index);
    // Without a record the tile still gets a courier, carrying only its index.
    if (!entry)
        return courier;
    courier->Major = entry->Major;
    courier->Minor = entry->Minor;
    courier->IsDigital = entry->IsDigital;
    courier->Text = entry->Name;
    courier->SourceType = entry->SourceType;
    courier->SourceId = entry->SourceId;
    // A connected CEC device lends the label its own name, and its address is kept for tuning;
    // otherwise the label is the entry's name.
    if (Structures::CECDeviceInfo* device = settings.HdmiCec->IsCecDeviceConnected(entry->SourceId)) {
        courier->HasCecDevice = true;
        courier->LabelText = device->Name;
        courier->CecLogicalAddress = device->LogicalAddress;
    } else {
        courier->LabelText = entry->Name;
    }
    return courier;
}

}  // namespace ListForm
