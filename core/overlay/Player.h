#pragma once

#include "kit/core/Group.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace Overlay {

// The abstract full-screen player (the photo slide show derives from it): the
// values through which its owner starts, pauses, stops, steps, speeds up,
// zooms and repeats the show, and the player keys that change them. The base
// only stores the values; a derived player acts on them in its overrides.
class Player : public Core::View {
    KIT_CLASS(Overlay, Player, Core::View)
public:
    // Playback states of the base; derived players use further values.
    enum : int16_t { StatePlaying = 1, StatePaused = 2, StateStopped = 7 };

    // The player keys (see Player.cpp), on key-down only. Answers this player
    // for a key it took, null otherwise; the power key stops the show and
    // still goes on to the owner.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    virtual void OnSetState(int16_t state) { State = state; }
    // Speed steps: 0 normal, 1..3 slow forward, 4..6 fast forward, -1..-3
    // slow backward, -4..-6 fast backward.
    virtual void OnSetSpeed(int32_t speed) { Speed = speed; }
    virtual void Next() {}
    virtual void Prev() {}
    virtual void Restart() {}
    virtual int32_t GetTotalItems() { return 0; }
    virtual void OnSetRepeat(int16_t mode) { Repeat = mode; }
    virtual void OnSetRandom(int16_t mode) { Random = mode; }
    // Stores the zoom step; the move code is for players that pan the zoomed
    // picture.
    virtual void HandleZoomChange(int16_t factor, int16_t move);
    virtual void OnSetZoomRect(Kit::Rect rect) { ZoomRect = rect; }
    virtual bool IsRepeatModeSupported(int16_t) { return false; }
    virtual void OnSetCurrentUID(int32_t uid) { CurrentUID = uid; }
    virtual int32_t OnGetCurrentUID() { return CurrentUID; }
    virtual int32_t OnGetSpeed() { return Speed; }

    int16_t OnGetState() { return State; }
    int16_t OnGetRepeat() { return Repeat; }
    int16_t OnGetRandom() { return Random; }
    Core::Group* OnGetRoot() { return Root; }
    void OnSetRoot(Core::Group* root) { Root = root; }
    int16_t OnGetZoomFactor() { return ZoomFactor; }
    void OnSetZoomFactor(int16_t factor) { ZoomFactor = factor; }
    Kit::Rect OnGetZoomRect() { return ZoomRect; }
    int16_t OnGetMediaType() { return MediaType; }
    void OnSetMediaType(int16_t type) { MediaType = type; }

    int16_t MediaType = 0;
    int16_t ZoomFactor = 0;
    int16_t Random = 0;
    int16_t Repeat = 0;
    int16_t State = StateStopped;
    int32_t Speed = 0;
    // The screen the player belongs to; status reports go there.
    Kit::Ref<Core::Group> Root {this};
    Kit::Rect ZoomRect;
    int32_t CurrentUID = 0;
};

}  // namespace Overlay
