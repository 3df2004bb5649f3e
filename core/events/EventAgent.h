#pragma once

#include "core/structures/DuLinkList.h"
#include "kit/core/Event.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace Agent {

// Keeps the latest event of each kind that describes a state rather than a
// moment (a window's picture, the rating region, a wake-up by timer, a
// message waiting for a free screen) and offers the kept events to HandleEvent
// again and again until it accepts each of them, so that a screen that opens
// later, or a condition that clears later, still sees the state.
//
// The source-acquired and channel-acquired events share one place per window
// (0 main, 1 sub); every other class has one place for all its events.
// Accepted events stay kept, and answer the queries, until an event of their
// place replaces them or they are deleted. Subclasses supply HandleEvent; an
// event marks itself accepted through its Handled flag.
class EventAgent : public Structures::DuLinkList {
    KIT_CLASS(Agent, EventAgent, Structures::DuLinkList)
public:
    EventAgent();

    // Keeps event in place of the event it replaces, at the end of the list.
    // Null is ignored.
    void InsertEvent(Core::Event* event);
    // Removes exactly that event object.
    void DeleteEvent(Core::Event* event);
    // The kept event of exactly eventClass; for the two acquisition classes
    // also of that window. Null when none is kept.
    Core::Event* FindEvent(const Kit::Class* eventClass, int32_t window);

    // The kept channel-acquired event of the main (sub) window, else its kept
    // source-acquired event, else null.
    Core::Event* GetMainWindowAcquiredEvent();
    Core::Event* GetSubWindowAcquiredEvent();
    // Status of the main window's kept acquisition event, or 0.
    int32_t GetMainWindowAcquiredStatus();
    // True when the main window's kept channel event reports CHANNEL_OK, or,
    // with no channel event kept, its source event reports SOURCE_OK.
    bool IsMainWindowSignalAcquired();

    // One pass: offers every kept event, oldest first, to HandleEvent and
    // keeps the retry timer running exactly while one was not accepted.
    virtual void ProcessEvents();
    // Lets the next pass run one begin time (1000 ms) from now.
    void PostProcessEvents();
    // Sets the retry period when period > 0.
    void SetTimer(int32_t period);
    // True when the event is accepted; the base accepts nothing.
    virtual bool HandleEvent(Core::Event* event);

    // Removes a kept event that the new event (argument) replaces.
    void Visit1(Kit::XObject* argument, Structures::DuLinkNode* node) override;
    // Offers a kept event to HandleEvent.
    void Visit2(Kit::XObject* argument, Structures::DuLinkNode* node) override;
    // Matches a kept event against a Structures::RefClass {window, class}.
    bool MatchCriteria(Kit::XObject* data, Kit::XObject* criteria) override;

    bool Pending = true;  // some kept event was not accepted in the last pass
    Kit::Ref<Core::Timer> RetryTimer {this, Kit::New<Core::Timer>()};

    static constexpr int32_t RetryBeginMs = 1000;
    static constexpr int32_t RetryPeriodMs = 3000;

private:
    void OnRetry(Kit::XObject* sender);
    Core::Event* WindowAcquiredEvent(int32_t window);
};

}  // namespace Agent
