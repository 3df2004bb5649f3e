/*
 * Fills and lays out the mini guide, a short list of the current channel's programmes. The list
 * counts its rows by loading the channel's events into the shared guide table, and the data source
 * then builds one courier per row from that same table. A row accepts only couriers of the class
 * it names here, so the class made by the data source and the one checked by the row must stay the
 * same.
 */
#include "channels/guidelists/MiniGuideList.h"

#include <algorithm>

#include "channels/guidelists/EPGProgramList.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/EPGEventsInfo_DB.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/KeyCodes.h"
#include "lists/listform/OptionList.h"
#include "resources/bitmaps/GuideBitmaps.h"

namespace ListForm {

namespace {

constexpr int32_t TimeLeft = 12;
constexpr int32_t TitleLeft = 100;
constexpr int32_t IconFromRight = 32;
constexpr int32_t GapBeforeIcon = 10;

}  // namespace

MiniGuideListItem::MiniGuideListItem()
{
    OnSetBounds({0, 0, 500, 30});
    Focused_Bitmap = &Bitmaps::MiniGuide_ButtonFocus;
}

void MiniGuideListItem::Refresh()
{
    GuideProgramItem::Refresh();
    const Kit::Point size = OnGetSize();
    TimeLabel->OnSetBounds({TimeLeft, 0, TitleLeft, size.Y});
    DateLabel->OnSetBounds({});
    // At the constructor's width of 500 the title runs from 100 to 500 - 32 - 10 = 458, and the
    // icon starts at 468.
    PlaceCaption(TitleLeft, size.X - IconFromRight - GapBeforeIcon);
    FollowCaption();
}

const Kit::Class& MiniGuideListItem::CourierClass()
{
    return MiniGuideListCourier::ClassOf();
}

EPGProgramListCourier* MiniGuideListItem::NewCourier()
{
    return Kit::New<MiniGuideListCourier>();
}

MiniGuideList::MiniGuideList()
{
    // Three rows of height 30 fill the 90.
    OnSetBounds({0, 0, 540, 90});
    MaxItemNum = 3;
    OnSetItemXOffset(20);
    OnSetItemClass(&MiniGuideListItem::ClassOf());
    OnSetPageUpKey(Core::KEY_PREVIOUS);
    OnSetPageDownKey(Core::KEY_NEXT);
    SetUpArrows(this, UpArrow, DownArrow);
}

void MiniGuideList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    GuideProgramList::Initialize(parameter);
    FocusedIndex = 0;
}

void MiniGuideList::Refresh()
{
    GuideProgramList::Refresh();
    PlaceArrows(this, UpArrow, DownArrow);
}

int32_t MiniGuideList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    Kit::Pin<Structures::VirtualChannel> channel = MainApp::Facade().GetCurrentChannel();
    RuziRiv::EPGEventsInfo_DB* table = GuideTable();
    // The load must come before the count, which is read from the same table.
    table->GetEventInfoByCount(channel, ProgramCount);
    return std::max(table->GetNumEvents(), 1);
}

Kit::XObject* ListDataSource::GetMiniGuideItemData(int32_t index)
{
    auto* courier = Kit::New<MiniGuideListCourier>();
    Kit::Pin<Structures::VirtualChannel> channel = MainApp::Facade().GetCurrentChannel();
    // Without a current channel, major and minor are both passed as 0.
    FillFromGuideTable(courier, index, channel ? channel->Major : 0, channel ? channel->Minor : 0);
    return courier;
}

}  // namespace ListForm
