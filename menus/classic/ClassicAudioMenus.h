#pragma once

#include "menus/classic/ClassicSubMenu.h"

#include <cstdint>

namespace MenuSystem {

// The Audio item's sub-menu: the HDMI audio output, two rows that follow the
// chosen audio effect, the optical output, the analogue or digital
// preference (by what the main picture shows), balance and the audio reset.
class ClassicAudioMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicAudioMenu, ClassicSubMenu)
public:
    enum Line : int32_t {
        EffectLine = 1,
        HdmiOutputLine,
        FirstEffectLine,
        SecondEffectLine,
        OpticalOutLine,
        AnalogPreferenceLine,
        DigitalPreferenceLine,
        MutePreferenceLine,
        DolbyDrcLine,
        AutoVolumeLine,
        LipSyncLine,
        BalanceLine,
        ResetAudioLine,
        LineCount = ResetAudioLine
    };

    ClassicAudioMenu();
    // Leaves out, in this order, the audio effect, mute preference, Dolby
    // DRC, auto volume level and lip sync rows, the HDMI output where the
    // product has none, then the preference that does not apply.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Sets the two effect rows by the audio effect, then reads every row.
    void LoadSettings() override;

    // Whether the main window shows a digital channel of a tuner.
    static bool ShowsDigitalChannel();
};

// Treble and bass, stepped in place.
class ClassicTrebleBassMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicTrebleBassMenu, ClassicSubMenu)
public:
    enum Line : int32_t { TrebleLine = 1, BassLine, LineCount = BassLine };

    ClassicTrebleBassMenu();
};

}  // namespace MenuSystem
