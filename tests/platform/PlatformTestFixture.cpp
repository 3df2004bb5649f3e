/*
 * Starts the awake fixture and records events for its tests: SetUp subscribes RecordEvent, which
 * appends each delivered event to the one list that ReceivedEvents hands out.
 */
#include "PlatformTestFixture.h"

#include "platform/velk/VelkCore.h"

namespace PlatformTest {

void AwakeFixture::SetUp()
{
    Fixture::SetUp();
    // The list is static and outlives a test, so it may still hold an earlier test's events.
    ReceivedEvents().clear();
    VELK_SubscribeEventClient(RecordEvent, 0);
    Sim::WakeUp(1);
    Sim::TestMode::AdvanceClock(1000);
    ReceivedEvents().clear();
}

std::vector<Received>& ReceivedEvents()
{
    static std::vector<Received> events;
    return events;
}

void RecordEvent(uint32_t cookie, uint32_t type, void* payload, uint32_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(payload);
    ReceivedEvents().push_back(
        {cookie, type, bytes ? std::vector<uint8_t>(bytes, bytes + size) : std::vector<uint8_t> {}, size});
}

}  // namespace PlatformTest
