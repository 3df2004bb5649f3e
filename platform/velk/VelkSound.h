#pragma once

// The TV middleware: volume and tone, mute, outputs, sound processing, the
// analogue audio mode and the audio tracks of digital channels.

#include <cstdint>

extern "C" {

int32_t VELK_SetVolume(int32_t value);
int32_t VELK_GetVolume(int32_t* value);
int32_t VELK_SetBalance(int32_t value);
int32_t VELK_GetBalance(int32_t* value);
int32_t VELK_SetBass(int32_t value);
int32_t VELK_GetBass(int32_t* value);
int32_t VELK_SetTreble(int32_t value);
int32_t VELK_GetTreble(int32_t* value);
int32_t VELK_SetSpeaker(int8_t value);
int32_t VELK_GetSpeaker(int8_t* value);
int32_t VELK_SetMuteExtOutput(int8_t value);
int32_t VELK_GetMuteExtOutput(int8_t* value);
int32_t VELK_SetSpdifFormat(int32_t value);
int32_t VELK_GetSpdifFormat(int32_t* value);
int32_t VELK_SetAdditionalAudioDelay(int32_t value);
int32_t VELK_GetAdditionalAudioDelay(int32_t* value);
int32_t VELK_SetStudioSoundTruSurround(int32_t value);
int32_t VELK_GetStudioSoundTruSurround(int32_t* value);
int32_t VELK_SetStudioSoundTruVolume(int32_t value);
int32_t VELK_GetStudioSoundTruVolume(int32_t* value);
int32_t VELK_SetTruSurround(int32_t value);
int32_t VELK_GetTruSurround(int32_t* value);
int32_t VELK_SetTruVolume(int32_t value);
int32_t VELK_GetTruVolume(int32_t* value);
int32_t VELK_SetAEQ(int32_t value);
int32_t VELK_GetAEQ(int32_t* value);
int32_t VELK_SetAudDynamicVolume(int32_t value);
int32_t VELK_GetAudDynamicVolume(int32_t* value);
int32_t VELK_SetEqualizerPreset(int32_t value);
int32_t VELK_GetEqualizerPreset(int32_t* value);
int32_t VELK_SetVolumeLevelling(int32_t value);
int32_t VELK_GetVolumeLevelling(int32_t* value);
int32_t VELK_SetPreferredAudioDecodeMode(int32_t value);
int32_t VELK_GetPreferredAudioDecodeMode(int32_t* value);
int32_t VELK_SetAudioDecodeMode(int32_t window, int32_t value);
int32_t VELK_GetAudioDecodeMode(int32_t window, int32_t* value);
int32_t VELK_SetDolbyDRC(int32_t value);
int32_t VELK_GetDolbyDRC(int32_t* value);

// Mute of the speakers: `outputs` is a mask of the outputs muted (8: all).
int32_t VELK_SetMute(int32_t outputs, int8_t on);
int32_t VELK_GetMute(int8_t* on);

// Audio format of the HDMI output; `flags` is 0.
int32_t VELK_Set_Output_Audio_Format(int32_t format, int32_t flags);
int32_t VELK_Get_Output_Audio_Format(int32_t* format);

// Whether the analogue channel carries stereo and a second audio program.
int32_t VELK_GetAudioReceptionInfo(int32_t window, int8_t* stereo, int8_t* sap);

// Audio tracks (services) of the digital channel in a window.
typedef struct VelkAudioServiceInfo {
    char Name[64];       // service name
    int32_t Type;        // 0 unknown, 1 MPEG1, 2 MPEG2, 3 AC3, 4 AC3 Plus, 5 PCM
    char Language[4];    // three letters and a NUL ("eng")
    int32_t Channels;    // 1 mono, 2 stereo, 6 surround
    int32_t SampleRate;  // 0 48 kHz, 1 44.1 kHz, 2 32 kHz, 3 unknown
} VelkAudioServiceInfo;  // 80 bytes
int32_t VELK_GetNumAudioServices(int32_t window, int32_t* count);
int32_t VELK_GetCurrentAudioService(int32_t window, int32_t* index);
int32_t VELK_SetAudioService(int32_t window, int32_t index);
int32_t VELK_GetAudioServiceInfo(int32_t window, int32_t index, VelkAudioServiceInfo* info);
// The service in use: the same record.
int32_t VELK_GetCurrentAudioServiceInfo(int32_t window, VelkAudioServiceInfo* info);

// Preferred audio language, three letters and a NUL ("eng", "spa", "fre").
int32_t VELK_SetPreferredAudioLanguage(const char* language);
int32_t VELK_GetPreferredAudioLanguage(char* language);  // a 4-byte buffer

// Back to the factory sound settings.
int32_t VELK_ResetAudioDefaults(void);
}
