#pragma once

// The automatic picture mode's light-sensor control: a monitor task reads
// the ambient-light sensor, turns the reading into a backlight level, moves
// the backlight towards it in small steps and, while the automatic picture
// mode is the video preset, applies the picture offsets of that level.
// Nothing in the program starts the task; the settings object only asks for
// a forced apply when the automatic picture mode is applied again.

#include <cstdint>

extern "C" {

typedef struct QuelpixControl {
    int32_t Film;   // 0 video, 1 film
    int32_t Is3D;   // 0 or 1
    int16_t Level;  // current backlight level, 0-100
} QuelpixControl;

// The offsets one pass applies, in the order of the tables, after the
// backlight offset (level - 50).
typedef struct QuelpixData {
    int16_t Backlight;
    int16_t RGain;
    int16_t GGain;
    int16_t BGain;
    int16_t DynamicGain;
    int16_t Color;
    int16_t Tint;
    int16_t Sharpness;
    int16_t SSR;
} QuelpixData;

// The next pass moves in large steps and applies every offset again.
int32_t VELK_Utility_Quelpix_ForceApply(void);
// Set-up (stops a running pass loop first), start, stop and end of the task.
int32_t VELK_Utility_Quelpix_Init(void);
int32_t VELK_Utility_Quelpix_Start(void);
int32_t VELK_Utility_Quelpix_Stop(void);
int32_t VELK_Utility_Quelpix_Terminate(void);
// One pass's three steps: film, 3D, preset and the backlight step; the
// offsets for that level; writing them. The control step returns 2 when
// the video preset cannot be read.
int32_t VELK_GetQuelpixControl(QuelpixControl* control);
int32_t VELK_GetQuelpixData(const QuelpixControl* control, QuelpixData* data);
int32_t VELK_ApplyQuelpixData(const QuelpixData* data);
// Prints the offsets a pass would apply now.
int32_t VELK_Utility_PrintQuelpixData(void);
// A gamma table of 1024 rows of three equal values (red, green, blue) for
// gamma 1.5 + offset x 0.02, kept within 1.2 to 1.8.
int32_t VELK_Utility_CreateGamma(int32_t offset, uint16_t* table);

// The task's body.
void chip_quelpix_task_entry(void* argument);
}

namespace Quelpix {

// The backlight target, the current level and the step between passes.
struct TaskView {
    int16_t Target;
    int16_t Current;
    int16_t Step;
    int16_t Interval;
    bool FirstSetup;
    int16_t BootCount;
};
TaskView Task();

// One pass of the task (a pass every 200 ms), on the records the task keeps.
void RunPass();
// The task's state back as at the program's start.
void ResetTask();

}  // namespace Quelpix
