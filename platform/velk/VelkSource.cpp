/*
 * Implements the middleware's source calls on the simulated TV: which source each window shows,
 * the second window, and the locks and rings of sources. Each exported function opens a Sim::Call
 * with its name and arguments, touches the TV only when Run() returns true, and leaves through
 * Return(); those with an output pointer hand it to Out() first. They share their state through
 * Sim::Tv: the window states, the source records and values kept under string keys. Where several
 * of these are read or changed together, the TV's lock is held for the whole step.
 */
#include "platform/velk/VelkSource.h"

#include "platform/sim/Call.h"
#include "platform/sim/Tv.h"
#include "platform/velk/VelkCore.h"

#include <algorithm>

namespace {

Sim::Tv& Tv()
{
    return Sim::Tv::Instance();
}

bool ValidWindow(int32_t window)
{
    return window == 0 || window == 1;
}

}  // namespace

extern "C" {

int32_t VELK_GetCurrentSource(int32_t window, int32_t* source)
{
    Sim::Call call("VELK_GetCurrentSource", window, source);
    int32_t result = VELK_OK;
    if (call.Run()) {
        // The window is checked before WindowState is asked for it, so -1 or 2 ends here with an
        // argument error and nothing is written to the caller's variable.
        if (!source || !ValidWindow(window)) {
            result = VELK_ERROR_ARGUMENT;
        } else {
            std::lock_guard lock(Tv().Lock());
            const int32_t current = Tv().WindowState(window).Source;
            if (current < 0)
                result = VELK_ERROR_STATE;  // the sub window shows nothing
            else
                *source = current;
        }
    }
    call.Out(source);
    return call.Return(result);
}

int32_t VELK_SetSource(int32_t window, int32_t source)
{
    Sim::Call call("VELK_SetSource", window, source);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!ValidWindow(window))
        return call.Return(VELK_ERROR_ARGUMENT);
    return call.Return(Tv().SelectSource(window, source) ? VELK_OK : VELK_ERROR_NOT_FOUND);
}

int32_t VELK_SetBack2TVSourceID(int32_t source)
{
    Sim::Call call("VELK_SetBack2TVSourceID", source);
    if (call.Run()) {
        std::lock_guard lock(Tv().Lock());
        // Kept as given, without a look in the source list, so that -1 can be stored to clear it.
        Tv().Back2TvSource = source;
    }
    return call.Return(VELK_OK);
}

int32_t VELK_GetBack2TVSourceID(int32_t* source)
{
    Sim::Call call("VELK_GetBack2TVSourceID", source);
    if (call.Run() && source) {
        std::lock_guard lock(Tv().Lock());
        *source = Tv().Back2TvSource;
    }
    call.Out(source);
    return call.Return(source ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_GetNumSources(int32_t* count)
{
    Sim::Call call("VELK_GetNumSources", count);
    if (call.Run() && count)
        *count = static_cast<int32_t>(Tv().SourceList().size());
    call.Out(count);
    return call.Return(count ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_GetSourceID(int32_t index, int32_t* source)
{
    Sim::Call call("VELK_GetSourceID", index, source);
    int32_t result = VELK_OK;
    if (call.Run()) {
        // One local list serves both the range check and the read. Positions run from 0 to one
        // less than VELK_GetNumSources gives: with three sources, index 2 is the last and index 3
        // is reported as not found.
        const auto list = Tv().SourceList();
        if (!source)
            result = VELK_ERROR_ARGUMENT;
        else if (index < 0 || index >= static_cast<int32_t>(list.size()))
            result = VELK_ERROR_NOT_FOUND;
        else
            *source = list[index];
    }
    call.Out(source);
    return call.Return(result);
}

int32_t VELK_GetSourceType(int32_t source, int32_t* type)
{
    Sim::Call call("VELK_GetSourceType", source, type);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::lock_guard lock(Tv().Lock());
        // The pointer leads to the TV's own record, so the lock stays held until the type is read.
        // A record of type 0 counts as no source, the same as an unknown id.
        const auto* found = Tv().FindSource(source);
        if (!type)
            result = VELK_ERROR_ARGUMENT;
        else if (!found || found->Type == 0)
            result = VELK_ERROR_NOT_FOUND;
        else
            *type = found->Type;
    }
    call.Out(type);
    return call.Return(result);
}

// The main window matters only when asking for window 1: while it shows source 15, asking about 15
// gives 0 for window 1 and 1 for window 0. An unknown source is an error, not a 0.
int32_t VELK_IsSourceSelectable(int32_t window, int32_t source, int8_t* selectable)
{
    Sim::Call call("VELK_IsSourceSelectable", window, source, selectable);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::lock_guard lock(Tv().Lock());
        const auto* found = Tv().FindSource(source);
        if (!selectable || !ValidWindow(window)) {
            result = VELK_ERROR_ARGUMENT;
        } else if (!found || found->Type == 0) {
            result = VELK_ERROR_NOT_FOUND;
        } else {
            // The sub window cannot show the source the main window shows.
            *selectable = window == 1 && Tv().WindowState(0).Source == source ? 0 : 1;
        }
    }
    call.Out(selectable);
    return call.Return(result);
}

int32_t VELK_SwapSources(void)
{
    Sim::Call call("VELK_SwapSources");
    if (!call.Run())
        return call.Return(VELK_OK);
    std::lock_guard lock(Tv().Lock());
    // Without a source in the sub window, the exchange would put -1 into the main window and leave
    // it with nothing to show.
    if (Tv().RuntimeValue("DualWindow", 0) == 0 || Tv().WindowState(1).Source < 0)
        return call.Return(VELK_ERROR_STATE);
    // The whole window states change places, not just their Source ids, so whatever else they hold
    // moves along with its source.
    std::swap(Tv().WindowState(0), Tv().WindowState(1));
    Tv().ChannelsChanged();
    Tv().Reacquire(0, 300);
    Tv().Reacquire(1, 350);
    return call.Return(VELK_OK);
}

int32_t VELK_SetMedium(int32_t medium)
{
    Sim::Call call("VELK_SetMedium", medium);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (medium != 0 && medium != 1)
        return call.Return(VELK_ERROR_ARGUMENT);
    Tv().SetMedium(medium);
    return call.Return(VELK_OK);
}

int32_t VELK_GetMedium(int32_t* medium)
{
    Sim::Call call("VELK_GetMedium", medium);
    if (call.Run() && medium)
        *medium = Tv().Medium();
    call.Out(medium);
    return call.Return(medium ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_SetDualWindow(int32_t mode)
{
    Sim::Call call("VELK_SetDualWindow", mode);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (mode < 0 || mode > 2)
        return call.Return(VELK_ERROR_ARGUMENT);
    std::lock_guard lock(Tv().Lock());
    // Kept as a runtime value, so the mode lasts only while the set runs; the position and size of
    // the small picture go through SetValue instead.
    Tv().SetRuntimeValue("DualWindow", mode);
    auto& sub = Tv().WindowState(1);
    if (mode == 0) {
        // -1 marks the sub window as empty, so the next mode 1 or 2 picks a source afresh. A
        // change between 1 and 2 takes neither branch and keeps the source already there.
        sub.Source = -1;
    } else if (sub.Source < 0) {
        // The sub window opens on the tuner, or on the first HDMI input when the
        // main window shows the tuner.
        const int32_t main = Tv().WindowState(0).Source;
        const auto* mainSource = Tv().FindSource(main);
        // A main source that is not in the list gives a null pointer, which is tested before its
        // type is read and leads to source 0.
        Tv().SelectSource(1, mainSource && Sim::Tv::IsTunerType(mainSource->Type) ? 15 : 0);
    }
    Tv().ChannelsChanged();
    return call.Return(VELK_OK);
}

int32_t VELK_GetDualWindowMode(int32_t* mode)
{
    Sim::Call call("VELK_GetDualWindowMode", mode);
    if (call.Run() && mode)
        *mode = Tv().RuntimeValue("DualWindow", 0);
    call.Out(mode);
    return call.Return(mode ? VELK_OK : VELK_ERROR_ARGUMENT);
}

// Generates a setter and getter around one stored value. Name is pasted into the function names
// and the logged call name, Key is where the value is kept, and Default is what the getter gives
// while nothing is stored. Type is the width the caller sees; the getter casts the stored value
// down to it.
#define VELK_INT_PAIR(Name, Key, Default, Type)                    \
    int32_t VELK_Set##Name(Type value)                             \
    {                                                              \
        Sim::Call call("VELK_Set" #Name, value);                   \
        if (call.Run() && !Tv().SetValue(Key, value))              \
            return call.Return(VELK_ERROR);                        \
        return call.Return(VELK_OK);                               \
    }                                                              \
    int32_t VELK_Get##Name(Type* value)                            \
    {                                                              \
        Sim::Call call("VELK_Get" #Name, value);                   \
        if (call.Run() && value)                                   \
            *value = static_cast<Type>(Tv().Value(Key, Default));  \
        call.Out(value);                                           \
        return call.Return(value ? VELK_OK : VELK_ERROR_ARGUMENT); \
    }

VELK_INT_PAIR(PipPosition, "PipPosition", 3, int32_t)
VELK_INT_PAIR(PipSize, "PipSize", 1, int32_t)
VELK_INT_PAIR(SecondaryWindowAudio, "SecondaryWindowAudio", 0, int8_t)

#undef VELK_INT_PAIR

int32_t VELK_SetSourceLock(int32_t source, int8_t lock)
{
    Sim::Call call("VELK_SetSourceLock", source, lock);
    if (!call.Run())
        return call.Return(VELK_OK);
    std::lock_guard guard(Tv().Lock());
    auto* found = Tv().FindSource(source);
    if (!found)
        return call.Return(VELK_ERROR_NOT_FOUND);
    // Stored first, under a key such as "SourceLock.15", and copied to the record only once that
    // has worked, so a failed write leaves the Locked flag as it was. Any nonzero lock is kept as
    // 1.
    if (!Tv().SetValue("SourceLock." + std::to_string(source), lock != 0))
        return call.Return(VELK_ERROR);
    found->Locked = lock != 0;
    return call.Return(VELK_OK);
}

// Answers from the stored value, not from the record's Locked flag. A known source that was never
// locked gives 0.
int32_t VELK_GetSourceLock(int32_t source, int8_t* lock)
{
    Sim::Call call("VELK_GetSourceLock", source, lock);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::lock_guard guard(Tv().Lock());
        if (!lock)
            result = VELK_ERROR_ARGUMENT;
        else if (!Tv().FindSource(source))
            result = VELK_ERROR_NOT_FOUND;
        else
            *lock = static_cast<int8_t>(Tv().Value("SourceLock." + std::to_string(source), 0));
    }
    call.Out(lock);
    return call.Return(result);
}

// Membership is one flag per ring and source: source 15 in ring 2 is "SourceRing.2.15" set to 1,
// so adding it twice changes nothing. The flag, major and minor arguments only reach the call
// record and do not affect the ring.
int32_t VELK_AddSourceToRing(int32_t ring, int32_t source, int8_t flag, int32_t major, int32_t minor)
{
    Sim::Call call("VELK_AddSourceToRing", ring, source, flag, major, minor);
    if (!call.Run())
        return call.Return(VELK_OK);
    std::lock_guard guard(Tv().Lock());
    if (!Tv().FindSource(source))
        return call.Return(VELK_ERROR_NOT_FOUND);
    Tv().SetValue("SourceRing." + std::to_string(ring) + "." + std::to_string(source), 1);
    return call.Return(VELK_OK);
}

// Writes 0 instead of erasing the key; SourceRing reads a 0 and a missing key alike. Removing a
// source that is not in the ring therefore succeeds too.
int32_t VELK_RemoveSourceFromRing(int32_t ring, int32_t source, int8_t flag, int32_t major, int32_t minor)
{
    Sim::Call call("VELK_RemoveSourceFromRing", ring, source, flag, major, minor);
    if (call.Run())
        Tv().SetValue("SourceRing." + std::to_string(ring) + "." + std::to_string(source), 0);
    return call.Return(VELK_OK);
}

namespace {

// Rebuilds a ring by testing the flag of each source the TV knows, as no member list is stored.
// The caller holds the TV's lock, since the source records are walked here.
std::vector<int32_t> SourceRing(int32_t ring)
{
    std::vector<int32_t> members;
    for (const auto& source : Tv().Sources())
        if (Tv().Value("SourceRing." + std::to_string(ring) + "." + std::to_string(source.Id), 0))
            members.push_back(source.Id);
    // VELK_GetNextSource relies on ascending ids; the order in which sources were added is not
    // kept.
    std::sort(members.begin(), members.end());
    return members;
}

}  // namespace

int32_t VELK_GetNumSourcesInRing(int32_t ring, int32_t* count)
{
    Sim::Call call("VELK_GetNumSourcesInRing", ring, count);
    if (call.Run() && count) {
        std::lock_guard guard(Tv().Lock());
        *count = static_cast<int32_t>(SourceRing(ring).size());
    }
    call.Out(count);
    return call.Return(count ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_GetNextSource(int32_t ring, int32_t source, int32_t* next)
{
    Sim::Call call("VELK_GetNextSource", ring, source, next);
    int32_t result = VELK_ERROR_NOT_FOUND;
    if (call.Run() && next) {
        std::lock_guard guard(Tv().Lock());
        // Takes the first member with a larger id, so `source` need not be a member itself. In a
        // ring of 0, 15 and 18, -1 gives 0, 15 gives 18 and 16 also gives 18. After 18 the result
        // stays not found: the search does not wrap, and the caller starts again from -1.
        for (int32_t member : SourceRing(ring)) {
            if (member > source) {
                *next = member;
                result = VELK_OK;
                break;
            }
        }
    }
    call.Out(next);
    return call.Return(result);
}
}
