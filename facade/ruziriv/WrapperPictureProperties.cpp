// Picture properties of the settings object: motion and film processing,
// super resolution, the picture-size bits of the preferred view mode, white
// balance, colour management, RGB filters, backlight and the light sensor,
// gamma, cadence, test patterns and picture freeze. Each converts between the
// value an option shows and the value the middleware takes.

#include "facade/ruziriv/Wrapper.h"

#include "facade/wrapper/MiddlewareWrites.h"
#include "platform/plix/Plix.h"

#include <algorithm>

namespace RuziRiv {

namespace {

// The FRC mode that switches motion processing on.
constexpr int32_t FrcModeOn = 6;
// A super-resolution level above this is "on", with level - 5 as strength.
constexpr int32_t SuperResolutionOnAbove = 5;
constexpr int32_t AutoAspectBit = 0x100;
constexpr int32_t Stretch43Bit = 0x200;
// The automatic picture mode (0) shows the super-resolution strength this
// much lower.
constexpr int32_t AutoModeLevelShift = 3;
// BacklightAuto counts from this backlight.
constexpr int32_t BacklightAutoCentre = 50;
// The light sensor's setting of a picture mode: mode << 16 | setting.
constexpr int32_t ProductPropertyLightSensor = 0x5E;
// Test patterns are shown as this source; full-screen pattern 9, the
// white-balance window 13 (the middleware may also report it as 18).
constexpr int32_t TestPatternSource = 27;
constexpr int32_t TestPatternFull = 9;
constexpr int32_t TestPatternWindow = 13;
constexpr int32_t TestPatternWindowOther = 18;

// A plain Get call: the out-value is cleared first, so a call that writes
// nothing reads 0.
template <class Call>
int32_t Read(Call call)
{
    int32_t value = 0;
    call(&value);
    return value;
}

}  // namespace

// ---- Motion processing ---------------------------------------------------------

int32_t Wrapper::OnGetFrcMode()
{
    FrcMode = Read([](int32_t* out) { return VELK_GetFrcMode(out); }) != 0 ? 1 : 0;
    return FrcMode;
}

void Wrapper::OnSetFrcMode(int32_t value)
{
    FrcMode = value;
    VELK_SetFrcMode(value == 1 ? FrcModeOn : value);
}

int32_t Wrapper::OnGetFrcFilm()
{
    FrcFilm = Read([](int32_t* out) { return VELK_GetFrcFilmStrength(out); });
    return FrcFilm;
}

void Wrapper::OnSetFrcFilm(int32_t value)
{
    FrcFilm = value;
    VELK_SetFrcFilmStrength(value);
}

int32_t Wrapper::OnGetFrcVideo()
{
    FrcVideo = Read([](int32_t* out) { return VELK_GetFrcVideoStrength(out); });
    return FrcVideo;
}

void Wrapper::OnSetFrcVideo(int32_t value)
{
    FrcVideo = value;
    VELK_SetFrcVideoStrength(value);
}

// ---- Super resolution ------------------------------------------------------------

int32_t Wrapper::OnGetSuperResolutionStatus()
{
    SuperResolutionStatus = VELK_GetSuperResolutionLevel(Window) > SuperResolutionOnAbove ? 1 : 0;
    return SuperResolutionStatus;
}

void Wrapper::OnSetSuperResolutionStatus(int32_t value)
{
    SuperResolutionStatus = value;
    int32_t level = VELK_GetSuperResolutionLevel(Window);
    // Switching keeps the strength: off drops the "on" step, on adds it.
    if (value == 0) {
        if (level > SuperResolutionOnAbove)
            level -= SuperResolutionOnAbove;
    } else if (level <= SuperResolutionOnAbove) {
        level += SuperResolutionOnAbove;
    }
    VELK_SetSuperResolutionLevel(Window, level);
}

// ---- Picture-size bits -------------------------------------------------------------

int32_t Wrapper::OnGetAutoAspect()
{
    return (GetPreferViewMode() & AutoAspectBit) != 0 ? 1 : 0;
}

void Wrapper::OnSetAutoAspect(int32_t value)
{
    AutoAspect = value;
    const int32_t mode = GetPreferViewMode();
    ::Wrapper::Wrapper::OnSetPreferViewMode(value != 0 ? mode | AutoAspectBit : mode & ~AutoAspectBit);
}

int32_t Wrapper::OnGetStretch43()
{
    return (GetPreferViewMode() & Stretch43Bit) != 0 ? 1 : 0;
}

void Wrapper::OnSetStretch43(int32_t value)
{
    Stretch43 = value;
    const int32_t mode = GetPreferViewMode();
    ::Wrapper::Wrapper::OnSetPreferViewMode(value != 0 ? mode | Stretch43Bit : mode & ~Stretch43Bit);
}

// ---- Film and video strengths, cadence, gamma, RGB range, local dimming ---------

namespace {

// The FRC mode for a video strength (Sharnix) and a film strength
// (FilmStabilization).
int32_t FrcModeOf(int32_t sharnix, int32_t film)
{
    if (film == 1)
        return 5;
    if (film == 0)
        return sharnix == 0 ? 1 : 2;
    return sharnix == 0 ? 7 : 6;
}

constexpr int32_t CadenceItem = 1;
constexpr int32_t LocalDimmingOn = 9;
constexpr int32_t LocalDimmingOff = 10;

}  // namespace

int32_t Wrapper::OnGetFilmStabilization240()
{
    FilmStabilization240 = Read([](int32_t* out) { return VELK_GetFrcFilmStrength(out); });
    return FilmStabilization240;
}

void Wrapper::OnSetFilmStabilization240(int32_t value)
{
    FilmStabilization240 = value;
    VELK_SetFrcFilmStrength(value);
    OnSetVEMBA_CinemaMode(value);
}

int32_t Wrapper::OnGetFilmStabilization()
{
    FilmStabilization = Read([](int32_t* out) { return VELK_GetFrcFilmStrength(out); });
    return FilmStabilization;
}

void Wrapper::OnSetFilmStabilization(int32_t value)
{
    FilmStabilization = value;
    VELK_SetFrcFilmStrength(value);
    VELK_SetFrcMode(FrcModeOf(OnGetSharnix(), value));
    const int32_t series = OnGetSeriesType();
    if (series == 2 || series == 3)
        OnSetVEMBA_CinemaMode(value);
}

int32_t Wrapper::OnGetSharnix240()
{
    Sharnix240 = Read([](int32_t* out) { return VELK_GetFrcVideoStrength(out); });
    return Sharnix240;
}

void Wrapper::OnSetSharnix240(int32_t value)
{
    Sharnix240 = value;
    VELK_SetFrcVideoStrength(value);
}

int32_t Wrapper::OnGetSharnix()
{
    Sharnix = Read([](int32_t* out) { return VELK_GetFrcVideoStrength(out); });
    return Sharnix;
}

void Wrapper::OnSetSharnix(int32_t value)
{
    Sharnix = value;
    VELK_SetFrcVideoStrength(value);
    VELK_SetFrcMode(FrcModeOf(value, OnGetFilmStabilization()));
}

int32_t Wrapper::OnGetGlimrod()
{
    Glimrod = Read([](int32_t* out) { return VELK_GetDCRBacklight(out); });
    return Glimrod;
}

void Wrapper::OnSetGlimrod(int32_t value)
{
    Glimrod = value;
    VELK_SetDCRBacklight(value);
    if (OnGetSeriesType() == 3)
        VELK_3DTV_Set3DLocalDimming(value);
}

int32_t Wrapper::OnGetStaticGamma()
{
    StaticGamma = Read([](int32_t* out) { return VELK_GetGammaOffset(out); });
    return StaticGamma;
}

void Wrapper::OnSetStaticGamma(int32_t value)
{
    StaticGamma = value;
    VELK_SetGammaOffset(value);
}

int32_t Wrapper::OnGetHDMI_RGBRange()
{
    HDMI_RGBRange = VELK_GetRGBRange(0);
    return HDMI_RGBRange;
}

void Wrapper::OnSetHDMI_RGBRange(int32_t value)
{
    HDMI_RGBRange = value;
    VELK_SetRGBRange(0, value);
}

int32_t Wrapper::OnGetVEMBA_CinemaMode()
{
    VEMBA_CinemaMode = VELK_GetCadenceMode(Window, CadenceItem) != 0 ? 1 : 0;
    return VEMBA_CinemaMode;
}

void Wrapper::OnSetVEMBA_CinemaMode(int32_t value)
{
    VEMBA_CinemaMode = value;
    VELK_SetCadenceMode(Window, CadenceItem, value != 0 ? 1 : 0);
}

void Wrapper::OnSetFactoryLocalDimming(int32_t value)
{
    FactoryLocalDimming = value;
    PLIX_frc_IOControl(value != 0 ? LocalDimmingOn : LocalDimmingOff, 0);
}

// ---- White balance ----------------------------------------------------------------

// Each value goes to the white balance of the current picture mode and
// source; the colour temperature is then applied again on top of it.
void Wrapper::SetWhiteBalanceValue(int32_t& field, int32_t index, int32_t value)
{
    field = value;
    SetWhiteBalance(index, value);
    OnSetColorTemperature(OnGetColorTemperature());
}

int32_t Wrapper::OnGetRed_Gain()
{
    return GetWhiteBalance(0);
}
void Wrapper::OnSetRed_Gain(int32_t value)
{
    SetWhiteBalanceValue(Red_Gain, 0, value);
}
int32_t Wrapper::OnGetGreen_Gain()
{
    return GetWhiteBalance(1);
}
void Wrapper::OnSetGreen_Gain(int32_t value)
{
    SetWhiteBalanceValue(Green_Gain, 1, value);
}
int32_t Wrapper::OnGetBlue_Gain()
{
    return GetWhiteBalance(2);
}
void Wrapper::OnSetBlue_Gain(int32_t value)
{
    SetWhiteBalanceValue(Blue_Gain, 2, value);
}
int32_t Wrapper::OnGetRed_Offset()
{
    return GetWhiteBalance(3);
}
void Wrapper::OnSetRed_Offset(int32_t value)
{
    SetWhiteBalanceValue(Red_Offset, 3, value);
}
int32_t Wrapper::OnGetGreen_Offset()
{
    return GetWhiteBalance(4);
}
void Wrapper::OnSetGreen_Offset(int32_t value)
{
    SetWhiteBalanceValue(Green_Offset, 4, value);
}
int32_t Wrapper::OnGetBlue_Offset()
{
    return GetWhiteBalance(5);
}
void Wrapper::OnSetBlue_Offset(int32_t value)
{
    SetWhiteBalanceValue(Blue_Offset, 5, value);
}

// ---- Colour management ------------------------------------------------------------

int32_t Wrapper::GetColorComponent(int32_t& field, int32_t colour, int32_t shift)
{
    field = static_cast<int32_t>((static_cast<uint32_t>(GetTintwellValue(colour)) >> shift) & 0xFFu) - 128;
    return field;
}

void Wrapper::SetColorComponent(int32_t& field, int32_t colour, int32_t shift, int32_t value)
{
    field = value;
    // Each component keeps to its own byte: a value beyond -128..127 would
    // spill into its neighbour.
    const uint32_t byte = static_cast<uint32_t>(std::clamp(value, -128, 127) + 128);
    const uint32_t word = static_cast<uint32_t>(GetTintwellValue(colour));
    SetTintwellValue(colour, static_cast<int32_t>((word & ~(0xFFu << shift)) | byte << shift));
}

// ---- RGB filters ------------------------------------------------------------------

namespace {

// The two nibbles of each colour in the middleware's RGB filter mask, and the
// bits that switch the colour's filter on.
struct FilterBits {
    uint32_t Mask;
    uint32_t On;
};
constexpr FilterBits RedFilter {0xF00F00, 0x100100};
constexpr FilterBits GreenFilter {0xF00F0, 0x10010};
constexpr FilterBits BlueFilter {0xF00F, 0x1001};

}  // namespace

int32_t Wrapper::GetFilter(int32_t& field, uint32_t mask)
{
    field = (static_cast<uint32_t>(GetRGBFilter()) & mask) != 0 ? 1 : 0;
    return field;
}

void Wrapper::SetFilter(int32_t& field, uint32_t mask, uint32_t on, int32_t value)
{
    field = value;
    uint32_t filter = static_cast<uint32_t>(GetRGBFilter()) & ~mask;
    if (value != 0)
        filter |= on;
    SetRGBFilter(static_cast<int32_t>(filter));
}

int32_t Wrapper::OnGetRGBFilterRed()
{
    return GetFilter(RGBFilterRed, RedFilter.Mask);
}
void Wrapper::OnSetRGBFilterRed(int32_t value)
{
    SetFilter(RGBFilterRed, RedFilter.Mask, RedFilter.On, value);
}
int32_t Wrapper::OnGetRGBFilterGreen()
{
    return GetFilter(RGBFilterGreen, GreenFilter.Mask);
}
void Wrapper::OnSetRGBFilterGreen(int32_t value)
{
    SetFilter(RGBFilterGreen, GreenFilter.Mask, GreenFilter.On, value);
}
int32_t Wrapper::OnGetRGBFilterBlue()
{
    return GetFilter(RGBFilterBlue, BlueFilter.Mask);
}
void Wrapper::OnSetRGBFilterBlue(int32_t value)
{
    SetFilter(RGBFilterBlue, BlueFilter.Mask, BlueFilter.On, value);
}

// ---- Super resolution level -----------------------------------------------------------

int32_t Wrapper::OnGetSuperResolutionLevel()
{
    const int32_t level = VELK_GetSuperResolutionLevel(Window);
    int32_t strength = level > SuperResolutionOnAbove ? level - SuperResolutionOnAbove : level;
    // The automatic picture mode (0) shows the strength three lower.
    if (OnGetVideoPreset() == 0)
        strength -= AutoModeLevelShift;
    SuperResolutionLevel = strength;
    return SuperResolutionLevel;
}

void Wrapper::OnSetSuperResolutionLevel(int32_t value)
{
    SuperResolutionLevel = value;
    int32_t level = value;
    if (OnGetVideoPreset() == 0)
        level += AutoModeLevelShift;
    if (VELK_GetSuperResolutionLevel(Window) > SuperResolutionOnAbove)
        level += SuperResolutionOnAbove;
    VELK_SetSuperResolutionLevel(Window, level);
}

// ---- Backlight and the light sensor ---------------------------------------------------

int32_t Wrapper::OnGetBacklightAuto()
{
    return OnGetBacklight() - BacklightAutoCentre;
}

void Wrapper::OnSetBacklightAuto(int32_t value)
{
    BacklightAuto = value;
    OnSetBacklight(value + BacklightAutoCentre);
}

int32_t Wrapper::OnGetAutoBrightnessSensor()
{
    int32_t value = OnGetVideoPreset() << 16;
    VELK_GetExtOemProperty(ProductPropertyLightSensor, &value);
    AutoBrightnessSensor = value & 0xFFFF;
    return AutoBrightnessSensor;
}

void Wrapper::OnSetAutoBrightnessSensor(int32_t value)
{
    AutoBrightnessSensor = value;
    // The picture mode in the high half, the setting in the low half only.
    VELK_SetExtOemProperty(ProductPropertyLightSensor, (OnGetVideoPreset() << 16) | (value & 0xFFFF));
    if (value != 0) {
        StartQuelpixThread();
        return;
    }
    StopQuelpixThread();
    OnSetBacklight(OnGetBacklight());
}

void Wrapper::OnSetVideoPreset(int32_t value)
{
    if (value != 0)
        StopQuelpixThread();
    Super::OnSetVideoPreset(value);
    if (OnGetAutoBrightnessSensor() != 0)
        StartQuelpixThread();
    else
        StopQuelpixThread();
}

int32_t Wrapper::OnGetPreferViewMode()
{
    return GetViewMode();
}

// ---- Test patterns --------------------------------------------------------------------

int32_t Wrapper::OnGetTestPattern()
{
    return ShowsTestPattern(TestPatternFull) ? 1 : 0;
}

void Wrapper::OnSetTestPattern(int32_t value)
{
    ChangeTestPattern(TestPattern, TestPatternFull, value);
}

int32_t Wrapper::OnGetWB_WindowDisplay()
{
    return ShowsTestPattern(TestPatternWindow) || ShowsTestPattern(TestPatternWindowOther) ? 1 : 0;
}

void Wrapper::OnSetWB_WindowDisplay(int32_t value)
{
    ChangeTestPattern(WB_WindowDisplay, TestPatternWindow, value);
}

bool Wrapper::ShowsTestPattern(int32_t pattern)
{
    return GetCurrentSource(0) == TestPatternSource && GetTestPattern() == pattern;
}

void Wrapper::ChangeTestPattern(int32_t& field, int32_t pattern, int32_t value)
{
    if (value == field)
        return;
    field = value;
    if (value == 1) {
        const int32_t shown = GetCurrentSource(0);
        if (shown != TestPatternSource)
            SourceBeforeTestPattern = shown;
        SetTestPattern(pattern);
        OnSetVideoPreset(OnGetVideoPreset());
        return;
    }
    SetSource(0, SourceBeforeTestPattern);
}

// ---- Picture freeze -------------------------------------------------------------------

void Wrapper::OnSetIsFrozen(bool frozen)
{
    Super::OnSetIsFrozen(frozen);
    // The middleware may refuse: the timer follows only what took effect.
    if (frozen && IsFrozen)
        FreezeTimer->OnSetEnabled(true);
    else if (!frozen && !IsFrozen)
        FreezeTimer->OnSetEnabled(false);
}

}  // namespace RuziRiv
