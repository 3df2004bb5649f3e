// The service remote's direct adjustments and white-balance drives.

#include "factory/command/FactoryActions.h"

#include "factory/command/FactoryCommand.h"
#include "kit/system/ConsoleText.h"
#include "platform/chip/Bkni.h"
#include "platform/chip/Chip.h"
#include "platform/plix/Plix.h"
#include "platform/velk/Velk.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace FactoryCommand::Actions {

namespace {

using Entry = CodeEntry;
using Record = FactoryCommandRecord;
using Result = FactoryCommandResult;

// Masks to 0 to 255 before the cast, so the signed result cannot be negative.
int32_t LowByte(const Record& command)
{
    return static_cast<int32_t>(command.Code & 0xFF);
}

// Any property but red is labelled as blue, so pass only one of the two drive properties.
const char* DriveName(int32_t property)
{
    return property == RedDriveProperty ? "RDRV" : "BDRV";
}

// The text must match the call that failed: set is true after a write and false after a read.
const char* DriveCall(bool set, int32_t property)
{
    if (property == RedDriveProperty)
        return set ? "PLIX_SetCustomizedProperty PLIX_PROP_SRV_COLORTEMP_RGAIN"
                   : "PLIX_GetCustomizedProperty PLIX_PROP_SRV_COLORTEMP_RGAIN";
    return set ? "PLIX_SetCustomizedProperty PLIX_PROP_SRV_COLORTEMP_BGAIN"
               : "PLIX_GetCustomizedProperty PLIX_PROP_SRV_COLORTEMP_BGAIN";
}

}  // namespace

// An error is traced and the action goes on, so the menu is requested and Done returned whether or
// not the value was taken. Hue, Volume and Balance work the same way.
Outcome Saturation(const Entry&, const Record& command, Result* result)
{
    const int32_t n = LowByte(command);
    std::printf("VELK_SetSaturation %d\n", n);
    if (const int32_t status = VELK_SetSaturation(0, n); status != VELK_OK)
        TraceError("VELK_SetSaturation", status);
    SetResultDisplayMenu(FactoryResultPictureMenu, 5, result);
    return Done;
}

Outcome Hue(const Entry&, const Record& command, Result* result)
{
    // Centres the byte: 0x32, which is 50, becomes hue 0, while 0x00 becomes -50 and 0x64 becomes
    // 50.
    const int32_t h = LowByte(command) - 50;
    std::printf("VELK_SetHue %d\n", h);
    if (const int32_t status = VELK_SetHue(0, h); status != VELK_OK)
        TraceError("VELK_SetHue", status);
    SetResultDisplayMenu(FactoryResultPictureMenu, 6, result);
    return Done;
}

Outcome Volume(const Entry&, const Record& command, Result* result)
{
    const int32_t n = LowByte(command);
    std::printf("VELK_SetVolume %d\n", n);
    if (const int32_t status = VELK_SetVolume(n); status != VELK_OK)
        TraceError("VELK_SetVolume", status);
    SetResultDisplayMenu(FactoryResultCommonVolumeBar, 0, result);
    return Done;
}

Outcome Balance(const Entry&, const Record& command, Result* result)
{
    // The same centring as in Hue: byte 0x1E, which is 30, gives balance -20.
    const int32_t b = LowByte(command) - 50;
    std::printf("VELK_SetBalance %d\n", b);
    if (const int32_t status = VELK_SetBalance(b); status != VELK_OK)
        TraceError("VELK_SetBalance", status);
    SetResultDisplayMenu(FactoryResultSoundMenu, 1, result);
    return Done;
}

// Drive A set to the code's low byte.
Outcome SetDrive(const Entry& entry, const Record& command, Result* result)
{
    const int32_t n = LowByte(command);
    if (const int32_t status = PLIX_SetCustomizedProperty(entry.A, n); status != PLIX_OK)
        TraceError(DriveCall(true, entry.A), status);
    // Shows the requested n without reading the drive back.
    SetResultDisplayValue(DriveName(entry.A), n, result);
    return Done;
}

// Drive A as it is.
Outcome ReadDrive(const Entry& entry, const Record&, Result* result)
{
    int32_t value = 0;
    if (const int32_t status = PLIX_GetCustomizedProperty(entry.A, &value); status != PLIX_OK) {
        TraceError(DriveCall(false, entry.A), status);
        // Resets value in case the failed call wrote to it; only the trace then tells a failure
        // from a real 0.
        value = 0;
    }
    SetResultDisplayValue(DriveName(entry.A), value, result);
    return Done;
}

// The drive chosen by the code before moves by A, within 0 to 255.
Outcome StepDrive(const Entry& entry, const Record&, Result* result)
{
    const int32_t target = State().wb_status;
    // 1 means red and 2 blue. Without a choice the code is done at once and result stays as the
    // caller passed it.
    if (target != 1 && target != 2)
        return Done;
    const int32_t property = target == 1 ? RedDriveProperty : BlueDriveProperty;
    int32_t value = 0;
    if (const int32_t status = PLIX_GetCustomizedProperty(property, &value); status != PLIX_OK) {
        TraceError(DriveCall(false, property), status);
        value = 0;
    }
    // A is signed, so one action steps both ways: 100 with A -4 gives 96.
    value += entry.A;
    // A target outside the range is refused and not clamped: 2 with A -4 would be -2, so the drive
    // stays at 2 and nothing is displayed.
    if (value > 255 || value < 0)
        return Done;
    if (const int32_t status = PLIX_SetCustomizedProperty(property, value); status != PLIX_OK)
        TraceError(DriveCall(true, property), status);
    SetResultDisplayValue(DriveName(property), value, result);
    return Done;
}

}  // namespace FactoryCommand::Actions
