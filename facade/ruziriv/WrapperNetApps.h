#pragma once

#include "core/structures/ActiveAppStatus.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace RuziRiv {

// The network applications, a part of the settings object (RuziRiv::Wrapper
// derives from it): what runs beside the TV user interface, as the system
// manager last reported it (RefreshActiveAppStatus), and the requests to
// start and end applications, sent as the system manager's asynchronous
// events.
class WrapperNetApps {
public:
    // `owner` is the settings object, which keeps the application list alive.
    explicit WrapperNetApps(Kit::XObject* owner) : ActiveApps {owner, Kit::New<Structures::AllActiveAppStatus>()} {}

    // Reads the system manager's list of active applications into ActiveApps.
    void RefreshActiveAppStatus();
    // The first valid entry of that app type, or null.
    Structures::ActiveAppStatus* GetNetAppStatusById(int32_t type);
    // The network application in front (not the TV user interface, not
    // flagged 0x20 "not in front"), or null.
    Structures::ActiveAppStatus* GetActiveNetAppStatus();
    // The widget engine (type 2) or the VUDU dock (type 6) is in front.
    bool IsYahoo();
    bool IsVuduDock();
    // A Flash application (type 3 or 4) is in front: the store demonstration
    // (its name holds "QAVE") or another one.
    bool IsDemoFlash();
    bool IsFlashlite();
    // which 0: the engine's default entry, 1: "nettvmenu"; flag picks mode 1.
    void LaunchYahooApp(int32_t which, bool flag);
    void TerminateYahooApp();
    // The engine's current widget; the system manager does not report it.
    Kit::String GetYahooWidgetName();
    // Asks for the tuner and video resources back for the TV user interface.
    void RequestTVResources();
    // Starts Flash application `id` (0 to 10, or a demonstration movie id);
    // FlashAppRunning is set for every id.
    void LaunchFlashApp(int32_t id, bool flag);
    // Ends the Flash application in front.
    void TerminateFlashApp();
    // Shows (on) or closes the VUDU dock; flag picks launch mode 1.
    void LaunchVuduDock(bool on, bool flag);
    // Ends the widget engine, the VUDU dock and the Flash application.
    void TerminateAllcApps();
    // Tells the system manager that first-time setup will not run (0), will
    // run (1) or has finished (2); any other status sends nothing.
    void NotifySetupStatus(int32_t status);
    // The side bar (sidebar true) or floating graphics went up or down.
    void ReportGraphicsStatus(bool sidebar, bool up);
    // An input-capturing screen of a kind (InputOSDMenu, InputOSDChannelEntry,
    // any other the input banner) is shown or gone.
    static constexpr int32_t InputOSDBanner = 1;
    static constexpr int32_t InputOSDMenu = 2;
    static constexpr int32_t InputOSDChannelEntry = 3;
    void ReportInputOSDStatus(int32_t kind, bool shown);
    // The device's streaming serial and DRM id; empty when the middleware
    // fails. Both are read within their buffers, terminated or not.
    Kit::String GetNetflixESN();
    Kit::String GetWidevineDeviceId();
    // Answers of a set without network software updates or guide themes.
    int32_t GetUBNVersion() { return 0; }
    bool IsUBNEnabled() { return false; }
    bool HasEPGTheme() { return false; }
    bool IsZornTAVIK2() { return true; }
    // The widget engine's "not in front" warning as last seen, so that it is
    // shown once when it comes on; kept here because the normal-TV group is
    // made anew at every wake-up.
    bool YahooWarningShown = false;

    // Flash application ids from this one up are the demonstration movies:
    // this plus 10 x series type plus country.
    static constexpr int32_t DemoFirstAppId = 100;

    // The active applications as last read.
    Kit::Ref<Structures::AllActiveAppStatus> ActiveApps;
    // A Flash application was started and not yet ended.
    bool FlashAppRunning = false;
};

}  // namespace RuziRiv
