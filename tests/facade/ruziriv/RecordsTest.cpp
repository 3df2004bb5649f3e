// The data holder records: their defaults, and that the times and entries
// they were made with stay alive as long as the record.

#include "facade/FacadeTestSupport.h"

#include "facade/ruziriv/QueryRecords.h"
#include "facade/ruziriv/RecordData.h"

#include <functional>
#include <string>

namespace {

class RecordsTest : public FacadeTest::Fixture {
protected:
    // What a test made goes before the process ends.
    void TearDown() override
    {
        // Collecting comes before the base class's TearDown, while the fixture is still set up; by
        // then the test body's pins have gone out of scope, so its records can be reclaimed.
        Collect();
        FacadeTest::Fixture::TearDown();
    }
};

// Fields joined by commas: texts quoted, times as "time" when the record
// made one, "null" when not.
class Fields {
public:
    // Flags, bytes and comparisons convert to int32_t and use this overload, so a bool is written
    // as 0 or 1.
    Fields& operator<<(int32_t value) { return Add(std::to_string(value)); }
    Fields& operator<<(const Kit::String& text) { return Add("\"" + text.ToUtf8() + "\""); }
    // A time counts as "time" only while its Year is 0, the value of a new LocalTime. A missing
    // time and one already filled in both give "null".
    Fields& operator<<(Structures::LocalTime* time) { return Add(time && time->Year == 0 ? "time" : "null"); }
    std::string Str() const { return Out_; }

private:
    Fields& Add(const std::string& text)
    {
        // The comma depends on Out_ being empty, which holds only for the first field: even an
        // empty text adds its two quotes.
        Out_ += (Out_.empty() ? "" : ",") + text;
        return *this;
    }
    std::string Out_;
};

// A new record's fields, written out in order.
struct DefaultsCase {
    const char* Record;
    // The record is made when the loop calls this, inside the case's trace, and its pin ends with
    // the call; only the text is left to compare.
    std::function<std::string()> Describe;
    const char* Expected;
};

TEST_F(RecordsTest, NewRecordsHoldTheirDefaults)
{
    const DefaultsCase cases[] = {
        {"ScheduledRecordData",
         [] {
             Kit::Pin<RuziRiv::ScheduledRecordData> r = Kit::New<RuziRiv::ScheduledRecordData>();
             return (Fields() << r->ShowFlag << r->ShowWord << r->TunerId << r->ChannelMajor << r->ChannelMinor
                              << r->SecondTime << r->ShowNumber << r->ShowText1 << r->ShowText2 << r->ShowValue
                              << r->Duration << r->StartTime << r->Title << r->Status << r->ShowByte << r->TimerId
                              << r->RecordType << r->ScheduleFlag << r->ScheduleKey)
                 .Str();
         },
         "0,0,0,0,0,time,0,\"\",\"\",0,0,time,\"\",0,0,0,0,1,0"},
        {"CurrentChannelInfo",
         [] {
             Kit::Pin<RuziRiv::CurrentChannelInfo> r = Kit::New<RuziRiv::CurrentChannelInfo>();
             return (Fields() << r->ChannelName << r->ChannelMajor << r->ChannelMinor << r->Digital << r->ServiceKind)
                 .Str();
         },
         "\"WBC\",2,1,0,0"},
        {"CurrentAudioServiceInfo",
         [] {
             Kit::Pin<RuziRiv::CurrentAudioServiceInfo> r = Kit::New<RuziRiv::CurrentAudioServiceInfo>();
             return (Fields() << r->ServiceName << r->AudioType << r->Language << r->AudioWord << r->SampleRate).Str();
         },
         "\"WBC\",0,\"WBC\",0,0"},
        {"USBDiskStatus",
         [] {
             Kit::Pin<RuziRiv::USBDiskStatus> r = Kit::New<RuziRiv::USBDiskStatus>();
             return (Fields() << r->Mounted << r->MountPoint << r->FileSystem << r->TotalSpace << r->FreeSpace).Str();
         },
         "0,\"---\",\"---\",0,0"},
        {"UsAlternateRatingInfo",
         [] {
             Kit::Pin<RuziRiv::UsAlternateRatingInfo> r = Kit::New<RuziRiv::UsAlternateRatingInfo>();
             // Index 119 is the last of the 120 entries. The trailing 1 in the expected text means
             // that this entry is null in a new record.
             return (Fields() << r->Count << r->Entries.Count() << (r->Entries[119] == nullptr)).Str();
         },
         "0,120,1"},
    };
    for (const DefaultsCase& c : cases) {
        SCOPED_TRACE(c.Record);
        EXPECT_EQ(c.Describe(), c.Expected);
    }
}

TEST_F(RecordsTest, ARecordKeepsWhatItRefersTo)
{
    Kit::Pin<RuziRiv::RecordedShowData> show = Kit::New<RuziRiv::RecordedShowData>();
    Kit::Pin<RuziRiv::ConflictTimerData> conflict = Kit::New<RuziRiv::ConflictTimerData>();
    Kit::Pin<RuziRiv::UsAlternateRatingInfo> ratings = Kit::New<RuziRiv::UsAlternateRatingInfo>();
    // The timer, its start time and the rating entry below get no pin of their own. They can be
    // reached only through the records, which is what the collection puts to the test.
    conflict->Timer = Kit::New<Structures::TimerData>();
    conflict->Timer->StartTime = Kit::New<Structures::LocalTime>();
    ratings->Entries.Set(119, Kit::New<Structures::RRTDimensionData>());
    // The record made this time itself. 126 is a mark that a new LocalTime, with its Year of 0,
    // would not show.
    show->StartTime->Year = 126;
    // Must run after all references are set and before the reads: anything a record fails to keep
    // alive is reclaimed here.
    Collect();
    // Under AddressSanitizer a reclaimed object would fail these reads.
    EXPECT_EQ(show->StartTime->Year, 126);
    // Still 0 while StartTime holds 126, so the two times are separate objects and not one shared
    // by both fields.
    EXPECT_EQ(show->SecondTime->Year, 0);
    EXPECT_EQ(conflict->Timer->StartTime->Year, 0);
    EXPECT_EQ(ratings->Entries[119]->Word0, 0);
}

}  // namespace
