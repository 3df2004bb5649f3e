#pragma once

#include "core/agent/MessageAgent.h"
#include "core/events/EventAgent.h"
#include "core/persistent/PersistentData.h"
#include "core/widgetmanager/WidgetManager.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/runtime/AutoObject.h"
#include "kit/runtime/Kit.h"

namespace RuziRiv {

// The product's keeper of status events: it decides when the picture state
// of the main window, the rating region, a timer wake-up, the antenna/cable
// switch, the return to the last channel and deferred messages may be acted
// on, and hands them to the non-menu system or the settings object. An event
// that may not be acted on yet stays unaccepted and is offered again by the
// retry timer. The root sets the four references at start-up; without the
// settings object, the widget registry or the message agent nothing is
// accepted.
class EventAgent : public Agent::EventAgent {
    KIT_CLASS(RuziRiv, EventAgent, Agent::EventAgent)
public:
    // Passes are put off (to the retry timer) while the aging mode runs.
    void ProcessEvents() override;
    bool HandleEvent(Core::Event* event) override;

    // True while a screen that a status notice must not interrupt is open.
    bool CheckWidgetInOperation();
    // True when the event may be acted on now.
    bool CheckHandle(Core::Event* event);
    // True on the first offer of a failed acquisition event, which is then
    // offered once more.
    bool KeepEventUnhandled(Core::Event* event);

    RuziRiv::Wrapper* OnGetWrapper() { return Wrapper; }
    void OnSetWrapper(RuziRiv::Wrapper* value) { Wrapper = value; }
    ::WidgetManager::WidgetManager* OnGetWidgetManager() { return WidgetManager; }
    void OnSetWidgetManager(::WidgetManager::WidgetManager* value) { WidgetManager = value; }
    Agent::MessageAgent* OnGetMessageAgent() { return MessageAgent; }
    void OnSetMessageAgent(Agent::MessageAgent* value) { MessageAgent = value; }
    ::PersistentData::PersistentData* OnGetPersistentData() { return PersistentData; }
    void OnSetPersistentData(::PersistentData::PersistentData* value) { PersistentData = value; }

    // How often a failed acquisition event is counted at most.
    static constexpr int32_t MaxOfferCount = 100;

    Kit::Ref<RuziRiv::Wrapper> Wrapper {this};
    Kit::Ref<::WidgetManager::WidgetManager> WidgetManager {this};
    Kit::Ref<Agent::MessageAgent> MessageAgent {this};
    Kit::Ref<::PersistentData::PersistentData> PersistentData {this};

private:
    bool HandleChannelAcquired(Core::Event* event);
    bool HandleSourceAcquired(Core::Event* event);
    bool HandleLastChannel(Core::Event* event);
    // Sends the event to the non-menu system as MSG_EVENT_CACHED.
    void SendCached(Core::Event* event);
    // Sends a message with that id (and parameter) to the non-menu system.
    void SendToNonMenu(int32_t id, int32_t param);
    // The class messages to the non-menu system go to; null while no
    // non-menu services are bound, when nothing is sent.
    static const Kit::Class* NonMenuClass();
    void ClearAll();
};

}  // namespace RuziRiv

namespace MainApp {

// The one event agent of the program, created on first use.
inline constinit Kit::AutoObject<RuziRiv::EventAgent> EventAgent {"MainApp::EventAgent"};

}  // namespace MainApp
