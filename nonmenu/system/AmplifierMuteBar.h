#pragma once

#include "kit/views/Image.h"
#include "nonmenu/system/VolumeMuteBar.h"

#include <cstdint>

namespace NonMenuSystem {

// The mute bar shown while an HDMI-CEC amplifier plays the sound: the
// amplifier mutes itself on the key, so the bar only shows the new state
// (read from the amplifier's mute option when it opens) and never writes
// the TV's mute setting.
class AmplifierMuteBar : public VolumeMuteBar {
    KIT_CLASS(NonMenuSystem, AmplifierMuteBar, VolumeMuteBar)
public:
    AmplifierMuteBar();

    // As the TV's mute bar: the mute key toggles, a volume key goes back to
    // the subsystem.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Loads the option's item (MuteIndex) and text.
    void OnSetOptionType(int32_t option) override;
    // The image at x 7, the caption 12 pixels after it.
    void Refresh() override;

    // Steps MuteIndex with wrap-around and shows the item's text; writes
    // nothing; closes the bar at item 0.
    void ToggleMute();

    int32_t OnGetMuteIndex() { return MuteIndex; }
    void OnSetMuteIndex(int32_t index) { MuteIndex = index; }

    int32_t MuteIndex = 0;
    int32_t ItemCount = 0;
    Kit::Ref<Views::Image> MuteImage {this, Kit::New<Views::Image>()};
};

}  // namespace NonMenuSystem
