// The media entries: fresh state, selection (files and flash), thumbnails,
// metadata and picture information, through the functions the media layer
// calls, and the layer handle each entry gives back when it is reclaimed.

#include "MediaDataTestSupport.h"
#include "media/data/DataModelExports.h"
#include "media/data/DataSources.h"
#include "media/data/MediaAvailability.h"
#include "media/data/MediaItem.h"

#include <algorithm>

using namespace MediaDataTest;

namespace {

// Drives the media entry classes through the C functions the layer calls and checks the result on
// the kit objects behind them. Tests make an entry, turn it into a handle with Kit::ToC, pass that
// handle to a Media function and then read the entry's fields directly. Traffic the other way is
// read from the call log of Sim::TestMode, where expected calls write pointers as "&". The fixture
// resets the log and the shared Bridge before each test, so a test may change Bridge freely.
class DataItemsTest : public Fixture {};

TEST_F(DataItemsTest, AFreshEntryHasNothingAndReleasingItChangesNothing)
{
    Kit::Pin<Media::PictureDataItem> entry = Kit::New<Media::PictureDataItem>();
    // Uri and Title start as the text "0", not as empty text, so a check for an unset title cannot
    // test for emptiness.
    EXPECT_EQ(entry->Uri, Kit::String("0"));
    EXPECT_EQ(entry->Title, Kit::String("0"));
    EXPECT_EQ(entry->ThumbState, 0);
    EXPECT_FALSE(entry->HasThumb());
    EXPECT_FALSE(entry->HasMetadata());
    EXPECT_EQ(entry->Bitmap.Get(), nullptr);
    // With nothing to drop, Release must leave ThumbState at 0 and not move it to another state.
    entry->Release();
    EXPECT_EQ(entry->ThumbState, 0);
    EXPECT_FALSE(entry->HasThumb());
    EXPECT_EQ(Kit::New<Media::ContainerDataItem>()->Count, 64) << "a folder made without a count";
    EXPECT_FALSE(Kit::New<Media::UsbRootDataItem>()->SupportsPaging);
}

TEST_F(DataItemsTest, SelectingAFileTellsTheLayerAndAFlashEntryStartsInstead)
{
    Kit::Pin<Media::ContainerDataSource> list = Kit::New<Media::VideoContainerDataSource>();
    Kit::Pin<Media::DataItem> flash = Kit::New<Media::FlashDataItem>();
    flash->Uri = "file:///mnt/removable/usba/game.swf";
    // Both entries get the same list as their group, so list->Current shows which of the two
    // selections reached it.
    flash->group = list.Get();
    Kit::Pin<Media::DataItem> video = Kit::New<Media::VideoDataItem>();
    video->group = list.Get();
    video->UID = 4;

    // The flash entry goes first, while Current is still null; after the video's selection a null
    // Current could no longer be expected.
    flash->Select();
    EXPECT_EQ(list->Current.Get(), nullptr) << "the flash entry does not become current";
    video->Select();
    EXPECT_EQ(list->Current.Get(), video.Get());
    EXPECT_EQ(Sim::TestMode::CallLog("DorvMedia"),
              (std::vector<std::string> {R"(DorvMediaStart(&, 26, "file:///mnt/removable/usba/game.swf"))",
                                         "DorvMediaSelectItem(&, &)"}));
}

TEST_F(DataItemsTest, TheLayerFillsThumbnailMetadataAndPictureInformation)
{
    Kit::Pin<Media::PictureDataItem> entry = Kit::New<Media::PictureDataItem>();
    KitObject item = Kit::ToC(entry.Get());

    // Picture information before any metadata sets the entry's own fields.
    EXPECT_EQ(MediaPictureDataItem_SetPictureInfo(item, 1, 640, 480), nullptr);
    EXPECT_EQ(entry->PictureState, 1);
    EXPECT_EQ(entry->PictureWidth, 640);

    // CreateThumb takes its size from the bridge, so this must be set first. 96 by 72 differs from
    // the bridge's default of 160 by 120, which shows that the size was asked for.
    Bridge.Thumb = {96, 72};
    KitObject thumb = MediaDataItem_CreateThumb(item);
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(MediaDataItem__OnGetThumb(item), thumb);
    EXPECT_EQ(entry->Thumb->Size(), (Kit::Point {96, 72}));

    KitObject metadata = MediaMediaDataItem_CreateMetadata(item);
    ASSERT_TRUE(Kit::IsExactly<Media::PictureMetadata>(Kit::FromC(metadata)));
    // Null texts are accepted for the fields that are not known.
    MediaPictureMetadata_Initialize(metadata, CText("Red"), CText("Ann"), nullptr, nullptr,
                                    CText("2011-05-01T12:30:00"), 3);
    // The same call as above, but now that metadata exists it answers the metadata handle and the
    // size lands there: 1920 is read from the metadata below.
    EXPECT_EQ(MediaPictureDataItem_SetPictureInfo(item, 2, 1920, 1080), metadata);
    auto* picture = Kit::Cast<Media::PictureMetadata>(Kit::FromC(metadata));
    EXPECT_EQ(picture->PictureWidth, 1920);
    EXPECT_EQ(picture->Creation, Kit::String("2011-05-01T12:30:00"));
    EXPECT_EQ(picture->Artist, Kit::String("Ann"));

    // Release drops what the entry holds for showing.
    MediaDataItem_DestroyThumb(item, 5);
    // The second argument of DestroyThumb becomes the new state, so a state other than 0 does not
    // mean that a thumbnail is held.
    EXPECT_EQ(entry->ThumbState, 5);
    EXPECT_FALSE(entry->HasThumb());
    entry->Release();
    EXPECT_FALSE(entry->HasMetadata());

    // Requests go to the layer; the picture request resets the state first.
    entry->RequestMetadata(nullptr);
    entry->RequestPicture();
    EXPECT_EQ(entry->PictureState, 0);
    EXPECT_EQ(Sim::TestMode::CallLog("DorvMediaRequest"),
              (std::vector<std::string> {"DorvMediaRequestMetadata(&, &)", "DorvMediaRequestPicture(&, &, 0)"}));
}

TEST_F(DataItemsTest, MusicMetadataIsStoredInItsOwnOrder)
{
    Kit::Pin<Media::MusicDataItem> entry = Kit::New<Media::MusicDataItem>();
    KitObject metadata = MediaMediaDataItem_CreateMetadata(Kit::ToC(entry.Get()));
    // All values but the last are texts, so two swapped arguments would still compile; the
    // neighbours "7", "2011" and "Pop" are checked for that reason. The CText temporaries give
    // their strings back at the end of this statement, before the fields are read.
    MediaMusicMetadata_Initialize(metadata, CText("First Light"), CText("Band"), CText("Album"), CText("7"),
                                  CText("2011"), CText("Pop"), 1);
    auto* music = Kit::Cast<Media::MusicMetadata>(entry->Metadata.Get());
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->Track, Kit::String("7"));
    EXPECT_EQ(music->Year, Kit::String("2011"));
    EXPECT_EQ(music->Genre, Kit::String("Pop"));
    // A metadata class that is none gives no metadata.
    entry->MetadataClass = &Media::MediaItem::ClassOf();
    EXPECT_EQ(entry->CreateMetadata(), nullptr);
}

TEST_F(DataItemsTest, AvailabilityTestsTheCountersOfEachGroup)
{
    Kit::Pin<Media::MediaAvailability> record = Kit::New<Media::MediaAvailability>();
    // The handle leads to the record's own counters and not to a copy: what is set through it
    // changes the record's answers.
    KitObject flash = MediaMediaAvailability__GetGroup(Kit::ToC(record.Get()), 3);
    MediaMediaCount__SetCounter(flash, 3, 9);
    EXPECT_FALSE(record->isFlashAvailable()) << "the fourth flash counter is not tested";
    // Counters are numbered from 0, so 2 is the third one, and a value of 1 is enough.
    MediaMediaCount__SetCounter(flash, 2, 1);
    EXPECT_TRUE(record->isFlashAvailable());
    EXPECT_EQ(MediaMediaAvailability__GetGroup(Kit::ToC(record.Get()), 5), nullptr);
    // For movies (group 2) the counter numbered 3 does count, unlike for flash.
    MediaMediaCount__SetCounter(MediaMediaAvailability__GetGroup(Kit::ToC(record.Get()), 2), 3, 1);
    EXPECT_TRUE(record->areMoviesAvailable());
    // The answer is not the new setting: the call is given false and returns true, and the next
    // query shows the movies off without a counter having been changed.
    EXPECT_TRUE(record->debugMoviesEnable(false));
    EXPECT_FALSE(record->areMoviesAvailable());
}

TEST_F(DataItemsTest, ReclaimedEntriesAndPagesGiveTheirHandlesBackOnce)
{
    {
        // The pin ends with the inner block, so the list and its entry can be reclaimed by the
        // calls after it.
        Kit::Pin<Media::ContainerDataSource> list = Kit::New<Media::PictureContainerDataSource>();
        CText uri("file:///mnt/removable/usba/Photos/01-red.png");
        KitObject entry = MediaContainerDataSource_CreateItem(Kit::ToC(list.Get()), uri, uri, nullptr, 41);
        ASSERT_TRUE(Kit::IsExactly<Media::PictureDataItem>(Kit::FromC(entry)));
        auto* page = Kit::New<Media::DataItemList>();
        MediaDataItemList__SetHandle(Kit::ToC(page), 77);
        MediaDataItemList__SetCount(Kit::ToC(page), -4);
        EXPECT_EQ(page->Count, 0) << "a count below 0 counts as 0";
        Kit::New<Media::DataItem>();  // no handle: nothing to give back
    }
    Kit::ReclaimMemory();
    // The second pass would show a handle that is given back twice.
    Kit::ReclaimMemory();
    std::vector<std::string> returned = Sim::TestMode::CallLog("DorvMediaDelete");
    // Sorted because the test does not rely on the order in which objects are reclaimed.
    std::sort(returned.begin(), returned.end());
    EXPECT_EQ(returned,
              (std::vector<std::string> {"DorvMediaDeleteObject(&, 41)", "DorvMediaDeleteObjectList(&, 77)"}));
}

TEST_F(DataItemsTest, ThePlaceholderAndTheEndMarkerAreShared)
{
    EXPECT_EQ(Media::LoadingDataItem(), Media::LoadingDataItem());
    EXPECT_EQ(Media::LoadingDataItem()->Caption, Kit::String("Loading"));
    EXPECT_EQ(Media::EndPictureDataItem()->PictureState, 1);
}

}  // namespace
