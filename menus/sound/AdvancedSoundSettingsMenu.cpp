/*
 * Builds the advanced sound page and the equaliser page hidden below it, both from constant row
 * tables. Their value rows report changes to a slot that ends muting. The first page looks at each
 * event before its base does, and on the hidden gesture opens the second as its child; the second
 * names the first as its previous state.
 */
#include "menus/sound/AdvancedSoundSettingsMenu.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/sound/SoundMenu.h"
#include "menus/third/HiddenPageGesture.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MenuSystem {

namespace {

constexpr PageRow AdvancedSoundRows[] = {
    {AdvancedSoundSettingsMenu::VoiceEnhancement, RowKind::Select, &Strings::SID_VOICE_ENHANCEMENT,
     RuziRiv::OPTION_TYPE_VOICE_ENHANCEMENT, nullptr},
    {AdvancedSoundSettingsMenu::DynamicBassBoost, RowKind::Select, &Strings::SID_DYNAMIC_BASS_BOOST,
     RuziRiv::OPTION_TYPE_DYNAMIC_BASS_BOOST, nullptr},
};
static_assert(RowsInPlace(AdvancedSoundRows, AdvancedSoundSettingsMenu::RowCount),
              "each row stands where its name says");

constexpr PageRow AudysseyEQRows[] = {
    {AudysseyEQMenu::AudysseyEQ, RowKind::Select, &Strings::SID_AUDYSSEY_EQ, OptionDatabase::OPTION_TYPE_AUDYSSEY_EQ,
     nullptr},
};
static_assert(RowsInPlace(AudysseyEQRows, AudysseyEQMenu::RowCount), "each row stands where its name says");

}  // namespace

AdvancedSoundSettingsMenu::AdvancedSoundSettingsMenu()
{
    BuildRows(AdvancedSoundRows);
    // Both rows are Select rows, so the typed RowAt finds each of them; a row of another kind in
    // this list would need its own handling.
    for (Row row : {VoiceEnhancement, DynamicBassBoost})
        RowAt<SubMenuItemValueSelect>(row)->OnValueChanged =
            Kit::SlotOf(this, &AdvancedSoundSettingsMenu::ExitMuteState);
    OnSetWinID(WinIDs::WIN_ID_AdvancedSoundSettingsMenu);
    OnSetMenuLevel(4);
    OnSetPrevState(&SoundMenu::ClassOf());
    SetCaption(Strings::SID_ADVANCED_AUDIO_SETTINGS);
}

Kit::XObject* AdvancedSoundSettingsMenu::HandleEvent(Core::Event* event)
{
    // Answering this marks the event as handled, so the base never sees the key that completes the
    // gesture.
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

// A slot needs a member of the page, so this one only forwards to the function shared by the sound
// pages. The full qualification is needed because the plain name would find this member first.
void AdvancedSoundSettingsMenu::ExitMuteState(Kit::XObject*)
{
    ::MenuSystem::ExitMuteState();
}

AudysseyEQMenu::AudysseyEQMenu()
{
    BuildRows(AudysseyEQRows);
    RowAt<SubMenuItemValueSelect>(AudysseyEQ)->OnValueChanged = Kit::SlotOf(this, &AudysseyEQMenu::ExitMuteState);
    OnSetWinID(WinIDs::WIN_ID_AudEQMenu);
    // One level below its opener, which is at 4, so the two pages remember their focused rows
    // separately.
    OnSetMenuLevel(5);
    OnSetPrevState(&AdvancedSoundSettingsMenu::ClassOf());
    SetCaption(Strings::SID_AUDYSSEY_EQ);
}

void AudysseyEQMenu::ExitMuteState(Kit::XObject*)
{
    ::MenuSystem::ExitMuteState();
}

}  // namespace MenuSystem
