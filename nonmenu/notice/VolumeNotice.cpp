/*
 * Changes the volume or the mute state through the settings facade and writes the outcome on a
 * text line that the caller passes in.
 */
#include "nonmenu/notice/VolumeNotice.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/Timer.h"
#include "kit/views/Text.h"
#include "resources/strings/Strings.h"

namespace NonMenuSystem::VolumeNotice {

void Step(Views::Text& line, int32_t keyCode, Steps steps)
{
    ::Wrapper::Wrapper& settings = MainApp::Facade();
    int32_t volume = settings.OnGetVolume();
    // Any other code counts as volume down, so the caller has to filter the keys.
    const bool up = keyCode == Core::KEY_VOLUME_UP;
    if (steps == Steps::Within0To100) {
        if (up && volume < 100)
            ++volume;
        else if (!up && volume > 0)
            --volume;
        settings.OnSetVolume(volume);
    } else if (volume >= 1 && volume <= 99) {
        volume += up ? 1 : -1;
        settings.OnSetVolume(volume);
    }
    // The volume the set keeps: a change it could not write is taken back.
    volume = settings.OnGetVolume();
    line.OnSetString(OptionDatabase::TextOf(Strings::SID_VOLUME) + ": " + Kit::String::FromInt(volume));
    line.OnSetVisible(true);
}

void Hide(Views::Text& line, Core::Timer& timer)
{
    // Stopping the timer keeps it from firing later on a line that may by then show something new.
    timer.OnSetEnabled(false);
    line.OnSetVisible(false);
}

void ToggleMute(Views::Text& line, Core::Timer& timer)
{
    ::Wrapper::Wrapper& settings = MainApp::Facade();
    // The stored mute state decides, not the line, so a press after the line has timed out still
    // ends the mute.
    if (settings.OnGetMute()) {
        Hide(line, timer);
        settings.OnSetMute(0);
        return;
    }
    line.OnSetString(OptionDatabase::TextOf(Strings::SID_MUTE_FULL));
    line.OnSetVisible(true);
    timer.Restart();
    settings.OnSetMute(1);
}

}  // namespace NonMenuSystem::VolumeNotice
