/*
 * Runs channel scans and guide scans as chains of short scheduled steps, so the calls that start
 * them return at once and results arrive as events. The scans share one state record, read and
 * changed under the TV lock in the steps and the calls that start or abort them. A step checks its
 * running flag, does its work under the lock, releases it, sends its events and, in the multi-step
 * chains, schedules the next step. Clearing the flag is therefore enough to end a chain, even if a
 * step is still waiting.
 */
#include "platform/velk/VelkChannelScan.h"

#include "platform/sim/EventBus.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/VelkEvents.h"
#include "platform/velk/Settings.h"
#include "platform/velk/VelkState.h"

#include <algorithm>
#include <cstdint>
#include <vector>

using Velk::Tv;

namespace {

using Channel = Sim::Tv::Channel;

// The scans. Only one channel scan and one guide scan run at a time.
struct ScanState {
    // Set for a full scan and for a single-channel scan alike, so either one blocks the start of
    // the other.
    bool Running = false;
    // Tells the two kinds of channel scan apart, so that each abort call refuses the other kind.
    bool Single = false;
    int32_t Medium = 0;
    // In a full scan this moves on at the end of a step, so between steps it holds the channel to
    // be scanned next.
    int32_t Physical = 0;
    int32_t First = 0;
    int32_t Last = 0;
    bool AddAnalog = true;
    bool AddDigital = true;
    int32_t FoundSoFar = 0;
    bool EpgRunning = false;
    bool MapFull = false;  // the scan found more than the map holds
};

ScanState& Scan()
{
    // Allocated once and never freed, so no destructor at process exit can remove it under a step
    // that still runs.
    static ScanState* state = new ScanState;
    return *state;
}

// One RF channel per step: the 68 antenna channels take at least 2.7 seconds, the 135 cable
// channels 5.4.
constexpr int64_t kScanStepMs = 40;
// The channel map holds this many channels of a medium (more than a
// hundredfold antenna line-up); a scan that finds more keeps those it found
// first and reports the map full once.
constexpr size_t kChannelMapSize = 2000;
// Full and single-channel scans share this tag, since at most one of them runs; guide scans have
// their own, so cancelling one sort leaves the other alone.
constexpr const char* kScanTag = "channel-scan";
constexpr const char* kEpgTag = "epg-scan";

// The scan record of one physical channel: 36 header bytes and the pairs.
std::vector<uint8_t> ScanRecord(int32_t physical, int32_t percent, const std::vector<Channel*>& found)
{
    Sim::PayloadWriter writer;
    int32_t strength = 0;
    int32_t kind = 0;
    for (const Channel* channel : found) {
        // The record carries one strength, that of the strongest channel found, or 0 when nothing
        // was found.
        strength = std::max(strength, channel->Strength);
        // 2 for digital, 1 for analogue, 0 for an empty list; with several channels the last one
        // decides.
        kind = channel->Minor ? 2 : 1;
    }
    writer.Word(physical).Word(strength).Word(percent).Word(kind).Word(0).Word(0).Word(0);
    // The ninth header word ends the 36 bytes; two channels then add 16 more, 52 in all.
    writer.Word(static_cast<int32_t>(found.size())).Word(0);
    for (const Channel* channel : found)
        writer.Word(channel->Major).Word(channel->Minor);
    return writer.Take();
}

// The rating regions whose tables the channels a scan found carry: the set
// reports each as it reads them.
std::vector<int32_t> RegionsOf(const std::vector<Channel*>& found)
{
    std::vector<int32_t> regions;
    // Region 0 is left out and repeats are dropped in order of first sight: 1, 0, 5, 1 gives 1, 5.
    for (const Channel* channel : found)
        if (channel->RatingRegion != 0 &&
            std::find(regions.begin(), regions.end(), channel->RatingRegion) == regions.end())
            regions.push_back(channel->RatingRegion);
    return regions;
}

void ReportRegions(const std::vector<int32_t>& regions)
{
    for (int32_t region : regions) {
        Sim::PayloadWriter writer;
        writer.Word(region);
        Sim::EventBus::Instance().Deliver(VelkEvent::RatingRegionUpdated, writer.Take());
    }
}

// What a scan finds on one physical channel of a medium, and marks found;
// `mapFull` is set when a channel found had no room left in the map.
std::vector<Channel*> ScanPhysical(int32_t medium, int32_t physical, bool addAnalog, bool addDigital, bool& mapFull)
{
    // Counted afresh on each call, for this medium alone, so the other medium's channels take no
    // room.
    size_t inMap = 0;
    for (const auto& channel : Tv().Channels())
        if (channel.Medium == medium && channel.Found)
            ++inMap;
    std::vector<Channel*> found;
    for (auto& channel : Tv().Channels()) {
        if (channel.Medium != medium || channel.Physical != physical || channel.Strength < 20)
            continue;
        if ((channel.Minor == 0 && !addAnalog) || (channel.Minor != 0 && !addDigital))
            continue;
        // A channel already in the map needs no room and is still reported, but its rings stay as
        // they are: one taken out of ring 0 is not put back by an additive scan.
        if (!channel.Found) {
            // With 1999 channels in the map one more fits; the next new one sets the flag and is
            // left out of the result.
            if (inMap >= kChannelMapSize) {
                mapFull = true;
                continue;
            }
            channel.Found = true;
            channel.Rings.insert(0);
            ++inMap;
        }
        found.push_back(&channel);
    }
    return found;
}

void ScanNext()
{
    std::vector<uint8_t> record;
    std::vector<int32_t> regions;
    bool done = false;
    bool reportFull = false;
    {
        std::lock_guard lock(Tv().Lock());
        auto& scan = Scan();
        // After an abort or a reset the step ends here, without an event and without scheduling
        // another.
        if (!scan.Running)
            return;
        const int32_t physical = scan.Physical;
        bool full = false;
        const auto found = ScanPhysical(scan.Medium, physical, scan.AddAnalog, scan.AddDigital, full);
        // True only on the first step that overflows, because the state remembers it for the rest
        // of the scan.
        reportFull = full && !scan.MapFull;
        scan.MapFull = scan.MapFull || full;
        regions = RegionsOf(found);
        scan.FoundSoFar += static_cast<int32_t>(found.size());
        const int32_t span = scan.Last - scan.First + 1;
        // Counts the channel just scanned: over 2 to 69, channel 2 gives 1, channel 35 gives 34 *
        // 100 / 68 = 50, and channel 69 gives 100.
        const int32_t percent = (physical - scan.First + 1) * 100 / span;
        record = ScanRecord(physical, percent, found);
        done = physical >= scan.Last;
        if (done) {
            // Cleared before the completed event goes out, so a client that starts a new scan on
            // that event is not refused.
            scan.Running = false;
            Tv().ChannelsChanged();
        } else {
            ++scan.Physical;
        }
    }
    Sim::EventBus::Instance().Deliver(VelkEvent::FullChannelScanProgress, record);
    if (reportFull)
        Sim::EventBus::Instance().Deliver(VelkEvent::ChannelMapFull, {});
    ReportRegions(regions);
    if (done) {
        Sim::EventBus::Instance().Deliver(VelkEvent::FullChannelScanCompleted, {});
        Tv().Reacquire(0, 200);
    } else {
        Sim::Scheduler::Instance().After(kScanStepMs, ScanNext, kScanTag);
    }
}

// Reports one guide channel per step and passes the list on to the next. The step after the last
// channel sends the completed event: two channels give progress 1 of 2, 2 of 2, then completion.
// An empty list completes at once, with no progress event.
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
        // Starts from a fresh record, which also clears the map-full mark, but carries over the
        // guide scan's flag because that scan may be running independently.
        scan = ScanState {true,     false,          medium,          0, bandFirst,
                          bandLast, addAnalog != 0, addDigital != 0, 0, scan.EpgRunning};
        if (first > 0 || last > 0) {
            // The first channel is clamped before the last, which uses it as its lower limit. On
            // cable, 80 to 10 becomes 80 to 80, so the span is at least 1 and the percentage never
            // divides by zero. On antenna, 0 to 30 becomes 2 to 30.
            scan.First = std::clamp<int32_t>(first, bandFirst, bandLast);
            scan.Last = std::clamp<int32_t>(last > 0 ? last : bandLast, scan.First, bandLast);
        }
        scan.Physical = scan.First;
        Tv().SetMedium(medium);
        if (!additive) {
            for (auto& channel : Tv().Channels()) {
                if (channel.Medium == medium) {
                    channel.Found = false;
                    // Clears the favourite rings as well as ring 0; a channel found again returns
                    // to ring 0 only.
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
        // Channels found before the abort stay in the map, hence the change notice that follows.
        Scan().Running = false;
        Tv().ChannelsChanged();
    }
    Sim::Scheduler::Instance().Cancel(kScanTag);
    Sim::EventBus::Instance().Post(VelkEvent::FullChannelScanAborted, {});
    Tv().Reacquire(0, 200);
    return call.Return(VELK_OK);
}

int32_t VELK_StartChannelDiscovery(int32_t physical, int8_t addAnalog, int8_t addDigital, int8_t additive, int8_t flag4,
                                   int8_t flag5)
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
        // The call names no medium, so the current one is taken now and kept for the delayed step.
        Scan().Medium = Tv().Medium();
        Scan().AddAnalog = addAnalog != 0;
        Scan().AddDigital = addDigital != 0;
    }
    // The tuner needs a moment to lock on the channel.
    Sim::Scheduler::Instance().After(
        500,
        [] {
            std::vector<uint8_t> record;
            bool full = false;
            std::vector<int32_t> regions;
            {
                std::lock_guard guard(Tv().Lock());
                auto& scan = Scan();
                if (!scan.Running)
                    return;
                // Both flags go down before the events, so a client can start another scan from
                // the completed event.
                scan.Running = false;
                scan.Single = false;
                const auto found = ScanPhysical(scan.Medium, scan.Physical, scan.AddAnalog, scan.AddDigital, full);
                // One channel is the whole scan, so the progress is a fixed 100.
                record = ScanRecord(scan.Physical, 100, found);
                regions = RegionsOf(found);
                Tv().ChannelsChanged();
            }
            if (full)
                Sim::EventBus::Instance().Deliver(VelkEvent::ChannelMapFull, {});
            Sim::EventBus::Instance().Deliver(VelkEvent::SingleChannelScanCompleted, record);
            ReportRegions(regions);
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
        // The list is a copy of ring 0's digital channels at this moment; later changes to the
        // ring do not affect a running guide scan.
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
    // A list of one goes through the same steps as the full guide scan, so the client gets the
    // full scan's events: progress 1 of 1, then completed.
    std::vector<VelkChannel> one {{major, minor}};
    Sim::Scheduler::Instance().After(
        150, [one] { EpgStep(one, 0); }, kEpgTag);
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
        // Stops either kind of guide scan, as both use this flag and tag, and reports it with the
        // full scan's aborted event.
        Scan().EpgRunning = false;
    }
    Sim::Scheduler::Instance().Cancel(kEpgTag);
    Sim::EventBus::Instance().Post(VelkEvent::EpgFullChannelScanAborted, {});
    return call.Return(VELK_OK);
}
}

namespace Velk {

int32_t ScanningPhysical()
{
    // Covers full and single-channel scans; -1 means that neither runs.
    return Scan().Running ? Scan().Physical : -1;
}

void ResetScans()
{
    // Clears both running flags without cancelling scheduled steps; a step that comes due later
    // finds its flag down and returns.
    Scan() = ScanState {};
}

}  // namespace Velk
