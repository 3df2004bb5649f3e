#pragma once

// The TV middleware: numbered product properties, versions and device ids,
// resets, the guide-data service account, guide options and playback skip
// steps.

#include <cstdint>

extern "C" {

// Product properties by id: a 32-bit value, or for the record ids (0x31,
// 0x36, 0x37, 0x38) a record of 32-bit words whose leading words the caller
// fills (preset, then item or source) and the rest the middleware:
//   0x31 {preset, item, value}, 0x36 {preset, source, six white-balance
//   values}, 0x37 and 0x38 {preset, source}.
// For the record ids GetExtOemProperty reads into the record `value` points
// to, and SetExtOemProperty takes the record's address in `value`.
int32_t VELK_GetExtOemProperty(int32_t id, int32_t* value);
int32_t VELK_SetExtOemProperty(int32_t id, intptr_t value);
// Properties of one video window.
int32_t VELK_GetExtOemPathProperty(int32_t window, int32_t id, int32_t* value);
int32_t VELK_SetExtOemPathProperty(int32_t window, int32_t id, int32_t value);

// Version texts and device ids (buffers of the sizes named).
enum {
    VELK_FIRMWARE_TEXT_SIZE = 255,
    VELK_TVM_TEXT_SIZE = 16,
    VELK_ESN_TEXT_SIZE = 64,
    VELK_WIDEVINE_ID_SIZE = 20,
};
int32_t VELK_GetFirmwareVersion(char* text);
int32_t VELK_GetTVMVersion(char* text);
int32_t VELK_NetFlixGetESN(char* text);
int32_t VELK_GetWidevineDeviceId(char* text);

// Back to the factory settings (mode 0: everything).
int32_t VELK_Reset(int32_t mode);
int32_t VELK_ResetAudioVideoProperties(void);

// The guide-data service account, kept across a restart (the password
// sealed, never in clear). Texts are 64-byte buffers.
enum { VELK_GILDO_TEXT_SIZE = 64 };
int32_t VELK_Set_GILDO_Country_SysType_Lineup(const char* country, const char* system, const char* lineup);
int32_t VELK_Setup_GILDO_Account(const char* user, const char* password);
// 0 when the account is accepted; the outcome is also posted as an event.
int32_t VELK_Check_GILDO_Account(void);
int32_t VELK_Get_GILDO_Password(int32_t which, char* user, char* password);
int32_t VELK_Get_GILDO_Lineup(int32_t which, char* lineup);
// Guide source: 0 broadcast (PSIP), 1 the guide-data service.
int32_t VELK_Set_EPG_Selection(int32_t value);
int32_t VELK_Get_EPG_Selection(int32_t* value);

// Playback skip steps in seconds.
int32_t VELK_Get_Forward_Skip_Time(int32_t* seconds);
int32_t VELK_Get_Backward_Skip_Time(int32_t* seconds);
int32_t VELK_Set_Forward_Skip_Time(int32_t seconds);
int32_t VELK_Set_Backward_Skip_Time(int32_t seconds);
}

#include <string>

namespace Velk {

// The product properties that tell whether a remote key is held down: 0x33
// mute, 0x34 OK, 0x35 info (1 while held). The simulation keeps them while
// the set runs; a script holds and releases the keys.
inline constexpr int32_t HeldKeyFirst = 0x33;
inline constexpr int32_t HeldKeyLast = 0x35;
inline std::string HeldKeyName(int32_t property)
{
    return "KeyHeld." + std::to_string(property);
}
void SetKeyHeld(int32_t property, bool held);

// The backlight level (0-100) of an ambient-light point (0 darkest .. 10
// brightest) of a picture mode's automatic-brightness curve: the one set
// through product property 0x31, else the factory curve.
int32_t BacklightCurveLevel(int32_t preset, int32_t point);

}  // namespace Velk
