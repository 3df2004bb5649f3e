#include "menus/sound/SoundMenu.h"

#include "core/structures/RefInt.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "kit/runtime/ClassRegistry.h"
#include "menus/sound/AdvancedSoundSettingsMenu.h"
#include "platform/velk/VelkSource.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MenuSystem {

namespace {

// The audio service types of Dolby Digital and Dolby Digital Plus.
constexpr int32_t AudioDolbyDigital = 3;
constexpr int32_t AudioDolbyDigitalPlus = 4;

constexpr const char* QuickMenuClassName = "QuickMenu::QuickMenu";

}  // namespace

void ExitMuteState()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    if (settings.OnGetMute())
        settings.OnSetMute(0);
}

SoundMenu::SoundMenu()
{
    const Kit::SlotValue update = Kit::SlotOf(this, &SoundMenu::UpdateSoundSettings);
    AddRow(Mts.Get(), Strings::SID_MTS, OptionDatabase::OPTION_TYPE_MTS)->OnValueChanged = update;
    AddRow(Balance.Get(), Strings::SID_BALANCE, OptionDatabase::OPTION_TYPE_BALANCE)->OnValueChanged = update;
    AddRow(Bass.Get(), Strings::SID_BASS, OptionDatabase::OPTION_TYPE_BASS)->OnValueChanged = update;
    AddRow(Treble.Get(), Strings::SID_TREBLE, OptionDatabase::OPTION_TYPE_TREBLE)->OnValueChanged = update;
    AddRow(AdvancedSettings.Get(), Strings::SID_ADVANCED_AUDIO_SETTINGS, 0, &AdvancedSoundSettingsMenu::ClassOf());
    AddRow(DynamicVolume.Get(), Strings::SID_DYNAMIC_VOLUME, OptionDatabase::OPTION_TYPE_DYNAMIC_VOLUME)
        ->OnValueChanged = update;
    AddRow(DynamicRangeControl.Get(), Strings::SID_DYNAMIC_RANGE_CONTROL, RuziRiv::OPTION_TYPE_DYNAMIC_RANGE_CONTROL)
        ->OnValueChanged = update;
    OnSetFocus(Mts);
    OnSetItemsNum(7);
    OnSetWinID(WinIDs::WIN_ID_SoundMenu);
    SetCaption(Strings::SID_SOUND);
}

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
    if (OnGetFromQuickMenu())
        if (const Kit::Class* quickMenu = Kit::FindClass(QuickMenuClassName))
            OnSetPrevState(quickMenu);
    DynamicRangeControl->OnSetIsDisabled(!CanUseRangeControl());
}

void SoundMenu::UpdateSoundSettings(Kit::XObject* sender)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    if (sender == DynamicVolume.Get()) {
        if (settings.OnGetDynamicVolume())
            settings.OnSetDynamicRangeControl(0);
        LoadSettings();
    } else if (sender == DynamicRangeControl.Get()) {
        if (settings.OnGetDynamicRangeControl())
            settings.OnSetDynamicVolume(0);
        LoadSettings();
    }
    ExitMuteState();
}

}  // namespace MenuSystem
