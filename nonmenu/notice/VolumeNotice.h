#pragma once

#include <cstdint>

namespace Core {
class Timer;
}
namespace Views {
class Text;
}

// The volume line that full-screen forms (the guide, the media players, the
// recording lists) show in their banner while they keep the volume and mute
// keys to themselves. A volume key shows "Volume: n"; the mute key shows
// "Mute" until the line's timer hides it, and a second press takes it away at
// once.
namespace NonMenuSystem::VolumeNotice {

// How the volume keys step the volume.
enum class Steps {
    // Only between 1 and 99: at 0 and at 100 the key shows the volume and
    // leaves it.
    Inside1To99,
    // Up to 100 and down to 0; the value is written back even at an end.
    Within0To100,
};

// Steps the volume for a volume key and shows it on `line`; the caller
// restarts the timer that hides it.
void Step(Views::Text& line, int32_t keyCode, Steps steps = Steps::Inside1To99);
void Hide(Views::Text& line, Core::Timer& timer);
void ToggleMute(Views::Text& line, Core::Timer& timer);

}  // namespace NonMenuSystem::VolumeNotice
