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

// Past some 800 channels with shows the id no longer fits and wraps round.
int32_t MakeId(int32_t channelIndex, int32_t day, int32_t showIndex)
{
    return static_cast<int32_t>(
        static_cast<uint32_t>(((static_cast<int64_t>(channelIndex) * 40000) + day) * 64 + showIndex));
}

int32_t Today()
{
    const int64_t local = Tv::Instance().LocalSeconds();
    return static_cast<int32_t>(local / 86400);
}

// The programmes of one channel within the guide's days, in time order (the
// shows of a day by time of day, day after day), read from the line-up's
// index of the channel's shows: a read walks the days and shows it needs,
// never the whole guide.
class Programs {
public:
    Programs(int32_t major, int32_t minor)
        : Major_(major), Minor_(minor), Shows_(Tv::Instance().ShowsByTime(major, minor)),
          Place_(Tv::Instance().GuidePlace(major, minor)), Today_(Today())
    {
        // Shows of a number that is no channel come after every channel.
        if (Place_ < 0)
            Place_ = Tv::Instance().GuidePlaces();
    }
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;

    int32_t FirstDay() const { return Today_ - kDaysBack; }
    int32_t LastDay() const { return Today_ + kDaysAhead; }
    size_t Count() const { return Shows_.size(); }
    const ShowInfo& Show(size_t show) const { return *Shows_[show]; }
    int32_t Start(int32_t day, size_t show) const { return day * 86400 + Shows_[show]->StartMinute * 60; }
    int32_t End(int32_t day, size_t show) const { return Start(day, show) + Shows_[show]->Duration * 60; }
    // The longest show, in whole days it may reach past its own.
    int32_t DaysReached() const
    {
        int64_t longest = 0;
        for (const ShowInfo* show : Shows_)
            longest = std::max<int64_t>(longest, show->StartMinute * 60LL + show->Duration * 60LL);
        return static_cast<int32_t>(longest / 86400);
    }

    GuideProgram Make(int32_t day, size_t show) const
    {
        GuideProgram program;
        program.Id = MakeId(Place_, day, static_cast<int32_t>(show));
        program.Major = Major_;
        program.Minor = Minor_;
        program.Start = Start(day, show);
        program.Show = *Shows_[show];
        return program;
    }

private:
    int32_t Major_;
    int32_t Minor_;
    const std::vector<const ShowInfo*>& Shows_;
    int32_t Place_;
    int32_t Today_;
};

// The day (the set's local days) a local time falls on.
int32_t DayOf(int32_t at)
{
    return static_cast<int32_t>((static_cast<int64_t>(at) - (((at % 86400) + 86400) % 86400)) / 86400);
}

}  // namespace

bool OnAir(int32_t major, int32_t minor, int32_t at, GuideProgram& program)
{
    std::lock_guard lock(Tv::Instance().Lock());
    const Programs programs(major, minor);
    if (!programs.Count())
        return false;
    // The first programme, in time order, that runs at that moment: it began
    // that day or, for a long one, on one of the days before.
    const int32_t day = DayOf(at);
    const int32_t first = std::max(programs.FirstDay(), day - programs.DaysReached());
    const int32_t last = std::min(programs.LastDay(), day);
    for (int32_t d = first; d <= last; ++d) {
        for (size_t i = 0; i < programs.Count(); ++i) {
            if (at >= programs.Start(d, i) && at < programs.End(d, i)) {
                program = programs.Make(d, i);
                return true;
            }
        }
    }
    return false;
}

bool After(int32_t major, int32_t minor, int32_t after, GuideProgram& program)
{
    std::lock_guard lock(Tv::Instance().Lock());
    const Programs programs(major, minor);
    if (!programs.Count())
        return false;
    // Starts grow day by day and, within a day, show by show.
    for (int32_t d = std::max(programs.FirstDay(), DayOf(after)); d <= programs.LastDay(); ++d) {
        for (size_t i = 0; i < programs.Count(); ++i) {
            if (programs.Start(d, i) > after) {
                program = programs.Make(d, i);
                return true;
            }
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
    int32_t major = 0;
    int32_t minor = 0;
    if (!Tv::Instance().GuideChannelAt(place, major, minor))
        return false;
    const Programs programs(major, minor);
    if (programs.Count() <= 64) {
        if (day < programs.FirstDay() || day > programs.LastDay() || static_cast<size_t>(showIndex) >= programs.Count())
            return false;
        program = programs.Make(day, static_cast<size_t>(showIndex));
        return true;
    }
    // A channel of more than 64 shows a day shares ids between days: the
    // first programme that has the id.
    for (int32_t d = programs.FirstDay(); d <= programs.LastDay(); ++d) {
        for (size_t i = 0; i < programs.Count(); ++i) {
            if (MakeId(place, d, static_cast<int32_t>(i)) == id) {
                program = programs.Make(d, i);
                return true;
            }
        }
    }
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
        const Programs programs(channel->Major, channel->Minor);
        for (int32_t d = programs.FirstDay(); d <= programs.LastDay(); ++d)
            for (size_t i = 0; i < programs.Count(); ++i)
                if (programs.End(d, i) > from && strcasecmp(programs.Show(i).Theme.c_str(), theme.c_str()) == 0)
                    found.push_back(programs.Make(d, i));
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
