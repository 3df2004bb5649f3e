/*
 * Builds the classic audio page and its treble and bass page from constant row tables. The
 * constructor creates all the rows; Initialize then removes those that do not apply before the
 * base class lays out the rest. LoadSettings rewrites the two effect rows to suit the current
 * audio effect and then lets the base read the values. Rows are addressed by their line names
 * throughout, so the tables and the Line enums must agree.
 */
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

namespace MenuSystem {

namespace {

using namespace OptionDatabase;
using enum ClassicRowKind;

// Targets are stored as the address of ClassOf, not its result, which lets the table be constexpr.
// The HDMI row has no string constant and gives its text as a literal instead. In a Dialog row the
// last field is the confirmation type, not an option type. The two effect rows repeat entry 0 of
// EffectTable as their starting state.
constexpr ClassicRow AudioRows[] = {
    {ClassicAudioMenu::EffectLine, &Strings::AudioMenuEffect, nullptr, Value, None, OPTION_TYPE_AUDIO_EFFECT},
    {ClassicAudioMenu::HdmiOutputLine, nullptr, "HDMI Output", Value, None, OPTION_TYPE_HDMI_AUDIO_OUTPUT},
    {ClassicAudioMenu::FirstEffectLine, &Strings::AudioMenuBassTreble, nullptr, Navigation,
     &ClassicTrebleBassMenu::ClassOf, 0},
    {ClassicAudioMenu::SecondEffectLine, &Strings::AudioMenuEqualizer, nullptr, Value, None, OPTION_TYPE_EQUALIZER},
    {ClassicAudioMenu::OpticalOutLine, &Strings::AudioMenuOpticalOut, nullptr, Value, None, OPTION_TYPE_SPDIF_FORMAT},
    {ClassicAudioMenu::AnalogPreferenceLine, &Strings::AudioMenuAnalogPreference, nullptr, Value, None,
     OPTION_TYPE_MTS},
    {ClassicAudioMenu::DigitalPreferenceLine, &Strings::AudioMenuDigitalPreference, nullptr, Value, None,
     OPTION_TYPE_DIGITAL_PREFERENCE},
    {ClassicAudioMenu::MutePreferenceLine, &Strings::AudioMenuMutePreference, nullptr, Value, None,
     OPTION_TYPE_MUTE_PREFERENCE},
    {ClassicAudioMenu::DolbyDrcLine, &Strings::AudioMenuDolbyDRC, nullptr, Value, None,
     RuziRiv::OPTION_TYPE_DYNAMIC_RANGE_CONTROL},
    {ClassicAudioMenu::AutoVolumeLine, &Strings::AudioMenuAVLSet, nullptr, Value, None, OPTION_TYPE_AUTO_VOLUME_LEVEL},
    {ClassicAudioMenu::LipSyncLine, &Strings::SID_LIP_SYNC, nullptr, SliderInPlace, None, OPTION_TYPE_LIP_SYNC},
    {ClassicAudioMenu::BalanceLine, &Strings::Balance, nullptr, SliderInPlace, None, OPTION_TYPE_BALANCE},
    {ClassicAudioMenu::ResetAudioLine, &Strings::AudioMenuResetAudio, nullptr, Dialog,
     &NonMenuSystem::ConfirmMultiOptionDialog::ClassOf, NonMenuSystem::ConfirmTypeResetAudio},
};
static_assert(RowsInPlace(AudioRows, ClassicAudioMenu::LineCount, 1), "each row stands where its name says");

// The two effect rows for an audio effect: index 1 to 3 by the effect, 0 for
// any other effect.
struct EffectRows {
    // The Index inside each row names the line that LoadSettings rewrites, so First has to carry
    // FirstEffectLine and Second SecondEffectLine.
    ClassicRow First;
    ClassicRow Second;
};

// The array index is the audio effect itself. A further effect needs both a new entry here and a
// wider range check in LoadSettings. Each entry must have a Caption, because LoadSettings does not
// copy the literal text field.
constexpr EffectRows EffectTable[] = {
    {{ClassicAudioMenu::FirstEffectLine, &Strings::AudioMenuBassTreble, nullptr, Navigation,
      &ClassicTrebleBassMenu::ClassOf, 0},
     {ClassicAudioMenu::SecondEffectLine, &Strings::AudioMenuEqualizer, nullptr, Value, None, OPTION_TYPE_EQUALIZER}},
    {{ClassicAudioMenu::FirstEffectLine, &Strings::AudioMenuDynamicVolume, nullptr, Value, None,
      OPTION_TYPE_DYNAMIC_VOLUME},
     {ClassicAudioMenu::SecondEffectLine, &Strings::AudioMenuAEQ, nullptr, Value, None, OPTION_TYPE_AUDYSSEY_EQ}},
    {{ClassicAudioMenu::FirstEffectLine, &Strings::AudioMenuLevelSet, nullptr, Value, None, OPTION_TYPE_SRS_TRUVOLUME},
     {ClassicAudioMenu::SecondEffectLine, &Strings::AdvancedAudioTruSurround, nullptr, Value, None,
      OPTION_TYPE_SRS_TRUSURROUND}},
    {{ClassicAudioMenu::FirstEffectLine, &Strings::AudioMenuSSTruVolume, nullptr, Value, None,
      OPTION_TYPE_SS_TRUVOLUME},
     {ClassicAudioMenu::SecondEffectLine, &Strings::AudioMenuSSTruSurround, nullptr, Value, None,
      OPTION_TYPE_SS_TRUSURROUND}},
};

constexpr ClassicRow TrebleBassRows[] = {
    {ClassicTrebleBassMenu::TrebleLine, &Strings::SID_TREBLE, nullptr, SliderInPlace, None, OPTION_TYPE_TREBLE},
    {ClassicTrebleBassMenu::BassLine, &Strings::SID_BASS, nullptr, SliderInPlace, None, OPTION_TYPE_BASS},
};
static_assert(RowsInPlace(TrebleBassRows, ClassicTrebleBassMenu::LineCount, 1), "each row stands where its name says");

}  // namespace

ClassicAudioMenu::ClassicAudioMenu()
{
    BuildRows(AudioRows);
    OnSetPrevState(&ClassicMainMenu::ClassOf());
    SetTitle(&Strings::SID_AUDIO);
}

// The answer is false for a source that is not a tuner and when there is no channel information.
// Initialize then keeps the analogue preference and removes the digital one.
bool ClassicAudioMenu::ShowsDigitalChannel()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t type = settings.GetSourceType(settings.GetCurrentSource(0));
    if (type != VELK_SOURCE_TYPE_RF_TUNER && type != VELK_SOURCE_TYPE_RF_DIGITAL)
        return false;
    Structures::ChannelData* channel = settings.GetCurrentChannelInfo();
    return channel && channel->IsDigital;
}

// Removal comes before the base Initialize, so the base starts with the final set of rows. Of the
// 13 rows built, five go in the loop and one preference goes by the channel, which leaves 7 with
// the HDMI output and 6 without it.
void ClassicAudioMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    for (int32_t line : {EffectLine, MutePreferenceLine, DolbyDrcLine, AutoVolumeLine, LipSyncLine})
        RemoveRow(Row(line));
    if (!MainApp::Settings().IsZornTAVIK2())
        RemoveRow(Row(HdmiOutputLine));
    RemoveRow(Row(ShowsDigitalChannel() ? AnalogPreferenceLine : DigitalPreferenceLine));
    ClassicSubMenu::Initialize(parameter);
}

// Effect 2, for example, turns the two rows into SRS_TRUVOLUME and SRS_TRUSURROUND, while 0 or 5
// falls back to entry 0 with bass/treble and the equalizer. The kind is set along with the caption
// because the first row is a link to a page in entry 0 and a value in the others. The base call
// must come last, so that it reads the options just assigned.
void ClassicAudioMenu::LoadSettings()
{
    const int32_t effect = MainApp::Settings().OnGetAudioEffect();
    const EffectRows& rows = EffectTable[effect >= 1 && effect <= 3 ? static_cast<size_t>(effect) : 0];
    for (const ClassicRow& entry : {rows.First, rows.Second}) {
        ClassicSubMenuItem* row = Row(entry.Index);
        if (!row)
            continue;
        row->CaptionText = entry.Caption;
        row->OnSetText(OptionDatabase::TextOf(entry.Caption));
        SetRowKind(row, entry.Kind, entry.Target, entry.Option);
    }
    ClassicSubMenu::LoadSettings();
}

// Level 3 places this page below the audio page, which is also where going back leads.
ClassicTrebleBassMenu::ClassicTrebleBassMenu()
{
    BuildRows(TrebleBassRows);
    OnSetMenuLevel(3);
    OnSetPrevState(&ClassicAudioMenu::ClassOf());
    SetTitle(&Strings::SID_AUDIO, &Strings::AudioMenuBassTreble);
}

}  // namespace MenuSystem
