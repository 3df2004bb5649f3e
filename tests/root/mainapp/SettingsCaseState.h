#pragma once

#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Setup3D.h"

namespace MainAppTest {

// The program's settings object lives as long as the program, a test case
// does not: what a case leaves in it that a program started afresh would not
// have goes at the end of the case, so that the next case, whichever it is,
// starts from the object as the program starts with it. That is what watching
// adds (the viewing history with its deferred entry, the channel memorised for
// the last-channel key, the timer that records the last channel), the channel
// table read from the case's simulated set (the next case has a fresh one),
// the timer a recording screen or event made the active one, and the 3D state
// a case played or arranged.
inline void ForgetCaseState(RuziRiv::Wrapper& settings)
{
    settings.History->InsertTimer->OnSetEnabled(false);
    settings.History->PendingEntry = nullptr;
    settings.History->Clear();
    settings.MemorizedChannel = nullptr;
    // The recall key's memory: a started program has recalled nothing yet.
    settings.RecallChannel = nullptr;
    settings.LastChannelArmed = false;
    settings.RecordLastChannelTimer->OnSetEnabled(false);
    settings.OnSetChannelList(nullptr);
    settings.ActiveTimerId = 0;
    settings.TimerRecord = nullptr;
    settings.TimerBuffered = true;
    // In place: a slot the case posted may still hold the object.
    RuziRiv::Setup3D& setup = *settings.Setup3D;
    setup.Detected3DSource = 0;
    setup.Mode = RuziRiv::Setup3D::Mode2D;
    setup.State = RuziRiv::Setup3D::StateNone;
    setup.Format = RuziRiv::Setup3D::Mode2D;
    setup.ThreeD_LeftRightImage = 0;
    setup.Chose3D = 0;
}

}  // namespace MainAppTest
