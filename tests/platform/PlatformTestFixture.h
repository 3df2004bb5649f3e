#pragma once

#include "platform/harness/TestMode.h"
#include "platform/sim/Simulation.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace PlatformTest {

// Every test starts from a simulated TV fresh from the factory, in test mode,
// under a root directory of its own.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folder_ = std::make_unique<TestSupport::TempFolder>("tvui-platform-tests-");
        Root = Folder_->Path();
        std::filesystem::create_directories(Root);
        Sim::TestMode::Enable(true);
        Sim::TestMode::Reset(Root.string());
    }

    void TearDown() override
    {
        Sim::TestMode::Reset();
        Folder_.reset();
    }

    std::filesystem::path Root;
    std::unique_ptr<TestSupport::TempFolder> Folder_;
};

// A set that is awake, with the test subscribed to the middleware's events
// (those of the wake-up already cleared).
class AwakeFixture : public Fixture {
protected:
    void SetUp() override;
};

// Events the simulated middleware delivered to the test's subscriber.
struct Received {
    uint32_t Cookie;
    uint32_t Type;
    std::vector<uint8_t> Payload;
    uint32_t Size;
};
std::vector<Received>& ReceivedEvents();
void RecordEvent(uint32_t cookie, uint32_t type, void* payload, uint32_t size);

inline std::vector<uint8_t> Words(std::initializer_list<int32_t> words)
{
    std::vector<uint8_t> bytes;
    for (int32_t w : words)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(w) >> (8 * i)));
    return bytes;
}

inline int32_t WordAt(const std::vector<uint8_t>& bytes, size_t offset)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(bytes.at(offset + i)) << (8 * i);
    return static_cast<int32_t>(value);
}

}  // namespace PlatformTest
