/*
 * Answers the C sound calls from the state of the simulated TV. Plain settings are generated by
 * macros, while mute and the chosen audio track are kept as runtime values. The track list is not
 * stored: ServicesOf works it out anew from the window's source and channel at each call, and the
 * service functions check or limit their index against that result. Each function written out
 * below opens a Sim::Call with its arguments, touches the TV only when Run() is true, and leaves
 * through Return().
 */
#include "platform/velk/VelkSound.h"

#include "platform/velk/Settings.h"

#include <algorithm>
#include <cstring>

using Velk::Tv;
using Velk::ValidWindow;

// The quoted name is the key of the setting and can differ from the function's name, as "LipSync"
// does for AdditionalAudioDelay. VELK_ResetAudioDefaults repeats many of these keys as plain
// strings, so a key renamed here must be renamed there too.
VELK_PLAIN_SETTING(Volume, "Volume", 20, int32_t)
VELK_PLAIN_SETTING(Balance, "Balance", 0, int32_t)
// Bass and treble count from 0 to 100, their middle 50 flat: the menus show
// them 50 lower.
VELK_PLAIN_SETTING(Bass, "Bass", 50, int32_t)
VELK_PLAIN_SETTING(Treble, "Treble", 50, int32_t)
VELK_PLAIN_SETTING(Speaker, "Speaker", 1, int8_t)
VELK_PLAIN_SETTING(MuteExtOutput, "MuteExtOutput", 0, int8_t)
VELK_PLAIN_SETTING(SpdifFormat, "SpdifFormat", 0, int32_t)
VELK_PLAIN_SETTING(AdditionalAudioDelay, "LipSync", 0, int32_t)
VELK_PLAIN_SETTING(StudioSoundTruSurround, "SsTruSurround", 0, int32_t)
VELK_PLAIN_SETTING(StudioSoundTruVolume, "SsTruVolume", 0, int32_t)
VELK_PLAIN_SETTING(TruSurround, "SrsTruSurround", 0, int32_t)
VELK_PLAIN_SETTING(TruVolume, "SrsTruVolume", 0, int32_t)
VELK_PLAIN_SETTING(AEQ, "AudysseyEq", 0, int32_t)
VELK_PLAIN_SETTING(AudDynamicVolume, "DynamicVolume", 0, int32_t)
VELK_PLAIN_SETTING(EqualizerPreset, "EqualizerPreset", 0, int32_t)
VELK_PLAIN_SETTING(VolumeLevelling, "VolumeLevelling", 0, int32_t)
VELK_PLAIN_SETTING(PreferredAudioDecodeMode, "PreferredAudioDecodeMode", 1, int32_t)
VELK_WINDOW_SETTING(AudioDecodeMode, "AudioDecodeMode", 1, int32_t)
VELK_PLAIN_SETTING(DolbyDRC, "DolbyDrc", 1, int32_t)

namespace {

// The audio tracks of what a window shows: digital channels carry an English
// main track, and most also a Spanish one; other sources one PCM track.
// The input that shows the media player's picture.
constexpr int32_t MediaPlayerSource = 22;

// The position in the returned list is the service index callers use, so the order of the add
// calls matters. A captioned digital channel with major 4 gives Main 0, Spanish 1 and Description
// 2; with major 5 there is no Spanish track and Description moves to 1. The list is empty when the
// set is off, the source or channel is unknown, the channel is analogue, or another input has
// neither media sound nor a signal.
std::vector<VelkAudioServiceInfo> ServicesOf(int32_t window)
{
    std::vector<VelkAudioServiceInfo> services;
    auto& tv = Tv();
    // Held until the return, because state, source and channel refer to the TV's own data. The
    // result is a copy, so callers can use it after the lock is released.
    std::lock_guard lock(tv.Lock());
    const auto& state = tv.WindowState(window);
    const auto* source = tv.FindSource(state.Source);
    if (!tv.PoweredOn() || !source)
        return services;
    auto add = [&services](const char* name, int32_t type, const char* language, int32_t channels) {
        VelkAudioServiceInfo info {};
        // Cut to the fields, which stay NUL-terminated (the record starts zeroed).
        std::memcpy(info.Name, name, strnlen(name, sizeof info.Name - 1));
        info.Type = type;
        std::memcpy(info.Language, language, strnlen(language, sizeof info.Language - 1));
        info.Channels = channels;
        info.SampleRate = 0;
        services.push_back(info);
    };
    if (Sim::Tv::IsTunerType(source->Type)) {
        const auto* channel = tv.FindChannel(state.Major, state.Minor);
        if (!channel || channel->Minor == 0)
            return services;  // analogue: no audio services
        add("Main", 3, "eng", 6);
        if (channel->Major % 2 == 0)
            add("Spanish", 3, "spa", 2);
        if (channel->Captions)
            add("Description", 2, "eng", 2);
    } else if (tv.RuntimeValue("Media.VideoSound", 0) != 0 && state.Source == MediaPlayerSource) {
        // A video the media player plays has a Dolby Digital track.
        add("Main", 3, "eng", 6);
    } else if (source->Signal) {
        add("Audio", 5, "und", 2);
    }
    return services;
}

}  // namespace

extern "C" {

int32_t VELK_SetMute(int32_t outputs, int8_t on)
{
    Sim::Call call("VELK_SetMute", outputs, on);
    if (call.Run())
        Tv().SetRuntimeValue("Mute", on != 0);
    return call.Return(VELK_OK);
}

// Without a mute set before, the value read is 0. A null pointer gives VELK_ERROR_ARGUMENT.
int32_t VELK_GetMute(int8_t* on)
{
    Sim::Call call("VELK_GetMute", on);
    if (call.Run() && on)
        *on = static_cast<int8_t>(Tv().RuntimeValue("Mute", 0));
    call.Out(on);
    return call.Return(on ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_Set_Output_Audio_Format(int32_t format, int32_t flags)
{
    Sim::Call call("VELK_Set_Output_Audio_Format", format, flags);
    // Only the format is stored; flags has no effect on it. A value that cannot be stored gives
    // VELK_ERROR.
    if (call.Run() && !Tv().SetValue("HdmiAudioFormat", format))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_Get_Output_Audio_Format(int32_t* format)
{
    Sim::Call call("VELK_Get_Output_Audio_Format", format);
    if (call.Run() && format)
        *format = Tv().Value("HdmiAudioFormat", 0);
    call.Out(format);
    return call.Return(format ? VELK_OK : VELK_ERROR_ARGUMENT);
}

// Reports on analogue reception only: a digital channel or a source that is not a tuner gives 0
// for both. Both pointers are needed, and if either is null neither is written.
int32_t VELK_GetAudioReceptionInfo(int32_t window, int8_t* stereo, int8_t* sap)
{
    Sim::Call call("VELK_GetAudioReceptionInfo", window, stereo, sap);
    if (call.Run() && stereo && sap) {
        auto& tv = Tv();
        std::lock_guard lock(tv.Lock());
        // Any window other than 1 is read as window 0 here, where the service functions refuse an
        // invalid window.
        const auto& state = tv.WindowState(window == 1 ? 1 : 0);
        const auto* channel = tv.FindChannel(state.Major, state.Minor);
        const auto* source = tv.FindSource(state.Source);
        // Minor 0 marks an analogue channel, as in ServicesOf. Every analogue channel counts as
        // stereo, but sap also needs a major divisible by 3: 6-0 gives 1 and 1, 7-0 gives 1 and 0.
        const bool analogue = source && Sim::Tv::IsTunerType(source->Type) && channel && channel->Minor == 0;
        *stereo = analogue ? 1 : 0;
        *sap = analogue && channel->Major % 3 == 0 ? 1 : 0;
    }
    call.Out(stereo);
    call.Out(sap);
    return call.Return(stereo && sap ? VELK_OK : VELK_ERROR_ARGUMENT);
}

// A window without tracks is no error here: the count is 0 and the result VELK_OK, while the calls
// for the current service answer VELK_ERROR_STATE.
int32_t VELK_GetNumAudioServices(int32_t window, int32_t* count)
{
    Sim::Call call("VELK_GetNumAudioServices", window, count);
    int32_t result = VELK_OK;
    if (call.Run()) {
        if (!count || !ValidWindow(window))
            result = VELK_ERROR_ARGUMENT;
        else
            *count = static_cast<int32_t>(ServicesOf(window).size());
    }
    call.Out(count);
    return call.Return(result);
}

// The stored index may come from a channel with more tracks, so it is limited to the last one
// present: a stored 2 with one track left reads as 0. The stored value itself is not changed, so 2
// applies again once three tracks are back. The check for an empty list must come first, or the
// limit would be -1.
int32_t VELK_GetCurrentAudioService(int32_t window, int32_t* index)
{
    Sim::Call call("VELK_GetCurrentAudioService", window, index);
    int32_t result = VELK_OK;
    if (call.Run()) {
        const auto count = static_cast<int32_t>(ServicesOf(window).size());
        if (!index || !ValidWindow(window))
            result = VELK_ERROR_ARGUMENT;
        else if (count == 0)
            result = VELK_ERROR_STATE;
        else
            *index = std::min(Tv().RuntimeValue(Velk::WindowKey("AudioService", window), 0), count - 1);
    }
    call.Out(index);
    return call.Return(result);
}

int32_t VELK_SetAudioService(int32_t window, int32_t index)
{
    Sim::Call call("VELK_SetAudioService", window, index);
    if (!call.Run())
        return call.Return(VELK_OK);
    const auto count = static_cast<int32_t>(ServicesOf(window).size());
    // An index is accepted only if the window has that track now, so with no tracks every index is
    // refused. The list may still shrink later, which is why the readers limit the index again.
    if (!ValidWindow(window) || index < 0 || index >= count)
        return call.Return(VELK_ERROR_ARGUMENT);
    Tv().SetRuntimeValue(Velk::WindowKey("AudioService", window), index);
    return call.Return(VELK_OK);
}

// Unlike the calls for the current service, an index past the end is not limited but answered with
// VELK_ERROR_NOT_FOUND, and info is left as it was.
int32_t VELK_GetAudioServiceInfo(int32_t window, int32_t index, VelkAudioServiceInfo* info)
{
    Sim::Call call("VELK_GetAudioServiceInfo", window, index, info);
    int32_t result = VELK_OK;
    if (call.Run()) {
        const auto services = ServicesOf(window);
        if (!info || !ValidWindow(window))
            result = VELK_ERROR_ARGUMENT;
        else if (index < 0 || index >= static_cast<int32_t>(services.size()))
            result = VELK_ERROR_NOT_FOUND;
        else
            *info = services[index];
    }
    call.OutBytes(info, sizeof(VelkAudioServiceInfo));
    return call.Return(result);
}

// Follows the same rule as VELK_GetCurrentAudioService, so both name the same track. The empty
// case is handled before size() - 1, which is unsigned and would wrap around.
int32_t VELK_GetCurrentAudioServiceInfo(int32_t window, VelkAudioServiceInfo* info)
{
    Sim::Call call("VELK_GetCurrentAudioServiceInfo", window, info);
    int32_t result = VELK_OK;
    if (call.Run()) {
        const auto services = ServicesOf(window);
        if (!info || !ValidWindow(window))
            result = VELK_ERROR_ARGUMENT;
        else if (services.empty())
            result = VELK_ERROR_STATE;
        else
            *info = services[std::min<size_t>(Tv().RuntimeValue(Velk::WindowKey("AudioService", window), 0),
                                              services.size() - 1)];
    }
    call.OutBytes(info, sizeof(VelkAudioServiceInfo));
    return call.Return(result);
}

int32_t VELK_SetPreferredAudioLanguage(const char* language)
{
    Sim::Call call("VELK_SetPreferredAudioLanguage", Sim::Text {language, 4});
    if (!call.Run())
        return call.Return(VELK_OK);
    // Looks at four bytes at most and wants exactly three characters before the NUL: "en" counts 2
    // and "engl" counts 4, so both are refused. Whether the code names a real language is not
    // checked.
    if (!language || strnlen(language, 4) != 3)
        return call.Return(VELK_ERROR_ARGUMENT);
    if (!Tv().SetText("PreferredAudioLanguage", std::string(language, 3)))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

// The buffer must hold 4 bytes: three letters and the NUL. "eng" is the answer until a language
// has been stored.
int32_t VELK_GetPreferredAudioLanguage(char* language)
{
    Sim::Call call("VELK_GetPreferredAudioLanguage", language);
    if (call.Run() && language) {
        const std::string text = Tv().Text("PreferredAudioLanguage", "eng");
        // Clearing all four bytes first keeps the text terminated, since at most three are copied
        // over them.
        std::memset(language, 0, 4);
        std::memcpy(language, text.data(), std::min<size_t>(text.size(), 3));
    }
    call.OutBytes(language, 4);
    return call.Return(language ? VELK_OK : VELK_ERROR_ARGUMENT);
}

// Erases the stored values instead of writing defaults, so each getter falls back to its own
// default, such as 0 for HdmiAudioFormat. Mute, the chosen track, the preferred language, Speaker,
// MuteExtOutput and the two decode modes are not in the list and keep their values.
int32_t VELK_ResetAudioDefaults(void)
{
    Sim::Call call("VELK_ResetAudioDefaults");
    if (!call.Run())
        return call.Return(VELK_OK);
    static const char* const keys[] = {"Volume",          "Balance",         "Bass",          "Treble",
                                       "SpdifFormat",     "LipSync",         "SsTruSurround", "SsTruVolume",
                                       "SrsTruSurround",  "SrsTruVolume",    "AudysseyEq",    "DynamicVolume",
                                       "EqualizerPreset", "VolumeLevelling", "DolbyDrc",      "HdmiAudioFormat"};
    // The array is static, so the lambda can use it without a capture. The comparison is by
    // content, because each entry is compared with a std::string.
    Tv().EraseValues(
        [](const std::string& key) { return std::find(std::begin(keys), std::end(keys), key) != std::end(keys); });
    return call.Return(VELK_OK);
}
}
