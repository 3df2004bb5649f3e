// The simulated media layer on its own terms: what a medium lists (regular
// files and folders inside it only, never the recorder's files), pages of a
// large folder, and the handles it gets back.

#include "MediaWrapperTestSupport.h"

#include <algorithm>
#include <set>

using namespace MediaWrapperTest;

namespace {

class MediaLayerTest : public Fixture {
public:
    std::vector<std::string> Titles()
    {
        std::vector<std::string> titles;
        for (int32_t i = 0; i < Bridge->GetMediaItemCount(); ++i)
            if (Media::MediaItem* item = Bridge->GetMediaItem(i))
                titles.push_back(item->Title.ToUtf8());
        return titles;
    }
};

TEST_F(MediaLayerTest, OnlyFilesInsideTheMediumAreListed)
{
    const std::string outside = (Dir / "outside").string();
    Touch(outside + "/secret.png");
    Touch(Medium("usba") + "/inside.png");
    Touch(Medium("usba") + "/rec0001.mpg");
    Touch(Medium("usba") + "/rec0001.nav");
    Touch(Medium("usba") + "/clip.mp4");
    std::filesystem::create_directory_symlink(outside, Medium("usba") + "/linked");
    std::filesystem::create_symlink(outside + "/secret.png", Medium("usba") + "/linked.png");

    Bridge->RequestBrowseMedium(0, 2);
    Answer();
    EXPECT_EQ(Titles(), std::vector<std::string> {"inside.png"});
    Bridge->RequestBrowseMedium(0, 3);
    Answer();
    EXPECT_EQ(Titles(), std::vector<std::string> {"clip.mp4"}) << "the recorder's files are no media";
}

TEST_F(MediaLayerTest, ALargeFolderArrivesInTwoPages)
{
    for (int i = 0; i < 300; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/big/p%03d.jpg", i);
        Touch(Medium("usba") + name);
    }
    Bridge->RequestBrowseMedium(0, 2);
    Answer();
    Bridge->RequestBrowseFolder(Bridge->GetMediaItem(0)->Uri, 2);
    Answer();
    EXPECT_EQ(Bridge->GetMediaItemCount(), 300);
    EXPECT_EQ(Bridge->GetMediaItem(255)->Title, Kit::String("p255.jpg"));
    EXPECT_EQ(Bridge->GetMediaItem(256), nullptr) << "the second page is requested";
    Answer();
    EXPECT_EQ(Bridge->GetMediaItem(299)->Title, Kit::String("p299.jpg"));
    EXPECT_EQ(Bridge->GetMediaItemCount(), 300);
    const std::vector<std::string> requests = Sim::TestMode::CallLog("DorvMediaRequestBrowse");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1], "DorvMediaRequestBrowse(&, &, 2, 0, 256)");
    EXPECT_EQ(requests[2], "DorvMediaRequestBrowse(&, &, 2, 256, 256)");
}

TEST_F(MediaLayerTest, NamesAreTakenAsUtf8AndControlBytesStayInTheTitle)
{
    Touch(Medium("usba") + "/Caf\xC3\xA9.png");
    Touch(Medium("usba") + "/tab\there.png");
    Bridge->RequestBrowseMedium(0, 2);
    Answer();
    EXPECT_EQ(Titles(), (std::vector<std::string> {"Café.png", "tab\there.png"}));
}

TEST_F(MediaLayerTest, EveryEntryGivesItsHandleBackOnce)
{
    Touch(Medium("usba") + "/a.png");
    Touch(Medium("usba") + "/b.png");
    Bridge->RequestBrowseMedium(0, 2);
    Answer();
    for (int round = 0; round < 3; ++round)
        Bridge->GetMediaItem(round % 2);
    Bridge->Reset();
    Kit::ReclaimMemory();
    Kit::ReclaimMemory();
    std::vector<std::string> returned = Sim::TestMode::CallLog("DorvMediaDeleteObject(");
    EXPECT_FALSE(returned.empty());
    const std::set<std::string> distinct(returned.begin(), returned.end());
    EXPECT_EQ(distinct.size(), returned.size()) << "a handle given back twice";
}

}  // namespace
