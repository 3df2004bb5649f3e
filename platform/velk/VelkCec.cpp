#include "platform/velk/VelkCec.h"

#include "platform/sim/EventBus.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/VelkEvents.h"
#include "platform/velk/Settings.h"
#include "platform/velk/VelkSource.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

using Velk::Tv;

namespace {

// The devices of the HDMI inputs, with the playback addresses 4, 8 and 11.
std::vector<VelkCecDevice> Devices()
{
    std::vector<VelkCecDevice> devices;
    std::lock_guard lock(Tv().Lock());
    const bool linkOn = Tv().Value("Cec.Link", 1) != 0;
    static const uint8_t addresses[] = {4, 8, 11};
    for (const auto& source : Tv().Sources()) {
        if (source.Device.empty() ||
            (source.Type != VELK_SOURCE_TYPE_AV_HDMI && source.Type != VELK_SOURCE_TYPE_AV_DVI) || devices.size() >= 3)
            continue;
        VelkCecDevice device {};
        device.Logical = addresses[devices.size()];
        device.Physical[0] = static_cast<uint8_t>(source.Id >= 15 && source.Id <= 20 ? source.Id - 14 : 1);
        std::strncpy(device.Name, source.Device.c_str(), sizeof device.Name - 1);
        // A player in standby sends no picture but stays on the bus.
        device.Connected = linkOn && (source.Signal || Tv().RuntimeValue("Cec.Standby." + std::to_string(source.Id)));
        device.Source = source.Id;
        device.Present = 1;
        devices.push_back(device);
    }
    return devices;
}

// How long a CEC message takes to be answered, and how long a player takes
// from its power command until it plays and announces itself.
constexpr int64_t kAnswerMs = 200;
constexpr int64_t kPlayerStartMs = 3000;

// The user-control code of the power key.
constexpr int32_t kPowerKey = 0;
// Deck control operands and the deck status a player reports after them.
struct DeckAnswer {
    int32_t Operand;
    int32_t Status;
};
constexpr DeckAnswer kDeckAnswers[] = {
    {0x24, 0x11},  // play: playing
    {0x25, 0x14},  // pause: still
    {3, 0x1A},     // stop: stopped
    {1, 0x1B},     // next: skipping forward
    {2, 0x1C},     // previous: skipping back
    {5, 0x17},     // fast forward
    {9, 0x18},     // rewind: fast reverse
};

// A player announces itself as the source to show (one-touch play): it
// reports its input and its logical address.
void PostOneTouchPlay(int32_t source, int64_t delayMs)
{
    for (const auto& device : Devices()) {
        if (device.Source != source)
            continue;
        Sim::PayloadWriter writer;
        writer.Word(source).Byte(device.Logical).PadTo(8);
        Sim::EventBus::Instance().Post(VelkEvent::SourceSignalDetected, writer.Take(), delayMs);
    }
}

// Switches a player on or off: off, it sends no picture at once; on, once it
// has started, its picture comes back and it asks for the screen.
void SetPlayerPower(int32_t source, bool on)
{
    std::lock_guard lock(Tv().Lock());
    Tv().SetRuntimeValue("Cec.Standby." + std::to_string(source), on ? 0 : 1);
    auto show = [source, on] {
        std::lock_guard lock(Tv().Lock());
        if (Tv().RuntimeValue("Cec.Standby." + std::to_string(source), 0) != (on ? 0 : 1))
            return;  // switched again meanwhile
        if (auto* input = Tv().FindSource(source))
            input->Signal = on;
        for (int32_t window : {0, 1})
            if (Tv().WindowState(window).Source == source)
                Tv().Reacquire(window, kAnswerMs);
        if (on)
            PostOneTouchPlay(source, 0);
    };
    if (on)
        Sim::Scheduler::Instance().After(kPlayerStartMs, show, "cec-start-" + std::to_string(source));
    else
        show();
}

bool PlayerOn(int32_t source)
{
    return Tv().RuntimeValue("Cec.Standby." + std::to_string(source), 0) == 0;
}

}  // namespace

VELK_PLAIN_SETTING(HdmiCec, "Cec.Link", 1, int8_t)

extern "C" {

int32_t VELK_GetCecDevInfo(int32_t logical, VelkCecDevice* device)
{
    Sim::Call call("VELK_GetCecDevInfo", logical, device);
    int32_t result = VELK_ERROR_NOT_FOUND;
    if (call.Run()) {
        if (!device) {
            result = VELK_ERROR_ARGUMENT;
        } else {
            for (const auto& candidate : Devices()) {
                if (candidate.Logical == logical) {
                    *device = candidate;
                    result = VELK_OK;
                }
            }
        }
    }
    call.OutBytes(device, sizeof(VelkCecDevice));
    return call.Return(result);
}

int32_t VELK_HdmiCecRetrieveSrcInfo(int32_t source, VelkCecDevice* device)
{
    Sim::Call call("VELK_HdmiCecRetrieveSrcInfo", source, device);
    int32_t result = VELK_ERROR_NOT_FOUND;
    if (call.Run()) {
        if (!device) {
            result = VELK_ERROR_ARGUMENT;
        } else {
            for (const auto& candidate : Devices()) {
                if (candidate.Source == source) {
                    *device = candidate;
                    result = VELK_OK;
                }
            }
        }
    }
    call.OutBytes(device, sizeof(VelkCecDevice));
    return call.Return(result);
}

int32_t VELK_HdmiCec_Set(int32_t property, int32_t value)
{
    Sim::Call call("VELK_HdmiCec_Set", property, value);
    if (!call.Run())
        return call.Return(VELK_OK);
    switch (property) {
    case 8:
    case 19: {
        // Deck and user-control commands go to the device on the main window,
        // which answers as a player does.
        int32_t device = -1;
        {
            std::lock_guard lock(Tv().Lock());
            const auto* source = Tv().FindSource(Tv().WindowState(0).Source);
            if (!source || source->Device.empty() || !Tv().Value("Cec.Link", 1))
                return call.Return(VELK_ERROR_STATE);
            Tv().SetRuntimeValue("Cec.LastCommand." + std::to_string(property), value);
            device = source->Id;
        }
        const bool on = PlayerOn(device);
        if (property == 19 && value == kPowerKey) {
            SetPlayerPower(device, !on);
        } else if (property == 8) {
            // A player in standby starts when told to play; one that is on
            // reports its deck status after the command.
            if (!on && value == 0x24)
                SetPlayerPower(device, true);
            for (const auto& answer : kDeckAnswers)
                if (answer.Operand == value && (on || value == 0x24))
                    Sim::EventBus::Instance().Post(VelkEvent::UpdateCecDeckStatus,
                                                   Sim::PayloadWriter().Word(answer.Status).Take(),
                                                   on ? kAnswerMs : kPlayerStartMs);
        }
        break;
    }
    case 9:
    case 12:
    case 13:
    case 16: {
        // Kept in the set's own settings: one it cannot write it refuses.
        std::vector<std::pair<std::string, int32_t>> values {{"Cec.Property." + std::to_string(property), value}};
        if (property == 16)  // without an audio system the return channel stays off
            values.emplace_back("Cec.Property.17", 0);
        if (!Tv().SetValues(values))
            return call.Return(VELK_ERROR);
        break;
    }
    case 18: {
        // Discovery: each device reports its name.
        for (const auto& device : Devices()) {
            if (!device.Connected)
                continue;
            Sim::PayloadWriter writer;
            writer.Word(device.Source).TextField(device.Name, 32);
            Sim::EventBus::Instance().Post(VelkEvent::HdmiSourceNameUpdated, writer.Take(), 300);
        }
        break;
    }
    default:
        return call.Return(VELK_ERROR_ARGUMENT);
    }
    return call.Return(VELK_OK);
}

int32_t VELK_HdmiCec_Get(int32_t property, uint8_t* value)
{
    Sim::Call call("VELK_HdmiCec_Get", property, value);
    int32_t result = VELK_OK;
    if (call.Run()) {
        if (!value)
            result = VELK_ERROR_ARGUMENT;
        else if (property == 11)
            *value = 0;  // no audio system on the bus
        else
            *value = static_cast<uint8_t>(Tv().Value("Cec.Property." + std::to_string(property), 0));
    }
    call.Out(value);
    return call.Return(result);
}

int32_t VELK_HdmiCec_SetQuick(int32_t property, int32_t value)
{
    Sim::Call call("VELK_HdmiCec_SetQuick", property, value);
    if (call.Run() && !Tv().SetValue("Cec.Property." + std::to_string(property), value))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_HdmiCec_GetQuick(int32_t property, uint8_t* value)
{
    Sim::Call call("VELK_HdmiCec_GetQuick", property, value);
    if (call.Run() && value)
        *value = static_cast<uint8_t>(Tv().Value("Cec.Property." + std::to_string(property), 0));
    call.Out(value);
    return call.Return(value ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_HdmiCecSetAddr(int32_t input, uint8_t logical)
{
    Sim::Call call("VELK_HdmiCecSetAddr", input, logical);
    if (call.Run() && !Tv().SetValue("Cec.Address." + std::to_string(input), logical))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_HdmiCecSetAddrEx(int32_t input, uint8_t logical, int32_t extra)
{
    Sim::Call call("VELK_HdmiCecSetAddrEx", input, logical, extra);
    if (call.Run() && !Tv().SetValue("Cec.Address." + std::to_string(input), logical))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_HdmiCecEnableDevAutoPowerOff(int8_t on)
{
    Sim::Call call("VELK_HdmiCecEnableDevAutoPowerOff", on);
    if (call.Run() && !Tv().SetValue("Cec.DevAutoPowerOff", on != 0))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_HdmiCecDevAutoPowerOffIsEnabled(int8_t* on)
{
    Sim::Call call("VELK_HdmiCecDevAutoPowerOffIsEnabled", on);
    if (call.Run() && on)
        *on = static_cast<int8_t>(Tv().Value("Cec.DevAutoPowerOff", 1));
    call.Out(on);
    return call.Return(on ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_HdmiCecEnableTvAutoPowerOn(int8_t on)
{
    Sim::Call call("VELK_HdmiCecEnableTvAutoPowerOn", on);
    if (call.Run() && !Tv().SetValue("Cec.TvAutoPowerOn", on != 0))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_HdmiCecTvAutoPowerOnIsEnabled(int8_t* on)
{
    Sim::Call call("VELK_HdmiCecTvAutoPowerOnIsEnabled", on);
    if (call.Run() && on)
        *on = static_cast<int8_t>(Tv().Value("Cec.TvAutoPowerOn", 1));
    call.Out(on);
    return call.Return(on ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_SetUILanguage(const char* language)
{
    Sim::Call call("VELK_SetUILanguage", Sim::Text {language, 4});
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!language || strnlen(language, 4) != 3)
        return call.Return(VELK_ERROR_ARGUMENT);
    if (!Tv().SetText("Cec.Language", std::string(language, 3)))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}
}
