/*
 * Gives the actions one shared signature, so that a table entry can hold any of them as a plain
 * function. The entry and the command are read-only inputs: A, B and C say which variant of an
 * action a code means, and the command carries the received code for actions that take a value out
 * of it. What is to be shown goes out through result, and the returned Outcome says how the code
 * ended. Many codes can therefore share one action and differ only in their row, as the
 * white-balance drives do through the two property constants.
 */
#pragma once

// The actions of the service remote's short codes, which the code table
// (FactoryCodeTable.cpp) names; the long test procedures are in
// FactoryTests.cpp. Each takes its table entry (whose A, B and C are its
// parameters), the command and the result it fills.

#include "factory/command/FactoryCodeTable.h"

#include <cstdint>

namespace FactoryCommand::Actions {

// Customised properties of the white-balance drives.
inline constexpr int32_t RedDriveProperty = 57;
// Either constant can be the A of SetDrive and ReadDrive. DriveName and DriveCall treat any
// property other than RedDriveProperty as this one, so a third drive would need changes there too.
inline constexpr int32_t BlueDriveProperty = 59;

// Pass-through, menus, standby, captions, inputs, pattern paths and channels
// (FactoryPlainActions.cpp).
Outcome Raw(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome Menu(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome Standby(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome CaptionsOn(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome CaptionsOff(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
// The table rows give the property in A, its largest value in B (-1 for a colour) and the menu
// item in C.
Outcome CaptionProperty(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome ZapInput(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome PicturePath(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome AnalogChannel(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome ProductionChannel(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
// The rows carry medium, major and minor, where minor 0 marks an analogue channel.
Outcome GuardedChannel(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome GuardedDiscovery(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);

// Direct adjustments by the code's low byte, and the white-balance drives
// (FactoryAdjustActions.cpp).
Outcome Saturation(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
// The low byte less 50 is the value, so bytes 0 to 100 stand for -50 to 50; Balance reads its byte
// the same way.
Outcome Hue(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome Volume(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome Balance(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome SetDrive(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
// A failed read is displayed as 0, so the display alone does not tell it from a drive that really
// is 0.
Outcome ReadDrive(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
// Depends on the drive chosen earlier in the shared state; with none chosen, it returns Done and
// leaves result unfilled.
Outcome StepDrive(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);

// Modes, tests and the set's switches (FactoryModeActions.cpp).
Outcome EntryCode(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome ModeOff(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
// A picks the stage of the test; the rows use 0 to 3.
Outcome Wlan(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome RatingTestLock(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome RatingTestClear(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome LedTest(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
// The rows give two levels, such as 50 and 100, and the current video preset decides between them.
Outcome Backlight(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome SuperResolution(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome FrameInterpolation(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome DolbyDrc(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome Equaliser(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome OpticalFormat(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome AudioReturnChannel(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome DefaultNetworkAddress(const CodeEntry& entry, const FactoryCommandRecord& command,
                              FactoryCommandResult* result);
// A is the mode and B the index of its printed name; the two number the modes differently, so both
// are needed.
Outcome AudioDecodeMode(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome ModelSelection(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
// A is the number of the procedure to run; the rows use 0 to 5.
Outcome Long(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome MacWriting(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome ThreeDToggle(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome EraseHdmiReceiver(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome CustomisedProperty(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);
Outcome TestMessages(const CodeEntry& entry, const FactoryCommandRecord& command, FactoryCommandResult* result);

}  // namespace FactoryCommand::Actions
