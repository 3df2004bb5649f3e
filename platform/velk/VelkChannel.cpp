#include "platform/velk/VelkChannel.h"

#include "platform/sim/EventBus.h"
#include "platform/sim/Scheduler.h"
#include "platform/velk/Settings.h"
#include "platform/velk/VelkEvents.h"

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
    std::vector<Channel*> channels;
    for (auto& channel : Tv().Channels())
        if (channel.Medium == medium && channel.Found)
            channels.push_back(&channel);
    return channels;
}

bool Matches(const Channel& channel, int32_t ring, int32_t kind, int32_t exclude)
{
    if ((kind & 0x01) && !channel.Rings.count(ring))
        return false;
    if ((kind & 0x10) && channel.Minor == 0)
        return false;
    if ((exclude & 0x10) && channel.Minor != 0)
        return false;
    return true;
}

// One step of a ring walk, forwards or backwards.
int32_t Step(int32_t medium, int32_t ring, int32_t major, int32_t minor, VelkChannel* result, int32_t kind,
             int32_t exclude, int32_t wrap, bool forward)
{
    if (!result)
        return VELK_ERROR_ARGUMENT;
    std::lock_guard lock(Tv().Lock());
    std::vector<Channel*> walk;
    for (Channel* channel : MapOf(medium < 0 ? Tv().Medium() : medium))
        if (Matches(*channel, ring, kind, exclude))
            walk.push_back(channel);
    if (walk.empty())
        return VELK_END_OF_RING;
    if (!forward)
        std::reverse(walk.begin(), walk.end());
    const bool fromStart = major == -1 && minor == -1;
    auto after = [&](const Channel* c) {
        return forward ? std::tie(c->Major, c->Minor) > std::tie(major, minor)
                       : std::tie(c->Major, c->Minor) < std::tie(major, minor);
    };
    const Channel* found = nullptr;
    for (const Channel* channel : walk) {
        if (fromStart || after(channel)) {
            found = channel;
            break;
        }
    }
    if (!found) {
        if (!wrap)
            return VELK_END_OF_RING;
        found = walk.front();
    }
    *result = VelkChannel {found->Major, found->Minor};
    return VELK_OK;
}

Channel* Find(int32_t major, int32_t minor)
{
    return Tv().FindChannel(major, minor);
}

// The scans. Only one channel scan and one guide scan run at a time.
struct ScanState {
    bool Running = false;
    bool Single = false;
    int32_t Medium = 0;
    int32_t Physical = 0;
    int32_t First = 0;
    int32_t Last = 0;
    bool AddAnalog = true;
    bool AddDigital = true;
    int32_t FoundSoFar = 0;
    bool EpgRunning = false;
};

ScanState& Scan()
{
    static ScanState* state = new ScanState;
    return *state;
}

constexpr int64_t kScanStepMs = 40;
constexpr const char* kScanTag = "channel-scan";
constexpr const char* kEpgTag = "epg-scan";

// The scan record of one physical channel: 36 header bytes and the pairs.
std::vector<uint8_t> ScanRecord(int32_t physical, int32_t percent, const std::vector<Channel*>& found)
{
    Sim::PayloadWriter writer;
    int32_t strength = 0;
    int32_t kind = 0;
    for (const Channel* channel : found) {
        strength = std::max(strength, channel->Strength);
        kind = channel->Minor ? 2 : 1;
    }
    writer.Word(physical).Word(strength).Word(percent).Word(kind).Word(0).Word(0).Word(0);
    writer.Word(static_cast<int32_t>(found.size())).Word(0);
    for (const Channel* channel : found)
        writer.Word(channel->Major).Word(channel->Minor);
    return writer.Take();
}

// What a scan finds on one physical channel of a medium, and marks found.
std::vector<Channel*> ScanPhysical(int32_t medium, int32_t physical, bool addAnalog, bool addDigital)
{
    std::vector<Channel*> found;
    for (auto& channel : Tv().Channels()) {
        if (channel.Medium != medium || channel.Physical != physical || channel.Strength < 20)
            continue;
        if ((channel.Minor == 0 && !addAnalog) || (channel.Minor != 0 && !addDigital))
            continue;
        if (!channel.Found) {
            channel.Found = true;
            channel.Rings.insert(0);
        }
        found.push_back(&channel);
    }
    return found;
}

void ScanNext()
{
    std::vector<uint8_t> record;
    bool done = false;
    {
        std::lock_guard lock(Tv().Lock());
        auto& scan = Scan();
        if (!scan.Running)
            return;
        const int32_t physical = scan.Physical;
        const auto found = ScanPhysical(scan.Medium, physical, scan.AddAnalog, scan.AddDigital);
        scan.FoundSoFar += static_cast<int32_t>(found.size());
        const int32_t span = scan.Last - scan.First + 1;
        const int32_t percent = (physical - scan.First + 1) * 100 / span;
        record = ScanRecord(physical, percent, found);
        done = physical >= scan.Last;
        if (done) {
            scan.Running = false;
            Tv().ChannelsChanged();
        } else {
            ++scan.Physical;
        }
    }
    Sim::EventBus::Instance().Deliver(VelkEvent::FullChannelScanProgress, record);
    if (done) {
        Sim::EventBus::Instance().Deliver(VelkEvent::FullChannelScanCompleted, {});
        Tv().Reacquire(0, 200);
    } else {
        Sim::Scheduler::Instance().After(kScanStepMs, ScanNext, kScanTag);
    }
}

void EpgStep(std::vector<VelkChannel> channels, size_t index)
{
    {
        std::lock_guard lock(Tv().Lock());
        if (!Scan().EpgRunning)
            return;
        if (index >= channels.size())
            Scan().EpgRunning = false;
    }
    if (index >= channels.size()) {
        Sim::EventBus::Instance().Deliver(VelkEvent::EpgFullChannelScanCompleted, {});
        return;
    }
    Sim::PayloadWriter writer;
    writer.Word(0).Half(0).Half(static_cast<uint16_t>(index + 1)).Half(static_cast<uint16_t>(channels.size())).Half(0);
    writer.Word(channels[index].Major).Word(channels[index].Minor);
    Sim::EventBus::Instance().Deliver(VelkEvent::EpgFullChannelScanProgress, writer.Take());
    Sim::Scheduler::Instance().After(
        150, [channels = std::move(channels), index] { EpgStep(channels, index + 1); }, kEpgTag);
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
            if (!source || !Sim::Tv::IsTunerType(source->Type) || !Find(state.Major, state.Minor))
                result = VELK_ERROR_STATE;
            else
                *channel = VelkChannel {state.Major, state.Minor};
        }
    }
    call.OutBytes(channel, sizeof(VelkChannel));
    return call.Return(result);
}

VelkChannel VELK_GetTempCurrentChannel(int32_t source, int32_t map)
{
    Sim::Call call("VELK_GetTempCurrentChannel", source, map);
    std::lock_guard lock(Tv().Lock());
    const auto& state = Tv().WindowState(0);
    VelkChannel channel {state.Major, state.Minor};
    call.OutBytes(&channel, sizeof channel);
    return channel;
}

int32_t VELK_GetCurrentPhysicalChannel(int32_t window, int32_t* physical)
{
    Sim::Call call("VELK_GetCurrentPhysicalChannel", window, physical);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::lock_guard lock(Tv().Lock());
        if (!physical || !ValidWindow(window))
            result = VELK_ERROR_ARGUMENT;
        else if (Scan().Running)
            *physical = Scan().Physical;  // the channel the scan is on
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
            std::memset(info, 0, sizeof *info);
            info->Physical = channel->Physical;
            info->ProgramNumber = channel->Minor ? channel->Minor : 0;
            info->Digital = channel->Minor != 0;
            std::strncpy(info->Name, channel->Name.c_str(), sizeof info->Name - 1);
            info->Hidden = channel->Hidden;
            info->StatusFlag = channel->Captions;
            info->Locked = channel->Locked;
            info->InfoWord = Tv().Value("Logo." + std::to_string(channel->Medium) + "." + std::to_string(major) + "."
                                            + std::to_string(minor),
                                        channel->Logo);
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
        const auto& state = Tv().WindowState(window == 1 ? 1 : 0);
        const auto* source = Tv().FindSource(state.Source);
        const Channel* channel = Find(state.Major, state.Minor);
        if (!info || !ValidWindow(window)) {
            result = VELK_ERROR_ARGUMENT;
        } else if (!source || !Sim::Tv::IsTunerType(source->Type) || !channel) {
            result = VELK_ERROR_STATE;
        } else {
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
            info->Frequency = rf <= 4 ? 57000 + (rf - 2) * 6000
                            : rf <= 6 ? 79000 + (rf - 5) * 6000
                            : rf <= 13 ? 177000 + (rf - 7) * 6000
                                       : 473000 + (rf - 14) * 6000;
            info->SignalQuality = channel->Strength;
            info->ServiceKind = channel->Minor ? 1 : 0;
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
    Channel* channel = Find(major, minor);
    if (!channel)
        return call.Return(VELK_ERROR_NOT_FOUND);
    channel->Locked = lock != 0;
    Tv().ChannelsChanged();
    // A lock on the channel being watched takes effect at once.
    for (int32_t w = 0; w < 2; ++w) {
        const auto& state = Tv().WindowState(w);
        if (state.Major == major && state.Minor == minor)
            Tv().Reacquire(w, 100);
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
    Tv().SetValue("Logo." + std::to_string(Tv().Medium()) + "." + std::to_string(major) + "." + std::to_string(minor),
                  index);
    return call.Return(VELK_OK);
}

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
            *index = Tv().Value(
                "Logo." + std::to_string(Tv().Medium()) + "." + std::to_string(major) + "." + std::to_string(minor),
                channel->Logo);
    }
    call.Out(index);
    return call.Return(result);
}

int32_t VELK_GetNextChannel(int32_t medium, int32_t source, int32_t ring, int32_t major, int32_t minor,
                            VelkChannel* next, int32_t kind, int32_t exclude, int32_t wrap)
{
    Sim::Call call("VELK_GetNextChannel", medium, source, ring, major, minor, next, kind, exclude, wrap);
    int32_t result = VELK_OK;
    if (call.Run())
        result = Step(medium, ring, major, minor, next, kind, exclude, wrap, true);
    call.OutBytes(next, sizeof(VelkChannel));
    return call.Return(result);
}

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

int32_t VELK_GetNumChannelsInRing(int32_t ring, int32_t* count)
{
    Sim::Call call("VELK_GetNumChannelsInRing", ring, count);
    if (call.Run() && count)
        *count = static_cast<int32_t>(Tv().Ring(ring).size());
    call.Out(count);
    return call.Return(count ? VELK_OK : VELK_ERROR_ARGUMENT);
}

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

int32_t VELK_RemoveChannelFromRing(int32_t ring, int32_t major, int32_t minor)
{
    Sim::Call call("VELK_RemoveChannelFromRing", ring, major, minor);
    if (!call.Run())
        return call.Return(VELK_OK);
    return call.Return(ChangeRing(ring, major, minor, false));
}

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
    std::vector<VelkChannel> found;
    {
        std::lock_guard guard(Tv().Lock());
        for (const Channel* channel : MapOf(Tv().Medium()))
            if (channel->Physical == physical)
                found.push_back({channel->Major, channel->Minor});
    }
    *list = nullptr;
    *count = static_cast<int32_t>(found.size());
    if (!found.empty()) {
        // Released by the caller with BKNI_Free, which is free().
        *list = static_cast<VelkChannel*>(std::malloc(found.size() * sizeof(VelkChannel)));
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

int32_t VELK_StartChannelScan(int32_t medium, int8_t addAnalog, int8_t addDigital, int8_t additive, int16_t first,
                              int16_t last)
{
    Sim::Call call("VELK_StartChannelScan", medium, addAnalog, addDigital, additive, first, last);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (medium != 0 && medium != 1)
        return call.Return(VELK_ERROR_ARGUMENT);
    {
        std::lock_guard guard(Tv().Lock());
        auto& scan = Scan();
        if (scan.Running)
            return call.Return(VELK_ERROR_STATE);
        const int32_t bandFirst = medium ? 1 : 2;
        const int32_t bandLast = medium ? 135 : 69;
        scan = ScanState {true, false, medium, 0, bandFirst, bandLast, addAnalog != 0, addDigital != 0, 0,
                          scan.EpgRunning};
        if (first > 0 || last > 0) {
            scan.First = std::clamp<int32_t>(first, bandFirst, bandLast);
            scan.Last = std::clamp<int32_t>(last > 0 ? last : bandLast, scan.First, bandLast);
        }
        scan.Physical = scan.First;
        Tv().SetMedium(medium);
        if (!additive) {
            for (auto& channel : Tv().Channels()) {
                if (channel.Medium == medium) {
                    channel.Found = false;
                    channel.Rings.clear();
                }
            }
            Tv().ChannelsChanged();
        }
    }
    Sim::Scheduler::Instance().After(kScanStepMs, ScanNext, kScanTag);
    return call.Return(VELK_OK);
}

int32_t VELK_AbortChannelScan(void)
{
    Sim::Call call("VELK_AbortChannelScan");
    if (!call.Run())
        return call.Return(VELK_OK);
    {
        std::lock_guard guard(Tv().Lock());
        if (!Scan().Running || Scan().Single)
            return call.Return(VELK_ERROR_STATE);
        Scan().Running = false;
        Tv().ChannelsChanged();
    }
    Sim::Scheduler::Instance().Cancel(kScanTag);
    Sim::EventBus::Instance().Post(VelkEvent::FullChannelScanAborted, {});
    Tv().Reacquire(0, 200);
    return call.Return(VELK_OK);
}

int32_t VELK_StartChannelDiscovery(int32_t physical, int8_t addAnalog, int8_t addDigital, int8_t additive,
                                   int8_t flag4, int8_t flag5)
{
    Sim::Call call("VELK_StartChannelDiscovery", physical, addAnalog, addDigital, additive, flag4, flag5);
    if (!call.Run())
        return call.Return(VELK_OK);
    {
        std::lock_guard guard(Tv().Lock());
        if (Scan().Running)
            return call.Return(VELK_ERROR_STATE);
        if (physical < 1 || physical > 135)
            return call.Return(VELK_ERROR_ARGUMENT);
        Scan().Running = true;
        Scan().Single = true;
        Scan().Physical = physical;
        Scan().Medium = Tv().Medium();
        Scan().AddAnalog = addAnalog != 0;
        Scan().AddDigital = addDigital != 0;
    }
    // The tuner needs a moment to lock on the channel.
    Sim::Scheduler::Instance().After(
        500,
        [] {
            std::vector<uint8_t> record;
            {
                std::lock_guard guard(Tv().Lock());
                auto& scan = Scan();
                if (!scan.Running)
                    return;
                scan.Running = false;
                scan.Single = false;
                const auto found = ScanPhysical(scan.Medium, scan.Physical, scan.AddAnalog, scan.AddDigital);
                record = ScanRecord(scan.Physical, 100, found);
                Tv().ChannelsChanged();
            }
            Sim::EventBus::Instance().Deliver(VelkEvent::SingleChannelScanCompleted, record);
        },
        kScanTag);
    return call.Return(VELK_OK);
}

int32_t VELK_AbortChannelDiscovery(void)
{
    Sim::Call call("VELK_AbortChannelDiscovery");
    if (!call.Run())
        return call.Return(VELK_OK);
    {
        std::lock_guard guard(Tv().Lock());
        if (!Scan().Running || !Scan().Single)
            return call.Return(VELK_ERROR_STATE);
        Scan().Running = false;
        Scan().Single = false;
    }
    Sim::Scheduler::Instance().Cancel(kScanTag);
    Sim::EventBus::Instance().Post(VelkEvent::SingleChannelScanAborted, {});
    return call.Return(VELK_OK);
}

int32_t VELK_EPG_FullChannelScan(int32_t flags, int32_t mode, int32_t count, int32_t medium, int32_t tuner)
{
    Sim::Call call("VELK_EPG_FullChannelScan", flags, mode, count, medium, tuner);
    if (!call.Run())
        return call.Return(VELK_OK);
    std::vector<VelkChannel> channels;
    {
        std::lock_guard guard(Tv().Lock());
        if (Scan().EpgRunning)
            return call.Return(VELK_ERROR_STATE);
        for (const Channel* channel : Tv().Ring(0))
            if (channel->Minor != 0)
                channels.push_back({channel->Major, channel->Minor});
        Scan().EpgRunning = true;
    }
    Sim::Scheduler::Instance().After(
        150, [channels = std::move(channels)] { EpgStep(channels, 0); }, kEpgTag);
    return call.Return(VELK_OK);
}

int32_t VELK_EPG_SingleChannelScan(int32_t flags, int32_t major, int32_t minor, int32_t tuner)
{
    Sim::Call call("VELK_EPG_SingleChannelScan", flags, major, minor, tuner);
    if (!call.Run())
        return call.Return(VELK_OK);
    {
        std::lock_guard guard(Tv().Lock());
        if (Scan().EpgRunning)
            return call.Return(VELK_ERROR_STATE);
        Scan().EpgRunning = true;
    }
    std::vector<VelkChannel> one {{major, minor}};
    Sim::Scheduler::Instance().After(150, [one] { EpgStep(one, 0); }, kEpgTag);
    return call.Return(VELK_OK);
}

int32_t VELK_EPG_AbortScan(int32_t flags)
{
    Sim::Call call("VELK_EPG_AbortScan", flags);
    if (!call.Run())
        return call.Return(VELK_OK);
    {
        std::lock_guard guard(Tv().Lock());
        if (!Scan().EpgRunning)
            return call.Return(VELK_ERROR_STATE);
        Scan().EpgRunning = false;
    }
    Sim::Scheduler::Instance().Cancel(kEpgTag);
    Sim::EventBus::Instance().Post(VelkEvent::EpgFullChannelScanAborted, {});
    return call.Return(VELK_OK);
}

}

namespace Velk {

void ResetScans()
{
    Scan() = ScanState {};
}

}  // namespace Velk
