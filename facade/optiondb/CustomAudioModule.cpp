/*
 * Defines the product's sound options as a table and adds run-time code for one of them, the audio
 * selection. Its Initialize handler looks at the current source and channel, then sets the
 * caption, setting, item count and texts of the record to suit. Its GetData handler later delivers
 * one item at a time from those texts. The two meet in AudioTexts and in the record's Num, so
 * Initialize has to run again after a change of reception before the items are right.
 */
#include "facade/optiondb/CustomAudioModule.h"

#include "facade/optionids/RuziRivOptionTypes.h"
#include "resources/strings/Strings.h"

#include <algorithm>

namespace RuziRiv {

namespace {

using namespace ::OptionDatabase;
using W = Wrapper;
using K = OptionKind;

// Unmuted shows nothing.
constexpr OptionItem MuteItems[] = {{nullptr, 0}, {&OptionTexts::HalfMute, 1}, {&OptionTexts::Mute, 2}};
constexpr OptionItem AmplifierMuteItems[] = {{nullptr, 0}, {&OptionTexts::AmplifierMute, 1}};
constexpr OptionItem SpeakerPreferenceItems[] = {{&OptionTexts::TVSpeakers, 0}, {&OptionTexts::Amplifier, 1}};
constexpr OptionItem AnalogAudioItems[] = {{&OptionTexts::Mono, 0}, {&OptionTexts::Stereo, 1}, {&OptionTexts::SAP, 2}};

// Taken with IndexOf and not with Row, so the module byte of this id is not checked here.
constexpr int32_t MTSKeyIndex = IndexOf(OPTION_TYPE_MTS_KEY);

// The rows whose option ids have no named constant.
constexpr int32_t MuteRow = 0;

// The row of an option of this module: an id of another module does not
// compile.
consteval int32_t Row(int32_t id)
{
    return RowOf(CustomAudioModule::ModuleIdByte, id);
}

constexpr OptionRow Rows[] = {
    {MuteRow, nullptr, K::TextList, MuteItems, Bind<&W::OnGetMute, &W::OnSetMute>},
    {Row(OPTION_TYPE_VOICE_ENHANCEMENT),
     &Strings::SID_VOICE_ENHANCEMENT,
     K::OffOn,
     {},
     Bind<&W::OnGetVoiceEnhancement, &W::OnSetVoiceEnhancement>},
    {Row(OPTION_TYPE_DYNAMIC_BASS_BOOST),
     &Strings::SID_DYNAMIC_BASS_BOOST,
     K::OffLowHigh,
     {},
     Bind<&W::OnGetDynamicBassBoost, &W::OnSetDynamicBassBoost>},
    {Row(OPTION_TYPE_DYNAMIC_RANGE_CONTROL),
     &Strings::SID_DYNAMIC_RANGE_CONTROL,
     K::OffOn,
     {},
     Bind<&W::OnGetDynamicRangeControl, &W::OnSetDynamicRangeControl>},
    {Row(OPTION_TYPE_AMPLIFIER_VOLUME),
     &Strings::SID_AMPLIFIER_VOLUME,
     K::Slider,
     {},
     Bind<&W::OnGetAmplifierVolume, &W::OnSetAmplifierVolume>},
    {Row(OPTION_TYPE_AMPLIFIER_MUTE), nullptr, K::TextList, AmplifierMuteItems,
     Bind<&W::OnGetAmplifierMute, &W::OnSetAmplifierMute>},
    {Row(OPTION_TYPE_QUICK_SPEAKER_PREFERENCE), &Strings::SID_SPEAKER_PREFERENCE, K::TextList, SpeakerPreferenceItems,
     Bind<&W::OnGetQuickSpeakerPreference, &W::OnSetQuickSpeakerPreference>},
    {MTSKeyIndex, &Strings::SID_ANALOG_AUDIO, K::TextList, AnalogAudioItems, Bind<&W::OnGetMTSKey, &W::OnSetMTSKey>, 0,
     Handler<&CustomAudioModule::MTSKey_Initialize>, nullptr, nullptr, Handler<&CustomAudioModule::MTSKey_GetData>},
};
static_assert(RowsFit(Rows, CustomAudioModule::OptionCount), "the rows are in order and within the module's table");

}  // namespace

CustomAudioModule::CustomAudioModule(Wrapper* settings)
{
    Build(ModuleIdByte, settings, OptionCount, Rows);
    // The texts start as the analogue list, in line with the row's own caption, items and binding.
    for (size_t i = 0; i < std::size(AnalogAudioItems); ++i)
        AudioTexts[i] = TextOf(AnalogAudioItems[i].Text);
}

// Both branches set the caption, binding, count and texts, because the record may still hold the
// other branch's values from an earlier run.
void CustomAudioModule::MTSKey_Initialize(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record || !Settings)
        return;
    const bool tuner = Settings->IsTunerType(Settings->GetSourceType(Settings->GetCurrentSource(0)));
    // The order matters: the channel is looked at only for a tuner source, so an external input
    // gets the analogue list whatever the channel says.
    if (tuner && Settings->GetCurrentChannelInfo()->IsDigital) {
        record->Caption = &Strings::SID_DIGITAL_AUDIO;
        record->RefValue = Bind<&W::OnGetMTSKeyDigital, &W::OnSetMTSKeyDigital>(Settings.Get());
        // The middleware's count is kept within the 16 texts; a negative
        // count is no track.
        const int32_t tracks = std::min(Settings->HasAlternateAudio(), MaxAudioTracks);
        // With no track the list still has one entry, which carries the message: a count of 0 or
        // -1 gives Num 1, while 20 gives 16.
        if (tracks < 1) {
            record->Num = 1;
            AudioTexts[0] = TextOf(&OptionTexts::NoTrackAvailable);
        } else {
            record->Num = tracks;
            for (int32_t i = 0; i < tracks; ++i) {
                const Kit::String language = Settings->GetAudioServiceLang(i);
                // Only a code of exactly three characters is shown: "eng" stays, while "en" or an
                // empty text becomes the unknown text.
                AudioTexts[i] = language.Length() == 3 ? language : TextOf(&OptionTexts::UnknownAC3);
            }
        }
    } else {
        record->Caption = &Strings::SID_ANALOG_AUDIO;
        record->RefValue = Bind<&W::OnGetMTSKey, &W::OnSetMTSKey>(Settings.Get());
        record->Num = static_cast<int32_t>(std::size(AnalogAudioItems));
        for (int32_t i = 0; i < record->Num; ++i)
            AudioTexts[i] = TextOf(AnalogAudioItems[i].Text);
    }
    // Comes after both branches because the name is made from the caption they chose.
    record->Name = TextOf(record->Caption);
}

void CustomAudioModule::MTSKey_GetData(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record)
        return;
    auto* courier = Kit::New<OptionCourier>();
    // Texts past Num can be left over from a longer list, so the index is held below Num as well
    // as the array size. Out of range, the courier keeps its initial text but still carries the
    // index.
    if (record->Id >= 0 && record->Id < std::min(record->Num, MaxAudioTracks))
        courier->Text = AudioTexts[record->Id];
    courier->Value = record->Id;
    record->Courier = courier;
}

}  // namespace RuziRiv
