// The home network's media servers through the bridge: found while the set
// looks for them and a link is up, listed after the sticks, their snapshot,
// the user's registrations, and what the layer reports when a server comes,
// goes or the link drops.

#include "MediaWrapperTestSupport.h"

#include "media/data/MediaEvents.h"
#include "platform/dorv/Dorv.h"
#include "platform/dorv/DorvMedia.h"
#include "platform/sim/Tv.h"

using namespace MediaWrapperTest;

#include "platform/sim/SampleMedia.h"

#include <fstream>

namespace {

// Runs the bridge against two sticks and three simulated servers set up afresh for each test. What
// the bridge lists depends on two switches: SetEnableDlna turns the search for servers on, and
// DorvNetworkStatusChanged moves the link. Media() has the list read again and gives its names in
// order, sticks at 0 and 1 and servers from 2 on, which is why the tests use fixed indexes. Pages
// and events reach the bridge only when Answer runs a turn, so each check of them follows one.
class MediaServersTest : public Fixture {
public:
    void SetUp() override
    {
        // The base goes first: it sets Dir, which Medium() builds on, and empties that folder, so
        // sticks made earlier would be lost.
        Fixture::SetUp();
        std::filesystem::create_directories(Medium("usba"));
        std::filesystem::create_directories(Medium("usbb"));
        std::vector<Sim::MediaServerInfo> servers;
        for (const char* name : {"Attic", "Bureau", "Cellar"}) {
            // The size is read before the entry is added, so Attic gets last number 20, Bureau 21
            // and Cellar 22; the Uris checked below rely on this.
            servers.push_back(
                {name, std::string("192.168.1.") + std::to_string(20 + servers.size()), std::string("dlna/") + name});
            // One song in one folder, under the same "dlna/" path the entry names, gives every
            // browsed level exactly one item.
            Touch((Dir / "dlna" / name / "Music/song.mp3").string());
        }
        Sim::Tv& tv = Sim::Tv::Instance();
        std::lock_guard lock(tv.Lock());
        tv.SetMediaServers(servers);
    }

    std::vector<std::string> Media()
    {
        // The tests change labels, the link and the search setting without an event in between, so
        // the list is marked changed before it is counted.
        Bridge->MediumList->OnSetChanged(true);
        std::vector<std::string> names;
        for (int32_t i = 0; i < Bridge->GetMediumCount(); ++i)
            names.push_back(Bridge->GetMedium(i)->Name.ToUtf8());
        return names;
    }
};

// A stick shows the label of its volume, else its mount name; a label that is
// not a printable line is no name.
TEST_F(MediaServersTest, AStickIsNamedByItsVolumeLabel)
{
    std::ofstream(Medium("usba") + Sim::VolumeLabelSuffix) << "HOLIDAYS\n";
    // The escape ends before the N, which is no hex digit, so the label holds control byte 1
    // between BAD and NAME and the mount name is shown instead.
    std::ofstream(Medium("usbb") + Sim::VolumeLabelSuffix) << "BAD\x01NAME\n";
    const std::vector<std::string> names = Media();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "HOLIDAYS");
    EXPECT_EQ(names[1], "usbb");
}

TEST_F(MediaServersTest, ServersFollowTheSticksOnlyWhileTheSetLooksForThemOverALink)
{
    const std::vector<std::string> sticks {"usba", "usbb"};
    const std::vector<std::string> all {"usba", "usbb", "Attic", "Bureau", "Cellar"};
    EXPECT_EQ(Media(), sticks) << "a fresh layer does not look for servers";
    Bridge->SetEnableDlna(Media::MediaWrapper::DORV_MEDIA_ENABLE_DMP);
    EXPECT_EQ(Media(), all);
    // Index 2 is the first entry after the two sticks, so this is Attic.
    Media::MediumDevice* server = Bridge->GetMedium(2);
    EXPECT_EQ(server->Type, Media::MediumDevice::TypeServer);
    EXPECT_EQ(server->Uri, Kit::String("dlna://192.168.1.20/Attic"));
    auto* detail = Kit::Cast<Media::MediaServer>(Bridge->GetMediumDetail(server->Uri));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->IpAddr, Kit::String("192.168.1.20"));
    EXPECT_FALSE(detail->IsLocal);

    DorvNetworkStatusChanged(globalDorv, 0);
    EXPECT_EQ(Media(), sticks) << "the link is down";
    DorvNetworkStatusChanged(globalDorv, 3);
    EXPECT_EQ(Media(), all) << "the wireless link is up";
    Bridge->SetEnableDlna(Media::MediaWrapper::DORV_MEDIA_ENABLE_NONE);
    EXPECT_EQ(Media(), sticks);
}

TEST_F(MediaServersTest, AServerOfTheListIsBrowsedLikeAStick)
{
    Bridge->SetEnableDlna(Media::MediaWrapper::DORV_MEDIA_ENABLE_DMP);
    // Index 3 is Bureau (two sticks, then Attic), and type 1 lists its song. The medium's type is
    // known at once, the page only after Answer.
    Bridge->RequestBrowseMedium(3, 1);
    EXPECT_EQ(Bridge->GetCurMediumType(), Media::MediumDevice::TypeServer);
    Answer();
    ASSERT_EQ(Bridge->GetMediaItemCount(), 1);
    Bridge->RequestBrowseFolder(Bridge->GetMediaItem(0)->Uri, 1);
    Answer();
    ASSERT_EQ(Bridge->GetMediaItemCount(), 1);
    EXPECT_EQ(Bridge->GetMediaItem(0)->Uri, Kit::String("dlna://192.168.1.21/Bureau/Music/song.mp3"));
}

TEST_F(MediaServersTest, TheSnapshotListsTheServersAndRegistrationsStopAtEight)
{
    EXPECT_EQ(Bridge->GetMediaServerCount(), 0) << "no snapshot yet";
    EXPECT_EQ(Bridge->GetMediaServer(0), nullptr);
    // Index 0 is refused while there is no snapshot; the same call succeeds once
    // GetMediaServerList has taken one.
    EXPECT_FALSE(Bridge->RegisterMediaServer(0));
    Bridge->SetEnableDlna(Media::MediaWrapper::DORV_MEDIA_ENABLE_DMP);
    Bridge->GetMediaServerList();
    ASSERT_EQ(Bridge->GetMediaServerCount(), 3);
    EXPECT_EQ(Bridge->GetMediaServer(0)->Name, Kit::String("Attic"));
    EXPECT_FALSE(Bridge->GetMediaServer(0)->Registered);

    // The same server twice: two entries, no duplicate check.
    EXPECT_TRUE(Bridge->RegisterMediaServer(0));
    EXPECT_TRUE(Bridge->RegisterMediaServer(0));
    EXPECT_EQ(Bridge->GetRegisteredServerCount(), 2);
    EXPECT_TRUE(Bridge->GetMediaServer(0)->Registered);
    EXPECT_FALSE(Bridge->GetMediaServer(1)->Registered);
    // Two entries exist already, so i runs from 2 to 7 and adds six; i % 3 stays within the three
    // servers (2, 0, 1, 2, 0, 1).
    for (int i = 2; i < Media::MediaMEDIA_SERVER_REGISTER_MAX; ++i)
        EXPECT_TRUE(Bridge->RegisterMediaServer(i % 3));
    // Index 1 is a valid server, so it is the full list that refuses it.
    EXPECT_FALSE(Bridge->RegisterMediaServer(1)) << "a ninth registration";
    EXPECT_EQ(Bridge->GetRegisteredServerCount(), Media::MediaMEDIA_SERVER_REGISTER_MAX);

    EXPECT_FALSE(Bridge->UnRegisterMediaServer(8));
    EXPECT_TRUE(Bridge->UnRegisterMediaServer(0));
    EXPECT_EQ(Bridge->GetRegisteredServerCount(), 7);
    // Seven entries are left at 0 to 6, so 7 is now past the end.
    EXPECT_EQ(Bridge->GetRegisteredMeidaServer(7), nullptr);
}

TEST_F(MediaServersTest, ServersComingAndGoingAndALinkDroppingAreReported)
{
    EXPECT_FALSE(Dorv::SwitchServer("Garage", false)) << "not a server of the line-up";
    // The server leaves the line-up although nothing is reported; the list read below lacks it.
    EXPECT_TRUE(Dorv::SwitchServer("Bureau", false));
    Answer(0);
    EXPECT_TRUE(View->Dispatched.empty()) << "the set does not look for servers";

    Bridge->SetEnableDlna(Media::MediaWrapper::DORV_MEDIA_ENABLE_DMP);
    // This also leaves the bridge with a list of four, so the five seen in the handler can only
    // come from a new reading.
    EXPECT_EQ(Media(), (std::vector<std::string> {"usba", "usbb", "Attic", "Cellar"}));
    int32_t countSeen = -1;
    View->OnDispatch = [&](Core::Event*) { countSeen = Bridge->GetMediumCount(); };
    EXPECT_TRUE(Dorv::SwitchServer("Bureau", true));
    Answer(0);
    ASSERT_EQ(View->Dispatched, std::vector<std::string> {"Media::ServerEvent"});
    auto* server = Kit::Cast<Media::ServerEvent>(View->Events.Last());
    EXPECT_EQ(server->ServerId, Kit::String("Bureau"));
    EXPECT_EQ(countSeen, 5) << "the list is read again before the screens see the event";

    // A link going down is not the bridge's: the root broadcasts it.
    DorvNetworkStatusChanged(globalDorv, 0);
    DorvNetworkStatusChanged(globalDorv, 0);
    Answer(0);
    ASSERT_EQ(View->Broadcasts, std::vector<std::string> {"Media::NetworkEvent"}) << "once per drop";
    // The ServerEvent from above is still recorded and would fail the empty check below.
    View->Dispatched.clear();
    EXPECT_TRUE(Dorv::SwitchServer("Bureau", false));
    Answer(0);
    EXPECT_TRUE(View->Dispatched.empty()) << "no link, no server news";
}

}  // namespace
