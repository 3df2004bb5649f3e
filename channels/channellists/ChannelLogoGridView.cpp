/*
 * Lays out the station logos as a paged grid and reports the chosen one. Initialize shows the
 * first page and lends the grid's single focus frame to the cells; the data source supplies each
 * cell's bitmap by index. Activating a cell closes the picker and dispatches a message that
 * carries the index.
 */
#include "channels/channellists/ChannelLogoGridView.h"

#include "channels/channellists/ChannelLogoItem.h"
#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "facade/ruziriv/Settings.h"
#include "kit/runtime/ClassRegistry.h"
#include "resources/bitmaps/ChannelListBitmaps.h"
#include "resources/bitmaps/GuideBitmaps.h"

namespace ListForm {

namespace {

constexpr const char* PickerClass = "Channels::ChannelLogoPanel";
constexpr int32_t LogoCount = RuziRiv::Wrapper::BigChannelLogoCount;

}  // namespace

ChannelLogoGridView::ChannelLogoGridView()
{
    // The size follows from the 55 by 41 cells and the spacing below: 8 * 55 + 7 * 10 + 2 * 20 =
    // 550 across and 5 * 41 + 4 * 8 + 2 * 15 = 267 down. Changing one of these numbers means
    // adjusting the others.
    OnSetBounds({0, 0, 550, 267});
    OnSetItemClass(&ChannelLogoItem::ClassOf());
    OnSetTotalRows(5);
    OnSetItemsPerRow(8);
    OnSetItemXOffset(20);
    OnSetItemYOffset(15);
    OnSetItemXInterval(10);
    OnSetItemYInterval(8);
    OnSetWrapAround(true);
    OnSetWrapAroundPage(false);
    OnActivateOption = Kit::SlotOf(this, &ChannelLogoGridView::DoActivate);
    Frame->OnSetFrameBitmap(&Bitmaps::LogoPanelFocus);
    Frame->OnSetVisible(false);
    Add(Frame);
    UpArrow->OnSetBitmap(&Bitmaps::EPG_ListScrollUp);
    UpArrow->OnSetBounds({0, 0, 16, 10});
    DownArrow->OnSetBitmap(&Bitmaps::EPG_ListScrollDown);
    DownArrow->OnSetBounds({0, 0, 16, 10});
    Add(UpArrow);
    Add(DownArrow);
    OnSetPrevIndicator(UpArrow);
    OnSetNextIndicator(DownArrow);
}

void ChannelLogoGridView::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    GridView::Initialize(parameter);
    ShowFirstPage(LogoCount);
    // Runs after ShowFirstPage because it reaches only the children present by now; the arrows and
    // the frame fail the cast and are passed over.
    for (int32_t child = 0; child < ChildCount(); ++child)
        if (auto* cell = Kit::Cast<ChannelLogoItem>(ChildAt(child)))
            cell->FocusFrame = Frame.Get();
    OnSetCurrentItemIndex(1);
    // The frame was added in the constructor, ahead of the cells, so it is raised to be drawn over
    // them.
    RestackTop(Frame);
}

void ChannelLogoGridView::Refresh()
{
    GridView::Refresh();
    const Kit::Point size = OnGetSize();
    // At the initial size this gives 530, which puts the 16 wide arrows inside the 20 wide right
    // margin, clear of the cells.
    const int32_t x = size.X - OnGetItemXOffset();
    UpArrow->OnSetOrigin({x, 0});
    DownArrow->OnSetOrigin({x, size.Y - 10});
}

void ChannelLogoGridView::DoActivate(Kit::XObject*)
{
    auto* panel = Kit::Cast<Primitives::KeyRoutingForm>(OnGetParent());
    // Only a parent of the picker's class is closed; a grid placed in some other form leaves that
    // form open.
    if (Kit::IsA(panel, Kit::FindClass(PickerClass)))
        panel->Close();
    auto* message = Kit::New<Structures::Message>(Constants::MSG_SET_CHANNEL_LOGO);
    if (auto* cell = Kit::Cast<ChannelLogoItem>(GetFocusedCtrl()))
        message->Param = cell->Index;
    MainApp::MessageAgent.Get()->Dispatch(message, nullptr);
}

Kit::XObject* ListDataSource::GetChannelLogoItemData(int32_t index)
{
    auto* courier = Kit::New<ChannelLogoCourier>();
    courier->Index = index;
    courier->Bitmap = MainApp::Settings().GetBigChannelLogo(index);
    return courier;
}

}  // namespace ListForm
