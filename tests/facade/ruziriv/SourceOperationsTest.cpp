// Input and channel changes through the settings object over the simulated
// set: 3D left, the parental lock evaluated again, the history recorded, the
// digital-only tuning mode; the channel record reader and the inputs' labels
// and flags kept in the settings file.

#include "facade/ruziriv/SettingsTestSupport.h"

#include "core/events/MiddlewareEvents.h"
#include "platform/velk/Velk.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The tests put the simulated set in a state with direct VELK_ calls, drop the record of those
// calls with Forget(), and then act through Settings. Calls() gives the recorded calls whose names
// begin with its argument, and Clock drives the timers, so no test waits in real time.
class SourceOperationsTest : public SettingsTest::Fixture {
protected:
    // The history, oldest first, as "kind:source:what" texts (what is the
    // channel, the input's label or the device's name).
    std::vector<std::string> History()
    {
        std::vector<std::string> entries;
        // Entries are numbered from 1 up to and including GetHistoryNum().
        for (int32_t n = 1; n <= Settings->History->GetHistoryNum(); ++n) {
            Structures::HistoryInfo* entry = Settings->History->GetHistory(n);
            std::string text = std::to_string(entry->Type) + ":";
            // An entry is described by whichever of its three records is set. Channel 7-1 on
            // source 0 becomes "0:0:7.1 KABC-HD digital", input 1 becomes "1:1:CVBS".
            if (auto* channel = entry->ChannelInfo.Get())
                text += std::to_string(channel->Source) + ":" + std::to_string(channel->Channel->Major) + "." +
                        std::to_string(channel->Channel->Minor) + " " + channel->Name.ToUtf8() +
                        (channel->IsDigital ? " digital" : "");
            if (auto* input = entry->SourceInfo.Get())
                text += std::to_string(input->Source) + ":" + input->Label.ToUtf8();
            if (auto* device = entry->CECInfo.Get())
                text += std::to_string(device->Source) + ":" + device->Name.ToUtf8();
            entries.push_back(text);
        }
        return entries;
    }

    // The panel in 3D: the middleware reports a frame-packed input shown in 3D.
    static void Report3D()
    {
        // This replaces the answer to the status query and leaves the simulated set's own mode
        // alone, so the code under test has to learn of 3D by asking.
        Sim::TestMode::SetResult("VELK_3DTV_GetVideoStatus", 0);
        for (size_t out = 0; out < 3; ++out)
            Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", out, 5);
    }

    static int32_t ParentalLocksState()
    {
        // Starts at 0, so a query that fails matches neither the 1 the tests set nor the 2 they
        // expect.
        int32_t state = 0;
        VELK_GetParentalLocksState(&state);
        return state;
    }

    // Goes to the middleware directly, so Settings records neither a last channel nor a history
    // entry. A failed ASSERT here leaves only this helper; the test itself goes on, marked as
    // failed.
    void Tune(int32_t major, int32_t minor) { ASSERT_EQ(VELK_SetChannel(0, VelkChannel {major, minor}), 0); }
};

TEST_F(SourceOperationsTest, SelectingTheShownSourceKeepsTheThreeDStateButResetsAndRecords)
{
    ASSERT_EQ(VELK_SetSource(0, 1), 0);
    // State 1 is the starting point from which a new evaluation of the locks is seen: it has to
    // read 2 after the change.
    ASSERT_EQ(VELK_SetParentalLocksState(1), 0);
    Settings->RecordLastChannel(4, 1);
    Settings->ReturnPoint = Kit::New<Structures::VirtualChannel>(-1, 15);
    Forget();

    Settings->SetSource(0, 1);
    EXPECT_THAT(Calls("VELK_3DTV"), IsEmpty());
    EXPECT_THAT(Calls("VELK_SetSource"), ElementsAre("VELK_SetSource(0, 1)"));
    // A major number of -1 means that no last channel is held. The return point set above is a
    // separate value and must survive the reset.
    EXPECT_EQ(Settings->LastChannel->Major, -1);
    ASSERT_TRUE(Settings->ReturnPoint);
    EXPECT_EQ(Settings->ReturnPoint->Minor, 15);
    EXPECT_EQ(ParentalLocksState(), 2);

    // An input passed through quickly stays out of the history.
    Clock.Advance(4999);
    EXPECT_THAT(History(), IsEmpty());
    // The entry is written 5000 ms after the change: nothing at 4999, and the entry with the next
    // millisecond.
    Clock.Advance(1);
    EXPECT_THAT(History(), ElementsAre("1:1:CVBS"));
}

TEST_F(SourceOperationsTest, AnotherSourceLeavesThreeDAndItsViewingLimit)
{
    OpenStore();
    ASSERT_EQ(VELK_SetSource(0, 15), 0);
    // The viewing limit has to be enabled and partly used up, or the zeros checked below would
    // hold without any reset.
    Settings->OnSetThreeD_EnableTimer(1);
    Settings->Accumulated3DTime = 20;
    Report3D();
    Forget();

    Settings->SetSource(0, 1);
    // Both the state and the mode kept by the 3D setup have to go back, as do the time used, the
    // time left and the application timer.
    EXPECT_EQ(Settings->Setup3D->State, RuziRiv::Setup3D::State2D);
    EXPECT_EQ(Settings->Setup3D->Mode, 1);
    EXPECT_EQ(Settings->Accumulated3DTime, 0);
    EXPECT_EQ(Settings->Remain3DTime, 0);
    EXPECT_EQ(Settings->GetApplicationTimer(RuziRiv::Wrapper::APPTIMER_ID_3D), 0);
    // The source change itself takes the panel out of 3D.
    EXPECT_THAT(Calls("VELK_3DTV_Set"), ElementsAre("VELK_3DTV_Set3DLRReverse(0)"));
    EXPECT_THAT(Calls("VELK_SetSource"), ElementsAre("VELK_SetSource(0, 1)"));
}

TEST_F(SourceOperationsTest, OutOfThreeDAnotherSourceStopsTheContinualCount)
{
    OpenStore();
    Settings->OnSetThreeD_EnableTimer(1);
    // No 3D status is reported in this test, so the source change finds the set in 2D with the
    // count still running.
    Settings->Start3DContinualTimer();
    Clock.Advance(60000);
    // The count starts at 15 minutes and drops by one for each 60000 ms.
    ASSERT_EQ(Settings->Remain3DContinualTime, 14);

    Settings->SetSource(0, 1);
    EXPECT_EQ(Settings->Remain3DContinualTime, 0);
    // The viewing limit is not reset by that.
    EXPECT_EQ(Settings->Remain3DTime, 29);
    // The viewing limit goes on from 29 to 29 - 15 = 14, while the stopped count stays at 0 and
    // does not start again or go below it.
    Clock.Advance(15 * 60000);
    EXPECT_EQ(Settings->Remain3DContinualTime, 0);
    EXPECT_EQ(Settings->Remain3DTime, 14);
}

TEST_F(SourceOperationsTest, WithTheStreamingApplicationInFrontOnlyTheReturnSourceIsSet)
{
    Kit::Pin<FacadeTest::RecordingRoot> root = Kit::New<FacadeTest::RecordingRoot>();
    // A root being set while TZ707Active is false is what holds the change back here; taking the
    // root away again is enough to let the same change through.
    Settings->Root = root.Get();
    Settings->TZ707Active = false;
    Settings->RecordLastChannel(4, 1);
    Forget();

    Settings->SetSource(0, 15);
    // This is the full list of calls, so neither the source nor the locks nor 3D were touched. The
    // last channel is kept as well, and no history entry is waiting to appear later.
    EXPECT_THAT(Calls(), ElementsAre("VELK_SetBack2TVSourceID(15)"));
    EXPECT_EQ(Settings->LastChannel->Major, 4);
    Clock.Advance(5000);
    EXPECT_THAT(History(), IsEmpty());

    // Without a root the change goes ahead.
    Settings->Root = nullptr;
    Settings->SetSource(0, 15);
    EXPECT_THAT(Calls("VELK_SetSource"), ElementsAre("VELK_SetSource(0, 15)"));
}

TEST_F(SourceOperationsTest, EachTunerKeepsOnlyItsOwnKindOfChannelEntries)
{
    ASSERT_EQ(VELK_SetSource(0, 0), 0);
    Tune(7, 1);
    Settings->SetSource(0, 0);
    Clock.Advance(5000);
    EXPECT_THAT(History(), ElementsAre("0:0:7.1 KABC-HD digital"));

    Settings->SetSource(0, 29);
    Clock.Advance(5000);
    // Still one entry: the one for source 29 (kind 5) has pushed out the channel of source 0 (kind
    // 0).
    ASSERT_EQ(History().size(), 1u);
    EXPECT_TRUE(History()[0].starts_with("5:29:"));

    Settings->SetSource(0, 1);
    Clock.Advance(5000);
    Settings->SetSource(0, 0);
    Clock.Advance(5000);
    // Going back to source 0 removes the entry of kind 5 in turn. The input's entry is of neither
    // tuner kind and stays, so two are left, the older first.
    ASSERT_EQ(History().size(), 2u);
    EXPECT_EQ(History()[0], "1:1:CVBS");
    EXPECT_TRUE(History()[1].starts_with("0:0:"));
}

TEST_F(SourceOperationsTest, ATunedChannelLeavesThreeDAndIsRecordedAtOnce)
{
    ASSERT_EQ(VELK_SetSource(0, 0), 0);
    ASSERT_EQ(VELK_SetParentalLocksState(1), 0);
    // The lock timer, the used time and the reported 3D status together give the channel change
    // something to undo.
    Settings->Start3DLockTimer();
    Settings->Accumulated3DTime = 30;
    Report3D();
    // With true the entry waits out the 5000 ms delay before it appears; tests that need it at
    // once pass false.
    Settings->History->AddHistory(Settings->NewSourceHistory(1), true);
    Forget();

    EXPECT_EQ(Settings->SetChannelApi(0, 4, 1), 0);
    // Unlike a source change, which makes just the first of these calls, a channel change must
    // switch the panel back itself: the eyes' order, then the mode, then the output.
    EXPECT_THAT(Calls("VELK_3DTV_Set"),
                ElementsAre("VELK_3DTV_Set3DLRReverse(0)", "VELK_3DTV_SetMode(1)", "VELK_3DTV_SetOutput(0)"));
    EXPECT_THAT(Calls("VELK_SetChannel"), ElementsAre(testing::StartsWith("VELK_SetChannel(0")));
    EXPECT_EQ(Settings->Accumulated3DTime, 0);
    EXPECT_EQ(ParentalLocksState(), 2);
    // The waiting input entry is dropped for the channel.
    EXPECT_THAT(History(), ElementsAre("0:0:4.1 KNBC-HD digital"));
    // Once the delay has passed, the list is the same. This shows that the waiting entry was
    // cancelled and not merely late.
    Clock.Advance(5000);
    EXPECT_THAT(History(), ElementsAre("0:0:4.1 KNBC-HD digital"));

    // A channel the middleware does not know is recorded without a name.
    Sim::TestMode::ClearProgram();
    Settings->SetChannelApi(0, 99, 9);
    // The blank at the end is the separator before an empty name. The " digital" mark is missing
    // too, as no record told of the channel.
    EXPECT_THAT(History(), Contains("0:0:99.9 "));
}

// The mode alone does not refuse: mode 2 rejects 3-0 and accepts 4-1, and mode 1 accepts the same
// 3-0.
TEST_F(SourceOperationsTest, DigitalOnlyTuningRefusesAnAnalogueLastChannel)
{
    OpenStore();
    Settings->OnSetAntCableIn(0);
    const struct {
        int32_t Mode;
        int32_t LastMajor, LastMinor;
        bool Refused;
    } cases[] = {
        {2, 3, 0, true},   // analogue
        {2, 4, 1, false},  // digital
        {1, 3, 0, false},  // every channel may be tuned
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Mode) + " " + std::to_string(c.LastMajor));
        Settings->OnSetChannelTuningMode(c.Mode);
        // The current channel has to differ from the last one in each case, so that going back is
        // a real change.
        Tune(2, 1);
        // Clears what the case before left behind, so that the pair recorded next is the one
        // tried.
        Settings->ResetLastChannel();
        Settings->RecordLastChannel(c.LastMajor, c.LastMinor);
        // Nothing captured yet: the last channel is the target.
        Settings->LastChannelArmed = false;
        // Must come after Tune(), which makes a VELK_SetChannel call of its own that would spoil
        // the counts below.
        Forget();
        const int32_t result = Settings->SetLastChannel();
        if (c.Refused) {
            // 6 is the answer for a refusal, and it is given before the middleware is asked to
            // tune.
            EXPECT_EQ(result, 6);
            EXPECT_THAT(Calls("VELK_SetChannel"), IsEmpty());
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(Calls("VELK_SetChannel").size(), 1u);
        }
    }
}

TEST_F(SourceOperationsTest, DigitalOnlyTuningWalksTheAntennaRingByItsDigitalChannels)
{
    OpenStore();
    Settings->OnSetChannelTuningMode(2);
    Settings->OnSetAntCableIn(0);
    ASSERT_EQ(VELK_AddChannelToRing(0, -1, -1), 0);
    // From 2-2 up the antenna line-up, 3-0 (analogue) is passed over.
    Kit::Pin<Structures::VirtualChannel> next = Settings->GetNextChannel(0, 2, 2);
    // The step is the same in both directions: 2-2 leads up to 4-1, and 4-1 leads back down to
    // 2-2.
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Major, 4);
    EXPECT_EQ(next->Minor, 1);
    Kit::Pin<Structures::VirtualChannel> prev = Settings->GetPrevChannel(0, 4, 1);
    ASSERT_TRUE(prev);
    EXPECT_EQ(prev->Major, 2);
    EXPECT_EQ(prev->Minor, 2);

    // The ring is not filled again, yet 3-0 is now found after 2-2. The mode is therefore applied
    // while walking the ring and not when channels are put into it.
    Settings->OnSetChannelTuningMode(1);
    next = Settings->GetNextChannel(0, 2, 2);
    EXPECT_EQ(next->Major, 3);
    EXPECT_EQ(next->Minor, 0);
}

TEST_F(SourceOperationsTest, TheChannelRecordIsReadWithinItsFields)
{
    Kit::Pin<Structures::ChannelData> info = Settings->GetChannelInfo(7, 1);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->Valid);
    EXPECT_TRUE(info->IsDigital);
    EXPECT_EQ(info->Name, Kit::String("KABC-HD"));
    EXPECT_EQ(info->Major, 7);
    EXPECT_EQ(info->Minor, 1);

    // A name that fills its 40 bytes without a terminator stays in its field.
    VelkChannelInfo record {};
    // All 40 bytes are used, so there is no zero to stop at. A reader that looked for one would
    // run on into the fields that follow.
    std::memset(record.Name, 'N', sizeof record.Name);
    record.Hidden = 1;
    record.StatusFlag = 1;
    record.Locked = 1;
    // The two bytes differ, so a value read with its bytes swapped or cut to one byte would not
    // match.
    record.InfoWord = 0x1234;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    // The answer is given as the raw bytes of the record, so the reader has to take it apart by
    // the middleware's own layout.
    Sim::TestMode::SetOut("VELK_GetChannelInfo", 0, std::vector<uint8_t>(bytes, bytes + sizeof record));
    info = Settings->GetChannelInfo(7, 1);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Name.Length(), 40);
    EXPECT_EQ(info->Hidden, 1);
    EXPECT_EQ(info->StatusFlag, 1);
    EXPECT_EQ(info->Locked, 1);
    EXPECT_EQ(info->InfoWord, 0x1234);

    Sim::TestMode::ClearProgram();
    // Clearing the program takes away the prepared record; for an unknown channel the result is
    // then null and not an empty record.
    EXPECT_FALSE(Settings->GetChannelInfo(99, 9));
}

TEST_F(SourceOperationsTest, ASingleDigitNumberStandsForItsMinusTwoChannel)
{
    EXPECT_EQ(Settings->VerifySingleDigitChannel(5, 1), Kit::String("5"));
    EXPECT_EQ(Settings->VerifySingleDigitChannel(3, 0), Kit::String("3"));
    // 3-(-2) with its flag set, 3-0 (out of the channel ring) without.
    ASSERT_EQ(VELK_RemoveChannelFromRing(0, 3, 0), 0);
    VelkChannelInfo record {};
    record.StatusFlag = 1;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    // The last argument limits the prepared answer to one call. The first query, for 3-(-2), sees
    // the flag; the next one, for 3-0, gets the simulated set's own answer without it.
    Sim::TestMode::SetResult("VELK_GetChannelInfo", 0, 1);
    Sim::TestMode::SetOut("VELK_GetChannelInfo", 0, std::vector<uint8_t>(bytes, bytes + sizeof record), 1);
    EXPECT_EQ(Settings->VerifySingleDigitChannel(3, 0), Kit::String("3.-2"));
}

TEST_F(SourceOperationsTest, LabelsAndHiddenFlagsLiveInTheSettingsFile)
{
    // Without a store: empty and 0, nothing kept.
    EXPECT_FALSE(Settings->SetSourceLabel(3, "Game"));
    EXPECT_TRUE(Settings->GetSourceLabel(3).IsEmpty());
    EXPECT_EQ(Settings->GetSourceDisableValue(3), 0);
    EXPECT_EQ(Settings->GetCBListsNum(), 0);

    // From here on the same calls are answered from the file, where the label of input 3 is kept
    // under "Source3Label".
    OpenStore();
    EXPECT_TRUE(Settings->SetSourceLabel(3, "Game"));
    EXPECT_TRUE(Settings->SetSourceCustomLabel(3, "Console"));
    Settings->SetSourceDisable(12, 1);
    EXPECT_EQ(Store->GetString("Source3Label"), Kit::String("Game"));
    EXPECT_EQ(Settings->GetSourceCustomLabel(3), Kit::String("Console"));
    EXPECT_TRUE(Settings->GetSourceDisable(12));
    EXPECT_FALSE(Settings->GetSourceDisable(1));
    // Written at once, while the label is still "Game"; the entry added further down has to take
    // its place.
    Settings->History->AddHistory(Settings->NewSourceHistory(3), false);

    // Text the file cannot hold (a ">" would break its lines, a character
    // beyond 8 bits would turn into another) is refused, and the answer
    // says so.
    for (const char* refused : {"a>b", "a\nb", "Do\xc4\x9fu"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(Settings->SetSourceLabel(3, Kit::String::FromUtf8(refused)));
        EXPECT_FALSE(Settings->SetSourceCustomLabel(3, Kit::String::FromUtf8(refused)));
        // A refusal leaves the stored text as it was, instead of cutting or emptying it. In the
        // last sample the bytes C4 9F are one character, U+011F or 287, above the limit of 255.
        EXPECT_EQ(Settings->GetSourceLabel(3), Kit::String("Game"));
        EXPECT_EQ(Settings->GetSourceCustomLabel(3), Kit::String("Console"));
    }
    // An 8-bit accented letter is kept.
    EXPECT_TRUE(Settings->SetSourceCustomLabel(3, "Télé"));
    // The letter is U+00E9, or 233, and so fits in 8 bits.
    EXPECT_EQ(Settings->GetSourceCustomLabel(3), Kit::String("Télé"));

    // Empty text is accepted, unlike the samples above, and clears the label.
    EXPECT_TRUE(Settings->SetSourceLabel(3, ""));
    EXPECT_TRUE(Settings->GetSourceLabel(3).IsEmpty());
    Settings->History->AddHistory(Settings->NewSourceHistory(3), false);
    // One entry remains for input 3, with its default name in place of the cleared label. The
    // custom label is still set but is not used here.
    EXPECT_THAT(History(), ElementsAre("1:3:CVBS/SVideo 3"));

    Store->PutInteger("CBListMask", 0x1FF);
    // 0x1FF has nine bits set and the answer is 8, so this is not a plain count of the mask's
    // bits.
    EXPECT_EQ(Settings->GetCBListsNum(), 8);
}

TEST_F(SourceOperationsTest, SharedAudioInputs)
{
    // Input 5 and input 21 follow the side setting, input 12 the rear one. Input 13 follows the
    // rear setting in series 0, but in series 1 it is selected when rear is 0, and with rear at 1
    // input 18 is selected instead. In series 3 the side setting selects input 18.
    const struct {
        int32_t Source;
        int32_t Side, Rear, Series;
        bool Selected;
    } cases[] = {
        {5, 1, 0, 0, true},  {5, 0, 0, 0, false},  {12, 0, 1, 0, true},  {12, 1, 0, 0, false},
        {21, 1, 0, 0, true}, {21, 0, 1, 0, false}, {13, 0, 1, 1, false}, {13, 0, 1, 0, true},
        {13, 0, 0, 1, true}, {18, 0, 1, 1, true},  {18, 1, 0, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Source);
        // All three settings are written for each row, so no row depends on the one before it.
        Settings->OnSetSideSharedAudio(c.Side);
        Settings->OnSetRearSharedAudio(c.Rear);
        Settings->OnSetSeriesType(c.Series);
        EXPECT_EQ(Settings->IsAudioSelectedSource(c.Source), c.Selected);
    }
}

// Offers what it is given and accepts nothing, so the offers can be counted.
class CountingAgent : public Agent::EventAgent {
    KIT_CLASS(Test, CountingAgent, Agent::EventAgent)
public:
    bool HandleEvent(Core::Event*) override
    {
        // The tests compare this count with 0, so it matters whether the event was offered at all,
        // not how often.
        ++Offers;
        return true;
    }
    int Offers = 0;
};

TEST_F(SourceOperationsTest, AClosedBarLetsTheKeptWarningBeShownAgain)
{
    ASSERT_EQ(VELK_SetSource(0, 0), 0);
    // Source 0 and channel 7-1 are what the rows' events are compared with: a warning for 4-1 or
    // for source 15 is out of date and must not come back.
    Tune(7, 1);
    Kit::Pin<CountingAgent> agent = Kit::New<CountingAgent>();
    Settings->OnSetEventAgent(agent);

    const struct {
        bool Channel;
        int32_t Major, Source, Status;
        bool Offered;
    } cases[] = {
        {true, 7, 0, 1, true},      // no signal on the current channel
        {true, 7, 0, 0, false},     // acquired: nothing to show
        {true, 4, 0, 1, false},     // another channel
        {false, 0, 0, 0x11, true},  // no signal on the current source
        {false, 0, 0, 0x10, false}, {false, 0, 15, 0x11, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Channel) + " " + std::to_string(c.Status));
        if (c.Channel) {
            auto* event = Kit::New<Events::VELK_EVENT_CHANNEL_ACQUIRED>();
            event->Channel->Major = c.Major;
            event->Channel->Minor = 1;
            event->Status = c.Status;
            // Marks the event as already shown. It stays with the agent, and only a cleared mark
            // lets it be offered again.
            event->Handled = true;
            event->Spare = 2;
            agent->InsertEvent(event);
        } else {
            auto* event = Kit::New<Events::VELK_EVENT_SOURCE_ACQUIRED>();
            event->Source = c.Source;
            event->Status = c.Status;
            event->Handled = true;
            event->Spare = 2;
            agent->InsertEvent(event);
        }
        // Inserting an event may already have started the retry timer. It is stopped and the count
        // set to 0, so that any offer below comes from ResumeSignalEvent().
        agent->RetryTimer->OnSetEnabled(false);
        agent->Offers = 0;

        Settings->ResumeSignalEvent();
        // The offer is made by the retry timer and not within the call, so its first interval has
        // to pass.
        Clock.Advance(Agent::EventAgent::RetryBeginMs);
        EXPECT_EQ(agent->Offers > 0, c.Offered);
        auto* kept = agent->GetMainWindowAcquiredEvent();
        // The kept event is of the kind inserted in this row, which makes the cast valid. Its mark
        // has to be cleared exactly when the event was offered, and left alone otherwise.
        const bool handled = c.Channel ? static_cast<Events::VELK_EVENT_CHANNEL_ACQUIRED*>(kept)->Handled
                                       : static_cast<Events::VELK_EVENT_SOURCE_ACQUIRED*>(kept)->Handled;
        EXPECT_EQ(handled, !c.Offered);
    }

    // Without an event agent nothing happens.
    Settings->OnSetEventAgent(nullptr);
    Settings->ResumeSignalEvent();
}

}  // namespace
