#pragma once

#include "kit/views/Image.h"
#include "nonmenu/system/VolumeMuteBar.h"

#include <cstdint>

namespace NonMenuSystem {

// The TV's mute bar: the mute key steps the mute option (not muted, muted)
// and writes it at once; the bar shows the mute image and the option's text,
// and closes when the mute is switched off again.
class CommonMuteBar : public VolumeMuteBar {
    KIT_CLASS(NonMenuSystem, CommonMuteBar, VolumeMuteBar)
public:
    CommonMuteBar();

    // The mute key toggles and restarts the time-out; a volume key goes back
    // to the subsystem, which opens the volume bar; everything else as the
    // base.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Loads the option's item (MuteIndex) and text; item 1 shows the half
    // mute image, item 2 the full one.
    void OnSetOptionType(int32_t option) override;
    // The image at the left edge, the caption after it.
    void Refresh() override;

    // Steps MuteIndex with wrap-around, writes the setting, shows the item's
    // text and the mute image; closes the bar at item 0.
    void ToggleMute();

    int32_t OnGetMuteIndex() { return MuteIndex; }
    void OnSetMuteIndex(int32_t index) { MuteIndex = index; }

    int32_t MuteIndex = 0;
    int32_t ItemCount = 0;
    Kit::Ref<Views::Image> MuteImage {this, Kit::New<Views::Image>()};
};

}  // namespace NonMenuSystem
