// The slide show on the virtual clock over the simulated media layer: the
// sample stick's photo folder as its playlist, pictures decoded for real into
// its two canvases, and the status reports its owner sees.

#include "tests/media/wrapper/MediaWrapperTestSupport.h"

#include "core/events/MediaEvents.h"
#include "core/persistent/PersistentData.h"
#include "kit/runtime/Clock.h"
#include "media/data/MediaEvents.h"
#include "media/players/SlideShowAnimator.h"

#include <array>
#include <tuple>

using namespace MediaWrapperTest;

namespace {

using Status = std::array<int32_t, 5>;

// The photo folder's pictures: 01-red, 02-green, 03-blue, 04-tall, 05-broken.
constexpr uint32_t Red = 0xD02020;
constexpr uint32_t Green = 0x20A040;
constexpr uint32_t Blue = 0x2040C0;

class SlideShowTest : public Fixture {
public:
    void SetUp() override
    {
        Fixture::SetUp();
        ASSERT_TRUE(Sim::WriteSampleMedia(Medium("usba")));
        MainApp::PersistentData.Get()->Reset();
        Interval(0);
        Step(0);
        Bridge->RequestBrowseMedium(0, 2);
        Step(100);
        Bridge->RequestBrowseFolder(Bridge->GetMediaItem(0)->Uri, 2);
        Step(100);
        ASSERT_EQ(Bridge->GetCurrentFolder(), Kit::String("Photos"));
        Show = Kit::New<Media::SlideShowAnimator>();
        Show->ImageA = Kit::New<Media::ScalableImage>();
        Show->ImageB = Kit::New<Media::ScalableImage>();
        Show->Playlist = Bridge->SetSlideshowPlaylist();
        ASSERT_EQ(Show->GetTotalItems(), 5);
        Show->OnSetRoot(View.Get());
        // Decoded pictures reach the show as they reach the photo viewer.
        View->OnDispatch = [this](Core::Event* event) {
            if (Kit::Cast<Media::PictureEvent>(event))
                Show->HandleEvent(event);
        };
        View->Events.Clear();
        Sim::TestMode::ClearCallLog();
    }
    void TearDown() override
    {
        View->OnDispatch = nullptr;
        if (Show)
            KitTest::RunTurn([&] { Show->OnSetState(Overlay::Player::StateStopped); });
        // A picture still on its way is locked by the layer until it arrives.
        Step(300);
        Show = Kit::Pin<Media::SlideShowAnimator>();
        MainApp::PersistentData.Get()->Reset();
        Fixture::TearDown();
    }

    static void Interval(int32_t index) { MainApp::PersistentData.Get()->PutInteger("MM_IntervalTime", index); }
    // Moves the layer's and the kit's clocks together, a loop turn every
    // 100 ms (0: one turn).
    void Step(int32_t ms)
    {
        int32_t done = 0;
        do {
            const int32_t step = std::min(100, ms - done);
            KitTest::RunTurn([&] {
                Clock.Advance(step);
                Sim::TestMode::AdvanceClock(step);
            });
            done += step;
        } while (done < ms);
    }
    // The statuses reported since the last call, in order.
    std::vector<Status> Reports()
    {
        std::vector<Status> reports;
        for (Core::Event* event : View->Events)
            if (auto* status = Kit::Cast<Events::StatusEvent>(event))
                reports.push_back(
                    {status->Code, status->SubCode0, status->SubCode1, status->SubCode2, status->SubCode3});
        View->Events.Clear();
        return reports;
    }
    // The colour (0xRRGGBB) at the centre of the picture on screen; 0 when
    // no view shows one.
    uint32_t OnScreen()
    {
        for (Media::ScalableImage* view : {Show->ImageA.Get(), Show->ImageB.Get()}) {
            auto* canvas = Kit::Cast<Graphics::Canvas>(view->OnGetBitmap());
            if (!view->OnGetVisible() || !canvas)
                continue;
            const Resources::PixelBuffer pixels = canvas->Lock();
            const uint32_t argb = pixels.At(pixels.Width / 2, pixels.Height / 2);
            canvas->Unlock();
            return argb & 0xFFFFFF;
        }
        return 0;
    }
    // Opens paused on `position` and lets its picture arrive.
    void OpenOn(int32_t position)
    {
        KitTest::RunTurn([&] { Show->OnSetCurrentUID(position); });
        Step(300);
    }
    int32_t Position() { return Show->CurrentItem ? Show->OnGetCurrentUID() : -1; }

    Kit::ScopedVirtualClock Clock;
    Kit::Pin<Media::SlideShowAnimator> Show;
};

// Near a colour: JPEG is lossy.
::testing::AssertionResult Shows(uint32_t actual, uint32_t expected)
{
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(actual >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > 8)
            return ::testing::AssertionFailure() << std::hex << "shows #" << actual << ", not #" << expected;
    return ::testing::AssertionSuccess();
}

TEST_F(SlideShowTest, OpensPausedOnTheChosenPictureAndNothingBeyondTheList)
{
    OpenOn(1);
    EXPECT_EQ(Show->State, Overlay::Player::StatePaused);
    EXPECT_EQ(Position(), 1);
    EXPECT_TRUE(Shows(OnScreen(), Green));
    // A jump counts as a step forward from nothing.
    EXPECT_EQ(Reports(), (std::vector<Status> {{11, 10, 0, 2, 0}}));
    // The screen saver stays off while a picture shows; the layer hears the state.
    EXPECT_EQ(Sim::TestMode::CallCount("DorvScreenSaverStop"), 1u);
    EXPECT_EQ(Sim::TestMode::CallLog("DorvMediaSetPictureViewerPlaybackState").size(), 1u);

    // A position past the end asks for nothing and keeps the picture.
    KitTest::RunTurn([&] { Show->OnSetCurrentUID(5); });
    Step(300);
    EXPECT_EQ(Sim::TestMode::CallCount("DorvMediaRequestPicture"), 1u);
    EXPECT_EQ(Position(), 1);
    EXPECT_EQ(Show->TargetIndex, -1);

    // Stopping hides the pictures, lets the screen saver run and reports 5.
    KitTest::RunTurn([&] { Show->OnSetState(Overlay::Player::StateStopped); });
    EXPECT_EQ(OnScreen(), 0u);
    EXPECT_EQ(Sim::TestMode::CallCount("DorvScreenSaverStart"), 1u);
    EXPECT_EQ(Reports(), (std::vector<Status> {{5, 0, 0, 0, 0}}));
}

TEST_F(SlideShowTest, NextShowsADecodedPictureAtOnceAndAPendingOneAnIntervalAfterItArrives)
{
    OpenOn(0);
    ASSERT_TRUE(Shows(OnScreen(), Red));
    Reports();
    // Playing at 3 s: the next picture is decoded at once and waits.
    KitTest::RunTurn([&] { Show->OnSetState(Overlay::Player::StatePlaying); });
    EXPECT_EQ(Reports(), (std::vector<Status> {{30, 3, 0, 0, 0}}));
    Step(300);
    ASSERT_FALSE(Show->IsDecodePending());
    EXPECT_TRUE(Shows(OnScreen(), Red));
    KitTest::RunTurn([&] { Show->Next(); });
    Step(0);
    EXPECT_TRUE(Shows(OnScreen(), Green)) << "the decoded picture shows at once";
    EXPECT_EQ(Reports(), (std::vector<Status> {{11, 10, 0, 2, 0}}));

    // Showing green asked for blue at once; Next while it is on its way does
    // nothing until it arrives, and it then waits one interval.
    ASSERT_TRUE(Show->IsDecodePending());
    KitTest::RunTurn([&] { Show->Next(); });
    Step(200);
    EXPECT_TRUE(Shows(OnScreen(), Green));
    Step(2900);
    EXPECT_TRUE(Shows(OnScreen(), Green));
    Step(200);
    EXPECT_TRUE(Shows(OnScreen(), Blue));
    EXPECT_EQ(Reports(), (std::vector<Status> {{11, 10, 0, 3, 0}}));

    // Left alone, the show moves on by itself each interval.
    Step(3300);
    EXPECT_EQ(Position(), 3);
    EXPECT_EQ(Reports(), (std::vector<Status> {{27, 0, 0, 0, 1}}));
}

TEST_F(SlideShowTest, PrevWhileADecodeIsPendingDoesNothing)
{
    OpenOn(2);
    KitTest::RunTurn([&] { Show->Next(); });
    ASSERT_TRUE(Show->IsDecodePending());
    Sim::TestMode::ClearCallLog();
    KitTest::RunTurn([&] { Show->Prev(); });
    EXPECT_EQ(Show->State, Overlay::Player::StatePaused);
    EXPECT_EQ(Sim::TestMode::CallCount("DorvMediaRequestPicture"), 0u);
    Step(300);
    EXPECT_EQ(Position(), 3);
    // Once it is there, Prev steps back and the show stays paused.
    KitTest::RunTurn([&] { Show->Prev(); });
    Step(300);
    EXPECT_EQ(Position(), 2);
    EXPECT_EQ(Show->State, Overlay::Player::StatePaused);
    EXPECT_TRUE(Shows(OnScreen(), Blue));
}

TEST_F(SlideShowTest, TheEndsOfTheListStopWithoutRepeatAndWrapWithIt)
{
    // Repeat off: Next on the last picture keeps it and reports the forward
    // end; Prev on the first reports the backward end and stays paused.
    const struct {
        int32_t From;
        bool Forward;
        int16_t Repeat;
        int32_t Lands;
        std::vector<Status> Reports;
    } cases[] = {
        {4, true, Media::SlideShowAnimator::RepeatOff, 4, {{5, 0, 0, 1, 0}}},
        {0, false, Media::SlideShowAnimator::RepeatOff, 0, {{5, 0, 0, 1, 1}}},
        {4, true, Media::SlideShowAnimator::RepeatAll, 0, {{11, 10, 0, 1, 0}}},
        // The last picture is the damaged one: refused, and current all the same.
        {0, false, Media::SlideShowAnimator::RepeatAll, 4, {{1, 1, 0, 0, 1}, {11, 10, 1, 5, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.From << (c.Forward ? " forward" : " backward") << " repeat "
                                        << c.Repeat);
        KitTest::RunTurn([&] {
            Show->OnSetState(Overlay::Player::StateStopped);
            Show->OnSetRepeat(c.Repeat);
        });
        OpenOn(c.From);
        Reports();
        KitTest::RunTurn([&] { c.Forward ? Show->Next() : Show->Prev(); });
        Step(300);
        EXPECT_EQ(Position(), c.Lands);
        EXPECT_EQ(Show->State, Overlay::Player::StatePaused);
        EXPECT_EQ(Reports(), c.Reports);
    }
}

TEST_F(SlideShowTest, FourTurnsComeBackAndOnlyTheUprightAnglesDecodeAgain)
{
    OpenOn(3);  // 04-tall, 480 x 1280
    ASSERT_EQ(Show->CurrentItem->PictureWidth, 480);
    Sim::TestMode::ClearCallLog();
    const struct {
        int32_t Angle;
        size_t Decodes;
        size_t Turns;
        int32_t Width;
    } turns[] = {{90, 0, 1, 1280}, {180, 1, 2, 480}, {270, 1, 3, 1280}, {0, 2, 3, 480}};
    for (const auto& t : turns) {
        SCOPED_TRACE(t.Angle);
        KitTest::RunTurn([&] { Show->RotatePicture(0); });
        Step(300);
        EXPECT_EQ(Show->CurrentItem->Rotation, t.Angle);
        EXPECT_EQ(Sim::TestMode::CallCount("DorvMediaRequestPicture"), t.Decodes);
        EXPECT_EQ(Sim::TestMode::CallCount("DorvGuiRotateImage"), t.Turns);
        EXPECT_EQ(Show->CurrentItem->PictureWidth, t.Width);
    }
    // Counter-clockwise from upright is 270, turned in place.
    KitTest::RunTurn([&] { Show->RotatePicture(1); });
    EXPECT_EQ(Show->CurrentItem->Rotation, 270);
    EXPECT_EQ(Sim::TestMode::CallLog("DorvGuiRotateImage").back().find("270)") != std::string::npos, true);
    EXPECT_EQ(Position(), 3) << "turning keeps the picture";
}

TEST_F(SlideShowTest, IntervalChangesWhilePlayingAreReportedInSeconds)
{
    // A stored value beyond the table is held to its last entry.
    Interval(9);
    OpenOn(0);
    Reports();
    KitTest::RunTurn([&] { Show->OnSetState(Overlay::Player::StatePlaying); });
    for (int32_t index = 0; index < 6; ++index) {
        Interval(index);
        KitTest::RunTurn([&] { Show->OnSetSpeed(index); });
    }
    std::vector<int32_t> seconds;
    for (const Status& s : Reports())
        if (s[0] == 30)
            seconds.push_back(s[1]);
    EXPECT_EQ(seconds, (std::vector<int32_t> {90, 3, 5, 10, 15, 30, 60}));
    // Index 7 and up, and the same index again, change nothing.
    KitTest::RunTurn([&] {
        Show->OnSetSpeed(7);
        Show->OnSetSpeed(5);
    });
    EXPECT_TRUE(Reports().empty());
}

TEST_F(SlideShowTest, TheSameStateTwiceIsSilent)
{
    OpenOn(0);
    Reports();
    Sim::TestMode::ClearCallLog();
    KitTest::RunTurn([&] {
        Show->OnSetState(Overlay::Player::StatePaused);
        Show->OnSetRepeat(Media::SlideShowAnimator::RepeatOff);
        Show->OnSetRandom(1);
    });
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(Sim::TestMode::CallLog("Dorv").empty());
    // Changes are reported: repeat 14, shuffle 29, pause after play 2.
    KitTest::RunTurn([&] {
        Show->OnSetRepeat(Media::SlideShowAnimator::RepeatAll);
        Show->OnSetRandom(2);
        Show->OnSetState(Overlay::Player::StatePlaying);
        Show->OnSetState(Overlay::Player::StatePaused);
    });
    EXPECT_EQ(Reports(), (std::vector<Status> {{14, 2, 0, 0, 0}, {29, 2, 0, 0, 0}, {30, 3, 0, 0, 0}, {2, 0, 0, 0, 0}}));
}

TEST_F(SlideShowTest, AnUndecodablePictureBecomesCurrentWithItsText)
{
    OpenOn(3);
    Reports();
    KitTest::RunTurn([&] { Show->Next(); });
    Step(300);
    EXPECT_EQ(Position(), 4);
    EXPECT_EQ(Show->CurrentItem->PictureState, 2);
    EXPECT_EQ(Reports(), (std::vector<Status> {{1, 1, 0, 0, 1}, {11, 10, 0, 5, 0}}));
}

}  // namespace
