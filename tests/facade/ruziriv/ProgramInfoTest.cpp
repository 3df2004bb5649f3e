// The programme now and next on the current channel, from the guide database
// and from the middleware's own event information.

#include "facade/ruziriv/SettingsTestSupport.h"

#include "platform/db/Db.h"
#include "platform/velk/Velk.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// Turns platform records into raw bytes, which the simulator then hands out as the result of a
// database or middleware call. The tests fill such a record, let the settings object fetch it and
// compare the EventInfo it builds. The fixture first tunes window 0 to channel 2-1, because the
// lookups depend on the current channel. One group of tests takes the guide database route for the
// present and following programme; the other asks the middleware, which answers differently for
// digital and analogue channels. The call log shows which route was taken and whether its memory
// was given back.
template <class T>
std::vector<uint8_t> BytesOf(const T& record)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    // Two pointers cannot become uint8_t elements, so the braces select the range constructor and
    // the vector gets all bytes of the record instead of two elements.
    return {bytes, bytes + sizeof record};
}

// 2023-11-14 22:13:20 in network seconds.
constexpr int32_t Start = 1700000000;

class ProgramInfoTest : public SettingsTest::Fixture {
protected:
    void SetUp() override
    {
        SettingsTest::Fixture::SetUp();
        ASSERT_EQ(VELK_SetSource(0, 0), 0);
        // These two numbers come back as the first arguments of the database calls checked below.
        ASSERT_EQ(VELK_SetChannel(0, VelkChannel {2, 1}), 0);
        Forget();
    }
};

TEST_F(ProgramInfoTest, NowAndNextFromTheGuideDatabase)
{
    DbProgramInfo program {};
    program.Start = Start;
    program.Flag = 1;
    program.Duration = 30;
    program.ProgramId = 77;
    program.RatingCode = 4;
    std::strcpy(program.Title, "Midday News");
    // Fills the field to its last byte and leaves no terminating zero, so the reader has to stop
    // at the field's size.
    std::memset(program.Description, 'D', sizeof program.Description);
    Sim::TestMode::SetResult("DB_Get_Program_Info", DB_OK);
    Sim::TestMode::SetOut("DB_Get_Program_Info", 0, BytesOf(program));

    Kit::Pin<Structures::EventInfo> now = Settings->DB_GetCurrentProgramInfo();
    ASSERT_NE(now.Get(), nullptr);
    EXPECT_THAT(Calls("DB_"), ElementsAre(StartsWith("DB_Get_Program_Info(2, 1, ")));
    // Years count from 1900 and months from 0, so November 2023 reads as 123 and 10, while the day
    // counts from 1.
    EXPECT_EQ(now->Start->Year, 123);
    EXPECT_EQ(now->Start->Month, 10);
    EXPECT_EQ(now->Start->Day, 14);
    EXPECT_EQ(now->Start->Hour, 22);
    EXPECT_EQ(now->Start->Minute, 13);
    EXPECT_EQ(now->Flag, 1);
    EXPECT_EQ(now->Duration, 30);
    EXPECT_EQ(now->UsRating, 4);
    EXPECT_EQ(now->Title, Kit::String("Midday News"));
    EXPECT_EQ(now->Description.Length(), 256) << "a full description is read within its field";

    // The next programme is asked for after the current one's start.
    Forget();
    // 1800 seconds are the 30 minutes of the first programme, so the second starts at 22:43.
    program.Start = Start + 1800;
    std::strcpy(program.Title, "Afternoon Stories");
    Sim::TestMode::SetResult("DB_Get_Program_Info_Next", DB_OK);
    Sim::TestMode::SetOut("DB_Get_Program_Info_Next", 0, BytesOf(program));
    Kit::Pin<Structures::EventInfo> next = Settings->DB_GetNextProgramInfo(now);
    ASSERT_NE(next.Get(), nullptr);
    // The query carries the start of the programme passed in, 1700000000, and not its end.
    EXPECT_THAT(Calls("DB_"), ElementsAre(StartsWith("DB_Get_Program_Info_Next(2, 1, 1700000000, ")));
    EXPECT_THAT(Calls("VELK_NetworkSeconds2LocalTime"),
                ElementsAre(StartsWith("VELK_NetworkSeconds2LocalTime(1700001800, ")));
    EXPECT_EQ(next->Title, Kit::String("Afternoon Stories"));
    EXPECT_EQ(next->Start->Minute, 43);

    // Without a programme there is nothing to show.
    Sim::TestMode::SetResult("DB_Get_Program_Info", DB_NOT_FOUND);
    Sim::TestMode::SetResult("DB_Get_Program_Info_Next", DB_NOT_FOUND);
    EXPECT_EQ(Settings->DB_GetCurrentProgramInfo(), nullptr);
    EXPECT_EQ(Settings->DB_GetNextProgramInfo(now), nullptr);
    Forget();
    // With no current programme there is no start to search from, so the answer is null and the
    // database is not asked.
    EXPECT_EQ(Settings->DB_GetNextProgramInfo(nullptr), nullptr);
    EXPECT_THAT(Calls("DB_"), IsEmpty());
}

TEST_F(ProgramInfoTest, TheGuideOfTheSimulatedSetAnswers)
{
    Kit::Pin<Structures::EventInfo> now = Settings->DB_GetCurrentProgramInfo();
    ASSERT_NE(now.Get(), nullptr);
    EXPECT_FALSE(now->Title.IsEmpty());
    EXPECT_GT(now->Duration, 0);
    Kit::Pin<Structures::EventInfo> next = Settings->DB_GetNextProgramInfo(now);
    ASSERT_NE(next.Get(), nullptr);
    // Duration is in minutes and ticks are seconds: 30 minutes add 30 * 60 = 1800 ticks.
    EXPECT_EQ(now->Start->AddTicks(now->Duration * 60)->GetTicks(), next->Start->GetTicks())
        << "the programmes of the simulated guide follow each other";
}

TEST_F(ProgramInfoTest, EventOfADigitalChannelFromTheMiddlewaresGuide)
{
    VelkEventInfo event {};
    event.Start = Start;
    event.Duration = 60;
    event.Flag = 1;
    event.RatingCode = 3;
    std::strcpy(event.Title, "Evening News");
    // Deliberately the same text as the title.
    std::strcpy(event.Description, "Evening News");
    Sim::TestMode::SetOut("VELK_GetEventInfo", 0, BytesOf(event));

    Kit::Pin<Structures::EventInfo> shown = Settings->GetEventInfoByTime(nullptr);
    EXPECT_EQ(shown->Title, Kit::String("Evening News"));
    EXPECT_TRUE(shown->Description.IsEmpty()) << "a description repeating the title is dropped";
    EXPECT_EQ(shown->Duration, 60);
    EXPECT_EQ(shown->Start->Hour, 22);
    // The event carried Flag 1, so for a digital channel the record's flag is not copied from the
    // event.
    EXPECT_EQ(shown->Flag, 0);
    EXPECT_THAT(Calls("VELK_GetEventInfo"), ElementsAre(StartsWith("VELK_GetEventInfo(")));
    EXPECT_THAT(Calls("VELK_ReleaseEvents"), SizeIs(1));

    // The count only says whether there is a first event.
    const struct {
        int32_t Count;
        size_t Reads;
    } counts[] = {{0, 0}, {-3, 0}, {5000, 1}};
    // A count of 0 or -3 leads to no read and 5000 to a single one, so the count does not drive a
    // loop.
    for (const auto& c : counts) {
        SCOPED_TRACE(c.Count);
        Sim::TestMode::SetOutInt("VELK_GetEventCount", 0, c.Count);
        Forget();
        shown = Settings->GetEventInfoByTime(nullptr);
        EXPECT_THAT(Calls("VELK_GetEventInfo"), SizeIs(c.Reads));
        EXPECT_THAT(Calls("VELK_GetEventInfo"), testing::Each(StartsWith("VELK_GetEventInfo(")));
        // The events are released even when none was read; otherwise an empty answer would leave
        // the request open.
        EXPECT_THAT(Calls("VELK_ReleaseEvents"), SizeIs(1));
        if (c.Reads == 0) {
            EXPECT_TRUE(shown->Title.IsEmpty());
        }
    }
}

TEST_F(ProgramInfoTest, EventOfAnAnalogueChannelAndItsMemoryGoBack)
{
    // The channel reported as analogue: its data service tells the programme.
    VelkCurrentChannelInfo channel {};
    channel.Major = 2;
    channel.Minor = 1;
    // This is what sends the lookup down the analogue route; the major and minor numbers match the
    // tuned channel.
    channel.Digital = 0;
    Sim::TestMode::SetResult("VELK_GetCurrentChannelInfo", VELK_OK);
    Sim::TestMode::SetOut("VELK_GetCurrentChannelInfo", 0, BytesOf(channel));
    // The frees checked below appear in the log only while kernel calls are logged, so the switch
    // is turned off again at the end.
    Sim::TestMode::LogKernelCalls(true);

    Kit::Pin<Structures::EventInfo> shown = Settings->GetEventInfoByTime(nullptr);
    EXPECT_FALSE(shown->Title.IsEmpty());
    EXPECT_FALSE(shown->Description.IsEmpty());
    EXPECT_GT(shown->Duration, 0);
    EXPECT_EQ(shown->Flag, 1);
    // The digital route's event request must not be made as well.
    EXPECT_THAT(Calls("VELK_GetEventsByFixedCount"), IsEmpty());
    EXPECT_THAT(Sim::TestMode::CallLog("BKNI_Free"), SizeIs(3)) << "both texts and the block";

    // Without event information the record stays empty.
    Sim::TestMode::SetResult("VELK_GetCurrentEventInformation", VELK_ERROR_NOT_FOUND);
    // Drops the three frees of the first lookup, which would otherwise break the empty check
    // below.
    Forget();
    shown = Settings->GetEventInfoByTime(nullptr);
    EXPECT_TRUE(shown->Title.IsEmpty());
    // Flag is 1 here without any event information, so it does not tell whether a programme was
    // found.
    EXPECT_EQ(shown->Flag, 1);
    EXPECT_THAT(Sim::TestMode::CallLog("BKNI_Free"), IsEmpty());
    Sim::TestMode::LogKernelCalls(false);
}

}  // namespace
