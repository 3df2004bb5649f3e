#include "menus/classic/ClassicAudioMenus.h"

#include "core/structures/ChannelData.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "menus/classic/ClassicMainMenu.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "platform/velk/VelkSource.h"
#include "resources/strings/Strings.h"

#include <array>

namespace MenuSystem {

namespace {

using namespace OptionDatabase;
using enum RowKind;

enum AudioLine : int32_t {
    EffectLine = 1,
    HdmiOutputLine = 2,
    FirstEffectRow = 3,
    SecondEffectRow = 4,
    AnalogPreferenceLine = 6,
    DigitalPreferenceLine = 7,
    MutePreferenceLine = 8,
    DolbyDrcLine = 9,
    AutoVolumeLine = 10,
    LipSyncLine = 11,
};

const std::array<RowEntry, 13> AudioRows {{
    {&Strings::AudioMenuEffect, nullptr, Value, None, OPTION_TYPE_AUDIO_EFFECT},
    {&Strings::AudioMenuHDMIOutput, nullptr, Value, None, OPTION_TYPE_HDMI_AUDIO_OUTPUT},
    {&Strings::AudioMenuBassTreble, nullptr, Navigation, {&ClassicTrebleBassMenu::ClassOf}, 0},
    {&Strings::AudioMenuEqualizer, nullptr, Value, None, OPTION_TYPE_EQUALIZER},
    {&Strings::AudioMenuOpticalOut, nullptr, Value, None, OPTION_TYPE_SPDIF_FORMAT},
    {&Strings::AudioMenuAnalogPreference, nullptr, Value, None, OPTION_TYPE_MTS},
    {&Strings::AudioMenuDigitalPreference, nullptr, Value, None, OPTION_TYPE_DIGITAL_PREFERENCE},
    {&Strings::AudioMenuMutePreference, nullptr, Value, None, OPTION_TYPE_MUTE_PREFERENCE},
    {&Strings::AudioMenuDolbyDRC, nullptr, Value, None, RuziRiv::OPTION_TYPE_DYNAMIC_RANGE_CONTROL},
    {&Strings::AudioMenuAVLSet, nullptr, Value, None, OPTION_TYPE_AUTO_VOLUME_LEVEL},
    {&Strings::SID_LIP_SYNC, nullptr, SliderInPlace, None, OPTION_TYPE_LIP_SYNC},
    {&Strings::Balance, nullptr, SliderInPlace, None, OPTION_TYPE_BALANCE},
    {&Strings::AudioMenuResetAudio,
     nullptr,
     Dialog,
     {&NonMenuSystem::ConfirmMultiOptionDialog::ClassOf},
     NonMenuSystem::ConfirmTypeResetAudio},
}};

// Rows 3 and 4 for an audio effect: index 1 to 3 by the effect, 0 for any
// other effect.
struct EffectRows {
    RowEntry Third;
    RowEntry Fourth;
};

const std::array<EffectRows, 4> EffectTable {{
    {{&Strings::AudioMenuBassTreble, nullptr, Navigation, {&ClassicTrebleBassMenu::ClassOf}, 0},
     {&Strings::AudioMenuEqualizer, nullptr, Value, None, OPTION_TYPE_EQUALIZER}},
    {{&Strings::AudioMenuDynamicVolume, nullptr, Value, None, OPTION_TYPE_DYNAMIC_VOLUME},
     {&Strings::AudioMenuAEQ, nullptr, Value, None, OPTION_TYPE_AUDYSSEY_EQ}},
    {{&Strings::AudioMenuLevelSet, nullptr, Value, None, OPTION_TYPE_SRS_TRUVOLUME},
     {&Strings::AdvancedAudioTruSurround, nullptr, Value, None, OPTION_TYPE_SRS_TRUSURROUND}},
    {{&Strings::AudioMenuSSTruVolume, nullptr, Value, None, OPTION_TYPE_SS_TRUVOLUME},
     {&Strings::AudioMenuSSTruSurround, nullptr, Value, None, OPTION_TYPE_SS_TRUSURROUND}},
}};

const std::array<RowEntry, 2> TrebleBassRows {{
    {&Strings::SID_TREBLE, nullptr, SliderInPlace, None, OPTION_TYPE_TREBLE},
    {&Strings::SID_BASS, nullptr, SliderInPlace, None, OPTION_TYPE_BASS},
}};

}  // namespace

ClassicAudioMenu::ClassicAudioMenu()
{
    BuildRows(AudioRows);
    OnSetPrevState(&ClassicMainMenu::ClassOf());
    SetTitle(&Strings::SID_AUDIO);
}

bool ClassicAudioMenu::ShowsDigitalChannel()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t type = settings.GetSourceType(settings.GetCurrentSource(0));
    if (type != VELK_SOURCE_TYPE_RF_TUNER && type != VELK_SOURCE_TYPE_RF_DIGITAL)
        return false;
    Structures::ChannelData* channel = settings.GetCurrentChannelInfo();
    return channel && channel->IsDigital;
}

void ClassicAudioMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    for (int32_t line : {EffectLine, MutePreferenceLine, DolbyDrcLine, AutoVolumeLine, LipSyncLine})
        RemoveRow(Row(line));
    if (!MainApp::Settings().IsZornTAVIK2())
        RemoveRow(Row(HdmiOutputLine));
    RemoveRow(Row(ShowsDigitalChannel() ? AnalogPreferenceLine : DigitalPreferenceLine));
    ClassicSubMenu::Initialize(parameter);
}

void ClassicAudioMenu::LoadSettings()
{
    const int32_t effect = MainApp::Settings().OnGetAudioEffect();
    const EffectRows& rows = EffectTable[effect >= 1 && effect <= 3 ? static_cast<size_t>(effect) : 0];
    for (const auto& [line, entry] :
         {std::pair {FirstEffectRow, rows.Third}, std::pair {SecondEffectRow, rows.Fourth}}) {
        ClassicSubMenuItem* row = Row(line);
        if (!row)
            continue;
        row->CaptionText = entry.Caption;
        row->OnSetText(OptionDatabase::TextOf(entry.Caption));
        SetRowKind(row, entry.Kind, entry.Target, entry.Option);
    }
    ClassicSubMenu::LoadSettings();
}

ClassicTrebleBassMenu::ClassicTrebleBassMenu()
{
    BuildRows(TrebleBassRows);
    OnSetItemsNum(2);
    OnSetMenuLevel(3);
    OnSetPrevState(&ClassicAudioMenu::ClassOf());
    SetTitle(&Strings::SID_AUDIO, &Strings::AudioMenuBassTreble);
}

}  // namespace MenuSystem
