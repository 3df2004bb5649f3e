#pragma once

// The TV middleware: picture levels, presets and sizes, picture processing,
// PC-input adjustments, the video format of a window, the placement of the
// live video and 3D. Settings are kept per window where a window is given;
// the picture levels also per picture preset.

#include <cstdint>

extern "C" {

// Picture levels and processing switches.
int32_t VELK_SetBrightness(int32_t window, int32_t value);
int32_t VELK_GetBrightness(int32_t window, int32_t* value);
int32_t VELK_SetContrast(int32_t window, int32_t value);
int32_t VELK_GetContrast(int32_t window, int32_t* value);
int32_t VELK_SetSaturation(int32_t window, int32_t value);
int32_t VELK_GetSaturation(int32_t window, int32_t* value);
int32_t VELK_SetHue(int32_t window, int32_t value);
int32_t VELK_GetHue(int32_t window, int32_t* value);
int32_t VELK_SetSharpness(int32_t window, int32_t value);
int32_t VELK_GetSharpness(int32_t window, int32_t* value);
int32_t VELK_SetBacklight(int32_t value);
int32_t VELK_GetBacklight(int32_t* value);
int32_t VELK_SetColorTemperature(int32_t value);
int32_t VELK_GetColorTemperature(int32_t* value);
int32_t VELK_SetDynamicContrast(int32_t value);
int32_t VELK_GetDynamicContrast(int32_t* value);
int32_t VELK_SetCM3D(int32_t value);
int32_t VELK_GetCM3D(int32_t* value);
int32_t VELK_SetGameMode(int32_t value);
int32_t VELK_GetGameMode(int32_t* value);
int32_t VELK_SetVerticalPostition(int32_t value);
int32_t VELK_GetVerticalPostition(int32_t* value);
int32_t VELK_SetHorizontalPosition(int32_t value);
int32_t VELK_GetHorizontalPosition(int32_t* value);
int32_t VELK_SetPhaseAdjust(int32_t value);
int32_t VELK_GetPhaseAdjust(int32_t* value);
int32_t VELK_SetHLineAdjust(int32_t value);
int32_t VELK_GetHLineAdjust(int32_t* value);
int32_t VELK_SetVLineAdjust(int32_t value);
int32_t VELK_GetVLineAdjust(int32_t* value);
int32_t VELK_SetDCRBacklight(int32_t value);
int32_t VELK_GetDCRBacklight(int32_t* value);
int32_t VELK_SetGammaOffset(int32_t value);
int32_t VELK_GetGammaOffset(int32_t* value);
int32_t VELK_SetFrcMode(int32_t value);
int32_t VELK_GetFrcMode(int32_t* value);
int32_t VELK_SetFrcFilmStrength(int32_t value);
int32_t VELK_GetFrcFilmStrength(int32_t* value);
int32_t VELK_SetFrcVideoStrength(int32_t value);
int32_t VELK_GetFrcVideoStrength(int32_t* value);
int32_t VELK_SetColorTemperature_RGB_Filter(int32_t value);
int32_t VELK_GetColorTemperature_RGB_Filter(int32_t* value);
int32_t VELK_SetCinemaMode(uint8_t value);
int32_t VELK_GetCinemaMode(uint8_t* value);
int32_t VELK_SetSuperResolutionStatus(int32_t window, int32_t value);
int32_t VELK_GetSuperResolutionStatus(int32_t window, int32_t* value);
int32_t VELK_SetColorTemperatureGain(int32_t index, int32_t value);
int32_t VELK_GetColorTemperatureGain(int32_t index, int32_t* value);
int32_t VELK_SetColorTemperatureOffset(int32_t index, int32_t value);
int32_t VELK_GetColorTemperatureOffset(int32_t index, int32_t* value);
int32_t VELK_SetCM3DTintwell(int32_t index, int32_t value);
int32_t VELK_GetCM3DTintwell(int32_t index, int32_t* value);
int32_t VELK_SetVDECMotionSensitivity(int32_t index, int32_t value);
int32_t VELK_GetVDECMotionSensitivity(int32_t index, int32_t* value);

// Noise reduction: `kind` 0 analogue, 1 digital.
int32_t VELK_SetNoiseReduction(int32_t value, int32_t kind);
int32_t VELK_GetNoiseReduction(int32_t* value, int32_t kind);

// Film cadence detection (`item` 1) of a window.
int32_t VELK_SetCadenceMode(int32_t window, int32_t item, int32_t enable);
int32_t VELK_GetCadenceMode(int32_t window, int32_t item);  // 0 or 1

// Super resolution level of a window: above 5 means on, the strength being level - 5.
int32_t VELK_SetSuperResolutionLevel(int32_t window, int32_t level);
int32_t VELK_GetSuperResolutionLevel(int32_t window);

// RGB range of HDMI input `window`: 0 automatic, 1 full, 2 limited.
int32_t VELK_SetRGBRange(int32_t window, int32_t value);
int32_t VELK_GetRGBRange(int32_t window);

// Picture presets, in the middleware's numbering 0 to 8; the levels above
// are kept per preset. ResetVideoPreset restores a preset's factory levels,
// ResetTintwell its colour management.
int32_t VELK_SetVideoPreset(int32_t window, int32_t preset);
int32_t VELK_GetVideoPreset(int32_t window, int32_t* preset);
int32_t VELK_ResetVideoPreset(int32_t window, int32_t preset);
int32_t VELK_ResetTintwell(int32_t window, int32_t preset);
// Tells the middleware that a new picture preset set-up begins (1) or ends (0).
int32_t VELK_New_Picture_Preset(int8_t flag);

// Picture size and the preferred picture size (bits 8 to 11 carry flags).
int32_t VELK_SetViewMode(int32_t window, int32_t mode);
int32_t VELK_GetViewMode(int32_t window, int32_t* mode);
int32_t VELK_SetPreferredViewMode(int32_t window, int32_t mode);
int32_t VELK_GetPreferredViewMode(int32_t window, int32_t* mode);

// Picture freeze of the main window.
int32_t VELK_SetVideoFreezeState(int8_t frozen);
int32_t VELK_GetVideoFreezeState(int8_t* frozen);

// Automatic position and phase adjustment of the PC input.
int32_t VELK_AutoSync(void);

// The light sensor's reading (0 to 255).
int32_t VELK_GetLightSensor(int32_t* value);
// Moves a picture property by an offset from its value in the current
// video preset (80 backlight, 131-133 red, green and blue gain, 68 dynamic
// contrast, 57 saturation, 56 hue, 58 sharpness, 60 super-resolution level).
int32_t VELK_SetVideoPropertyOffset(int32_t property, int32_t offset);

// Video format of the signal shown in a window: twelve 32-bit words.
typedef struct VelkVideoContentInfo {
    int32_t Width;        // pixels
    int32_t Height;       // lines
    int32_t ScanType;     // 0 unknown, 1 interlaced, 2 progressive
    int32_t ColorFormat;  // 0 RGB full range, 1 YCbCr 4:4:4, 2 YCbCr 4:2:2, 3 RGB limited range
    int32_t AspectRatio;  // 0 unknown, 1 4:3, 2 16:9
    int32_t Format3D;     // 0 unknown, 1 2D, 2 side by side, 3 over/under, 4 frame packing
    int32_t FrameRate;    // 0 unknown, 1 23.97 ... 9 60 ... 14 85
    int32_t Valid;        // 1 when a signal is present
    int32_t PcSignal;     // 1 for a PC timing
    int32_t Hdmi;         // 1 for an HDMI signal
    int32_t TimingIndex;  // index of the PC timing
    int32_t ColorDepth;   // bits per pixel: 4 24 bits, 5 30 bits, 6 36 bits; 0 unknown
} VelkVideoContentInfo;
// VELK_ERROR_STATE while the window shows no signal.
int32_t VELK_GetVideoContentInfo(int32_t window, VelkVideoContentInfo* info);

// What the panel is driven with.
typedef struct VelkVideoOutputProps {
    int32_t Width;
    int32_t Height;
    int32_t ScanRate;  // as VelkVideoContentInfo::FrameRate
    int32_t ScanType;  // 1 interlaced, 2 progressive
    int32_t Format;    // 0 to 8, the panel's interface format
} VelkVideoOutputProps;
int32_t VELK_GetVideoOutputProps(int32_t window, VelkVideoOutputProps* props);

// Places and scales the live video of a window (0, 0, 960, 540: full screen).
int32_t VELK_SetDisplayWindow(int32_t window, int32_t x, int32_t y, int32_t width, int32_t height);
// The rectangle last set for a window; the values are left as they are when
// none was set.
int32_t VELK_GetDisplayWindow(int32_t window, int32_t* x, int32_t* y, int32_t* width, int32_t* height);
int32_t VELK_SetVideoWindow(int32_t x, int32_t y, int32_t width, int32_t height);

// 3D: the input's format, the mode in use and the panel's display state
// (1 = 2D for all three); mode and output switch the panel.
int32_t VELK_3DTV_GetVideoStatus(int32_t* input, int32_t* mode, int32_t* display);
int32_t VELK_3DTV_SetMode(int32_t mode);
// What the media players show: video on, picture on, full screen (the photo
// viewer sends 1, 1, 1). Only recorded here.
int32_t VELK_3DTV_SetVideoStatus(int32_t video, int32_t picture, int32_t fullScreen);
int32_t VELK_3DTV_SetOutput(int32_t on);
int32_t VELK_3DTV_Set3DLRReverse(int32_t reverse);
int32_t VELK_3DTV_Set3DLocalDimming(int32_t value);
int32_t VELK_3DTV_SetPreferredDepth(int32_t depth);
int32_t VELK_3DTV_GetPreferredDepth(int32_t* depth);
}
