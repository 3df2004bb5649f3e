#pragma once

// The TV middleware: HDMI-CEC devices and controls (the KELSA link).

#include <cstdint>

extern "C" {

// A CEC device, 32 bytes.
typedef struct VelkCecDevice {
    uint8_t Logical;      // 0: logical address
    uint8_t Physical[4];  // 1: physical address a.b.c.d
    char Name[15];        // 5: OSD name, NUL-terminated
    int8_t Connected;     // 20
    uint8_t Reserved1[3];
    int32_t Source;  // 24: input id
    int8_t Present;  // 28
    uint8_t Reserved2[3];
} VelkCecDevice;

int32_t VELK_GetCecDevInfo(int32_t logical, VelkCecDevice* device);
int32_t VELK_HdmiCecRetrieveSrcInfo(int32_t source, VelkCecDevice* device);

// The link on or off.
int32_t VELK_SetHdmiCec(int8_t on);
int32_t VELK_GetHdmiCec(int8_t* on);
// CEC properties: 8 deck control (write an operand), 9 audio system control,
// 11 audio system status, 12 amplifier volume, 13 amplifier mute, 16 audio
// return channel request, 17 audio return channel status, 18 start
// discovery, 19 user-control key. The quick variants skip the bus
// round-trip and answer from the cache.
int32_t VELK_HdmiCec_Set(int32_t property, int32_t value);
int32_t VELK_HdmiCec_Get(int32_t property, uint8_t* value);
int32_t VELK_HdmiCec_SetQuick(int32_t property, int32_t value);
int32_t VELK_HdmiCec_GetQuick(int32_t property, uint8_t* value);
int32_t VELK_HdmiCecSetAddr(int32_t input, uint8_t logical);
int32_t VELK_HdmiCecSetAddrEx(int32_t input, uint8_t logical, int32_t extra);
int32_t VELK_HdmiCecEnableDevAutoPowerOff(int8_t on);
int32_t VELK_HdmiCecDevAutoPowerOffIsEnabled(int8_t* on);
int32_t VELK_HdmiCecEnableTvAutoPowerOn(int8_t on);
int32_t VELK_HdmiCecTvAutoPowerOnIsEnabled(int8_t* on);
// The menu language sent to the devices: "eng", "spa" or "fre".
int32_t VELK_SetUILanguage(const char* language);
}
