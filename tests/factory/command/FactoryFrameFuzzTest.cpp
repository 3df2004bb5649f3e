// The fuzzer's check of the factory command processor, run over a fixed set
// of generated and mutated service frames so that every build exercises it.

#include "fuzz/MutatedInputs.h"
#include "fuzz/factory/FactoryFrameCheck.h"
#include "kit/system/TimeLine.h"

#include "PlatformTestFixture.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Frames of the codes given, after the byte that starts the factory mode.
std::string Frames(std::initializer_list<uint32_t> codes, const char* mac = "")
{
    std::string bytes(1, '\x01');
    for (uint32_t code : codes) {
        char frame[28] = {};
        std::memcpy(frame, &code, sizeof code);
        std::strncpy(frame + 4, mac, 20);
        bytes.append(frame, sizeof frame);
    }
    return bytes;
}

using FactoryFrameFuzz = PlatformTest::Fixture;

TEST_F(FactoryFrameFuzz, GeneratedAndMutatedFrames)
{
    std::vector<std::string> inputs = {
        "",
        Frames({0x40EA41BE}, "\x1b[2J\xff\xfe\\\n"),
        Frames({0x40E2101E, 0x40E333CC, 0x40EE1CE3, 0x40EE1FE0, 0x40EE03FC}),
        Frames({0x40AAFF00, 0x40AAFF00, 0x40AAFF00, 0x40AAFF00, 0x40BFF40B, 0x40EA40BF}),
        Frames({0x40EE04FB, 0x40EA43BC, 0x76DD05FD, 0x40EE7F80, 0x40EE7F81, 0xCFA90FFF, 0xD0000000}),
    };
    std::mt19937 random(20260615);
    FuzzInputs::AddMutatedInputs(inputs, std::string("\x40\xEE\xE2\xEA\xBF\xAA\x00\xFF", 8), 300, random, 200);
    // The processor's waits end at once.
    Kit::TimeLine::Instance().StopSleeps();
    for (const std::string& input : inputs) {
        const std::string violation =
            CheckFactoryFrames(reinterpret_cast<const uint8_t*>(input.data()), input.size(), Root.string());
        if (!violation.empty()) {
            Kit::TimeLine::Instance().ResumeSleeps();
            FAIL() << violation << " for " << testing::PrintToString(input);
        }
    }
    Kit::TimeLine::Instance().ResumeSleeps();
}

}  // namespace
