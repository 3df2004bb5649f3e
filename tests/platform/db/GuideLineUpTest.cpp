#include "PlatformTestFixture.h"

#include "platform/db/Db.h"
#include "platform/sim/Tv.h"
#include "platform/velk/VelkChannel.h"
#include "platform/velk/VelkCore.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace PlatformTest;

// A large broadcast world: 1,300 antenna channels (majors 2 to 651, minors 1
// and 2), each with 48 half-hour shows a day, written to the line-up file
// out of time order; one channel has a show that runs past midnight. The
// guide the set reads from it must be what the line-up says, day by day.
class GuideLineUp : public Fixture {
protected:
    struct Show {
        int32_t StartMinute;
        int32_t Duration;
        std::string Title;
    };
    static constexpr int32_t kMajors = 650;
    static constexpr int32_t kLateMajor = 300;  // 300-1 ends its day with a show past midnight

    void SetUp() override
    {
        Fixture::SetUp();
        const std::filesystem::path data = Root / "data";
        std::filesystem::create_directories(data);
        std::ofstream file(data / "lineup.txt");
        for (int32_t major = 2; major < 2 + kMajors; ++major) {
            for (int32_t minor = 1; minor <= 2; ++minor) {
                file << "channel air " << major << ' ' << minor << ' ' << major % 60 + 14 << " CH" << major << '-'
                     << minor << '\n';
                // The shows from the evening on first, then the morning.
                for (int32_t half = 0; half < 48; ++half) {
                    const int32_t slot = (half + 30) % 48;
                    const bool late = major == kLateMajor && minor == 1 && slot == 47;
                    const Show show {slot * 30, late ? 150 : 30, Title(major, minor, slot)};
                    file << "show " << major << ' ' << minor << ' ' << Clock(show.StartMinute) << ' ' << show.Duration
                         << " TV-G News \"" << show.Title << "\" \"About " << show.Title << ".\"\n";
                }
            }
        }
        file.close();
        Sim::SetDataDirectory(data.string());
        Sim::TestMode::Reset(Root.string());
    }
    void TearDown() override
    {
        Sim::SetDataDirectory("");
        Fixture::TearDown();
    }

    static std::string Title(int32_t major, int32_t minor, int32_t slot)
    {
        char text[48];
        std::snprintf(text, sizeof text, "P%d-%d-%d", major, minor, slot);
        return text;
    }
    static std::string Clock(int32_t minute)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", minute / 60, minute % 60);
        return text;
    }
    // The shows of a channel by time of day, as the line-up says.
    static std::vector<Show> ShowsOf(int32_t major, int32_t minor)
    {
        std::vector<Show> shows;
        for (int32_t slot = 0; slot < 48; ++slot) {
            const bool late = major == kLateMajor && minor == 1 && slot == 47;
            shows.push_back({slot * 30, late ? 150 : 30, Title(major, minor, slot)});
        }
        return shows;
    }
    // Every programme of a channel in the guide's days (yesterday to a week
    // ahead), as (start, duration, title) in time order.
    static std::vector<std::tuple<int32_t, int32_t, std::string>> Guide(int32_t major, int32_t minor)
    {
        const int32_t today = static_cast<int32_t>(Sim::Tv::Instance().LocalSeconds() / 86400);
        std::vector<std::tuple<int32_t, int32_t, std::string>> programmes;
        for (int32_t day = today - 1; day <= today + 7; ++day)
            for (const Show& show : ShowsOf(major, minor))
                programmes.emplace_back(day * 86400 + show.StartMinute * 60, show.Duration, show.Title);
        return programmes;
    }
    static std::tuple<int32_t, int32_t, std::string> Row(const DbProgramInfo& info)
    {
        return {info.Start, info.Duration, info.Title};
    }
};

TEST_F(GuideLineUp, EachChannelListsItsOwnProgrammesFromNowToTheGuidesEnd)
{
    const int32_t now = static_cast<int32_t>(Sim::Tv::Instance().LocalSeconds());
    for (const auto& [major, minor] : std::vector<std::pair<int32_t, int32_t>> {
             {2, 1}, {2, 2}, {kLateMajor, 1}, {kLateMajor, 2}, {400, 1}, {651, 2}}) {
        SCOPED_TRACE(std::to_string(major) + "-" + std::to_string(minor));
        const auto guide = Guide(major, minor);
        // The programme on air now, then every one after it, page by page.
        const auto onAir = std::find_if(guide.begin(), guide.end(), [&](const auto& p) {
            return std::get<0>(p) <= now && now < std::get<0>(p) + std::get<1>(p) * 60;
        });
        ASSERT_NE(onAir, guide.end());
        DbProgramInfo info {};
        ASSERT_EQ(DB_Get_Program_Info(major, minor, now, 0, 0, &info), DB_OK);
        std::vector<std::tuple<int32_t, int32_t, std::string>> read {Row(info)};
        while (DB_Get_Program_Info_Next(major, minor, info.Start, 0, 0, &info) == DB_OK)
            read.push_back(Row(info));
        EXPECT_EQ(read, std::vector(onAir, guide.end()));
    }
}

TEST_F(GuideLineUp, TheProgrammeOnAirIsFoundAtEveryMomentOfADay)
{
    const int32_t today = static_cast<int32_t>(Sim::Tv::Instance().LocalSeconds() / 86400);
    for (const int32_t minor : {1, 2}) {
        const auto guide = Guide(kLateMajor, minor);
        for (int32_t at = today * 86400 - 3600; at < (today + 1) * 86400 + 3600; at += 600) {
            DbProgramInfo info {};
            const int32_t result = DB_Get_Program_Info(kLateMajor, minor, at, 0, 0, &info);
            // The first programme in time order that runs then: the show past
            // midnight before the next day's first.
            const auto expected = std::find_if(guide.begin(), guide.end(), [&](const auto& p) {
                return std::get<0>(p) <= at && at < std::get<0>(p) + std::get<1>(p) * 60;
            });
            ASSERT_EQ(result, expected == guide.end() ? DB_NOT_FOUND : DB_OK) << "at " << at;
            if (expected != guide.end()) {
                EXPECT_EQ(Row(info), *expected) << "at " << at;
            }
        }
    }
}

TEST_F(GuideLineUp, AProgrammesIdFindsItAgain)
{
    const int32_t now = static_cast<int32_t>(Sim::Tv::Instance().LocalSeconds());
    for (const auto& [major, minor] : std::vector<std::pair<int32_t, int32_t>> {{2, 1}, {kLateMajor, 2}, {400, 1}}) {
        DbProgramInfo info {};
        ASSERT_EQ(DB_Get_Program_Info_Next(major, minor, now, 0, 0, &info), DB_OK);
        DbThemeProgram found {};
        ASSERT_EQ(DB_Get_Theme_Program_Info(info.ProgramId, "News", &found), DB_OK);
        EXPECT_EQ(found.ChannelMajor, major);
        EXPECT_EQ(found.ChannelMinor, minor);
        EXPECT_EQ(Row(found.Program), Row(info));
    }
}

TEST_F(GuideLineUp, TheChannelWalkVisitsEveryChannelInNumberOrderBothWays)
{
    std::vector<std::pair<int32_t, int32_t>> expected;
    for (int32_t major = 2; major < 2 + kMajors; ++major)
        expected.insert(expected.end(), {{major, 1}, {major, 2}});
    std::vector<std::pair<int32_t, int32_t>> forward;
    VelkChannel at {-1, -1};
    for (VelkChannel next {}; VELK_GetNextChannel(-1, -1, 0, at.Major, at.Minor, &next, 1, 0, 0) == VELK_OK; at = next)
        forward.emplace_back(next.Major, next.Minor);
    EXPECT_EQ(forward, expected);

    std::vector<std::pair<int32_t, int32_t>> backward;
    at = {-1, -1};
    for (VelkChannel previous {}; VELK_GetPrevChannel(0, at.Major, at.Minor, &previous, 1, 0, 0) == VELK_OK;
         at = previous)
        backward.emplace_back(previous.Major, previous.Minor);
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, expected);

    // Round the end with wrap-around, and out of a ring with a channel left out.
    VelkChannel next {};
    ASSERT_EQ(VELK_GetNextChannel(-1, -1, 0, 651, 2, &next, 1, 0, 1), VELK_OK);
    EXPECT_EQ(std::make_pair(next.Major, next.Minor), std::make_pair(2, 1));
    ASSERT_EQ(VELK_RemoveChannelFromRing(0, 400, 2), VELK_OK);
    ASSERT_EQ(VELK_GetNextChannel(-1, -1, 0, 400, 1, &next, 1, 0, 0), VELK_OK);
    EXPECT_EQ(std::make_pair(next.Major, next.Minor), std::make_pair(401, 1));
    ASSERT_EQ(VELK_GetPrevChannel(0, 401, 1, &next, 1, 0, 0), VELK_OK);
    EXPECT_EQ(std::make_pair(next.Major, next.Minor), std::make_pair(400, 1));
}

}  // namespace
