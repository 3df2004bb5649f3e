// Picture and video operations of the facade: picture levels, colour
// temperature, presets and sizes with their menu numbering, picture
// processing switches, PC-input adjustments, freeze, the video format of a
// window and the placement of the live video.

#include "facade/wrapper/MiddlewareWrites.h"
#include "facade/wrapper/Wrapper.h"
#include "facade/wrapper/WrapperTables.h"

#include <cstdio>

namespace Wrapper {

// ---- Picture levels and colour temperature --------------------------------

void Wrapper::OnSetBrightness(int32_t value)
{
    // The cached property takes the value first, and SetBrightness then decides whether the
    // middleware gets it: while GetOSDLock answers true, only the cache changes. The setters of
    // contrast, colour, tint, sharpness, backlight and colour temperature below follow the same
    // two steps.
    Brightness = value;
    SetBrightness(value);
}

void Wrapper::OnSetContrast(int32_t value)
{
    Contrast = value;
    SetContrast(value);
}

// The property Color is the middleware's saturation, so GetSaturation is the read that matches
// this write.
void Wrapper::OnSetColor(int32_t value)
{
    Color = value;
    SetSaturation(value);
}

// Tint is the middleware's hue; SetHue and GetHue work on the same setting.
void Wrapper::OnSetTint(int32_t value)
{
    Tint = value;
    SetHue(value);
}

void Wrapper::OnSetSharpness(int32_t value)
{
    Sharpness = value;
    SetSharpness(value);
}

void Wrapper::OnSetBacklight(int32_t value)
{
    Backlight = value;
    SetBacklight(value);
}

void Wrapper::OnSetColorTemperature(int32_t value)
{
    ColorTemperature = value;
    SetColorTemperature(value);
}

void Wrapper::SetBrightness(int32_t value)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set brightness", value);
    VELK_SetBrightness(Window, value);
}

int32_t Wrapper::GetBrightness()
{
    // 33 is the answer when the middleware gives no brightness, so a returned 33 may be a real
    // level or a failed read. Saturation and hue share this fallback, while contrast and sharpness
    // fall back to 0.
    return Read(33, [this](int32_t* out) { return VELK_GetBrightness(Window, out); });
}

void Wrapper::SetContrast(int32_t value)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set contrast value", value);
    VELK_SetContrast(Window, value);
}

int32_t Wrapper::GetContrast()
{
    return Read(0, [this](int32_t* out) { return VELK_GetContrast(Window, out); });
}

void Wrapper::SetSaturation(int32_t value)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Saturation", value);
    VELK_SetSaturation(Window, value);
}

int32_t Wrapper::GetSaturation()
{
    return Read(33, [this](int32_t* out) { return VELK_GetSaturation(Window, out); });
}

void Wrapper::SetHue(int32_t value)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Hue", value);
    VELK_SetHue(Window, value);
}

int32_t Wrapper::GetHue()
{
    return Read(33, [this](int32_t* out) { return VELK_GetHue(Window, out); });
}

void Wrapper::SetSharpness(int32_t value)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Sharpness", value);
    VELK_SetSharpness(Window, value);
}

int32_t Wrapper::GetSharpness()
{
    return Read(0, [this](int32_t* out) { return VELK_GetSharpness(Window, out); });
}

// The middleware call for the backlight takes no Window, unlike those for brightness or contrast,
// so the level is not tied to the window this object works on. Colour temperature is handled the
// same way.
void Wrapper::SetBacklight(int32_t value)
{
    if (GetOSDLock())
        return;
    VELK_SetBacklight(value);
    Kit::Trace("set backlight to ", value);
}

int32_t Wrapper::GetBacklight()
{
    return Read(0, [](int32_t* out) { return VELK_GetBacklight(out); });
}

void Wrapper::SetColorTemperature(int32_t value)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Color Temperature", value);
    VELK_SetColorTemperature(value);
}

int32_t Wrapper::GetColorTemperature()
{
    return Read(0, [](int32_t* out) { return VELK_GetColorTemperature(out); });
}

// ---- Colour-temperature offsets and gains ---------------------------------

void Wrapper::OnSetRed_Offset(int32_t value)
{
    // Index 0 stands for red, 1 for green and 2 for blue in the offset and the gain calls alike.
    // The setter and getter of one colour must pass the same index.
    Red_Offset = value;
    SetColorTempOffset(0, value);
}

// The answer comes straight from the middleware, and the field Red_Offset is left as it was. The
// getters of the other offsets and of the gains work the same way.
int32_t Wrapper::OnGetRed_Offset()
{
    return GetColorTempOffset(0);
}

void Wrapper::OnSetGreen_Offset(int32_t value)
{
    Green_Offset = value;
    SetColorTempOffset(1, value);
}

int32_t Wrapper::OnGetGreen_Offset()
{
    return GetColorTempOffset(1);
}

void Wrapper::OnSetBlue_Offset(int32_t value)
{
    Blue_Offset = value;
    SetColorTempOffset(2, value);
}

int32_t Wrapper::OnGetBlue_Offset()
{
    return GetColorTempOffset(2);
}

void Wrapper::OnSetRed_Gain(int32_t value)
{
    Red_Gain = value;
    SetColorTempGain(0, value);
}

int32_t Wrapper::OnGetRed_Gain()
{
    return GetColorTempGain(0);
}

void Wrapper::OnSetGreen_Gain(int32_t value)
{
    Green_Gain = value;
    SetColorTempGain(1, value);
}

int32_t Wrapper::OnGetGreen_Gain()
{
    return GetColorTempGain(1);
}

void Wrapper::OnSetBlue_Gain(int32_t value)
{
    Blue_Gain = value;
    SetColorTempGain(2, value);
}

int32_t Wrapper::OnGetBlue_Gain()
{
    return GetColorTempGain(2);
}

void Wrapper::SetColorTempOffset(int32_t colour, int32_t value)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Color Temp Offset value to VELK with value", colour, value);
    VELK_SetColorTemperatureOffset(colour, value);
}

int32_t Wrapper::GetColorTempOffset(int32_t colour)
{
    // A failed read gives 0, which callers cannot tell from a real offset of 0. The gains below
    // use the same fallback.
    return Read(0, [colour](int32_t* out) { return VELK_GetColorTemperatureOffset(colour, out); });
}

void Wrapper::SetColorTempGain(int32_t colour, int32_t value)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Color Temp Gain value to VELK with value", colour, value);
    VELK_SetColorTemperatureGain(colour, value);
}

int32_t Wrapper::GetColorTempGain(int32_t colour)
{
    return Read(0, [colour](int32_t* out) { return VELK_GetColorTemperatureGain(colour, out); });
}

// ---- Picture presets -------------------------------------------------------

void Wrapper::OnSetVideoPreset(int32_t value)
{
    VideoPreset = value;
    SetCustomVideoPreset(value);
}

// Takes the menu's number and translates it before writing: menu value 2 is sent as preset 0. Menu
// value 0 is sent as 8, and so is a value outside 0 to 7, because 8 is also the table's fallback.
void Wrapper::SetCustomVideoPreset(int32_t value)
{
    if (GetOSDLock())
        return;
    VELK_SetVideoPreset(Window, VideoPresetToMiddleware[value]);
    Kit::Trace("set videp preset", value);
}

int32_t Wrapper::GetCustomVideoPreset()
{
    // A failed read leaves the middleware's preset 0, which is menu mode 2.
    return VideoPresetFromMiddleware[GetVideoPreset()];
}

// Takes the middleware's own preset number and sends it untranslated: 2 stays 2 here, while
// SetCustomVideoPreset turns 2 into 0. A caller must know which numbering its value is in, or
// another picture mode is selected.
void Wrapper::SetVideoPreset(int32_t value)
{
    if (GetOSDLock())
        return;
    VELK_SetVideoPreset(Window, value);
    Kit::Trace("set videp preset", value);
}

int32_t Wrapper::GetVideoPreset()
{
    return Read(0, [this](int32_t* out) { return VELK_GetVideoPreset(Window, out); });
}

void Wrapper::ResetVideo()
{
    Kit::Trace("The picture settings are reset");
    // The preset is read and reset in the middleware's numbering, so no table is involved. It
    // starts at 0, which makes preset 0 the one reset if the query writes nothing.
    int32_t preset = 0;
    VELK_GetVideoPreset(Window, &preset);
    VELK_ResetVideoPreset(Window, preset);
    VELK_New_Picture_Preset(0);
}

// ---- Picture sizes ----------------------------------------------------------

void Wrapper::OnSetViewMode(int32_t value)
{
    ViewMode = value;
    SetViewMode(value);
}

void Wrapper::SetViewMode(int32_t value)
{
    if (GetOSDLock())
        return;
    // The size is the low byte, as GetViewMode reads it; mode bits beside it
    // would otherwise turn every size into the table's fallback.
    VELK_SetViewMode(Window, ViewModeToMiddleware[value & 0xFF]);
}

int32_t Wrapper::GetViewMode()
{
    const int32_t mode = Read(1, [this](int32_t* out) { return VELK_GetViewMode(Window, out); });
    // Only the low byte picks the size: a mode of 0x106 is looked up as 6 and gives menu size 5. A
    // failed read supplies mode 1, which is menu size 1, and modes above 6 come back as size 0.
    return ViewModeFromMiddleware[mode & 0xFF];
}

void Wrapper::OnSetPreferViewMode(int32_t value)
{
    PreferViewMode = value;
    SetPreferViewMode(value);
}

int32_t Wrapper::OnGetPreferViewMode()
{
    return GetPreferViewMode();
}

void Wrapper::SetPreferViewMode(int32_t value)
{
    if (GetOSDLock())
        return;
    // The flags in bits 8 to 11 pass through beside the translated size: 0x105 is sent as 0x106,
    // because menu size 5 is view mode 6. Bits above 11 are dropped.
    VELK_SetPreferredViewMode(Window, PreferViewModeToMiddleware(value));
}

int32_t Wrapper::GetPreferViewMode()
{
    const int32_t mode = Read(1, [this](int32_t* out) { return VELK_GetPreferredViewMode(Window, out); });
    // Reverses the translation of SetPreferViewMode, so 0x106 comes back as 0x105. A failed read
    // supplies 1, which gives size 1 without flags.
    return PreferViewModeFromMiddleware(mode);
}

// ---- Picture processing switches --------------------------------------------

int32_t Wrapper::OnGetSuperResolution()
{
    const int32_t status = Read(0, [this](int32_t* out) { return VELK_GetSuperResolutionStatus(Window, out); });
    // A nonzero status of whatever size counts as 1, so a read replaces a larger number that
    // OnSetSuperResolution may have cached.
    SuperResolution = status != 0 ? 1 : 0;
    return SuperResolution;
}

void Wrapper::OnSetSuperResolution(int32_t value)
{
    SuperResolution = value;
    VELK_SetSuperResolutionStatus(Window, value != 0 ? 1 : 0);
}

int32_t Wrapper::OnGetCinemaMode()
{
    // The middleware call fills a single byte, so the mode is read into a uint8_t and then widened
    // into the property. If nothing is written, the mode reads as 0.
    uint8_t mode = 0;
    VELK_GetCinemaMode(&mode);
    CinemaMode = mode;
    return CinemaMode;
}

void Wrapper::OnSetCinemaMode(int32_t value)
{
    CinemaMode = value;
    Kit::Trace("Set CinemaMode", value);
    // The middleware gets only the low byte, while the cache keeps the whole number: 257 is cached
    // as 257 and sent as 1.
    VELK_SetCinemaMode(static_cast<uint8_t>(value & 0xFF));
}

int32_t Wrapper::OnGetVDECSensitivity()
{
    VDECSensitivity = Read(0, [](int32_t* out) { return VELK_GetVDECMotionSensitivity(0, out); });
    return VDECSensitivity;
}

void Wrapper::OnSetVDECSensitivity(int32_t value)
{
    VDECSensitivity = value;
    VELK_SetVDECMotionSensitivity(0, value);
}

// Noise reduction: the second middleware argument is 0 for analogue, 1 for
// digital sources.
int32_t Wrapper::OnGetAnalogNR()
{
    AnalogNR = Read(0, [](int32_t* out) { return VELK_GetNoiseReduction(out, 0); });
    return AnalogNR;
}

void Wrapper::OnSetAnalogNR(int32_t value)
{
    AnalogNR = value;
    VELK_SetNoiseReduction(value, 0);
}

// Goes through SetNoiseReduction, so the lock can hold the write back; GetNoiseReduction is the
// matching read for digital sources.
void Wrapper::OnSetDigitalNR(int32_t value)
{
    DigitalNR = value;
    SetNoiseReduction(value);
}

int32_t Wrapper::GetNoiseReduction()
{
    return Read(0, [](int32_t* out) { return VELK_GetNoiseReduction(out, 1); });
}

void Wrapper::SetNoiseReduction(int32_t value)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Noise Reduction ", value);
    VELK_SetNoiseReduction(value, 1);
}

// ---- PC-input adjustments -----------------------------------------------------

void Wrapper::SetPhaseAdjust(int32_t value)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Phase Adjust", value);
    VELK_SetPhaseAdjust(value);
}

int32_t Wrapper::GetPhaseAdjust()
{
    return Read(0, [](int32_t* out) { return VELK_GetPhaseAdjust(out); });
}

void Wrapper::AutoSync()
{
    Kit::Trace("Auto Sync Position and Phase");
    VELK_AutoSync();
}

// ---- Picture freeze -------------------------------------------------------------

bool Wrapper::OnGetIsFrozen()
{
    // The query starts from the cached state. When it fails, IsFrozen is not touched and the
    // caller gets the last known state.
    int8_t frozen = IsFrozen ? 1 : 0;
    if (VELK_GetVideoFreezeState(&frozen) == 0)
        IsFrozen = frozen != 0;
    else
        Kit::Trace(" attempt to get frozen status failed");
    return IsFrozen;
}

void Wrapper::OnSetIsFrozen(bool frozen)
{
    // The middleware is asked first and the cache follows only on success, the reverse of the
    // level setters above. A refused freeze therefore leaves IsFrozen as it was.
    const int32_t result = VELK_SetVideoFreezeState(frozen ? 1 : 0);
    if (result == 0) {
        IsFrozen = frozen;
        return;
    }
    std::printf("VELK_SetVideoFreezeState error: %ld\n", static_cast<long>(result));
    Kit::Trace(" attempt to set freeze ", frozen, " failed");
}

// ---- Video format of a window --------------------------------------------------

Structures::VideoContentInfo* Wrapper::GetVideoContentInfo(int32_t window)
{
    auto* info = Kit::New<Structures::VideoContentInfo>();
    VelkVideoContentInfo record {};
    // A failed query still returns the new object, with no field copied from the record, so
    // callers receive no separate error sign.
    if (VELK_GetVideoContentInfo(window, &record) != 0)
        return info;
    info->Width = record.Width;
    info->Height = record.Height;
    info->ScanType = record.ScanType;
    // The fields with numbered names carry record values too: RecordWord3 is ColorFormat,
    // RecordWord5 is Format3D, RecordFlag7 is Valid, RecordFlag9 is Hdmi and RecordWord10 is
    // TimingIndex.
    info->RecordWord3 = record.ColorFormat;
    info->AspectRatio = record.AspectRatio;
    info->RecordWord5 = record.Format3D;
    info->FrameRate = record.FrameRate;
    info->RecordFlag7 = static_cast<uint8_t>(record.Valid);
    info->IsPCSignal = static_cast<uint8_t>(record.PcSignal);
    info->RecordFlag9 = static_cast<uint8_t>(record.Hdmi);
    info->RecordWord10 = record.TimingIndex;
    info->ColorDepth = record.ColorDepth;
    return info;
}

bool Wrapper::IsPCSignal()
{
    VelkVideoContentInfo record {};
    // The record is looked at only after the query succeeds, so false means either no PC signal or
    // no answer.
    return VELK_GetVideoContentInfo(Window, &record) == 0 && record.PcSignal != 0;
}

bool Wrapper::Is1080p()
{
    VelkVideoContentInfo record {};
    // Height alone is not enough: the scan type must be 2 as well, so 1080 lines with another scan
    // type answer false.
    return VELK_GetVideoContentInfo(Window, &record) == 0 && record.Height == 1080 && record.ScanType == 2;
}

int32_t Wrapper::GetVideoAspectRatio()
{
    VelkVideoContentInfo record {};
    // -1 marks a failed query, which keeps it apart from an aspect ratio of 0 in a record that was
    // read.
    if (VELK_GetVideoContentInfo(Window, &record) != 0)
        return -1;
    return record.AspectRatio;
}

// ---- Placing the live video ------------------------------------------------------

void Wrapper::SetDisplayWindow(int32_t x, int32_t y, int32_t width, int32_t height)
{
    // The first argument is fixed at 0 and does not follow the Window member that the picture
    // levels use.
    VELK_SetDisplayWindow(0, x, y, width, height);
}

void Wrapper::SetVideoWindow(int32_t a, int32_t b, int32_t c, int32_t d)
{
    VELK_SetVideoWindow(a, b, c, d);
}

}  // namespace Wrapper
