#pragma once

#include <cstdint>

namespace Core {
class Timer;
}
namespace Views {
class Text;
}

// The volume line the recording lists show in their banner. The volume keys
// change the volume only between 1 and 99 (at 0 and at 100 they show it and
// leave it); the mute key shows "Mute" until the line's timer hides it, and
// a second press takes it away at once.
namespace Record::VolumeNotice {

// Steps the volume for a volume key and shows it on `line`; the caller
// restarts the timer that hides it.
void Step(Views::Text& line, int32_t keyCode);
void Hide(Views::Text& line, Core::Timer& timer);
void ToggleMute(Views::Text& line, Core::Timer& timer);

}  // namespace Record::VolumeNotice
