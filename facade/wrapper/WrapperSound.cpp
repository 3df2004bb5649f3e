// Sound operations of the facade: volume and tone, mute of the speakers and
// of the external outputs, output formats, lip sync, sound processing, the
// analogue audio mode, the audio tracks of digital channels, the preferred
// audio language and the audio reset.

#include "facade/wrapper/AnsiText.h"
#include "facade/wrapper/MiddlewareWrites.h"
#include "facade/wrapper/Wrapper.h"

#include <cstdio>
#include <cstring>

namespace Wrapper {

namespace {

// The three-letter codes of the preferred audio language by menu value.
const char* AudioLanguageCode(int32_t value)
{
    // Values other than 1 and 2, including 0 and negative ones, give English.
    // GetPreferAudioLanguage holds the reverse mapping, so a new language has to be added in both
    // places.
    if (value == 1)
        return "spa";
    if (value == 2)
        return "fre";
    return "eng";
}

}  // namespace

// ---- Volume and tone ----------------------------------------------------------

void Wrapper::OnSetVolume(int32_t value)
{
    // The property is cached before SetVolume checks the lock, so under the lock the cache changes
    // and the middleware does not. Balance, bass and treble are set in the same order.
    Volume = value;
    SetVolume(value);
}

void Wrapper::SetVolume(int32_t value)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Volume", value);
    VELK_SetVolume(value);
}

int32_t Wrapper::GetVolume()
{
    // Without an answer the volume reads as 33, whereas balance, bass and treble fall back to 0.
    return Read(33, [](int32_t* out) { return VELK_GetVolume(out); });
}

void Wrapper::OnSetBalance(int32_t value)
{
    Balance = value;
    SetBalance(value);
}

void Wrapper::SetBalance(int32_t value)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Balance", value);
    VELK_SetBalance(value);
}

int32_t Wrapper::GetBalance()
{
    return Read(0, [](int32_t* out) { return VELK_GetBalance(out); });
}

void Wrapper::OnSetBass(int32_t value)
{
    Bass = value;
    SetBass(value);
}

void Wrapper::SetBass(int32_t value)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Bass", value);
    VELK_SetBass(value);
}

int32_t Wrapper::GetBass()
{
    return Read(0, [](int32_t* out) { return VELK_GetBass(out); });
}

void Wrapper::OnSetTreble(int32_t value)
{
    Treble = value;
    SetTreble(value);
}

void Wrapper::SetTreble(int32_t value)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Treble", value);
    VELK_SetTreble(value);
}

int32_t Wrapper::GetTreble()
{
    return Read(0, [](int32_t* out) { return VELK_GetTreble(out); });
}

void Wrapper::SetSpeaker(bool on)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Speaker", on);
    VELK_SetSpeaker(on ? 1 : 0);
}

bool Wrapper::GetSpeaker()
{
    // Starting at 1 makes the speakers read as on if the query writes nothing. The mute queries
    // below start at 0, so that case reads as not muted there.
    int8_t on = 1;
    VELK_GetSpeaker(&on);
    return on != 0;
}

// ---- Mute ----------------------------------------------------------------------

void Wrapper::OnSetMute(int32_t value)
{
    Mute = value;
    SetAudioMute(value != 0);
}

// Reports the middleware's state and leaves the Mute field alone, unlike OnGetMutePreference,
// which also refreshes its field.
int32_t Wrapper::OnGetMute()
{
    return GetAudioMute() ? 1 : 0;
}

void Wrapper::SetAudioMute(bool on)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Audio mute", on);
    // 8 names every output of the speakers.
    VELK_SetMute(8, on ? 1 : 0);
}

bool Wrapper::GetAudioMute()
{
    int8_t muted = 0;
    VELK_GetMute(&muted);
    return muted != 0;
}

void Wrapper::OnSetMutePreference(int32_t value)
{
    // The preference is the mute of the external outputs, which has its own middleware call and is
    // independent of the speaker mute set by SetAudioMute.
    MutePreference = value;
    SetExtOutputMute(value != 0);
}

int32_t Wrapper::OnGetMutePreference()
{
    MutePreference = GetExtOutputMute() ? 1 : 0;
    return MutePreference;
}

void Wrapper::SetExtOutputMute(bool on)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set ExtOutput Mute", on);
    VELK_SetMuteExtOutput(on ? 1 : 0);
}

bool Wrapper::GetExtOutputMute()
{
    int8_t muted = 0;
    VELK_GetMuteExtOutput(&muted);
    return muted != 0;
}

// ---- Outputs and sound processing ------------------------------------------------

void Wrapper::OnSetSpdifFormat(int32_t value)
{
    SpdifFormat = value;
    SetSpdifFormat(value);
}

void Wrapper::SetSpdifFormat(int32_t value)
{
    Kit::Trace("Set Spdif Format", value);
    VELK_SetSpdifFormat(value);
}

int32_t Wrapper::GetSpdifFormat()
{
    return Read(0, [](int32_t* out) { return VELK_GetSpdifFormat(out); });
}

void Wrapper::OnSetHDMIAudioOutput(int32_t value)
{
    HDMIAudioOutput = value;
    VELK_Set_Output_Audio_Format(value, 0);
}

int32_t Wrapper::OnGetHDMIAudioOutput()
{
    // The field is refreshed on this read, so after a failed one it holds 0 and not the format set
    // earlier.
    HDMIAudioOutput = Read(0, [](int32_t* out) { return VELK_Get_Output_Audio_Format(out); });
    return HDMIAudioOutput;
}

// The on/off switches of the sound processing read "off" when the middleware
// does not answer.
void Wrapper::OnSetSSTruSurround(int32_t value)
{
    SSTruSurround = value;
    VELK_SetStudioSoundTruSurround(value != 0 ? 1 : 0);
}

int32_t Wrapper::OnGetSSTruSurround()
{
    // The comparison applies to the result of Read, so an answer of 5 is stored and returned as 1.
    // The switches that follow, up to the Audyssey one, reduce their answers the same way.
    SSTruSurround = Read(0, [](int32_t* out) { return VELK_GetStudioSoundTruSurround(out); }) != 0 ? 1 : 0;
    return SSTruSurround;
}

void Wrapper::OnSetSSTruVolume(int32_t value)
{
    // The cache keeps the number as given, while the middleware gets just 0 or 1: a value of 2 is
    // cached as 2 and sent as 1. The next read brings the cache back to 0 or 1.
    SSTruVolume = value;
    VELK_SetStudioSoundTruVolume(value != 0 ? 1 : 0);
}

int32_t Wrapper::OnGetSSTruVolume()
{
    SSTruVolume = Read(0, [](int32_t* out) { return VELK_GetStudioSoundTruVolume(out); }) != 0 ? 1 : 0;
    return SSTruVolume;
}

void Wrapper::OnSetSRSTruSurround(int32_t value)
{
    SRSTruSurround = value;
    VELK_SetTruSurround(value != 0 ? 1 : 0);
}

int32_t Wrapper::OnGetSRSTruSurround()
{
    SRSTruSurround = Read(0, [](int32_t* out) { return VELK_GetTruSurround(out); }) != 0 ? 1 : 0;
    return SRSTruSurround;
}

void Wrapper::OnSetSRSTruVolume(int32_t value)
{
    SRSTruVolume = value;
    VELK_SetTruVolume(value != 0 ? 1 : 0);
}

int32_t Wrapper::OnGetSRSTruVolume()
{
    SRSTruVolume = Read(0, [](int32_t* out) { return VELK_GetTruVolume(out); }) != 0 ? 1 : 0;
    return SRSTruVolume;
}

void Wrapper::OnSetAudysseyEQ(int32_t value)
{
    AudysseyEQ = value;
    VELK_SetAEQ(value != 0 ? 1 : 0);
}

int32_t Wrapper::OnGetAudysseyEQ()
{
    AudysseyEQ = Read(0, [](int32_t* out) { return VELK_GetAEQ(out); }) != 0 ? 1 : 0;
    return AudysseyEQ;
}

void Wrapper::OnSetEqualizerPreset(int32_t value)
{
    EqualizerPreset = value;
    SetEqualizerPreset(value);
}

void Wrapper::SetEqualizerPreset(int32_t value)
{
    Kit::Trace("Set EqualizerPreset", value);
    VELK_SetEqualizerPreset(value);
}

int32_t Wrapper::GetEqualizerPreset()
{
    return Read(0, [](int32_t* out) { return VELK_GetEqualizerPreset(out); });
}

void Wrapper::OnSetAutoVolumeLevel(int32_t value)
{
    AutoVolumeLevel = value;
    SetVolumeLevelling(value != 0);
}

void Wrapper::SetVolumeLevelling(bool on)
{
    Kit::Trace("SetVolumeLevelling", on);
    VELK_SetVolumeLevelling(on ? 1 : 0);
}

int32_t Wrapper::GetVolumeLevelling()
{
    // This read also refreshes the AutoVolumeLevel property, reduced to 0 or 1, so calling it has
    // an effect beyond its answer.
    AutoVolumeLevel = Read(0, [](int32_t* out) { return VELK_GetVolumeLevelling(out); }) != 0 ? 1 : 0;
    return AutoVolumeLevel;
}

// ---- Analogue audio mode and audio decoding ---------------------------------------

void Wrapper::OnSetMTS(int32_t value)
{
    // The MTS property stands for the preferred decode mode, which SetPreferAudioDecodeMode
    // writes; SetAudioDecodeMode below changes the mode of a window instead.
    MTS = value;
    SetPreferAudioDecodeMode(value);
}

void Wrapper::SetPreferAudioDecodeMode(int32_t mode)
{
    if (GetOSDLock())
        return;
    VELK_SetPreferredAudioDecodeMode(mode);
    // With two windows shown the sub window follows the preference too.
    if (GetPIPState() != 0)
        VELK_SetAudioDecodeMode(1, mode);
}

int32_t Wrapper::GetPreferAudioDecodeMode()
{
    // The fallback 1 is the same mode that ResetAudio writes as the preference.
    return Read(1, [](int32_t* out) { return VELK_GetPreferredAudioDecodeMode(out); });
}

void Wrapper::SetAudioDecodeMode(int32_t mode)
{
    if (GetOSDLock())
        return;
    // The mode goes to this object's window and, when GetPIPState is not 0, to window 1 as well.
    // With Window 0 and two windows shown, both 0 and 1 are written.
    VELK_SetAudioDecodeMode(Window, mode);
    if (GetPIPState() != 0)
        VELK_SetAudioDecodeMode(1, mode);
}

int32_t Wrapper::GetAudioDecodeMode()
{
    return Read(1, [this](int32_t* out) { return VELK_GetAudioDecodeMode(Window, out); });
}

bool Wrapper::IsStereo_Present()
{
    // The middleware reports stereo and SAP in one call, so both variables are needed although one
    // is used. Both start at 0, so a query that writes nothing reads as not present.
    int8_t stereo = 0;
    int8_t sap = 0;
    VELK_GetAudioReceptionInfo(0, &stereo, &sap);
    return stereo != 0;
}

bool Wrapper::IsSAP_Present()
{
    int8_t stereo = 0;
    int8_t sap = 0;
    VELK_GetAudioReceptionInfo(0, &stereo, &sap);
    return sap != 0;
}

// ---- Audio tracks of a digital channel -----------------------------------------------

int32_t Wrapper::HasAlternateAudio()
{
    int32_t count = 3;
    // A failed query replaces the starting 3 with 0, so callers see no tracks then.
    if (VELK_GetNumAudioServices(Window, &count) != 0)
        count = 0;
    Kit::Trace("Alternate Audio num", count);
    return count;
}

int32_t Wrapper::GetCurrentAudioIndex()
{
    // Index 0 is returned after a failure too, so callers cannot tell that case from a current
    // index of 0.
    int32_t index = 0;
    if (VELK_GetCurrentAudioService(Window, &index) != 0)
        return 0;
    return index;
}

void Wrapper::SetAudioService(int32_t index)
{
    Kit::Trace("Set Audio Service", index);
    VELK_SetAudioService(Window, index);
}

Kit::String Wrapper::GetAudioServiceLang(int32_t index)
{
    // The record starts zeroed and the text empty, so a failed query or a code of another length
    // returns the empty text.
    VelkAudioServiceInfo info {};
    Kit::String language;
    if (VELK_GetAudioServiceInfo(Window, index, &info) == 0) {
        // Only a complete three-letter code counts; the field need not be
        // terminated when the middleware fills all four bytes.
        const std::size_t length = ::strnlen(info.Language, sizeof info.Language);
        // A field holding "eng" and a null has length 3 and is accepted. Two letters, or four
        // bytes without a null, are turned down.
        if (length == 3)
            language = Kit::String::FromAnsi(std::string_view(info.Language, length));
    }
    Kit::Trace("Audio Service Lang", index, language);
    return language;
}

// ---- Preferred audio language -----------------------------------------------------------

void Wrapper::OnSetDigitalPreference(int32_t value)
{
    DigitalPreference = value;
    SetPreferAudioLanguage(value);
}

void Wrapper::SetPreferAudioLanguage(int32_t value)
{
    Kit::Trace("Set Prefer audio language", value);
    // Four characters hold the three-letter code and its terminating null. The buffer is a local,
    // so it stays valid until the middleware call has returned.
    AnsiText<4> language(AudioLanguageCode(value));
    VELK_SetPreferredAudioLanguage(language.Get());
}

int32_t Wrapper::GetPreferAudioLanguage()
{
    // A failed read, "eng" and a code the menu does not list, such as "ger", all give 0, the menu
    // value for English.
    AnsiText<4> language;
    if (VELK_GetPreferredAudioLanguage(language.Data()) != 0)
        return 0;
    const std::string_view code(language.Get(), static_cast<std::size_t>(language.Length()));
    if (code == "spa")
        return 1;
    if (code == "fre")
        return 2;
    return 0;
}

// ---- Reset ----------------------------------------------------------------------------------

void Wrapper::ResetAudio()
{
    Kit::Trace("The audio settings are reset");
    // A step that fails is printed and the next one still runs, so one refused setting does not
    // stop the rest of the reset.
    int32_t result = VELK_SetPreferredAudioDecodeMode(1);
    if (result != 0)
        std::printf("VELK_SetPreferredAudioDecodeMode returned error: %d\n", result);
    AnsiText<4> english("eng");
    result = VELK_SetPreferredAudioLanguage(english.Get());
    if (result != 0)
        std::printf("VELK_SetPreferredAudioLanguage returned error: %d\n", result);
    result = VELK_ResetAudioDefaults();
    if (result != 0)
        std::printf("VELK_ResetAudioDefaults returned error: %d\n", result);
    // Mute is read after the defaults are restored, so the check sees the state they left behind.
    // Without an answer that state is unknown and nothing is unmuted.
    int8_t muted = 0;
    result = VELK_GetMute(&muted);
    if (result != 0) {
        std::printf("VELK_GetMute returned error: %d\n", result);
        return;
    }
    if (muted != 0) {
        // 8 addresses the same speaker outputs as in SetAudioMute, and this write happens only
        // when they are muted.
        result = VELK_SetMute(8, 0);
        if (result != 0)
            std::printf("VELK_SetMute returned error: %d\n", result);
    }
}

}  // namespace Wrapper
