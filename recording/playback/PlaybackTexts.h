#pragma once

#include "kit/resources/Bitmap.h"
#include "kit/runtime/String.h"

#include <cstdint>

namespace Core {
class Event;
}

// What the players of recorded shows write and show alike: the disk path of
// a device, times, file sizes, the speed text and the state and repeat icons.
namespace Record::Playback {

// The play states of the middleware's recording player.
enum PlayState : int32_t {
    StateStop = 0,
    StatePause = 1,
    StatePlay = 2,
    StateFastForward = 3,
    StateSlowForward = 4,
    StateFastBackward = 5,
    StateSlowBackward = 6,
};

// What a playback-status event reports in its second value.
inline constexpr int32_t StatusEnd = 5;
inline constexpr int32_t StatusBeginning = 6;

// "/mnt/removable/" and the first of "usba" to "usbd" found in the device's
// name; "usba" when none is.
Kit::String UsbPath(const Kit::String& device);
// hh:mm:ss, each part with at least two digits.
Kit::String PlayTimeFormat(int32_t seconds);
// The speed text of a rate step in a play state: "x" and the factor while
// winding, "x1/" and the divisor in slow motion; empty (hidden) for a rate
// outside 2 to 9 or another state.
Kit::String RateText(int32_t state, int32_t rate);
// The icon of a play state; null for a state without one.
Resources::Bitmap* StateBitmap(int32_t state);
// The icon of a Playback_Repeat choice; an unknown choice shows off.
Resources::Bitmap* RepeatBitmap(int32_t mode);
// A wind key pressed in `state` at `rate`: winding the same way steps the
// rate up (back to 1 after 9), otherwise winding starts at rate 2.
void Wind(int32_t windState, int32_t& state, int32_t& rate);
// Whether `event` tells that the disk of the recordings of `device` went
// away: a media status event of a removed removable device (code 18, first
// sub-code 5) naming either the disk the recordings are on or the device of
// the media player's current USB medium.
bool DiskRemoved(Core::Event* event, const Kit::String& device);
// Leaving a recordings screen whose disk went away: everything on screen is
// cleared and the message bar says "Device is removed".
void AnnounceDeviceRemoved();

// The index file that goes with a recording: the name with its three-letter
// extension replaced by "nav"; empty when the name has no such extension.
Kit::String CompanionFile(const Kit::String& path);

}  // namespace Record::Playback
