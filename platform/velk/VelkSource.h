#pragma once

// The TV middleware: sources (inputs) and their selection.

#include <cstdint>

extern "C" {

// Source types.
enum {
    VELK_SOURCE_TYPE_RF_TUNER = 1,  // analogue and digital terrestrial/cable tuner
    VELK_SOURCE_TYPE_COMPOSITE = 2,
    VELK_SOURCE_TYPE_COMPONENT = 3,
    VELK_SOURCE_TYPE_AV_HDMI = 5,
    VELK_SOURCE_TYPE_AV_VGA = 6,
    VELK_SOURCE_TYPE_EXT = 9,  // external: applications, USB and network media
    VELK_SOURCE_TYPE_AV_DVI = 10,
    VELK_SOURCE_TYPE_INTERNAL = 11,    // internal test pattern
    VELK_SOURCE_TYPE_RF_DIGITAL = 12,  // second, digital-only tuner
};

enum { VELK_NUM_SOURCES = 30, VELK_NO_SOURCE = -1 };

// The source shown in `window` (0 main, 1 sub picture).
int32_t VELK_GetCurrentSource(int32_t window, int32_t* source);
// Selects a source; the middleware then reports it acquired or not acquired.
int32_t VELK_SetSource(int32_t window, int32_t source);
// The source to return to when the TV takes the screen back from a streaming
// application (-1: none).
int32_t VELK_SetBack2TVSourceID(int32_t source);
int32_t VELK_GetBack2TVSourceID(int32_t* source);

// The source list: its length, the id at a position, the type of an id.
int32_t VELK_GetNumSources(int32_t* count);
int32_t VELK_GetSourceID(int32_t index, int32_t* source);
int32_t VELK_GetSourceType(int32_t source, int32_t* type);
// Whether `source` can be shown in `window` (1) or not (0).
int32_t VELK_IsSourceSelectable(int32_t window, int32_t source, int8_t* selectable);
// Exchanges the sources of the main and the sub window.
int32_t VELK_SwapSources(void);

// Antenna (0) or cable (1) input of the tuner.
int32_t VELK_SetMedium(int32_t medium);
int32_t VELK_GetMedium(int32_t* medium);

// Picture-in-picture: mode 0 off, 1 picture-in-picture, 2 side by side.
int32_t VELK_SetDualWindow(int32_t mode);
int32_t VELK_GetDualWindowMode(int32_t* mode);
int32_t VELK_SetPipPosition(int32_t position);
int32_t VELK_GetPipPosition(int32_t* position);
int32_t VELK_SetPipSize(int32_t size);
int32_t VELK_GetPipSize(int32_t* size);
// Whether the sound follows the sub window.
int32_t VELK_SetSecondaryWindowAudio(int8_t enable);
int32_t VELK_GetSecondaryWindowAudio(int8_t* enable);

// Source locks and the favourite ring of sources.
int32_t VELK_SetSourceLock(int32_t source, int8_t lock);
int32_t VELK_GetSourceLock(int32_t source, int8_t* lock);
int32_t VELK_AddSourceToRing(int32_t ring, int32_t source, int8_t flag, int32_t major, int32_t minor);
int32_t VELK_RemoveSourceFromRing(int32_t ring, int32_t source, int8_t flag, int32_t major, int32_t minor);
int32_t VELK_GetNumSourcesInRing(int32_t ring, int32_t* count);
// The source after `source` in a ring (-1: the first).
int32_t VELK_GetNextSource(int32_t ring, int32_t source, int32_t* next);
}
