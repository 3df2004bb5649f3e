/*
 * Describes the sound options as one compile-time table and hands it to the shared option-module
 * code. A row joins a position, a caption, a kind of control, the selectable items if there are
 * some, and a Bind of one getter and one setter of the settings wrapper. The item lists stand
 * before the table because the rows refer to them, and a static_assert checks the rows during the
 * build. At run time the constructor passes the module byte, the wrapper and the table to Build,
 * and that is all this module does itself.
 */
#include "facade/optiondb/AudioModule.h"

#include "resources/strings/Strings.h"

namespace OptionDatabase {

namespace {

using W = RuziRiv::Wrapper;
using K = OptionKind;

constexpr OptionItem MTSItems[] = {{&OptionTexts::Mono, 0}, {&OptionTexts::Stereo, 1}, {&OptionTexts::SAP, 2}};

constexpr OptionItem AudioEffectItems[] = {
    {&OptionTexts::AudioEffectBasic, 0},
    {&OptionTexts::AudioEffectAudyssey, 1},
    {&OptionTexts::AudioEffectSRS, 2},
    {&OptionTexts::AudioEffectStudioSound, 3},
};

// Off is an entry with code 0, so the presets start at 1: Jazz is the sixth entry and has code 5.
// As in the other lists of this module, the code equals the position counted from 0, and the rows
// showing them use the plain TextList kind. Inserting an item in the middle would break that match
// or renumber the settings after it.
constexpr OptionItem EqualizerItems[] = {
    {&OptionTexts::Off, 0},          {&OptionTexts::EqualizerFlat, 1},      {&OptionTexts::EqualizerRock, 2},
    {&OptionTexts::EqualizerPop, 3}, {&OptionTexts::EqualizerClassical, 4}, {&OptionTexts::EqualizerJazz, 5},
};

constexpr OptionItem SpdifFormatItems[] = {
    {&OptionTexts::PCM, 0},
    {&OptionTexts::AC3, 1},
    {&OptionTexts::SpdifNone, 2},
};

constexpr OptionItem MutePreferenceItems[] = {{&OptionTexts::MuteInternal, 0}, {&OptionTexts::MuteAll, 1}};

// The languages of the digital audio track the viewer prefers.
constexpr OptionItem DigitalPreferenceItems[] = {
    {&OptionTexts::LanguageEnglish, 0},
    {&OptionTexts::LanguageSpanish, 1},
    {&OptionTexts::LanguageFrench, 2},
};

// Unmuted shows nothing.
constexpr OptionItem MuteItems[] = {{nullptr, 0}, {&OptionTexts::Mute, 1}};

// Codes have a meaning only within their own list: 1 is pass-through here but AC3 in the optical
// output list, although both lists start with the same PCM text.
constexpr OptionItem HDMIAudioOutputItems[] = {{&OptionTexts::PCM, 0}, {&OptionTexts::PassThrough, 1}};

// The row of an option of this module: an id of another module does not
// compile.
consteval int32_t Row(int32_t id)
{
    return RowOf(AudioModule::ModuleIdByte, id);
}

// Rows without a list pass {}; here these are the Slider, OffOn and OffLowHigh kinds. A caption
// does not identify an option: SID_MTS heads both the first row and the digital preference, which
// differ in position, items and binding.
constexpr OptionRow Rows[] = {
    {Row(OPTION_TYPE_MTS), &Strings::SID_MTS, K::TextList, MTSItems, Bind<&W::OnGetMTS, &W::OnSetMTS>},
    {Row(OPTION_TYPE_BALANCE), &Strings::SID_BALANCE, K::Slider, {}, Bind<&W::OnGetBalance, &W::OnSetBalance>},
    {Row(OPTION_TYPE_BASS), &Strings::SID_BASS, K::Slider, {}, Bind<&W::OnGetBass, &W::OnSetBass>, 50},
    {Row(OPTION_TYPE_TREBLE), &Strings::SID_TREBLE, K::Slider, {}, Bind<&W::OnGetTreble, &W::OnSetTreble>, 50},
    {Row(OPTION_TYPE_VOLUME), &Strings::SID_VOLUME, K::Slider, {}, Bind<&W::OnGetVolume, &W::OnSetVolume>},
    {Row(OPTION_TYPE_AUDYSSEY_EQ),
     &Strings::SID_AUDYSSEY_EQ,
     K::OffOn,
     {},
     Bind<&W::OnGetAudysseyEQ, &W::OnSetAudysseyEQ>},
    {Row(OPTION_TYPE_DYNAMIC_VOLUME),
     &Strings::SID_DYNAMIC_VOLUME,
     K::OffLowHigh,
     {},
     Bind<&W::OnGetDynamicVolume, &W::OnSetDynamicVolume>},
    {Row(OPTION_TYPE_AUDIO_EFFECT), &Strings::AudioMenuEffect, K::TextList, AudioEffectItems,
     Bind<&W::OnGetAudioEffect, &W::OnSetAudioEffect>},
    {Row(OPTION_TYPE_EQUALIZER), &Strings::AudioMenuEqualizer, K::TextList, EqualizerItems,
     Bind<&W::OnGetEqualizerPreset, &W::OnSetEqualizerPreset>},
    {Row(OPTION_TYPE_SPDIF_FORMAT), &Strings::AudioMenuOpticalOut, K::TextList, SpdifFormatItems,
     Bind<&W::OnGetSpdifFormat, &W::OnSetSpdifFormat>},
    {Row(OPTION_TYPE_MUTE_PREFERENCE), &Strings::AudioMenuMutePreference, K::TextList, MutePreferenceItems,
     Bind<&W::OnGetMutePreference, &W::OnSetMutePreference>},
    {Row(OPTION_TYPE_AUTO_VOLUME_LEVEL),
     &Strings::AudioMenuAVLSet,
     K::OffOn,
     {},
     Bind<&W::OnGetAutoVolumeLevel, &W::OnSetAutoVolumeLevel>},
    {Row(OPTION_TYPE_SRS_TRUVOLUME),
     &Strings::AudioMenuLevelSet,
     K::OffOn,
     {},
     Bind<&W::OnGetSRSTruVolume, &W::OnSetSRSTruVolume>},
    {Row(OPTION_TYPE_SRS_TRUSURROUND),
     &Strings::AdvancedAudioTruSurround,
     K::OffOn,
     {},
     Bind<&W::OnGetSRSTruSurround, &W::OnSetSRSTruSurround>},
    {Row(OPTION_TYPE_SS_TRUVOLUME),
     &Strings::AudioMenuSSTruVolume,
     K::OffOn,
     {},
     Bind<&W::OnGetSSTruVolume, &W::OnSetSSTruVolume>},
    {Row(OPTION_TYPE_SS_TRUSURROUND),
     &Strings::AudioMenuSSTruSurround,
     K::OffOn,
     {},
     Bind<&W::OnGetSSTruSurround, &W::OnSetSSTruSurround>},
    {Row(OPTION_TYPE_DIGITAL_PREFERENCE), &Strings::SID_MTS, K::TextList, DigitalPreferenceItems,
     Bind<&W::OnGetDigitalPreference, &W::OnSetDigitalPreference>},
    {Row(OPTION_TYPE_LIP_SYNC), &Strings::SID_LIP_SYNC, K::Slider, {}, Bind<&W::OnGetLipSync, &W::OnSetLipSync>, 3},
    {Row(OPTION_TYPE_MUTE), nullptr, K::TextList, MuteItems, Bind<&W::OnGetMute, &W::OnSetMute>},
    {Row(OPTION_TYPE_HDMI_AUDIO_OUTPUT), &OptionTexts::HdmiOutput, K::TextList, HDMIAudioOutputItems,
     Bind<&W::OnGetHDMIAudioOutput, &W::OnSetHDMIAudioOutput>},
};
// Positions count from 0, so with OptionCount at 20 the last one is 19. A new option needs an id,
// a row at its place and a larger count.
static_assert(RowsFit(Rows, AudioModule::OptionCount), "the rows are in order and within the module's table");

}  // namespace

AudioModule::AudioModule(RuziRiv::Wrapper* settings)
{
    // Rows has static storage, so references into it stay valid for the whole run.
    Build(ModuleIdByte, settings, OptionCount, Rows);
}

}  // namespace OptionDatabase
