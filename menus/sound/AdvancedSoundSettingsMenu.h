#pragma once

#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/third/ThirdMenu.h"

namespace MenuSystem {

// "Advanced Sound Settings" (below SOUND): voice enhancement and dynamic
// bass boost, changed in place; a change ends muting. The hidden page
// gesture opens the "Audyssey EQ" page from any row.
class AdvancedSoundSettingsMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, AdvancedSoundSettingsMenu, ThirdMenu)
public:
    AdvancedSoundSettingsMenu();

    // The gesture before anything else; every other key as the page's.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // Opens "Audyssey EQ" one level down, remembering this page's row.
    void ShowAudEQMenu(Kit::XObject* sender = nullptr);
    void ExitMuteState(Kit::XObject* sender);

    Kit::Ref<SubMenuItemValueSelect> VoiceEnhancement {this, Kit::New<SubMenuItemValueSelect>()};
    Kit::Ref<SubMenuItemValueSelect> DynamicBassBoost {this, Kit::New<SubMenuItemValueSelect>()};
};

// "Audyssey EQ": the one hidden equaliser switch, changed in place; a change
// ends muting.
class AudysseyEQMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, AudysseyEQMenu, ThirdMenu)
public:
    AudysseyEQMenu();

    void ExitMuteState(Kit::XObject* sender);

    Kit::Ref<SubMenuItemValueSelect> AudysseyEQ {this, Kit::New<SubMenuItemValueSelect>()};
};

}  // namespace MenuSystem
