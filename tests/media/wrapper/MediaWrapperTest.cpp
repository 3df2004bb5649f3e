// The media bridge over the simulated media layer: the media list, opening a
// medium for a media type, walking folders and back, late pages, and the
// layer's events as the screens receive them.

#include "MediaWrapperTestSupport.h"

#include "core/events/MediaEvents.h"
#include "media/data/MediaEvents.h"
#include "platform/dorv/DorvMedia.h"

using namespace MediaWrapperTest;

namespace {

// Drives the bridge over a temporary folder tree that stands for the set's removable media, and
// checks what a screen would read from it. A browse request changes the current medium or folder
// at once, but its page arrives only when Answer moves the clock, so many tests look at the state
// on both sides of that call. Events come either from the layer during a turn or straight through
// HandleEvent, whose result says whether the bridge kept them. What the bridge sends to the
// screens is recorded by View. Traced searches all lines since SetUp, not just those of the last
// call.
class MediaWrapperTest : public Fixture {};

TEST_F(MediaWrapperTest, AMediumIndexOutsideTheListOpensNothing)
{
    for (const char* name : {"usba", "usbb", "mmc"})
        std::filesystem::create_directories(Medium(name));
    EXPECT_EQ(Bridge->GetMediumCount(), 3);
    // The three media have indexes 0 to 2. A request for 5 still sends the layer one stop, though
    // it opens nothing.
    Bridge->RequestBrowseMedium(5, 2);
    EXPECT_EQ(Bridge->GetCurMedium(), nullptr);
    EXPECT_EQ(Bridge->currentBrowseDataSource.Get(), nullptr);
    EXPECT_EQ(Sim::TestMode::CallLog("DorvMediaStop"), std::vector<std::string> {"DorvMediaStop(&, 10)"});
    // Index 0 is a real medium, so the refusal is due to type 4 alone.
    Bridge->RequestBrowseMedium(0, 4);
    EXPECT_TRUE(Traced("Unsupported media format"));
}

TEST_F(MediaWrapperTest, AMediumOpensOnItsFoldersAndFilesOfTheType)
{
    ASSERT_TRUE(Sim::WriteSampleMedia(Medium("usba")));
    Bridge->RequestBrowseMedium(0, 2);
    ASSERT_NE(Bridge->GetCurMedium(), nullptr);
    EXPECT_EQ(Bridge->GetCurMediumType(), Media::MediumDevice::TypeUsb);
    EXPECT_EQ(Bridge->GetCurMedium()->Name, Kit::String("usba"));
    EXPECT_EQ(Bridge->GetMediaItem(0), nullptr) << "the first page is on its way";
    Answer();
    // The medium's root holds one folder with pictures (music and videos are
    // not listed for pictures), which holds a folder of pictures and the
    // pictures, the damaged one included.
    ASSERT_EQ(Bridge->GetMediaItemCount(), 1);
    Media::MediaItem* photos = Bridge->GetMediaItem(0);
    ASSERT_NE(photos, nullptr);
    EXPECT_EQ(photos->Title, Kit::String("Photos"));
    EXPECT_EQ(photos->Type, Media::MediaItem::TypeFolder);

    Bridge->RequestBrowseFolder(photos->Uri, 2);
    Answer();
    EXPECT_EQ(Bridge->GetCurrentFolder(), Kit::String("Photos"));
    EXPECT_EQ(Bridge->GetCurrentFolderDepth(), 1);
    std::vector<std::string> titles;
    for (int32_t i = 0; i < Bridge->GetMediaItemCount(); ++i)
        titles.push_back(Bridge->GetMediaItem(i)->Title.ToUtf8());
    // The folder leads although "More" would sort after the digits by name; the files follow in
    // name order.
    EXPECT_EQ(titles, (std::vector<std::string> {"More", "01-red.png", "02-green.jpg", "03-blue.png", "04-tall.jpg",
                                                 "05-broken.jpg"}));
    EXPECT_TRUE(Bridge->IsFolderItem(0));
    EXPECT_EQ(Bridge->GetMediaItem(1)->Type, Media::MediaItem::TypePicture);
    // The Uri holds the path as the set sees it, without the test's temporary root in front.
    EXPECT_EQ(Bridge->GetMediaItem(1)->Uri, Kit::String("file:///mnt/removable/usba/Photos/01-red.png"));
}

TEST_F(MediaWrapperTest, BackGoesUpOneFolderAtATimeToTheRoot)
{
    // Each level holds a single entry, so item 0 is the way down every time.
    Touch(Medium("usba") + "/A/B/picture.png");
    Bridge->RequestBrowseMedium(0, 2);
    Answer();
    Bridge->RequestBrowseFolder(Bridge->GetMediaItem(0)->Uri, 2);
    Answer();
    Bridge->RequestBrowseFolder(Bridge->GetMediaItem(0)->Uri, 2);
    Answer();
    EXPECT_EQ(Bridge->GetCurrentFolderDepth(), 2);
    EXPECT_EQ(Bridge->GetMediaItem(0)->Title, Kit::String("picture.png"));
    EXPECT_TRUE(Bridge->BrowsePreviousFolder());
    EXPECT_EQ(Bridge->GetCurrentFolder(), Kit::String("A"));
    // No Answer is needed between the two steps back: the folder changes within the call itself.
    EXPECT_TRUE(Bridge->BrowsePreviousFolder());
    EXPECT_TRUE(Bridge->IsInRootFolder());
    EXPECT_FALSE(Bridge->BrowsePreviousFolder());
    EXPECT_EQ(Bridge->GetMediaItem(0)->Title, Kit::String("A")) << "the root keeps its received page";
}

// A folder entered from the place its list shows it is taken there: one
// entry asked of the layer, not a walk over the folders before it; without
// a place (or a wrong one) the walk still finds it.
TEST_F(MediaWrapperTest, AFolderIsEnteredFromWhereItStands)
{
    for (const char* folder : {"A", "B", "C", "D"})
        Touch(Medium("usba") + "/" + folder + "/picture.png");
    struct Case {
        int32_t Index;  // the place given
        size_t Conversions;
    };
    // D stands at index 3. Given 3, that one entry is converted and matches; given -1, the walk
    // converts A, B, C and D; given 0, A is converted, does not match, and the walk adds its four,
    // making five.
    const Case cases[] = {{3, 1}, {-1, 4}, {0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        Bridge->RequestBrowseMedium(0, 2);
        Answer();
        // Pinned because its Uri is passed to the very request that moves the bridge away from the
        // list it came from.
        Kit::Pin<Media::MediaItem> d = Bridge->GetMediaItem(3);
        ASSERT_EQ(d->Title, Kit::String("D"));
        // Opening the medium and reading its items may convert objects too; only the folder
        // request is to be counted.
        Sim::TestMode::ClearCallLog();
        Bridge->RequestBrowseFolder(d->Uri, 2, c.Index);
        EXPECT_EQ(Bridge->GetCurrentFolder(), Kit::String("D"));
        EXPECT_EQ(Sim::TestMode::CallCount("DorvMediaConvertObject"), c.Conversions);
        // Takes in D's page before the next case opens the medium again, so no page is left
        // pending between cases.
        Answer();
    }
}

TEST_F(MediaWrapperTest, ALatePageOfAFolderLeftIsDroppedOnce)
{
    Touch(Medium("usba") + "/A/picture.png");
    Bridge->RequestBrowseMedium(0, 2);
    Answer();
    Media::ContainerDataSource* root = Bridge->currentBrowseDataSource;
    Bridge->RequestBrowseFolder(Bridge->GetMediaItem(0)->Uri, 2);
    EXPECT_TRUE(Bridge->BrowsePreviousFolder()) << "back while the sub-folder's page is pending";
    // Going back with a page pending makes the bridge refuse the next page. That page uses up the
    // refusal, so the flag is true again after Answer and later pages are taken.
    EXPECT_FALSE(Bridge->AcceptNextPage);
    Answer();
    EXPECT_TRUE(Bridge->AcceptNextPage);
    // The root still has its one entry, A; with the late picture appended it would have two.
    EXPECT_EQ(root->OnGetCount(), 1) << "the late page is not appended to the parent";
    EXPECT_EQ(Bridge->currentBrowseDataSource.Get(), root);
}

TEST_F(MediaWrapperTest, ResetLeavesNoMedium)
{
    std::filesystem::create_directories(Medium("usba"));
    Bridge->RequestBrowseMedium(0, 3);
    EXPECT_EQ(Bridge->GetCurMediumType(), 0);
    Bridge->Reset();
    // 0 is the type of a stick, so having no medium needs a value of its own, which is 3.
    EXPECT_EQ(Bridge->GetCurMediumType(), 3);
    EXPECT_EQ(Bridge->GetMediaItemCount(), 0);
    EXPECT_EQ(Bridge->GetMediaItem(0), nullptr);
    EXPECT_TRUE(Traced("currentBrowseDataSource is null"));
}

TEST_F(MediaWrapperTest, AStickPulledOutIsReportedWithTheListAlreadyChanged)
{
    std::filesystem::create_directories(Medium("usba"));
    std::filesystem::create_directories(Medium("usbb"));
    // Counting here gives the bridge a list of two, so the 1 seen in the handler shows that it was
    // read again before the dispatch.
    EXPECT_EQ(Bridge->GetMediumCount(), 2);
    int32_t countSeen = -1;
    View->OnDispatch = [&](Core::Event*) { countSeen = Bridge->GetMediumCount(); };
    ASSERT_TRUE(Dorv::RemoveMedium("usbb"));
    Answer(0);
    EXPECT_EQ(View->Dispatched, std::vector<std::string> {"Events::StatusEvent"});
    EXPECT_EQ(countSeen, 1) << "a screen reading the list in its handler gets the new media";
    EXPECT_TRUE(Traced("=========Media::StatusEvent =========== 18 5 0 243 0"));
    // 243 is the code in the trace above and names the stick that was pulled; a code without a
    // name gives an empty string.
    EXPECT_EQ(Media::MediaWrapper::ConvertRemovableCode(243), Kit::String("usbb"));
    EXPECT_TRUE(Media::MediaWrapper::ConvertRemovableCode(241).IsEmpty());
}

TEST_F(MediaWrapperTest, MetadataReachesTheScreensInACopyWithASpacedDate)
{
    struct Case {
        const char* Creation;
        const char* Shown;
    };
    // The T between date and time becomes a space; a date alone has none and stays as it is.
    const Case cases[] = {{"2011-05-01T12:30:00", "2011-05-01 12:30:00"}, {"2011-05-01", "2011-05-01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Creation);
        // Last() must find this case's event, not one left from the case before.
        View->Events.Clear();
        auto* entry = Kit::New<Media::PictureDataItem>();
        entry->UID = 7;
        entry->Title = "01-red.png";
        auto* metadata = Kit::Cast<Media::PictureMetadata>(entry->CreateMetadata());
        metadata->Creation = c.Creation;
        // The bridge keeps the layer's event (true) and dispatches a MetadataReadyEvent in its
        // place, with the entry's UID as the item's Index.
        EXPECT_TRUE(Bridge->HandleEvent(Kit::New<Media::MetadataEvent>()->Initialize(entry)));
        auto* ready = Kit::Cast<Media::MetadataReadyEvent>(View->Events.Last());
        ASSERT_NE(ready, nullptr);
        EXPECT_EQ(ready->Item->Index, 7);
        EXPECT_EQ(ready->Item->Title, Kit::String("01-red.png"));
        auto* shown = Kit::Cast<Media::PictureMetadata>(ready->Item->Metadata.Get());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Creation, Kit::String(c.Shown));
    }
}

TEST_F(MediaWrapperTest, ControllerAndRendererEventsFollowTheirRules)
{
    // A controller event marks the list changed and goes on to the screens.
    EXPECT_EQ(Bridge->GetMediaControllorCount(), 0);
    // False is what lets the event travel on: TestRoot::Broadcast passes to the base root only
    // what the bridge does not take. The emptied FirstList shows that the old list was dropped.
    EXPECT_FALSE(Bridge->HandleEvent(Kit::New<Media::DmcEvent>()->Initialize("phone", 2)));
    EXPECT_EQ(Bridge->ControllerList->FirstList.Get(), nullptr);
    EXPECT_TRUE(Traced("DMC list is changed"));
    // A renderer status with the renderer off is swallowed.
    Bridge->DmrEnabled = false;
    auto* status = Kit::New<Events::DMRStatusEvent>()->Initialize(7, 1, "file:///x.jpg", "x");
    EXPECT_TRUE(Bridge->HandleEvent(status));
    EXPECT_TRUE(View->Dispatched.empty());
    EXPECT_FALSE(Bridge->DmrActive);
    // Other events are the root's to broadcast.
    EXPECT_FALSE(Bridge->HandleEvent(Kit::New<Media::NetworkEvent>()->Initialize(true)));
}

TEST_F(MediaWrapperTest, MediumDetailsOfAStickAndOfAnUnknownUri)
{
    std::filesystem::create_directories(Medium("usba"));
    // A stick is looked up by its mount name, while a server is looked up by its full Uri.
    Media::MediumDevice* device = Bridge->GetMediumDetail("usba");
    auto* usb = Kit::Cast<Media::UsbMediumDevice>(device);
    ASSERT_NE(usb, nullptr);
    EXPECT_EQ(usb->Port, Kit::String("Port 1:1"));
    EXPECT_TRUE(usb->IsLocal);
    EXPECT_EQ(usb->Detail1, 1024);
    EXPECT_EQ(Bridge->GetMediumDetail("nowhere"), nullptr);
    EXPECT_TRUE(Traced("Can not find the server"));
    // With no controller at index 5 the bridge answers a placeholder of TypeNone named "0", not
    // null, so a caller can read its fields.
    EXPECT_EQ(Bridge->GetMediaControllor(5)->Type, Media::MediumDevice::TypeNone);
    EXPECT_EQ(Bridge->GetMediaControllor(5)->Name, Kit::String("0"));
    EXPECT_EQ(Bridge->SetDmrName("Living room"), 11);
    EXPECT_EQ(Bridge->GetDmrName(), Kit::String("CORVALEN LCDTV"));
}

TEST_F(MediaWrapperTest, ANewSortOrderGoesToTheLayerAndTheFolderIsReadAgain)
{
    Touch(Medium("usba") + "/b.png");
    Bridge->RequestBrowseMedium(0, 2);
    Answer();
    // The page must be there first, otherwise the "not ready" below would not show that the new
    // order dropped it.
    ASSERT_TRUE(Bridge->IsBrowseDataReady());
    // A fresh bridge is already at mode 0, so nothing is sent and the page stays.
    Bridge->SetMediaSortMode(0);
    EXPECT_TRUE(Sim::TestMode::CallLog("DorvMediaSetSortMode").empty()) << "no change";
    Bridge->SetMediaSortMode(1);
    EXPECT_EQ(Sim::TestMode::CallLog("DorvMediaSetSortMode"), std::vector<std::string> {"DorvMediaSetSortMode(&, 1)"});
    EXPECT_FALSE(Bridge->IsBrowseDataReady());
    EXPECT_EQ(Bridge->GetMediaItem(0), nullptr);
    Answer();
    EXPECT_EQ(Bridge->GetMediaItem(0)->Title, Kit::String("b.png"));
}

TEST_F(MediaWrapperTest, OnlyQuarterTurnsUpToAFullTurnAreRotated)
{
    Kit::Pin<Graphics::Canvas> canvas = Kit::New<Graphics::Canvas>(64, 48);
    struct Case {
        int32_t Angle;
        Kit::Point Size;
    };
    // A quarter turn swaps the sides, 64 by 48 becoming 48 by 64, while 180 and 360 keep them. 450
    // is not reduced to 90; like 45 and 0 it gives an empty size.
    const Case cases[] = {{90, {48, 64}}, {180, {64, 48}}, {360, {64, 48}}, {450, {0, 0}}, {45, {0, 0}}, {0, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Angle);
        EXPECT_EQ(Bridge->SetBitmapOrientation(canvas, c.Angle, {64, 48}), c.Size);
    }
    EXPECT_EQ(Bridge->SetBitmapOrientation(nullptr, 90, {64, 48}), (Kit::Point {0, 0}));
    EXPECT_EQ(Bridge->SetBitmapOrientation(canvas, 90, {0, 48}), (Kit::Point {0, 0}));
    // The null canvas and the zero width came with a valid angle of 90, so the count of three also
    // shows that both are turned down before the layer is called.
    EXPECT_EQ(Sim::TestMode::CallCount("DorvGuiRotateImage"), 3u) << "only 90, 180 and 360 reach the layer";
}

TEST_F(MediaWrapperTest, TheWallpaperIsTheUsersElseTheDefaultElseNone)
{
    EXPECT_TRUE(Bridge->GetWallpaperPath().IsEmpty());
    EXPECT_TRUE(Traced("No default wallpaper either"));
    Touch((Dir / "QAVE/default_wallpaper.jpg").string());
    // The file lies under the test's folder, but the path returned starts at the set's own root.
    // The user's picture wins over it as soon as it exists.
    EXPECT_EQ(Bridge->GetWallpaperPath(), Kit::String("/QAVE/default_wallpaper.jpg"));
    EXPECT_FALSE(Bridge->IsUserWallpaperSet());
    Touch((Dir / "mnt/persistent/user_wallpaper.jpg").string());
    EXPECT_TRUE(Bridge->IsUserWallpaperSet());
    EXPECT_EQ(Bridge->GetWallpaperPath(), Kit::String("/mnt/persistent/user_wallpaper.jpg"));
    Bridge->DeleteUserWallpaper("/mnt/persistent/user_wallpaper.jpg");
    EXPECT_FALSE(Bridge->IsUserWallpaperSet());
    // No medium was opened in this test, so there is no item 0 to copy; the call only leaves a
    // trace.
    Bridge->CopyUserWallpaper(0, "x");
    EXPECT_TRUE(Traced("currentBrowseDataSource is null"));
}

}  // namespace
