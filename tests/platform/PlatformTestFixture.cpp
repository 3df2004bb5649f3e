#include "PlatformTestFixture.h"

namespace PlatformTest {

std::vector<Received>& ReceivedEvents()
{
    static std::vector<Received> events;
    return events;
}

void RecordEvent(uint32_t cookie, uint32_t type, void* payload, uint32_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(payload);
    ReceivedEvents().push_back({cookie, type, bytes ? std::vector<uint8_t>(bytes, bytes + size) : std::vector<uint8_t>{}, size});
}

}  // namespace PlatformTest
