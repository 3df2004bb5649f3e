/*
 * Answers guide queries in two forms: a list of a channel's events, and a single block for the
 * programme now on in a window. Both take programmes from Sim::Guide and convert them through
 * InfoOf. A list is built once, then counted and read by index, and belongs to the caller until
 * released. The single block and its texts are separate C allocations, because the caller frees
 * them one by one.
 */
#include "platform/velk/VelkGuide.h"

#include "platform/db/Guide.h"
#include "platform/velk/Settings.h"

#include <cstdlib>
#include <cstring>
#include <vector>

using Velk::Tv;

struct VelkEventList {
    std::vector<VelkEventInfo> Events;
};

namespace {

VelkEventInfo InfoOf(const Sim::GuideProgram& program)
{
    DbProgramInfo filled {};
    Sim::Guide::Fill(program, filled);
    VelkEventInfo info {};
    info.Start = filled.Start;
    info.Duration = filled.Duration;
    info.Flag = filled.Flag;
    info.RatingCode = filled.RatingCode;
    // Copies the whole fixed-size field, so the source title and description must be at least as
    // large as the 64 and 256 bytes here.
    std::memcpy(info.Title, filled.Title, sizeof info.Title);
    std::memcpy(info.Description, filled.Description, sizeof info.Description);
    return info;
}

// Returns a malloc'ed copy that the caller must free. The length leaves out the terminator: "News"
// gives 4 in a block of 5 bytes. An empty text or a failed allocation gives null with length 0.
char* CopyOut(const char* text, int32_t& length)
{
    length = static_cast<int32_t>(std::strlen(text));
    if (length == 0)
        return nullptr;
    auto* copy = static_cast<char*>(std::malloc(static_cast<size_t>(length) + 1));
    if (copy)
        std::memcpy(copy, text, static_cast<size_t>(length) + 1);
    else
        length = 0;
    return copy;
}

}  // namespace

extern "C" {

int32_t VELK_GetEventsByFixedCount(int32_t major, int32_t minor, int32_t from, int32_t count, VelkEventList** list)
{
    Sim::Call call("VELK_GetEventsByFixedCount", major, minor, from, count, list);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!list || count <= 0)
        return call.Return(VELK_ERROR_ARGUMENT);
    *list = nullptr;
    auto* made = new VelkEventList;
    Sim::GuideProgram program;
    if (Sim::Guide::OnAir(major, minor, from, program))
        made->Events.push_back(InfoOf(program));
    // The search goes on from the start of the programme on air, or from the requested time when
    // nothing is on. Each programme found then moves the starting point to its own start; without
    // that the same query would repeat until the count is full.
    int32_t after = made->Events.empty() ? from : made->Events.back().Start;
    while (static_cast<int32_t>(made->Events.size()) < count && Sim::Guide::After(major, minor, after, program)) {
        made->Events.push_back(InfoOf(program));
        after = program.Start;
    }
    // An empty list is never handed out: the caller gets VELK_ERROR_NOT_FOUND and a null pointer,
    // so there is nothing to release.
    if (made->Events.empty()) {
        delete made;
        return call.Return(VELK_ERROR_NOT_FOUND);
    }
    *list = made;
    return call.Return(VELK_OK);
}

int32_t VELK_GetEventCount(VelkEventList* list, int32_t* count)
{
    Sim::Call call("VELK_GetEventCount", list, count);
    if (call.Run() && list && count)
        *count = static_cast<int32_t>(list->Events.size());
    call.Out(count);
    return call.Return(list && count ? VELK_OK : VELK_ERROR_ARGUMENT);
}

// Copies the entry out, so the caller's info outlives the list. Valid indexes run from 0 to count
// - 1; outside them info is left untouched.
int32_t VELK_GetEventInfo(VelkEventList* list, int32_t index, VelkEventInfo* info)
{
    Sim::Call call("VELK_GetEventInfo", list, index, info);
    int32_t result = VELK_OK;
    if (call.Run()) {
        if (!list || !info)
            result = VELK_ERROR_ARGUMENT;
        else if (index < 0 || index >= static_cast<int32_t>(list->Events.size()))
            result = VELK_ERROR_NOT_FOUND;
        else
            *info = list->Events[index];
    }
    call.OutBytes(info, sizeof(VelkEventInfo));
    return call.Return(result);
}

int32_t VELK_ReleaseEvents(VelkEventList* list)
{
    Sim::Call call("VELK_ReleaseEvents", list);
    // Deleted whatever the call object decides, without asking Run(). A null list is harmless, but
    // a released one must not be used again.
    delete list;
    return call.Return(VELK_OK);
}

int32_t VELK_GetCurrentEventInformation(int32_t window, VelkCurrentEvent** event)
{
    Sim::Call call("VELK_GetCurrentEventInformation", window, event);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!event || !Velk::ValidWindow(window))
        return call.Return(VELK_ERROR_ARGUMENT);
    *event = nullptr;
    int32_t major;
    int32_t minor;
    {
        // Both numbers are read under one lock so they belong to the same channel; the lock is
        // dropped before the guide is searched.
        std::lock_guard lock(Tv().Lock());
        major = Tv().WindowState(window).Major;
        minor = Tv().WindowState(window).Minor;
    }
    Sim::GuideProgram program;
    if (!Sim::Guide::OnAir(major, minor, static_cast<int32_t>(Tv().LocalSeconds()), program))
        return call.Return(VELK_ERROR_NOT_FOUND);
    const VelkEventInfo info = InfoOf(program);
    // Released by the caller with BKNI_Free, which is free().
    auto* made = static_cast<VelkCurrentEvent*>(std::calloc(1, sizeof(VelkCurrentEvent)));
    if (!made)
        return call.Return(VELK_ERROR);
    // A text that comes back null does not fail the call, so the caller must check each pointer
    // before using it.
    made->Title = CopyOut(info.Title, made->TitleLength);
    made->Description = CopyOut(info.Description, made->DescriptionLength);
    made->Start = info.Start;
    made->Duration = info.Duration;
    made->RatingCode = info.RatingCode;
    made->Flag = info.Flag;
    *event = made;
    return call.Return(VELK_OK);
}
}
