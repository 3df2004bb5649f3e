#include "platform/db/Guide.h"

#include "platform/sim/Tv.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <strings.h>
#include <tuple>

namespace Sim::Guide {

namespace {

constexpr int32_t kDaysBack = 1;
constexpr int32_t kDaysAhead = 7;

// Channels with shows, in a fixed order: a programme id is made of the
// channel's place, the day and the show's place in the day.
std::vector<std::pair<int32_t, int32_t>> GuideChannels(const std::vector<ShowInfo>& shows)
{
    std::vector<std::pair<int32_t, int32_t>> channels;
    for (const auto& show : shows)
        channels.emplace_back(show.Major, show.Minor);
    std::sort(channels.begin(), channels.end());
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    return channels;
}

int32_t MakeId(int32_t channelIndex, int32_t day, int32_t showIndex)
{
    return ((channelIndex * 40000) + day) * 64 + showIndex;
}

int32_t Today()
{
    const int64_t local = Tv::Instance().LocalSeconds();
    return static_cast<int32_t>(local / 86400);
}

// Every programme of one channel within the guide's days, in time order.
std::vector<GuideProgram> ProgramsOf(int32_t major, int32_t minor)
{
    std::vector<GuideProgram> programs;
    std::lock_guard lock(Tv::Instance().Lock());
    const auto shows = Tv::Instance().ShowsOf(major, minor);
    if (shows.empty())
        return programs;
    // All channels' shows are needed for the channel's place in the id.
    std::vector<ShowInfo> all;
    for (const auto& channel : Tv::Instance().Channels())
        for (const auto& show : Tv::Instance().ShowsOf(channel.Major, channel.Minor))
            all.push_back(show);
    const auto channels = GuideChannels(all);
    const auto place = std::find(channels.begin(), channels.end(), std::make_pair(major, minor)) - channels.begin();
    const int32_t today = Today();
    for (int32_t day = today - kDaysBack; day <= today + kDaysAhead; ++day) {
        for (size_t i = 0; i < shows.size(); ++i) {
            GuideProgram program;
            program.Id = MakeId(static_cast<int32_t>(place), day, static_cast<int32_t>(i));
            program.Major = major;
            program.Minor = minor;
            program.Start = day * 86400 + shows[i].StartMinute * 60;
            program.Show = shows[i];
            programs.push_back(program);
        }
    }
    return programs;
}

}  // namespace

bool OnAir(int32_t major, int32_t minor, int32_t at, GuideProgram& program)
{
    for (const auto& candidate : ProgramsOf(major, minor)) {
        if (at >= candidate.Start && at < candidate.Start + candidate.Show.Duration * 60) {
            program = candidate;
            return true;
        }
    }
    return false;
}

bool After(int32_t major, int32_t minor, int32_t after, GuideProgram& program)
{
    for (const auto& candidate : ProgramsOf(major, minor)) {
        if (candidate.Start > after) {
            program = candidate;
            return true;
        }
    }
    return false;
}

bool ById(int32_t id, GuideProgram& program)
{
    if (id < 0)
        return false;
    const int32_t showIndex = id % 64;
    const int32_t day = (id / 64) % 40000;
    const int32_t place = (id / 64) / 40000;
    std::lock_guard lock(Tv::Instance().Lock());
    std::vector<ShowInfo> all;
    for (const auto& channel : Tv::Instance().Channels())
        for (const auto& show : Tv::Instance().ShowsOf(channel.Major, channel.Minor))
            all.push_back(show);
    const auto channels = GuideChannels(all);
    if (place >= static_cast<int32_t>(channels.size()))
        return false;
    for (const auto& candidate : ProgramsOf(channels[place].first, channels[place].second)) {
        if (candidate.Id == id) {
            program = candidate;
            return true;
        }
    }
    (void)showIndex;
    (void)day;
    return false;
}

std::vector<int32_t> ByTheme(const std::string& theme, int32_t from)
{
    std::lock_guard lock(Tv::Instance().Lock());
    std::vector<GuideProgram> found;
    std::vector<std::pair<int32_t, int32_t>> seen;
    for (const auto& channel : Tv::Instance().Ring(0)) {
        const auto key = std::make_pair(channel->Major, channel->Minor);
        if (std::find(seen.begin(), seen.end(), key) != seen.end())
            continue;
        seen.push_back(key);
        for (const auto& program : ProgramsOf(channel->Major, channel->Minor))
            if (program.Start + program.Show.Duration * 60 > from &&
                strcasecmp(program.Show.Theme.c_str(), theme.c_str()) == 0)
                found.push_back(program);
    }
    std::sort(found.begin(), found.end(), [](const GuideProgram& a, const GuideProgram& b) {
        return std::tie(a.Start, a.Major, a.Minor) < std::tie(b.Start, b.Major, b.Minor);
    });
    std::vector<int32_t> ids;
    for (const auto& program : found)
        ids.push_back(program.Id);
    return ids;
}

ShowFacts FactsAt(int32_t major, int32_t minor, int64_t localSeconds)
{
    ShowFacts facts;
    Tv& tv = Tv::Instance();
    std::lock_guard lock(tv.Lock());
    ShowInfo show;
    int64_t start = 0;
    if (!tv.ShowAt(major, minor, localSeconds, show, start))
        return facts;
    facts.Found = true;
    facts.Title = show.Title;
    facts.Description = show.Description;
    facts.Rating = UsRatingCode(show);
    const auto* channel = tv.FindChannel(major, minor);
    facts.Captions = channel && channel->Captions;
    return facts;
}

void Fill(const GuideProgram& program, DbProgramInfo& info)
{
    std::memset(&info, 0, sizeof info);
    info.Start = program.Start;
    const auto* channel = Tv::Instance().FindChannel(program.Major, program.Minor);
    info.Flag = channel && channel->Captions ? 1 : 0;
    info.Duration = program.Show.Duration;
    info.ProgramId = program.Id;
    info.RatingCode = UsRatingCode(program.Show);
    info.CanadianCode = CanadianRatingCode(program.Show);
    std::strncpy(info.Title, program.Show.Title.c_str(), sizeof info.Title - 1);
    std::strncpy(info.Description, program.Show.Description.c_str(), sizeof info.Description - 1);
}

}  // namespace Sim::Guide
