/*
 * Plays the system manager towards the UI process: it stores the callbacks the process registers,
 * delivers commands through them and keeps the register table, the status reports and the list of
 * running applications. AddReport records a report and HandleReport acts on it; neither calls the
 * other. Posted commands travel through the Scheduler and look up the callback when they run.
 * Lock_ guards all the state and is not recursive, so callbacks and scheduler calls are made after
 * it is released. Changed_ serves both the wait in Quit and the one in WaitForStandby.
 */
#include "platform/sim/SystemManager.h"

#include "platform/sim/Control.h"
#include "platform/sim/Scheduler.h"

#include "kit/system/TimeLine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace Sim {

SystemManager& SystemManager::Instance()
{
    // Never deleted, so jobs and threads that still hold the pointer while the program exits do
    // not meet a destroyed object.
    static SystemManager* manager = new SystemManager;
    return *manager;
}

SystemManager::SystemManager()
{
    LoadDefaults();
}

// Takes no lock itself: Reset calls it with Lock_ held, and the constructor before anyone else can
// see the object. Both maps are replaced whole, so keys added since the start disappear.
void SystemManager::LoadDefaults()
{
    // A set sold in the United States with English menus, on Pacific time.
    Strings_ = {
        {"COUNTRY_2", "US"},
        {"COUNTRY_3", "USA"},
        {"LANGUAGE_1", "en"},
        {"LANGUAGE_2", "eng"},
    };
    Floats_ = {{"GMT_OFFSET", -7.0f}};
}

void SystemManager::Reset()
{
    std::lock_guard lock(Lock_);
    Command_ = nullptr;
    CommandContext_ = nullptr;
    Key_ = nullptr;
    Osd_ = nullptr;
    OsdContext_ = nullptr;
    // With the count at 0 and Quit_ cleared, the next Standby answers 1 again.
    Passes_ = 0;
    Quit_ = false;
    Released_ = false;
    Reports_.clear();
    ReportCount_ = 0;
    GuiStopped_ = false;
    Notices_.clear();
    Apps_.clear();
    WindowId_ = 0;
    LaunchedApp_ = -1;
    LoadDefaults();
}

void SystemManager::SetCommandCallback(CommandCallback callback, void* context)
{
    std::lock_guard lock(Lock_);
    Command_ = callback;
    CommandContext_ = context;
}

void SystemManager::SetKeyCallback(KeyCallback callback)
{
    std::lock_guard lock(Lock_);
    Key_ = callback;
}

void SystemManager::SetOsdStateCallback(OsdStateCallback callback, void* context)
{
    std::lock_guard lock(Lock_);
    Osd_ = callback;
    OsdContext_ = context;
}

bool SystemManager::HasCommandCallback() const
{
    std::lock_guard lock(Lock_);
    return Command_ != nullptr;
}

bool SystemManager::DeliverCommand(uint32_t command, const std::vector<uint8_t>& payload)
{
    // Callback and context are copied together under the lock, so they belong to the same
    // registration. The call is made unlocked, because the callback may come back into this class,
    // for instance to add a report.
    CommandCallback callback;
    void* context;
    {
        std::lock_guard lock(Lock_);
        callback = Command_;
        context = CommandContext_;
    }
    if (!callback)
        return false;
    // The callback gets a writable pointer, so it works on a private copy that lives until it
    // returns. An empty payload arrives as a null pointer with size 0.
    std::vector<uint8_t> copy = payload;
    callback(context, command, copy.empty() ? nullptr : copy.data(), static_cast<uint32_t>(copy.size()));
    return true;
}

void SystemManager::PostCommand(uint32_t command, std::vector<uint8_t> payload)
{
    // The callback is looked up when the job runs, so a command posted before the registration can
    // still arrive. In test mode the job waits until the clock is advanced.
    Scheduler::Instance().After(0, [this, command, payload = std::move(payload)] {
        if (!DeliverCommand(command, payload))
            std::fprintf(stderr, "narb: command %u dropped, no command callback registered\n", command);
    });
}

bool SystemManager::DeliverOsdState(int32_t state)
{
    // Same pattern as DeliverCommand: copy the pair under the lock, call without it.
    OsdStateCallback callback;
    void* context;
    {
        std::lock_guard lock(Lock_);
        callback = Osd_;
        context = OsdContext_;
    }
    if (!callback)
        return false;
    callback(context, state);
    return true;
}

int32_t SystemManager::Standby()
{
    std::lock_guard lock(Lock_);
    if (Quit_)
        return 0;
    // The process runs one pass at a time; every further question before a
    // quit would be a new pass after a restart, which this set never asks for.
    return Passes_++ == 0 ? 1 : 0;
}

void SystemManager::WaitForStandby()
{
    auto& timeLine = Kit::TimeLine::Instance();
    if (timeLine.Virtual()) {
        // The time line can run this check under its own lock, and the check takes Lock_. Lock_
        // must therefore not be held on the way into the time line.
        timeLine.Wait(-1, [this] {
            std::lock_guard lock(Lock_);
            return Released_;
        });
        return;
    }
    std::unique_lock lock(Lock_);
    Changed_.wait(lock, [this] { return Released_; });
}

bool SystemManager::QuitRequested() const
{
    std::lock_guard lock(Lock_);
    return Quit_;
}

void SystemManager::Quit(int waitMs)
{
    {
        std::lock_guard lock(Lock_);
        if (Quit_)
            return;
        // Set before the command goes out, so Standby already answers 0 while the callback runs. A
        // second Quit returns at once, without waiting for the first.
        Quit_ = true;
    }
    // Delivered directly on the calling thread, not posted. Without a callback nobody would report
    // the stop, so the wait below is skipped.
    const bool delivered = DeliverCommand(2, {});
    if (delivered && !Control::Instance().TestMode()) {
        // Wait until the GUI thread reports that its loop ended (event 2).
        std::unique_lock lock(Lock_);
        // The condition is tested before sleeping, so a report that came in during the callback is
        // not missed. After `waitMs` the release goes ahead anyway.
        Changed_.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return GuiStopped_; });
    }
    {
        std::lock_guard lock(Lock_);
        Released_ = true;
        Changed_.notify_all();
    }
    // Wakes a WaitForStandby that waits on the virtual time line, which Changed_ does not reach.
    // Called after Lock_ is released, to keep the lock order.
    Kit::TimeLine::Instance().Notify();
}

void SystemManager::AddReport(int32_t application, int32_t event, const void* payload, uint32_t size)
{
    Report report {application, event, {}};
    if (payload && size)
        report.Payload.assign(static_cast<const uint8_t*>(payload), static_cast<const uint8_t*>(payload) + size);
    std::lock_guard lock(Lock_);
    // Ends the wait in Quit. The flag stays set until Reset, even after the report itself has
    // dropped out of the window.
    if (application == 1 && event == 2)
        GuiStopped_ = true;
    Reports_.push_back(std::move(report));
    // The 257th report pushes out the oldest one, while ReportCount_ goes on counting.
    if (Reports_.size() > ReportWindow)
        Reports_.pop_front();
    ++ReportCount_;
    Changed_.notify_all();
}

std::vector<SystemManager::Report> SystemManager::Reports() const
{
    std::lock_guard lock(Lock_);
    return {Reports_.begin(), Reports_.end()};
}

uint64_t SystemManager::ReportCount() const
{
    std::lock_guard lock(Lock_);
    return ReportCount_;
}

bool SystemManager::GetString(const std::string& key, std::string& value) const
{
    std::lock_guard lock(Lock_);
    auto found = Strings_.find(key);
    // A missing key leaves `value` untouched, so a caller's default survives.
    if (found == Strings_.end())
        return false;
    value = found->second;
    return true;
}

void SystemManager::PutString(const std::string& key, const std::string& value)
{
    std::lock_guard lock(Lock_);
    Strings_[key] = value;
}

bool SystemManager::GetFloat(const std::string& key, float& value) const
{
    std::lock_guard lock(Lock_);
    auto found = Floats_.find(key);
    if (found == Floats_.end())
        return false;
    value = found->second;
    return true;
}

void SystemManager::PutFloat(const std::string& key, float value)
{
    std::lock_guard lock(Lock_);
    Floats_[key] = value;
}

void SystemManager::SetNotice(const std::string& key, bool on)
{
    std::lock_guard lock(Lock_);
    // Being in the map is what counts: Notice looks for the key, not at the stored value.
    if (on)
        Notices_[key] = true;
    else
        Notices_.erase(key);
}

bool SystemManager::Notice(const std::string& key) const
{
    std::lock_guard lock(Lock_);
    return Notices_.count(key) != 0;
}

void SystemManager::SetWindowId(int32_t, uint32_t id)
{
    std::lock_guard lock(Lock_);
    WindowId_ = id;
}

uint32_t SystemManager::WindowId() const
{
    std::lock_guard lock(Lock_);
    return WindowId_;
}

int32_t SystemManager::LaunchedAppId() const
{
    std::lock_guard lock(Lock_);
    return LaunchedApp_;
}

void SystemManager::SetLaunchedAppId(int32_t id)
{
    std::lock_guard lock(Lock_);
    LaunchedApp_ = id;
}

}  // namespace Sim

namespace Sim {

namespace {

// Reads four bytes, lowest first, whatever the alignment of `data`: 08 02 00 00 gives 520. The
// shifts are done unsigned, so a set top bit is no overflow.
int32_t ReadWord(const uint8_t* data)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(data[i]) << (8 * i);
    return static_cast<int32_t>(value);
}

void WriteWord(uint8_t* data, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        data[i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// Bit of App::Flags for an application that is behind another one or behind the TV.
constexpr int32_t kNotInFront = 0x20;

}  // namespace

void SystemManager::HandleReport(int32_t application, int32_t event, const void* payload, uint32_t size)
{
    if (application != 1)
        return;
    const auto* data = static_cast<const uint8_t*>(payload);
    bool appsChanged = false;
    // -1 means nothing to tell; 0 and 1 are sent as the payload of command 12 once the lock is
    // released.
    int32_t widgetEngine = -1;
    {
        std::lock_guard lock(Lock_);
        switch (event) {
        case 21: {  // launch block {kind, name[512], mode}
            // 4 bytes of kind, 512 of name and 4 of mode make 520. A shorter block changes
            // nothing.
            if (!data || size < 520)
                break;
            const int32_t kind = ReadWord(data);
            const char* name = reinterpret_cast<const char*>(data + 4);
            // Launch kinds and the app types of the status block are numbered differently.
            const int32_t type = kind == 6 ? 2 : kind == 2 ? 3 : kind == 4 ? 6 : kind;
            for (auto& app : Apps_)
                app.Flags |= kNotInFront;
            // A repeated launch replaces the entry of its type instead of adding a second. The new
            // entry goes last with flags 0, the only one in front.
            std::erase_if(Apps_, [type](const App& app) { return app.Type == type; });
            Apps_.push_back({type, std::string(name, strnlen(name, 511)), 0});
            // Keeps the launch kind, not the type: after kind 6 this is 6, while the list entry
            // says 2.
            LaunchedApp_ = kind;
            appsChanged = true;
            if (type == 2)
                widgetEngine = 1;
            break;
        }
        case 25:
        case 28:
        case 31: {
            const auto before = Apps_.size();
            std::erase_if(Apps_, [event](const App& app) {
                return (event == 25 && (app.Type == 3 || app.Type == 4)) || (event == 28 && app.Type == 6) ||
                       (event == 31 && app.Type == 2);
            });
            // Ending an application that is not in the list posts no command.
            appsChanged = Apps_.size() != before;
            if (event == 31 && appsChanged)
                widgetEngine = 0;
            if (Apps_.empty())
                LaunchedApp_ = -1;
            break;
        }
        case 20: {  // the TV takes the screen back
            // The widget engine's session ends: it leaves the list, as when
            // it is ended, and reports that it stopped. Its "not in front"
            // bit stays for an engine that could not start, which the TV
            // warns of. Other applications go behind the TV.
            const auto before = Apps_.size();
            std::erase_if(Apps_, [](const App& app) { return app.Type == 2; });
            if (Apps_.size() != before) {
                appsChanged = true;
                widgetEngine = 0;
            }
            for (auto& app : Apps_) {
                // Only an application that was still in front counts as a change, so a second
                // event 20 in a row posts nothing.
                if (!(app.Flags & kNotInFront))
                    appsChanged = true;
                app.Flags |= kNotInFront;
            }
            if (Apps_.empty())
                LaunchedApp_ = -1;
            break;
        }
        default:
            break;
        }
    }
    // Posted ahead of command 21, so the process hears of the engine's state before it is told
    // that the list changed.
    if (widgetEngine >= 0) {
        std::vector<uint8_t> state(4, 0);
        WriteWord(state.data(), widgetEngine);
        PostCommand(12, state);
    }
    if (appsChanged)
        PostCommand(21, {});
}

std::vector<SystemManager::App> SystemManager::Apps() const
{
    std::lock_guard lock(Lock_);
    return Apps_;
}

void SystemManager::SetApps(std::vector<App> apps)
{
    std::lock_guard lock(Lock_);
    Apps_ = std::move(apps);
}

void SystemManager::FillActiveApps(uint8_t* block) const
{
    std::lock_guard lock(Lock_);
    // The block is 4 bytes of count and 8 entries of 520, together 4164, and the caller must
    // provide all of it. Clearing it first also ends each name with a zero, since at most 511 of
    // its 512 bytes are copied.
    std::memset(block, 0, 4164);
    // The TV user interface itself always runs.
    std::vector<App> apps {{1, "tvui", Apps_.empty() ? 0 : kNotInFront}};
    for (const auto& app : Apps_)
        apps.push_back(app);
    // The UI's own entry takes the first place, which leaves room for the first seven of Apps_.
    // With none running, the count is 1 and the UI's flags are 0.
    const size_t count = std::min<size_t>(apps.size(), 8);
    WriteWord(block, static_cast<int32_t>(count));
    for (size_t i = 0; i < count; ++i) {
        uint8_t* entry = block + 4 + i * 520;
        WriteWord(entry, apps[i].Type);
        std::memcpy(entry + 4, apps[i].Name.data(), std::min<size_t>(apps[i].Name.size(), 511));
        WriteWord(entry + 516, apps[i].Flags);
    }
}

void SystemManager::ResetConnectedApps(int32_t kind)
{
    bool changed;
    {
        std::lock_guard lock(Lock_);
        const auto before = Apps_.size();
        std::erase_if(Apps_, [kind](const App& app) { return app.Type == kind; });
        // Command 21 goes out only if an entry was really removed.
        changed = Apps_.size() != before;
    }
    if (changed)
        PostCommand(21, {});
}

void SystemManager::ChangeFromOutside(const std::string& key, const std::string& value)
{
    // Stored before the notice goes out, so a process that reads the key on command 20 finds the
    // new value. The command carries just the key.
    PutString(key, value);
    if (!Notice(key))
        return;
    std::vector<uint8_t> text(key.begin(), key.end());
    // The text is sent with its closing zero: "LANGUAGE_2" makes 11 bytes.
    text.push_back(0);
    PostCommand(20, std::move(text));
}

}  // namespace Sim
