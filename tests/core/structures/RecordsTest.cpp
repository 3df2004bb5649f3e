/*
 * Builds records through the runtime and looks at them straight after creation. The first test
 * takes a table of class values and makes one object from each, the way code without the C++ type
 * at hand would. The second makes records directly and checks that the parts embedded in them
 * exist without any assignment, and that a count field set out of range is bounded when read.
 */
#include "core/structures/ActiveAppStatus.h"
#include "core/structures/CECDeviceInfo.h"
#include "core/structures/ChannelData.h"
#include "core/structures/FolderInfo.h"
#include "core/structures/HistoryInfo.h"
#include "core/structures/MediaAvailability.h"
#include "core/structures/Message.h"
#include "core/structures/RefInt.h"
#include "core/structures/TimerData.h"
#include "core/structures/WLAN_Info.h"
#include "kit/runtime/RuntimeSupport.h"

#include <string>

namespace {

using RecordsTest = KitTest::RuntimeTest;

// Other code (and the C interface) creates records from their class values.
TEST_F(RecordsTest, EveryRecordCanBeCreatedFromItsClassValue)
{
    // The table is kept by hand: a record type that is not listed here is not tested, so a new one
    // needs its own row.
    const Kit::Class* classes[] = {
        &Structures::RefInt::ClassOf(),
        &Structures::RefBool::ClassOf(),
        &Structures::RefString::ClassOf(),
        &Structures::RefClass::ClassOf(),
        &Structures::ArrayInt::ClassOf(),
        &Structures::VirtualChannel::ClassOf(),
        &Structures::AMPMHour::ClassOf(),
        &Structures::Message::ClassOf(),
        &Structures::LocalTime::ClassOf(),
        &Structures::TimerData::ClassOf(),
        &Structures::ChannelData::ClassOf(),
        &Structures::EventInfo::ClassOf(),
        &Structures::CaptionServiceInfo::ClassOf(),
        &Structures::VideoContentInfo::ClassOf(),
        &Structures::RRTDimensionData::ClassOf(),
        &Structures::SignalQuality::ClassOf(),
        &Structures::ActiveAppStatus::ClassOf(),
        &Structures::AllActiveAppStatus::ClassOf(),
        &Structures::WLAN_Info::ClassOf(),
        &Structures::WLAN_Connection::ClassOf(),
        &Structures::WPS_Connection::ClassOf(),
        &Structures::IF_Configuration::ClassOf(),
        &Structures::CECDeviceInfo::ClassOf(),
        &Structures::FolderInfo::ClassOf(),
        &Structures::MusicInfo::ClassOf(),
        &Structures::PhotoInfo::ClassOf(),
        &Structures::HistoryInfo::ClassOf(),
        &Structures::HistorySourceInfo::ClassOf(),
        &Structures::HistoryChannelInfo::ClassOf(),
        &Structures::HistoryMediaInfo::ClassOf(),
        &Structures::HistoryCECInfo::ClassOf(),
        &System::MediaCount::ClassOf(),
        &System::MediaAvailability::ClassOf(),
    };
    for (const Kit::Class* cls : classes) {
        Kit::XObject* record = cls->New();
        // This assertion ends the test at the first class that yields nothing, because the checks
        // below would use the null record.
        ASSERT_NE(record, nullptr) << cls->Name;
        // A class value wired to the wrong type would still give a non-null record, so the class
        // of the result is compared too.
        EXPECT_TRUE(Kit::IsExactly(record, cls)) << cls->Name;
        const std::string name = cls->Name;
        // With a start position of 0, rfind can match at the front and nowhere else, which makes
        // this a prefix test: "Structures::RefInt" gives 0, while a name holding the prefix
        // further in gives npos.
        EXPECT_TRUE(name.rfind("Structures::", 0) == 0 || name.rfind("System::", 0) == 0) << name;
    }
}

TEST_F(RecordsTest, EmbeddedRecordsAreThereFromTheStart)
{
    auto* event = Kit::New<Structures::EventInfo>();
    ASSERT_NE(event->Start.Get(), nullptr);

    auto* apps = Kit::New<Structures::AllActiveAppStatus>();
    // The count is asserted first, since the loop over an empty list would pass without checking
    // anything.
    ASSERT_EQ(apps->Apps.Count(), Structures::AllActiveAppStatus::Capacity);
    for (Structures::ActiveAppStatus* app : apps->Apps)
        EXPECT_NE(app, nullptr);

    auto* ids = Kit::New<Structures::ArrayInt>();
    ids->Count = 12;
    // Count itself takes any number, and ValidCount bounds it on reading: 12 comes back as
    // Capacity and -1 as 0.
    EXPECT_EQ(ids->ValidCount(), Structures::ArrayInt::Capacity);
    ids->Count = -1;
    EXPECT_EQ(ids->ValidCount(), 0);
}

}  // namespace
