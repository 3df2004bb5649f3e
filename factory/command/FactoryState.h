#pragma once

// What the factory command files share: their state (all zero when the set
// is switched on), the outcome of one code and the serial-port message.

#include "core/events/FactoryCommandResult.h"

#include <cstdint>

namespace FactoryCommand {

struct Statics {
    int32_t bInFactoryMode = 0;              // 1 while the factory mode is on
    int32_t wb_status = 0;                   // drive-step target: 0 none, 1 red, 2 blue
    uint32_t PreviousRawFactoryCommand = 0;  // the last code that completed
    int64_t TimePreviousCommand = 0;         // seconds: when a guarded channel code last ran
    int32_t prevSourceId = 0;                // source to go back to after the measurement mode
    int32_t bIsFactoryWLANtest = 0;          // 1 between the wireless join and its end
    char msg_wlan[512] = {};                 // the wireless test's report
    int16_t rssi_main_th = 0;                // antenna thresholds from the test file
    int16_t rssi_sub_th = 0;
    int32_t Send = 0;   // LED test steps
    int32_t bIs3d = 0;  // the 3D test toggle
};
Statics& State();

// What one code came to: its result, and whether it counts as the last code
// that completed.
struct Outcome {
    int32_t Result;
    bool Completed;
};
inline constexpr Outcome Done {1, true};
inline constexpr Outcome Failed {0, false};

// One serial-port message: open, write, close (an absent port loses it).
void SerialMessage(const char* text);

// Appends to the wireless test's report within its 512 bytes.
void AppendWlanReport(const char* text);

// A call's failure line: its name, " Error 0x", the status in hexadecimal.
void TraceError(const char* call, int32_t status);

// The seconds of the time of day, as the repeat guard counts them.
int64_t NowSeconds();

// The factory mode on (the result hands `code` on to the factory subsystem)
// and off; a model row of the factory table (0 to 12).
Outcome FactoryModeOn(uint32_t code, FactoryCommandResult* result);
void ModeCancelInternal();
void SelectModelRow(int32_t row);

// The long procedures (FactoryTests.cpp).
Outcome WlanTestStart(FactoryCommandResult* result);
Outcome WlanTestCheck(FactoryCommandResult* result);
Outcome WlanTestConnected(FactoryCommandResult* result);
Outcome WlanTestFailed(FactoryCommandResult* result);
Outcome SpeedTestStart(FactoryCommandResult* result);
Outcome SpeedTest(FactoryCommandResult* result);
Outcome AdcCalibration(FactoryCommandResult* result);
Outcome MeasurementModeOn(FactoryCommandResult* result);
Outcome MeasurementModeOff(FactoryCommandResult* result);
Outcome StatusDump(FactoryCommandResult* result);

// Hands a code back to the platform, which delivers it later as a new command.
void DispatchToPlatform(uint32_t code);

}  // namespace FactoryCommand
