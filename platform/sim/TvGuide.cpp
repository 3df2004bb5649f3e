/*
 * Answers what is on a channel at a given local time, whether its rating is locked, and what time
 * the set has. Guide queries go through Shows(), which sorts the programmes into a cached index by
 * channel; the rating checks reach it through ShowAt(), using the window's channel and
 * LocalSeconds(). The clock is the scheduler's running time plus a settable base, shifted by zone
 * and daylight saving for local time. Queries take Lock_ and then call one another, so the mutex
 * has to be recursive.
 */
#include "platform/sim/Tv.h"

#include "platform/sim/Scheduler.h"

#include <algorithm>
#include <tuple>

// The simulated broadcast's programme guide, the ratings on air and the clock.

namespace Sim {

// Takes no lock itself, so Lock_ must be held by the caller. The index keeps pointers into Shows_
// and is usable only while those elements stay where they are.
const Tv::ShowIndex& Tv::Shows() const
{
    if (ShowIndex_.Built && ShowIndex_.ChannelCount == Channels_.size())
        return ShowIndex_;
    ShowIndex index;
    std::map<std::pair<int32_t, int32_t>, std::vector<const ShowInfo*>> byChannel;
    for (const auto& show : Shows_)
        byChannel[{show.Major, show.Minor}].push_back(&show);
    std::set<std::pair<int32_t, int32_t>> channels;
    for (const auto& channel : Channels_)
        channels.emplace(channel.Major, channel.Minor);
    // The map yields its keys in ascending order, which leaves Keys sorted for the binary searches
    // in the lookups.
    for (auto& [key, shows] : byChannel) {
        std::sort(shows.begin(), shows.end(),
                  [](const ShowInfo* a, const ShowInfo* b) { return a->StartMinute < b->StartMinute; });
        // Programmes whose channel is not in the line-up keep their key but get place -1. With
        // keys 2-1, 4-1 and 7-1 and no channel 4-1, Places becomes {0, -1, 1} and KeyOfPlace {0,
        // 2}.
        const bool isChannel = channels.count(key) != 0;
        index.Places.push_back(isChannel ? static_cast<int32_t>(index.KeyOfPlace.size()) : -1);
        if (isChannel)
            index.KeyOfPlace.push_back(index.Keys.size());
        index.Keys.push_back(key);
        index.Shows.push_back(std::move(shows));
    }
    index.Built = true;
    index.ChannelCount = Channels_.size();
    ShowIndex_ = std::move(index);
    return ShowIndex_;
}

// The reference points into the cached index and lasts only until the next rebuild; ShowsOf()
// returns copies instead.
const std::vector<const ShowInfo*>& Tv::ShowsByTime(int32_t major, int32_t minor) const
{
    static const std::vector<const ShowInfo*> none;
    std::lock_guard lock(Lock_);
    const ShowIndex& index = Shows();
    const auto key = std::make_pair(major, minor);
    const auto at = std::lower_bound(index.Keys.begin(), index.Keys.end(), key);
    if (at == index.Keys.end() || *at != key)
        return none;
    return index.Shows[static_cast<size_t>(at - index.Keys.begin())];
}

std::vector<ShowInfo> Tv::ShowsOf(int32_t major, int32_t minor) const
{
    std::lock_guard lock(Lock_);
    std::vector<ShowInfo> shows;
    for (const ShowInfo* show : ShowsByTime(major, minor))
        shows.push_back(*show);
    return shows;
}

// A channel without programmes has no key, so it gets -1 just as an unknown channel does.
int32_t Tv::GuidePlace(int32_t major, int32_t minor) const
{
    std::lock_guard lock(Lock_);
    const ShowIndex& index = Shows();
    const auto key = std::make_pair(major, minor);
    const auto at = std::lower_bound(index.Keys.begin(), index.Keys.end(), key);
    if (at == index.Keys.end() || *at != key)
        return -1;
    return index.Places[static_cast<size_t>(at - index.Keys.begin())];
}

int32_t Tv::GuidePlaces() const
{
    std::lock_guard lock(Lock_);
    return static_cast<int32_t>(Shows().KeyOfPlace.size());
}

// Inverse of GuidePlace(); major and minor stay untouched when the place is out of range.
bool Tv::GuideChannelAt(int32_t place, int32_t& major, int32_t& minor) const
{
    std::lock_guard lock(Lock_);
    const ShowIndex& index = Shows();
    if (place < 0 || static_cast<size_t>(place) >= index.KeyOfPlace.size())
        return false;
    const auto& key = index.Keys[index.KeyOfPlace[static_cast<size_t>(place)]];
    major = key.first;
    minor = key.second;
    return true;
}

bool Tv::ShowAt(int32_t major, int32_t minor, int64_t localSeconds, ShowInfo& found, int64_t& startSeconds) const
{
    std::lock_guard lock(Lock_);
    // The double remainder rounds down to midnight for negative times too: for -1 it gives 86399,
    // so day is -86400.
    const int64_t day = localSeconds - ((localSeconds % 86400) + 86400) % 86400;
    // The same list serves each day, so yesterday's showings are tried first for one running past
    // midnight. At 00:15, a 60-minute show with StartMinute 1410 began 1800 seconds before today's
    // midnight and is still on.
    for (int64_t dayStart : {day - 86400, day}) {
        for (const ShowInfo* show : ShowsByTime(major, minor)) {
            const int64_t start = dayStart + show->StartMinute * 60;
            if (localSeconds >= start && localSeconds < start + show->Duration * 60) {
                found = *show;
                startSeconds = start;
                return true;
            }
        }
    }
    return false;
}

int32_t Tv::RatingLevelOnAir(int32_t window)
{
    std::lock_guard lock(Lock_);
    const Window& state = Windows_[window == 1 ? 1 : 0];
    ShowInfo show;
    int64_t start = 0;
    if (!ShowAt(state.Major, state.Minor, LocalSeconds(), show, start))
        return 0;
    return TvRatingLevel(show.Rating.empty() ? "-" : show.Rating);
}

bool Tv::ShowOnAir(int32_t window, ShowInfo& show)
{
    std::lock_guard lock(Lock_);
    const Window& state = Windows_[window == 1 ? 1 : 0];
    int64_t start = 0;
    return ShowAt(state.Major, state.Minor, LocalSeconds(), show, start);
}

bool Tv::RatingBlocked(int32_t window)
{
    std::lock_guard lock(Lock_);
    if (!LocksOn())
        return false;
    // The programme's rating blocks it by its whole-rating flag.
    constexpr int32_t kWholeRating = 0x1;
    const int32_t level = RatingLevelOnAir(window);
    // Level 0 also comes back when nothing is on air, so an empty slot follows the unrated
    // setting.
    if (level == 0)
        return Value("Rating.Unrated", 0) != 0;
    if (level <= 2)
        return (Value("Rating.Child." + std::to_string(level), 0) & kWholeRating) != 0;
    // Age keys run one below the level: level 3 reads Rating.Age.2. A missing key reads as 0 and
    // does not block.
    return (Value("Rating.Age." + std::to_string(level - 1), 0) & kWholeRating) != 0;
}

bool Tv::LocksOn() const
{
    return ParentalLocksState() == 2;
}

int32_t Tv::ParentalLocksState() const
{
    // With nothing stored the state is 2, which LocksOn() takes as on.
    return Value("ParentalLocksState", 2);
}

int64_t Tv::UtcSeconds() const
{
    std::lock_guard lock(Lock_);
    return ClockBase_ + Scheduler::Instance().NowMs() / 1000;
}

void Tv::SetUtcSeconds(int64_t seconds)
{
    std::lock_guard lock(Lock_);
    // Stores the difference, so the clock runs on from the new time. Setting 1000000 at 5500 ms
    // stores 999995, and UtcSeconds() reaches 1000001 at 6000 ms.
    ClockBase_ = seconds - Scheduler::Instance().NowMs() / 1000;
}

int32_t Tv::ZoneOffsetMinutes(int32_t zone)
{
    // Alaska, Hawaii, Pacific, Mountain, Central, Eastern, Atlantic,
    // Newfoundland, Samoa.
    static const int32_t minutes[] = {-540, -600, -480, -420, -360, -300, -240, -210, -660};
    return zone >= 0 && zone < 9 ? minutes[zone] : 0;
}

int32_t Tv::LocalOffsetSeconds() const
{
    // Pacific time by default, with daylight saving time in force.
    const int32_t daylight = Value("DaylightSaving", 1) ? 3600 : 0;
    // The defaults give -480 * 60 + 3600 = -25200 seconds, seven hours behind UTC.
    return ZoneOffsetMinutes(Value("TimeZone", 2)) * 60 + daylight;
}

int64_t Tv::LocalSeconds() const
{
    return UtcSeconds() + LocalOffsetSeconds();
}

}  // namespace Sim
