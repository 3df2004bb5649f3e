// The channel entry: the number as it is typed, tuning by number with the
// tuning modes and the single-channel scan, and surfing on the virtual
// clock. The simulated line-up has 2-1, 2-2, 4-1, 4-2, 5-1, 7-1, 7-2, 9-1,
// 11-1, 13-1, 28-1 and the analogue 3 and 6 on the antenna.

#include "facade/ruziriv/Settings.h"
#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "channels/tuning/ChannelOptionDialog.h"
#include "nonmenu/system/ChannelEntry.h"

#include <string>

namespace {

using namespace NonMenuTest;
using namespace ::Core;
using NonMenuSystem::ChannelEntry;

// The dash between the major and the minor number is typed with the dot key.
constexpr int KeyDash = KEY_DOT;

class ChannelEntryTest : public NonMenuFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first and Forget last, so the calls made while preparing the set do
        // not show up in the counts a test checks.
        NonMenuFixture::SetUp();
        Settings().OnSetChannelTuningMode(0);
        Forget();
    }
    RuziRiv::Wrapper& Settings() { return MainApp::Settings(); }
    ChannelEntry* Entry() { return Kit::Cast<ChannelEntry>(Find(WinIDs::WIN_ID_ChannelEntry)); }
    // A closed entry gives "(closed)" instead of a null access, so a comparison fails with a
    // readable text.
    std::string Shown()
    {
        ChannelEntry* entry = Entry();
        return entry ? entry->NumberField->OnGetTextString().ToUtf8() : std::string("(closed)");
    }
    // Presses keys given as text: digits, "-" for the dash key, "+" for
    // channel up, "o" for OK.
    void Type(std::string_view keys)
    {
        // Sends one key after another with no time passing between them on the virtual clock. A
        // character outside the listed ones is skipped silently, so a typing error in a test's key
        // string presses nothing.
        for (char c : keys) {
            if (c >= '0' && c <= '9')
                Dispatch(Key(KEY_0 + (c - '0')));
            else if (c == '-')
                Dispatch(Key(KeyDash));
            else if (c == '+')
                Dispatch(Key(KEY_CHANNEL_UP));
            else if (c == 'o')
                Dispatch(Key(KEY_OK));
        }
    }
    // Gives the tuned channel as major-minor. An analogue channel has minor 0, so the analogue 3
    // reads "3-0", while the number typed for it is just "3".
    std::string Current()
    {
        Structures::VirtualChannel* channel = Settings().GetCurrentChannel();
        return std::to_string(channel->Major) + "-" + std::to_string(channel->Minor);
    }
    // The open parenthesis closes the function name, so calls to functions whose longer names
    // start the same way are not counted.
    size_t Tunes() { return Sim::TestMode::CallCount("VELK_SetChannel("); }
};

TEST_F(ChannelEntryTest, TheNumberKeepsThreeDigitsOnEachSideOfTheDash)
{
    struct Case {
        const char* Keys;
        std::vector<std::string> Shown;  // after each key
    };
    // A fourth digit pushes out the first: 1234 ends as 234. A leading zero gives way to the next
    // digit, so 07 becomes 7, and after the dash 0, 0, 5 shows 0, 0 and then 5. A zero typed alone
    // stays, as in 12-0, and a second dash changes nothing.
    const Case cases[] = {
        {"1234", {"1", "12", "123", "234"}},  {"07", {"0", "7"}},
        {"100", {"1", "10", "100"}},          {"12-005", {"1", "12", "12-", "12-0", "12-0", "12-5"}},
        {"12-0", {"1", "12", "12-", "12-0"}}, {"1-2-", {"1", "1-", "1-2", "1-2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        // One key is sent per pass so that the text is checked in between. Shown therefore needs
        // one entry for each character of Keys; a shorter list would be read past its end.
        for (size_t n = 0; c.Keys[n]; ++n) {
            Type(std::string_view(c.Keys + n, 1));
            EXPECT_EQ(Shown(), c.Shown[n]) << "after key " << n + 1;
        }
        // The next case must start with a fresh entry, or its digits would be added to this
        // number.
        CloseAll();
    }
}

TEST_F(ChannelEntryTest, OKTunesTheNumberByTheTuningMode)
{
    struct Case {
        int32_t Mode;
        const char* Keys;
        const char* Tuned;  // the channel tuned, or "" for none
        bool Open;          // the entry still shows the number
    };
    const Case cases[] = {
        {1, "7o", "7-1", true},                            // the first sub-channel of 7
        {2, "7o", "7-1", true},   {1, "3o", "3-0", true},  // no digital 3: the analogue channel
        {2, "3o", "", false},                              // digital only: 3 has no sub-channel, the entry closes
        {0, "7-2o", "7-2", true}, {1, "4-2o", "4-2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Mode) + " " + c.Keys);
        // Starts from 2-1, which no case expects as its result, so a matching Current() proves
        // that the entry tuned. Forget then drops this SetChannel from the count.
        Settings().SetChannel(2, 1, true, true);
        Settings().OnSetChannelTuningMode(c.Mode);
        Forget();
        Type(c.Keys);
        // An empty Tuned expects no tune at all; any other text expects exactly one, so a second
        // tune for the same OK would fail here.
        EXPECT_EQ(Tunes(), std::string(c.Tuned).empty() ? 0u : 1u);
        if (*c.Tuned) {
            EXPECT_EQ(Current(), c.Tuned);
        }
        EXPECT_EQ(Entry() != nullptr, c.Open);
        CloseAll();
    }
}

TEST_F(ChannelEntryTest, ANumberNotInTheListIsScannedAsAPhysicalChannelOfTheAerial)
{
    struct Case {
        const char* Name;
        int32_t Aerial;  // AntCableIn: 0 antenna, 1 cable
        int32_t AddAnalog;
        const char* Keys;
        const char* Scan;  // the expected discovery call, or "" for none
    };
    // The first argument of the expected call is the typed number and the second follows
    // AddAnalog: 45 with analogue off gives (45, 0, ...). The range depends on the aerial: 200 is
    // refused on cable and 1 on the antenna, while 69 on the antenna still starts a scan.
    const Case cases[] = {
        {"45 on cable", 1, 1, "45o", "VELK_StartChannelDiscovery(45, 1, 1, 1, 0, 0)"},
        {"45 on cable, no analogue", 1, 0, "45o", "VELK_StartChannelDiscovery(45, 0, 1, 1, 0, 0)"},
        {"200 on cable", 1, 1, "200o", ""},
        {"69 on the antenna", 0, 1, "69o", "VELK_StartChannelDiscovery(69, 1, 1, 1, 0, 0)"},
        {"1 on the antenna", 0, 1, "1o", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The medium is chosen by key presses, so it has to come before Forget; otherwise what
        // those presses set off would be counted as the entry's doing.
        ChooseMediumByKeys(c.Aerial);
        Settings().OnSetAddAnalog(c.AddAnalog);
        Forget();
        Type(c.Keys);
        const std::vector<std::string> scans = Sim::TestMode::CallLog("VELK_StartChannelDiscovery");
        if (*c.Scan) {
            // Asserted rather than expected, because the next line reads scans[0] and an empty
            // list has no such element.
            ASSERT_EQ(scans.size(), 1u);
            EXPECT_EQ(scans[0], c.Scan);
            ASSERT_NE(Entry(), nullptr);
            EXPECT_TRUE(Entry()->TuneStarted);
        } else {
            EXPECT_TRUE(scans.empty());
        }
        // Holds for the refused numbers and the scanned ones alike: starting a scan is not itself
        // a tune.
        EXPECT_EQ(Tunes(), 0u);
        // A scan left running would carry over into the next case, which expects its own start or
        // none.
        Settings().AbortSingleChannelScan();
        CloseAll();
    }
}

TEST_F(ChannelEntryTest, AFailedScanStartIsAbortedAndChannelKeysKeepWorking)
{
    ChooseMediumByKeys(1);
    // Makes the start report failure. The entry is then expected to abort once and leave
    // TuneStarted false. That flag matters for the last step: while a tune runs, channel keys are
    // consumed, so a flag left set would swallow the "+".
    Sim::TestMode::SetResult("VELK_StartChannelDiscovery", 1);
    Forget();
    Type("45o");
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_AbortChannelDiscovery"), 1u);
    ASSERT_NE(Entry(), nullptr);
    EXPECT_FALSE(Entry()->TuneStarted);
    Type("+");
    EXPECT_EQ(Tunes(), 1u) << "a channel key still tunes";
}

TEST_F(ChannelEntryTest, OKAfterDigitsTunesAtOnceAndTheNumberStaysOneMoreTimeOut)
{
    Type("4-2");
    // Three seconds is well inside the time-out of about six, so the missing tune shows that
    // digits alone wait, and the tune that follows comes from OK.
    Advance(3000);
    EXPECT_EQ(Tunes(), 0u);
    Type("o");
    EXPECT_EQ(Tunes(), 1u);
    EXPECT_EQ(Current(), "4-2");
    ASSERT_NE(Entry(), nullptr);
    EXPECT_TRUE(Entry()->TuneStarted);
    Type("+");
    EXPECT_EQ(Tunes(), 1u) << "channel keys are consumed while the tune runs";
    // Brackets the time-out, counted from OK: at 5.8 s the number is still shown, at 6.2 s the
    // entry is gone.
    Advance(5800);
    EXPECT_EQ(Shown(), "4-2");
    Advance(400);
    EXPECT_EQ(Entry(), nullptr);
    EXPECT_EQ(Tunes(), 1u) << "the closing time-out tunes nothing more";
}

TEST_F(ChannelEntryTest, TypingStopsTuneAfterTheTimeOut)
{
    Type("7-2");
    // The time-out lies between 5.8 s and 6.2 s after the last key. When it runs out the number is
    // tuned but stays on screen.
    Advance(5800);
    EXPECT_EQ(Tunes(), 0u);
    Advance(400);
    EXPECT_EQ(Current(), "7-2");
    EXPECT_EQ(Shown(), "7-2");
    // The tune starts a second time-out of the same length, and this one closes the entry.
    Advance(6200);
    EXPECT_EQ(Entry(), nullptr);
}

TEST_F(ChannelEntryTest, SurfingTunesTheFirstKeyAtOnceAndTheLastOneWhenTheKeysStop)
{
    // Three presses within 1.5 s: one tune.
    Type("+");
    // The presses fall at 0, 0.5 and 1.0 s. The first tunes at once, and the single tune leaves
    // the set one step on, at 2-2, although three keys were pressed.
    Advance(500);
    Type("+");
    Advance(500);
    Type("+");
    EXPECT_EQ(Tunes(), 1u);
    EXPECT_EQ(Current(), "2-2");
    CloseAll();

    // At 0, 2.0 and 2.5 s: a tune at 0, surf mode from 1.5 s, the shown
    // channel tuned at 4.0 s.
    Forget();
    Type("+");
    // The analogue 3 follows 2-2 in the line-up, hence the minor 0.
    EXPECT_EQ(Current(), "3-0");
    Advance(2000);
    Type("+");
    Advance(500);
    Type("+");
    EXPECT_EQ(Tunes(), 1u) << "surf mode only moves the number";
    ASSERT_NE(Entry(), nullptr);
    EXPECT_TRUE(Entry()->SurfMode);
    // The number surfed to, as the guide-channel table shows it.
    Entry()->NumberField->OnSetTextString("7-1");
    // The last press was at 2.5 s. At 3.9 s nothing more has been tuned; at 4.1 s the shown 7-1
    // has, so the wait is 1.5 s from the last key, not from the first.
    Advance(1400);
    EXPECT_EQ(Tunes(), 1u);
    Advance(200);
    EXPECT_EQ(Tunes(), 2u);
    EXPECT_EQ(Current(), "7-1");
    EXPECT_FALSE(Entry()->SurfMode);
}

TEST_F(ChannelEntryTest, OneChannelKeyAloneClosesTheEntryAfterThreeSeconds)
{
    Type("+");
    // Brackets the closing between 2.9 s and 3.1 s. The count stays at 1, so closing does not tune
    // the same channel again.
    Advance(2900);
    EXPECT_NE(Entry(), nullptr);
    Advance(200);
    EXPECT_EQ(Entry(), nullptr);
    EXPECT_EQ(Tunes(), 1u);
}

TEST_F(ChannelEntryTest, DigitsAfterSurfingLeaveSurfMode)
{
    Type("+");
    // Just past the 1.5 s after which surf mode begins; the digit has to arrive while it is on.
    Advance(1600);
    ASSERT_NE(Entry(), nullptr);
    ASSERT_TRUE(Entry()->SurfMode);
    Type("9");
    EXPECT_FALSE(Entry()->SurfMode);
    EXPECT_EQ(Shown(), "9");
    // This reaches 4.6 s after the channel key, beyond the 3 s at which a lone channel key closes
    // the entry, yet only 3 s after the digit, short of the six-second time-out for typed numbers.
    Advance(3000);
    EXPECT_NE(Entry(), nullptr) << "surf mode's closing no longer runs";
}

TEST_F(ChannelEntryTest, ADismissedEntryTunesNothingLater)
{
    Type("+");
    // Past 1.5 s, so the next "+" only moves the number and leaves a tune waiting for 1.5 s after
    // it.
    Advance(2000);
    Type("+");
    ASSERT_NE(Entry(), nullptr);
    Entry()->NumberField->OnSetTextString("7-1");
    Dispatch(Key(KEY_EXIT));
    EXPECT_EQ(Entry(), nullptr);
    // Runs well past the moment the waiting tune was due. The count of 1 is the first key's tune;
    // a timer that outlived the entry would have tuned 7-1 and made it 2.
    Advance(3000);
    EXPECT_EQ(Tunes(), 1u);
}

TEST_F(ChannelEntryTest, AScanReportWithAnEmptyRingShowsTheNoChannelIndication)
{
    // Every channel taken off the ring as a viewer does: the channel options'
    // Clear button (left to All, down to Clear, OK).
    Kit::Pin<Channels::ChannelOptionDialog> options = OpenFromMenu<Channels::ChannelOptionDialog>();
    ASSERT_NE(options.Get(), nullptr);
    for (int code : {KEY_LEFT, KEY_DOWN, KEY_OK})
        Press(code);
    // The rest means nothing unless the ring is really empty, so the test stops here if the keys
    // did not clear it.
    ASSERT_EQ(Settings().GetNumChannelsInRing(0), 0);
    CloseAll();
    // Opens the entry, so that it is up when the scan report arrives. Forget follows, which leaves
    // the indication asked for by the report as the only one in the log.
    Type("5");
    Forget();
    EXPECT_NE(Dispatch(Kit::New<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS>()), nullptr);
    EXPECT_EQ(Sim::TestMode::CallLog("CHIP_DisplayChannelNumber"),
              (std::vector<std::string> {"CHIP_DisplayChannelNumber(1, 0, 0)"}));
}

}  // namespace
