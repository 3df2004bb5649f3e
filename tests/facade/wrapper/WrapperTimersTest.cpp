// The facade's own state: the application timers on the virtual clock, the
// recall key's last-channel memory and the buffered timer record.

#include "facade/FacadeTestSupport.h"

#include "core/events/MiddlewareEvents.h"
#include "facade/wrapper/Wrapper.h"
#include "platform/velk/Velk.h"

#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A property of another object that an application-timer slot counts down.
class Countdown : public Kit::XObject {
    KIT_CLASS(Test, Countdown, Kit::XObject)
public:
    int32_t OnGetMinutes() { return Minutes; }
    // Keeps a history as well as the current value. Minutes alone could not show a skipped or
    // repeated step, nor that clearing a slot wrote nothing.
    void OnSetMinutes(int32_t value)
    {
        Minutes = value;
        Writes.push_back(value);
    }
    int32_t Minutes = 0;
    std::vector<int32_t> Writes;
};

// Builds the facade itself, around a root that records the events it receives, so that the tests
// can count standby requests.
class WrapperTimersTest : public FacadeTest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Facade = Kit::New<Wrapper::Wrapper>();
        // The root is set before Initialize(), and Forget() then drops whatever the start-up
        // recorded, so each test begins with empty lists.
        Facade->Root = TheRoot.Get();
        Facade->Initialize();
        Forget();
    }

    void TearDown() override
    {
        // A running timer keeps the facade alive; stop it so nothing outlives the test.
        Facade->AppTimer->OnSetEnabled(false);
        // With the timer stopped, dropping both references lets the collection below release the
        // objects before the base fixture is torn down.
        Facade = nullptr;
        TheRoot = nullptr;
        Collect();
        Fixture::TearDown();
    }

    // Advances in separate steps of 60000 ms with a collection after each, so collections fall
    // between the ticks of a running countdown.
    void Minutes(int count)
    {
        for (int i = 0; i < count; ++i) {
            Clock.Advance(60000);
            Collect();
        }
    }

    // Counts over everything the root has received since the test began, so a later call includes
    // earlier events. The cast gives null for other kinds of event.
    int StandbyEvents()
    {
        int count = 0;
        for (Core::Event* event : TheRoot->Received)
            if (auto* standby = Kit::Cast<Events::VELK_EVENT_STANDBY>(event)) {
                EXPECT_EQ(standby->Reason, 5);
                ++count;
            }
        return count;
    }

    // Created together with the fixture object, so it is ready when SetUp() makes it the facade's
    // root.
    Kit::Pin<FacadeTest::RecordingRoot> TheRoot = Kit::New<FacadeTest::RecordingRoot>();
    Kit::Pin<Wrapper::Wrapper> Facade;
};

TEST_F(WrapperTimersTest, SleepTimerSendsTheSetToStandbyOnceAndStops)
{
    Facade->SetSleepTimer(30);
    EXPECT_EQ(Facade->OnGetRemainSleepTime(), 30);
    EXPECT_EQ(Facade->GetSleepTimer(), 30);
    // Checked one minute short of the end first, so that an early standby would be noticed.
    Minutes(29);
    EXPECT_EQ(StandbyEvents(), 0);
    Minutes(1);
    EXPECT_EQ(Facade->OnGetRemainSleepTime(), 0);
    EXPECT_EQ(StandbyEvents(), 1);
    // The sleep time was the only slot in use, so the timer switches itself off as it expires.
    EXPECT_FALSE(Facade->AppTimer->OnGetEnabled());
}

TEST_F(WrapperTimersTest, CancellingTheSleepTimerLeavesNoTimeAndSendsNoStandby)
{
    Facade->SetSleepTimer(30);
    Minutes(5);
    Facade->SetSleepTimer(0);
    EXPECT_EQ(Facade->OnGetRemainSleepTime(), 0) << "nothing remains of a cancelled sleep time";
    EXPECT_EQ(Facade->GetSleepTimer(), 0);
    // 25 of the 30 minutes were left at the cancellation; 40 more is long enough for a countdown
    // that had survived to run out.
    Minutes(40);
    EXPECT_EQ(StandbyEvents(), 0);
}

TEST_F(WrapperTimersTest, SlotsCountTogetherAndTheTimerStopsWhenAllAreDone)
{
    Kit::Pin<Countdown> other = Kit::New<Countdown>();
    Facade->SetSleepTimer(2);
    // The link gives the slot both a getter and a setter, so the minutes left live in the other
    // object and each tick writes them back there.
    Facade->SetApplicationTimer(3, 5, Kit::LinkTo(other.Get(), &Countdown::OnGetMinutes, &Countdown::OnSetMinutes));
    Minutes(2);
    EXPECT_EQ(Facade->RemainSleepTime, 0);
    // Slot 3 still has three of its five minutes left, which keeps the shared timer running.
    EXPECT_TRUE(Facade->AppTimer->OnGetEnabled());
    Minutes(1);
    // One tick after expiry the sleep time goes from 0 to -1. The standby count stays at 1, so
    // passing below zero does not send the event again.
    EXPECT_EQ(Facade->RemainSleepTime, -1);
    EXPECT_EQ(StandbyEvents(), 1);
    Minutes(2);
    // Six writes for five minutes: the 5 comes from starting the slot, the rest from the ticks.
    // With the final 0 no slot is left counting and the timer stops.
    EXPECT_EQ(other->Writes, (std::vector<int32_t> {5, 4, 3, 2, 1, 0}));
    EXPECT_FALSE(Facade->AppTimer->OnGetEnabled());

    // Clearing a slot writes nothing; slots outside 0 to 9 do not exist.
    other->Writes.clear();
    Facade->SetApplicationTimer(3, 0, Kit::LinkTo(other.Get(), &Countdown::OnGetMinutes, &Countdown::OnSetMinutes));
    Facade->SetApplicationTimer(10, 5, Kit::LinkTo(other.Get(), &Countdown::OnGetMinutes, &Countdown::OnSetMinutes));
    EXPECT_THAT(other->Writes, IsEmpty());
    EXPECT_EQ(Facade->GetApplicationTimer(3), 0);
    EXPECT_EQ(Facade->GetApplicationTimer(10), 0);
}

TEST_F(WrapperTimersTest, StartingASlotRestartsTheMinuteForAll)
{
    Facade->SetSleepTimer(5);
    // Starts the second slot 40 seconds into the sleep timer's first minute.
    Clock.Advance(40000);
    Kit::Pin<Countdown> other = Kit::New<Countdown>();
    Facade->SetApplicationTimer(1, 3, Kit::LinkTo(other.Get(), &Countdown::OnGetMinutes, &Countdown::OnSetMinutes));
    // The shared minute begins again when the slot starts, so the first tick comes 100 seconds
    // after the sleep timer was set, not 60. At 99999 ms the value is still 5, and one millisecond
    // later it is 4.
    Clock.Advance(59999);
    EXPECT_EQ(Facade->RemainSleepTime, 5);
    Clock.Advance(1);
    EXPECT_EQ(Facade->RemainSleepTime, 4);
}

// Channels 2-1, 4-1 and 7-1 are in the simulated line-up.
TEST_F(WrapperTimersTest, RecallTogglesBetweenTheLastTwoChannels)
{
    // With an empty memory the recall reports its own result code and does not touch the tuner.
    EXPECT_EQ(Facade->SetLastChannel(), Wrapper::Wrapper::CHANNEL_NOT_AVAILABLE);
    EXPECT_THAT(Calls("VELK_SetChannel"), IsEmpty());

    ASSERT_EQ(Facade->SetChannelApi(0, 2, 1), 0);
    Facade->RecordLastChannel(2, 1);  // leaving 2-1 for 7-1
    ASSERT_EQ(Facade->SetChannelApi(0, 7, 1), 0);
    Forget();
    // Each recall stores the channel it leaves: from 7-1 it goes to 2-1, then back to 7-1, then to
    // 2-1 again.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Facade->SetLastChannel(), 0);
    EXPECT_THAT(Calls("VELK_SetChannel"),
                ElementsAre("VELK_SetChannel(0, 2, 1)", "VELK_SetChannel(0, 7, 1)", "VELK_SetChannel(0, 2, 1)"));

    // After a reset of the memory the next recall finds nothing and disarms.
    Facade->ResetLastChannel();
    // Resetting the memory leaves the armed flag alone; it is the failed recall that clears it.
    EXPECT_TRUE(Facade->LastChannelArmed);
    EXPECT_EQ(Facade->SetLastChannel(), Wrapper::Wrapper::CHANNEL_NOT_AVAILABLE);
    EXPECT_FALSE(Facade->LastChannelArmed);
}

TEST_F(WrapperTimersTest, TimerPropertiesEditTheBufferedRecordUntilItIsWritten)
{
    // A timer the middleware cannot read gives no record.
    Sim::TestMode::SetResult("VELK_GetTimer", VELK_ERROR, 1);
    Facade->OnSetActiveTimerId(3);
    ASSERT_EQ(Facade->TimerRecord.Get(), nullptr);

    // Without buffering each change is written at once.
    Facade->TimerBuffered = false;
    Sim::TestMode::SetResult("VELK_GetTimer", VELK_ERROR, 1);
    Facade->OnSetTimerMapId(7);
    EXPECT_THAT(Calls("VELK_SetTimer"), IsEmpty());  // no record of timer 3 to change
    // Stores a record for timer 3 through the facade, so that the unbuffered setter has something
    // to read, change and write back.
    Structures::TimerData* fresh = Kit::New<Structures::TimerData>();
    fresh->TimerId = 3;
    fresh->StartTime = Kit::New<Structures::LocalTime>();
    ASSERT_EQ(Facade->SetTimer(fresh), 0);
    Forget();
    Facade->OnSetTimerMapId(7);
    EXPECT_EQ(Calls("VELK_SetTimer").size(), 1u);
    EXPECT_EQ(Facade->OnGetTimerMapId(), 7);

    // Buffered: the properties edit the record, SetTimer() writes it once.
    Facade->TimerBuffered = true;
    // Selecting the timer loads its record from the middleware into the buffer, which the setters
    // below then change.
    Facade->OnSetActiveTimerId(3);
    ASSERT_NE(Facade->TimerRecord.Get(), nullptr);
    Forget();
    // The property carries major and minor number in one value; the record keeps them as separate
    // fields, as the checks on the stored timer show.
    Facade->OnSetTimerChannel(Wrapper::UniteChannelNum(5, 1));
    Facade->OnSetTimerSource(15);
    EXPECT_THAT(Calls("VELK_SetTimer"), IsEmpty());
    EXPECT_EQ(Facade->OnGetTimerChannel(), Wrapper::UniteChannelNum(5, 1));
    // Passing null means "write the buffered record". If there is none, as at the end of this
    // test, the result is 1.
    ASSERT_EQ(Facade->SetTimer(nullptr), 0);
    Structures::TimerData* stored = Facade->GetTimer(3);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->ChannelMajor, 5);
    EXPECT_EQ(stored->ChannelMinor, 1);
    EXPECT_EQ(stored->Source, 15);
    // The 7 written earlier without buffering is still there, because the buffer was loaded from
    // the stored timer and not started empty.
    EXPECT_EQ(stored->MapId, 7);

    Facade->TimerRecord = nullptr;
    EXPECT_EQ(Facade->SetTimer(nullptr), 1);
}

// Every timer property backed by one integer field of the record.
TEST_F(WrapperTimersTest, EachTimerFieldPropertyReadsAndWritesItsField)
{
    using Facade_ = Wrapper::Wrapper;
    // Member pointers let one loop check that each getter and setter pair uses exactly the field
    // named in its row.
    struct Case {
        const char* Name;
        int32_t (Facade_::*Get)();
        void (Facade_::*Set)(int32_t);
        int32_t Structures::TimerData::*Field;
    };
    const Case cases[] = {
        {"TimerDuration", &Facade_::OnGetTimerDuration, &Facade_::OnSetTimerDuration, &Structures::TimerData::Duration},
        {"TimerDaysOfWeek", &Facade_::OnGetTimerDaysOfWeek, &Facade_::OnSetTimerDaysOfWeek,
         &Structures::TimerData::DaysOfWeek},
        {"TimerTimesType", &Facade_::OnGetTimerTimesType, &Facade_::OnSetTimerTimesType,
         &Structures::TimerData::TimesType},
        {"TimerSourceType", &Facade_::OnGetTimerSourceType, &Facade_::OnSetTimerSourceType,
         &Structures::TimerData::SourceType},
        {"TimerStartEarly", &Facade_::OnGetTimerStartEarly, &Facade_::OnSetTimerStartEarly,
         &Structures::TimerData::StartEarly},
        {"TimerEndDelay", &Facade_::OnGetTimerEndDelay, &Facade_::OnSetTimerEndDelay, &Structures::TimerData::EndDelay},
    };
    // Raised before every write, so the first row uses 301 and 302 and the last 311 and 312. No
    // value repeats, and one left over from another step cannot pass for the right one.
    int32_t value = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Buffered: only the record changes.
        Facade->TimerBuffered = true;
        Facade->OnSetActiveTimerId(6);
        ASSERT_NE(Facade->TimerRecord.Get(), nullptr);
        Forget();
        (Facade.Get()->*c.Set)(++value);
        EXPECT_EQ(Facade->TimerRecord.Get()->*c.Field, value);
        EXPECT_EQ((Facade.Get()->*c.Get)(), value);
        EXPECT_THAT(Calls("VELK_SetTimer"), IsEmpty());
        // Writes the buffered change out before the row switches to unbuffered operation.
        ASSERT_EQ(Facade->SetTimer(nullptr), 0);

        // Not buffered: each change goes to the middleware at once.
        Facade->TimerBuffered = false;
        (Facade.Get()->*c.Set)(++value);
        Kit::Pin<Structures::TimerData> stored = Facade->GetTimer(6);
        ASSERT_NE(stored.Get(), nullptr);
        EXPECT_EQ(stored.Get()->*c.Field, value);
        EXPECT_EQ((Facade.Get()->*c.Get)(), value);

        // A timer the middleware cannot read keeps the last value.
        Sim::TestMode::SetResult("VELK_GetTimer", VELK_ERROR, 1);
        // The failed read falls back to the value just read, 302 in the first row, and not to
        // zero.
        EXPECT_EQ((Facade.Get()->*c.Get)(), value);
    }
}

TEST_F(WrapperTimersTest, TimerStartTimeIsTheRecordsOwnTimeObject)
{
    Facade->OnSetActiveTimerId(6);
    ASSERT_NE(Facade->TimerRecord.Get(), nullptr);
    // The getter hands out the record's own object and not a copy, so a change made through it
    // changes the buffered record.
    EXPECT_EQ(Facade->OnGetTimerStartTime(), Facade->TimerRecord->StartTime.Get());
    Kit::Pin<Structures::LocalTime> start = Kit::New<Structures::LocalTime>();
    start->Year = 127;
    start->Day = 3;
    start->Hour = 21;
    Facade->OnSetTimerStartTime(start);
    // The setter puts the caller's object into the record, replacing the previous one.
    EXPECT_EQ(Facade->TimerRecord->StartTime.Get(), start.Get());
    ASSERT_EQ(Facade->SetTimer(nullptr), 0);
    // Read back from the middleware after the write, so here the contents are compared and not the
    // object's identity.
    Kit::Pin<Structures::TimerData> stored = Facade->GetTimer(6);
    EXPECT_EQ(stored->StartTime->Year, 127);
    EXPECT_EQ(stored->StartTime->Hour, 21);
}

}  // namespace
