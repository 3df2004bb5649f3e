/*
 * Runs the process from its start-up banner to its orderly end and carries out the system
 * manager's commands. app_main() starts the watchdog and then, for each round in which
 * NARB_Standby() answers 1, registers the callbacks, starts the threads and waits.
 * tvCommandCallback() copies a command into a heap record and posts it to g_commandQueue, where
 * CommandTask() picks it up, passes it to HandleCommand() and frees it. What concerns the screens
 * goes on to the GUI as posted events. The threads share the stop, streaming and caption flags; at
 * the end the stop flags change first, then the sleepers are woken, then the threads are waited
 * for.
 */
#include "root/driver/main_vemba.h"

#include "core/events/EventIntake.h"
#include "core/events/GuiEventRecord.h"
#include "core/events/ProcessState.h"
#include "core/version_vemba.h"
#include "kit/system/ConsoleText.h"
#include "kit/system/Paths.h"
#include "kit/system/SafeFile.h"
#include "kit/system/TimeLine.h"
#include "platform/agents/Agents.h"
#include "platform/chip/BNrm.h"
#include "platform/chip/Bkni.h"
#include "platform/db/Db.h"
#include "platform/flash/FlashRunner.h"
#include "platform/narb/Narb.h"
#include "platform/plix/Plix.h"
#include "platform/rilocore/RiloCore.h"
#include "platform/velk/VelkCore.h"
#include "platform/velk/VelkRecording.h"
#include "platform/velk/VelkSource.h"
#include "root/driver/GuiTask.h"
#include "root/driver/ProcessThreads.h"
#include "root/mainapp/Root.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <pthread.h>
#include <string>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace MainApp {

namespace {

// Created in the first round of app_main() and kept for later ones, so queued commands outlast a
// standby.
RiloCoreQueue g_commandQueue = nullptr;
// Atomic because it may be read outside the command thread. It turns true only once the exclusive
// resource is held, so command 3 undoes only a switch-on that went through.
std::atomic<bool> g_streamingEnabled {false};

// 8 MiB in bytes, the unit setrlimit() takes.
constexpr int kStackLimit = 8 * 1024 * 1024;
// How long the end of the run waits for the threads to see that it stops.
// The GUI loop's longest wait is one second, but a thread may be in the
// middle of a long piece of work when the stop comes (artwork drawn at its
// first use takes seconds on a busy machine under the sanitizers), and the
// process must not tear its objects down under a thread still running.
constexpr int kThreadStopWaitMs = 60000;

void PrintLine(char c, int count)
{
    std::string line(static_cast<size_t>(count), c);
    std::printf("%s\n", line.c_str());
}

// Copies the word out byte by byte, so a payload address that is not aligned does no harm. The
// bounds are the caller's to check: index 0 needs 4 bytes, index 1 would need 8.
uint32_t Word(const CommandRecord& record, size_t index)
{
    uint32_t value = 0;
    std::memcpy(&value, static_cast<const uint8_t*>(record.Payload) + index * 4, 4);
    return value;
}

// The caption rule for another process's OSD (callback and command 7).
void OtherOsdState(bool shown)
{
    // g_suspendCCRendering works as a latch: a second report of the same state finds it already
    // set or cleared and does nothing.
    if (shown) {
        if (!g_suspendCCRendering) {
            g_suspendCCRendering = 1;
            VELK_EnableCaptionRender(0);
        }
    } else if (g_suspendCCRendering) {
        // lastNotified is 0 once handleCC() has seen our own UI leave the screen. While it is 1
        // the UI is still up, and captions must stay off although the other OSD has gone.
        if (lastNotified == 0)
            VELK_EnableCaptionRender(1);
        g_suspendCCRendering = 0;
    }
}

void PostFlushMarker()
{
    auto* record = static_cast<GuiEventRecord*>(std::calloc(1, sizeof(GuiEventRecord)));
    if (!record) {
        std::printf("flush_event_key_queue: Out of memory\n");
        return;
    }
    record->Type = GuiEventFlushMarker;
    const int result = post_velk_event(record);
    if (result != 0) {
        std::printf("flush_event_key_queue: RiloCore_QueuePost = 0x%08X Failed\n", static_cast<unsigned>(result));
        // A refused post leaves the record with this side, so it is freed here; after a successful
        // post it is not touched again.
        FreeGuiEventRecord(record);
    }
}

// Posts the streaming state to the GUI. Running out of memory drops the
// state change; the command thread goes on with the next command.
void PostStreamingState(int32_t state)
{
    if (PostGuiEvent(0, GuiEventStreamingState, &state, sizeof(state)) == PostResult::OutOfMemory)
        std::printf("%s@%d:Out of memory\n", "command_task", __LINE__);
}

void StreamingOff()
{
    gTVProcessKeysandEvents = 0;
    // Cleared before the marker goes out, so that the clearing cannot undo anything the marker's
    // arrival sets.
    gKeyEventFlushMarkerFound = 0;
    PostFlushMarker();
    std::printf("\33[0;31m main(line:%d) -  received NARB_COMMAND_DISABLE_STREAMING\33[0m\n", __LINE__);
    if (Root* root = rootObject)
        root->SetTZ707State(0);
    // The source in use is remembered for the next StreamingOn(), except when it is the external
    // source itself; then the value saved earlier stays.
    int32_t current = -1;
    VELK_GetCurrentSource(0, &current);
    if (current != profile_agent_get_ext_source())
        VELK_SetBack2TVSourceID(current);
    // app stays -1 when the call fails, so only a successful answer of 5 picks the multimedia
    // source.
    int32_t app = -1;
    const bool multimedia = NARB_GetLaunchedAppId(&app) == 0 && app == 5;
    VELK_SetSource(0, multimedia ? profile_agent_get_multimedia_source() : profile_agent_get_ext_source());
    g_suspendCCRendering = 0;
    B_NRM_UnlockExclusiveResource(1);
    agent_standby_notify_tz707_state(0);
    PostStreamingState(0);
    g_streamingEnabled = false;
}

void StreamingOn()
{
    const int32_t result = B_NRM_LockExclusiveResource(1, -1, 1);
    const int32_t report[2] = {1, 0};
    // The report goes out even without the resource. A result of 1 gets event 3 alone, any other
    // non-zero one, say 2, gets events 3 and 5. Both leave before any state has changed.
    if (result != 0) {
        NARB_ReportAsyncEvent(1, 3, report, sizeof(report));
        if (result != 1) {
            const int32_t failed[1] = {0};
            NARB_ReportAsyncEvent(1, 5, failed, sizeof(failed));
        }
        return;
    }
    agent_standby_notify_tz707_state(1);
    gTVProcessKeysandEvents = 1;
    std::printf("\33[0;31m main(line:%d) -  received NARB_COMMAND_ENABLE_STREAMING\33[0m\n", __LINE__);
    int32_t saved = -1;
    VELK_GetBack2TVSourceID(&saved);
    if (Root* root = rootObject)
        root->SetTZ707State(1);
    // -1 means that nothing was remembered; the source then stays as it is, as it does in standby
    // mode 2.
    if (saved != -1 && agent_standby_get_standby_mode() != 2) {
        std::printf("\33[0;31m main(line:%d) -  VELK_SetSource to %d\33[0m\n", __LINE__, saved);
        VELK_SetSource(0, saved);
    }
    PostStreamingState(1);
    NARB_ReportAsyncEvent(1, 3, report, sizeof(report));
    g_streamingEnabled = true;
}

// Command 15 carries, when its first word is 2, a launch request: a word, a
// 32-byte name (from payload byte 4) and a 256-byte address (from byte 516).
void PostLaunchRequest(const CommandRecord& record)
{
    if (!record.Payload || record.Size == 0) {
        PostGuiEvent(0, GuiEventLaunchRequest, nullptr, 0);
        return;
    }
    if (Word(record, 0) != 2) {
        PostGuiEvent(0, GuiEventLaunchRequest, nullptr, 0);
        return;
    }
    // 292 bytes are 4 for the word, 32 for the name and 256 for the address. Copying only 31 and
    // 255 bytes into the zeroed block leaves bytes 35 and 291 at zero, so both texts end however
    // the payload is filled.
    uint8_t block[292] = {};
    const uint32_t two = 2;
    std::memcpy(block, &two, 4);
    const auto* payload = static_cast<const uint8_t*>(record.Payload);
    std::memcpy(block + 4, payload + 4, 31);
    // Reads payload bytes 516 to 770, inside the 1028 bytes that HandleCommand() asks for before
    // it passes a filled payload on.
    std::memcpy(block + 36, payload + 516, 255);
    PostGuiEvent(0, GuiEventLaunchRequest, block, sizeof(block));
}

void* CommandTask(void*)
{
    g_commandRunning = 1;
    while (g_commandRunning && !ProcessStopping()) {
        void* message = nullptr;
        // A null message is the wake-up posted by StopThreads(). The continue leads back to the
        // loop condition, which then sees the cleared flag; without the post a thread waiting for
        // ever would not look at it.
        if (RiloCore_QueueWait(g_commandQueue, &message, RILOCORE_WAIT_FOREVER) != 0 || !message)
            continue;
        auto* record = static_cast<CommandRecord*>(message);
        HandleCommand(*record);
        // These are the two allocations of tvCommandCallback(). The payload goes first, as its
        // pointer lies in the record.
        std::free(record->Payload);
        std::free(record);
    }
    return nullptr;
}

void CommandTaskEntry(void* argument)
{
    CommandTask(argument);
}

void WatchdogTask(void*)
{
    std::printf("\n%s, %d WATCHDOG TIMER INITIALIZED (%d)\n", "app_watchdog_task", __LINE__, 100000);
    VELK_StopWatchdog();
    VELK_SetWatchdogTimeout(100);
    // Nothing resets the watchdog during start-up: this loop only looks at bInited every three
    // seconds, so the start has to finish within the longer timeout.
    while (!bInited) {
        if (!WaitUnlessStopping(3000))
            return;
    }
    VELK_StopWatchdog();
    std::printf("\n%s, %d WATCHDOG TIMER REINITIALIZED (%d)\n", "app_watchdog_task", __LINE__, 60000);
    VELK_SetWatchdogTimeout(60);
    for (;;) {
        while (bInited) {
            if (!WaitUnlessStopping(2000))
                return;
            // When the alive check fails, the round passes without a reset, so a lasting failure
            // lets the timeout run out.
            if (VELK_CheckAliveStatus(10000) == 0)
                VELK_ResetWatchdog();
            else
                std::printf("\n [WARNING]:::Watchdog cannot get XE LOCK for 10s! \n");
        }
        if (!WaitUnlessStopping(2000))
            return;
    }
}

void CtvInitTask(void*)
{
    // The wait also ends early when StopThreads() sets this event, hence the stop check straight
    // after it. Without a picture, the time limit lets the initialisation go on.
    BKNI_WaitForEvent(static_cast<BKNI_EventHandle>(FirstPictureEvent()), 12000);
    if (ProcessStopping())
        return;
    std::printf("---- start to init cApp ---\n");
    if (!WaitUnlessStopping(3000))
        return;

    bool partition = false;
    // The kernel's command line, its first 31 bytes as the set reads them;
    // what stands at the name is read only when it is a regular file, so
    // that a FIFO there cannot hold the start.
    std::string commandLine;
    const std::string cmdline = Kit::ResolvePath("/proc/cmdline");
    if (Kit::ReadRegularFile(cmdline, 4096, commandLine) == Kit::FileRead::NotRegular)
        std::fprintf(stderr, "tvui: %s is not a regular file; it is not read\n", cmdline.c_str());
    // The min only ever shortens the text; an unread file leaves it empty and leads to the mount.
    // "/dev/nfs" has 8 characters, so it is found only when it begins at offset 23 or earlier.
    commandLine.resize(std::min<size_t>(commandLine.size(), 31));
    if (commandLine.find("/dev/nfs") != std::string::npos) {
        partition = true;
    } else if (RiloCore_MountPartitionName("webapps", "/mnt/webapps", "yaffs2", 16) != 0) {
        std::printf("!!! error mount webapps, disabling starting of webapps !!!!\n");
    } else {
        std::printf("webapps partition is mounted\n");
        partition = true;
    }
    // The applications' database folder, made without a shell.
    if (partition)
        Kit::MakeDirectories(Kit::ResolvePath("/mnt/webapps/vudu/db"));

    int32_t mode = 0;
    VELK_GetFactoryModeSetting(0, &mode);
    if (mode == 0) {
        VELK_Create_DB_RECORD_LOG_Internal();
        VELK_Create_DB_CHANNEL_LOGO();
        int32_t valid = 0, id = 0;
        char start[VELK_DB_TIME_TEXT_SIZE] = {};
        velk_get_db_status(&valid, &id, start);
        // Forces an end on the text whatever the call wrote, since it is used as a C string below.
        start[sizeof(start) - 1] = '\0';
        if (valid) {
            std::printf("start time = %s \n", Kit::ConsoleText(start).c_str());
            DB_update_record_log_starttime(id, start);
            DB_update_record_log_from_standby(id);
        }
        if (partition)
            flashlite_runner_init();
    }
    // Also set after a failed mount or in a factory mode; only a stop, which returns earlier,
    // leaves it alone.
    ctvInited = 1;
}

void RaiseStackLimit()
{
    rlimit limit {};
    // Only the soft limit moves, and only upwards. A soft limit of 2 MiB becomes 8 MiB under an
    // unlimited hard limit, but stays at 2 MiB under a hard limit of 4 MiB.
    if (getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur < static_cast<rlim_t>(kStackLimit) &&
        limit.rlim_max >= static_cast<rlim_t>(kStackLimit)) {
        limit.rlim_cur = kStackLimit;
        setrlimit(RLIMIT_STACK, &limit);
    }
}

}  // namespace

bool StreamingEnabled()
{
    return g_streamingEnabled;
}

void ResetCommandState()
{
    g_terminateRequested = 0;
    g_streamingEnabled = false;
    g_suspendCCRendering = 0;
    // 2 stands for "no UI seen yet"; handleCC() leaves it at the first screen and does not return
    // to it.
    lastNotified = 2;
    gTVProcessKeysandEvents = 0;
    gKeyEventFlushMarkerFound = 1;
}

void HandleCommand(const CommandRecord& record)
{
    const bool hasPayload = record.Payload != nullptr;
    switch (record.Code) {
    case 2:
        g_terminateRequested = 1;
        Kit::TimeLine::Instance().StopSleeps();
        // The client is unsubscribed while the interface is still up, before VELK_Term(). Clearing
        // g_commandRunning below ends CommandTask() after this record, so commands queued behind a
        // terminate are not carried out.
        VELK_UnsubscribeEventClient(velkEventCallback, 0);
        VELK_Term();
        g_suspendCCRendering = 0;
        g_commandRunning = 0;
        g_ewRunning = 0;
        break;
    case 3: {
        // The report below is sent even if streaming was off already, so a repeated command 3 is
        // still answered.
        if (g_streamingEnabled)
            StreamingOff();
        const int32_t report[2] = {0, 0};
        NARB_ReportAsyncEvent(1, 3, report, sizeof(report));
        break;
    }
    case 4:
        StreamingOn();
        break;
    case 7:
        if (hasPayload && record.Size >= 4)
            OtherOsdState(Word(record, 0) == 1);
        break;
    case 8:
        // 512 bytes are asked for but only 255 are taken; the last byte of the zeroed buffer ends
        // the text.
        if (hasPayload && record.Size >= 512) {
            char text[256] = {};
            std::memcpy(text, record.Payload, 255);
            PostGuiEvent(0, GuiEventCommand8, text, sizeof(text));
        }
        break;
    case 12:
        if (hasPayload && record.Size >= 4)
            PostGuiEvent(0, Word(record, 0) == 1 ? GuiEventWidgetEngineOn : GuiEventWidgetEngineOff, nullptr, 0);
        break;
    case 15:
        // An empty request passes and becomes an event without data. One of 1 to 1027 bytes is
        // dropped, because the address field would reach past its end.
        if (!hasPayload || record.Size == 0 || record.Size >= 1028)
            PostLaunchRequest(record);
        break;
    case 16:
        PostGuiEvent(0, GuiEventCommand16, nullptr, 0);
        break;
    case 17:
        PostGuiEvent(0, GuiEventCommand17, nullptr, 0);
        break;
    case 20: {
        // The key text, bounded by the payload and always terminated.
        std::string key;
        // Ten characters without a zero byte and Size 10 give a key of 10 and an event of 11
        // bytes. Without a payload the event carries a single zero byte.
        if (hasPayload)
            key.assign(static_cast<const char*>(record.Payload),
                       strnlen(static_cast<const char*>(record.Payload), record.Size));
        PostGuiEvent(0, GuiEventRegisterTableChange, key.c_str(), static_cast<uint32_t>(key.size() + 1));
        break;
    }
    case 21:
        PostGuiEvent(0, GuiEventExternalAppStatus, nullptr, 0);
        break;
    default:
        break;
    }
}

void handleCC()
{
    if (Root* root = rootObject; root && root->HasUIOnScreen()) {
        int32_t expected = lastNotified.load();
        if (expected == 2 || expected == 0)
            lastNotified = 1;
        VELK_EnableCaptionRender(0);
    } else {
        if (lastNotified == 1)
            lastNotified = 0;
        // While another process's OSD is up the captions stay off here; OtherOsdState() turns them
        // on when it goes, as lastNotified is 0 by then.
        if (!g_suspendCCRendering)
            VELK_EnableCaptionRender(1);
    }
}

void MonitorTask(void*)
{
    if (!WaitUnlessStopping(10000))
        return;
    do {
        int32_t osd = 0, caption = 0;
        VELK_GetOsdState(&osd);
        VELK_GetCaptionRenderState(0, &caption);
        PLIX_Monitor(0, osd, caption);
    } while (WaitUnlessStopping(1000));
}

namespace {

void StopThreads()
{
    // The GUI loop and the command thread end as after a terminate; the
    // deferred initialisation stops waiting for the first picture.
    g_terminateRequested = 1;
    // The flags change before the wake-ups below; a thread woken first could still read the old
    // value and go back to sleep.
    g_ewRunning = 0;
    g_commandRunning = 0;
    if (g_commandQueue)
        RiloCore_QueuePost(g_commandQueue, nullptr);
    if (void* firstPicture = FirstPictureEvent())
        BKNI_SetEvent(static_cast<BKNI_EventHandle>(firstPicture));
    StopProcessThreads(kThreadStopWaitMs);
}

}  // namespace

int VembaMain()
{
    RiloCore_IsNFSBoot();
    return app_main();
}

}  // namespace MainApp

using namespace MainApp;

extern "C" {

void tvCommandCallback(void*, uint32_t command, void* data, uint32_t size)
{
    // A terminate sticks from the moment it is given, even while the GUI
    // thread is still starting or the command queue does not exist yet. It
    // is the process's stop request: every sleep on the time line ends (on
    // virtual time nothing moves time on once the script has quit).
    if (command == 2) {
        g_terminateRequested = 1;
        Kit::TimeLine::Instance().StopSleeps();
    }
    auto* record = static_cast<CommandRecord*>(std::calloc(1, sizeof(CommandRecord)));
    if (!record) {
        std::printf("velkCommandCallback: Out of memory\n");
        return;
    }
    record->Code = command;
    // The data is copied because the command thread works on it after this callback has returned.
    // Without data the zeroed record keeps a null payload and Size 0.
    if (data && size) {
        record->Payload = std::malloc(size);
        if (!record->Payload) {
            std::printf("velkCommandCallback: Out of memory\n");
            std::free(record);
            return;
        }
        std::memcpy(record->Payload, data, size);
        record->Size = size;
    }
    // Once posted, the record belongs to the command thread and may already be freed, so only a
    // refused one is touched here.
    const int32_t result = RiloCore_QueuePost(g_commandQueue, record);
    if (result != 0) {
        std::printf("velkCommandCallback: RiloCore_QueuePost = 0x%08X Failed\n", static_cast<unsigned>(result));
        std::free(record->Payload);
        std::free(record);
    }
}

void tvKeyReceivedCallback(void) {}

void tvOsdStateCallback(void*, int32_t state)
{
    std::printf(state == 1 ? "\n\nOne or more OSDs are active\n" : "\n\nNo OSDs are active\n");
    OtherOsdState(state == 1);
}

void convert24To12Hour(int hour24, int* hour12, const char** text)
{
    std::printf("input hour %d\n", hour24);
    // Midnight and noon both leave 0 and become 12; the test for more than 11 tells them apart. 0
    // gives 12 am, 12 gives 12 pm, 13 gives 1 pm. A null pointer skips that result.
    int hour = hour24 % 12;
    std::printf("mod hour12 %d\n", hour);
    if (hour == 0)
        hour = 12;
    std::printf("result hour %d\n", hour);
    const bool pm = hour24 > 11;
    std::printf(pm ? "this is pm\n" : "this is am\n");
    if (hour12)
        *hour12 = hour;
    if (text)
        *text = pm ? "pm" : "am";
}

int app_main(void)
{
    PLIX_Feature_Config_Init();
    std::fprintf(stderr, "(APP:main(): Starting)\n");
    PrintLine('=', 26);
    std::printf("PID of this process: %d\n", static_cast<int>(getpid()));
    std::printf("The TID: %u\n", static_cast<unsigned>(pthread_self()));
    std::printf("THE TID %u\n", static_cast<unsigned>(syscall(SYS_gettid)));
    PrintLine('=', 26);
    RiloCore_SetRunStatus(0);
    std::printf("\n APP  BOOTSTAGE%02d:%ldms\n", 31, 0L);

    app_buildversion();
    PrintLine('*', 51);
    std::printf("        QAVE FW Version %s\n", buildversion);
    PrintLine('*', 51);
    std::printf("watchdog is enabled\n");
    std::fflush(stdout);

    StartProcessThread<WatchdogTask>("app_watchdog_task", 40);
    while (NARB_Standby() == 1) {
        RaiseStackLimit();
        NARB_RegisterProcessCommandCallback(nullptr, 1, tvCommandCallback);
        NARB_RegisterKeyReceivedCallback(nullptr, 1, tvKeyReceivedCallback);
        NARB_RegisterOsdStateCallback(nullptr, 1, tvOsdStateCallback);

        StartProcessThread<gui_task_entry>("gui_task", 70);
        if (!g_commandQueue)
            g_commandQueue = RiloCore_QueueCreate(nullptr, 50, 1);
        StartProcessThread<CommandTaskEntry>("command_task", 40);
        BKNI_EventHandle firstPicture = nullptr;
        BKNI_CreateEvent(&firstPicture);
        // Has to be set before ctv_init_task starts, whose first step is to wait on this event.
        SetFirstPictureEvent(firstPicture);
        StartProcessThread<CtvInitTask>("ctv_init_task", 40);

        NARB_WaitForStandby();
    }
    // Every thread ends before the process does, so that none of them runs
    // on while static objects go.
    StopThreads();
    std::fprintf(stderr, "(APP:main(): Stopped)\n");
    return 0;
}

}  // extern "C"
