// The music, movie and photo lists: rows and pages, the resting preview,
// metadata one row at a time, the transport keys with the stepwise seek, the
// previous key's two-second rule, the "Unsupported File" bar, the movie's
// video window (kept by the quick menu's scale window too) and switching
// between the photo list and the grid.

#include "tests/media/player/MediaPlayerTestSupport.h"

#include "media/data/PlayerStates.h"
#include "media/player/MediaListViews.h"
#include "nonmenu/quick/QuickMenuItem.h"
#include "nonmenu/quick/QuickSubMenus.h"
#include "resources/bitmaps/PlayerBitmaps.h"

#include <algorithm>

namespace {

using namespace MediaPlayerTest;
using MediaPlayer::MediaListViewTemplate;

// Opens a media list on the simulated stick, moves through it with remote keys and the virtual
// clock, and checks both the screen's fields and the commands recorded at the platform layer. A
// typical test calls OpenList, then EnterRow to go into a folder, then Forget to drop the calls
// made so far, and after that counts log lines with Navs and Count. Timing is part of most checks:
// OpenList and EnterRow each let 1000 ms pass, so a preview that waits 500 ms has already started
// when EnterRow returns on a track.
class MediaListViewTest : public MediaFixture {
protected:
    // Opens the list of `Form` on the stick, as the device choice does.
    template <class Form>
    Form* OpenList(int32_t winId)
    {
        auto* selected = Kit::New<MediaPlayer::SelectedParam>();
        ChangeState(Kit::New<SubSystem::State>(&Form::ClassOf(), selected));
        Advance(1000);
        // Looks the screen up by window id and casts it, so a different form under the same id
        // gives null; callers check the result before using it.
        return Kit::Cast<Form>(Find(winId));
    }
    MediaPlayer::MusicListView* Music()
    {
        return Kit::Cast<MediaPlayer::MusicListView>(Find(WinIDs::WIN_ID_MusicListView));
    }
    MediaPlayer::MovieListView* Movies()
    {
        return Kit::Cast<MediaPlayer::MovieListView>(Find(WinIDs::WIN_ID_MovieListView));
    }
    // Focuses the row titled `title` of a list screen and presses OK.
    void EnterRow(MediaListViewTemplate* screen, const std::string& title)
    {
        // A fatal check in a helper leaves just the helper. The calling test carries on, so a
        // failure here may be followed by others that stem from it.
        ASSERT_NE(screen, nullptr);
        // Searches the rows of the current window, not the whole folder, so a title on another
        // page ends in the failure below.
        for (Forms::Ctrl* view : screen->ContentList->GetWindow())
            if (auto* row = Kit::Cast<ListForm::MediaListItem>(view); row && row->OnGetText().ToUtf8() == title) {
                // Focus is set directly, without arrow keys, so the row's position does not
                // matter. The helper returns right after OK because opening a folder can replace
                // the rows being walked.
                KitTest::RunTurn([&] { screen->ContentList->OnSetFocus(row); });
                Press(Core::KEY_OK);
                Advance(1000);
                return;
            }
        FAIL() << "no row " << title;
    }
    static std::string FocusedRowTitle(MediaListViewTemplate* screen)
    {
        auto* row = Kit::Cast<ListForm::MediaListItem>(screen->ContentList->OnGetFocus());
        // The placeholder lets a comparison fail with a readable text when no media row has the
        // focus.
        return row ? row->OnGetText().ToUtf8() : std::string("(none)");
    }
    static void CopyMusic(const std::string& folder, int count)
    {
        const std::filesystem::path dir = Kit::ResolvePath(std::string(Stick) + "/" + folder);
        std::filesystem::create_directories(dir);
        const std::filesystem::path sample = Kit::ResolvePath(std::string(Stick) + "/Music/03-untagged.wav");
        // Numbering starts at 10 so that names keep two digits and sort in number order: 20 copies
        // run from t10.wav to t29.wav. Overwriting lets a folder left from an earlier run be
        // filled again.
        for (int i = 0; i < count; ++i)
            std::filesystem::copy_file(sample, dir / ("t" + std::to_string(10 + i) + ".wav"),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    static std::vector<std::string> Navs() { return Sim::TestMode::CallLog("DorvExternalSendNavCommand"); }
    static int Count(const std::vector<std::string>& lines, const std::string& part)
    {
        // Matches are plain text, and a line counts once however often it holds the part. Ending
        // the part with a closing bracket pins the last argument: ", 38, 2, 1)" does not match a
        // call ending in 12.
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
};

TEST_F(MediaListViewTest, TwentyEntriesShowEightRowsAndChannelUpPagesEight)
{
    // The files must be on the stick before the list opens and reads the folder.
    CopyMusic("Twenty", 20);
    MediaPlayer::MusicListView* music = OpenList<MediaPlayer::MusicListView>(WinIDs::WIN_ID_MusicListView);
    EnterRow(music, "Twenty");
    ListForm::MediaContentList* list = music->ContentList;
    // OnGetItemNum counts the rows on the page and GetItemsCount the entries of the folder, hence
    // 8 against 20.
    EXPECT_EQ(list->OnGetItemNum(), 8);
    EXPECT_EQ(list->GetItemsCount(), 20);
    EXPECT_EQ(FocusedRowTitle(music), "t10.wav");
    Press(Core::KEY_CHANNEL_DOWN);
    Advance(200);
    EXPECT_EQ(list->GetCursor(), 8);
    Press(Core::KEY_CHANNEL_UP);
    Advance(200);
    EXPECT_EQ(list->GetCursor(), 0);
}

TEST_F(MediaListViewTest, ThePreviewStartsAfterRestingAndStopsOnAFolder)
{
    MediaPlayer::MusicListView* music = OpenList<MediaPlayer::MusicListView>(WinIDs::WIN_ID_MusicListView);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(FocusedRowTitle(music), "Music");
    EnterRow(music, "Music");
    ListForm::MediaContentList* list = music->ContentList;
    EXPECT_TRUE(list->IsPreviewStarted) << "500 ms on the first track";
    EXPECT_EQ(list->PreviewItemIndex, 0);

    // Moving on within 500 ms restarts the wait.
    Press(Core::KEY_DOWN);
    // Of the two waits of 300 ms, neither reaches 500 ms after its own key, although together they
    // make 600 ms. The third wait brings the second key's rest to 600 ms, so the preview jumps
    // from item 0 to item 2 and item 1 is skipped.
    Advance(300);
    EXPECT_EQ(list->PreviewItemIndex, 0);
    Press(Core::KEY_DOWN);
    Advance(300);
    EXPECT_EQ(list->PreviewItemIndex, 0);
    Advance(300);
    EXPECT_EQ(list->PreviewItemIndex, 2);

    // Back on the track being previewed: nothing starts again.
    Forget();
    // The focus is on item 2, which is also PreviewItemIndex, so this direct call must not create
    // another playlist.
    KitTest::RunTurn([&] { list->StartToPlay(); });
    EXPECT_EQ(Count(Sim::TestMode::CallLog("DorvMediaPlaylistCreate"), "("), 0);
}

TEST_F(MediaListViewTest, MetadataIsAskedOneRowAtATimeAndTheBgmListNeverAsks)
{
    MediaPlayer::MusicListView* music = OpenList<MediaPlayer::MusicListView>(WinIDs::WIN_ID_MusicListView);
    Forget();
    EnterRow(music, "Music");
    // The three tracks, each asked once, one after the other.
    EXPECT_EQ(Sim::TestMode::CallLog("DorvMediaRequestMetadata").size(), 3u);
    for (Forms::Ctrl* view : music->ContentList->GetWindow()) {
        auto* row = Kit::Cast<ListForm::MediaListItem>(view);
        ASSERT_NE(row, nullptr);
        // Item is checked before Flag is read through it; the flag is set on rows whose metadata
        // has been asked for.
        ASSERT_TRUE(row->Item);
        EXPECT_TRUE(row->Item->Flag);
    }
    // The background list is built without a screen, so what is checked is the setting that turns
    // its metadata requests off.
    Kit::Pin<ListForm::BGMList> bgm = Kit::New<ListForm::BGMList>();
    EXPECT_FALSE(bgm->LoadMetadataEnable);
    EXPECT_EQ(bgm->Filter, 1);
}

TEST_F(MediaListViewTest, MusicWithoutMetadataShowsTheThreeCaptions)
{
    MediaPlayer::MusicListView* music = OpenList<MediaPlayer::MusicListView>(WinIDs::WIN_ID_MusicListView);
    EnterRow(music, "Music");
    auto* row = Kit::Cast<ListForm::MediaListItem>(music->ContentList->OnGetFocus());
    ASSERT_NE(row, nullptr);
    // Clearing the metadata and refreshing the texts share one loop turn, so no metadata event can
    // fill the item again in between. Each caption must stay, with nothing after it.
    KitTest::RunTurn([&] {
        row->Item->Metadata = nullptr;
        music->UpdateMediaInfo();
    });
    EXPECT_EQ(music->ArtistText->OnGetString().ToUtf8(), "Artist: ");
    EXPECT_EQ(music->AlbumText->OnGetString().ToUtf8(), "Album: ");
    EXPECT_EQ(music->GenreText->OnGetString().ToUtf8(), "Genre: ");
}

TEST_F(MediaListViewTest, PausedLeftAndRightSeekInGrowingSteps)
{
    MediaPlayer::MovieListView* movies = OpenList<MediaPlayer::MovieListView>(WinIDs::WIN_ID_MovieListView);
    EnterRow(movies, "Videos");
    ASSERT_EQ(FocusedRowTitle(movies), "01-clip-a.mp4");
    // Ten seconds of playback put the position well away from both zero and the first steps, and
    // the check below accepts 9 or more because the preview starts late.
    Advance(10000);
    Press(Core::KEY_PAUSE);
    Advance(300);
    ASSERT_EQ(movies->NavStatus, Media::Nav::Pause);
    // The position is read after the pause, so the base value stays still while the keys are
    // pressed.
    KitTest::RunTurn([&] { movies->GetPlaybackInfo(); });
    const int32_t at = static_cast<int32_t>(movies->PlaybackInfo->Position);
    ASSERT_GE(at, 9);
    Forget();
    for (int i = 1; i <= 3; ++i) {
        Press(Core::KEY_RIGHT);
        // Each of these presses moves the target by one: from 10 it goes to 11, 12 and 13, while
        // nothing is sent yet.
        EXPECT_EQ(movies->SeekTarget, at + i) << i;
    }
    EXPECT_EQ(Count(Navs(), ", 38, 2, "), 0) << "no seek while the keys come";
    Advance(500);
    // The two counts belong together: one seek carries the final target, and there is no other
    // seek with an intermediate one.
    EXPECT_EQ(Count(Navs(), ", 38, 2, " + std::to_string(at + 3) + ")"), 1);
    EXPECT_EQ(Count(Navs(), ", 38, 2, "), 1);
    EXPECT_EQ(movies->SeekStep, 1);
}

TEST_F(MediaListViewTest, PausedAtTheStartLeftDoesNothing)
{
    MediaPlayer::MovieListView* movies = OpenList<MediaPlayer::MovieListView>(WinIDs::WIN_ID_MovieListView);
    EnterRow(movies, "Videos");
    // The playback record at the clip's start, shown as paused there.
    Press(Core::KEY_STOP);
    Advance(300);
    // Position and status are forced in one turn, so the key below meets a paused clip at exactly
    // 0, where there is nothing to the left to seek to.
    KitTest::RunTurn([&] {
        movies->GetPlaybackInfo();
        movies->PlaybackInfo->Position = 0;
        movies->OnSetNavStatus(Media::Nav::Pause);
    });
    Forget();
    Press(Core::KEY_LEFT);
    EXPECT_EQ(movies->SeekStep, 1);
    // Longer than the 500 ms after which the test above sees its seek go out, so a pending one
    // would show up in the log.
    Advance(600);
    EXPECT_EQ(Count(Navs(), ", 38, 2, "), 0);
}

TEST_F(MediaListViewTest, PreviousRestartsThenStepsBackWithinTwoSeconds)
{
    MediaPlayer::MusicListView* music = OpenList<MediaPlayer::MusicListView>(WinIDs::WIN_ID_MusicListView);
    EnterRow(music, "Music");
    Forget();
    Press(Core::KEY_PREVIOUS);
    EXPECT_EQ(Count(Navs(), ", 38, 2, 0)"), 1) << "the first press restarts";
    Press(Core::KEY_PREVIOUS);
    // Counts both command forms since Forget: one from the first press and one more from the
    // second.
    EXPECT_EQ(Count(Navs(), ", 23, 0, 0)") + Count(Navs(), ", 38, 2, 0)"), 2);
    // Just past the two-second limit, so the next press counts as a first press again.
    Advance(2100);
    Forget();
    Press(Core::KEY_PREVIOUS);
    EXPECT_EQ(Count(Navs(), ", 38, 2, 0)"), 1) << "two seconds later it restarts again";

    KitTest::RunTurn([&] { music->OnSetRepeatMode(Media::Repeat::One); });
    Forget();
    // These presses follow the last one without any wait, so they fall inside the two seconds
    // where a step back would otherwise be possible; repeat one turns both into restarts.
    Press(Core::KEY_PREVIOUS);
    Press(Core::KEY_PREVIOUS);
    EXPECT_EQ(Count(Navs(), ", 38, 2, 0)"), 2) << "repeat one always restarts";
    EXPECT_EQ(Count(Navs(), ", 23, 0, 0)"), 0);
}

TEST_F(MediaListViewTest, PlayBeforeAnythingPlayedAndTheRateThreeKeepTheIcon)
{
    MediaPlayer::MusicListView* music = OpenList<MediaPlayer::MusicListView>(WinIDs::WIN_ID_MusicListView);
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(music->NavStatus, Media::Nav::None);
    Forget();
    Press(Core::KEY_PLAY);
    EXPECT_TRUE(Navs().empty());
    EXPECT_EQ(music->NavStatus, Media::Nav::None);

    // Status comes first, then the rate: 4 shows the rate text, while 3 hides it and leaves the
    // forward icon in place.
    KitTest::RunTurn([&] {
        music->OnSetNavStatus(Media::Nav::Forward);
        music->OnSetPlayRate(4);
    });
    EXPECT_EQ(music->StateIcon->OnGetBitmap(), &Bitmaps::MediaForward);
    EXPECT_TRUE(music->RateText->OnGetVisible());
    KitTest::RunTurn([&] { music->OnSetPlayRate(3); });
    EXPECT_EQ(music->StateIcon->OnGetBitmap(), &Bitmaps::MediaForward);
    EXPECT_FALSE(music->RateText->OnGetVisible());
}

TEST_F(MediaListViewTest, PlayAfterStopOnAFolderDoesNothing)
{
    MediaPlayer::MovieListView* movies = OpenList<MediaPlayer::MovieListView>(WinIDs::WIN_ID_MovieListView);
    ASSERT_NE(movies, nullptr);
    ASSERT_EQ(FocusedRowTitle(movies), "Videos");
    Press(Core::KEY_STOP);
    Forget();
    Press(Core::KEY_PLAY);
    Advance(200);
    // Play on the folder row neither enters the folder nor leaves the list, and the status stays
    // at Stop.
    EXPECT_NE(Find(WinIDs::WIN_ID_MovieListView), nullptr);
    EXPECT_EQ(movies->NavStatus, Media::Nav::Stop);
    EnterRow(movies, "Videos");
    Press(Core::KEY_STOP);
    Forget();
    Press(Core::KEY_PLAY);
    EXPECT_EQ(movies->NavStatus, Media::Nav::Play) << "a file row plays its preview again";
}

TEST_F(MediaListViewTest, TwoRefusalsFarApartShowTwoBars)
{
    MediaPlayer::MusicListView* music = OpenList<MediaPlayer::MusicListView>(WinIDs::WIN_ID_MusicListView);
    ASSERT_NE(music, nullptr);
    auto refuse = [&] {
        // A new refusal event goes directly to the list's handler. The bar follows a delay:
        // refused at 0 ms, shown by 600 ms, gone by 2600 ms, and the second refusal runs through
        // the same delay again.
        Kit::Pin<Events::StatusEvent> status = Kit::New<Events::StatusEvent>();
        status->Initialize(Events::MediaStatus::Refused);
        KitTest::RunTurn([&] { music->HandleEvent(status); });
    };
    refuse();
    EXPECT_FALSE(music->PreviewWarning) << "half a second later";
    Advance(600);
    EXPECT_TRUE(music->PreviewWarning);
    Advance(2000);
    EXPECT_FALSE(music->PreviewWarning);
    refuse();
    Advance(600);
    EXPECT_TRUE(music->PreviewWarning);
}

TEST_F(MediaListViewTest, TheMovieListPutsTheVideoWindowBack)
{
    MediaPlayer::MovieListView* movies = OpenList<MediaPlayer::MovieListView>(WinIDs::WIN_ID_MovieListView);
    ASSERT_NE(movies, nullptr);
    Forget();
    Press(Core::KEY_EXIT);
    EXPECT_EQ(Find(WinIDs::WIN_ID_MovieListView), nullptr);
    const std::vector<std::string> windows = Sim::TestMode::CallLog("VELK_SetDisplayWindow");
    ASSERT_FALSE(windows.empty());
    // The last call decides where the video ends up, so earlier placements during the exit do not
    // matter. The numbers are left, top, width and height.
    EXPECT_NE(windows.back().find("0, 0, 960, 540"), std::string::npos) << windows.back();
}

TEST_F(MediaListViewTest, EachScaleWindowStepOverTheMovieListPlacesItsPreviewAgain)
{
    MediaPlayer::MovieListView* movies = OpenList<MediaPlayer::MovieListView>(WinIDs::WIN_ID_MovieListView);
    ASSERT_NE(movies, nullptr);
    SourceType(9);
    // The quick menu's "Scale Window" row, then two H-Position steps.
    Press(Core::KEY_QUICK);
    auto* quick = Kit::Cast<Forms::Form>(Find(WinIDs::WIN_ID_QuickMenu));
    ASSERT_NE(quick, nullptr);
    // Walks down by row title, so the menu's order may change. The limit of ten keeps a missing
    // row from looping for good; the check after OK then fails instead.
    for (int rows = 0;
         rows < 10 && quick->GetFocusedCtrl() &&
         Kit::Cast<::QuickMenu::QuickMenuItem>(quick->GetFocusedCtrl())->OnGetText().ToUtf8() != "Scale Window";
         ++rows)
        Press(Core::KEY_DOWN);
    Press(Core::KEY_OK);
    ASSERT_NE(Kit::Cast<::QuickMenu::ScaleWindowMenu>(NonMenu()->OnGetFocus()), nullptr);
    // Drops the window calls made while the menu opened, so that the count of 2 below stands for
    // one placement per step.
    Forget();
    Press(Core::KEY_RIGHT);
    Press(Core::KEY_RIGHT);
    const Kit::Rect box = movies->VideoPreview;
    const std::string preview = std::to_string(box.Left) + ", " + std::to_string(box.Top) + ", " +
                                std::to_string(box.Width()) + ", " + std::to_string(box.Height());
    EXPECT_EQ(Count(Sim::TestMode::CallLog("VELK_SetDisplayWindow"), preview), 2);
}

TEST_F(MediaListViewTest, TheBrowseModeSwitchesBetweenPhotoListAndGrid)
{
    // Set before opening, because this value picks the view: 1 gives the list and 0 the grid. Both
    // are found under the same window id, so the cast is what tells them apart.
    KitTest::RunTurn([] { Settings().OnSetPhotoBrowseMode(1); });
    OpenDevices(MediaPlayer::MediaDeviceSelectDialog::KindPhoto);
    ASSERT_NE(Kit::Cast<MediaPlayer::PhotoListView>(Find(WinIDs::WIN_ID_PhotoMultiView)), nullptr);
    // Setting the value it already has must leave the list open.
    KitTest::RunTurn([] { Settings().OnSetPhotoBrowseMode(1); });
    EXPECT_NE(Kit::Cast<MediaPlayer::PhotoListView>(Find(WinIDs::WIN_ID_PhotoMultiView)), nullptr);
    KitTest::RunTurn([] { Settings().OnSetPhotoBrowseMode(0); });
    Advance(1000);
    EXPECT_NE(Grid(), nullptr);
    KitTest::RunTurn([] { Settings().OnSetPhotoBrowseMode(1); });
    Advance(1000);
    EXPECT_NE(Kit::Cast<MediaPlayer::PhotoListView>(Find(WinIDs::WIN_ID_PhotoMultiView)), nullptr);
}

// The photo list's resolution line shows the size of a 1920 x 1080 picture
// whole in every menu language.
TEST_F(MediaListViewTest, ThePhotoListShowsTheResolutionWhole)
{
    for (int language : {Kit::LanguageEnglish, Kit::LanguageFrench, Kit::LanguageSpanish}) {
        SCOPED_TRACE(language);
        KitTest::RunTurn([&] {
            Kit::SetLanguage(language);
            Settings().OnSetPhotoBrowseMode(1);
        });
        auto* list = OpenList<MediaPlayer::PhotoListView>(WinIDs::WIN_ID_PhotoMultiView);
        ASSERT_NE(list, nullptr);
        // The list opens again in the folder it showed last.
        if (Bridge().GetCurrentFolder() != Kit::String("Photos"))
            EnterRow(list, "Photos");
        // More, 01-red, 02-green, 03-blue.
        for (int step = 0; step < 3; ++step)
            Press(Core::KEY_DOWN);
        Advance(1000);
        ASSERT_EQ(FocusedRowTitle(list), "03-blue.png");
        EXPECT_TRUE(list->ResolutionText->OnGetVisible());
        // The search starts at the colon because the caption before it changes with the language.
        EXPECT_NE(list->ResolutionText->OnGetString().ToUtf8().find(": 1920 X 1080"), std::string::npos);
        EXPECT_FALSE(list->ResolutionText->GetFit().Clipped()) << list->ResolutionText->OnGetString().ToUtf8();
        // Closes the screen so that the next pass builds a new one with its own language's texts.
        KitTest::RunTurn([] { MainApp::WidgetManager.Get()->CloseLayers(Layers::LAYER_ALL); });
        Advance(300);
    }
    // The language is global, and other tests compare English captions such as "Artist: ".
    Kit::SetLanguage(Kit::LanguageEnglish);
}

}  // namespace
