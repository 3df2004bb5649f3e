/*
 * Creates the settings object's channel table on demand and gives bounds-checked access to its
 * records.
 */
#include "lists/browser/CBChannelTable.h"

#include "facade/ruziriv/Wrapper.h"

namespace ListForm {

RuziRiv::ChannelListData* BrowserChannelTable()
{
    RuziRiv::Wrapper* settings = MainApp::Wrapper.Get();
    if (!settings->OnGetChannelList())
        settings->OnSetChannelList(Kit::New<RuziRiv::ChannelListData>(settings));
    return settings->OnGetChannelList();
}

RuziRiv::ChannelData* BrowserChannel(int32_t index)
{
    // Unlike BrowserChannelTable, this creates no table: before one exists, every index gives
    // null, as does an index equal to the channel count.
    RuziRiv::ChannelListData* table = MainApp::Wrapper.Get()->OnGetChannelList();
    if (!table || index < 0 || index >= table->GetNumChannels())
        return nullptr;
    return table->Entries.At(index);
}

}  // namespace ListForm
