#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Sim {

// The simulated TV system manager: it starts the UI process's run
// (NARB_Standby answers 1 once), keeps the callbacks the process registers,
// delivers commands to it, keeps the register table shared with other
// processes and collects the process's status reports.
class SystemManager {
public:
    using CommandCallback = void (*)(void* context, uint32_t command, void* data, uint32_t size);
    using KeyCallback = void (*)(void);
    using OsdStateCallback = void (*)(void* context, int32_t state);

    struct Report {
        int32_t Application;
        int32_t Event;
        std::vector<uint8_t> Payload;
    };

    static SystemManager& Instance();
    void Reset();

    // Registration.
    void SetCommandCallback(CommandCallback callback, void* context);
    void SetKeyCallback(KeyCallback callback);
    void SetOsdStateCallback(OsdStateCallback callback, void* context);
    bool HasCommandCallback() const;

    // Delivers a command now, on the calling thread. False when no callback is registered.
    bool DeliverCommand(uint32_t command, const std::vector<uint8_t>& payload);
    // Delivers a command from the system manager's thread (at once in test mode
    // runs through the simulation clock).
    void PostCommand(uint32_t command, std::vector<uint8_t> payload);
    // Tells the process that another process shows (1) or hides (0) an OSD.
    bool DeliverOsdState(int32_t state);

    // The run of the process: NARB_Standby answers 1 for the first pass and
    // 0 once the process was told to quit; NARB_WaitForStandby blocks until
    // then.
    int32_t Standby();
    void WaitForStandby();
    // Tells the process to quit: command 2 (terminate) through the command
    // callback, then waits (at most `waitMs`) until the GUI reports that it
    // stopped, then releases NARB_WaitForStandby. In test mode it does not wait.
    void Quit(int waitMs = 5000);
    bool QuitRequested() const;

    // Status reports of NARB_ReportAsyncEvent. Only the newest
    // `ReportWindow` are kept, so a long run does not grow with every
    // report; ReportCount counts every report ever added.
    static constexpr size_t ReportWindow = 256;
    void AddReport(int32_t application, int32_t event, const void* payload, uint32_t size);
    std::vector<Report> Reports() const;
    uint64_t ReportCount() const;

    // The register table, shared with other processes.
    bool GetString(const std::string& key, std::string& value) const;
    void PutString(const std::string& key, const std::string& value);
    bool GetFloat(const std::string& key, float& value) const;
    void PutFloat(const std::string& key, float value);
    // Change notices: keys the process asked to be told about.
    void SetNotice(const std::string& key, bool on);
    bool Notice(const std::string& key) const;

    // What the system manager does with a report: launches and ends the
    // network applications, hands the screen back to the TV.
    void HandleReport(int32_t application, int32_t event, const void* payload, uint32_t size);

    // The applications running beside the UI.
    struct App {
        int32_t Type;
        std::string Name;
        int32_t Flags;
    };
    std::vector<App> Apps() const;
    void SetApps(std::vector<App> apps);
    // Fills the 4164-byte status block of NARB_GetActiveAppsStatus.
    void FillActiveApps(uint8_t* block) const;
    void ResetConnectedApps(int32_t kind);

    // Another process changes a register-table key: stored, and command 20
    // with the key text is delivered when the UI asked to be told.
    void ChangeFromOutside(const std::string& key, const std::string& value);

    // Window the GUI registered; the application id launched last (-1 none).
    void SetWindowId(int32_t application, uint32_t id);
    uint32_t WindowId() const;
    int32_t LaunchedAppId() const;
    void SetLaunchedAppId(int32_t id);

private:
    SystemManager();
    void LoadDefaults();

    mutable std::mutex Lock_;
    std::condition_variable Changed_;
    CommandCallback Command_ = nullptr;
    void* CommandContext_ = nullptr;
    KeyCallback Key_ = nullptr;
    OsdStateCallback Osd_ = nullptr;
    void* OsdContext_ = nullptr;
    int Passes_ = 0;
    bool Quit_ = false;
    bool Released_ = false;
    std::deque<Report> Reports_;
    uint64_t ReportCount_ = 0;
    bool GuiStopped_ = false;
    std::map<std::string, std::string> Strings_;
    std::map<std::string, float> Floats_;
    std::map<std::string, bool> Notices_;
    std::vector<App> Apps_;
    uint32_t WindowId_ = 0;
    int32_t LaunchedApp_ = -1;
};

}  // namespace Sim
