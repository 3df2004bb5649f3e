/*
 * Keeps state events in the inherited linked list and retries them from a timer. The list's
 * traversal does the work, selected by a number: InsertEvent uses 1 to drop the event being
 * replaced, ProcessEvents uses 2 to offer the kept ones. Visit2 reports a refusal through Pending,
 * which decides whether the timer goes on. The window queries search through FindEvent and
 * MatchCriteria instead, without offering anything.
 */
#include "core/events/EventAgent.h"

#include "core/events/MiddlewareEvents.h"
#include "core/structures/RefInt.h"

namespace Agent {

namespace {

using Events::VELK_EVENT_CHANNEL_ACQUIRED;
using Events::VELK_EVENT_SOURCE_ACQUIRED;

// The window of an acquisition event; false for every other event.
bool AcquisitionWindow(const Kit::XObject* event, int32_t& window)
{
    if (Kit::IsExactly<VELK_EVENT_SOURCE_ACQUIRED>(event)) {
        window = static_cast<const VELK_EVENT_SOURCE_ACQUIRED*>(event)->Window;
        return true;
    }
    if (Kit::IsExactly<VELK_EVENT_CHANNEL_ACQUIRED>(event)) {
        window = static_cast<const VELK_EVENT_CHANNEL_ACQUIRED*>(event)->Window;
        return true;
    }
    return false;
}

}  // namespace

EventAgent::EventAgent()
{
    RetryTimer->OnSetBegin(RetryBeginMs);
    RetryTimer->OnSetPeriod(RetryPeriodMs);
    RetryTimer->OnTrigger = Kit::SlotOf(this, &EventAgent::OnRetry);
}

void EventAgent::InsertEvent(Core::Event* event)
{
    if (!event)
        return;
    // The replaced event must go before the new one is added; in the other order the new event
    // would match itself and be removed.
    Traverse(event, 1);
    Insert(Length() + 1, event);
}

void EventAgent::DeleteEvent(Core::Event* event)
{
    if (event)
        DeleteData(event);
}

Core::Event* EventAgent::FindEvent(const Kit::Class* eventClass, int32_t window)
{
    if (!eventClass)
        return nullptr;
    auto* criteria = Kit::New<Structures::RefClass>(window, eventClass);
    Structures::DuLinkNode* node = FindNode(criteria);
    return node ? Kit::Cast<Core::Event>(node->data.Get()) : nullptr;
}

Core::Event* EventAgent::WindowAcquiredEvent(int32_t window)
{
    // FindEvent matches one exact class, so the two acquisition classes are asked in turn.
    if (Core::Event* channel = FindEvent(&VELK_EVENT_CHANNEL_ACQUIRED::ClassOf(), window))
        return channel;
    return FindEvent(&VELK_EVENT_SOURCE_ACQUIRED::ClassOf(), window);
}

Core::Event* EventAgent::GetMainWindowAcquiredEvent()
{
    return WindowAcquiredEvent(0);
}

Core::Event* EventAgent::GetSubWindowAcquiredEvent()
{
    return WindowAcquiredEvent(1);
}

int32_t EventAgent::GetMainWindowAcquiredStatus()
{
    Core::Event* event = GetMainWindowAcquiredEvent();
    if (auto* channel = Kit::Cast<VELK_EVENT_CHANNEL_ACQUIRED>(event))
        return channel->Status;
    if (auto* source = Kit::Cast<VELK_EVENT_SOURCE_ACQUIRED>(event))
        return source->Status;
    return 0;
}

bool EventAgent::IsMainWindowSignalAcquired()
{
    Core::Event* event = GetMainWindowAcquiredEvent();
    // Each class has its own status constants, so the event is tested against those of its class.
    if (auto* channel = Kit::Cast<VELK_EVENT_CHANNEL_ACQUIRED>(event))
        return channel->Status == VELK_EVENT_CHANNEL_ACQUIRED::CHANNEL_OK;
    if (auto* source = Kit::Cast<VELK_EVENT_SOURCE_ACQUIRED>(event))
        return source->Status == VELK_EVENT_SOURCE_ACQUIRED::SOURCE_OK;
    return false;
}

void EventAgent::ProcessEvents()
{
    // Cleared before the pass because Visit2 only ever raises it; one refusal among several events
    // is enough to keep the timer on.
    Pending = false;
    if (!Empty())
        Traverse(nullptr, 2);
    RetryTimer->OnSetEnabled(Pending);
}

void EventAgent::PostProcessEvents()
{
    RetryTimer->Restart();
}

void EventAgent::SetTimer(int32_t period)
{
    if (period > 0)
        RetryTimer->OnSetPeriod(period);
}

bool EventAgent::HandleEvent(Core::Event*)
{
    return false;
}

void EventAgent::Visit1(Kit::XObject* argument, Structures::DuLinkNode* node)
{
    Kit::XObject* kept = node ? node->data.Get() : nullptr;
    if (!kept || !argument)
        return;
    int32_t keptWindow = 0;
    int32_t newWindow = 0;
    // Two acquisition events compare by window alone: a channel event for window 0 replaces a
    // source event for window 0 but leaves one for window 1. Any other pair compares by exact
    // class, so an acquisition event never replaces an ordinary one.
    const bool replaced = AcquisitionWindow(kept, keptWindow) && AcquisitionWindow(argument, newWindow)
                              ? keptWindow == newWindow
                              : &kept->GetClass() == &argument->GetClass();
    if (replaced)
        DeleteNode(node);
}

void EventAgent::Visit2(Kit::XObject*, Structures::DuLinkNode* node)
{
    auto* event = node ? Kit::Cast<Core::Event>(node->data.Get()) : nullptr;
    // Acceptance removes nothing here, so HandleEvent must expect to be offered the same event
    // again on a later pass.
    if (event && !HandleEvent(event))
        Pending = true;
}

bool EventAgent::MatchCriteria(Kit::XObject* data, Kit::XObject* criteria)
{
    auto* wanted = Kit::Cast<Structures::RefClass>(criteria);
    if (!wanted)
        return Super::MatchCriteria(data, criteria);
    if (!Kit::IsExactly(data, wanted->Class))
        return false;
    int32_t window = 0;
    // For a class without a window the first test is already true and the wanted window is
    // ignored; a source event for window 1 fails a search for window 0.
    return !AcquisitionWindow(data, window) || window == wanted->Value;
}

void EventAgent::OnRetry(Kit::XObject*)
{
    ProcessEvents();
}

}  // namespace Agent
