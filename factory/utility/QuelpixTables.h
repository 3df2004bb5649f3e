#pragma once

// The picture tables of the automatic picture mode: for every panel
// configuration, film or video content, 2D or 3D and backlight level, the
// offsets the light-sensor control applies over the current picture, and the
// look-ups that turn a sensor reading into a backlight level.

#include <cstdint>

extern "C" {

// Which table get_quelpix_data reads.
enum {
    QUELPIX_RGAIN = 0,
    QUELPIX_GGAIN = 1,
    QUELPIX_BGAIN = 2,
    QUELPIX_DCGAIN = 3,
    QUELPIX_COLOR = 4,
    QUELPIX_TINT = 5,
    QUELPIX_SHARPNESS = 6,
    QUELPIX_SSR = 7,
    QUELPIX_TABLE_COUNT = 8,
};

enum {
    QUELPIX_CONFIGURATIONS = 13,
    QUELPIX_LEVELS = 101,
    // [configuration][film][3D][level]
    QUELPIX_TABLE_ENTRIES = QUELPIX_CONFIGURATIONS * 2 * 2 * QUELPIX_LEVELS,
};

// One step of the automatic-brightness curve: the ambient-light step (0
// darkest .. 10 brightest) and its backlight level.
typedef struct QuelpixBacklightStep {
    uint16_t Step;
    uint16_t Level;
} QuelpixBacklightStep;

// The model information the tables are chosen by (its configuration word).
extern unsigned char av_info[112];

// The entry of table `type` for the current configuration. A configuration
// without rows (outside 0-12) gives 0. Returns 0; a type outside 0-7 writes
// nothing.
int32_t get_quelpix_data(int32_t type, int32_t film, int32_t is3D, int32_t level, int16_t* out);
// Reads the model information into av_info.
void quelpix_data_init(void);
// The backlight level (0-100) of `record->Step` in the current video preset.
int32_t get_backlight_data(QuelpixBacklightStep* record);
// The backlight level for a sensor reading, interpolated between the two
// steps around it. A reading above 1023 counts as 1023.
int32_t get_backlight_index(uint32_t reading, int16_t* out);
}

namespace Quelpix {

// The configuration index of the model information (0-12 have rows).
int32_t Configuration();

}  // namespace Quelpix
