// The media browse screens' shared behaviour, seen through the photo grid:
// the device choice skipping itself for the one stick, folders in and out,
// the ways out of the media player, the warning bar, the volume keys, the
// clock and file-size texts, and a sort order written while the grid is open.

#include "tests/media/player/MediaPlayerTestSupport.h"

#include "facade/utility/WrapperUtility.h"
#include "media/player/USBMediaPlayerMenu.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/winids/WinIDs.h"

namespace {

using namespace MediaPlayerTest;
using MediaPlayer::MediaPlayerTemplate;

// Checks what the media browse screens share, mostly with the photo grid open. Tests open a screen
// with OpenDevices or OpenGrid, act on it with keys, broadcasts or settings, and let time pass
// with Advance. They then ask Grid or DeviceDialog again, because a closed screen answers null.
// The settings' source ties many of them together: opening moves it to 22 and the ways out move it
// away again. The two text tests call plain functions and need no fixture.
class MediaBrowseTest : public MediaFixture {};

TEST(MediaBrowseTexts, FileSizesAreGroupedByThousands)
{
    const struct {
        // The top two bits choose the unit and the rest is the number: 1u << 30 | 1245 is 1,245 in
        // KB, 2u << 30 gives MB, and with neither bit set the number is in bytes.
        uint32_t Word;
        const char* Text;
    } cases[] = {
        {1u << 30 | 245, "File Size: 245KB"},
        {1u << 30 | 1245, "File Size: 1,245KB"},
        {1234567, "File Size: 1,234,567Byte"},
        {2u << 30 | 1000, "File Size: 1,000MB"},
        {0, "File Size: 0Byte"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RuziRiv::Wrapper::FileSizeText(c.Word).ToUtf8(), c.Text) << c.Word;
}

TEST(MediaBrowseTexts, TheClockNamesDayMonthAndTwelveHourTime)
{
    // Monday 5 January, 21:07.
    EXPECT_EQ(MediaPlayerTemplate::ClockText(1, 0, 5, 21, 7).ToUtf8(),
              "Mon, Jan 5, " + ::Wrapper::GetTimeAMPM(21, 7).ToUtf8());
    // The month counts from 0, so 11 is December, and weekday 6 is Saturday. The time part is
    // taken from GetTimeAMPM itself, so this test does not fix its wording.
    EXPECT_EQ(MediaPlayerTemplate::ClockText(6, 11, 31, 0, 0).ToUtf8(),
              "Sat, Dec 31, " + ::Wrapper::GetTimeAMPM(0, 0).ToUtf8());
}

TEST_F(MediaBrowseTest, TheOneStickOpensTheGridAtOnceOnTheMediaSource)
{
    const int32_t before = Settings().GetCurrentSource(0);
    // If the source were 22 already, the checks for the move to it and back would prove nothing.
    ASSERT_NE(before, 22);
    OpenDevices(MediaPlayer::MediaDeviceSelectDialog::KindPhoto);
    MediaPlayer::PhotoMultiView* grid = Grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(DeviceDialog(), nullptr) << "one stick: the device choice skips itself";
    EXPECT_EQ(Settings().GetCurrentSource(0), 22);
    EXPECT_EQ(grid->FolderPathText->OnGetString().ToUtf8(), "/");
    // At the stick's top only the folder holding photos is offered.
    EXPECT_EQ(FocusedTitle(), "Photos");
    EXPECT_EQ(grid->PhotoGrid->GetItemsCount(), 1);
    EXPECT_TRUE(grid->SortLabel->OnGetVisible());

    // Leaving by this key must undo all three effects of opening: the screen, the source and the
    // current medium.
    Press(Core::KEY_EXIT);
    EXPECT_EQ(Grid(), nullptr);
    EXPECT_EQ(Settings().GetCurrentSource(0), before);
    EXPECT_EQ(Bridge().GetCurMedium(), nullptr);
}

TEST_F(MediaBrowseTest, BackClimbsFoldersThenReturnsToTheOpenerOfTheOneDevice)
{
    // The last argument names the screen class that opened the device choice; stepping back past
    // the top folder must end there.
    OpenDevices(MediaPlayer::MediaDeviceSelectDialog::KindPhoto, false, &MediaPlayer::USBMediaPlayerMenu::ClassOf());
    ASSERT_NE(Grid(), nullptr);
    Enter("Photos");
    Enter("More");
    // Two folders down, the text names only the innermost folder; after one step back it reads
    // "/Photos".
    EXPECT_EQ(Grid()->FolderPathText->OnGetString().ToUtf8(), "//More");
    EXPECT_EQ(FocusedTitle(), "06-grey.png");

    Press(Core::KEY_BACK);
    Advance(500);
    ASSERT_NE(Grid(), nullptr) << "back in a sub-folder stays";
    EXPECT_EQ(Grid()->FolderPathText->OnGetString().ToUtf8(), "/Photos");
    Press(Core::KEY_BACK);
    Advance(500);
    ASSERT_NE(Grid(), nullptr);
    EXPECT_EQ(Grid()->FolderPathText->OnGetString().ToUtf8(), "/");

    // At the top: the device choice comes back on photos, told that the
    // screen stepped back, and with its one device it steps back in turn.
    Press(Core::KEY_BACK);
    // A single key press sets off the whole chain, so neither the grid nor the device choice may
    // be left when the checks run.
    Advance(500);
    EXPECT_EQ(Grid(), nullptr);
    EXPECT_EQ(DeviceDialog(), nullptr);
    EXPECT_NE(OpenFormOf<MediaPlayer::USBMediaPlayerMenu>(Root), nullptr);
    EXPECT_NE(Settings().GetCurrentSource(0), 22);
}

TEST_F(MediaBrowseTest, BackFromTheDeviceChoiceHandsTheFocusToTheMenusAlone)
{
    // A second stick is needed because the device choice closes itself when there is only one, and
    // then no key could be pressed in it.
    std::filesystem::create_directories(Kit::ResolvePath("/mnt/removable/usbb"));
    // Marks the list of media as changed so that the new folder is noticed, in a turn of its own
    // before the choice opens.
    KitTest::RunTurn([] { Bridge().MediumList->OnSetChanged(true); });
    Kit::Pin<MenuListener> listener = Kit::New<MenuListener>();
    // Registered before the key is pressed, since the listener hears only what is sent while it is
    // registered.
    KitTest::RunTurn([&] { MainApp::MessageAgent.Get()->Register(listener.Get()); });
    // Opened by a menu (no media menu before it), with two sticks to choose.
    OpenDevices(MediaPlayer::MediaDeviceSelectDialog::KindPhoto);
    ASSERT_NE(DeviceDialog(), nullptr);
    Press(Core::KEY_BACK);
    EXPECT_EQ(DeviceDialog(), nullptr);
    // Every receiver shows itself again; only the menu system takes the focus.
    EXPECT_EQ(listener->Heard, (std::vector<int32_t> {1}));
    // The agent is reached globally and not through the fixture, so the listener is taken out
    // before its pin ends.
    KitTest::RunTurn([&] { MainApp::MessageAgent.Get()->UnRegister(listener.Get()); });
}

TEST_F(MediaBrowseTest, ThePulledStickClosesTheGridAnotherOneDoesNot)
{
    OpenGrid();
    ASSERT_NE(Grid(), nullptr);
    // The other stick goes first, while the grid is still open; pulling the one in use closes it
    // and would leave nothing to compare.
    MediumStatus(Events::MediumChange::Removed, Events::MediumUsbB);
    EXPECT_NE(Grid(), nullptr);
    EXPECT_EQ(MessageShown(), 0);

    MediumStatus(Events::MediumChange::Removed, Events::MediumUsbA);
    Advance(100);
    EXPECT_EQ(Grid(), nullptr);
    EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeDeviceRemoved);
    EXPECT_NE(Settings().GetCurrentSource(0), 22);
    EXPECT_EQ(Bridge().GetCurMedium(), nullptr);
}

TEST_F(MediaBrowseTest, TwoNoFilesMessagesShowOneBarForTwoSeconds)
{
    OpenGrid();
    MediaPlayer::PhotoMultiView* grid = Grid();
    ASSERT_NE(grid, nullptr);
    Broadcast(Constants::MSG_NO_MEDIA_FILES);
    // Pinned so that the first bar stays alive until the comparison below; otherwise a new bar
    // could turn up at the same address.
    Kit::Pin<NonMenuSystem::WidgetClass> first = grid->WarningMessage.Get();
    ASSERT_NE(first.Get(), nullptr);
    Broadcast(Constants::MSG_NO_MEDIA_FILES);
    EXPECT_EQ(grid->WarningMessage.Get(), first.Get());
    int bars = 0;
    // WarningMessage can name only one bar, so a second one would show up only among the grid's
    // children.
    for (int32_t i = 0; i < grid->ChildCount(); ++i)
        bars += Kit::Cast<NonMenuSystem::DirectMessageBar>(grid->ChildAt(i)) != nullptr;
    EXPECT_EQ(bars, 1);
    // Just over the two seconds that the bar stays.
    Advance(2100);
    EXPECT_EQ(grid->WarningMessage.Get(), nullptr);
    EXPECT_NE(Grid(), nullptr) << "the bar goes, the screen stays";
}

TEST_F(MediaBrowseTest, VolumeKeysStepOnlyBetweenOneAndNinetyNine)
{
    OpenGrid();
    MediaPlayer::PhotoMultiView* grid = Grid();
    ASSERT_NE(grid, nullptr);
    // The keys can reach 0 and 100 but not leave them: 1 goes down to 0 and 99 up to 100, while up
    // from 0 and down from 100 change nothing.
    const struct {
        int32_t Start;
        int Key;
        int32_t After;
    } cases[] = {
        {0, Core::KEY_VOLUME_UP, 0},    {100, Core::KEY_VOLUME_DOWN, 100}, {1, Core::KEY_VOLUME_DOWN, 0},
        {99, Core::KEY_VOLUME_UP, 100}, {50, Core::KEY_VOLUME_UP, 51},
    };
    for (const auto& c : cases) {
        KitTest::RunTurn([&] { Settings().OnSetVolume(c.Start); });
        Press(c.Key);
        EXPECT_EQ(Settings().OnGetVolume(), c.After) << c.Start;
        // The text appears even when the key left the level as it was, as in the first two rows.
        EXPECT_TRUE(grid->VolumeText->OnGetVisible());
        EXPECT_EQ(grid->VolumeText->OnGetString().ToUtf8(), "Volume: " + std::to_string(c.After));
    }
    Advance(2100);
    EXPECT_FALSE(grid->VolumeText->OnGetVisible());
    EXPECT_NE(Grid(), nullptr);
}

TEST_F(MediaBrowseTest, ASortOrderWrittenWhileTheGridIsOpenReloadsIt)
{
    OpenGrid();
    MediaPlayer::PhotoMultiView* grid = Grid();
    ASSERT_NE(grid, nullptr);
    Enter("Photos");
    // The log is compared as a whole below, so what opening the grid and entering the folder wrote
    // to it must be gone first.
    Forget();
    // Written through the settings and not through the grid, so the grid has to learn of it by
    // itself.
    KitTest::RunTurn([] { Settings().OnSetMM_SortMode(2); });
    EXPECT_EQ(Sim::TestMode::CallLog("DorvMediaSetSortMode"), std::vector<std::string> {"DorvMediaSetSortMode(&, 2)"});
    EXPECT_EQ(Bridge().GetMediaSortMode(), 2);
    EXPECT_EQ(grid->SortLabel->OnGetString().ToUtf8(), "Sort: New");
    Advance(1000);
    // The folder was read again and the grid shows it from its first cell.
    EXPECT_TRUE(grid->PhotoGrid->OnGetVisible());
    // The folder "More" holds the first cell in this order as well, ahead of the pictures.
    EXPECT_EQ(FocusedTitle(), "More");
    EXPECT_EQ(grid->PhotoGrid->GetItemsCount(), 6);
}

TEST_F(MediaBrowseTest, NoDeviceSaysSoAndGivesTheInputBack)
{
    KitTest::RunTurn([] { Dorv::RemoveMedium("usba"); });
    Advance(500);
    // Read before the source is set to 22 by hand; with no device to open, the choice must put
    // this earlier source back.
    const int32_t before = Settings().GetCurrentSource(0);
    KitTest::RunTurn([] { Settings().SetSource(0, 22); });
    OpenDevices(MediaPlayer::MediaDeviceSelectDialog::KindPhoto);
    EXPECT_EQ(DeviceDialog(), nullptr);
    EXPECT_EQ(Grid(), nullptr);
    EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeNoMediaDevice);
    EXPECT_EQ(Settings().GetCurrentSource(0), before);
}

TEST_F(MediaBrowseTest, RecordingsGoToTheRecordingsListOfTheOneDisk)
{
    OpenDevices(MediaPlayer::MediaDeviceSelectDialog::KindRecordings);
    EXPECT_EQ(DeviceDialog(), nullptr);
    // Found by window id, and the class name is then compared as text to be sure which dialog
    // answers to that id.
    auto* list = Find(WinIDs::WIN_ID_RecordPlaybackDialog);
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list->GetClass().Name, "Record::RecordPlaybackDialog");
}

}  // namespace
