/*
 * Checks the event classes from both sides: as C++ objects with their defaults and references, and
 * as handles that C code creates and fills through the exported initialisers. The C++ tests pin an
 * event, run a collection and read it again. The C tests create an object from its class pointer,
 * lock it, initialise it and then cast the handle back to look at the fields. An initialiser given
 * an object of another class must hand it back unchanged.
 */
#include "core/events/Events.h"
#include "kit/runtime/Kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

extern "C" {
// KitNewObjectIndirect takes these class pointers, which lets the tests create events as a C
// caller does.
extern const KitClass* const __vmt_EventsStatusEvent;
extern const KitClass* const __vmt_EventsDMRStatusEvent;
extern const KitClass* const __vmt_MainAppExtKeyEvent;
}

namespace {

// Reclaims what a test left behind.
class EventClasses : public ::testing::Test {
protected:
    void TearDown() override { Kit::ReclaimMemory(); }
};

TEST_F(EventClasses, FreshEventsCarryTheirDefaults)
{
    Kit::Pin<Events::VELK_EVENT_FULL_SCAN_COMPLETE> full = Kit::New<Events::VELK_EVENT_FULL_SCAN_COMPLETE>();
    Kit::Pin<Events::VELK_EVENT_FULL_SCAN_ABORTED> aborted = Kit::New<Events::VELK_EVENT_FULL_SCAN_ABORTED>();
    Kit::Pin<Events::VELK_EVENT_EPG_FULL_SCAN_COMPLETE> epg = Kit::New<Events::VELK_EVENT_EPG_FULL_SCAN_COMPLETE>();
    Kit::Pin<Events::VELK_EVENT_EPG_FULL_SCAN_ABORTED> epgAborted =
        Kit::New<Events::VELK_EVENT_EPG_FULL_SCAN_ABORTED>();
    EXPECT_EQ(full->Value1, -1);
    EXPECT_EQ(aborted->Value1, -1);
    EXPECT_EQ(epg->Value1, -1);
    EXPECT_EQ(epgAborted->Value1, -1);

    Kit::Pin<Events::StatusEvent> status = Kit::New<Events::StatusEvent>();
    EXPECT_EQ(status->Code, 1);
    Kit::Pin<Events::DMRStatusEvent> dmr = Kit::New<Events::DMRStatusEvent>();
    EXPECT_EQ(dmr->Code1, 0);
    EXPECT_EQ(dmr->Code2, 1);

    Kit::Pin<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS> scan = Kit::New<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS>();
    // The array has all its 100 places from the start; Count is a separate field and begins at 0.
    EXPECT_EQ(scan->Channels.Count(), 100);
    EXPECT_EQ(scan->Count, 0);
    Kit::Pin<Events::VELK_EVENT_CHANNEL_ACQUIRED> channel = Kit::New<Events::VELK_EVENT_CHANNEL_ACQUIRED>();
    ASSERT_NE(channel->Channel.Get(), nullptr) << "the channel is embedded";
}

// Referenced objects live exactly as long as the event that holds them.
TEST_F(EventClasses, ReferencedObjectsAreKeptByTheirEvent)
{
    Kit::Pin<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS> scan = Kit::New<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS>();
    Kit::Pin<Events::USER_EVENT_CACHED_MESSAGE> cached = Kit::New<Events::USER_EVENT_CACHED_MESSAGE>();
    Kit::Pin<Events::VELK_EVENT_EPG_CHANNEL_SCAN_PROGRESS> epg =
        Kit::New<Events::VELK_EVENT_EPG_CHANNEL_SCAN_PROGRESS>();
    // Only the events are pinned, so the objects put into them have nothing else to hold them
    // during the collection. Place 98 lies near the end of the array, which shows that references
    // far from its start are followed too.
    scan->Channels.Set(98, Kit::New<Structures::VirtualChannel>(7, 1));
    cached->Message = Kit::New<Structures::Message>(0x1F0001);
    epg->Channel = Kit::New<Structures::VirtualChannel>(9, 2);
    Kit::ReclaimMemory();
    ASSERT_NE(scan->Channels[98], nullptr);
    EXPECT_EQ(scan->Channels[98]->Major, 7);
    ASSERT_NE(cached->Message.Get(), nullptr);
    EXPECT_EQ(cached->Message->Id, 0x1F0001);
    EXPECT_EQ(epg->Channel->Minor, 2);
}

TEST_F(EventClasses, MediaLibraryInitialisesTheEventsItCreates)
{
    KitObject status = KitNewObjectIndirect(__vmt_EventsStatusEvent);
    // The lock keeps the new object alive while the test uses the bare handle, and the unlock at
    // the end must match it.
    KitLockObject(status);
    // 0x10002 does not fit in 16 bits; the upper part is dropped and 2 remains. The values 3 to 6
    // fill sub-codes 0 to 3 in order.
    EXPECT_EQ(EventsStatusEvent__Initialize(status, 0x10002, 3, 4, 5, 6), status);
    auto* typed = Kit::Cast<Events::StatusEvent>(Kit::FromC(status));
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->Code, 2) << "the code is 16-bit";
    EXPECT_EQ(typed->OnGetSubCode0(), 3);
    EXPECT_EQ(typed->OnGetSubCode3(), 6);
    KitUnlockObject(status);

    KitObject dmr = KitNewObjectIndirect(__vmt_EventsDMRStatusEvent);
    KitLockObject(dmr);
    KitString text = KitNewStringAnsi("Renderer");
    // One text comes as a Kit string and the other as plain bytes, where the single byte E9 must
    // become é.
    EXPECT_EQ(EventsDMRStatusEvent__Initialize(dmr, 7, 8, text, "Caf\xE9"), dmr);
    // Released before the event is read, so the later check of String0 shows that the event does
    // not depend on the caller's hold.
    KitReleaseString(text);
    auto* renderer = Kit::Cast<Events::DMRStatusEvent>(Kit::FromC(dmr));
    EXPECT_EQ(renderer->Code1, 7);
    EXPECT_EQ(renderer->Code2, 8);
    EXPECT_EQ(renderer->String0, Kit::String("Renderer"));
    EXPECT_EQ(renderer->String1, Kit::String("Café"));
    // A second call overwrites the first, and null texts are accepted and leave the strings empty.
    EventsDMRStatusEvent__Initialize(dmr, 7, 8, nullptr, nullptr);
    EXPECT_TRUE(renderer->String1.IsEmpty());
    KitUnlockObject(dmr);

    std::vector<std::string> traces;
    // The sink refers to a local vector and copies each line into it. The previous sink must be
    // put back before that vector goes away.
    auto previous = Kit::SetTraceSink([&](std::string_view line) { traces.emplace_back(line); });
    KitObject key = KitNewObjectIndirect(__vmt_MainAppExtKeyEvent);
    KitLockObject(key);
    // The last three arguments arrive in reverse: 10 goes to Value3, 20 to Value2 and 30 to
    // Value1. The code is cut to 16 bits here as well, from 0x10041 to 0x41.
    EXPECT_EQ(MainAppExtKeyEvent__Initialize3(key, 0x10041, 1, 10, 20, 30), key);
    Kit::SetTraceSink(previous);
    auto* ext = Kit::Cast<MainApp::ExtKeyEvent>(Kit::FromC(key));
    EXPECT_EQ(ext->Code, 0x41);
    EXPECT_TRUE(ext->Down);
    EXPECT_EQ(ext->Value1, 30);
    EXPECT_EQ(ext->Value2, 20);
    EXPECT_EQ(ext->Value3, 10);
    EXPECT_EQ(traces, std::vector<std::string>({">>>>>ExtKeyEvent.Initialize()<<<<"}));
    KitUnlockObject(key);
}

TEST_F(EventClasses, InitialisersLeaveForeignObjectsAlone)
{
    Kit::Pin<Events::StatusEvent> status = Kit::New<Events::StatusEvent>();
    KitObject handle = Kit::ToC(status.Get());
    // The refusal is reported on standard output, so that is captured around the two calls with an
    // object of the wrong class.
    testing::internal::CaptureStdout();
    EXPECT_EQ(EventsDMRStatusEvent__Initialize(handle, 7, 8, nullptr, "x"), handle);
    EXPECT_EQ(MainAppExtKeyEvent__Initialize3(handle, 1, 1, 2, 3, 4), handle);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("not a Events::DMRStatusEvent"), std::string::npos) << out;
    // The code still has its default of 1, so neither call wrote to it.
    EXPECT_EQ(status->Code, 1);
    EXPECT_EQ(EventsStatusEvent__Initialize(nullptr, 1, 2, 3, 4, 5), nullptr);
}

}  // namespace
