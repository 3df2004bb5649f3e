#include "menus/sound/AdvancedSoundSettingsMenu.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "menus/sound/SoundMenu.h"
#include "menus/third/HiddenPageGesture.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MenuSystem {

AdvancedSoundSettingsMenu::AdvancedSoundSettingsMenu()
{
    const Kit::SlotValue unmute = Kit::SlotOf(this, &AdvancedSoundSettingsMenu::ExitMuteState);
    AddRow(VoiceEnhancement.Get(), Strings::SID_VOICE_ENHANCEMENT, RuziRiv::OPTION_TYPE_VOICE_ENHANCEMENT)
        ->OnValueChanged = unmute;
    AddRow(DynamicBassBoost.Get(), Strings::SID_DYNAMIC_BASS_BOOST, RuziRiv::OPTION_TYPE_DYNAMIC_BASS_BOOST)
        ->OnValueChanged = unmute;
    OnSetFocus(VoiceEnhancement);
    OnSetItemsNum(2);
    OnSetWinID(WinIDs::WIN_ID_AdvancedSoundSettingsMenu);
    OnSetMenuLevel(4);
    OnSetPrevState(&SoundMenu::ClassOf());
    SetCaption(Strings::SID_ADVANCED_AUDIO_SETTINGS);
}

Kit::XObject* AdvancedSoundSettingsMenu::HandleEvent(Core::Event* event)
{
    if (IsHiddenPageGesture(event)) {
        ShowAudEQMenu();
        return this;
    }
    return ThirdMenu::HandleEvent(event);
}

void AdvancedSoundSettingsMenu::ShowAudEQMenu(Kit::XObject*)
{
    OpenChild(&AudysseyEQMenu::ClassOf(), 0);
}

void AdvancedSoundSettingsMenu::ExitMuteState(Kit::XObject*)
{
    ::MenuSystem::ExitMuteState();
}

AudysseyEQMenu::AudysseyEQMenu()
{
    AddRow(AudysseyEQ.Get(), Strings::SID_AUDYSSEY_EQ, OptionDatabase::OPTION_TYPE_AUDYSSEY_EQ)->OnValueChanged =
        Kit::SlotOf(this, &AudysseyEQMenu::ExitMuteState);
    OnSetFocus(AudysseyEQ);
    OnSetItemsNum(1);
    OnSetWinID(WinIDs::WIN_ID_AudEQMenu);
    OnSetMenuLevel(5);
    OnSetPrevState(&AdvancedSoundSettingsMenu::ClassOf());
    SetCaption(Strings::SID_AUDYSSEY_EQ);
}

void AudysseyEQMenu::ExitMuteState(Kit::XObject*)
{
    ::MenuSystem::ExitMuteState();
}

}  // namespace MenuSystem
