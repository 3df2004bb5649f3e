/*
 * Serves channel requests on the table held by Tv(): tuning, channel details, names, locks, logos,
 * ring membership and ring walks. Except for VELK_GetTempCurrentChannel, the entry points work
 * only when call.Run() returns true and hand their result to call.Return. Single channels are
 * looked up with Find, whole maps with MapOf, and both walking calls share Step, which filters
 * with Matches. Pointers into the table are used under Tv().Lock(). Edits to the channel entries
 * end with ChannelsChanged() while that lock is still held.
 */
#include "platform/velk/VelkChannel.h"

#include "platform/sim/EventBus.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/VelkEvents.h"
#include "platform/velk/Settings.h"
#include "platform/velk/VelkState.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

using Velk::Tv;
using Velk::ValidWindow;

namespace {

using Channel = Sim::Tv::Channel;

// Channels of one map in channel-number order.
std::vector<Channel*> MapOf(int32_t medium)
{
    // Nothing is sorted here, so the result has the order of Tv().Channels(). The pointers lead
    // into that table, so the caller must hold Tv().Lock() for as long as it uses them.
    std::vector<Channel*> channels;
    for (auto& channel : Tv().Channels())
        if (channel.Medium == medium && channel.Found)
            channels.push_back(&channel);
    return channels;
}

// A walk's ring kind: 4 the master ring, 5 the guide ring (bit 0x01), each
// with bit 0x10 for digital channels only. The channel ring (0) holds every
// channel of the map, those the viewer skips marked in it: the master kind
// walks them all (the channel lists, where the viewer skips them), the guide
// kind only those channel up and down visit. A favourite ring holds only the
// channels put in it, whatever the kind.
bool Matches(const Channel& channel, int32_t ring, int32_t kind, int32_t exclude)
{
    // Kind 4 (binary 100) has bit 0x01 clear, so on ring 0 it skips the membership test; kind 5
    // (binary 101) makes it. On ring 3 both kinds test membership, because the ring is not 0.
    if ((ring != 0 || (kind & 0x01)) && !channel.Rings.count(ring))
        return false;
    // Minor 0 marks an analogue channel, so kind 0x14 walks the master ring without 7-0 but with
    // 7-1.
    if ((kind & 0x10) && channel.Minor == 0)
        return false;
    // The opposite filter: exclude bit 0x10 drops the digital channels. Together with bit 0x10 in
    // the kind no channel matches, and the walk ends with VELK_END_OF_RING.
    if ((exclude & 0x10) && channel.Minor != 0)
        return false;
    return true;
}

// One step of a ring walk, forwards or backwards: from the channel's place
// in the map's number order to the next channel that matches, without
// looking at the channels before it.
int32_t Step(int32_t map, int32_t ring, int32_t major, int32_t minor, VelkChannel* result, int32_t kind,
             int32_t exclude, int32_t wrap, bool forward)
{
    if (!result)
        return VELK_ERROR_ARGUMENT;
    // Held for the whole walk, since the range points at the table's channels.
    // VELK_GetTempCurrentChannel calls Step with this lock already taken, so the mutex must let
    // its own thread lock it again.
    std::lock_guard lock(Tv().Lock());
    // Any negative map means the map the set is on. The binary searches below need this range
    // sorted by major, then minor number.
    const Sim::Tv::MapRange range = Tv().MapInOrder(map < 0 ? Tv().Medium() : map);
    auto matches = [&](const Channel* c) { return c->Found && Matches(*c, ring, kind, exclude); };
    // The pair {-1, -1} means no starting channel: forwards the walk begins at the first channel
    // of the range, backwards at the last.
    const bool fromStart = major == -1 && minor == -1;
    const auto number = std::make_tuple(major, minor);
    const Channel* found = nullptr;
    if (forward) {
        // upper_bound gives the first channel after the number, which itself need not exist. In a
        // map of 5-1, 7-1, 7-2 and 9-1, a step from 7-1 begins at 7-2 and a step from 8-0 at 9-1.
        Channel* const* at =
            fromStart ? range.First : std::upper_bound(range.First, range.Last, number, [](const auto& n, const Channel* c) {
                return n < std::tie(c->Major, c->Minor);
            });
        for (; at != range.Last && !found; ++at)
            if (matches(*at))
                found = *at;
        // The second pass covers the whole range again, the starting channel included. A ring
        // whose only matching channel is the starting one therefore returns that channel when wrap
        // is set, and VELK_END_OF_RING when it is not.
        if (!found && wrap)
            for (at = range.First; at != range.Last && !found; ++at)
                if (matches(*at))
                    found = *at;
    } else {
        // lower_bound gives the first channel not before the number, so the one in front of it is
        // the first candidate. In the same map a step back from 7-1 lands on 7-1 and tries 5-1.
        Channel* const* at =
            fromStart ? range.Last : std::lower_bound(range.First, range.Last, number, [](const Channel* c, const auto& n) {
                return std::tie(c->Major, c->Minor) < n;
            });
        // The pointer stays one past the candidate, hence at[-1]; the test against range.First
        // comes first, so nothing in front of the range is read.
        for (; at != range.First && !found; --at)
            if (matches(at[-1]))
                found = at[-1];
        if (!found && wrap)
            for (at = range.Last; at != range.First && !found; --at)
                if (matches(at[-1]))
                    found = at[-1];
    }
    // When no channel matches, the caller's result is left as it was.
    if (!found)
        return VELK_END_OF_RING;
    *result = VelkChannel {found->Major, found->Minor};
    return VELK_OK;
}

// Takes no lock itself: callers hold Tv().Lock() from the lookup until they are done with the
// pointer. Null means there is no such channel.
Channel* Find(int32_t major, int32_t minor)
{
    return Tv().FindChannel(major, minor);
}

}  // namespace

extern "C" {

int32_t VELK_SetChannel(int32_t window, VelkChannel channel)
{
    Sim::Call call("VELK_SetChannel", window, channel.Major, channel.Minor);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!ValidWindow(window))
        return call.Return(VELK_ERROR_ARGUMENT);
    // Tune decides whether the channel can be shown; its false is reported as a channel that was
    // not found.
    return call.Return(Tv().Tune(window, channel.Major, channel.Minor) ? VELK_OK : VELK_ERROR_NOT_FOUND);
}

int32_t VELK_GetCurrentChannel(int32_t window, VelkChannel* channel)
{
    Sim::Call call("VELK_GetCurrentChannel", window, channel);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::lock_guard lock(Tv().Lock());
        if (!channel || !ValidWindow(window)) {
            result = VELK_ERROR_ARGUMENT;
        } else {
            const auto& state = Tv().WindowState(window);
            const auto* source = Tv().FindSource(state.Source);
            // A channel number in the window state is not enough: the window must also be on a
            // tuner source and the number must still be in the table. Otherwise the caller's
            // channel stays unwritten.
            if (!source || !Sim::Tv::IsTunerType(source->Type) || !Find(state.Major, state.Minor))
                result = VELK_ERROR_STATE;
            else
                *channel = VelkChannel {state.Major, state.Minor};
        }
    }
    call.OutBytes(channel, sizeof(VelkChannel));
    return call.Return(result);
}

// Returns the channel by value, so there is no error code: {-2, -2} stands for a map without a
// channel to show. The source is only passed to the call object and does not affect the answer.
VelkChannel VELK_GetTempCurrentChannel(int32_t source, int32_t map)
{
    Sim::Call call("VELK_GetTempCurrentChannel", source, map);
    std::lock_guard lock(Tv().Lock());
    const auto& state = Tv().WindowState(0);
    // This answer from the main window stands when map is negative or the set's own. For another
    // map, Step replaces it with the first channel of ring 0; kind 5 keeps out the channels that
    // channel up and down skip.
    VelkChannel channel {state.Major, state.Minor};
    // A tuner on another map than the set's is on that map's first channel.
    if (map >= 0 && map != Tv().Medium() && Step(map, 0, -1, -1, &channel, 5, 0, 1, true) != VELK_OK)
        channel = VelkChannel {-2, -2};
    call.OutBytes(&channel, sizeof channel);
    return channel;
}

// While a scan runs, its channel is the answer for either window; a negative ScanningPhysical()
// means the window's own physical channel is used.
int32_t VELK_GetCurrentPhysicalChannel(int32_t window, int32_t* physical)
{
    Sim::Call call("VELK_GetCurrentPhysicalChannel", window, physical);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::lock_guard lock(Tv().Lock());
        if (!physical || !ValidWindow(window))
            result = VELK_ERROR_ARGUMENT;
        else if (const int32_t scanning = Velk::ScanningPhysical(); scanning >= 0)
            *physical = scanning;  // the channel the scan is on
        else
            *physical = Tv().WindowState(window).Physical;
    }
    call.Out(physical);
    return call.Return(result);
}

int32_t VELK_GetSignalQuality(int32_t window, int32_t* quality)
{
    Sim::Call call("VELK_GetSignalQuality", window, quality);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::lock_guard lock(Tv().Lock());
        // Only 1 selects the second window; any other number reads the main one.
        const auto& state = Tv().WindowState(window == 1 ? 1 : 0);
        const auto* channel = Find(state.Major, state.Minor);
        if (!quality)
            result = VELK_ERROR_ARGUMENT;
        else if (!channel)
            result = VELK_ERROR_STATE;
        else
            *quality = channel->Strength;
    }
    call.Out(quality);
    return call.Return(result);
}

int32_t VELK_GetChannelInfo(int32_t major, int32_t minor, VelkChannelInfo* info)
{
    Sim::Call call("VELK_GetChannelInfo", major, minor, info);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::lock_guard lock(Tv().Lock());
        const Channel* channel = Find(major, minor);
        if (!info) {
            result = VELK_ERROR_ARGUMENT;
        } else if (!channel) {
            result = VELK_ERROR_NOT_FOUND;
        } else {
            // Clearing the whole block first gives unset fields the value 0 and ends the name with
            // a NUL, because strncpy below leaves the last byte alone.
            std::memset(info, 0, sizeof *info);
            info->Physical = channel->Physical;
            info->ProgramNumber = channel->Minor ? channel->Minor : 0;
            info->Digital = channel->Minor != 0;
            std::strncpy(info->Name, channel->Name.c_str(), sizeof info->Name - 1);
            info->Hidden = channel->Hidden;
            // Set while the channel is marked in ring 0, so VELK_RemoveChannelFromRing with ring 0
            // clears it.
            info->StatusFlag = channel->Rings.count(0) != 0;
            info->Locked = channel->Locked;
            info->InfoWord = channel->Physical;
        }
    }
    call.OutBytes(info, sizeof(VelkChannelInfo));
    return call.Return(result);
}

int32_t VELK_GetCurrentChannelInfo(int32_t window, VelkCurrentChannelInfo* info)
{
    Sim::Call call("VELK_GetCurrentChannelInfo", window, info);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::lock_guard lock(Tv().Lock());
        // The state is read before ValidWindow is tested, so a bad number is first mapped to
        // window 0 and then refused below.
        const auto& state = Tv().WindowState(window == 1 ? 1 : 0);
        const auto* source = Tv().FindSource(state.Source);
        const Channel* channel = Find(state.Major, state.Minor);
        if (!info || !ValidWindow(window)) {
            result = VELK_ERROR_ARGUMENT;
        } else if (!source || !Sim::Tv::IsTunerType(source->Type) || !channel) {
            result = VELK_ERROR_STATE;
        } else {
            // An analogue channel relies on this clearing: its three PIDs are not assigned below
            // and stay 0.
            std::memset(info, 0, sizeof *info);
            info->Digital = channel->Minor != 0;
            info->Captions = channel->Captions;
            info->Locked = channel->Locked;
            info->Hidden = channel->Hidden;
            info->Cable = channel->Medium == 1;
            info->InRing = channel->Rings.count(0) != 0;
            std::strncpy(info->Name, channel->Name.c_str(), sizeof info->Name - 1);
            info->Major = channel->Major;
            info->Minor = channel->Minor;
            info->Physical = channel->Physical;
            // North American channel plan: VHF low, VHF high and UHF bands.
            const int32_t rf = channel->Physical;
            // Centre frequencies in kHz, 6 MHz apart within a band; the gaps between bands need
            // the separate cases. Channel 4 gives 57000 + 2 * 6000 = 69000, channel 5 starts anew
            // at 79000, and channel 36 gives 473000 + 22 * 6000 = 605000.
            info->Frequency = rf <= 4    ? 57000 + (rf - 2) * 6000
                              : rf <= 6  ? 79000 + (rf - 5) * 6000
                              : rf <= 13 ? 177000 + (rf - 7) * 6000
                                         : 473000 + (rf - 14) * 6000;
            info->SignalQuality = channel->Strength;
            info->ServiceKind = channel->Minor ? 1 : 0;
            // Each minor number gets its own block of 16 PIDs: minor 1 has video 0x41 and audio
            // 0x44, minor 2 has 0x51 and 0x54. The clock reference shares the video PID.
            if (channel->Minor) {
                info->VideoPid = 0x31 + 0x10 * channel->Minor;
                info->AudioPid = info->VideoPid + 3;
                info->PcrPid = info->VideoPid;
            }
        }
    }
    call.OutBytes(info, sizeof(VelkCurrentChannelInfo));
    return call.Return(result);
}

int32_t VELK_SetChannelName(int32_t major, int32_t minor, const char* name)
{
    Sim::Call call("VELK_SetChannelName", major, minor, Sim::Text {name, 37});
    if (!call.Run())
        return call.Return(VELK_OK);
    std::lock_guard lock(Tv().Lock());
    Channel* channel = Find(major, minor);
    if (!name)
        return call.Return(VELK_ERROR_ARGUMENT);
    if (!channel)
        return call.Return(VELK_ERROR_NOT_FOUND);
    // At most 36 bytes are taken, and strnlen stops there, so a longer name is cut and needs no
    // NUL within those bytes.
    channel->Name.assign(name, strnlen(name, 36));
    Tv().ChannelsChanged();
    return call.Return(VELK_OK);
}

int32_t VELK_SetChannelLock(int32_t major, int32_t minor, int8_t lock)
{
    Sim::Call call("VELK_SetChannelLock", major, minor, lock);
    if (!call.Run())
        return call.Return(VELK_OK);
    std::lock_guard guard(Tv().Lock());
    // {-1, -1} locks or unlocks every channel of the map.
    std::vector<Channel*> targets;
    // The pair is tested before Find, which would look for a channel of that number. On an empty
    // map it leaves no targets and the call still succeeds.
    if (major == -1 && minor == -1)
        targets = MapOf(Tv().Medium());
    else if (Channel* channel = Find(major, minor))
        targets.push_back(channel);
    else
        return call.Return(VELK_ERROR_NOT_FOUND);
    for (Channel* channel : targets)
        channel->Locked = lock != 0;
    Tv().ChannelsChanged();
    // A lock on the channel being watched takes effect at once.
    for (int32_t w = 0; w < 2; ++w) {
        const auto& state = Tv().WindowState(w);
        // Only the numbers are compared, and the break limits each window to one Reacquire however
        // many channels were changed.
        for (const Channel* channel : targets)
            if (state.Major == channel->Major && state.Minor == channel->Minor) {
                Tv().Reacquire(w, 100);
                break;
            }
    }
    return call.Return(VELK_OK);
}

int32_t VELK_GetChannelLock(int32_t major, int32_t minor, int8_t* lock)
{
    Sim::Call call("VELK_GetChannelLock", major, minor, lock);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::lock_guard guard(Tv().Lock());
        const Channel* channel = Find(major, minor);
        if (!lock)
            result = VELK_ERROR_ARGUMENT;
        else if (!channel)
            result = VELK_ERROR_NOT_FOUND;
        else
            *lock = channel->Locked;
    }
    call.Out(lock);
    return call.Return(result);
}

int32_t VELK_SetChannelLogoIndex(int32_t major, int32_t minor, int32_t index)
{
    Sim::Call call("VELK_SetChannelLogoIndex", major, minor, index);
    if (!call.Run())
        return call.Return(VELK_OK);
    std::lock_guard guard(Tv().Lock());
    if (!Find(major, minor))
        return call.Return(VELK_ERROR_NOT_FOUND);
    // The index is kept as a setting, not in the channel entry. Channel 7-2 on medium 1 has the
    // key "Logo.1.7.2", so the same number on another medium has its own logo.
    if (!Tv().SetValue(
            "Logo." + std::to_string(Tv().Medium()) + "." + std::to_string(major) + "." + std::to_string(minor), index))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

// Builds the same key as VELK_SetChannelLogoIndex; the two must change together. The channel's own
// Logo is the default handed to Value for a channel without a stored index.
int32_t VELK_GetChannelLogoIndex(int32_t major, int32_t minor, int32_t* index)
{
    Sim::Call call("VELK_GetChannelLogoIndex", major, minor, index);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::lock_guard guard(Tv().Lock());
        const Channel* channel = Find(major, minor);
        if (!index)
            result = VELK_ERROR_ARGUMENT;
        else if (!channel)
            result = VELK_ERROR_NOT_FOUND;
        else
            *index = Tv().Value("Logo." + std::to_string(Tv().Medium()) + "." + std::to_string(major) + "." +
                                    std::to_string(minor),
                                channel->Logo);
    }
    call.Out(index);
    return call.Return(result);
}

int32_t VELK_GetNextChannel(int32_t source, int32_t map, int32_t ring, int32_t major, int32_t minor,
                            VelkChannel* next, int32_t kind, int32_t exclude, int32_t wrap)
{
    Sim::Call call("VELK_GetNextChannel", source, map, ring, major, minor, next, kind, exclude, wrap);
    int32_t result = VELK_OK;
    // Both tuners take the same antenna and cable: a walk lists the channels
    // of the map it names (-1: the map the set is on), whichever tuner.
    if (call.Run())
        result = Step(map, ring, major, minor, next, kind, exclude, wrap, true);
    call.OutBytes(next, sizeof(VelkChannel));
    return call.Return(result);
}

// Takes no map, unlike VELK_GetNextChannel: passing -1 to Step keeps the walk on the map the set
// is on.
int32_t VELK_GetPrevChannel(int32_t ring, int32_t major, int32_t minor, VelkChannel* previous, int32_t kind,
                            int32_t exclude, int32_t wrap)
{
    Sim::Call call("VELK_GetPrevChannel", ring, major, minor, previous, kind, exclude, wrap);
    int32_t result = VELK_OK;
    if (call.Run())
        result = Step(-1, ring, major, minor, previous, kind, exclude, wrap, false);
    call.OutBytes(previous, sizeof(VelkChannel));
    return call.Return(result);
}

// The count comes from Tv().Ring, not from Matches, so the kind and exclude filters of a walk play
// no part in it.
int32_t VELK_GetNumChannelsInRing(int32_t ring, int32_t* count)
{
    Sim::Call call("VELK_GetNumChannelsInRing", ring, count);
    if (call.Run() && count)
        *count = static_cast<int32_t>(Tv().Ring(ring).size());
    call.Out(count);
    return call.Return(count ? VELK_OK : VELK_ERROR_ARGUMENT);
}

// Looks at the channel's mark alone. For ring 0 it can therefore answer 0 for a channel that a
// walk of kind 4 still lists.
int32_t VELK_IsChannelInRing(int32_t ring, int32_t major, int32_t minor, int8_t* inRing)
{
    Sim::Call call("VELK_IsChannelInRing", ring, major, minor, inRing);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::lock_guard guard(Tv().Lock());
        const Channel* channel = Find(major, minor);
        if (!inRing)
            result = VELK_ERROR_ARGUMENT;
        else if (!channel)
            result = VELK_ERROR_NOT_FOUND;
        else
            *inRing = channel->Rings.count(ring) != 0;
    }
    call.Out(inRing);
    return call.Return(result);
}

namespace {

// Shared by adding and removing. {-1, -1} changes every found channel of the set's map; an unknown
// number returns before anything is changed.
int32_t ChangeRing(int32_t ring, int32_t major, int32_t minor, bool add)
{
    std::lock_guard guard(Tv().Lock());
    std::vector<Channel*> targets;
    if (major == -1 && minor == -1) {
        targets = MapOf(Tv().Medium());
    } else if (Channel* channel = Find(major, minor)) {
        targets.push_back(channel);
    } else {
        return VELK_ERROR_NOT_FOUND;
    }
    for (Channel* channel : targets) {
        if (add)
            channel->Rings.insert(ring);
        else
            channel->Rings.erase(ring);
    }
    // Called once after the loop, so a change to a whole map is announced as one.
    Tv().ChannelsChanged();
    return VELK_OK;
}

}  // namespace

int32_t VELK_AddChannelToRing(int32_t ring, int32_t major, int32_t minor)
{
    Sim::Call call("VELK_AddChannelToRing", ring, major, minor);
    if (!call.Run())
        return call.Return(VELK_OK);
    return call.Return(ChangeRing(ring, major, minor, true));
}

// Taking a channel out of ring 0 does not delete it: walks of kind 5 pass over it, walks of kind 4
// still return it, and VELK_AddChannelToRing brings it back.
int32_t VELK_RemoveChannelFromRing(int32_t ring, int32_t major, int32_t minor)
{
    Sim::Call call("VELK_RemoveChannelFromRing", ring, major, minor);
    if (!call.Run())
        return call.Return(VELK_OK);
    return call.Return(ChangeRing(ring, major, minor, false));
}

// Lists the channels of the set's map that share one physical channel. If 7-1 and 7-2 are both on
// physical 36, the list holds those two and the count is 2.
int32_t VELK_GetVirtualChannels(int32_t physical, VelkChannel** list, int32_t* count)
{
    Sim::Call call("VELK_GetVirtualChannels", physical, list, count);
    call.SkipOut();  // the list itself
    if (!call.Run()) {
        call.Out(count);
        return call.Return(VELK_OK);
    }
    if (!list || !count)
        return call.Return(VELK_ERROR_ARGUMENT);
    // The numbers are copied out in a scope of their own, so the lock is released before memory is
    // allocated and the caller's variables are written.
    std::vector<VelkChannel> found;
    {
        std::lock_guard guard(Tv().Lock());
        for (const Channel* channel : MapOf(Tv().Medium()))
            if (channel->Physical == physical)
                found.push_back({channel->Major, channel->Minor});
    }
    *list = nullptr;
    *count = static_cast<int32_t>(found.size());
    // With no channel found nothing is allocated: the caller gets a null list, a count of 0 and
    // VELK_OK.
    if (!found.empty()) {
        // Released by the caller with BKNI_Free, which is free().
        *list = static_cast<VelkChannel*>(std::malloc(found.size() * sizeof(VelkChannel)));
        // The count was already set above, so it goes back to 0 here; otherwise it would promise
        // entries behind a null list.
        if (!*list) {
            *count = 0;
            return call.Return(VELK_ERROR);
        }
        std::memcpy(*list, found.data(), found.size() * sizeof(VelkChannel));
    }
    // A test may claim more channels than the list holds.
    call.Out(count);
    return call.Return(VELK_OK);
}
}
