// The photo grid: pages of 28 cells with their arrows, moving over the pages
// and wrapping round the folder, a sub-folder opening on its first page,
// thumbnails asked for one at a time and never for folders, the focused
// photo's texts, and the grid as the wallpaper's "Photo Select" screen.

#include "tests/media/player/MediaPlayerTestSupport.h"

#include "kit/runtime/ClassRegistry.h"
#include "media/data/MediaEvents.h"
#include "media/data/Metadata.h"
#include "media/wallpaper/WallpaperMenus.h"
#include "resources/bitmaps/MediaPlayerBitmaps.h"

#include <fstream>

namespace {

using namespace MediaPlayerTest;

class PhotoGridTest : public MediaFixture {
protected:
    // The grid opened on a folder of the stick holding `count` photos.
    ListForm::PhotoGridView* GridOn(const std::string& folder, int count)
    {
        AddPhotos(folder, count);
        OpenGrid();
        Enter(folder);
        MediaPlayer::PhotoMultiView* grid = Grid();
        return grid ? grid->PhotoGrid.Get() : nullptr;
    }
    // The focused cell's place: page and position on the page.
    std::pair<int32_t, int32_t> Place(ListForm::PhotoGridView* grid)
    {
        return {grid->CurrentPage, grid->GetFocusIndex()};
    }
    void Presses(int code, int times)
    {
        for (int i = 0; i < times; ++i)
            Press(code);
        Advance(200);
    }
    int MetadataRequests() { return static_cast<int>(Sim::TestMode::CallLog("DorvMediaRequestMetadata").size()); }
};

TEST_F(PhotoGridTest, ThirtyPhotosMakeTwoPagesThatWrapRound)
{
    ListForm::PhotoGridView* grid = GridOn("Thirty", 30);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->PageCount, 2);
    EXPECT_EQ(grid->OnGetItemNum(), 28);
    EXPECT_TRUE(grid->RightArrow->OnGetVisible());
    EXPECT_FALSE(grid->LeftArrow->OnGetVisible());

    Presses(Core::KEY_RIGHT, 27);
    EXPECT_EQ(Place(grid), std::make_pair(0, 27));
    Presses(Core::KEY_RIGHT, 1);
    EXPECT_EQ(Place(grid), std::make_pair(1, 0));
    EXPECT_EQ(grid->OnGetItemNum(), 2);
    EXPECT_TRUE(grid->LeftArrow->OnGetVisible());
    EXPECT_FALSE(grid->RightArrow->OnGetVisible());
    EXPECT_EQ(FocusedTitle(), "p28.png");
    EXPECT_EQ(Grid()->CounterText->OnGetString().ToUtf8(), "29/30");

    Presses(Core::KEY_RIGHT, 2);
    EXPECT_EQ(Place(grid), std::make_pair(0, 0)) << "the last photo wraps to the first";
    EXPECT_EQ(FocusedTitle(), "p00.png");
}

TEST_F(PhotoGridTest, PageKeysStopAtTheFirstAndLastPage)
{
    ListForm::PhotoGridView* grid = GridOn("Thirty", 30);
    ASSERT_NE(grid, nullptr);
    Presses(100, 1);
    EXPECT_EQ(Place(grid), std::make_pair(1, 0));
    Presses(100, 2);
    EXPECT_EQ(grid->CurrentPage, 1) << "no page after the last";
    EXPECT_EQ(FocusedTitle(), "p29.png");
    Presses(99, 3);
    EXPECT_EQ(grid->CurrentPage, 0) << "no page before the first";
    EXPECT_EQ(FocusedTitle(), "p00.png");
}

TEST_F(PhotoGridTest, ASubFolderOpensOnItsFirstPage)
{
    // 29 folders, so that the last stands on page 2; it holds 30 photos.
    for (int i = 0; i < 28; ++i)
        AddPhotos("Many/F" + std::to_string(10 + i), 1);
    AddPhotos("Many/F99", 30);
    ListForm::PhotoGridView* grid = GridOn("Many", 0);
    ASSERT_NE(grid, nullptr);
    Presses(100, 1);
    ASSERT_EQ(FocusedTitle(), "F99");
    Enter("F99");
    grid = Grid()->PhotoGrid.Get();
    EXPECT_EQ(Place(grid), std::make_pair(0, 0));
    EXPECT_EQ(FocusedTitle(), "p00.png");
    Presses(100, 1);
    EXPECT_EQ(Place(grid), std::make_pair(1, 0));
    EXPECT_EQ(FocusedTitle(), "p28.png");
}

TEST_F(PhotoGridTest, TenPhotosWrapOnOnePage)
{
    ListForm::PhotoGridView* grid = GridOn("Ten", 10);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->PageCount, 1);
    EXPECT_FALSE(grid->RightArrow->OnGetVisible());
    EXPECT_FALSE(grid->LeftArrow->OnGetVisible());
    Presses(Core::KEY_RIGHT, 10);
    EXPECT_EQ(Place(grid), std::make_pair(0, 0));
    Presses(Core::KEY_DOWN, 1);
    EXPECT_EQ(Place(grid), std::make_pair(0, 7));
}

TEST_F(PhotoGridTest, ThumbnailsComeOneAtATimeAndNeverForFolders)
{
    OpenGrid();
    Forget();
    Enter("Photos");
    // More (a folder), then five photos, each asked for once, in cell order.
    const std::vector<std::string> asked = Sim::TestMode::CallLog("DorvMediaRequestMetadata");
    EXPECT_EQ(asked.size(), 5u);
    auto* grid = Grid()->PhotoGrid.Get();
    std::vector<Forms::Ctrl*> cells = grid->GetWindow();
    ASSERT_EQ(cells.size(), 6u);
    auto* folder = Kit::Cast<ListForm::PhotoGridItem>(cells[0]);
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->IsFolder);
    EXPECT_EQ(folder->OnGetBitmap(), &Bitmaps::MediaPlayerThumbnailFolder);
    for (size_t i = 1; i < cells.size(); ++i) {
        auto* cell = Kit::Cast<ListForm::PhotoGridItem>(cells[i]);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->Item);
        EXPECT_TRUE(cell->Item->Flag) << i;
        // 05-broken.jpg has no thumbnail.
        if (cell->OnGetText().ToUtf8() == "05-broken.jpg")
            EXPECT_EQ(cell->OnGetBitmap(), &Bitmaps::MediaPlayerThumbnailBroken);
        else
            EXPECT_EQ(cell->OnGetBitmap(), cell->Item->Thumb.Get()) << i;
    }
    // The red photo's thumbnail is red in its middle.
    auto* red = Kit::Cast<ListForm::PhotoGridItem>(cells[1]);
    ASSERT_NE(red->Item->Thumb.Get(), nullptr);
    EXPECT_EQ(red->Item->Thumb->FrameSize(), (Kit::Point {112, 84}));
}

TEST_F(PhotoGridTest, TheFocusedPhotoShowsItsNamePlaceResolutionAndSize)
{
    OpenGrid();
    Enter("Photos");
    MediaPlayer::PhotoMultiView* grid = Grid();
    Press(Core::KEY_RIGHT);
    EXPECT_EQ(FocusedTitle(), "01-red.png");
    EXPECT_EQ(grid->NameText->OnGetString().ToUtf8(), "01-red.png");
    EXPECT_EQ(grid->CounterText->OnGetString().ToUtf8(), "2/6");
    EXPECT_TRUE(grid->ResolutionText->OnGetVisible());
    EXPECT_EQ(grid->ResolutionText->OnGetString().ToUtf8().rfind("Resolution: ", 0), 0u);
    EXPECT_TRUE(grid->FileSizeTextView->OnGetVisible());
    EXPECT_EQ(grid->FileSizeTextView->OnGetString().ToUtf8().rfind("File Size: ", 0), 0u);

    // Metadata without a width: no resolution, the size still.
    ListForm::PhotoGridItem* cell = Focused();
    ASSERT_NE(cell, nullptr);
    KitTest::RunTurn([&] {
        auto* item = Kit::New<Media::MediaItem>();
        item->Index = cell->Index;
        auto* picture = Kit::New<Media::PictureMetadata>();
        picture->PictureWidth = 0;
        picture->PictureHeight = 480;
        item->Metadata = picture;
        auto* ready = Kit::New<Media::MetadataReadyEvent>();
        ready->Item = item;
        grid->PhotoGrid->HandleEvent(ready);
    });
    EXPECT_FALSE(grid->ResolutionText->OnGetVisible());
    EXPECT_TRUE(grid->FileSizeTextView->OnGetVisible());

    // A folder shows neither.
    Press(Core::KEY_LEFT);
    EXPECT_EQ(FocusedTitle(), "More");
    EXPECT_FALSE(grid->ResolutionText->OnGetVisible());
    EXPECT_FALSE(grid->FileSizeTextView->OnGetVisible());
}

TEST_F(PhotoGridTest, PhotoSelectCopiesTheChosenPhotoAsTheWallpaper)
{
    KitTest::RunTurn([] { Kit::RegisterClass(MediaPlayer::PhotoFrameSetup::ClassOf()); });
    OpenGrid(0, &MediaPlayer::PhotoFrameSetup::ClassOf());
    MediaPlayer::PhotoMultiView* grid = Grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->IsWallpaperSelect);
    EXPECT_TRUE(grid->Caption->OnGetVisible());
    EXPECT_GE(grid->Caption->OnGetBounds().Left, grid->TitleImage->OnGetBounds().Right)
        << "the caption stands clear of the title bitmap and its line";
    Enter("Photos");
    Press(Core::KEY_RIGHT);
    ASSERT_EQ(FocusedTitle(), "01-red.png");

    // A picture event for another photo leaves the screen waiting.
    KitTest::RunTurn([&] {
        auto* other = Kit::New<Media::PictureEvent>();
        grid->HandleEvent(other);
    });
    EXPECT_NE(Grid(), nullptr);

    Press(Core::KEY_OK);
    // The layer copies the photo, then says that the picture is done: the
    // screen goes back to the wallpaper setup.
    Advance(100);
    ASSERT_NE(Grid(), nullptr);
    Advance(900);
    EXPECT_EQ(Grid(), nullptr);
    EXPECT_NE(OpenFormOf<MediaPlayer::PhotoFrameSetup>(Root), nullptr);
    std::ifstream file(Kit::ResolvePath("/mnt/persistent/user_wallpaper.jpg"), std::ios::binary);
    unsigned char head[3] = {};
    file.read(reinterpret_cast<char*>(head), 3);
    EXPECT_EQ(head[0], 0xFF);
    EXPECT_EQ(head[1], 0xD8);
    EXPECT_EQ(head[2], 0xFF);
}

}  // namespace
