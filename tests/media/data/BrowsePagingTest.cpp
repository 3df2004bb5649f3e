// Folder contents fetched page by page: the request windows, the placeholder
// while a page is on its way, counts fixed by short answers, empty folders,
// and the lists of media, media types and controllers.

#include "MediaDataTestSupport.h"
#include "media/data/DataModelExports.h"
#include "media/data/DataSources.h"
#include "media/data/MediaEvents.h"

#include <cstring>
#include <functional>

extern "C" {
// The roots test further down passes these class pointers to MediaRootDataSource_CreateRoot as the
// class to make, and checks which class comes back.
extern const KitClass* const __vmt_MediaUsbRootDataItem;
extern const KitClass* const __vmt_MediaServerRootDataItem;
extern const KitClass* const __vmt_MediaPlaylistRootDataItem;
}

using namespace MediaDataTest;

namespace {

// A test plays both sides of the paging. Reading an index through GetItemAtAbsolute makes the list
// log a browse request and answer the loading placeholder; Deliver then stands for the layer's
// answer, and NextConversion sets the entry that the next DorvMediaConvertObject yields. The order
// matters: read first so that a request is pending, then deliver, then read again to get an entry.
class BrowsePagingTest : public Fixture {
public:
    // The pin is emptied first, so that this fixture no longer holds the list while the base class
    // tears down.
    void TearDown() override
    {
        List = Kit::Pin<Media::ContainerDataSource>();
        Fixture::TearDown();
    }
    // A picture folder list whose folder entry announces `count` entries.
    Media::ContainerDataSource* Folder(int32_t count, bool paged)
    {
        // Each call builds a new list without pages and drops the fixture's pin on the one before,
        // so a loop over cases can call it again to start afresh.
        auto* folder = Kit::New<Media::PictureContainerDataItem>();
        folder->Count = count;
        folder->SupportsPaging = paged;
        List = Kit::New<Media::PictureContainerDataSource>();
        // The list learns the announced count and whether it may page from its parent, so the
        // parent has to be set before the first read.
        List->Parent = folder;
        return List;
    }
    // The layer's answer: a page of `count` entries.
    void Deliver(int32_t count, int32_t handle)
    {
        // The page carries no start of its own: the list places it at the window of the request
        // that is pending. The handle comes back as the second argument of each conversion made
        // from this page, which is how the tests tell pages apart.
        auto* page = Kit::New<Media::DataItemList>();
        page->Handle = handle;
        page->Count = count;
        List->AppendList(page);
    }
    std::vector<std::string> Requests() { return Sim::TestMode::CallLog("DorvMediaRequestBrowse"); }
    // The text the call log holds for one browse request. Only the last two arguments, the start
    // and the number of entries asked for, differ between the tests.
    static std::string Request(int32_t start, int32_t size)
    {
        return "DorvMediaRequestBrowse(&, &, 2, " + std::to_string(start) + ", " + std::to_string(size) + ")";
    }

    Kit::Pin<Media::ContainerDataSource> List;
};

TEST_F(BrowsePagingTest, APagedFolderIsRequestedInWindowsOf256)
{
    Folder(1000, true);
    EXPECT_EQ(List->GetItemAtAbsolute(0), Media::LoadingDataItem());
    // Index 255 is the last one of the window 0 to 255 that the read before it requested, so it
    // adds no request of its own.
    EXPECT_EQ(List->GetItemAtAbsolute(255), Media::LoadingDataItem());
    EXPECT_EQ(Requests(), std::vector<std::string> {Request(0, 256)}) << "one request while it is pending";

    Deliver(256, 11);
    EXPECT_FALSE(List->RequestPending);
    EXPECT_EQ(List->OnGetCount(), 1000);
    CText uri("file:///mnt/removable/usba/Photos/a.png");
    KitObject entry = MediaContainerDataSource_CreateItem(Kit::ToC(List.Get()), uri, uri, nullptr, 3);
    NextConversion(Kit::FromC(entry));
    EXPECT_EQ(List->GetItemAtAbsolute(3), Kit::FromC(entry));
    EXPECT_EQ(Kit::Cast<Media::DataItem>(Kit::FromC(entry))->UID, 3);
    // The layer is asked with the page's handle and the index inside that page; in the first
    // window this equals the index in the folder.
    EXPECT_EQ(Sim::TestMode::CallLog("DorvMediaConvertObject"),
              std::vector<std::string> {"DorvMediaConvertObject(&, 11, 3, &, &)"});

    // Index 256 is the first one outside the delivered page, so this read requests the second
    // window.
    EXPECT_EQ(List->GetItemAtAbsolute(256), Media::LoadingDataItem());
    EXPECT_EQ(Requests(), (std::vector<std::string> {Request(0, 256), Request(256, 256)}));
}

TEST_F(BrowsePagingTest, ShortAnswersFixTheCount)
{
    struct Case {
        const char* Name;
        int32_t Announced;
        bool Paged;
        std::vector<int32_t> Pages;
        std::vector<std::string> Requests;
        int32_t Count;
    };
    // A page shorter than its window ends the folder where the page ends: 256 + 20 gives 276
    // although 300 were announced. A full page proves nothing about the end, so the announced
    // count stays. An unpaged folder is asked for in one request of its whole count. A paged
    // folder of 40 is asked for 40, yet the second window of a folder of 300 still asks for 256
    // with only 44 left.
    const Case cases[] = {
        {"unpaged, 280 of 300", 300, false, {280}, {Request(0, 300)}, 280},
        {"paged, a short last page", 300, true, {256, 20}, {Request(0, 256), Request(256, 256)}, 276},
        {"paged, all of a small folder", 40, true, {40}, {Request(0, 40)}, 40},
        {"paged, a full page leaves the rest to come", 600, true, {256}, {Request(0, 256)}, 600},
        {"paged, a full page of 300 leaves the last 44 to come", 300, true, {256}, {Request(0, 256)}, 300},
        {"paged, 256 and 44", 300, true, {256, 44}, {Request(0, 256), Request(256, 256)}, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Sim::TestMode::ClearCallLog();
        Folder(c.Announced, c.Paged);
        int32_t received = 0;
        for (int32_t size : c.Pages) {
            // Reading the first index not received yet is what sends the next request; with pages
            // of 256 and 20 the loop reads at 0 and then at 256.
            EXPECT_EQ(List->GetItemAtAbsolute(received), Media::LoadingDataItem());
            Deliver(size, 20 + received);
            received += size;
        }
        EXPECT_EQ(Requests(), c.Requests);
        EXPECT_EQ(List->OnGetCount(), c.Count);
    }
}

// A paged folder read at its end first (the grid's step left from its first
// cell) places that window at its own start: the count stays, the last entry
// is the window's last, and the windows before come later in their places.
TEST_F(BrowsePagingTest, AWindowReadBeforeThoseBeforeItStandsAtItsOwnStart)
{
    Folder(40000, true);
    // Windows start at multiples of 256: 39999 lies in the one from 156 * 256 = 39936, which has
    // 64 entries left up to 40000.
    EXPECT_EQ(List->GetItemAtAbsolute(39999), Media::LoadingDataItem());
    Deliver(64, 31);
    EXPECT_EQ(List->OnGetCount(), 40000) << "the short last window ends where the folder does";
    EXPECT_EQ(List->GetItemAtAbsolute(0), Media::LoadingDataItem());
    Deliver(256, 32);
    // This request for the window from 256 is left unanswered; the reads below touch just the two
    // delivered windows.
    EXPECT_EQ(List->GetItemAtAbsolute(300), Media::LoadingDataItem());
    EXPECT_EQ(Requests(), (std::vector<std::string> {Request(39936, 256), Request(0, 256), Request(256, 256)}));

    Sim::TestMode::ClearCallLog();
    struct Case {
        int32_t Index;
        const char* Conversion;  // of the page's handle and the index in it
    };
    // The index in the page is the index in the folder less the window's start, so 39999 becomes
    // 39999 - 39936 = 63 in page 31, while 255 stays 255 in page 32.
    const Case cases[] = {{39999, "31, 63"}, {39936, "31, 0"}, {0, "32, 0"}, {255, "32, 255"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        Sim::TestMode::ClearCallLog();
        CText uri("file:///mnt/removable/usba/Forty/p.jpg");
        KitObject entry = MediaContainerDataSource_CreateItem(Kit::ToC(List.Get()), uri, uri, nullptr, 3);
        NextConversion(Kit::FromC(entry));
        EXPECT_EQ(List->GetItemAtAbsolute(c.Index), Kit::FromC(entry));
        // The entry is created with the same arguments for every case, so a UID equal to the index
        // asked for must have been set by the read.
        EXPECT_EQ(Kit::Cast<Media::DataItem>(Kit::FromC(entry))->UID, c.Index);
        EXPECT_EQ(Sim::TestMode::CallLog("DorvMediaConvertObject"),
                  std::vector<std::string> {std::string("DorvMediaConvertObject(&, ") + c.Conversion + ", &, &)"});
    }
    EXPECT_EQ(List->OnGetCount(), 40000);
}

TEST_F(BrowsePagingTest, AnEmptyFolderAnswersAtOnceWithAnEmptyPage)
{
    Folder(0, true);
    // Null means that there is no such entry, unlike the loading placeholder, which promises one
    // later.
    EXPECT_EQ(List->GetItemAtAbsolute(0), nullptr);
    EXPECT_TRUE(Requests().empty());
    EXPECT_FALSE(List->RequestPending);
    // No request goes out, so no answer from the layer can follow; the list itself sends the
    // event, and it carries a page of count 0 rather than no page.
    ASSERT_EQ(RootView->Seen, std::vector<std::string> {"Media::DataItemListEvent"});
    auto* event = Kit::Cast<Media::DataItemListEvent>(RootView->Events.At(0));
    ASSERT_NE(event->List.Get(), nullptr);
    EXPECT_EQ(event->List->Count, 0);
}

TEST_F(BrowsePagingTest, AConversionWithoutEntryAnswersNull)
{
    Folder(10, true);
    List->GetItemAtAbsolute(0);
    Deliver(10, 5);
    // The page has arrived but no conversion was prepared, so the answer is null and not the
    // placeholder, which would suggest that waiting helps.
    EXPECT_EQ(List->GetItemAtAbsolute(4), nullptr);
}

TEST_F(BrowsePagingTest, APageCountIsBoundedByWhatTheLayersListHolds)
{
    Folder(300, false);
    List->GetItemAtAbsolute(0);
    // This has to be set before the page is delivered. The page claims 300 entries, the layer's
    // list holds 120, and the smaller number wins; being short of the 300 requested, it also fixes
    // the folder's count at 120.
    Sim::TestMode::SetResult("DorvMediaGetObjectListCount", 120, 1);
    Deliver(300, 9);
    EXPECT_EQ(List->FirstList->Count, 120);
    EXPECT_EQ(List->OnGetCount(), 120);
}

TEST_F(BrowsePagingTest, SearchByUriWalksTheDeliveredEntries)
{
    Folder(2, true);
    List->GetItemAtAbsolute(0);
    Deliver(2, 4);
    CText first("file:///mnt/removable/usba/Photos/01-red.png");
    CText second("file:///mnt/removable/usba/Photos/02-green.jpg");
    KitObject a = MediaContainerDataSource_CreateItem(Kit::ToC(List.Get()), first, first, nullptr, 1);
    KitObject b = MediaContainerDataSource_CreateItem(Kit::ToC(List.Get()), second, second, nullptr, 2);
    // The walk converts index 0 (for First), 0 again and 1.
    for (KitObject entry : {a, a, b})
        NextConversion(Kit::FromC(entry));
    // Part of the Uri is enough for a match.
    EXPECT_EQ(List->SearchByUri("02-green"), Kit::FromC(b));
}

// A search told where the entry should stand takes the entry there when its
// Uri is the one asked, without a walk; otherwise it walks from the first as
// before, and a place not received yet is not requested for it.
TEST_F(BrowsePagingTest, ASearchLooksWhereTheEntryShouldStandFirst)
{
    // With 256 of 300 entries delivered, the places 256 to 299 are still missing; the case with
    // index 280 relies on that gap.
    Folder(300, true);
    List->GetItemAtAbsolute(0);
    Deliver(256, 4);
    const char* red = "file:///mnt/removable/usba/Photos/01-red.png";
    const char* green = "file:///mnt/removable/usba/Photos/02-green.jpg";
    // The layer's first conversion makes the entry `Made`; the later ones
    // make none (the page's handle is the test's own), which ends a walk.
    struct Case {
        const char* Name;
        int32_t Index;
        const char* Made;
        bool Found;
        std::vector<std::string> Conversions;  // of the indices in the page
    };
    // In the second case place 5 yields the red entry, which is not the one asked for; the walk
    // then converts index 0, gets nothing and ends, so the search answers null. With 280 or -1 no
    // place is tried, and the walk finds the green entry at its first step.
    const Case cases[] = {
        {"the entry stands there", 1, green, true, {"1"}},
        {"another entry stands there: the walk from the first", 5, red, false, {"5", "0"}},
        {"a place not received: the walk, and no request for the place", 280, green, true, {"0"}},
        {"no place: the walk", -1, green, true, {"0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Sim::TestMode::ClearCallLog();
        CText text(c.Made);
        KitObject made = MediaContainerDataSource_CreateItem(Kit::ToC(List.Get()), text, text, nullptr, 1);
        NextConversion(Kit::FromC(made));
        EXPECT_EQ(List->SearchByUri(green, c.Index), c.Found ? Kit::FromC(made) : nullptr);
        std::vector<std::string> expected;
        for (const std::string& index : c.Conversions)
            expected.push_back("DorvMediaConvertObject(&, 4, " + index + ", &, &)");
        EXPECT_EQ(Sim::TestMode::CallLog("DorvMediaConvertObject"), expected);
        // The log was cleared after the page was delivered, so a request seen here could only come
        // from the search.
        EXPECT_TRUE(Requests().empty());
    }
}

TEST_F(BrowsePagingTest, AMediumOfPicturesOnlyOffersOneMediaType)
{
    int32_t counts[5][4] = {};
    // The only non-zero number in the table; it is enough for the list under a UsbTopDataItem to
    // offer pictures, and the zeros beside it keep the other types out.
    counts[1][0] = 3;
    std::vector<uint8_t> bytes(sizeof counts);
    // The simulated call hands its output over as raw bytes, so the table is copied in its memory
    // layout, 5 * 4 * 4 = 80 bytes.
    std::memcpy(bytes.data(), counts, sizeof counts);
    Sim::TestMode::SetOut("DorvMediaGetAvailabilityPerMedium", 0, bytes);

    Kit::Pin<Media::MediaTopDataSource> types = Kit::New<Media::MediaTopDataSource>();
    types->Parent = Kit::New<Media::UsbTopDataItem>();
    EXPECT_EQ(types->OnGetCount(), 1);
    ASSERT_NE(types->GetItemAtAbsolute(0), nullptr);
    EXPECT_EQ(types->GetItemAtAbsolute(0)->Caption, Kit::String("Picture"));
    EXPECT_EQ(types->GetItemAtAbsolute(0)->DataSourceClass, &Media::PictureContainerDataSource::ClassOf());
    EXPECT_EQ(types->GetItemAtAbsolute(1), nullptr);
}

TEST_F(BrowsePagingTest, TheMediaListIsFetchedOnceUntilItChanges)
{
    Bridge.Dlna = true;
    Kit::Pin<Media::MediumTopDataSource> media = Kit::New<Media::MediumTopDataSource>();
    EXPECT_EQ(media->OnGetCount(), 0);
    EXPECT_TRUE(media->OnGetDlnaEnabled());
    EXPECT_EQ(Sim::TestMode::CallCount("DorvMediaGetMediumList"), 1u);
    // Marking the list as changed fetches again at the next count, even though the earlier answer
    // was empty.
    media->OnSetChanged(true);
    EXPECT_EQ(media->OnGetCount(), 0);
    EXPECT_EQ(Sim::TestMode::CallCount("DorvMediaGetMediumList"), 2u);

    // Roots of the media list become their Top classes, which open the media types.
    CText uri("file:///mnt/removable/usba");
    CText title("usba");
    CText address("NA");
    struct Case {
        const KitClass* Made;
        const Kit::Class* Expected;
    };
    // The playlist root is the exception: it keeps its own class instead of becoming a Top class.
    const Case cases[] = {
        {__vmt_MediaUsbRootDataItem, &Media::UsbTopDataItem::ClassOf()},
        {__vmt_MediaServerRootDataItem, &Media::ServerTopDataItem::ClassOf()},
        {__vmt_MediaPlaylistRootDataItem, &Media::PlaylistRootDataItem::ClassOf()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected->Name);
        KitObject root = MediaRootDataSource_CreateRoot(Kit::ToC(media.Get()), c.Made, uri, title, 8, 12, 1, address);
        auto* entry = Kit::Cast<Media::RootDataItem>(Kit::FromC(root));
        // The exact class is compared because the cast above would accept any kind of root.
        ASSERT_TRUE(Kit::IsExactly(entry, c.Expected));
        EXPECT_EQ(entry->Caption, Kit::String("usba"));
        EXPECT_EQ(entry->Count, 12);
        EXPECT_EQ(entry->group.Get(), media.Get());
    }
    // An entry made from the USB root opens the list of media types, the class that the test
    // before this one reads.
    EXPECT_EQ(Kit::Cast<Media::RootDataItem>(
                  Kit::FromC(MediaRootDataSource_CreateRoot(Kit::ToC(media.Get()), __vmt_MediaUsbRootDataItem, uri,
                                                            title, 8, 12, 1, address)))
                  ->DataSourceClass,
              &Media::MediaTopDataSource::ClassOf());
}

TEST_F(BrowsePagingTest, TheControllerListStaysEmptyUnlessTheLayerFillsIt)
{
    Kit::Pin<Media::MediaControllorDataSource> controllers = Kit::New<Media::MediaControllorDataSource>();
    EXPECT_EQ(controllers->OnGetCount(), 0);
    // The second read leaves no second trace, so an empty answer is remembered and not fetched
    // again.
    EXPECT_EQ(controllers->OnGetCount(), 0);
    EXPECT_EQ(Traces, std::vector<std::string> {"Get DMC list, cout = 0"});
    EXPECT_EQ(MediaRootDataSource_OnGetHasCustomPlaylist(Kit::ToC(controllers.Get())), 1);
}

using BrowsePagingDeathTest = BrowsePagingTest;

// GoogleTest runs suites whose names end in DeathTest before the others, hence the alias for the
// same fixture.
TEST_F(BrowsePagingDeathTest, TheLayersMisuseStopsWithItsMessage)
{
    struct Case {
        // EXPECT_DEATH takes this as a regular expression to be found in the error output of the
        // dying process.
        const char* Message;
        // The actions reach Folder and List through a reference to the base fixture, which C++
        // allows from a derived test only because those members are public.
        std::function<void(BrowsePagingTest&)> Do;
    };
    const Case cases[] = {
        {"item class invalid",
         [](BrowsePagingTest& t) {
             // A container class is not accepted as the class for plain items; the next case does
             // the reverse and sets an item class for containers.
             t.Folder(1, true)->ItemClass = &Media::ContainerDataItem::ClassOf();
             t.List->CreateItem("a", "a", 1);
         }},
        {"container class invalid",
         [](BrowsePagingTest& t) {
             t.Folder(1, true)->ContainerClass = &Media::MusicDataItem::ClassOf();
             t.List->CreateContainer("a", "a", 1, 1, false, true);
         }},
        {"root class invalid",
         [](BrowsePagingTest&) {
             Kit::New<Media::RootDataSource>()->CreateRoot(&Media::MusicDataItem::ClassOf(), "a", "a", 1, 1, false,
                                                           "NA");
         }},
        {"Index out of bounds", [](BrowsePagingTest&) { Kit::New<Media::DataItemList>()->GetObjectAt(-1); }},
        {"Index exceeds number of objects in the list",
         [](BrowsePagingTest&) { Kit::New<Media::DataItemList>()->GetObjectAt(256); }},
        {"This can only be used in prototyper", [](BrowsePagingTest& t) { t.Folder(1, true)->DebugItemListEvent(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        // The action runs in a child process, so the folders and classes it sets never reach this
        // one, and each case starts from the untouched fixture.
        EXPECT_DEATH(c.Do(*this), c.Message);
    }
}

}  // namespace
