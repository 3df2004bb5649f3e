// An interface's address configuration is written whole: a power cut at any
// moment of a change leaves the old configuration or the new one after the
// restart, never the new address with the old mask.

#include "platform/velk/Velk.h"

#include "PlatformTestFixture.h"

#include <cstring>
#include <string>

namespace {

VelkIfState Manual(uint8_t last, uint8_t maskBits, uint8_t gateway, uint8_t dns)
{
    VelkIfState state {};
    const uint8_t address[4] = {10, 0, 0, last};
    const uint8_t mask[4] = {255, 255, maskBits, 0};
    const uint8_t router[4] = {10, 0, 0, gateway};
    const uint8_t first[4] = {10, 0, 1, dns};
    const uint8_t second[4] = {10, 0, 2, dns};
    std::memcpy(state.Address, address, 4);
    std::memcpy(state.SubnetMask, mask, 4);
    std::memcpy(state.Gateway, router, 4);
    std::memcpy(state.Dns1, first, 4);
    std::memcpy(state.Dns2, second, 4);
    return state;
}

VelkIfState Automatic()
{
    VelkIfState state {};
    state.Mode = 1;
    return state;
}

std::string Describe(const VelkIfState& state)
{
    std::string text = state.Mode ? "dhcp" : "manual";
    for (const uint8_t* field : {state.Address, state.SubnetMask, state.Gateway, state.Dns1, state.Dns2}) {
        text += ' ';
        for (int i = 0; i < 4; ++i)
            text += std::to_string(field[i]) + (i < 3 ? "." : "");
    }
    return text;
}

// What the set reports as configured for the wired interface.
std::string Configured()
{
    VelkIfState state {};
    EXPECT_EQ(VELK_LAN_GetIFConfig(0, &state), VELK_OK);
    return Describe(state);
}

using NetworkConfigTest = PlatformTest::Fixture;

TEST_F(NetworkConfigTest, APowerCutDuringAnAddressChangeLeavesTheOldOrTheNewConfiguration)
{
    struct Change {
        const char* Name;
        VelkIfState Before;
        VelkIfState After;
    };
    const Change changes[] = {
        {"every field", Manual(5, 255, 1, 53), Manual(7, 0, 254, 9)},
        {"manual to automatic", Manual(5, 255, 1, 53), Automatic()},
        {"automatic to manual", Automatic(), Manual(7, 0, 254, 9)},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.Name);
        ASSERT_EQ(VELK_LAN_SetIFConfig(0, &change.Before), VELK_OK);
        const std::string before = Configured();
        ASSERT_EQ(VELK_LAN_SetIFConfig(0, &change.After), VELK_OK);
        const std::string after = Configured();
        ASSERT_NE(before, after);

        // The power is cut after each number of writes of the settings
        // file; the set restarts and reads it.
        for (int writes = 0; writes <= 6; ++writes) {
            SCOPED_TRACE("power cut after " + std::to_string(writes) + " writes");
            Sim::TestMode::Reset(Root.string());
            ASSERT_EQ(VELK_LAN_SetIFConfig(0, &change.Before), VELK_OK);
            Sim::TestMode::CutPowerAfterWrites(writes);
            VELK_LAN_SetIFConfig(0, &change.After);
            Sim::TestMode::Reset(Root.string());
            const std::string restarted = Configured();
            // One write carries the whole change.
            EXPECT_EQ(restarted, writes == 0 ? before : after);
        }
    }
}

}  // namespace
