/*
 * Tracks the running net applications and sends NARB the events that launch them, end them or
 * report the state of setup and on-screen graphics. RefreshActiveAppStatus copies NARB's status
 * block into ActiveApps; the lookups and the yes-or-no questions built on them read that copy and
 * do not query NARB, so a refresh has to come first. Launches pass through SendLaunch, which fills
 * one fixed-size block, while the Flash and Vudu Dock calls also keep the shared FlashAppRunning
 * flag. The device ids come straight from VELK and touch none of this state.
 */
#include "facade/ruziriv/WrapperNetApps.h"

#include "facade/wrapper/AnsiText.h"
#include "platform/chip/Bkni.h"
#include "platform/narb/Narb.h"
#include "platform/velk/VelkSystem.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

namespace RuziRiv {

namespace {

// The system manager's asynchronous events this file sends.
constexpr int32_t EventSetupStatus = 1;
constexpr int32_t EventSideBar = 6;
constexpr int32_t EventFloater = 7;
constexpr int32_t EventInputOSD = 8;
constexpr int32_t EventSetupFinished = 10;
constexpr int32_t EventRequestTVResources = 0x14;
// One event launches every kind of application, with the kind inside the block; ending one takes a
// separate event for Yahoo, Flash and the dock.
constexpr int32_t EventLaunch = 0x15;
constexpr int32_t EventTerminateYahoo = 0x1F;
constexpr int32_t EventTerminateFlash = 0x19;
constexpr int32_t EventCloseVuduDock = 0x1C;

// Kinds of the launch block.
constexpr uint32_t LaunchKindFlash = 2;
// Launch kinds and the app types further down are separate number sets: 6 launches Yahoo here but
// marks the Vudu Dock in the active list, where Yahoo is 2. Do not swap one for the other.
constexpr uint32_t LaunchKindYahoo = 6;
constexpr uint32_t LaunchKindVuduDock = 4;

// The codes the system manager knows the input-capturing screens by.
constexpr int32_t InputOSDCodeMenu = 9;
constexpr int32_t InputOSDCodeChannelEntry = 10;
constexpr int32_t InputOSDCodeBanner = 1;

// App types of the active-application list.
constexpr int32_t AppTypeTVUI = 1;
constexpr int32_t AppTypeYahoo = 2;
constexpr int32_t AppTypeFlash = 3;
constexpr int32_t AppTypeFlashOther = 4;
constexpr int32_t AppTypeVuduDock = 6;
// A bit within Flags, tested with a mask: an entry with 0x21 is not in front, one with 0x01 is.
constexpr int32_t AppFlagNotInFront = 0x20;

// The status block of NARB_GetActiveAppsStatus: a count, then eight entries
// {type, 512-byte name, flags}.
constexpr size_t NameBytes = 512;
constexpr size_t EntryBytes = 4 + NameBytes + 4;
// The count, then eight entries of 4 + 512 + 4 = 520 bytes: 4 + 8 * 520 = 4164. The assertion
// below stops the build if a changed Capacity no longer fits this layout.
constexpr size_t StatusBlockBytes = 4 + Structures::AllActiveAppStatus::Capacity * EntryBytes;
static_assert(StatusBlockBytes == 4164);

// The launch block: {kind, 512-byte name, mode}.
struct LaunchBlock {
    uint32_t Kind = 0;
    char Name[NameBytes] = {};
    uint32_t Mode = 0;
};
// The block is sent as raw bytes with its sizeof, so the size must stay 4 + 512 + 4; the assertion
// catches an added field or padding.
static_assert(sizeof(LaunchBlock) == 520);

// The position is the id LaunchFlashApp takes, so "cinemanow" answers to both 4 and 7. Removing
// the second one would shift ids 8 to 10 to other applications.
constexpr std::array<const char*, 11> FlashApps {"demo",        "netflix",    "vudu",    "flingo",
                                                 "cinemanow",   "pandora",    "napster", "cinemanow",
                                                 "blockbuster", "ytleanback", "skype"};
// The demonstration movies, by series type and country; the file stem is
// the series code of each series type.
constexpr int32_t DemoFirstId = WrapperNetApps::DemoFirstAppId;
constexpr std::array<const char*, 4> DemoSeriesStems {"QX502", "QX702", "QX902", "QX1002"};
constexpr std::array<const char*, 3> DemoLanguages {"en", "fr", "sp"};

// Copies the bytes instead of casting the pointer, so the position in the block needs no int32_t
// alignment.
int32_t ReadInt(const uint8_t* at)
{
    int32_t value = 0;
    std::memcpy(&value, at, sizeof(value));
    return value;
}

void SendLaunch(uint32_t kind, const std::string& name, bool flag)
{
    LaunchBlock block;
    block.Kind = kind;
    // The "%s" keeps a percent sign in the name from acting as a format. A name longer than 511
    // characters is cut, and the terminator always fits.
    std::snprintf(block.Name, sizeof(block.Name), "%s", name.c_str());
    block.Mode = flag ? 1 : 2;
    NARB_ReportAsyncEvent(1, EventLaunch, &block, sizeof(block));
}

// The text LaunchFlashApp hands the system manager for an id; empty for an
// id that starts nothing.
std::string FlashAppText(int32_t id)
{
    if (id >= 0 && id < static_cast<int32_t>(FlashApps.size()))
        return FlashApps[static_cast<size_t>(id)];
    // A demo id is DemoFirstId + 10 * series + country: an offset of 21 gives series 2 and country
    // 1, hence "/QAVE/QX902_fr.swf" and its options.
    const int32_t series = (id - DemoFirstId) / 10;
    const int32_t country = (id - DemoFirstId) % 10;
    // The lower bound needs its own test: division truncates toward zero, so an offset of -1 gives
    // series 0 and country -1, which both upper checks would let through to the array index.
    // Offsets ending in 3 to 9 have no language and are refused.
    if (id < DemoFirstId || series >= static_cast<int32_t>(DemoSeriesStems.size()) ||
        country >= static_cast<int32_t>(DemoLanguages.size()))
        return {};
    return std::string("/QAVE/") + DemoSeriesStems[static_cast<size_t>(series)] + "_" +
           DemoLanguages[static_cast<size_t>(country)] +
           ".swf --bgalpha 0 --contentdims 960,540 --name demo --compliance 1";
}

bool NameHolds(Structures::ActiveAppStatus* app, const char* part)
{
    return app->Name.Find(Kit::String(part), 0) >= 0;
}

}  // namespace

void WrapperNetApps::RefreshActiveAppStatus()
{
    auto* block = static_cast<uint8_t*>(BKNI_Malloc(StatusBlockBytes));
    // Without memory the method leaves ActiveApps as the previous refresh filled it.
    if (!block) {
        std::printf("RefreshActiveAppStatus: Out of memory\n");
        return;
    }
    // With the block zeroed, a call that writes nothing reads as a count of 0 and empties the
    // list.
    std::memset(block, 0, StatusBlockBytes);
    NARB_GetActiveAppsStatus(block);
    Structures::AllActiveAppStatus* all = ActiveApps;
    // More than eight reported applications fill the eight slots.
    all->ActiveCount = std::clamp(ReadInt(block), 0, Structures::AllActiveAppStatus::Capacity);
    for (int32_t i = 0; i < Structures::AllActiveAppStatus::Capacity; ++i) {
        Structures::ActiveAppStatus* app = all->Apps.At(i);
        // Slots past the count are cleared so that no earlier application lingers. A cleared slot
        // has type 0 and flags 0, which would pass the test in GetActiveNetAppStatus, so lookups
        // must stop at ActiveCount.
        if (i >= all->ActiveCount) {
            app->AppType = 0;
            app->Flags = 0;
            app->Name = Kit::String();
            continue;
        }
        // Skips the 4-byte count: entry 0 starts at byte 4, entry 1 at 524. The pointer leads into
        // the block, so BKNI_Free has to wait until the loop is done.
        const uint8_t* entry = block + 4 + static_cast<size_t>(i) * EntryBytes;
        app->AppType = ReadInt(entry);
        // strnlen stops at 512 bytes, so a name that fills its field without a terminator does not
        // run on into the flags.
        app->Name = Kit::String::FromAnsi(std::string(reinterpret_cast<const char*>(entry + 4),
                                                      strnlen(reinterpret_cast<const char*>(entry + 4), NameBytes)));
        app->Flags = ReadInt(entry + 4 + NameBytes);
        Kit::Trace("ActiveAppStatus", app->AppType, app->Flags);
    }
    BKNI_Free(block);
    if (all->ActiveCount == 0)
        Kit::Trace("No active app status");
}

// Compares `type` with AppType and returns the first match, or null. The pointer is the slot
// inside ActiveApps, which the next refresh rewrites in place, so do not keep it across one.
Structures::ActiveAppStatus* WrapperNetApps::GetNetAppStatusById(int32_t type)
{
    Structures::AllActiveAppStatus* all = ActiveApps;
    for (int32_t i = 0; i < all->ActiveCount && i < all->Apps.Count(); ++i)
        if (Structures::ActiveAppStatus* app = all->Apps.At(i); app->AppType == type)
            return app;
    return nullptr;
}

// Returns the first entry that is neither the TV's own interface nor flagged as not in front. The
// yes-or-no methods below judge this one entry, so an application running behind another answers
// false.
Structures::ActiveAppStatus* WrapperNetApps::GetActiveNetAppStatus()
{
    Structures::AllActiveAppStatus* all = ActiveApps;
    for (int32_t i = 0; i < all->ActiveCount && i < all->Apps.Count(); ++i) {
        Structures::ActiveAppStatus* app = all->Apps.At(i);
        if (app->AppType != AppTypeTVUI && (app->Flags & AppFlagNotInFront) == 0)
            return app;
    }
    return nullptr;
}

bool WrapperNetApps::IsYahoo()
{
    Structures::ActiveAppStatus* app = GetActiveNetAppStatus();
    return app && app->AppType == AppTypeYahoo;
}

bool WrapperNetApps::IsVuduDock()
{
    Structures::ActiveAppStatus* app = GetActiveNetAppStatus();
    return app && app->AppType == AppTypeVuduDock;
}

bool WrapperNetApps::IsDemoFlash()
{
    Structures::ActiveAppStatus* app = GetActiveNetAppStatus();
    // Both Flash types count, and "QAVE", the folder in the demo paths of FlashAppText, tells
    // demos from the rest. IsFlashlite negates only the name test, so the two are not true
    // together.
    return app && (app->AppType == AppTypeFlash || app->AppType == AppTypeFlashOther) && NameHolds(app, "QAVE");
}

bool WrapperNetApps::IsFlashlite()
{
    Structures::ActiveAppStatus* app = GetActiveNetAppStatus();
    return app && (app->AppType == AppTypeFlash || app->AppType == AppTypeFlashOther) && !NameHolds(app, "QAVE");
}

void WrapperNetApps::LaunchYahooApp(int32_t which, bool flag)
{
    // Other values are dropped before anything is printed or sent; 0 launches with an empty name,
    // 1 with "nettvmenu".
    if (which != 0 && which != 1)
        return;
    const std::string name = which == 1 ? "nettvmenu" : "";
    std::printf("Launch Yahoo %s\n", name.c_str());
    SendLaunch(LaunchKindYahoo, name, flag);
}

void WrapperNetApps::TerminateYahooApp()
{
    NARB_ReportAsyncEvent(1, EventTerminateYahoo, nullptr, 0);
}

Kit::String WrapperNetApps::GetYahooWidgetName()
{
    Kit::Trace("GetYahooWidgetName");
    return {};
}

void WrapperNetApps::RequestTVResources()
{
    Kit::Trace("Request resources for TV UI");
    NARB_ReportAsyncEvent(1, EventRequestTVResources, nullptr, 0);
}

void WrapperNetApps::LaunchFlashApp(int32_t id, bool flag)
{
    FlashAppRunning = true;
    const std::string text = FlashAppText(id);
    if (text.empty())
        return;
    std::printf("Launch Flash %s\n", text.c_str());
    SendLaunch(LaunchKindFlash, text, flag);
}

void WrapperNetApps::TerminateFlashApp()
{
    FlashAppRunning = false;
    NARB_ReportAsyncEvent(1, EventTerminateFlash, nullptr, 0);
}

// Shares FlashAppRunning with the Flash applications. `flag` matters only when switching on, where
// it becomes the block's Mode; closing sends an event without a payload.
void WrapperNetApps::LaunchVuduDock(bool on, bool flag)
{
    Kit::Trace("Launching Vudu Dock");
    FlashAppRunning = on;
    if (on)
        SendLaunch(LaunchKindVuduDock, "vudu", flag);
    else
        NARB_ReportAsyncEvent(1, EventCloseVuduDock, nullptr, 0);
}

// Sends the Yahoo, dock and Flash endings in turn without asking which application runs.
void WrapperNetApps::TerminateAllcApps()
{
    TerminateYahooApp();
    LaunchVuduDock(false, false);
    FlashAppRunning = false;
    NARB_ReportAsyncEvent(1, EventTerminateFlash, nullptr, 0);
}

// ---- Reports to the system manager -----------------------------------------------------

void WrapperNetApps::NotifySetupStatus(int32_t status)
{
    // 0 and 1 travel as the payload of the status event; 2 sends the separate finished event
    // without one. Another value sends nothing.
    if (status == 0 || status == 1) {
        std::printf(status == 1 ? "First-time setup will be performed\n" : "First-time setup will not be performed\n");
        const int32_t runs = status;
        NARB_ReportAsyncEvent(1, EventSetupStatus, &runs, sizeof runs);
    } else if (status == 2) {
        std::printf("First-time setup has finished\n");
        NARB_ReportAsyncEvent(1, EventSetupFinished, nullptr, 0);
    }
}

void WrapperNetApps::ReportGraphicsStatus(bool sidebar, bool up)
{
    Kit::Trace(std::string("Reporting ") + (sidebar ? "SideBar " : "Floater ") + (up ? "Up" : "Down"));
    const int32_t payload = up ? 1 : 0;
    // Here 0 means the event was not sent, the reverse of the VELK calls below, where 0 is
    // success.
    if (NARB_ReportAsyncEvent(1, sidebar ? EventSideBar : EventFloater, &payload, sizeof payload) == 0)
        std::printf(sidebar ? "Error in sending sidebar status to NARB!\n"
                            : "Error in sending floating graphics status to NARB!\n");
}

void WrapperNetApps::ReportInputOSDStatus(int32_t kind, bool shown)
{
    Kit::Trace("Reporting Input OSD");
    // A kind other than the menu or channel entry is reported as the banner, so a new kind needs
    // its own branch here.
    const int32_t code = kind == InputOSDMenu           ? InputOSDCodeMenu
                         : kind == InputOSDChannelEntry ? InputOSDCodeChannelEntry
                                                        : InputOSDCodeBanner;
    // The shown flag comes first, then the code: opening the menu sends {1, 9}, closing it {0, 9}.
    const int32_t payload[2] = {shown ? 1 : 0, code};
    if (NARB_ReportAsyncEvent(1, EventInputOSD, payload, sizeof payload) == 0)
        std::printf("Error sending input osd status to NARB!\n");
}

// ---- Device ids -----------------------------------------------------------------------------

Kit::String WrapperNetApps::GetNetflixESN()
{
    ::Wrapper::AnsiText<VELK_ESN_TEXT_SIZE> serial;
    // On failure the buffer is not converted; the caller gets a null string.
    if (VELK_NetFlixGetESN(serial.Data()) != 0) {
        std::printf("VELK_NetFlixGetESN return error\n");
        return {};
    }
    return serial.ToString();
}

Kit::String WrapperNetApps::GetWidevineDeviceId()
{
    // The id may fill all 20 bytes, leaving no terminator.
    ::Wrapper::AnsiText<VELK_WIDEVINE_ID_SIZE> id;
    if (VELK_GetWidevineDeviceId(id.Data()) != 0) {
        std::printf("VELK_GetWidevineDeviceId return error\n");
        return {};
    }
    return id.ToString();
}

}  // namespace RuziRiv
