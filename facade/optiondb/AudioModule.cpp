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

constexpr OptionItem HDMIAudioOutputItems[] = {{&OptionTexts::PCM, 0}, {&OptionTexts::PassThrough, 1}};

constexpr OptionRow Rows[] = {
    {0, &Strings::SID_MTS, K::TextList, MTSItems, Bind<&W::OnGetMTS, &W::OnSetMTS>},
    {1, &Strings::SID_BALANCE, K::Slider, {}, Bind<&W::OnGetBalance, &W::OnSetBalance>},
    {2, &Strings::SID_BASS, K::Slider, {}, Bind<&W::OnGetBass, &W::OnSetBass>, 50},
    {3, &Strings::SID_TREBLE, K::Slider, {}, Bind<&W::OnGetTreble, &W::OnSetTreble>, 50},
    {4, &Strings::SID_VOLUME, K::Slider, {}, Bind<&W::OnGetVolume, &W::OnSetVolume>},
    {5, &Strings::SID_AUDYSSEY_EQ, K::OffOn, {}, Bind<&W::OnGetAudysseyEQ, &W::OnSetAudysseyEQ>},
    {6, &Strings::SID_DYNAMIC_VOLUME, K::OffLowHigh, {}, Bind<&W::OnGetDynamicVolume, &W::OnSetDynamicVolume>},
    {7, &Strings::AudioMenuEffect, K::TextList, AudioEffectItems, Bind<&W::OnGetAudioEffect, &W::OnSetAudioEffect>},
    {8, &Strings::AudioMenuEqualizer, K::TextList, EqualizerItems,
     Bind<&W::OnGetEqualizerPreset, &W::OnSetEqualizerPreset>},
    {9, &Strings::AudioMenuOpticalOut, K::TextList, SpdifFormatItems, Bind<&W::OnGetSpdifFormat, &W::OnSetSpdifFormat>},
    {10, &Strings::AudioMenuMutePreference, K::TextList, MutePreferenceItems,
     Bind<&W::OnGetMutePreference, &W::OnSetMutePreference>},
    {11, &Strings::AudioMenuAVLSet, K::OffOn, {}, Bind<&W::OnGetAutoVolumeLevel, &W::OnSetAutoVolumeLevel>},
    {12, &Strings::AudioMenuLevelSet, K::OffOn, {}, Bind<&W::OnGetSRSTruVolume, &W::OnSetSRSTruVolume>},
    {13, &Strings::AdvancedAudioTruSurround, K::OffOn, {}, Bind<&W::OnGetSRSTruSurround, &W::OnSetSRSTruSurround>},
    {14, &Strings::AudioMenuSSTruVolume, K::OffOn, {}, Bind<&W::OnGetSSTruVolume, &W::OnSetSSTruVolume>},
    {15, &Strings::AudioMenuSSTruSurround, K::OffOn, {}, Bind<&W::OnGetSSTruSurround, &W::OnSetSSTruSurround>},
    {16, &Strings::SID_MTS, K::TextList, DigitalPreferenceItems,
     Bind<&W::OnGetDigitalPreference, &W::OnSetDigitalPreference>},
    {17, &Strings::SID_LIP_SYNC, K::Slider, {}, Bind<&W::OnGetLipSync, &W::OnSetLipSync>, 3},
    {18, nullptr, K::TextList, MuteItems, Bind<&W::OnGetMute, &W::OnSetMute>},
    {19, &OptionTexts::HdmiOutput, K::TextList, HDMIAudioOutputItems,
     Bind<&W::OnGetHDMIAudioOutput, &W::OnSetHDMIAudioOutput>},
};

}  // namespace

AudioModule::AudioModule(RuziRiv::Wrapper* settings)
{
    Build(ModuleIdByte, settings, OptionCount, Rows);
}

}  // namespace OptionDatabase
