#pragma once

#include "facade/widgets/Button.h"
#include "media/player/MediaPlayerDialogs.h"

namespace MediaPlayer {

// "Device Information": the name and IP address of the medium being browsed;
// a USB medium shows its name alone. It closes after a minute.
class DmsDeviceInfo : public MediaPlayerDialogTemplate {
    KIT_CLASS(MediaPlayer, DmsDeviceInfo, MediaPlayerDialogTemplate)
public:
    static constexpr int32_t InfoTimeOut = 60000;

    DmsDeviceInfo();

    // Reads the current medium's record from the media service and shows
    // "Back" on the help bar.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    Kit::Ref<RuziRiv::Button> NameLabel {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> IpLabel {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> NameValue {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> IpValue {this, Kit::New<RuziRiv::Button>()};
};

}  // namespace MediaPlayer
