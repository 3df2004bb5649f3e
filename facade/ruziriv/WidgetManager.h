#pragma once

#include "core/widgetmanager/WidgetManager.h"
#include "facade/ruziriv/WrapperNetApps.h"
#include "kit/runtime/AutoObject.h"
#include "kit/runtime/Kit.h"

#include <initializer_list>

namespace Structures {
class ArrayInt;
}

namespace RuziRiv {

// The product's widget registry: after every change of the open forms it
// tells the system manager, through the settings object, whether on-screen
// graphics are shown and whether a screen that captures input (an input
// banner, a channel entry, a menu) is up. Changes are collected: the report
// pass is posted, and a burst of openings and closings during one event gives
// one pass after it.
class WidgetManager : public ::WidgetManager::WidgetManager {
    KIT_CLASS(RuziRiv, WidgetManager, ::WidgetManager::WidgetManager)
public:
    // Kinds of input-capturing screens in the reports.
    static constexpr int32_t InputOSDBanner = WrapperNetApps::InputOSDBanner;
    static constexpr int32_t InputOSDMenu = WrapperNetApps::InputOSDMenu;
    static constexpr int32_t InputOSDChannelEntry = WrapperNetApps::InputOSDChannelEntry;

    void InsertForm(Primitives::KeyRoutingForm* form) override;
    void DeleteForm(Primitives::KeyRoutingForm* form) override;

    // Works out the state of the screen and reports what changed. Runs as a
    // posted slot; without a settings object there is no one to report to
    // and nothing happens.
    void UpdateUIStatus(Kit::XObject* sender = nullptr);

    // A list of window ids for HasWidget and HasWidgetExcept (at most the
    // list's capacity are kept).
    static Structures::ArrayInt* WinIds(std::initializer_list<int32_t> ids);

    bool OnGetChannelEntryOSDShown() { return ChannelEntryOSDShown; }
    void OnSetChannelEntryOSDShown(bool value) { ChannelEntryOSDShown = value; }
    bool OnGetInputOSDShown() { return InputOSDShown; }
    void OnSetInputOSDShown(bool value) { InputOSDShown = value; }
    bool OnGetMenuOSDShown() { return MenuOSDShown; }
    void OnSetMenuOSDShown(bool value) { MenuOSDShown = value; }
    bool OnGetFirstForm() { return FirstForm; }
    void OnSetFirstForm(bool value) { FirstForm = value; }

    bool ChannelEntryOSDShown = false;  // the channel entry was last reported shown
    bool InputOSDShown = false;         // the input banner was last reported shown
    bool MenuOSDShown = false;          // a menu or input dialog was last reported
    bool FirstForm = false;             // a form went into the empty registry since the last pass

private:
    void PostUpdate();
};

}  // namespace RuziRiv

namespace MainApp {

// The one widget registry of the program, created on first use.
inline constinit Kit::AutoObject<RuziRiv::WidgetManager> WidgetManager {"MainApp::WidgetManager"};

}  // namespace MainApp
