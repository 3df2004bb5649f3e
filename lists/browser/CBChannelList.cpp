/*
 * Feeds the browser's channel strip from the settings object's channel table and tunes to the
 * chosen tile. Prepare loads the table first, since the count, the starting focus and the couriers
 * depend on its contents. Tiles and records are matched by table index, while the current channel
 * is matched by its major and minor numbers.
 */
#include "lists/browser/CBLists.h"

#include "facade/listform/BrowserCouriers.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "lists/browser/CBListItem.h"
#include "lists/listform/ChannelTable.h"
#include "resources/strings/Strings.h"

#include <algorithm>

namespace ListForm {

namespace {

// The channel tuning mode that keeps the antenna to digital channels.
constexpr int32_t DigitalOnlyTuning = 2;

// The tuner that carries the guide table: the main window's source when it
// is a tuner, else the first tuner of the source list (-1: none).
int32_t TableTuner(RuziRiv::Wrapper& settings)
{
    const int32_t current = settings.GetCurrentSource(0);
    if (Wrapper::Wrapper::IsTunerType(settings.GetSourceType(current)))
        return current;
    // Reached only when the main window shows something other than a tuner, so the strip still
    // gets a tuner source; list order decides between several.
    for (int32_t index = 0; index < settings.GetValidSourceNum(); ++index) {
        const int32_t source = settings.GetSourceId(index);
        if (Wrapper::Wrapper::IsTunerType(settings.GetSourceType(source)))
            return source;
    }
    return -1;
}

}  // namespace

CBChannelList::CBChannelList()
{
    OnSetItemClass(&CBChannelListItem::ClassOf());
}

void CBChannelList::Prepare()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // Both conditions must hold: tuning mode 2 with an antenna/cable value other than 0 still
    // loads the table without the digital restriction.
    const bool digitalOnly = settings.OnGetChannelTuningMode() == DigitalOnlyTuning && settings.OnGetAntCableIn() == 0;
    ChannelTable::Ensure()->LoadGuideChannelTable(digitalOnly);
}

int32_t CBChannelList::GetFocusItemIndex()
{
    Structures::VirtualChannel* current = MainApp::Settings().GetCurrentChannel();
    RuziRiv::ChannelListData* table = MainApp::Settings().OnGetChannelList();
    if (!current || !table)
        return 0;
    // A negative index, for a current channel that the table lacks, becomes 0, so focus falls on
    // the first tile.
    return std::max(table->GetChannelIndexInTable(current->Major, current->Minor), 0);
}

int32_t CBChannelList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    RuziRiv::ChannelListData* table = MainApp::Settings().OnGetChannelList();
    return table ? table->GetNumChannels() : 0;
}

void CBChannelList::TuneAction(Kit::XObject*)
{
    auto* tile = Kit::Cast<CBChannelListItem>(GetFocusedCtrl());
    if (!tile)
        return;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    if (RuziRiv::ChannelData* channel = ChannelTable::Record(tile->Index)) {
        Structures::VirtualChannel* current = settings.GetCurrentChannel();
        // Tunes only when a number differs: on 7-1, choosing 7-1 sends no channel change, while
        // choosing 7-2 does. With no current channel it always tunes.
        if (!current || current->Major != channel->Major || current->Minor != channel->Minor)
            settings.SetChannel(channel->Major, channel->Minor, true, true);
    }
    CBListClass::TuneAction();
}

Kit::XObject* ListDataSource::GetChannelBrowserItemData(int32_t index)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    auto* courier = Kit::New<CBChannelListCourier>();
    courier->Index = index;
    courier->SourceId = TableTuner(settings);
    // The -1 that stands for no tuner is never looked up as a source; the type is then 0.
    courier->SourceType = courier->SourceId >= 0 ? settings.GetSourceType(courier->SourceId) : 0;
    if (RuziRiv::ChannelData* channel = ChannelTable::Record(index)) {
        courier->Major = channel->Major;
        courier->Minor = channel->Minor;
        courier->IsDigital = channel->IsDigital;
        courier->LabelText = channel->Name;
    } else {
        // An index without a record still yields a courier, marked by -2 in both numbers and
        // labelled with the no-programme text.
        courier->Major = -2;
        courier->Minor = -2;
        courier->LabelText = OptionDatabase::TextOf(&Strings::SID_NO_PROGRAMME);
    }
    return courier;
}

}  // namespace ListForm
