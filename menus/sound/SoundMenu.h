#pragma once

#include "menus/third/ThirdMenu.h"

namespace MenuSystem {

// The SOUND page: MTS, balance, bass and treble, the way to the advanced
// sound settings, dynamic volume and dynamic range control, each changed in
// place. Dynamic volume and dynamic range control are never on together
// after a change made here; any change ends muting. Dynamic range control is
// greyed where the programme's sound cannot use it (an analogue channel, an
// input other than HDMI, DVI or the media player, audio that is not Dolby
// Digital or Dolby Digital Plus).
class SoundMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, SoundMenu, ThirdMenu)
public:
    enum Row { Mts, Balance, Bass, Treble, AdvancedSettings, DynamicVolume, DynamicRangeControl, RowCount };

    SoundMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The rows' OnValueChanged, after the row wrote its option.
    void UpdateSoundSettings(Kit::XObject* sender);

private:
    // Whether the programme's sound can use dynamic range control.
    static bool CanUseRangeControl();
};

// Ends muting: what every sound page does after a change.
void ExitMuteState();

}  // namespace MenuSystem
