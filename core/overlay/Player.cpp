#include "core/overlay/Player.h"

#include "core/subsystem/KeyRoles.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"

#include <array>

namespace Overlay {

namespace {

// The keys that step the speed, each through its series of three steps; a
// fourth press, or a press while the speed belongs to another series, goes
// back to normal speed.
struct SpeedSeries {
    int Key;
    std::array<int32_t, 3> Steps;
};
constexpr SpeedSeries SpeedKeys[] = {
    {Core::KEY_RETURN, {-1, -2, -3}},  // slow backward
    {SubSystem::KeyPlayerSlowForward, {1, 2, 3}},
    {SubSystem::KeyPlayerFastBackward, {-4, -5, -6}},
    {SubSystem::KeyPlayerFastForward, {4, 5, 6}},
};

// Key codes from here on are not the player's.
constexpr int PlayerKeyLimit = 104;

int32_t NextSpeed(const SpeedSeries& series, int32_t current)
{
    if (current == 0)
        return series.Steps[0];
    for (size_t i = 0; i + 1 < series.Steps.size(); ++i)
        if (current == series.Steps[i])
            return series.Steps[i + 1];
    return 0;
}

}  // namespace

void Player::HandleZoomChange(int16_t factor, int16_t)
{
    ZoomFactor = factor;
}

Kit::XObject* Player::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code >= PlayerKeyLimit)
        return nullptr;
    for (const SpeedSeries& series : SpeedKeys) {
        if (key.Code == series.Key) {
            OnSetState(StatePlaying);
            OnSetSpeed(NextSpeed(series, OnGetSpeed()));
            return this;
        }
    }
    switch (key.Code) {
    case Core::KEY_PLAY:
        OnSetState(StatePlaying);
        OnSetSpeed(0);
        return this;
    case Core::KEY_PAUSE:
        OnSetState(StatePaused);
        return this;
    case Core::KEY_ESCAPE:
    case Core::KEY_STOP:
        OnSetState(StateStopped);
        return this;
    case Core::KEY_POWER:
        // The owner still has to see the key to turn the set off.
        OnSetState(StateStopped);
        return nullptr;
    case Core::KEY_PREVIOUS:
        Prev();
        return this;
    case Core::KEY_NEXT:
        Next();
        return this;
    // Navigation keys and two keys without a player meaning are kept from
    // the screens behind the show.
    case Core::KEY_OK:
    case Core::KEY_MENU:
    case Core::KEY_UP:
    case Core::KEY_DOWN:
    case Core::KEY_LEFT:
    case Core::KEY_RIGHT:
    case SubSystem::KeyPlayerReserved:
    case SubSystem::KeyWidgetEngine:
        return this;
    default:
        return nullptr;
    }
}

}  // namespace Overlay
