#pragma once

#include "core/structures/CECDeviceInfo.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace RuziRiv {

// The HDMI-CEC devices connected to the set and the KELSA link's controls.
// The settings object embeds one instance as its member HdmiCec. The device
// list holds the connected devices packed from slot 0 in order of logical
// address; every query answers 0 (false) when the middleware call fails.
class HdmiCecData : public Kit::XObject {
    KIT_CLASS(RuziRiv, HdmiCecData, Kit::XObject)
public:
    static constexpr int32_t Slots = 16;

    // Lists the devices connected now; the slots it does not fill are empty.
    void InitDevList();
    // The device at a logical address; an empty name becomes the address's
    // default label.
    Structures::CECDeviceInfo* GetDevInfoByLogic(int32_t logical);
    // The device the middleware reports behind an input.
    Structures::CECDeviceInfo* GetCurrDevInfoBySrcId(int32_t source);
    // The device behind an HDMI or DVI input while the link is on, or null.
    Structures::CECDeviceInfo* IsCecDeviceConnected(int32_t source);
    // The listed devices connected at an input, and the n-th of them (null
    // when there is none).
    int32_t GetDevNumBySrcId(int32_t source);
    Structures::CECDeviceInfo* GetDevInfoBySrcId(int32_t source, int32_t n);
    bool IsAudioDeviceConnected();
    // 1 recorder, 2 playback, 3 tuner, 4 audio system, 0 any other.
    static int32_t GetCECDevTypeByLogic(int32_t logical);
    // The label of a logical address in the current language; null from 15.
    static Kit::String GetCECDeviceDefaultLabel(int32_t logical);

    // The link on or off.
    bool GetHdmiCecStatus();
    void SetHdmiCecStatus(bool on);
    // The audio system control, its status and the audio return channel;
    // the quick variants answer from the middleware's cache.
    bool GetHdmiCecAudioControl();
    bool GetQuickHdmiCecAudioControl();
    void SetHdmiCecAudioControl(bool on);
    void SetQuickHdmiCecAudioControl(bool on);
    bool GetCecAudioStatus();
    bool GetQuickCecAudioStatus();
    void SetCecArcReq(bool on);
    void SetQuickCecArcReq(bool on);
    int32_t GetCecArcStatus();
    void StartDiscovery();
    void SetCecUserControl(int32_t key);
    // Sends the deck command of a remote key to the device.
    void SetCecDeckControl(int32_t keyCode);
    void SetHdmiCecAddr(int32_t input, int32_t logical);
    void SetHdmiCecAddrEx(int32_t input, int32_t logical, int32_t extra);
    bool HdmiCecDevAutoPowerOffIsEnabled();
    bool HdmiCecTvAutoPowerOnIsEnabled();
    void HdmiCecEnableDevAutoPowerOff(bool on);
    void HdmiCecEnableTvAutoPowerOn(bool on);

    Kit::RefList<Structures::CECDeviceInfo> Devices {this, Slots};
    int32_t Count = 0;
    int32_t Limit = Slots;
};

}  // namespace RuziRiv
