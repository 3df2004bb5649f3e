// Changes of input source and channel through the settings object: what the
// product adds around the facade's middleware calls (leaving 3D, the parental
// lock, the channel and input history, the digital-only tuning mode), the
// channel record reader, and the inputs' shared audio.

#include "facade/ruziriv/Wrapper.h"

#include "core/events/MiddlewareEvents.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/wrapper/AnsiText.h"
#include "facade/wrapper/MiddlewareWrites.h"

namespace RuziRiv {

namespace {

// The channel tuning mode that keeps the antenna tuner to digital channels.
constexpr int32_t DigitalOnlyTuning = 2;
// History entry kinds.
constexpr int32_t HistoryRFChannel = 0;
constexpr int32_t HistoryInput = 1;
constexpr int32_t HistoryCECDevice = 4;
constexpr int32_t HistoryDigitalChannel = 5;
// A signal weaker than this counts as low.
constexpr int32_t LowSignalStrength = 20;

bool Same(const Structures::VirtualChannel* a, const Structures::VirtualChannel* b)
{
    return a && b && a->Major == b->Major && a->Minor == b->Minor;
}

}  // namespace

// ---- Source and channel changes ------------------------------------------------------

int32_t Wrapper::SetSource(int32_t window, int32_t source)
{
    if (!TZ707Active && Root) {
        // The external streaming application is in front: the source is only
        // where the set returns to afterwards.
        VELK_SetBack2TVSourceID(source);
        return 0;
    }
    StopQuelpixThread();
    if (source != GetCurrentSource(window)) {
        Setup3D->RefreshState();
        if (Setup3D->Shows3D()) {
            Setup3D->State = Setup3D::State2D;
            Setup3D->Mode = Setup3D::Mode2D;
            Clear3DLockTimer();
        } else if (Remain3DContinualTime > 0) {
            Stop3DContinualTimer();
            Remain3DContinualTime = 0;
        }
    }
    const int32_t result = ::Wrapper::Wrapper::SetSource(window, source);
    // A source change forgets the last channel but not the return point.
    Structures::VirtualChannel* returnPoint = ReturnPoint;
    ResetLastChannel();
    ReturnPoint = returnPoint;
    if (GetParentalLocksState() == 1)
        SetParentalLocksState(2);

    const int32_t type = GetSourceType(source);
    if (type == VELK_SOURCE_TYPE_RF_TUNER)
        History->DeleteSourceHistoryByType(HistoryDigitalChannel);
    else if (type == VELK_SOURCE_TYPE_RF_DIGITAL)
        History->DeleteSourceHistoryByType(HistoryRFChannel);
    // Inputs passed through quickly stay out of the history.
    History->AddHistory(NewSourceHistory(source), true);
    return result;
}

int32_t Wrapper::SetChannelApi(int32_t window, int32_t major, int32_t minor)
{
    Setup3D->RefreshState();
    if (Setup3D->Shows3D()) {
        Setup3D->Mode = Setup3D::Mode2D;
        Setup3D->State = Setup3D::State2D;
        Setup3D->ApplyState();
        Clear3DLockTimer();
    }
    const int32_t result = ::Wrapper::Wrapper::SetChannelApi(window, major, minor);
    if (GetParentalLocksState() == 1)
        SetParentalLocksState(2);
    const int32_t type =
        GetSourceType(GetCurrentSource(0)) == VELK_SOURCE_TYPE_RF_DIGITAL ? HistoryDigitalChannel : HistoryRFChannel;
    History->AddHistory(NewChannelHistory(type, GetSourceId(0), major, minor), false);
    return result;
}

int32_t Wrapper::SetLastChannel()
{
    if (OnGetChannelTuningMode() != DigitalOnlyTuning)
        return ::Wrapper::Wrapper::SetLastChannel();
    // The channel the facade would tune to.
    Structures::VirtualChannel* target = LastChannel;
    if (LastChannelArmed) {
        Structures::VirtualChannel* current = GetCurrentChannel();
        if (Same(current, LastChannel))
            target = RecallChannel;
        else if (Same(current, RecallChannel))
            target = LastChannel;
        else
            target = current;
    }
    if (target && target->Major != -1 && !IsDigitalChannel(target->Major, target->Minor))
        return CHANNEL_NOT_AVAILABLE;
    return ::Wrapper::Wrapper::SetLastChannel();
}

void Wrapper::ResetLastChannel()
{
    ::Wrapper::Wrapper::ResetLastChannel();
    ReturnPoint = nullptr;
}

Structures::VirtualChannel* Wrapper::GetNextChannel(int32_t ring, int32_t major, int32_t minor)
{
    if (OnGetChannelTuningMode() == DigitalOnlyTuning && OnGetAntCableIn() == 0)
        return GetNextChannelWithProp(ring, major, minor, true, false);
    return ::Wrapper::Wrapper::GetNextChannel(ring, major, minor);
}

Structures::VirtualChannel* Wrapper::GetPrevChannel(int32_t ring, int32_t major, int32_t minor)
{
    if (OnGetChannelTuningMode() == DigitalOnlyTuning && OnGetAntCableIn() == 0)
        return GetPrevChannelWithProp(ring, major, minor, true, false);
    return ::Wrapper::Wrapper::GetPrevChannel(ring, major, minor);
}

void Wrapper::CableOnOffTuning()
{
    // The channel map changed with the medium: tune again. The channel
    // number stays, so nothing is remembered as last channel.
    Structures::VirtualChannel* current = GetCurrentChannel();
    if (current->Major > 0)
        SetChannel(current->Major, current->Minor < 0 ? 0 : current->Minor, true, false);
    else
        TuneToFirstChannel();
    IsTuningChannel = true;
}

void Wrapper::ResumeSignalEvent()
{
    Agent::EventAgent* agent = EventAgent;
    if (!agent)
        return;
    Core::Event* kept = agent->GetMainWindowAcquiredEvent();
    // The kept warning is offered again as if it had just arrived: not
    // handled, its offers not counted yet.
    if (auto* channel = Kit::Cast<Events::VELK_EVENT_CHANNEL_ACQUIRED>(kept)) {
        if (channel->Status != Events::VELK_EVENT_CHANNEL_ACQUIRED::CHANNEL_OK &&
            Same(channel->Channel, GetCurrentChannel())) {
            channel->Handled = false;
            channel->Spare = 0;
            agent->PostProcessEvents();
        }
    } else if (auto* source = Kit::Cast<Events::VELK_EVENT_SOURCE_ACQUIRED>(kept)) {
        if (source->Status != Events::VELK_EVENT_SOURCE_ACQUIRED::SOURCE_OK && source->Source == GetCurrentSource(0)) {
            source->Handled = false;
            source->Spare = 0;
            agent->PostProcessEvents();
        }
    }
}

// ---- History entries ---------------------------------------------------------------------

Structures::HistoryInfo* Wrapper::NewChannelHistory(int32_t type, int32_t source, int32_t major, int32_t minor)
{
    auto* entry = Kit::New<Structures::HistoryInfo>();
    entry->Type = type;
    auto* info = Kit::New<Structures::HistoryChannelInfo>();
    entry->ChannelInfo = info;
    info->IsCable = OnGetAntCableIn() != 0;
    info->Source = source;
    info->Channel = Kit::New<Structures::VirtualChannel>(major, minor);
    if (Structures::ChannelData* data = GetChannelInfo(major, minor)) {
        info->Name = data->Name;
        info->IsDigital = data->IsDigital ? 1 : 0;
    }
    return entry;
}

Structures::HistoryInfo* Wrapper::NewSourceHistory(int32_t source)
{
    const int32_t type = GetSourceType(source);
    if (IsTunerType(type)) {
        Structures::VirtualChannel* current = GetCurrentChannel();
        return NewChannelHistory(type == VELK_SOURCE_TYPE_RF_TUNER ? HistoryRFChannel : HistoryDigitalChannel, source,
                                 current->Major, current->Minor);
    }
    auto* entry = Kit::New<Structures::HistoryInfo>();
    if (Structures::CECDeviceInfo* device = HdmiCec->IsCecDeviceConnected(source)) {
        // An input with an HDMI-CEC device: the device.
        entry->Type = HistoryCECDevice;
        auto* info = Kit::New<Structures::HistoryCECInfo>();
        entry->CECInfo = info;
        info->Name = device->Name;
        info->Device = device->LogicalAddress;
        info->Source = source;
        return entry;
    }
    // An input: its label, or its name when the viewer gave it none.
    entry->Type = HistoryInput;
    auto* info = Kit::New<Structures::HistorySourceInfo>();
    entry->SourceInfo = info;
    info->Source = source;
    Kit::String label = GetSourceLabel(source);
    if (label.Length() == 0 || label == Kit::String("-"))
        label = GetSourceName(source);
    info->Label = label;
    return entry;
}

// ---- Channels ------------------------------------------------------------------------------

Structures::ChannelData* Wrapper::GetChannelInfo(int32_t major, int32_t minor)
{
    VelkChannelInfo record {};
    if (VELK_GetChannelInfo(major, minor, &record) != VELK_OK)
        return nullptr;
    auto* info = Kit::New<Structures::ChannelData>();
    info->Valid = true;
    info->Locked = static_cast<uint8_t>(record.Locked);
    info->StatusFlag = static_cast<uint8_t>(record.StatusFlag);
    info->Hidden = static_cast<uint8_t>(record.Hidden);
    info->IsDigital = record.Digital != 0;
    // The name is read within its field, whether the middleware ended it or not.
    info->Name = ::Wrapper::TextOfField(record.Name);
    info->Major = major;
    info->Minor = minor;
    info->InfoWord = record.InfoWord;
    return info;
}

Structures::VirtualChannel* Wrapper::GetTempCurrentChannel(int32_t source, int32_t map)
{
    const VelkChannel channel = VELK_GetTempCurrentChannel(source, map);
    return Kit::New<Structures::VirtualChannel>(channel.Major, channel.Minor);
}

bool Wrapper::IsCHLowSignal()
{
    return GetSignalStrength() < LowSignalStrength;
}

int32_t Wrapper::MainWindowAcquiredStatus()
{
    return MainApp::EventAgent.Get()->GetMainWindowAcquiredStatus();
}

// ---- Inputs ----------------------------------------------------------------------------------

bool Wrapper::IsAudioSelectedSource(int32_t source)
{
    switch (source) {
    case 5:
        return OnGetSideSharedAudio() == 1;
    case 12:
        return OnGetSideSharedAudio() == 0;
    case 21:
        return OnGetRearSharedAudio() == 0;
    case 13:
        return OnGetRearSharedAudio() == 0 || OnGetSeriesType() == 0;
    default:
        return true;
    }
}

int32_t Wrapper::GetCBListsNum()
{
    int32_t shown = 0;
    for (int32_t list = 0; list < 8; ++list)
        shown += IsCBListEnabled(list) ? 1 : 0;
    return shown;
}

}  // namespace RuziRiv
