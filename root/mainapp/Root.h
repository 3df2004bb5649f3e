#pragma once

#include "core/agent/MessageAgent.h"
#include "core/persistent/PersistentData.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/WidgetManager.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/Root.h"
#include "kit/runtime/Kit.h"
#include "media/wrapper/MediaWrapper.h"

#include <cstdint>
#include <vector>

namespace MainApp {

// Registers the classes that are looked up by name (Kit::FindClass): those a
// lower layer opens without including their headers, the forms the menus
// open by name, and so the forms a key script's `open` reaches. Root::Initialize
// calls it; `tvui --list-forms` calls it alone to list them.
void RegisterClassesByName();
// The registered classes that a key script's `open` opens: the key-routing
// forms, except the factory's pages, which the factory subsystem opens only
// for the service remote's commands (the two message pages are registered
// because the factory's results name them).
std::vector<const Kit::Class*> FormClassesByName();

// The root of the GUI (960 x 540). It holds the shared service objects, loads
// the settings file (or writes its defaults), connects the settings object
// and the event agent to the other services, and creates the power state
// machine (MainApp::Standby) as its only child. Every event the pump makes is
// dispatched to it first: it remaps the front-panel buttons inside menus,
// turns RETURN into BACK while a screen is up, restarts the automatic
// power-off and demonstration timers on each key press, and turns the power
// key into a standby request. Broadcast events are shown to the media wrapper
// before the screens.
class Root : public Core::Root {
    KIT_CLASS(MainApp, Root, Core::Root)
public:
    // The settings file of the set.
    static constexpr const char* SettingsFile = "/mnt/nvram/APP_NVRAM.dat";

    // Makes the root ready after the kit has created it: bounds (0, 0)-
    // (width, height), the shared objects, the settings file, the settings
    // object, the event agent and the power state machine, in that order.
    virtual void Initialize(int width, int height);

    // Key pre-processing, then the kit's dispatch along the focus path.
    Kit::XObject* DispatchEvent(Core::Event* event) override;
    // Front-panel remapping, then the media wrapper; the screens see the
    // event only when the media wrapper did not take it.
    Kit::XObject* Broadcast(Core::Event* event, uint32_t filter) override;

    // The settings file's defaults, written when neither the file nor its
    // backup could be loaded (sender: the persistent store).
    void DefaultAppData(Kit::XObject* sender);

    // Before the changed area is drawn: the waiting circle and the panes that
    // stay while screens open and close beneath them look again at what lies
    // under them (the circle stands clear of texts, a pane hides what it
    // cuts).
    Kit::Rect Update() override;

    // True while any form is open, unless it is the full-screen playback of a
    // recording.
    virtual bool HasUIOnScreen();
    // True while the settings object or a kit effect animates.
    virtual bool IsAnimationActive();
    // The external application's streaming state (1 on); answers 0.
    virtual int32_t SetTZ707State(int32_t state);

    // Remaps a front-panel key (once, however often the event passes the
    // root) and answers the event.
    Core::Event* RemapFpKey(Core::Event* event);
    // True when the front-panel buttons navigate: the main menu or a screen
    // of first-time setup is open and no media player screen is.
    bool doFpKeyMapping();

    RuziRiv::WidgetManager* OnGetWidgetManager() { return WidgetManager; }
    void OnSetWidgetManager(RuziRiv::WidgetManager* value) { WidgetManager = value; }
    ::PersistentData::PersistentData* OnGetPersistentData() { return PersistentData; }
    void OnSetPersistentData(::PersistentData::PersistentData* value) { PersistentData = value; }
    RuziRiv::EventAgent* OnGetEventAgent() { return EventAgent; }
    void OnSetEventAgent(RuziRiv::EventAgent* value) { EventAgent = value; }
    Agent::MessageAgent* OnGetMessageAgent() { return MessageAgent; }
    void OnSetMessageAgent(Agent::MessageAgent* value) { MessageAgent = value; }
    RuziRiv::Wrapper* OnGetWrapper() { return Wrapper; }
    void OnSetWrapper(RuziRiv::Wrapper* value) { Wrapper = value; }
    RuziRiv::OptionDatabaseClass* OnGetOptionDB() { return OptionDB; }
    void OnSetOptionDB(RuziRiv::OptionDatabaseClass* value) { OptionDB = value; }
    Media::MediaWrapper* OnGetMediaWrapper() { return MediaWrapper; }
    void OnSetMediaWrapper(Media::MediaWrapper* value) { MediaWrapper = value; }

    Kit::Ref<RuziRiv::WidgetManager> WidgetManager {this};
    Kit::Ref<::PersistentData::PersistentData> PersistentData {this};
    Kit::Ref<RuziRiv::EventAgent> EventAgent {this};
    Kit::Ref<Agent::MessageAgent> MessageAgent {this};
    Kit::Ref<RuziRiv::Wrapper> Wrapper {this};
    Kit::Ref<RuziRiv::OptionDatabaseClass> OptionDB {this};
    Kit::Ref<Media::MediaWrapper> MediaWrapper {this};

private:
    // Passes an event down the focus path (to the normal-TV group alone while
    // aging mode is on).
    Kit::XObject* DispatchDown(Core::Event* event);
    // True while the full-screen playback of a recording is open.
    bool IsRecordPlaybackOpen();

    // The last front-panel key remapped: a key is remapped only once.
    Kit::Ref<Core::Event> RemappedKey_ {this};
};

}  // namespace MainApp
