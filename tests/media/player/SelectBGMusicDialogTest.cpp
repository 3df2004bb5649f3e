// The music selection over a running photo viewer: browsing the stick's music
// folders, choosing a song with and without the music switched on, going back,
// the slide show's events reaching the viewer underneath, and a pulled stick.

#include "tests/media/player/MediaPlayerTestSupport.h"

#include "media/player/SelectBGMusicDialog.h"
#include "media/players/PhotoSingleView.h"
#include "media/players/Registration.h"
#include "nonmenu/quick/QuickMenus.h"
#include "nonmenu/quick/QuickSubMenus.h"
#include "nonmenu/system/NonMenuConstants.h"

#include <filesystem>
#include <string>

namespace {

using namespace MediaPlayerTest;
using MediaPlayer::PhotoSingleView;
using MediaPlayer::SelectBGMusicDialog;

// The photo list the viewer was opened from.
using PhotoList = Stub<1>;

// Each test starts with the photo viewer open on a picture of the stick, because the dialog is
// tested as a form lying over it. Viewer() and Dialog() look their form up again on every call and
// give null once it has closed, so a test can ask after a key press without holding a stale
// pointer.
class SelectBGMusicDialogTest : public MediaFixture {
protected:
    void SetUp() override
    {
        MediaFixture::SetUp();
        MediaPlayer::RegisterPlayers();
        // The quick menus must be registered as well as the players, since the dialog names
        // BgMusicMenu as its previous state and returns there.
        QuickMenu::RegisterQuickMenus();
        // The viewer on the first picture of the photo folder.
        KitTest::RunTurn([] { Bridge().RequestBrowseMedium(0, 2); });
        Advance(300);
        // Entry 0 exists only after the answer to the first browse has arrived, hence the Advance
        // between the two requests. The assertion on the folder name stops a test whose stick is
        // laid out differently.
        KitTest::RunTurn([] { Bridge().RequestBrowseFolder(Bridge().GetMediaItem(0)->Uri, 2); });
        Advance(300);
        ASSERT_EQ(Bridge().GetCurrentFolder(), Kit::String("Photos"));
        auto* selected = Kit::New<MediaPlayer::SelectedParam>();
        // Entry 0 of the photo folder is a subfolder, so the first picture has index 1.
        selected->ItemIndex = 1;
        auto* state = Kit::New<SubSystem::State>(&PhotoSingleView::ClassOf(), selected);
        state->PrevState = &PhotoList::ClassOf();
        ChangeState(state);
        Advance(300);
        ASSERT_NE(Viewer(), nullptr);
    }
    void TearDown() override
    {
        // The forms close before the chosen playlist is dropped, and the time that follows lets a
        // picture still on its way arrive before the base fixture is taken down.
        KitTest::RunTurn([] {
            MainApp::WidgetManager.Get()->CloseLayers(Layers::LAYER_ALL);
            Bridge().BgmReset();
        });
        Advance(300);
        MediaFixture::TearDown();
    }

    PhotoSingleView* Viewer()
    {
        // Find can return a form that is no longer open, so IsOpen decides.
        auto* viewer = Kit::Cast<PhotoSingleView>(Find(WinIDs::WIN_ID_PhotoSingleView));
        return viewer && viewer->IsOpen() ? viewer : nullptr;
    }
    SelectBGMusicDialog* Dialog() { return OpenFormOf<SelectBGMusicDialog>(Root); }
    // Opens the dialog as the quick menu's background-music menu does, and
    // lets the root of the stick arrive.
    SelectBGMusicDialog* Open()
    {
        auto* state = Kit::New<SubSystem::State>(&SelectBGMusicDialog::ClassOf(),
                                                 Kit::New<RuziRiv::UserRefInt>(0, Constants::MSG_FROM_QUICKMENU));
        state->PrevState = &QuickMenu::BgMusicMenu::ClassOf();
        ChangeState(state);
        Advance(500);
        return Dialog();
    }
    // The titles of the rows on show.
    std::string Rows()
    {
        std::string rows;
        SelectBGMusicDialog* dialog = Dialog();
        // A closed dialog and a hidden list both read "(hidden)", which keeps them apart from a
        // visible list without rows, an empty string.
        if (!dialog || !dialog->MusicList->OnGetVisible())
            return "(hidden)";
        for (Forms::Ctrl* view : dialog->MusicList->GetWindow())
            if (auto* row = Kit::Cast<ListForm::MediaListItem>(view); row && row->Item)
                rows += (rows.empty() ? "" : ",") + row->OnGetText().ToUtf8();
        return rows;
    }
    // Focuses the row titled `title` and presses `key` on it.
    void Choose(const std::string& title, int key = Core::KEY_OK)
    {
        SelectBGMusicDialog* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        for (Forms::Ctrl* view : dialog->MusicList->GetWindow())
            if (auto* row = Kit::Cast<ListForm::MediaListItem>(view); row && row->OnGetText().ToUtf8() == title) {
                // The focus is set in a turn of its own, so the key pressed next lands on this
                // row.
                KitTest::RunTurn([&] { dialog->MusicList->OnSetFocus(row); });
                Press(key);
                Advance(500);
                // The key may have closed the dialog or refilled the list, so the loop must not
                // touch another view of the old window.
                return;
            }
        // This ends only Choose, not the calling test, so the message lists the rows that were
        // there.
        FAIL() << "no row " << title << " in " << Rows();
    }
    std::string Path() { return Dialog() ? Dialog()->PathText->OnGetString().ToUtf8() : "(closed)"; }
};

TEST_F(SelectBGMusicDialogTest, ASongPlaysOnlyWithTheMusicOnAndTheSlideShowRunning)
{
    // Music needs both the setting and a running slide show. With setting 1 and no slide show, OK
    // still sets the playlist and returns to the menu, but BgmPlaying stays false; OK and Play act
    // alike when both are on.
    const struct {
        int32_t Setting;
        bool SlideShow;
        int Key;
        bool Plays;
    } cases[] = {
        {1, true, Core::KEY_OK, true},
        {1, true, Core::KEY_PLAY, true},
        {1, false, Core::KEY_OK, false},
        {0, true, Core::KEY_OK, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.Setting << " slide show " << c.SlideShow);
        KitTest::RunTurn([&] {
            Settings().OnSetBackgroundMusicOnOff(c.Setting);
            Settings().OnSetIsSlideshow(c.SlideShow);
        });
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(Path(), "/");
        EXPECT_EQ(Rows(), "Music");
        Choose("Music");
        EXPECT_EQ(Path(), "/Music");
        Choose("02-night-drive.wav", c.Key);

        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_NE(OpenFormOf<QuickMenu::BgMusicMenu>(Root), nullptr) << "back to the background-music menu";
        EXPECT_TRUE(Bridge().IsBgmSelected()) << "the playlist is set either way";
        EXPECT_EQ(Bridge().BgmPlaying, c.Plays);
        ASSERT_NE(Viewer(), nullptr);
        EXPECT_EQ(Viewer()->Banner->IsBGM, c.Plays) << "the banner's music icon";
        // Each case has to start without a playlist, music or menu. Otherwise IsBgmSelected and
        // the check for the menu could pass on what the case before left behind.
        KitTest::RunTurn([this] {
            Bridge().RequestBgmStop();
            Bridge().BgmReset();
            if (auto* menu = OpenFormOf<QuickMenu::BgMusicMenu>(Root))
                menu->Close();
        });
    }
}

// The list says so in its place when the stick offers no music, and the
// waiting circle stops once the answer has come, with music or without.
TEST_F(SelectBGMusicDialogTest, AStickWithoutMusicSaysSoAndTheCircleStops)
{
    // The case with music has to come first, because the second one deletes the Music folder from
    // the stick.
    const struct {
        bool Music;
        bool Notice;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Music ? "with music" : "without music");
        if (!c.Music)
            std::filesystem::remove_all(Kit::ResolvePath(std::string(Stick) + "/Music"));
        SelectBGMusicDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->EmptyText->OnGetVisible(), c.Notice);
        // The text is the same in both cases; only its visibility tells whether the notice shows.
        EXPECT_EQ(dialog->EmptyText->OnGetString(), Kit::String("No applicable media files"));
        EXPECT_EQ(dialog->OnGetShowWaiting(), 0);
        KitTest::RunTurn([dialog] { dialog->Close(); });
    }
}

TEST_F(SelectBGMusicDialogTest, BackLeavesASubFolderAndAtTheRootReturnsToTheMenu)
{
    ASSERT_NE(Open(), nullptr);
    Choose("Music");
    ASSERT_EQ(Rows(), "01-first-light.wav,02-night-drive.wav,03-untagged.wav");
    Press(Core::KEY_BACK);
    Advance(500);
    EXPECT_EQ(Path(), "/");
    EXPECT_EQ(Rows(), "Music");
    // Browsing into a folder and out again must not choose a playlist.
    EXPECT_FALSE(Bridge().IsBgmSelected());

    Press(Core::KEY_BACK);
    Advance(500);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_NE(OpenFormOf<QuickMenu::BgMusicMenu>(Root), nullptr);
    EXPECT_NE(Viewer(), nullptr);
}

TEST_F(SelectBGMusicDialogTest, TheSlideShowsProgressReachesTheViewerUnderneath)
{
    ASSERT_NE(Open(), nullptr);
    // The circle is switched on by hand, so that finding it cleared below can only come from the
    // event.
    KitTest::RunTurn([this] { Viewer()->OnSetShowWaiting(NonMenuSystem::NonMenuSystem::WaitingCircleShow); });
    // A new current picture: the viewer takes its waiting circle away.
    Kit::Pin<Events::StatusEvent> status = Kit::New<Events::StatusEvent>();
    status->Initialize(Events::MediaStatus::PlaybackStatus, 10, 1, 0, 1);
    // The event is dispatched with the dialog on top, not handed to the viewer directly, so the
    // check covers the way down to the form underneath.
    Dispatch(status);
    EXPECT_EQ(Viewer()->OnGetShowWaiting(), NonMenuSystem::NonMenuSystem::WaitingCircleClear);
    EXPECT_NE(Dialog(), nullptr);
}

TEST_F(SelectBGMusicDialogTest, ThePulledStickClosesDialogAndViewerAnotherOneDoesNot)
{
    ASSERT_NE(Open(), nullptr);
    // The other stick goes first, while both forms are open: a removal has to be matched to the
    // medium in use before anything closes.
    MediumStatus(Events::MediumChange::Removed, Events::MediumUsbB);
    EXPECT_NE(Dialog(), nullptr);
    EXPECT_EQ(MessageShown(), 0);

    MediumStatus(Events::MediumChange::Removed, Events::MediumUsbA);
    Advance(100);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Viewer(), nullptr) << "the viewer of the pulled stick leaves too";
    EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeDeviceRemoved);
    // 22 is the source that is current while the viewer is open, so leaving has to switch away
    // from it.
    EXPECT_NE(Settings().GetCurrentSource(0), 22);
}

}  // namespace
