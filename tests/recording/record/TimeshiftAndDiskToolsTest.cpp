// The timeshift banner's time bar and trick keys, and the USB disk tools:
// the status rows before and after a speed test, formatting that keeps every
// key and one that cannot start, and a speed test left by exit.

#include "tests/recording/lists/RecordListTestSupport.h"

#include "core/events/MiddlewareEvents.h"
#include "kit/runtime/ClassRegistry.h"
#include "recording/record/RecordStatusDialog.h"
#include "recording/record/TimeshiftStatusDialog.h"
#include "resources/bitmaps/BannerBitmaps.h"

#include <cstring>

#include <string>
#include <vector>

namespace {

using namespace RecordListTest;

// TimeBarOf fits a buffer and a play position into a window and places the marker on a bar 470
// wide. The excess of the buffer over the window is taken off both figures: 2400 buffered in 1800
// loses 600, so position 2100 becomes 1500. The marker is then 470 * 1500 / 1800 + 12, in whole
// numbers 391 + 12 = 403.
TEST(TimeshiftTimeBar, BufferPositionAndMarker)
{
    // The last three rows hold the limits. A full bar would give 470 + 12 = 482 and is held at
    // 470. With 1800 buffered in 1000 the excess is 800, so position 100 becomes -700: the
    // position stays negative while the marker stops at 0. A window of 0 must not reach the
    // division.
    const struct {
        int32_t buffered, position, window;
        int32_t showBuffered, showPosition, marker;
    } cases[] = {
        {600, 600, 1800, 600, 600, 470 * 600 / 1800 + 12},       // a third buffered
        {2400, 2100, 1800, 1800, 1500, 470 * 1500 / 1800 + 12},  // 40 minutes in a 30-minute window
        {1800, 1800, 1800, 1800, 1800, 470},                     // a full bar: the marker at the right edge
        {1800, 100, 1000, 1000, -700, 0},                        // a position cut off the window's start
        {600, 300, 0, 0, -300, 0},                               // no window length
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.buffered) + " " + std::to_string(c.position));
        const Record::TimeBar bar = Record::TimeBarOf(c.buffered, c.position, c.window, 470);
        EXPECT_EQ(bar.Buffered, c.showBuffered);
        EXPECT_EQ(bar.Position, c.showPosition);
        EXPECT_EQ(bar.MarkerOffset, c.marker);
    }
    // The setting is an index, and the result is in seconds: 0 gives five minutes, 1 gives thirty,
    // 4 gives four hours. An index on either side of the range gives 0, the window length that the
    // last row above covers.
    const std::vector<int32_t> windows = {Record::TimeshiftWindowOf(0), Record::TimeshiftWindowOf(1),
                                          Record::TimeshiftWindowOf(4), Record::TimeshiftWindowOf(5),
                                          Record::TimeshiftWindowOf(-1)};
    EXPECT_EQ(windows, (std::vector<int32_t> {300, 1800, 14400, 0, 0}));
}

// Registers the dialogs' classes on top of the list fixture and hands middleware events straight
// to a dialog. Keys go through Press instead, except in the trick key test, which calls the
// banner's HandleEvent itself.
class DiskToolsTest : public RecordListFixture {
protected:
    void SetUp() override
    {
        RecordListFixture::SetUp();
        for (const Kit::Class* cls :
             {&Record::TimeshiftStatusDialog::ClassOf(), &Record::USBDiskStatusDialog::ClassOf(),
              &Record::USBDiskFormatDialog::ClassOf(), &Record::USBDiskFormatStatusDialog::ClassOf(),
              &Record::USBSpeedCheckDialog::ClassOf(), &Record::USBSpeedCheckStatusDialog::ClassOf()})
            Kit::RegisterClass(*cls);
        // Zero stands for no speed test so far, which the disk status shows as "---MB/s". A speed
        // left by an earlier test would break that check.
        Settings().LastUSBSpeed = 0;
    }
    // A middleware event as the focused dialog receives it.
    static void Event(Primitives::KeyRoutingForm* dialog, Core::Event* event)
    {
        // Callers pass an event fresh from Kit::New that nothing else holds, so the pin keeps it
        // for the whole turn.
        Kit::Pin<Core::Event> pinned = event;
        KitTest::RunTurn([&] { dialog->HandleEvent(event); });
    }
};

TEST_F(DiskToolsTest, TheTrickKeysGoToTheMiddlewaresTimeshiftKeys)
{
    auto* banner = OpenForm<Record::TimeshiftStatusDialog>();
    ASSERT_NE(banner, nullptr);
    // The order of the rows matters: the last two leave the banner rewinding and then winding
    // forward, and the checks after the loop depend on it.
    const struct {
        int32_t key;
        int32_t code;
    } keys[] = {{Core::KEY_FUNC3, 115},  {Core::KEY_FUNC4, 114},       {Core::KEY_PREVIOUS, 107},
                {Core::KEY_NEXT, 108},   {Core::KEY_PLAY, 102},        {Core::KEY_PAUSE, 104},
                {Core::KEY_REWIND, 109}, {Core::KEY_FAST_FORWARD, 110}};
    for (const auto& k : keys) {
        // The log is compared whole, so the calls made on opening and by the previous key have to
        // go first.
        Forget();
        KitTest::RunTurn([&] {
            Kit::Pin<Core::KeyEvent> key = Kit::New<Core::KeyEvent>();
            key->Initialize(k.key, true);
            // Getting the banner back means that it took the key itself.
            EXPECT_EQ(banner->HandleEvent(key), banner);
        });
        EXPECT_EQ(Sim::TestMode::CallLog("Timeshift_KeyProc"),
                  (std::vector<std::string> {"Timeshift_KeyProc(" + std::to_string(k.code) + ")"}))
            << k.key;
    }
    // The last key winds forward from rewinding: x2 again.
    EXPECT_EQ(banner->PlayState, 3);
    EXPECT_EQ(banner->RateText->OnGetString().ToUtf8(), "x2");
}

TEST_F(DiskToolsTest, TheBannerShowsTheProgrammesRatingTheTunersStateAndItsWindow)
{
    // The shift binds before the or, so the value is 0x30100000.
    constexpr int32_t TvPgWithLanguage = 0x30000000 | 1 << 20;
    const struct {
        const char* Name;
        bool Recording;
        int32_t Rating;
        const char* RatingText;  // null: hidden
        Resources::Bitmap* StateIcon;
    } cases[] = {
        {"timeshifting", false, TvPgWithLanguage, "TV-PG-L", &Bitmaps::BannerTimeshift},
        {"recording, no rating", true, 0, nullptr, &Bitmaps::BannerRecord},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The tuner's state is set before the banner opens, and the same choice at the end of the
        // loop stops it, so the second row starts from an idle tuner.
        ASSERT_EQ(c.Recording ? VELK_RECORDING_START_WITH_TRY(0, 7, 1, 0, 5) : VELK_TIMESHIFT_START_USER(), 0);
        // The rating words the middleware reports for the programme on air.
        VelkChannelRatingBlock block {};
        block.UsRating = c.Rating;
        std::vector<uint8_t> bytes(sizeof block);
        std::memcpy(bytes.data(), &block, sizeof block);
        // The simulated call hands out raw bytes, hence the copy of the block. They must be in
        // place before the banner opens, because the text is checked right after that.
        Sim::TestMode::SetOut("VELK_GetCurrentChannelRatingInfo", 0, bytes);

        auto* banner = OpenForm<Record::TimeshiftStatusDialog>();
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->RatingText->OnGetVisible(), c.RatingText != nullptr);
        if (c.RatingText) {
            EXPECT_EQ(banner->RatingText->OnGetString().ToUtf8(), c.RatingText);
        }
        EXPECT_TRUE(banner->RecordIcon->OnGetVisible());
        EXPECT_EQ(banner->RecordIcon->OnGetBitmap(), c.StateIcon);
        // A new set buffers 30 minutes: the bar spans them.
        EXPECT_EQ(banner->WindowLength, 1800);
        // The two times depend on the clock, so the test asks only that they differ.
        EXPECT_NE(banner->WindowStartText->OnGetString().ToUtf8(), banner->WindowEndText->OnGetString().ToUtf8());
        CloseAll();
        ASSERT_EQ(c.Recording ? VELK_RECORDING_STOP(0) : VELK_TIMESHIFT_STOP_USER(), 0);
    }
}

// The speed travels from the event through the speed test dialog to the disk status, which shows
// it when opened anew.
TEST_F(DiskToolsTest, TheDiskStatusShowsTheLastSpeedTest)
{
    auto* status = OpenForm<Record::USBDiskStatusDialog>();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->Values[3]->OnGetString().ToUtf8(), "---MB/s");
    EXPECT_NE(status->Values[0]->OnGetString().ToUtf8().find("MB"), std::string::npos);
    CloseAll();

    auto* test = OpenForm<Record::USBSpeedCheckStatusDialog>();
    ASSERT_NE(test, nullptr);
    // Opening the dialog is enough to start the test; no key is pressed.
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_USB_Test("), 1u);
    auto* result = Kit::New<Events::PVRPerfStatusEvent>();
    result->Speed = 12;
    Event(test, result);
    EXPECT_EQ(test->ProgressText->OnGetString().ToUtf8(), "Testing is finished.");
    EXPECT_EQ(test->Warning->OnGetString().ToUtf8(), "Read/Write Speed:     12MB/s");
    CloseAll();

    status = OpenForm<Record::USBDiskStatusDialog>();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->Values[3]->OnGetString().ToUtf8(), "12MB/s");
}

TEST_F(DiskToolsTest, ASpeedTestLeftByExitIsAborted)
{
    auto* test = OpenForm<Record::USBSpeedCheckStatusDialog>();
    ASSERT_NE(test, nullptr);
    // The progress line cycles through four texts, one every half second.
    std::vector<std::string> seen;
    // The first text is read after 500 ms, so the cycle is seen from one dot on, and the fourth
    // reading is the text without dots, its trailing blank included.
    for (int i = 0; i < 4; ++i) {
        Advance(500);
        seen.push_back(test->ProgressText->OnGetString().ToUtf8());
    }
    EXPECT_EQ(seen, (std::vector<std::string> {"Testing .", "Testing ..", "Testing ...", "Testing "}));
    // With the log emptied here, the one abort counted below can only come from the exit key.
    Forget();
    Press(Core::KEY_EXIT);
    EXPECT_FALSE(test->IsOpen());
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_USB_Test_Abort"), 1u);
}

TEST_F(DiskToolsTest, FormattingKeepsEveryKeyUntilItsResult)
{
    auto* format = OpenForm<Record::USBDiskFormatStatusDialog>();
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_USB_Format_Start"), 1u);
    // No result has arrived yet, so none of these keys, not even OK, may close the dialog.
    for (int32_t key : {Core::KEY_EXIT, Core::KEY_BACK, Core::KEY_OK, Core::KEY_MENU})
        Press(key);
    EXPECT_TRUE(format->IsOpen());
    EXPECT_FALSE(format->OkButton->OnGetVisible());
    auto* done = Kit::New<Events::PVRUSBFormatEvent>();
    // Status 0 is the success case.
    done->Status = 0;
    Event(format, done);
    EXPECT_EQ(format->ProgressText->OnGetString().ToUtf8(), "Format is successful!");
    // The result does not free the exit key: the dialog stays until OK is pressed, and OK is only
    // now visible.
    Press(Core::KEY_EXIT);
    EXPECT_TRUE(format->IsOpen());
    EXPECT_TRUE(format->OkButton->OnGetVisible());
    Press(Core::KEY_OK);
    EXPECT_FALSE(format->IsOpen());
}

TEST_F(DiskToolsTest, AFormatThatCannotStartFailsAtOnce)
{
    // The dialog starts the format while it opens, so the failing result has to be set beforehand.
    // Any failure text then appears without a PVRUSBFormatEvent.
    Sim::TestMode::SetResult("VELK_USB_Format_Start", 1);
    auto* format = OpenForm<Record::USBDiskFormatStatusDialog>();
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->ProgressText->OnGetString().ToUtf8(), "Format is failed!");
    EXPECT_TRUE(format->OkButton->OnGetVisible());
    EXPECT_EQ(format->OnGetPrevState(), &Record::USBDiskFormatDialog::ClassOf());
    // OK goes back to the question.
    Press(Core::KEY_OK);
    EXPECT_FALSE(format->IsOpen());
    // The question is looked up by its window id, as the OK key opened it and the test holds no
    // pointer to it.
    EXPECT_NE(MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_ConfirmMultiOptionsDialog), nullptr);
}

}  // namespace
