#pragma once

#include "menus/third/ThirdMenu.h"

namespace MenuSystem {

// "Advanced Sound Settings" (below SOUND): voice enhancement and dynamic
// bass boost, changed in place; a change ends muting. The hidden page
// gesture opens the "Audyssey EQ" page from any row.
class AdvancedSoundSettingsMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, AdvancedSoundSettingsMenu, ThirdMenu)
public:
    enum Row { VoiceEnhancement, DynamicBassBoost, RowCount };

    AdvancedSoundSettingsMenu();

    // The gesture before anything else; every other key as the page's.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // Opens "Audyssey EQ" one level down, remembering this page's row.
    void ShowAudEQMenu(Kit::XObject* sender = nullptr);
    void ExitMuteState(Kit::XObject* sender);
};

// "Audyssey EQ": the one hidden equaliser switch, changed in place; a change
// ends muting.
class AudysseyEQMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, AudysseyEQMenu, ThirdMenu)
public:
    enum Row { AudysseyEQ, RowCount };

    AudysseyEQMenu();

    void ExitMuteState(Kit::XObject* sender);
};

}  // namespace MenuSystem
