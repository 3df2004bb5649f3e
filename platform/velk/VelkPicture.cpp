/*
 * Answers the television's picture, signal, window and 3D calls from values held by the shared
 * Tv() object, under text keys. A call starts by building a Sim::Call from its name and arguments;
 * where Run() is false, a setter leaves the state alone and still returns VELK_OK. Settings go
 * through SetValue and Value, while passing state such as the freeze, the 3D mode and the display
 * window goes through SetRuntimeValue and RuntimeValue, so a key must be read through the same
 * pair that writes it. Signal reports are worked out on demand by ContentOf from the window's
 * source and channel, and the freeze, content and 3D status calls all depend on its answer.
 */
#include "platform/velk/VelkPicture.h"

#include "platform/sim/VideoPicture.h"
#include "platform/velk/Settings.h"

#include <string>

namespace Velk {

// Gives 0 when no preset was stored for the window. It makes no window check of its own, so
// VELK_GetVideoPreset checks the window before calling it.
int32_t PresetOf(int32_t window)
{
    return Tv().Value(WindowKey("VideoPreset", window), 0);
}

}  // namespace Velk

using Velk::Tv;
using Velk::ValidWindow;

// Some key names in this list are repeated as text further down: VELK_AutoSync writes
// PcHorizontalPosition, PcVerticalPosition and PcPhase, and VELK_ResetTintwell erases keys that
// start with "Tintwell.". A key renamed here must be renamed there too, or those calls would act
// on values nobody reads.
VELK_PRESET_SETTING(Brightness, "Brightness", 50, int32_t)
VELK_PRESET_SETTING(Contrast, "Contrast", 90, int32_t)
VELK_PRESET_SETTING(Saturation, "Saturation", 50, int32_t)
VELK_PRESET_SETTING(Hue, "Hue", 0, int32_t)
VELK_PRESET_SETTING(Sharpness, "Sharpness", 10, int32_t)
VELK_PLAIN_SETTING(Backlight, "Backlight", 15, int32_t)
VELK_PLAIN_SETTING(ColorTemperature, "ColorTemperature", 1, int32_t)
VELK_PLAIN_SETTING(DynamicContrast, "DynamicContrast", 1, int32_t)
VELK_PLAIN_SETTING(CM3D, "CM3D", 0, int32_t)
VELK_PLAIN_SETTING(GameMode, "GameMode", 0, int32_t)
VELK_PLAIN_SETTING(VerticalPostition, "PcVerticalPosition", 0, int32_t)
VELK_PLAIN_SETTING(HorizontalPosition, "PcHorizontalPosition", 0, int32_t)
VELK_PLAIN_SETTING(PhaseAdjust, "PcPhase", 0, int32_t)
VELK_PLAIN_SETTING(HLineAdjust, "PcHorizontalSize", 0, int32_t)
VELK_PLAIN_SETTING(VLineAdjust, "PcVerticalSize", 0, int32_t)
VELK_PLAIN_SETTING(DCRBacklight, "DcrBacklight", 0, int32_t)
VELK_PLAIN_SETTING(GammaOffset, "GammaOffset", 0, int32_t)
VELK_PLAIN_SETTING(FrcMode, "FrcMode", 1, int32_t)
// The motion strengths a set starts with are those its standard picture mode
// sets: video smoothing on, film smoothing at its first strength. The menus
// offer the strengths as choices (off, on; off, standard, smooth), and a
// strength outside them shows no value.
VELK_PLAIN_SETTING(FrcFilmStrength, "FrcFilmStrength", 1, int32_t)
VELK_PLAIN_SETTING(FrcVideoStrength, "FrcVideoStrength", 1, int32_t)
// Every channel of the RGB filter on, as a set starts.
VELK_PLAIN_SETTING(ColorTemperature_RGB_Filter, "RgbFilter", 0x111111, int32_t)
VELK_PLAIN_SETTING(CinemaMode, "CinemaMode", 1, uint8_t)
VELK_WINDOW_SETTING(SuperResolutionStatus, "SuperResolution", 1, int32_t)
VELK_INDEX_SETTING(ColorTemperatureGain, "ColorTemperatureGain", 128, int32_t)
VELK_INDEX_SETTING(ColorTemperatureOffset, "ColorTemperatureOffset", 128, int32_t)
// Every colour-management component at 128, which reads as 0: no change.
VELK_INDEX_SETTING(CM3DTintwell, "Tintwell", 0x00808080, int32_t)
VELK_INDEX_SETTING(VDECMotionSensitivity, "VdecMotionSensitivity", 2, int32_t)

namespace {

// Writes and reads a window value with the usual call bookkeeping.
int32_t SetWindowValue(Sim::Call& call, int32_t window, const std::string& key, int32_t value)
{
    // This comes before the window check, so a call that is not to run returns VELK_OK even for a
    // window that does not exist.
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!ValidWindow(window))
        return call.Return(VELK_ERROR_ARGUMENT);
    // The value is stored as given, with no range check; callers that need a certain form, such as
    // 0 or 1, convert it first. A store that fails is reported as VELK_ERROR, apart from the
    // argument error above.
    if (!Tv().SetValue(key, value))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

// Reads a setting kept per window (main 0, sub 1) into `value`.
int32_t GetWindowValue(Sim::Call& call, int32_t window, const std::string& key, int32_t fallback, int32_t* value)
{
    // Unlike the setter, this has no early return: the result is carried to the end so that the
    // output is reported on every path. After an argument error `value` keeps what the caller had
    // in it.
    int32_t result = VELK_OK;
    if (call.Run()) {
        if (!value || !ValidWindow(window))
            result = VELK_ERROR_ARGUMENT;
        else
            *value = Tv().Value(key, fallback);
    }
    // Reached after an argument error as well, so the pointer handed over here may be null.
    call.Out(value);
    return call.Return(result);
}

// The signal a window shows, as the video decoder would report it.
bool ContentOf(int32_t window, VelkVideoContentInfo& info)
{
    // The window number is not checked here: callers pass 0 or one that ValidWindow has accepted.
    // A false return means no picture, and `info` may by then be untouched or half filled, so it
    // must not be used.
    auto& tv = Tv();
    // Held until the return, because the state and source used below are references and pointers
    // into what Tv() holds.
    std::lock_guard lock(tv.Lock());
    if (!tv.PoweredOn())
        return false;
    const auto& state = tv.WindowState(window);
    const auto* source = tv.FindSource(state.Source);
    if (!source)
        return false;
    // Clears whatever the caller passed, then sets the values shared by the source kinds. The
    // branches below override them where needed: HDMI keeps aspect ratio 2 but replaces Format3D,
    // while the PC inputs and the default case change the aspect ratio to 1.
    info = VelkVideoContentInfo {};
    info.Valid = 1;
    info.Format3D = 1;
    info.AspectRatio = 2;
    // Tuner sources are judged by the channel's strength and return from inside this block; the
    // source's own Signal flag is tested for the other kinds alone.
    if (Sim::Tv::IsTunerType(source->Type)) {
        const auto* channel = tv.FindChannel(state.Major, state.Minor);
        // An unknown channel has no picture, nor has a weak one: strength 19 fails and 20 passes.
        if (!channel || channel->Strength < 20)
            return false;
        // A minor number of 0 marks an analog channel. Channel 7-0 is thus reported 720 wide with
        // aspect ratio 1, and 7-1 is reported 1920 wide with aspect ratio 2.
        const bool digital = channel->Minor != 0;
        info.Width = digital ? 1920 : 720;
        info.Height = tv.SignalLines(window);
        // A digital channel with 720 lines gets scan type 2 and, below, frame rate 8. One with
        // 1080 lines gets 1 and 4, the same pair as an analog channel.
        info.ScanType = digital && info.Height == 720 ? 2 : 1;
        info.ColorFormat = 2;
        info.ColorDepth = 4;
        info.AspectRatio = digital ? 2 : 1;
        info.FrameRate = digital && info.Height == 720 ? 8 : 4;
        return true;
    }
    if (!source->Signal)
        return false;
    switch (source->Type) {
    case 5:
    case 10:
        // HDMI and DVI: a 1080p HDMI signal, in the 3D format the input is
        // set to carry.
        info.Width = 1920;
        info.Height = 1080;
        info.ScanType = 2;
        info.ColorFormat = 2;
        info.ColorDepth = 5;
        info.FrameRate = 9;
        info.Hdmi = 1;
        // Replaces the 1 set above, so HDMI and DVI are the one case here where Format3D can
        // differ from 1.
        info.Format3D = tv.Hdmi3DFormat(*source);
        break;
    case 4:
    case 6:
        // The PC inputs: a 1024 x 768 PC timing.
        info.Width = 1024;
        info.Height = 768;
        info.ScanType = 2;
        info.ColorFormat = 0;
        info.ColorDepth = 4;
        info.FrameRate = 9;
        info.PcSignal = 1;
        info.TimingIndex = 9;
        info.AspectRatio = 1;
        break;
    default:
        info.Width = 720;
        info.Height = 480;
        info.ScanType = 1;
        info.ColorFormat = 2;
        info.ColorDepth = 4;
        info.FrameRate = 4;
        info.AspectRatio = 1;
        break;
    }
    return true;
}

}  // namespace

extern "C" {

// A non-zero `kind` selects the digital value and zero the analog one. The two are stored apart,
// and VELK_GetNoiseReduction must choose its key by the same test.
int32_t VELK_SetNoiseReduction(int32_t value, int32_t kind)
{
    Sim::Call call("VELK_SetNoiseReduction", value, kind);
    if (call.Run() && !Tv().SetValue(kind ? "NoiseReduction.Digital" : "NoiseReduction.Analog", value))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

// Reads 1 for a kind that was never set. The result depends on the pointer alone, so a call that
// does not run still returns VELK_OK when `value` is not null.
int32_t VELK_GetNoiseReduction(int32_t* value, int32_t kind)
{
    Sim::Call call("VELK_GetNoiseReduction", value, kind);
    if (call.Run() && value)
        *value = Tv().Value(kind ? "NoiseReduction.Digital" : "NoiseReduction.Analog", 1);
    call.Out(value);
    return call.Return(value ? VELK_OK : VELK_ERROR_ARGUMENT);
}

// Each item of a window has its own key, and any non-zero `enable` is stored as 1: window 0, item
// 2, enable 5 stores 1 under "Cadence.0.2".
int32_t VELK_SetCadenceMode(int32_t window, int32_t item, int32_t enable)
{
    Sim::Call call("VELK_SetCadenceMode", window, item, enable);
    return SetWindowValue(call, window, "Cadence." + std::to_string(window) + "." + std::to_string(item), enable != 0);
}

// The return value is the mode itself, not a status code, and is 1 for an item that was never set.
// The key must be built exactly as in VELK_SetCadenceMode.
int32_t VELK_GetCadenceMode(int32_t window, int32_t item)
{
    Sim::Call call("VELK_GetCadenceMode", window, item);
    return call.Return(Tv().Value("Cadence." + std::to_string(window) + "." + std::to_string(item), 1));
}

int32_t VELK_SetSuperResolutionLevel(int32_t window, int32_t level)
{
    Sim::Call call("VELK_SetSuperResolutionLevel", window, level);
    return SetWindowValue(call, window, Velk::WindowKey("SuperResolutionLevel", window), level);
}

// Returns the level itself rather than a status, and 8 when none was stored.
int32_t VELK_GetSuperResolutionLevel(int32_t window)
{
    Sim::Call call("VELK_GetSuperResolutionLevel", window);
    return call.Return(Tv().Value(Velk::WindowKey("SuperResolutionLevel", window), 8));
}

int32_t VELK_SetRGBRange(int32_t window, int32_t value)
{
    Sim::Call call("VELK_SetRGBRange", window, value);
    if (call.Run() && !Tv().SetValue(Velk::WindowKey("RgbRange", window), value))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

// Returns the stored range directly, or 0 when there is none, so the caller gets no separate
// status.
int32_t VELK_GetRGBRange(int32_t window)
{
    Sim::Call call("VELK_GetRGBRange", window);
    return call.Return(Tv().Value(Velk::WindowKey("RgbRange", window), 0));
}

int32_t VELK_SetVideoPreset(int32_t window, int32_t preset)
{
    Sim::Call call("VELK_SetVideoPreset", window, preset);
    if (!call.Run())
        return call.Return(VELK_OK);
    // Presets run from 0 to 8, both included. VELK_ResetVideoPreset holds the same limits, so a
    // change to the number of presets has to be made in both.
    if (!ValidWindow(window) || preset < 0 || preset > 8)
        return call.Return(VELK_ERROR_ARGUMENT);
    if (!Tv().SetValue(Velk::WindowKey("VideoPreset", window), preset))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_GetVideoPreset(int32_t window, int32_t* preset)
{
    Sim::Call call("VELK_GetVideoPreset", window, preset);
    int32_t result = VELK_OK;
    if (call.Run()) {
        if (!preset || !ValidWindow(window))
            result = VELK_ERROR_ARGUMENT;
        else
            *preset = Velk::PresetOf(window);
    }
    call.Out(preset);
    return call.Return(result);
}

// Erases the stored picture values of one preset in one window instead of writing defaults over
// them; later reads then find nothing stored and use their fallbacks. The window's choice of
// preset is kept under another key and does not change.
int32_t VELK_ResetVideoPreset(int32_t window, int32_t preset)
{
    Sim::Call call("VELK_ResetVideoPreset", window, preset);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!ValidWindow(window) || preset < 0 || preset > 8)
        return call.Return(VELK_ERROR_ARGUMENT);
    // Window 0 and preset 3 give ".0.3". The leading dot makes the window number match whole, so
    // resetting window 1 could not also catch a key whose number merely ends in 1.
    std::string suffix = ".";
    suffix += std::to_string(window);
    suffix += '.';
    suffix += std::to_string(preset);
    // Both tests are needed: the suffix alone would also match keys of other groups that end in
    // the same two numbers, such as "Cadence.0.3".
    Tv().EraseValues(
        [&suffix](const std::string& key) { return key.starts_with("Picture.") && key.ends_with(suffix); });
    return call.Return(VELK_OK);
}

int32_t VELK_ResetTintwell(int32_t window, int32_t preset)
{
    Sim::Call call("VELK_ResetTintwell", window, preset);
    if (call.Run())
        Tv().EraseValues([](const std::string& key) { return key.starts_with("Tintwell."); });
    return call.Return(VELK_OK);
}

int32_t VELK_New_Picture_Preset(int8_t flag)
{
    Sim::Call call("VELK_New_Picture_Preset", flag);
    if (call.Run())
        Tv().SetRuntimeValue("NewPicturePreset", flag);
    return call.Return(VELK_OK);
}

int32_t VELK_SetViewMode(int32_t window, int32_t mode)
{
    Sim::Call call("VELK_SetViewMode", window, mode);
    return SetWindowValue(call, window, Velk::WindowKey("ViewMode", window), mode);
}

int32_t VELK_GetViewMode(int32_t window, int32_t* mode)
{
    Sim::Call call("VELK_GetViewMode", window, mode);
    return GetWindowValue(call, window, Velk::WindowKey("ViewMode", window), 1, mode);
}

int32_t VELK_SetPreferredViewMode(int32_t window, int32_t mode)
{
    Sim::Call call("VELK_SetPreferredViewMode", window, mode);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!ValidWindow(window))
        return call.Return(VELK_ERROR_ARGUMENT);
    // Mode 3 is stored as 3 under both keys. Mode 0x103 has the automatic bit, so it is stored
    // whole as the preference and the view mode stays as it was.
    std::vector<std::pair<std::string, int32_t>> values {{Velk::WindowKey("PreferredViewMode", window), mode}};
    // Without automatic aspect (bit 8) the viewer's size is the one shown.
    if ((mode & 0x100) == 0)
        values.emplace_back(Velk::WindowKey("ViewMode", window), mode & 0xFF);
    // Both keys go to the store in one call, so a single result covers the pair.
    if (!Tv().SetValues(values))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_GetPreferredViewMode(int32_t window, int32_t* mode)
{
    Sim::Call call("VELK_GetPreferredViewMode", window, mode);
    return GetWindowValue(call, window, Velk::WindowKey("PreferredViewMode", window), 1, mode);
}

// Freezing needs a picture in the main window, but unfreezing is accepted without one; otherwise a
// picture frozen before its signal was lost could not be released.
int32_t VELK_SetVideoFreezeState(int8_t frozen)
{
    Sim::Call call("VELK_SetVideoFreezeState", frozen);
    if (!call.Run())
        return call.Return(VELK_OK);
    // Only a picture that is there can be frozen.
    VelkVideoContentInfo info {};
    if (frozen && !ContentOf(0, info))
        return call.Return(VELK_ERROR_STATE);
    Tv().SetRuntimeValue("Frozen", frozen != 0);
    return call.Return(VELK_OK);
}

int32_t VELK_GetVideoFreezeState(int8_t* frozen)
{
    Sim::Call call("VELK_GetVideoFreezeState", frozen);
    if (call.Run() && frozen)
        *frozen = static_cast<int8_t>(Tv().RuntimeValue("Frozen", 0));
    call.Out(frozen);
    return call.Return(frozen ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_AutoSync(void)
{
    Sim::Call call("VELK_AutoSync");
    if (call.Run()) {
        Tv().SetValue("PcHorizontalPosition", 0);
        Tv().SetValue("PcVerticalPosition", 0);
        Tv().SetValue("PcPhase", 0);
    }
    return call.Return(VELK_OK);
}

// Gives 140 until a LightSensor runtime value has been set; no function here sets one.
int32_t VELK_GetLightSensor(int32_t* value)
{
    Sim::Call call("VELK_GetLightSensor", value);
    if (call.Run() && value)
        *value = Tv().RuntimeValue("LightSensor", 140);
    call.Out(value);
    return call.Return(value ? VELK_OK : VELK_ERROR_ARGUMENT);
}

// Each property number gets its own key, for example "VideoPropertyOffset.3", so offsets of
// different properties do not overwrite one another.
int32_t VELK_SetVideoPropertyOffset(int32_t property, int32_t offset)
{
    Sim::Call call("VELK_SetVideoPropertyOffset", property, offset);
    if (call.Run())
        Tv().SetRuntimeValue("VideoPropertyOffset." + std::to_string(property), offset);
    return call.Return(VELK_OK);
}

int32_t VELK_GetVideoContentInfo(int32_t window, VelkVideoContentInfo* info)
{
    Sim::Call call("VELK_GetVideoContentInfo", window, info);
    int32_t result = VELK_OK;
    if (call.Run()) {
        // ContentOf fills this local copy, as it can fail after it has begun writing. The caller's
        // structure is assigned on success alone and otherwise keeps its contents.
        VelkVideoContentInfo content {};
        // The order matters: the window has to be checked before ContentOf looks up its state. A
        // bad argument gives VELK_ERROR_ARGUMENT, and a valid window without a picture gives
        // VELK_ERROR_STATE.
        if (!info || !ValidWindow(window))
            result = VELK_ERROR_ARGUMENT;
        else if (!ContentOf(window, content))
            result = VELK_ERROR_STATE;
        else
            *info = content;
    }
    call.OutBytes(info, sizeof(VelkVideoContentInfo));
    return call.Return(result);
}

// Describes the panel and not the signal, so the answer is the same for both windows and does not
// depend on power or source.
int32_t VELK_GetVideoOutputProps(int32_t window, VelkVideoOutputProps* props)
{
    Sim::Call call("VELK_GetVideoOutputProps", window, props);
    int32_t result = VELK_OK;
    if (call.Run()) {
        if (!props || !ValidWindow(window))
            result = VELK_ERROR_ARGUMENT;
        else
            *props = VelkVideoOutputProps {1920, 1080, 9, 2, 7};  // the panel: 1080p60, 24-bit RGB
    }
    call.OutBytes(props, sizeof(VelkVideoOutputProps));
    return call.Return(result);
}

int32_t VELK_SetDisplayWindow(int32_t window, int32_t x, int32_t y, int32_t width, int32_t height)
{
    Sim::Call call("VELK_SetDisplayWindow", window, x, y, width, height);
    if (!call.Run())
        return call.Return(VELK_OK);
    // The position may be negative, but the size must be above zero: VELK_GetDisplayWindow takes a
    // stored width above 0 as the sign that a window was set.
    if (!ValidWindow(window) || width <= 0 || height <= 0)
        return call.Return(VELK_ERROR_ARGUMENT);
    Tv().SetRuntimeValue(Velk::WindowKey("DisplayWindow.X", window), x);
    Tv().SetRuntimeValue(Velk::WindowKey("DisplayWindow.Y", window), y);
    Tv().SetRuntimeValue(Velk::WindowKey("DisplayWindow.Width", window), width);
    Tv().SetRuntimeValue(Velk::WindowKey("DisplayWindow.Height", window), height);
    // Only the main window's picture is drawn.
    if (window == 0)
        Sim::VideoPicture::Instance().SetWindow(x, y, width, height);
    return call.Return(VELK_OK);
}

int32_t VELK_GetDisplayWindow(int32_t window, int32_t* x, int32_t* y, int32_t* width, int32_t* height)
{
    Sim::Call call("VELK_GetDisplayWindow", window);
    if (!call.Run() || !ValidWindow(window) || !x || !y || !width || !height)
        return call.Return(VELK_ERROR_ARGUMENT);
    // If no window was ever set, the four outputs keep the caller's values and the call still
    // returns VELK_OK, so a caller should fill them with its own defaults first.
    if (Tv().RuntimeValue(Velk::WindowKey("DisplayWindow.Width", window), 0) > 0) {
        *x = Tv().RuntimeValue(Velk::WindowKey("DisplayWindow.X", window));
        *y = Tv().RuntimeValue(Velk::WindowKey("DisplayWindow.Y", window));
        *width = Tv().RuntimeValue(Velk::WindowKey("DisplayWindow.Width", window));
        *height = Tv().RuntimeValue(Velk::WindowKey("DisplayWindow.Height", window));
    }
    call.Out(x);
    call.Out(y);
    call.Out(width);
    call.Out(height);
    return call.Return(VELK_OK);
}

int32_t VELK_SetVideoWindow(int32_t x, int32_t y, int32_t width, int32_t height)
{
    Sim::Call call("VELK_SetVideoWindow", x, y, width, height);
    return call.Return(VELK_OK);
}

// Reports the 3D format of the main window's signal, the chosen mode and what is displayed.
// `input` is 1 without a signal, and format 4 is reported as 5 while other formats pass unchanged.
// `display` is 1 while 3D output is off; when it is on, it is the mode but at least 2, so mode 1
// gives 2 and mode 4 gives 4.
int32_t VELK_3DTV_GetVideoStatus(int32_t* input, int32_t* mode, int32_t* display)
{
    Sim::Call call("VELK_3DTV_GetVideoStatus", input, mode, display);
    if (call.Run() && input && mode && display) {
        VelkVideoContentInfo content {};
        *input = ContentOf(0, content) ? (content.Format3D == 4 ? 5 : content.Format3D) : 1;
        *mode = Tv().RuntimeValue("3D.Mode", 1);
        *display = Tv().RuntimeValue("3D.Output", 0) ? std::max(*mode, 2) : 1;
    }
    call.Out(input);
    call.Out(mode);
    call.Out(display);
    return call.Return(input && mode && display ? VELK_OK : VELK_ERROR_ARGUMENT);
}

// Stores the mode without a range check and does not switch 3D output on; VELK_3DTV_SetOutput does
// that, and VELK_3DTV_GetVideoStatus combines the two.
int32_t VELK_3DTV_SetMode(int32_t mode)
{
    Sim::Call call("VELK_3DTV_SetMode", mode);
    if (call.Run())
        Tv().SetRuntimeValue("3D.Mode", mode);
    return call.Return(VELK_OK);
}

int32_t VELK_3DTV_SetVideoStatus(int32_t video, int32_t picture, int32_t fullScreen)
{
    Sim::Call call("VELK_3DTV_SetVideoStatus", video, picture, fullScreen);
    return call.Return(VELK_OK);
}

int32_t VELK_3DTV_SetOutput(int32_t on)
{
    Sim::Call call("VELK_3DTV_SetOutput", on);
    if (call.Run())
        Tv().SetRuntimeValue("3D.Output", on != 0);
    return call.Return(VELK_OK);
}

int32_t VELK_3DTV_Set3DLRReverse(int32_t reverse)
{
    Sim::Call call("VELK_3DTV_Set3DLRReverse", reverse);
    if (call.Run())
        Tv().SetRuntimeValue("3D.LRReverse", reverse);
    return call.Return(VELK_OK);
}

int32_t VELK_3DTV_Set3DLocalDimming(int32_t value)
{
    Sim::Call call("VELK_3DTV_Set3DLocalDimming", value);
    if (call.Run() && !Tv().SetValue("3D.LocalDimming", value))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

// The depth is kept as a setting, unlike the 3D mode and output, which are runtime values. It is
// stored as given, and VELK_3DTV_GetPreferredDepth reads 5 until one is stored.
int32_t VELK_3DTV_SetPreferredDepth(int32_t depth)
{
    Sim::Call call("VELK_3DTV_SetPreferredDepth", depth);
    if (call.Run() && !Tv().SetValue("3D.Depth", depth))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_3DTV_GetPreferredDepth(int32_t* depth)
{
    Sim::Call call("VELK_3DTV_GetPreferredDepth", depth);
    if (call.Run() && depth)
        *depth = Tv().Value("3D.Depth", 5);
    call.Out(depth);
    return call.Return(depth ? VELK_OK : VELK_ERROR_ARGUMENT);
}
}
