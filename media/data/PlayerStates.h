#pragma once

#include "facade/ruziriv/MediaSettings.h"

#include <cstdint>

namespace Media {

// A player's repeat mode in the media service's numbering, as the service,
// the lists and the player banners speak it.
namespace Repeat {
enum Mode : int16_t {
    Off = 1,
    All = 2,
    One = 7,
};

// The mode of a stored repeat choice; an unknown choice repeats nothing.
constexpr Mode OfChoice(int32_t choice)
{
    switch (choice) {
    case RuziRiv::RepeatChoice::All:
        return All;
    case RuziRiv::RepeatChoice::One:
        return One;
    default:
        return Off;
    }
}
}  // namespace Repeat

// The navigation state a playback reports and the play-state icons show.
namespace Nav {
enum State : int16_t {
    None = 0,
    Play = 1,
    Pause = 2,
    Forward = 3,
    Rewind = 4,
    Stop = 7,
    Stopped = 8,
    Previous = 10,
    Next = 12,
};
}  // namespace Nav

}  // namespace Media
