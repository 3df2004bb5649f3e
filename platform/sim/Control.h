#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Sim {

// The state behind TestMode.h and Call.h: the mode, the call log and what
// tests programmed. One instance for the process.
class Control {
public:
    static Control& Instance();

    bool TestMode() const { return TestMode_; }
    void SetTestMode(bool on);

    bool ShouldLog(const char* name) const;
    void AddLogLine(std::string line);
    std::vector<std::string> Log(std::string_view prefix) const;
    void ClearLog();
    void SetLogKernelCalls(bool on) { LogKernel_ = on; }

    void SetResult(std::string_view call, int32_t result, int times);
    void SetOut(std::string_view call, size_t index, std::vector<uint8_t> bytes, int times);
    void ClearProgram(std::string_view call);
    // True (and the result) when a result is programmed for `call`; uses up one time.
    bool TakeResult(const char* call, int32_t& result);
    void ApplyOut(const char* call, size_t index, void* target, size_t capacity);

    // Held program threads (TestMode::HoldThreads).
    bool HoldThreads() const { return HoldThreads_; }
    void SetHoldThreads(bool on) { HoldThreads_ = on; }
    void ClearHeldThreads();
    void AddHeldThread(std::string name, std::function<void()> entry);
    bool RunHeldThread(std::string_view name);
    std::vector<std::string> HeldThreadNames() const;

private:
    struct Programmed {
        int32_t Result = 0;
        int Times = 0;
    };
    struct ProgrammedOut {
        std::vector<uint8_t> Bytes;
        int Times = 0;
    };

    // Whether anything is programmed at all: the program's every platform
    // call asks, and answers without the lock while nothing is.
    void UpdateProgrammedLocked();

    mutable std::mutex Lock_;
    bool TestMode_ = false;
    bool LogKernel_ = false;
    bool HoldThreads_ = false;
    std::vector<std::string> Log_;
    std::map<std::string, Programmed, std::less<>> Results_;
    std::map<std::pair<std::string, size_t>, ProgrammedOut, std::less<>> Outs_;
    std::vector<std::pair<std::string, std::function<void()>>> Held_;
};

}  // namespace Sim
