// Channel operations of the facade: the current channel of the tuner window
// and its information, tuning a window, the channel rings and the scans.

#include "facade/wrapper/Wrapper.h"

#include "core/events/MiddlewareEvents.h"
#include "facade/wrapper/AnsiText.h"
#include "facade/wrapper/MiddlewareWrites.h"
#include "platform/chip/Bkni.h"
#include "platform/chip/Chip.h"

#include <cstdio>
#include <cstring>
#include <span>

namespace Wrapper {

namespace {

using AcquiredEvent = Events::VELK_EVENT_CHANNEL_ACQUIRED;

// The front display shows that a scan runs.
constexpr int32_t DisplayScanning = 2;
// Longest channel name the middleware keeps.
constexpr std::size_t ChannelNameSize = 37;

// The virtual channels of one physical channel, as the middleware lists them;
// the list is released with the object. A failed query, a null list or a
// negative count is an empty list.
class VirtualChannelList {
public:
    // Count_ is set only when the query succeeds with a list and a positive count, so Channels()
    // never spans a pointer that was not filled. List_ keeps what the call wrote in every case,
    // because the destructor releases it whatever the count.
    explicit VirtualChannelList(int32_t physical)
    {
        int32_t count = 0;
        if (VELK_GetVirtualChannels(physical, &List_, &count) == 0 && List_ && count > 0)
            Count_ = static_cast<std::size_t>(count);
    }
    ~VirtualChannelList() { BKNI_Free(List_); }
    // A copy would hold the same List_, and the second destructor would free it again.
    VirtualChannelList(const VirtualChannelList&) = delete;
    VirtualChannelList& operator=(const VirtualChannelList&) = delete;

    // The span borrows the array, so it is valid only while this object lives; callers keep the
    // list in a named local for the length of their walk.
    std::span<const VelkChannel> Channels() const { return {List_, Count_}; }

private:
    VelkChannel* List_ = nullptr;
    std::size_t Count_ = 0;
};

Structures::VirtualChannel* NewChannel(const VelkChannel& channel)
{
    return Kit::New<Structures::VirtualChannel>(channel.Major, channel.Minor);
}

// The property arguments of the next/previous queries.
struct RingProperty {
    int32_t Kind;
    int32_t Exclude;
};

// digitalOnly is tested first and wins when both flags are set: (true, true) gives {21, 0},
// (false, true) gives {21, 16}, and (false, false) gives {5, 0}.
RingProperty PropertyOf(bool digitalOnly, bool otherProperty)
{
    if (digitalOnly)
        return {21, 0};
    if (otherProperty)
        return {21, 16};
    return {5, 0};
}

// When the query fails, the caller gets the starting channel back instead of null: asked from 7.1,
// a failure answers 7.1. A caller that tunes to the answer then tunes to the channel it came from.
Structures::VirtualChannel* NextChannel(int32_t ring, int32_t major, int32_t minor, RingProperty property)
{
    VelkChannel next {major, minor};
    if (VELK_GetNextChannel(-1, -1, ring, major, minor, &next, property.Kind, property.Exclude, 1) != 0)
        return Kit::New<Structures::VirtualChannel>(major, minor);
    return NewChannel(next);
}

// Same fallback as NextChannel, but this middleware call does not take the two leading -1
// arguments.
Structures::VirtualChannel* PrevChannel(int32_t ring, int32_t major, int32_t minor, RingProperty property)
{
    VelkChannel previous {major, minor};
    if (VELK_GetPrevChannel(ring, major, minor, &previous, property.Kind, property.Exclude, 1) != 0)
        return Kit::New<Structures::VirtualChannel>(major, minor);
    return NewChannel(previous);
}

}  // namespace

// ---- Current channel ------------------------------------------------------------

Structures::VirtualChannel* Wrapper::GetCurrentChannel()
{
    // Without a tuner window the short-circuit below keeps a negative window number from reaching
    // the middleware. The answer -2.-2 means "no channel", and SetChannel refuses it because its
    // major is negative.
    const int32_t window = GetTunerWindow();
    VelkChannel channel {-2, -2};
    if (window < 0 || VELK_GetCurrentChannel(window, &channel) != 0)
        return Kit::New<Structures::VirtualChannel>(-2, -2);
    return NewChannel(channel);
}

int32_t Wrapper::OnGetCurrentChannel()
{
    // Each read asks the middleware and refreshes the cached field, so a channel changed by the
    // keys or by a scan is picked up here.
    Structures::VirtualChannel* current = GetCurrentChannel();
    CurrentChannel = UniteChannelNum(current->Major, current->Minor);
    return CurrentChannel;
}

void Wrapper::OnSetCurrentChannel(int32_t packed)
{
    // The field takes the requested number before the tune and keeps it even if SetChannel
    // refuses; the next read through OnGetCurrentChannel replaces it with the channel really
    // tuned.
    CurrentChannel = packed;
    SetChannel(SplitChannelNum(packed, true), SplitChannelNum(packed, false), true, true);
}

bool Wrapper::IsSameChannelWithCurrent(Structures::VirtualChannel* channel)
{
    if (!channel)
        return false;
    Structures::VirtualChannel* current = GetCurrentChannel();
    return channel->Major == current->Major && channel->Minor == current->Minor;
}

int32_t Wrapper::GetCurrentPhysicalChannel()
{
    // A failed query answers 0; the preset 2 can come out only if the call reports success without
    // writing.
    int32_t physical = 2;
    if (VELK_GetCurrentPhysicalChannel(Window, &physical) != 0)
        return 0;
    return physical;
}

Structures::ChannelData* Wrapper::GetCurrentChannelInfo()
{
    // The placeholder name set here survives only on the path without a tuner window; further down
    // it is replaced by the stored name, or by an empty one if the lookup fails.
    auto* info = Kit::New<Structures::ChannelData>();
    info->Name = "Channel Name";
    const int32_t window = GetTunerWindow();
    if (window < 0) {
        info->IsDigital = true;
        return info;
    }
    VelkChannel channel {-2, -2};
    VELK_GetCurrentChannel(window, &channel);
    // Zeroed first, because the fields are copied out even when the lookup fails: a call that
    // writes nothing then yields physical channel 0, program 0, not digital and not locked.
    VelkChannelInfo record {};
    const bool known = VELK_GetChannelInfo(channel.Major, channel.Minor, &record) == 0;
    info->ScanChannel = record.Physical;
    info->ScanValue = record.ProgramNumber;
    info->IsDigital = record.Digital != 0;
    info->Locked = static_cast<uint8_t>(record.Locked);
    // The name is read within its field, whether the middleware ended it or not.
    info->Name = known
                     ? Kit::String::FromAnsi(std::string_view(record.Name, ::strnlen(record.Name, sizeof record.Name)))
                     : Kit::String();
    return info;
}

bool Wrapper::IsChannelExist(int32_t major, int32_t minor)
{
    // Only the result code matters; the record is there because the call needs somewhere to write.
    VelkChannelInfo record {};
    return VELK_GetChannelInfo(major, minor, &record) == 0;
}

bool Wrapper::IsDigitalChannel(int32_t major, int32_t minor)
{
    // The result code is not checked, so the zeroed record makes an unknown channel read as not
    // digital when the call leaves it untouched.
    VelkChannelInfo record {};
    VELK_GetChannelInfo(major, minor, &record);
    return record.Digital != 0;
}

int32_t Wrapper::GetSignalStrength()
{
    int32_t quality = 0;
    if (VELK_GetSignalQuality(0, &quality) != 0)
        return 70;
    return quality;
}

void Wrapper::SetChannelName(Structures::VirtualChannel* channel, const Kit::String& name)
{
    if (GetOSDLock() || !channel)
        return;
    Kit::Trace("Set channel name", channel->Major, channel->Minor, name);
    // The buffer limits the name to what the middleware keeps, and it must stay alive until the
    // call below has returned.
    const AnsiText<ChannelNameSize> text(name);
    VELK_SetChannelName(channel->Major, channel->Minor, text.Get());
}

Structures::VirtualChannel* Wrapper::GetRealVirtualChannel(int32_t major, int32_t minor)
{
    std::printf("get real %ld.%ld \n", static_cast<long>(major), static_cast<long>(minor));
    return nullptr;
}

Structures::VirtualChannel* Wrapper::GetPATVirtualChannel(int32_t major, int32_t minor)
{
    std::printf("get pat id of %ld.%ld \n", static_cast<long>(major), static_cast<long>(minor));
    return nullptr;
}

// ---- Tuning ---------------------------------------------------------------------

int32_t Wrapper::SetChannelApi(int32_t window, int32_t major, int32_t minor)
{
    // Every tune in these operations goes through here, and 0 means success. It checks neither the
    // window nor the channel ring, so callers do that first.
    return VELK_SetChannel(window, VelkChannel {major, minor});
}

void Wrapper::DispatchChannelStatus(Structures::VirtualChannel* channel, int32_t window, int32_t status)
{
    // Without a root there is nobody to receive the event, so none is created.
    if (!Root)
        return;
    auto* event = Kit::New<AcquiredEvent>();
    // A null channel leaves the event with the Channel its constructor gave it; failure reports
    // without a specific channel rely on this.
    if (channel)
        event->Channel = channel;
    event->Window = window;
    event->Status = status;
    DispatchToRoot(event);
}

int32_t Wrapper::SetChannel(int32_t major, int32_t minor, bool switchToTuner, bool recordLast)
{
    Kit::Trace("Set Channel Major", major, "Minor", minor);
    // A negative major is refused without an event and without asking for the ring. An empty ring
    // is reported by IsChannelRingEmpty itself, so nothing more is dispatched here.
    if (major < 0 || IsChannelRingEmpty(0, true))
        return AcquiredEvent::OPERATION_NOT_AVAILABLE;

    int32_t window = GetTunerWindow();
    const int32_t pip = GetPIPState();
    if (window != -1)
        LastSource = -1;
    // No window shows the tuner. With PIP on, the request is refused with an event; with PIP off,
    // it goes ahead only if the caller allowed the switch to the tuner, and is otherwise refused
    // silently.
    if (window == -1) {
        if (pip != 0) {
            DispatchChannelStatus(GetCurrentChannel(), Window, AcquiredEvent::OPERATION_NOT_AVAILABLE);
            return AcquiredEvent::OPERATION_NOT_AVAILABLE;
        }
        if (!switchToTuner)
            return AcquiredEvent::OPERATION_NOT_AVAILABLE;
        SetMainWindowToTuner();
        window = 0;
        // The channel left belongs to another input: nothing to remember.
        recordLast = false;
    }

    // Must be read before the tune, since afterwards the middleware would name the new channel and
    // that one would be recorded as the last.
    Structures::VirtualChannel* left = GetCurrentChannel();
    const int32_t result = SetChannelApi(window, major, minor);
    if (result == 0) {
        if (recordLast)
            RecordLastChannel(left->Major, left->Minor);
        // Cleared only after a successful tune; a refused or failed one leaves the flag as it was.
        LastChannelArmed = false;
        return 0;
    }
    DispatchChannelStatus(nullptr, 0, AcquiredEvent::CHANNEL_NOT_AVAILABLE);
    return result;
}

void Wrapper::ChannelChange(bool up, bool retuneWhenNoTuner, bool recordLast)
{
    const int32_t window = GetTunerWindow();
    if (window < 0) {
        if (retuneWhenNoTuner)
            RetuneChannel();
        return;
    }
    // An empty ring produces two events: CHANNEL_MAP_IS_EMPTY from the check, then
    // OPERATION_NOT_AVAILABLE with the current channel.
    if (IsChannelRingEmpty(0, true)) {
        DispatchChannelStatus(GetCurrentChannel(), window, AcquiredEvent::OPERATION_NOT_AVAILABLE);
        return;
    }
    LastSource = -1;
    // Starts from the last channel already recorded, so that a failed tune records the same one
    // again. On 7.1 with 4.1 remembered, a step to 9.1 records 7.1; if that tune fails, 4.1 stays.
    // With nothing remembered the pair is -1.-1.
    int32_t leftMajor = LastChannel ? LastChannel->Major : -1;
    int32_t leftMinor = LastChannel ? LastChannel->Minor : -1;
    Structures::VirtualChannel* current = GetCurrentChannel();
    Structures::VirtualChannel* next =
        up ? GetNextChannel(0, current->Major, current->Minor) : GetPrevChannel(0, current->Major, current->Minor);
    if (next && SetChannelApi(window, next->Major, next->Minor) == 0) {
        leftMajor = current->Major;
        leftMinor = current->Minor;
    }
    if (recordLast)
        RecordLastChannel(leftMajor, leftMinor);
    LastChannelArmed = false;
}

void Wrapper::RetuneChannel()
{
    Kit::Trace("Retune Channel");
    // PIP and its sound go off before the main window takes the tuner. The switch in turn must
    // precede GetCurrentChannel, which answers -2.-2 as long as no window has the tuner.
    SetPipAudio(false);
    SetPIP(0);
    SetMainWindowToTuner();
    Structures::VirtualChannel* current = GetCurrentChannel();
    SetChannelApi(0, current->Major, current->Minor);
    LastChannelArmed = false;
}

bool Wrapper::SetPhysicalChannel(int32_t physical, int32_t index)
{
    const int32_t window = GetTunerWindow();
    if (window == -1)
        return false;
    // The channel is copied out of the list so that the inner block can release the list before
    // the tune. The preset -2 survives an empty list and is caught by the major check below.
    VelkChannel channel {-2, -2};
    {
        const VirtualChannelList list(physical);
        const std::span<const VelkChannel> channels = list.Channels();
        if (!channels.empty()) {
            // An index outside the list takes the first channel.
            const bool inList = index >= 0 && static_cast<std::size_t>(index) < channels.size();
            channel = channels[inList ? static_cast<std::size_t>(index) : 0];
        }
    }
    if (channel.Major <= 0)
        return false;
    return SetChannelApi(window, channel.Major, channel.Minor) == 0;
}

void Wrapper::TuneToFirstChannel()
{
    if (IsChannelRingEmpty(0, true))
        return;
    Kit::Trace("Tune to First Channel");
    // Asking from -1.-1, before the first channel, makes the "next" channel the first of ring 0.
    // The tune then goes to window 0 without switching the input.
    VelkChannel first {-1, -1};
    // Without an answer there is no channel to tune.
    if (VELK_GetNextChannel(-1, -1, 0, -1, -1, &first, 5, 0, 1) != 0)
        return;
    SetChannelApi(0, first.Major, first.Minor);
}

// ---- Channel rings ------------------------------------------------------------------

// The walks of the channel keys: property arguments (5, 0) and wrap-around at
// the ends of the ring.
Structures::VirtualChannel* Wrapper::GetNextChannel(int32_t ring, int32_t major, int32_t minor)
{
    return NextChannel(ring, major, minor, PropertyOf(false, false));
}

Structures::VirtualChannel* Wrapper::GetPrevChannel(int32_t ring, int32_t major, int32_t minor)
{
    return PrevChannel(ring, major, minor, PropertyOf(false, false));
}

Structures::VirtualChannel* Wrapper::GetNextChannelWithProp(int32_t ring, int32_t major, int32_t minor,
                                                            bool digitalOnly, bool otherProperty)
{
    return NextChannel(ring, major, minor, PropertyOf(digitalOnly, otherProperty));
}

Structures::VirtualChannel* Wrapper::GetPrevChannelWithProp(int32_t ring, int32_t major, int32_t minor,
                                                            bool digitalOnly, bool otherProperty)
{
    return PrevChannel(ring, major, minor, PropertyOf(digitalOnly, otherProperty));
}

int32_t Wrapper::GetNumChannelsInRing(int32_t ring)
{
    // A failed query is only logged; the caller then gets the preset 0 unless the call wrote
    // something else.
    int32_t count = 0;
    if (VELK_GetNumChannelsInRing(ring, &count) != 0)
        std::printf("  Get channel number of Ring(%ld) is wrong!  \n", static_cast<long>(ring));
    return count;
}

bool Wrapper::IsChannelRingEmpty(int32_t ring, bool notify)
{
    int32_t count = 0;
    // A failed query counts as empty, so tuning is refused when the ring cannot be read. With
    // notify set, the event goes out only in the empty case.
    const bool empty = VELK_GetNumChannelsInRing(ring, &count) != 0 || count == 0;
    if (empty && notify)
        DispatchChannelStatus(nullptr, Window, AcquiredEvent::CHANNEL_MAP_IS_EMPTY);
    Kit::Trace("IsChannelRingEmpty", empty);
    return empty;
}

bool Wrapper::IsChannelInRing(int32_t ring, int32_t major, int32_t minor)
{
    int8_t inRing = 0;
    if (VELK_IsChannelInRing(ring, major, minor, &inRing) != 0)
        return false;
    return inRing != 0;
}

void Wrapper::AddChannelToRing(int32_t ring, Structures::VirtualChannel* channel)
{
    if (GetOSDLock() || !channel)
        return;
    Kit::Trace("Add channel", channel->Major, channel->Minor, "to ring", ring);
    VELK_AddChannelToRing(ring, channel->Major, channel->Minor);
}

void Wrapper::RemoveChannelFromRing(int32_t ring, Structures::VirtualChannel* channel)
{
    if (GetOSDLock() || !channel)
        return;
    Kit::Trace("remove channel from ring", ring);
    VELK_RemoveChannelFromRing(ring, channel->Major, channel->Minor);
}

void Wrapper::AddPhysicalChannelsToRing(int32_t ring, int32_t physical)
{
    const VirtualChannelList list(physical);
    for (const VelkChannel& channel : list.Channels()) {
        int8_t inRing = 0;
        // Channels already in the ring are skipped, and so are those whose membership cannot be
        // read, so nothing is added on a guess.
        if (VELK_IsChannelInRing(ring, channel.Major, channel.Minor, &inRing) != 0 || inRing != 0)
            continue;
        std::printf("Add Channel %ld.%ld to master ring %ld\n", static_cast<long>(channel.Major),
                    static_cast<long>(channel.Minor), static_cast<long>(ring));
        VELK_AddChannelToRing(ring, channel.Major, channel.Minor);
    }
}

void Wrapper::RemovePhysicalChannelsFromRing(int32_t ring, int32_t physical)
{
    const VirtualChannelList list(physical);
    for (const VelkChannel& channel : list.Channels()) {
        int8_t inRing = 0;
        // The reverse test of the adding walk: only a channel confirmed to be in the ring is
        // removed, and a failed query leaves it alone.
        if (VELK_IsChannelInRing(ring, channel.Major, channel.Minor, &inRing) != 0 || inRing == 0)
            continue;
        std::printf("Remove Channel %ld.%ld from ring %ld\n", static_cast<long>(channel.Major),
                    static_cast<long>(channel.Minor), static_cast<long>(ring));
        VELK_RemoveChannelFromRing(ring, channel.Major, channel.Minor);
    }
}

// ---- Scans --------------------------------------------------------------------------

int32_t Wrapper::StartChannelScan(int32_t medium, int8_t addAnalog, int8_t addDigital, int8_t additive, int16_t first,
                                  int16_t last)
{
    // The display is switched before the scan starts and is not set back here if the start fails;
    // the caller gets only the middleware's result.
    CHIP_DisplayChannelNumber(DisplayScanning, 0, 0);
    return VELK_StartChannelScan(medium, addAnalog, addDigital, additive, first, last);
}

int32_t Wrapper::AbortChannelScan()
{
    return VELK_AbortChannelScan();
}

int32_t Wrapper::StartSingleChannelScan(int32_t physical, int8_t addAnalog, int8_t addDigital, int8_t additive,
                                        int8_t flag4, int8_t flag5)
{
    Kit::Trace("Start VELK_StartChannelDiscovery with physicalChannel = ", physical);
    CHIP_DisplayChannelNumber(DisplayScanning, 0, 0);
    return VELK_StartChannelDiscovery(physical, addAnalog, addDigital, additive, flag4, flag5);
}

int32_t Wrapper::AbortSingleChannelScan()
{
    return VELK_AbortChannelDiscovery();
}

int32_t Wrapper::StartEPGChannelScan(int32_t tuner, int32_t medium, int32_t mode, int32_t count)
{
    // The middleware takes these arguments in another order than the facade: mode and count come
    // before medium and tuner. All are int32_t, so the compiler would not notice a swap.
    return VELK_EPG_FullChannelScan(0, mode, count, medium, tuner);
}

int32_t Wrapper::StartEPGSingleChannelScan(int32_t tuner, int32_t minor, int32_t major)
{
    // The facade takes minor before major while the middleware wants major first, so the two
    // change places here.
    return VELK_EPG_SingleChannelScan(0, major, minor, tuner);
}

int32_t Wrapper::AbortEPGChannelScan()
{
    return VELK_EPG_AbortScan(0);
}

}  // namespace Wrapper
