#pragma once

#include <cstdint>

namespace RuziRiv {

// The choices of the players' repeat settings (Movie_Repeat, Music_Repeat,
// Playback_Repeat) as they are stored. Photo_Repeat is on (All) or off.
namespace RepeatChoice {
enum Value : int32_t {
    Off = 0,
    All = 1,
    One = 2,
};
}  // namespace RepeatChoice

// What the settings object asks of the media bridge, a subsystem the facade
// cannot name: switching the home-network service as the EnableDlna setting
// says, and the resets of the multimedia settings. The composition root hands
// the bridge over at start-up (Wrapper::MediaBridge); until then the settings object
// asks nothing.
class MediaSettings {
public:
    virtual void EnableDlna(int32_t flag) = 0;
    virtual void ResetDmcAccessControl() = 0;
    virtual void ResetDmrName() = 0;

protected:
    ~MediaSettings() = default;
};

}  // namespace RuziRiv
