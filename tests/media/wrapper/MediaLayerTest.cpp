// The simulated media layer on its own terms: what a medium lists (regular
// files and folders inside it only, never the recorder's files), pages of a
// large folder in the order of the folder as it was first read, and the
// handles it gets back.

#include "MediaWrapperTestSupport.h"

#include <algorithm>
#include <random>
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

// A folder of 10,000 pictures among other files and folders, made in a
// shuffled order: walked from the first row to the last it lists the folders
// that hold pictures, then the pictures, each by name, in windows of 256. It
// is read once: a picture added while it is walked moves no later window.
TEST_F(MediaLayerTest, ATenThousandFileFolderListsInNameOrderFromOneReading)
{
    const std::string folder = Medium("usba") + "/Many";
    std::vector<std::string> pictures;
    std::vector<std::string> made;
    for (int i = 0; i < 10000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, i % 3 == 0 ? "IMG_%05d.JPG" : i % 3 == 1 ? "img %05d.png" : "p%05d.jpeg", i);
        pictures.push_back(name);
    }
    made = pictures;
    for (const char* other : {"notes.txt", "song.mp3", "clip.mp4", "noext"})
        made.push_back(other);
    std::shuffle(made.begin(), made.end(), std::mt19937(7));
    for (const std::string& name : made)
        Touch(folder + "/" + name);
    Touch(folder + "/zeta/inner/deep.png");
    Touch(folder + "/Alpha/a.jpg");
    std::filesystem::create_directories(folder + "/empty");
    Touch(folder + "/music only/song.mp3");
    std::sort(pictures.begin(), pictures.end());
    std::vector<std::string> expected = {"Alpha", "zeta"};
    expected.insert(expected.end(), pictures.begin(), pictures.end());

    Bridge->RequestBrowseMedium(0, 2);
    Answer();
    ASSERT_EQ(Titles(), std::vector<std::string> {"Many"});
    Bridge->RequestBrowseFolder(Bridge->GetMediaItem(0)->Uri, 2);
    Answer();
    ASSERT_EQ(Bridge->GetMediaItemCount(), static_cast<int32_t>(expected.size()));
    std::vector<std::string> listed;
    for (int32_t i = 0; i < Bridge->GetMediaItemCount(); ++i) {
        Media::MediaItem* item = Bridge->GetMediaItem(i);
        if (!item) {
            // The next window is on its way.
            Answer();
            item = Bridge->GetMediaItem(i);
        }
        ASSERT_NE(item, nullptr) << i;
        listed.push_back(item->Title.ToUtf8());
        EXPECT_EQ(item->Type, i < 2 ? 0 : 2) << i;
        if (i == 300)
            Touch(folder + "/0000 added late.jpg");
    }
    EXPECT_EQ(listed, expected);
    const std::vector<std::string> requests = Sim::TestMode::CallLog("DorvMediaRequestBrowse");
    ASSERT_EQ(requests.size(), 1u + (expected.size() + 255) / 256);
    EXPECT_EQ(requests[1], "DorvMediaRequestBrowse(&, &, 2, 0, 256)");
    EXPECT_EQ(requests.back(), "DorvMediaRequestBrowse(&, &, 2, 9984, 256)");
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
