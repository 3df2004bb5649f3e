// The facade's channel family over the simulated set: tuning and what it
// reports to the root, the channel ring, channel information and the scans.
// The simulated line-up has channels 2-1 and 2-2 on physical channel 28 and
// 7-1 and 7-2 on physical channel 7, all in ring 0; source 0 is the tuner and
// source 15 an HDMI input.

#include "facade/FacadeTestSupport.h"

#include "core/events/MiddlewareEvents.h"
#include "platform/velk/Velk.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Acquired = Events::VELK_EVENT_CHANNEL_ACQUIRED;

// Starts each test with window 0 on the tuner at channel 2-1 and a recording root in place of the
// real one. The start is set directly in the middleware, past the facade, so the facade has no
// last channel yet and LastChannel reads -1 until a tuning records one.
class WrapperChannelTest : public FacadeTest::WrapperFixture {
protected:
    void SetUp() override
    {
        WrapperFixture::SetUp();
        Facade->Root = TheRoot.Get();
        ASSERT_EQ(VELK_SetSource(0, 0), 0);
        ASSERT_EQ(VELK_SetChannel(0, VelkChannel {2, 1}), 0);
        Forget();
    }

    void TearDown() override
    {
        TheRoot = nullptr;
        WrapperFixture::TearDown();
    }

    // The channel-acquired events the root received, as {status, window}.
    std::vector<std::pair<int32_t, int32_t>> Statuses()
    {
        // The cast gives null for other event types, so those are passed over and just the
        // channel-acquired ones are listed, in order of arrival.
        std::vector<std::pair<int32_t, int32_t>> statuses;
        for (Core::Event* event : TheRoot->Received)
            if (auto* acquired = Kit::Cast<Acquired>(event))
                statuses.emplace_back(acquired->Status, acquired->Window);
        return statuses;
    }

    // The count call still succeeds but reports 0. The simulated line-up itself is untouched, so
    // clearing the program brings the channels back.
    static void EmptyRing() { Sim::TestMode::SetOutInt("VELK_GetNumChannelsInRing", 0, 0); }
    // Puts window 0 on HDMI. This changes the simulated set itself, so ClearProgram() does not
    // undo it.
    static void NoTunerWindow() { ASSERT_EQ(VELK_SetSource(0, 15), 0); }

    Kit::Pin<FacadeTest::RecordingRoot> TheRoot = Kit::New<FacadeTest::RecordingRoot>();
};

TEST_F(WrapperChannelTest, SetChannelRefusesWhatCannotBeTuned)
{
    // The scene to set, the request, and the events the root should get. The return value is the
    // same for all rows and is checked in the loop.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int32_t major;
        bool switchToTuner;
        std::vector<std::pair<int32_t, int32_t>> statuses;
    };
    // Order matters: the HDMI source set in the third row remains, so the rows that need the tuner
    // come first. A missing channel and a switch that was not asked for are refused silently,
    // while an empty ring and picture-in-picture also send an event.
    const Case cases[] = {
        {"no channel", [] {}, -1, true, {}},
        {"empty ring", EmptyRing, 7, true, {{Acquired::CHANNEL_MAP_IS_EMPTY, 0}}},
        {"no tuner window, no switch", NoTunerWindow, 7, false, {}},
        {"no tuner window, picture-in-picture on",
         [] {
             NoTunerWindow();
             Sim::TestMode::SetOutInt("VELK_GetDualWindowMode", 0, 1);
         },
         7,
         true,
         {{Acquired::OPERATION_NOT_AVAILABLE, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        Forget();
        // The caller gets the same code for every refusal. The reason, such as an empty map, is
        // found only in the event.
        EXPECT_EQ(Facade->SetChannel(c.major, 1, c.switchToTuner, true), Acquired::OPERATION_NOT_AVAILABLE);
        EXPECT_THAT(Calls("VELK_SetChannel"), IsEmpty());
        EXPECT_THAT(Calls("VELK_SetSource"), IsEmpty());
        EXPECT_EQ(Statuses(), c.statuses);
        // Events pile up in the root, so they are cleared before the next row is compared.
        TheRoot->Received.Clear();
        Sim::TestMode::ClearProgram();
    }
}

TEST_F(WrapperChannelTest, SetChannelTunesTheWindowThatShowsTheTuner)
{
    // The main window on HDMI with picture-in-picture: the sub window shows the tuner.
    NoTunerWindow();
    ASSERT_EQ(VELK_SetDualWindow(1), 0);
    Forget();
    EXPECT_EQ(Facade->SetChannel(7, 1, true, true), 0);
    // Window 1 is tuned and window 0 keeps its HDMI source, so no source switch is needed.
    EXPECT_THAT(Calls("VELK_SetChannel"), ElementsAre("VELK_SetChannel(1, 7, 1)"));
    // The channel left, 2-1, is remembered, while the last source stays unset because no source
    // changed.
    EXPECT_EQ(Facade->LastChannel->Major, 2);
    EXPECT_EQ(Facade->LastChannel->Minor, 1);
    EXPECT_EQ(Facade->LastSource, -1);
    EXPECT_THAT(Statuses(), IsEmpty());
}

TEST_F(WrapperChannelTest, SetChannelSwitchesTheMainWindowToTheTunerAndRemembersNothing)
{
    NoTunerWindow();
    Forget();
    EXPECT_EQ(Facade->SetChannel(7, 1, true, true), 0);
    // The source has to be switched first, so that window 0 is on the tuner when the channel is
    // set.
    EXPECT_THAT(Calls("VELK_Set"), ElementsAre("VELK_SetSource(0, 0)", "VELK_SetChannel(0, 7, 1)"));
    // The window came from HDMI and left no channel behind, so nothing is recorded.
    EXPECT_EQ(Facade->LastChannel->Major, -1);
}

TEST_F(WrapperChannelTest, AFailedTuningIsReportedAsChannelNotAvailable)
{
    // Differs on purpose from the window being tuned: the event below must name window 0, not this
    // value.
    Facade->Window = 1;
    Sim::TestMode::SetResult("VELK_SetChannel", VELK_ERROR_NOT_FOUND);
    // The middleware's own error code is returned, while the event carries the facade's status.
    EXPECT_EQ(Facade->SetChannel(7, 1, true, true), VELK_ERROR_NOT_FOUND);
    ASSERT_EQ(Statuses(), (std::vector<std::pair<int32_t, int32_t>> {{Acquired::CHANNEL_NOT_AVAILABLE, 0}}));
    auto* event = Kit::Cast<Acquired>(TheRoot->Received.At(0));
    // The event holds channel 0-0 and not the 7-1 that was asked for, so a receiver cannot learn
    // the failed channel from it.
    EXPECT_EQ(event->Channel->Major, 0);
    EXPECT_EQ(event->Channel->Minor, 0);
    EXPECT_EQ(Facade->LastChannel->Major, -1);
}

TEST_F(WrapperChannelTest, ChannelChangeRemembersTheChannelLeftOnlyWhenTheTuningSucceeds)
{
    // A known earlier value, so the check below can see it replaced by 2-1.
    Facade->RecordLastChannel(7, 1);
    Facade->ChannelChange(true, false, true);
    // One step up from 2-1 in the ring is 2-2.
    EXPECT_THAT(Calls("VELK_SetChannel"), ElementsAre("VELK_SetChannel(0, 2, 2)"));
    EXPECT_EQ(Facade->LastChannel->Major, 2);
    EXPECT_EQ(Facade->LastChannel->Minor, 1);

    // A failed step keeps the last channel as it was.
    Sim::TestMode::SetResult("VELK_SetChannel", VELK_ERROR_NOT_FOUND);
    Forget();
    Facade->ChannelChange(false, false, true);
    // The set is now on 2-2, so the step down asks for 2-1.
    EXPECT_THAT(Calls("VELK_SetChannel"), ElementsAre("VELK_SetChannel(0, 2, 1)"));
    EXPECT_EQ(Facade->LastChannel->Major, 2);
    EXPECT_EQ(Facade->LastChannel->Minor, 1);
    // Unlike SetChannel, a channel step whose tuning fails sends no event.
    EXPECT_THAT(Statuses(), IsEmpty());

    // An empty ring tunes nothing and says so in the tuner's window.
    Sim::TestMode::ClearProgram();
    EmptyRing();
    Forget();
    Facade->ChannelChange(true, false, true);
    EXPECT_THAT(Calls("VELK_SetChannel"), IsEmpty());
    // Two events in this order: the ring check reports the empty map, then the step itself reports
    // that it is not available.
    EXPECT_EQ(Statuses(), (std::vector<std::pair<int32_t, int32_t>> {{Acquired::CHANNEL_MAP_IS_EMPTY, 0},
                                                                     {Acquired::OPERATION_NOT_AVAILABLE, 0}}));
}

TEST_F(WrapperChannelTest, ChannelChangeWithoutATunerRetunesOnlyWhenAsked)
{
    NoTunerWindow();
    Forget();
    Facade->ChannelChange(true, false, true);
    // With no window on the tuner and the second argument false, the step changes nothing.
    EXPECT_THAT(Calls("VELK_Set"), IsEmpty());
    Facade->ChannelChange(true, true, true);
    // The second window's audio and the window itself are closed before the source is switched.
    // The tuner then returns to its current 2-1 and does not step on to 2-2.
    EXPECT_THAT(Calls("VELK_Set"), ElementsAre("VELK_SetSecondaryWindowAudio(0)", "VELK_SetDualWindow(0)",
                                               "VELK_SetSource(0, 0)", "VELK_SetChannel(0, 2, 1)"));
}

TEST_F(WrapperChannelTest, SetPhysicalChannelTakesTheFirstChannelForAnIndexOutsideTheList)
{
    struct Case {
        int32_t index;
        const char* tuned;
    };
    // Physical channel 28 lists 2-1 and 2-2, so index 1 gives 2-2, while 5 and -1 lie outside and
    // fall back to 2-1.
    for (const Case& c : {Case {5, "VELK_SetChannel(0, 2, 1)"}, Case {-1, "VELK_SetChannel(0, 2, 1)"},
                          Case {1, "VELK_SetChannel(0, 2, 2)"}}) {
        SCOPED_TRACE(c.index);
        Forget();
        EXPECT_TRUE(Facade->SetPhysicalChannel(28, c.index));
        EXPECT_THAT(Calls("VELK_SetChannel"), ElementsAre(c.tuned));
    }

    // No channel on it, or a count that cannot describe the list: nothing is tuned.
    Forget();
    EXPECT_FALSE(Facade->SetPhysicalChannel(50, 0));
    // Makes the count come back as -3, which must be refused before it is used as a list size.
    Sim::TestMode::SetOutInt("VELK_GetVirtualChannels", 1, -3);
    EXPECT_FALSE(Facade->SetPhysicalChannel(28, 0));
    EXPECT_THAT(Calls("VELK_SetChannel"), IsEmpty());
}

TEST_F(WrapperChannelTest, RingEmptinessIsReportedOnlyWhenAsked)
{
    EXPECT_FALSE(Facade->IsChannelRingEmpty(0, true));
    EmptyRing();
    EXPECT_TRUE(Facade->IsChannelRingEmpty(0, false));
    EXPECT_THAT(Statuses(), IsEmpty());
    // Here the event takes the facade's Window, unlike the failed tuning above, which reports the
    // tuned window.
    Facade->Window = 1;
    EXPECT_TRUE(Facade->IsChannelRingEmpty(0, true));
    EXPECT_EQ(Statuses(), (std::vector<std::pair<int32_t, int32_t>> {{Acquired::CHANNEL_MAP_IS_EMPTY, 1}}));

    // A failed count is an empty ring as well.
    Sim::TestMode::ClearProgram();
    Sim::TestMode::SetResult("VELK_GetNumChannelsInRing", VELK_ERROR);
    EXPECT_TRUE(Facade->IsChannelRingEmpty(0, false));
}

TEST_F(WrapperChannelTest, PhysicalChannelsJoinAndLeaveARingOneVirtualChannelAtATime)
{
    // With 2-1 already in ring 1, adding physical channel 28 should add and print 2-2 alone.
    Facade->AddChannelToRing(1, Kit::New<Structures::VirtualChannel>(2, 1));
    Forget();
    testing::internal::CaptureStdout();
    Facade->AddPhysicalChannelsToRing(1, 28);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Add Channel 2.2 to master ring 1\n");
    EXPECT_THAT(Calls("VELK_AddChannelToRing"), ElementsAre("VELK_AddChannelToRing(1, 2, 2)"));
    EXPECT_TRUE(Facade->IsChannelInRing(1, 2, 2));

    // Taking 2-2 out by hand leaves one channel for the physical removal, so a single line is
    // printed.
    Facade->RemoveChannelFromRing(1, Kit::New<Structures::VirtualChannel>(2, 2));
    Forget();
    testing::internal::CaptureStdout();
    Facade->RemovePhysicalChannelsFromRing(1, 28);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Remove Channel 2.1 from ring 1\n");
    EXPECT_FALSE(Facade->IsChannelInRing(1, 2, 1));
}

TEST_F(WrapperChannelTest, TuneToFirstChannelTunesNothingWithoutAnAnswer)
{
    Sim::TestMode::SetResult("VELK_GetNextChannel", VELK_ERROR);
    Facade->TuneToFirstChannel();
    EXPECT_THAT(Calls("VELK_SetChannel"), IsEmpty());

    Sim::TestMode::ClearProgram();
    Facade->TuneToFirstChannel();
    // Checks that one tuning happens and leaves open which channel comes first.
    EXPECT_EQ(Calls("VELK_SetChannel").size(), 1u);
}

TEST_F(WrapperChannelTest, CurrentChannelInformation)
{
    Structures::ChannelData* info = Facade->GetCurrentChannelInfo();
    EXPECT_EQ(info->Name, Kit::String("KCBS-HD"));
    EXPECT_TRUE(info->IsDigital);
    EXPECT_EQ(Facade->OnGetCurrentChannel(), Wrapper::UniteChannelNum(2, 1));
    EXPECT_TRUE(Facade->IsSameChannelWithCurrent(Kit::New<Structures::VirtualChannel>(2, 1)));
    EXPECT_FALSE(Facade->IsDigitalChannel(3, 0));
    EXPECT_FALSE(Facade->IsChannelExist(99, 1));

    // A name that fills its field without an end is read within the field.
    VelkChannelInfo record {};
    // The name is filled to its last byte with no terminator. Hidden holds a letter, so it would
    // show in the name if the read ran into it.
    record.Digital = 1;
    std::memset(record.Name, 'N', sizeof record.Name);
    record.Hidden = 'X';
    std::vector<uint8_t> bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    Sim::TestMode::SetOut("VELK_GetChannelInfo", 0, bytes);
    EXPECT_EQ(Facade->GetCurrentChannelInfo()->Name, Kit::String(std::string(sizeof record.Name, 'N').c_str()));

    Sim::TestMode::ClearProgram();
    Sim::TestMode::SetResult("VELK_GetChannelInfo", VELK_ERROR_NOT_FOUND);
    EXPECT_EQ(Facade->GetCurrentChannelInfo()->Name, Kit::String());

    NoTunerWindow();
    info = Facade->GetCurrentChannelInfo();
    // Without a tuner window the answer is a fixed placeholder, marked digital, and the current
    // channel is the pair -2, -2 in its united form.
    EXPECT_EQ(info->Name, Kit::String("Channel Name"));
    EXPECT_TRUE(info->IsDigital);
    EXPECT_EQ(Facade->OnGetCurrentChannel(), Wrapper::UniteChannelNum(-2, -2));

    // Failed queries give their fixed answers.
    Sim::TestMode::SetResult("VELK_GetSignalQuality", VELK_ERROR);
    Sim::TestMode::SetResult("VELK_GetCurrentPhysicalChannel", VELK_ERROR);
    // A failed signal read answers 70 and a failed physical channel read 0, so the value itself
    // does not mark the failure.
    EXPECT_EQ(Facade->GetSignalStrength(), 70);
    EXPECT_EQ(Facade->GetCurrentPhysicalChannel(), 0);
}

TEST_F(WrapperChannelTest, ChannelNamesReachTheMiddlewareShortened)
{
    Facade->SetChannelName(Kit::New<Structures::VirtualChannel>(2, 1), Kit::String(std::string(50, 'a').c_str()));
    // Fifty letters are cut to the first 36 before the call.
    EXPECT_THAT(Calls("VELK_SetChannelName"),
                ElementsAre("VELK_SetChannelName(2, 1, \"" + std::string(36, 'a') + "\")"));
}

TEST_F(WrapperChannelTest, ScansShowTheScanOnTheFrontPanelAndPassTheirArgumentsOn)
{
    Facade->StartChannelScan(1, 1, 1, 0, 0, 0);
    Facade->StartSingleChannelScan(28, 1, 1, 1, 0, 0);
    Facade->StartEPGChannelScan(0, 1, 1, 135);
    Facade->StartEPGSingleChannelScan(3, 4, 5);
    // Four scans lead to two front panel updates.
    EXPECT_THAT(Calls("CHIP_DisplayChannelNumber"),
                ElementsAre("CHIP_DisplayChannelNumber(2, 0, 0)", "CHIP_DisplayChannelNumber(2, 0, 0)"));
    // The scans rearrange their arguments: 135 moves from fourth place to third, and 3, 4, 5 goes
    // out as 0, 5, 4, 3. Calls() without a prefix leaves out the CHIP_ calls checked above.
    EXPECT_THAT(Calls(),
                ElementsAre("VELK_StartChannelScan(1, 1, 1, 0, 0, 0)", "VELK_StartChannelDiscovery(28, 1, 1, 1, 0, 0)",
                            "VELK_EPG_FullChannelScan(0, 1, 135, 1, 0)", "VELK_EPG_SingleChannelScan(0, 5, 4, 3)"));
}

// ---- Time family -------------------------------------------------------------------

TEST_F(WrapperChannelTest, TimerIdsAndValidity)
{
    // A zeroed record is stored but has no day set, so it is not valid. One day bit, 0x02, is
    // enough to make it so, and id 9 has no record stored by this test.
    VelkTimerRecord record {};
    ASSERT_EQ(VELK_SetTimer(4, record), 0);
    EXPECT_FALSE(Facade->IsTimerValid(4));
    record.DaysOfWeek = 0x02;
    ASSERT_EQ(VELK_SetTimer(4, record), 0);
    EXPECT_TRUE(Facade->IsTimerValid(4));
    EXPECT_FALSE(Facade->IsTimerValid(9));

    Sim::TestMode::SetOutInt("DB_Get_TimerId", 0, 4);
    EXPECT_EQ(Facade->GetFirstAvailableTimerId(), 4);
    // Asking for a free id also makes it the active timer and leaves a record in place for it.
    EXPECT_EQ(Facade->OnGetActiveTimerId(), 4);
    ASSERT_NE(Facade->TimerRecord.Get(), nullptr);
    Sim::TestMode::SetResult("DB_Get_TimerId", 1);
    EXPECT_EQ(Facade->GetFirstAvailableTimerId(), -1);
    // The failed request answers -1 but keeps the earlier active id, so later edits still go to
    // timer 4.
    EXPECT_EQ(Facade->OnGetActiveTimerId(), 4);

    Sim::TestMode::SetResult("VELK_GetGMTOffset", VELK_ERROR);
    EXPECT_EQ(Facade->GetGMTOffset(2, true), 0.0f);
}

}  // namespace
