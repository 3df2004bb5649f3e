// The server and controller lists: a server's registration follows OK on its
// row, and a controller's tick follows OK while the owner keeps the rows.

#include "tests/media/player/MediaPlayerTestSupport.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "media/lists/MediaDeviceLists.h"
#include "media/wrapper/MediaWrapper.h"
#include "platform/sim/Tv.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace {

using namespace MediaPlayerTest;

// Drives the two device lists the way a user would, by focusing a row and pressing OK, against the
// simulated TV. Each test builds its list through the fixture's template, acts inside loop turns
// and then reads back the row's tick and the bridge's count. The server test expects the tick and
// the bridge's count to move together, while the controller test expects the ticks to change and
// the bridge's count to stay at 0.
class MediaDeviceListsTest : public MediaFixture {
protected:
    // Initialises the list inside a loop turn, then advances time before handing it over, so
    // callers start with a list that has had time to settle. The returned pin holds the list for
    // the caller.
    template <class List>
    Kit::Pin<List> Build()
    {
        Kit::Pin<List> list = Kit::New<List>();
        KitTest::RunTurn([&] { list->Initialize(Kit::New<Primitives::KeyRoutingParameter>(nullptr)); });
        Advance(200);
        return list;
    }
};

TEST_F(MediaDeviceListsTest, OkRegistersAServerAndUnregistersItAgain)
{
    // A second server, so that the server's place among the servers found
    // and among the registered ones differ.
    Sim::Tv& tv = Sim::Tv::Instance();
    // Keeps the untouched list, since the simulated TV is a shared instance and gets it back at
    // the end.
    std::vector<Sim::MediaServerInfo> servers;
    {
        std::lock_guard lock(tv.Lock());
        servers = tv.MediaServers();
        std::vector<Sim::MediaServerInfo> more = servers;
        more.push_back({"Attic", "192.168.1.21", "dlna/HomeMediaServer"});
        tv.SetMediaServers(more);
    }
    KitTest::RunTurn([] {
        Bridge().SetEnableDlna(Media::MediaWrapper::DORV_MEDIA_ENABLE_DMP);
        Bridge().MediumList->OnSetChanged(true);
    });
    Kit::Pin<ListForm::MediaServerList> list = Build<ListForm::MediaServerList>();
    EXPECT_EQ(list->OnGetItemNum(), 2);
    // Attic was appended last, so it is row 1 of 2, yet once registered alone it is the first
    // registered server.
    auto* row = Kit::Cast<ListForm::MediaServerListItem>(list->GetPoolItem(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->OnGetText(), Kit::String("Attic"));
    EXPECT_FALSE(row->IsChecked);
    EXPECT_EQ(row->WoLText->OnGetString(), Kit::String("Unknown"));
    KitTest::RunTurn([&] {
        list->OnSetFocus(row);
        list->DoOnActivateOption();
    });
    EXPECT_TRUE(row->IsChecked);
    EXPECT_EQ(Bridge().GetRegisteredServerCount(), 1);
    // Focus has not moved, so this second OK lands on the same row and takes the count from 1 back
    // to 0.
    KitTest::RunTurn([&] { list->DoOnActivateOption(); });
    EXPECT_FALSE(row->IsChecked);
    EXPECT_EQ(Bridge().GetRegisteredServerCount(), 0);
    std::lock_guard lock(tv.Lock());
    tv.SetMediaServers(servers);
}

TEST_F(MediaDeviceListsTest, OkTicksAndUnticksAControllerRowOnly)
{
    Kit::Pin<ListForm::MediaControllerList> list = Build<ListForm::MediaControllerList>();
    EXPECT_EQ(list->OnGetItemNum(), 0) << "no controllers without the media service's list";
    // Rows as the owner keeps them: the third one ticked.
    KitTest::RunTurn([&] {
        list->OnSetItemNum(3);
        for (int32_t i = 0; i < 3; ++i) {
            auto* courier = Kit::New<ListForm::MediaControllerCourier>();
            courier->Index = i;
            courier->Text = Kit::String("Controller ") + Kit::String::FromInt(i);
            // Only row 2 starts ticked, so the count goes 1, then 2 with row 0 ticked, then 1
            // again.
            courier->IsChecked = i == 2;
            list->GetPoolItem(i)->SetData(courier);
        }
        list->OnSetFocus(list->GetPoolItem(0));
    });
    EXPECT_EQ(list->GetCheckedNumber(), 1);
    KitTest::RunTurn([&] { list->DoOnActivateOption(); });
    EXPECT_EQ(list->GetCheckedNumber(), 2);
    EXPECT_TRUE(Kit::Cast<ListForm::MediaControllerListItem>(list->GetPoolItem(0))->IsChecked);
    KitTest::RunTurn([&] { list->DoOnActivateOption(); });
    EXPECT_EQ(list->GetCheckedNumber(), 1);
    EXPECT_EQ(Bridge().GetMediaControllorCount(), 0) << "ticks register nothing by themselves";
}

}  // namespace
