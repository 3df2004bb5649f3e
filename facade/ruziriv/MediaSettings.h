#pragma once

#include "kit/runtime/Kit.h"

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

// What the settings object and the screens outside the media player ask of
// the media bridge, a subsystem they cannot name: switching the home-network
// service as the EnableDlna setting says, the resets of the multimedia
// settings, and the few questions and requests of the menus, the quick menu
// and the recordings' playback. The composition root hands the bridge over at
// start-up (Wrapper::MediaBridge); until then the settings object asks nothing
// and the screens see no medium.
class MediaSettings {
public:
    virtual void EnableDlna(int32_t flag) = 0;
    virtual void ResetDmcAccessControl() = 0;
    virtual void ResetDmrName() = 0;

    // Whether the media renderer's access control has been set up.
    virtual bool IsDmrConfiged() = 0;
    // Whether any USB medium or media server is there to browse.
    virtual bool HasMediaSources() = 0;
    // Whether the medium being browsed is a media server.
    virtual bool BrowsesServer() = 0;
    // The mount name ("usba" … "usbd", "mmc") of a removable medium's status
    // code, or an empty string for a code that names none.
    virtual Kit::String RemovableName(int32_t code) = 0;
    // Whether the medium being browsed is the USB medium mounted as `name`.
    virtual bool BrowsesUsb(const Kit::String& name) = 0;
    // Starts or stops the slide show's background music as the settings say
    // (`on`, `slideshow`); answers whether the music plays.
    virtual bool ApplyBackgroundMusic(bool on, bool slideshow) = 0;

protected:
    ~MediaSettings() = default;
};

}  // namespace RuziRiv
