// Playing back recordings: the texts of the list and the players, deleting a
// recording with its index file, the list coming back on the recording that
// played, stepping and repeating in the full-screen player, pausing under its
// banner, the play options, a device that goes away and a clear-all that
// ends playback.

#include "tests/recording/lists/RecordListTestSupport.h"

#include "core/agent/MessageAgent.h"
#include "core/events/MediaEvents.h"
#include "core/events/MiddlewareEvents.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/ruziriv/DB_RecordPlaybackInfo.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "recording/dialogs/PlayOptionsDialog.h"
#include "recording/dialogs/RecordPlaybackDialog.h"
#include "recording/dialogs/RecordPlaybackFullScreenDialog.h"
#include "recording/playback/PlaybackTexts.h"
#include "resources/winids/WinIDs.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace RecordListTest;
namespace Playback = Record::Playback;

TEST(RecordPlaybackTexts, TimesSizesAndSpeeds)
{
    // 3725 seconds is 1 × 3600 + 2 × 60 + 5, and each field is padded to two digits.
    EXPECT_EQ(Playback::PlayTimeFormat(3725).ToUtf8(), "01:02:05");
    EXPECT_EQ(Playback::PlayTimeFormat(0).ToUtf8(), "00:00:00");
    // Hours are not wrapped at a day or cut to two digits, so 360,000 seconds gives a three-digit
    // hour field.
    EXPECT_EQ(Playback::PlayTimeFormat(100 * 3600).ToUtf8(), "100:00:00");

    const struct {
        // The top two bits choose the unit (0 Byte, 1 KB, 2 MB, 3 GB) and the lower 30 bits hold
        // the number. The shift binds tighter than the |, so 1u << 30 | 1245 is unit 1 with the
        // number 1245.
        uint32_t word;
        const char* text;
    } sizes[] = {
        {1u << 30 | 1245, "File Size: 1,245KB"},
        {999, "File Size: 999Byte"},
        {2u << 30 | 1000000, "File Size: 1,000,000MB"},
        {3u << 30 | 2, "File Size: 2GB"},
        {0, "File Size: 0Byte"},
    };
    // The raw word is streamed so that a failure names the case that broke.
    for (const auto& size : sizes)
        EXPECT_EQ(RuziRiv::Wrapper::FileSizeText(size.word).ToUtf8(), size.text) << size.word;

    // Fast forward pressed again and again from normal play: x2 up to x256,
    // then back to rate 1 with the speed hidden.
    int32_t state = Playback::StatePlay;
    // The rate is a step, not the speed itself: step 1 is normal speed, and the slow checks below
    // show step 3 as 1/4 and step 4 as 1/8, halving with each step.
    int32_t rate = 1;
    std::vector<std::string> shown;
    // Wind updates both state and rate in place, so each press carries on from the one before.
    // Eight presses double the speed from 2 to 256 and the ninth wraps round to normal play, where
    // the text is empty.
    for (int press = 0; press < 9; ++press) {
        Playback::Wind(Playback::StateFastForward, state, rate);
        shown.push_back(Playback::RateText(state, rate).ToUtf8());
    }
    EXPECT_EQ(shown, (std::vector<std::string> {"x2", "x4", "x8", "x16", "x32", "x64", "x128", "x256", ""}));
    // Rewinding after winding forward starts again at x2.
    Playback::Wind(Playback::StateFastBackward, state, rate);
    EXPECT_EQ(Playback::RateText(state, rate).ToUtf8(), "x2");
    EXPECT_EQ(Playback::RateText(Playback::StateSlowForward, 4).ToUtf8(), "x1/8");
    EXPECT_EQ(Playback::RateText(Playback::StateSlowBackward, 3).ToUtf8(), "x1/4");
    // Only the wind and slow states show a speed.
    EXPECT_EQ(Playback::RateText(Playback::StatePlay, 4).ToUtf8(), "");

    // When the text names two devices, usbc is the one taken here. A text that names none falls
    // back to usba.
    EXPECT_EQ(Playback::UsbPath("my usbc and usbd").ToUtf8(), "/mnt/removable/usbc");
    EXPECT_EQ(Playback::UsbPath("stick").ToUtf8(), "/mnt/removable/usba");
}

TEST(RecordPlaybackTexts, OnlyARecordingWithAThreeLetterExtensionHasAnIndexFile)
{
    // The companion swaps a three-letter extension for nav. The empty results cover a name too
    // short to hold one, no extension at all, one of four letters, and a name with nothing before
    // its dot.
    const struct {
        const char* file;
        const char* companion;
    } cases[] = {
        {"/mnt/removable/usbb/rec0001.mpg", "/mnt/removable/usbb/rec0001.nav"},
        {"/mnt/removable/usba/ab", ""},
        {"/mnt/removable/usba/rec0001", ""},
        {"/mnt/removable/usba/show.mpeg", ""},
        {"/mnt/removable/usba/.mpg", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Playback::CompanionFile(c.file).ToUtf8(), c.companion) << c.file;
}

class RecordPlaybackTest : public RecordListFixture {
protected:
    // The base fixture is set up first, then the three dialog classes are registered, before the
    // body of each test runs. The player and the play options are opened by key presses in the
    // dialogs, not by the test itself.
    void SetUp() override
    {
        RecordListFixture::SetUp();
        Kit::RegisterClass(Record::RecordPlaybackDialog::ClassOf());
        Kit::RegisterClass(Record::RecordPlaybackFullScreenDialog::ClassOf());
        Kit::RegisterClass(Record::PlayOptionsDialog::ClassOf());
    }

    // The recordings list on the first disk, with row `row` (0-based) focused.
    Record::RecordPlaybackDialog* OpenList(int32_t row = 0)
    {
        // One more turn runs after the form opens, so that work the opening left for later is done
        // before a test reads the list.
        auto* list = OpenForm<Record::RecordPlaybackDialog>(row);
        KitTest::RunTurn();
        return list;
    }
    template <class Form>
    Form* Open(int32_t winId)
    {
        // A screen that is not open comes out as null, which the tests use as their check that it
        // has closed. Callers therefore look a screen up again after each key that may replace it.
        return Kit::Cast<Form>(MainApp::WidgetManager.Get()->FindForm(winId));
    }
    Record::RecordPlaybackDialog* List()
    {
        return Open<Record::RecordPlaybackDialog>(WinIDs::WIN_ID_RecordPlaybackDialog);
    }
    Record::RecordPlaybackFullScreenDialog* Player()
    {
        return Open<Record::RecordPlaybackFullScreenDialog>(WinIDs::WIN_ID_RecordPlaybackFullscreenDialog);
    }
    // The play options, wherever they are in the view tree.
    static Record::PlayOptionsDialog* FindOptions(Core::Group* group)
    {
        // The search goes depth first and tests each child before descending into it. A child that
        // is not a group casts to null, and the null check in the loop condition ends that branch.
        for (int32_t i = 0; group && i < group->ChildCount(); ++i) {
            if (auto* options = Kit::Cast<Record::PlayOptionsDialog>(group->ChildAt(i)))
                return options;
            if (auto* found = FindOptions(Kit::Cast<Core::Group>(group->ChildAt(i))))
                return found;
        }
        return nullptr;
    }
    Record::PlayOptionsDialog* Options() { return FindOptions(Root); }
    // The index is not checked, so the recordings must be loaded and the index must be below their
    // count.
    static int32_t IdAt(int32_t index) { return Settings().RecordPlaybackList->Events[index]->RecordId; }
    // The recording id and start of every play request since the log was cleared.
    static std::vector<std::pair<int32_t, int32_t>> Plays()
    {
        std::vector<std::pair<int32_t, int32_t>> plays;
        for (const std::string& line : Sim::TestMode::CallLog("VELK_Record_Playback_Play")) {
            // ...("path", id, mode, start)
            const size_t close = line.rfind(')');
            // The arguments are split from the right, because a path may itself contain commas.
            // For ("/a,b.mpg", 12, 0, 90) the three commas found are those before 90, 0 and 12,
            // and the one inside the path is never reached.
            const size_t third = line.rfind(',', close);
            const size_t second = line.rfind(',', third - 1);
            const size_t first = line.rfind(',', second - 1);
            // The text cut out for the id starts with the blank after the comma, which std::stoi
            // skips. The mode between the second and third commas is left out of the result.
            plays.emplace_back(std::stoi(line.substr(first + 1, second - first - 1)),
                               std::stoi(line.substr(third + 1, close - third - 1)));
        }
        return plays;
    }
    // The media layer telling that removable device `code` (242 usba, 243
    // usbb) went away.
    void Removed(int32_t code)
    {
        // This announces the loss and touches nothing on disk, so the recordings' files are still
        // there afterwards and the next case can open them again.
        Kit::Pin<Events::StatusEvent> event = Kit::New<Events::StatusEvent>();
        event->Code = 18;
        event->SubCode0 = 5;
        event->SubCode2 = code;
        Dispatch(event);
    }
    void Status(int32_t value, uint8_t device = 0)
    {
        // The two numbers land in different fields: the device state goes into Status and the
        // playback value into Value2. Status(StatusEnd) thus reports an end with device state 0,
        // while Status(0, 1) reports a device error.
        Kit::Pin<Events::RecordPlaybackStatusEvent> event = Kit::New<Events::RecordPlaybackStatusEvent>();
        event->Status = device;
        event->Value2 = value;
        Dispatch(event);
    }
    void Broadcast(int32_t id, int32_t param)
    {
        // The message is sent inside a turn, so the dialogs have reacted to it by the time the
        // helper returns.
        KitTest::RunTurn(
            [&] { MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(id, nullptr, param), nullptr); });
    }
    // Recordings are named by paths on the device. ResolvePath maps them to where the test run
    // keeps the files, which is what std::filesystem has to be asked about.
    static bool OnDisk(const std::string& file) { return std::filesystem::exists(Kit::ResolvePath(file)); }
};

TEST_F(RecordPlaybackTest, DeletingARecordingRemovesItsFileAndIndexFileOnly)
{
    Record(3);
    // The middle one of three is deleted, so that a recording is left on either side of it.
    Record::RecordPlaybackDialog* list = OpenList(1);
    ASSERT_NE(list, nullptr);
    auto* row = Kit::Cast<ListForm::RecordPlaybackListItem>(list->PlaybackList->OnGetFocus());
    ASSERT_NE(row, nullptr);
    // Name and id are copied out before the deletion, since the list drops the row with its
    // recording and the row must not be read afterwards.
    const std::string name = row->FileName.ToUtf8();
    const int32_t id = row->RecordId;
    const std::string file = std::string(UsbDisk) + "/" + name;
    ASSERT_TRUE(OnDisk(file));
    std::vector<std::string> others;
    // A recording and its index file share their stem, rec0002.mpg and rec0002.nav for example.
    // Comparing stems keeps both out of the files that must survive, where comparing full names
    // would wrongly expect the index file to stay.
    for (const auto& entry : std::filesystem::directory_iterator(Kit::ResolvePath(UsbDisk)))
        if (entry.path().stem() != std::filesystem::path(name).stem())
            others.push_back(entry.path().string());
    // With nothing collected, the loop over the survivors below would pass without checking a
    // file.
    ASSERT_FALSE(others.empty());

    // The message is broadcast directly, with no key press or question before it, so this covers
    // the deletion alone.
    Broadcast(Constants::MSG_DELETE_ITEM, 2);
    EXPECT_FALSE(OnDisk(file));
    EXPECT_FALSE(OnDisk(Playback::CompanionFile(Kit::String::FromUtf8(file)).ToUtf8()));
    for (const std::string& other : others)
        EXPECT_TRUE(std::filesystem::exists(other)) << other;
    RuziRiv::DB_RecordPlaybackInfo* recordings = Settings().RecordPlaybackList;
    // This has to stop the test on a wrong count, because the loop below indexes two entries.
    ASSERT_EQ(recordings->GetNumEvents(), 2);
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_NE(recordings->Events[i]->RecordId, id);
    EXPECT_EQ(Rows<ListForm::RecordPlaybackListItem>(list->PlaybackList).size(), 2u);
}

TEST_F(RecordPlaybackTest, TheListComesBackOnTheRecordingThatPlayedOnce)
{
    Record(6);
    // A player coming back hands over the index of its recording.
    Record::RecordPlaybackDialog* list = OpenList(4);
    ASSERT_NE(list, nullptr);
    auto* row = Kit::Cast<ListForm::RecordPlaybackListItem>(list->PlaybackList->OnGetFocus());
    ASSERT_NE(row, nullptr);
    // The row index counts from 0 and the counter text from 1, so index 4 of six recordings reads
    // 5/6.
    EXPECT_EQ(row->Index, 4);
    EXPECT_EQ(list->CounterText->OnGetString().ToUtf8(), "5/6");
    // The index handed over is used up by the first fill. A later refresh of the same list must
    // not jump back to it, so the focus falls on row 0.
    KitTest::RunTurn([&] { list->UpdateMediaList(); });
    row = Kit::Cast<ListForm::RecordPlaybackListItem>(list->PlaybackList->OnGetFocus());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Index, 0);
}

TEST_F(RecordPlaybackTest, ThePlayerStepsRoundTheRecordingsAndBackToTheList)
{
    Record(5);
    // Opening on the last of five puts the wrap-round one step away: right goes from 4 to 0, and
    // left goes from 0 back to 4.
    OpenList(4);
    Press(Core::KEY_OK);
    Record::RecordPlaybackFullScreenDialog* player = Player();
    ASSERT_NE(player, nullptr);
    // The player takes the place of the list instead of lying on top of it, so the list has to be
    // looked up anew after Back.
    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(player->CurrentIndex, 4);

    // Clearing the log drops the play request that opened the player, leaving just those made by
    // the arrows.
    Forget();
    Press(Core::KEY_RIGHT);
    EXPECT_EQ(player->CurrentIndex, 0);
    Press(Core::KEY_LEFT);
    EXPECT_EQ(player->CurrentIndex, 4);
    // Each step makes exactly one request, and it starts at position 0.
    EXPECT_EQ(Plays(), (std::vector<std::pair<int32_t, int32_t>> {{IdAt(0), 0}, {IdAt(4), 0}}));
    // The banner keeps the file the player was opened with.
    const std::string name = player->FileName.ToUtf8();
    EXPECT_NE(player->Banner->FileNameText->OnGetString().ToUtf8().find(name), std::string::npos);

    Press(Core::KEY_BACK);
    EXPECT_EQ(Player(), nullptr);
    Record::RecordPlaybackDialog* list = List();
    ASSERT_NE(list, nullptr);
    auto* row = Kit::Cast<ListForm::RecordPlaybackListItem>(list->PlaybackList->OnGetFocus());
    ASSERT_NE(row, nullptr);
    // The focus follows the recording the player stood on when Back was pressed, here index 4
    // after one step in each direction.
    EXPECT_EQ(row->Index, 4);
}

TEST_F(RecordPlaybackTest, WithOneRecordingTheArrowsPlayNothing)
{
    // With a single recording, a step in either direction would wrap onto the one already playing.
    // The player must then send no request at all, instead of starting it over.
    Record(1);
    OpenList();
    Press(Core::KEY_OK);
    ASSERT_NE(Player(), nullptr);
    Forget();
    Press(Core::KEY_RIGHT);
    Press(Core::KEY_LEFT);
    EXPECT_TRUE(Plays().empty());
    EXPECT_EQ(Player()->CurrentIndex, 0);
}

TEST_F(RecordPlaybackTest, TheEndOfARecordingFollowsTheRepeatChoice)
{
    Record(3);
    // Choice 1 goes on to the next recording, choice 2 plays the same one again and choice 0
    // leaves the player.
    const struct {
        int32_t repeat;
        int32_t nextIndex;  // -1: back to the list
    } cases[] = {{1, 0}, {2, 2}, {0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.repeat);
        KitTest::RunTurn([&] { Settings().OnSetPlayback_Repeat(c.repeat); });
        // Starting on the last of three makes the choices tell apart: going on from index 2 wraps
        // to 0, repeating stays at 2, and stopping returns to the list on row 2.
        OpenList(2);
        Press(Core::KEY_OK);
        ASSERT_NE(Player(), nullptr);
        Forget();
        Status(Playback::StatusEnd);
        if (c.nextIndex < 0) {
            EXPECT_EQ(Player(), nullptr);
            ASSERT_NE(List(), nullptr);
            auto* row = Kit::Cast<ListForm::RecordPlaybackListItem>(List()->PlaybackList->OnGetFocus());
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->Index, 2);
        } else {
            ASSERT_NE(Player(), nullptr);
            EXPECT_EQ(Player()->CurrentIndex, c.nextIndex);
            // Repeating one recording also needs a fresh request from position 0, so the log holds
            // one entry in both cases that stay in the player.
            EXPECT_EQ(Plays(), (std::vector<std::pair<int32_t, int32_t>> {{IdAt(c.nextIndex), 0}}));
        }
        // Whichever screen the case ended on is closed, so that the next one opens its own list
        // under the new repeat choice.
        CloseAll();
    }
}

TEST_F(RecordPlaybackTest, APausedBannerStaysUpAndTheInfoKeyWaitsForPlay)
{
    Record(2);
    OpenList();
    Press(Core::KEY_OK);
    Record::RecordPlaybackFullScreenDialog* player = Player();
    ASSERT_NE(player, nullptr);
    Record::PlaybackFullScreenBanner* banner = player->Banner;
    EXPECT_FALSE(banner->OnGetVisible());
    Press(Core::KEY_PAUSE);
    EXPECT_TRUE(banner->OnGetVisible());
    EXPECT_EQ(banner->PlayState, Playback::StatePause);
    // Twenty seconds is far longer than the 8.1 seconds after which the banner is gone in normal
    // play below, so a hide timer still running under pause would show up here.
    Advance(20000);
    EXPECT_TRUE(banner->OnGetVisible());
    // In normal play this key shows and hides the banner, as the end of the test checks. Under
    // pause it must leave the banner up.
    Press(Core::KEY_INFO);
    EXPECT_TRUE(banner->OnGetVisible());
    // Play does not hide the banner at once. It lets the hide timer run again, and the banner goes
    // within the next 8.1 seconds.
    Press(Core::KEY_PLAY);
    EXPECT_EQ(banner->PlayState, Playback::StatePlay);
    Advance(8100);
    EXPECT_FALSE(banner->OnGetVisible());
    // Only the banner has timed out; the player underneath goes on.
    EXPECT_NE(Player(), nullptr);
    Press(Core::KEY_INFO);
    EXPECT_TRUE(banner->OnGetVisible());
    Press(Core::KEY_INFO);
    EXPECT_FALSE(banner->OnGetVisible());
}

TEST_F(RecordPlaybackTest, ARecordingWithAResumePointOffersResumeOrTheBeginning)
{
    Record(2);
    // Playing the first recording for a while and going back keeps its
    // position; the list's preview of it, and leaving the list, leave it.
    OpenList();
    Press(Core::KEY_OK);
    ASSERT_NE(Player(), nullptr);
    // The 90 seconds give playback a position above 0 to keep when Back is pressed.
    Sim::TestMode::AdvanceClock(90 * 1000);
    Press(Core::KEY_BACK);
    ASSERT_NE(List(), nullptr);
    Advance(1000);
    Press(Core::KEY_EXIT);
    ASSERT_EQ(List(), nullptr);
    OpenList();
    // The position is read after the list has been opened again, so it is the stored value and not
    // one left over from the player.
    const int32_t resume = Settings().RecordPlaybackList->Events[0]->LastPosition;
    // At 0 there would be no resume point to offer, and the two cases below would expect the same
    // start.
    ASSERT_GT(resume, 0);

    // Resuming has to come first. Starting from the beginning sets the stored position to 0, as
    // the check inside the loop shows, and a recording at 0 has no resume point left for another
    // case.
    const struct {
        bool beginning;
        int32_t start;
    } cases[] = {{false, resume}, {true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beginning);
        ASSERT_NE(List(), nullptr);
        Press(Core::KEY_OK);
        Record::PlayOptionsDialog* options = Options();
        ASSERT_NE(options, nullptr);
        // Resume has the focus when the options open, so OK alone resumes and one step down
        // reaches the other choice.
        EXPECT_EQ(options->OnGetFocus(), options->ResumeButton.Get());
        if (c.beginning)
            Press(Core::KEY_DOWN);
        Forget();
        Press(Core::KEY_OK);
        ASSERT_NE(Player(), nullptr);
        // The start in the request is what tells the two choices apart: the stored position for
        // resume, 0 for the beginning.
        EXPECT_EQ(Plays(), (std::vector<std::pair<int32_t, int32_t>> {{IdAt(0), c.start}}));
        EXPECT_EQ(Settings().RecordPlaybackList->Events[0]->LastPosition, c.start);
        // Back keeps the position where the player stands.
        Press(Core::KEY_BACK);
    }
}

TEST_F(RecordPlaybackTest, ClosedFromOutsideOrByARemovedDeviceTheListAndThePlayerEndPlayback)
{
    Record(2);
    const int32_t viewing = Settings().GetCurrentSource(0);
    // Source 22 is in force while a recordings screen is open. If the viewer were already on it,
    // the check that the former source comes back would prove nothing.
    ASSERT_NE(viewing, 22);
    // The list or the player closed by another screen of its layer (or every
    // layer closing), or a device error from the middleware.
    for (int way = 0; way < 3; ++way) {
        // Way 0 closes the list, way 1 closes the player opened from it, and way 2 leaves the list
        // open and reports a device error.
        SCOPED_TRACE(way);
        OpenList();
        if (way == 1)
            Press(Core::KEY_OK);
        // The list alone already switches the source, before any recording is opened in the
        // player.
        EXPECT_EQ(Settings().GetCurrentSource(0), 22);
        Forget();
        if (way < 2)
            CloseAll();
        else
            Status(0, 1);
        EXPECT_EQ(List(), nullptr);
        EXPECT_EQ(Player(), nullptr);
        // Stop must be sent exactly once on each way out, counted from the Forget above.
        EXPECT_EQ(Sim::TestMode::CallCount("VELK_Record_Playback_Stop"), 1u);
        EXPECT_EQ(Settings().GetCurrentSource(0), viewing);
    }
}

TEST_F(RecordPlaybackTest, PullingTheDiskEndsEveryRecordingsScreenWithItsMessage)
{
    Record(2);
    const int32_t viewing = Settings().GetCurrentSource(0);
    // The first recording gets a resume point, so that OK on it offers the
    // play options.
    OpenList();
    Press(Core::KEY_OK);
    Sim::TestMode::AdvanceClock(90 * 1000);
    Press(Core::KEY_BACK);
    // Without a position above 0, OK on row 0 would open the player and the case for the play
    // options could not be reached.
    ASSERT_GT(Settings().RecordPlaybackList->Events[0]->LastPosition, 0);
    CloseAll();

    enum Screen { ListScreen, PlayerScreen, OptionsScreen };
    // Row 0 has the resume point, so OK there opens the play options. Row 1 has none, so OK there
    // goes straight to the player.
    const struct {
        const char* Name;
        Screen Shown;
        int32_t Row;
        size_t Stops;  // playback stopped on leaving
    } cases[] = {
        {"the list", ListScreen, 1, 1},
        {"the full-screen player", PlayerScreen, 1, 1},
        {"the play options", OptionsScreen, 0, 0},
    };
    // The return type is spelled out because the branches yield pointers to different classes. A
    // null result means that the screen is not open.
    auto open = [&](Screen screen) -> Primitives::KeyRoutingForm* {
        switch (screen) {
        case ListScreen:
            return List();
        case PlayerScreen:
            return Player();
        default:
            return Options();
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenList(c.Row);
        if (c.Shown != ListScreen)
            Press(Core::KEY_OK);
        ASSERT_NE(open(c.Shown), nullptr);
        // Another disk going away leaves the screen alone.
        Removed(243);
        EXPECT_NE(open(c.Shown), nullptr);
        // Counting starts once the screen is up and the other disk has gone, so Stops covers only
        // what the removal of the first disk causes.
        Forget();
        Removed(242);
        EXPECT_EQ(List(), nullptr);
        EXPECT_EQ(Player(), nullptr);
        EXPECT_EQ(Options(), nullptr);
        EXPECT_EQ(Sim::TestMode::CallCount("VELK_Record_Playback_Stop"), c.Stops);
        EXPECT_EQ(Settings().GetCurrentSource(0), viewing);
        EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeDeviceRemoved);
        // This takes the message down too, so that the next case does not start underneath it.
        CloseAll();
    }
}

TEST_F(RecordPlaybackTest, TheFourthFunctionKeyClearsTheListAndGivesTheViewerTheInputBack)
{
    Record(2);
    const int32_t viewing = Settings().GetCurrentSource(0);
    OpenList();
    ASSERT_EQ(Settings().GetCurrentSource(0), 22);
    Press(Core::KEY_FUNC4);
    EXPECT_EQ(List(), nullptr);
    // Not just the list has to be gone: no other window may be left open in front of the viewer.
    EXPECT_TRUE(MainApp::WidgetManager.Get()->Empty());
    EXPECT_EQ(Settings().GetCurrentSource(0), viewing);
}

TEST_F(RecordPlaybackTest, TheInfoPaneShowsTheCaptionsAndRatingOfTheRecordedShow)
{
    // 7-2 shows "Healthy Living" (TV-G) all day without captions; 7-1 has
    // captions.
    for (int32_t minor : {2, 1}) {
        ASSERT_EQ(VELK_RECORDING_START_WITH_TRY(0, 7, minor, 0, 5), 0);
        // Each recording is given ten minutes on the clock between its start and its stop.
        Sim::TestMode::AdvanceClock(10 * 60 * 1000);
        ASSERT_EQ(VELK_RECORDING_STOP(0), 0);
    }
    const struct {
        int32_t Minor;
        bool Captions;
        const char* Rating;  // null: whatever 7-1 had on air
    } cases[] = {{2, false, "TV-G"}, {1, true, nullptr}};
    // The list is opened once just to load the recordings, because the search below reads them
    // from the settings.
    ASSERT_NE(OpenList(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Minor);
        // The order of the recordings is not taken for granted; the row is found by its channel.
        // The bound of 2 keeps the search inside the list, and a miss fails the check after it.
        int32_t row = 0;
        while (row < 2 && Settings().RecordPlaybackList->Events[row]->ChannelMinor != c.Minor)
            ++row;
        ASSERT_LT(row, 2);
        // The row to focus is handed over when the list opens, so the list is closed and opened
        // again for each case.
        CloseAll();
        Record::RecordPlaybackDialog* list = OpenList(row);
        ASSERT_NE(list, nullptr);
        Press(Core::KEY_INFO);
        Record::RecordShowInfo* pane = list->InfoPane;
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->CCIcon->OnGetVisible(), c.Captions);
        if (c.Rating) {
            EXPECT_TRUE(pane->RatingTextView->OnGetVisible());
            EXPECT_EQ(pane->RatingTextView->OnGetString().ToUtf8(), c.Rating);
        }
    }
}

}  // namespace
