/*
 * Builds the sound page, keeps dynamic volume and dynamic range control from being on together,
 * and ends muting after a change. The constructor gives one slot to the rows that change a value;
 * the slot tells by the sender whether the partner setting must be switched off. Initialize
 * decides from the source, the channel and the audio service whether range control is usable. The
 * free function ExitMuteState is shared with the advanced pages.
 */
#include "menus/sound/SoundMenu.h"

#include "core/structures/RefInt.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "kit/runtime/ClassRegistry.h"
#include "menus/rows/AdjustItemSlider.h"
#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/sound/AdvancedSoundSettingsMenu.h"
#include "platform/velk/VelkSource.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MenuSystem {

namespace {

// The audio service types of Dolby Digital and Dolby Digital Plus.
constexpr int32_t AudioDolbyDigital = 3;
constexpr int32_t AudioDolbyDigitalPlus = 4;

// Looked up by name at run time, so this page needs no header of the quick menu.
constexpr const char* QuickMenuClassName = "QuickMenu::QuickMenu";

constexpr PageRow SoundRows[] = {
    {SoundMenu::Mts, RowKind::Select, &Strings::SID_MTS, OptionDatabase::OPTION_TYPE_MTS, nullptr},
    {SoundMenu::Balance, RowKind::Slider, &Strings::SID_BALANCE, OptionDatabase::OPTION_TYPE_BALANCE, nullptr},
    {SoundMenu::Bass, RowKind::Slider, &Strings::SID_BASS, OptionDatabase::OPTION_TYPE_BASS, nullptr},
    {SoundMenu::Treble, RowKind::Slider, &Strings::SID_TREBLE, OptionDatabase::OPTION_TYPE_TREBLE, nullptr},
    {SoundMenu::AdvancedSettings, RowKind::Link, &Strings::SID_ADVANCED_AUDIO_SETTINGS, 0,
     &AdvancedSoundSettingsMenu::ClassOf},
    {SoundMenu::DynamicVolume, RowKind::Select, &Strings::SID_DYNAMIC_VOLUME,
     OptionDatabase::OPTION_TYPE_DYNAMIC_VOLUME, nullptr},
    {SoundMenu::DynamicRangeControl, RowKind::Select, &Strings::SID_DYNAMIC_RANGE_CONTROL,
     RuziRiv::OPTION_TYPE_DYNAMIC_RANGE_CONTROL, nullptr},
};
static_assert(RowsInPlace(SoundRows, SoundMenu::RowCount), "each row stands where its name says");

}  // namespace

// Writes the setting only while muting is on, so a change made with the sound on causes no mute
// write.
void ExitMuteState()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    if (settings.OnGetMute())
        settings.OnSetMute(0);
}

SoundMenu::SoundMenu()
{
    BuildRows(SoundRows);
    // Every row that changes a setting in place tells the page.
    const Kit::SlotValue update = Kit::SlotOf(this, &SoundMenu::UpdateSoundSettings);
    // The typed RowAt is used as a test here: a Select row takes the first branch, a slider the
    // second, and the link to the advanced settings matches neither and gets no slot.
    for (int32_t row = 0; row < RowCount; ++row) {
        if (auto* select = RowAt<SubMenuItemValueSelect>(row))
            select->OnValueChanged = update;
        else if (auto* slider = RowAt<AdjustItemSliderSelect>(row))
            slider->OnValueChanged = update;
    }
    OnSetWinID(WinIDs::WIN_ID_SoundMenu);
    SetCaption(Strings::SID_SOUND);
}

// Two conditions must hold: the source can carry such sound, and the current audio service is of
// type 3 or 4. A DVI source with type 4 gives true, a VGA source gives false whatever its audio,
// and a tuner needs a digital channel as well. A missing channel or missing audio information
// counts as no.
bool SoundMenu::CanUseRangeControl()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t type = settings.GetSourceType(settings.GetCurrentSource(0));
    const bool tuner = type == VELK_SOURCE_TYPE_RF_TUNER || type == VELK_SOURCE_TYPE_RF_DIGITAL;
    if (tuner) {
        Structures::VirtualChannel* channel = settings.GetCurrentChannel();
        if (!channel || !settings.IsDigitalChannel(channel->Major, channel->Minor))
            return false;
    } else if (type != VELK_SOURCE_TYPE_AV_HDMI && type != VELK_SOURCE_TYPE_AV_DVI && type != VELK_SOURCE_TYPE_EXT) {
        return false;
    }
    RuziRiv::CurrentAudioServiceInfo* audio = settings.GetCurrentAudioServiceInfo(0);
    return audio && (audio->AudioType == AudioDolbyDigital || audio->AudioType == AudioDolbyDigitalPlus);
}

void SoundMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    // Opened from the quick menu, the page goes back there; if that class is not registered, the
    // previous state stays as it was.
    if (OnGetFromQuickMenu())
        if (const Kit::Class* quickMenu = Kit::FindClass(QuickMenuClassName))
            OnSetPrevState(quickMenu);
    RowAt(DynamicRangeControl)->OnSetIsDisabled(!CanUseRangeControl());
}

void SoundMenu::UpdateSoundSettings(Kit::XObject* sender)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // Only switching one on switches the other off. With range control on, turning dynamic volume
    // on sets range control to 0; turning dynamic volume off leaves range control alone. This
    // relies on the row having written its option before the slot runs.
    if (sender == RowAt(DynamicVolume)) {
        if (settings.OnGetDynamicVolume())
            settings.OnSetDynamicRangeControl(0);
        // The partner may have been changed behind its row, so the values are loaded again to show
        // it.
        LoadSettings();
    } else if (sender == RowAt(DynamicRangeControl)) {
        if (settings.OnGetDynamicRangeControl())
            settings.OnSetDynamicVolume(0);
        LoadSettings();
    }
    ExitMuteState();
}

}  // namespace MenuSystem
