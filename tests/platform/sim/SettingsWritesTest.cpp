// The simulated set writes its settings file once a burst of changes settles,
// not at every change: the file holds every change once the changes settle,
// at standby, at the middleware's end and when the set starts again, and a
// write that fails takes back the changes it carried.

#include "PlatformTestFixture.h"

#include "kit/system/Paths.h"
#include "kit/system/SafeFile.h"
#include "platform/harness/TestMode.h"
#include "platform/sim/Tv.h"
#include "platform/velk/Velk.h"

#include <cerrno>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using namespace PlatformTest;

std::string SettingsFile()
{
    std::ifstream file(Kit::ResolvePath("/mnt/persistent/velk/settings.dat"), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool FileHolds(int32_t volume)
{
    return SettingsFile().find("value Volume " + std::to_string(volume) + "\n") != std::string::npos;
}

class SettingsWritesTest : public AwakeFixture {
protected:
    void TearDown() override
    {
        Kit::SetWriteFault(0);
        Kit::SetLostWriteTeller(nullptr);
        AwakeFixture::TearDown();
    }
};

// A volume held down (a step every 100 ms) is written once, when it settles:
// with a single write left before the power goes, that write carries the
// last step.
TEST_F(SettingsWritesTest, ABurstOfChangesIsWrittenOnceWhenItSettles)
{
    ASSERT_EQ(VELK_SetVolume(10), VELK_OK);
    Sim::TestMode::AdvanceClock(Sim::Tv::SettleMs);
    ASSERT_TRUE(FileHolds(10)) << SettingsFile();

    Sim::TestMode::CutPowerAfterWrites(1);
    for (int32_t volume = 11; volume <= 20; ++volume) {
        ASSERT_EQ(VELK_SetVolume(volume), VELK_OK);
        Sim::TestMode::AdvanceClock(100);
    }
    EXPECT_TRUE(FileHolds(10)) << "written before the changes settled";
    Sim::TestMode::AdvanceClock(Sim::Tv::SettleMs - 101);
    EXPECT_TRUE(FileHolds(10)) << "written before the changes settled";
    Sim::TestMode::AdvanceClock(1);
    EXPECT_TRUE(FileHolds(20)) << SettingsFile();
}

// Changes that never settle (a step every 400 ms) are written at the latest
// LongestUnwrittenMs after the first of them.
TEST_F(SettingsWritesTest, ChangesThatNeverSettleAreWrittenAfterAWhile)
{
    int32_t volume = 0;
    for (int64_t elapsed = 0; elapsed < Sim::Tv::LongestUnwrittenMs; elapsed += 400) {
        ASSERT_EQ(VELK_SetVolume(++volume), VELK_OK);
        Sim::TestMode::AdvanceClock(400);
    }
    EXPECT_TRUE(FileHolds(volume)) << SettingsFile();
}

// Standby, the middleware's end and a start of the set write what waits at
// once; so does a power cut armed by a test, before it counts writes.
TEST_F(SettingsWritesTest, WhatWaitsIsWrittenAtStandbyTheEndAndAStart)
{
    const struct {
        const char* Name;
        std::function<void(const std::string& root)> Then;
    } cases[] = {
        {"standby", [](const std::string&) { Sim::GoToStandby(1); }},
        {"a start of the set", [](const std::string& root) { Sim::TestMode::Reset(root); }},
        {"a power cut armed", [](const std::string&) { Sim::TestMode::CutPowerAfterWrites(0); }},
        {"the middleware's end", [](const std::string&) { VELK_Term(); }},
    };
    int32_t volume = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Sim::TestMode::CutPowerAfterWrites(-1);
        ASSERT_EQ(VELK_SetVolume(++volume), VELK_OK);
        ASSERT_FALSE(FileHolds(volume));
        c.Then(Root.string());
        EXPECT_TRUE(FileHolds(volume)) << SettingsFile();
        Sim::TestMode::CutPowerAfterWrites(-1);
        if (Sim::InStandby())
            Sim::WakeUp(1);
    }
}

// Counts the failed writes the set tells the program of.
int lostWrites = 0;

void CountLostWrite()
{
    ++lostWrites;
}

// A write that fails when the changes settle (the disk filled meanwhile)
// takes them back: the set holds what its file holds, and tells the program
// once, so that the viewer learns of it; a write that succeeds tells nothing.
TEST_F(SettingsWritesTest, AWriteThatFailsTakesItsChangesBack)
{
    lostWrites = 0;
    Kit::SetLostWriteTeller(&CountLostWrite);
    ASSERT_EQ(VELK_SetVolume(31), VELK_OK);
    Sim::TestMode::AdvanceClock(Sim::Tv::SettleMs);
    const std::string before = SettingsFile();
    ASSERT_TRUE(FileHolds(31)) << before;

    ASSERT_EQ(VELK_SetVolume(35), VELK_OK);
    ASSERT_EQ(VELK_SetBalance(4), VELK_OK);
    Kit::SetWriteFault(ENOSPC);
    Sim::TestMode::AdvanceClock(Sim::Tv::SettleMs);
    int32_t volume = 0;
    ASSERT_EQ(VELK_GetVolume(&volume), VELK_OK);
    EXPECT_EQ(volume, 31);
    EXPECT_EQ(SettingsFile(), before);
    EXPECT_EQ(lostWrites, 1);

    Kit::SetWriteFault(0);
    ASSERT_EQ(VELK_SetVolume(36), VELK_OK);
    Sim::TestMode::AdvanceClock(Sim::Tv::SettleMs);
    EXPECT_TRUE(FileHolds(36)) << SettingsFile();
    EXPECT_EQ(lostWrites, 1);
}

}  // namespace
