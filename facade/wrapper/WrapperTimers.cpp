// The state the facade keeps for itself: the application timers (ten
// countdown slots ticking once a minute, slot 0 being the sleep timer), the
// sleep and screen-saver countdowns, and the last-channel memory behind the
// recall key.

#include "core/agent/MessageAgent.h"
#include "core/events/MiddlewareEvents.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/NonMenuServices.h"
#include "facade/wrapper/Wrapper.h"

namespace Wrapper {

namespace {

// A pair of -1 is the mark that RecordLastChannel and ResetLastChannel store for "no channel". The
// pointer is dereferenced at once, so callers test it for null first.
bool IsNoChannel(const Structures::VirtualChannel* channel)
{
    return channel->Major == -1 && channel->Minor == -1;
}

bool SameChannel(const Structures::VirtualChannel* a, const Structures::VirtualChannel* b)
{
    return a->Major == b->Major && a->Minor == b->Minor;
}

}  // namespace

// ---- Application timers ---------------------------------------------------------

void Wrapper::SetApplicationTimer(int32_t slot, int32_t minutes, Kit::Int32LinkValue reference)
{
    if (GetOSDLock() || slot < 0 || slot >= AppTimerSlots)
        return;
    // Stored as asked and not counted down: the tick works on the linked value, so
    // GetApplicationTimer keeps giving the original minutes.
    AppTimerMinutes[slot] = minutes;
    if (minutes <= 0) {
        // The timer runs on; it stops by itself at a tick where no slot is
        // still counting.
        AppTimerRefs.Set(slot, {});
        return;
    }
    // Without a reference the slot keeps the one it already had, if any, and that one is not given
    // the new minutes.
    if (reference) {
        AppTimerRefs.Set(slot, reference);
        reference.Set(minutes);
    }
    // A fresh minute for every running slot.
    AppTimer->Restart();
}

// Each linked slot loses 1 through its reference, whose setter reacts to the new value. With slot
// 0 at 2, one tick gives 1 and keeps the timer on; the next gives 0, and the timer stops if no
// other slot is still at 1 or more.
void Wrapper::ApplicationTimerOut(Kit::XObject*)
{
    bool active = false;
    for (int32_t slot = 0; slot < AppTimerSlots; ++slot) {
        const Kit::Int32LinkValue reference = AppTimerRefs[slot];
        if (!reference)
            continue;
        reference.Set(reference.Get() - 1);
        if (reference.Get() >= 1)
            active = true;
    }
    if (!active)
        AppTimer->OnSetEnabled(false);
}

int32_t Wrapper::GetApplicationTimer(int32_t slot)
{
    return slot >= 0 && slot < AppTimerSlots ? AppTimerMinutes[slot] : 0;
}

void Wrapper::SetSleepTimer(int32_t minutes)
{
    // Checked here as well because SetApplicationTimer returns silently under the lock; a cancel
    // would otherwise clear RemainSleepTime while slot 0 still counts.
    if (GetOSDLock())
        return;
    Kit::Trace("Set sleep time", minutes);
    SetApplicationTimer(0, minutes, Kit::LinkTo(this, &Wrapper::OnGetRemainSleepTime, &Wrapper::OnSetRemainSleepTime));
    // A cancelled sleep time leaves nothing remaining. The field is cleared
    // directly: the setter's 0 means "time is up" and would put the set to
    // standby.
    if (minutes <= 0)
        RemainSleepTime = 0;
}

void Wrapper::OnSetRemainSleepTime(int32_t minutes)
{
    Kit::Trace("Remain Sleep Time", minutes);
    RemainSleepTime = minutes;
    // Only exactly 0 ends the countdown. A slot that reached 0 keeps its reference and goes on to
    // -1 while other slots run, and this test then prevents a second standby event.
    if (minutes != 0)
        return;
    auto* standby = Kit::New<Events::VELK_EVENT_STANDBY>();
    standby->Reason = StandbyReasonSleepTimer;
    DispatchToRoot(standby);
}

void Wrapper::OnSetRemainScreenSaverTime(int32_t minutes)
{
    Kit::Trace("Remain Screen Saver Time", minutes);
    RemainScreenSaverTime = minutes;
    if (minutes != 0)
        return;
    // The message needs a bound service with a receiver; if either is absent, the time is stored
    // and nothing is sent.
    const SubSystem::NonMenuServices* nonMenu = SubSystem::BoundNonMenuServices();
    if (nonMenu && nonMenu->MessageReceiver())
        MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_ENTER_SCREEN_SAVER),
                                              nonMenu->MessageReceiver());
}

// ---- Last-channel memory ----------------------------------------------------------

void Wrapper::RecordLastChannel(int32_t major, int32_t minor)
{
    if (!RecordLastChannelEnabled)
        return;
    if (!LastChannel)
        LastChannel = Kit::New<Structures::VirtualChannel>(-1, -1);
    if (!PrevLastChannel)
        PrevLastChannel = Kit::New<Structures::VirtualChannel>(-1, -1);
    // The older channel moves back before the new one overwrites it: with 5-1 in LastChannel,
    // recording 7-1 leaves 5-1 in PrevLastChannel and 7-1 in LastChannel.
    if (!SameChannel(PrevLastChannel, LastChannel)) {
        PrevLastChannel->Major = LastChannel->Major;
        PrevLastChannel->Minor = LastChannel->Minor;
    }
    LastChannel->Major = major;
    LastChannel->Minor = minor;
}

int32_t Wrapper::SetLastChannel()
{
    Kit::Trace("Set Last Channel");
    const int32_t window = GetTunerWindow();
    if (window != 0 && window != 1) {
        SetMainWindowToTuner();
        LastChannelArmed = false;
        return 0;
    }
    // The first press notes the channel being watched and later presses keep it, so the key swaps
    // between two channels. Watching 7-1 with 5-1 as LastChannel, the first press tunes 5-1 and,
    // if neither memory has changed, the next returns to 7-1.
    if (!LastChannelArmed) {
        RecallChannel = GetCurrentChannel();
        LastChannelArmed = true;
    }
    if (!LastChannel || IsNoChannel(LastChannel)) {
        LastChannelArmed = false;
        return CHANNEL_NOT_AVAILABLE;
    }
    if (!RecallChannel || IsNoChannel(RecallChannel)) {
        LastChannelArmed = false;
        return CHANNEL_NOT_AVAILABLE;
    }
    // Both sides of the swap are the same channel, so the one before it stands in: with
    // LastChannel and the current channel at 7-1 and PrevLastChannel at 5-1, the press tunes 5-1.
    if (SameChannel(RecallChannel, LastChannel)) {
        if (!PrevLastChannel || SameChannel(PrevLastChannel, LastChannel) || IsNoChannel(PrevLastChannel)) {
            LastChannelArmed = false;
            return CHANNEL_NOT_AVAILABLE;
        }
        RecallChannel = PrevLastChannel.Get();
    }
    const Structures::VirtualChannel* current = GetCurrentChannel();
    if (SameChannel(current, LastChannel))
        return SetChannelApi(window, RecallChannel->Major, RecallChannel->Minor);
    if (SameChannel(current, RecallChannel))
        return SetChannelApi(window, LastChannel->Major, LastChannel->Minor);
    return CHANNEL_NOT_AVAILABLE;
}

void Wrapper::ResetLastChannel()
{
    if (!LastChannel)
        LastChannel = Kit::New<Structures::VirtualChannel>(-1, -1);
    LastChannel->Major = -1;
    LastChannel->Minor = -1;
    LastChannelArmed = true;
    RecallChannel = nullptr;
}

// Opens the gate that RecordLastChannel tests, and stops its own timer so that this happens once
// per start.
void Wrapper::EnableRecordLastChannel(Kit::XObject*)
{
    RecordLastChannelTimer->OnSetEnabled(false);
    RecordLastChannelEnabled = true;
}

}  // namespace Wrapper
