#pragma once

#include "kit/views/Image.h"
#include "nonmenu/system/VolumeMuteBar.h"

namespace NonMenuSystem {

// The volume bar shown while an HDMI-CEC amplifier plays the sound: the
// amplifier changes its own volume on the key, so the bar shows no level,
// only a plus or minus arrow for the last volume key.
class AmplifierVolumeBar : public VolumeMuteBar {
    KIT_CLASS(NonMenuSystem, AmplifierVolumeBar, VolumeMuteBar)
public:
    AmplifierVolumeBar();

    // Volume up shows the plus arrow, volume down the minus arrow, each
    // restarting the time-out; the mute key goes back to the subsystem.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The speaker at x 7, the caption 12 pixels after it, the arrow at the
    // right edge.
    void Refresh() override;

    Kit::Ref<Views::Image> SpeakerImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> ArrowImage {this, Kit::New<Views::Image>()};
};

}  // namespace NonMenuSystem
