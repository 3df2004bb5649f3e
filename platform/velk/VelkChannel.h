#pragma once

// The TV middleware: channels, tuning, channel rings (ring 0 is the one the
// channel keys visit; the others are favourite lists) and channel attributes
// (the scans are in VelkChannelScan.h). Channels belong to the map of the
// current medium (antenna or cable, VELK_SetMedium).

#include <cstdint>

extern "C" {

// The end of a ring was reached (next/previous without wrap-around).
enum { VELK_END_OF_RING = 11 };

typedef struct VelkChannel {
    int32_t Major;  // -2 none, -1 before the first channel
    int32_t Minor;  // 0 for an analogue channel
} VelkChannel;

// Tunes a window; the middleware then reports the channel acquired or not
// acquired. VELK_ERROR_NOT_FOUND for a channel not in the map.
int32_t VELK_SetChannel(int32_t window, VelkChannel channel);
int32_t VELK_GetCurrentChannel(int32_t window, VelkChannel* channel);
// The channel a tuner is being tuned to (source 0 main tuner, map 0 antenna).
VelkChannel VELK_GetTempCurrentChannel(int32_t source, int32_t map);
int32_t VELK_GetCurrentPhysicalChannel(int32_t window, int32_t* physical);
// Signal quality 0 to 100 of the channel a window shows.
int32_t VELK_GetSignalQuality(int32_t window, int32_t* quality);

// Channel record, 80 bytes.
typedef struct VelkChannelInfo {
    int32_t Physical;       // 0: RF channel
    int32_t ProgramNumber;  // 4: service number in the stream (0 analogue)
    int32_t Digital;        // 8: non-zero for a digital channel
    char Name[40];          // 12: NUL-terminated
    int8_t Hidden;          // 52: not tuned by number entry
    int8_t Reserved1[7];
    int8_t StatusFlag;  // 60: 1 while the channel is in ring 0 (channel up/down visits it)
    int8_t Reserved2[3];
    int8_t Locked;  // 64: channel lock
    int8_t Reserved3[11];
    int32_t InfoWord;  // 76: the RF channel that carries it
} VelkChannelInfo;
int32_t VELK_GetChannelInfo(int32_t major, int32_t minor, VelkChannelInfo* info);

// Details of the channel a window shows.
typedef struct VelkCurrentChannelInfo {
    uint8_t Digital;        // 0
    uint8_t Captions;       // 1: captions available
    uint8_t Locked;         // 2
    uint8_t Hidden;         // 3
    uint8_t Scrambled;      // 4
    uint8_t Cable;          // 5: cable map
    uint8_t InRing;         // 6
    uint8_t Reserved;       // 7
    char Name[40];          // 8
    int32_t Major;          // 48
    int32_t Minor;          // 52
    int32_t Physical;       // 56: RF channel
    int32_t Frequency;      // 60: kHz
    int32_t SignalQuality;  // 64: 0 to 100
    int32_t ServiceKind;    // 68: 1 audio and video, 2 audio only, 3 video only, 0 analogue
    int32_t VideoPid;       // 72
    int32_t AudioPid;       // 76
    int32_t PcrPid;         // 80
} VelkCurrentChannelInfo;   // 84 bytes
int32_t VELK_GetCurrentChannelInfo(int32_t window, VelkCurrentChannelInfo* info);

// Channel attributes.
int32_t VELK_SetChannelName(int32_t major, int32_t minor, const char* name);  // at most 36 characters
int32_t VELK_SetChannelLock(int32_t major, int32_t minor, int8_t lock);
int32_t VELK_GetChannelLock(int32_t major, int32_t minor, int8_t* lock);
int32_t VELK_SetChannelLogoIndex(int32_t major, int32_t minor, int32_t index);
int32_t VELK_GetChannelLogoIndex(int32_t major, int32_t minor, int32_t* index);

// Walks a ring from a channel ({-1, -1}: before the first). `source` names the
// tuner (0 the first, 1 the second) and `map` the channel map (0 antenna, 1
// cable) when a walk lists another map than the current one (-1: current;
// both tuners take the same maps). `kind` bits:
// 0x01 only channels of `ring` (else every channel of the map), 0x10 digital
// channels only; `exclude` 0x10 leaves digital channels out. `wrap` 1 goes
// round at the end; 0 answers VELK_END_OF_RING there.
int32_t VELK_GetNextChannel(int32_t source, int32_t map, int32_t ring, int32_t major, int32_t minor,
                            VelkChannel* next, int32_t kind, int32_t exclude, int32_t wrap);
int32_t VELK_GetPrevChannel(int32_t ring, int32_t major, int32_t minor, VelkChannel* previous, int32_t kind,
                            int32_t exclude, int32_t wrap);
int32_t VELK_GetNumChannelsInRing(int32_t ring, int32_t* count);
int32_t VELK_IsChannelInRing(int32_t ring, int32_t major, int32_t minor, int8_t* inRing);
// {-1, -1} adds or removes every channel of the map.
int32_t VELK_AddChannelToRing(int32_t ring, int32_t major, int32_t minor);
int32_t VELK_RemoveChannelFromRing(int32_t ring, int32_t major, int32_t minor);
// The channels of a physical channel, as a list of `count` pairs allocated by
// the middleware; the caller frees it with BKNI_Free. An empty result gives a
// null list and 0.
int32_t VELK_GetVirtualChannels(int32_t physical, VelkChannel** list, int32_t* count);
}
