#pragma once

// The TV middleware's own guide: events of a channel from the broadcast, and
// the programme information of analogue channels.

#include <cstdint>

extern "C" {

typedef struct VelkEventList VelkEventList;

typedef struct VelkEventInfo {
    int32_t Start;       // network seconds
    int32_t Duration;    // minutes
    uint8_t Flag;        // 1 when captioned
    int32_t RatingCode;  // US rating code
    char Title[64];
    char Description[256];
} VelkEventInfo;

// Up to `count` events of a channel from `from` on (network seconds); the
// list is released with VELK_ReleaseEvents.
int32_t VELK_GetEventsByFixedCount(int32_t major, int32_t minor, int32_t from, int32_t count, VelkEventList** list);
int32_t VELK_GetEventCount(VelkEventList* list, int32_t* count);
int32_t VELK_GetEventInfo(VelkEventList* list, int32_t index, VelkEventInfo* info);
int32_t VELK_ReleaseEvents(VelkEventList* list);

// The programme on an analogue channel (from its data service). The block and
// its two texts are allocated by the middleware; the caller frees all three
// with BKNI_Free.
typedef struct VelkCurrentEvent {
    char* Title;
    int32_t TitleLength;
    char* Description;
    int32_t DescriptionLength;
    int32_t Start;
    int32_t Duration;
    int32_t RatingCode;
    uint8_t Flag;
} VelkCurrentEvent;
int32_t VELK_GetCurrentEventInformation(int32_t window, VelkCurrentEvent** event);
}
