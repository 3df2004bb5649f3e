#include "recording/dialogs/VolumeNotice.h"

#include "facade/ruziriv/Wrapper.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/Timer.h"
#include "kit/views/Text.h"
#include "recording/record/TimerSave.h"
#include "resources/strings/Strings.h"

namespace Record::VolumeNotice {

void Step(Views::Text& line, int32_t keyCode)
{
    RuziRiv::Wrapper& settings = *MainApp::Wrapper.Get();
    int32_t volume = settings.OnGetVolume();
    if (volume >= 1 && volume <= 99) {
        volume += keyCode == Core::KEY_VOLUME_UP ? 1 : -1;
        settings.OnSetVolume(volume);
    }
    line.OnSetString(Text(Strings::SID_VOLUME) + ": " + Kit::String::FromInt(volume));
    line.OnSetVisible(true);
}

void Hide(Views::Text& line, Core::Timer& timer)
{
    timer.OnSetEnabled(false);
    line.OnSetVisible(false);
}

void ToggleMute(Views::Text& line, Core::Timer& timer)
{
    RuziRiv::Wrapper& settings = *MainApp::Wrapper.Get();
    if (settings.OnGetMute()) {
        Hide(line, timer);
        settings.OnSetMute(0);
        return;
    }
    line.OnSetString(Text(Strings::SID_MUTE_FULL));
    line.OnSetVisible(true);
    timer.Restart();
    settings.OnSetMute(1);
}

}  // namespace Record::VolumeNotice
