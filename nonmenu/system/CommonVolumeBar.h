#pragma once

#include "facade/widgets/Progress.h"
#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "nonmenu/system/VolumeMuteBar.h"

namespace NonMenuSystem {

// The TV's volume bar: the speaker, the caption, the level as a number and a
// slider stepped by the volume keys, which writes every step straight into
// the volume setting through the option's bound property.
class CommonVolumeBar : public VolumeMuteBar {
    KIT_CLASS(NonMenuSystem, CommonVolumeBar, VolumeMuteBar)
public:
    CommonVolumeBar();

    // Volume keys step the slider (and so the volume) and restart the
    // time-out; the mute key goes back to the subsystem, which opens the mute
    // bar; everything else as the base.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Loads the slider option: its caption, range, step and current value.
    // Without a record the bar keeps its constructor texts.
    void OnSetOptionType(int32_t option) override;
    // The caption, value text and slider in a row after the speaker.
    void Refresh() override;

    // The slider's value-changed slot: restarts the time-out, shows the value
    // and writes it to the option's bound property.
    void DoVolumeChanged(Kit::XObject* sender = nullptr);

    Kit::Ref<RuziRiv::ProgressZorn> Slider {this, Kit::New<RuziRiv::ProgressZorn>()};
    Kit::Ref<Views::Text> ValueText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> SpeakerImage {this, Kit::New<Views::Image>()};
};

}  // namespace NonMenuSystem
