// The service remote's code table in decoding order, and the actions of its
// short entries (the long test procedures are in FactoryTests.cpp).

#include "factory/command/FactoryCodeTable.h"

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

namespace FactoryCommand {

namespace {

using Entry = CodeEntry;
using Record = FactoryCommandRecord;
using Result = FactoryCommandResult;

// The nine caption colours in cycling order.
constexpr int32_t CC_COLOR[9] = {
    static_cast<int32_t>(0xFF000000), 0x000000, 0xABABAB, 0x00AB00, 0x0000AB, 0xAB0000, 0x00ABAB, 0xABAB00, 0xAB00AB,
};

// Linear search for the place of a colour in CC_COLOR. A colour outside the list counts as index
// 0, so CaptionProperty goes on from the first entry instead of failing.
int32_t cc_color_index_get(int32_t colour)
{
    for (size_t i = 0; i < std::size(CC_COLOR); ++i)
        if (CC_COLOR[i] == colour)
            return static_cast<int32_t>(i);
    return 0;
}

// The factory network's fixed address (192.168.1.200) and its mask.
constexpr uint8_t FactoryAddress[4] = {192, 168, 1, 200};
// Both arrays hold the first octet first, because DefaultNetworkAddress copies them byte for byte
// into the interface settings.
constexpr uint8_t FactoryMask[4] = {255, 255, 255, 0};

// Customised properties of the white-balance drives.
constexpr int32_t RedDriveProperty = 57;
// Serves as A in the drive rows and as a choice in StepDrive; DriveName and DriveCall take every
// property other than RedDriveProperty for this one.
constexpr int32_t BlueDriveProperty = 59;

// ---- Pass-through and plain actions ----------------------------------------

// Hands the entry's code (A, or the code itself when A is 0) to the factory subsystem.
Outcome Raw(const Entry& entry, const Record& command, Result* result)
{
    // A works as a replacement code: 0x40BFCF31 goes out as 0x40BE57, while 0x40BF0CF3, whose row
    // gives no A, goes out unchanged. A replacement of 0 cannot be expressed.
    SetResultRawCommand(entry.A ? static_cast<uint32_t>(entry.A) : command.Code, result);
    return Done;
}

// Opens a form (A, a FactoryResultClass) at item B.
Outcome Menu(const Entry& entry, const Record&, Result* result)
{
    SetResultDisplayMenu(entry.A, entry.B, result);
    return Done;
}

// Leaves result untouched and returns Done even when the standby call fails; the status then shows
// only on the console.
Outcome Standby(const Entry&, const Record&, Result*)
{
    std::printf("power off\n");
    std::printf("VELK_StandbyMode ZMF_ZMF\n");
    const int32_t status = VELK_StandbyMode(30, 0);
    if (status == VELK_OK)
        std::printf("VELK_StandbyMode ZMF_ZMF done\n");
    else
        std::printf("VELK_StandbyMode  0x%x\n", static_cast<unsigned>(status));
    return Done;
}

// Captions on with basic service A; each step goes on after an error.
Outcome CaptionsOn(const Entry& entry, const Record&, Result*)
{
    // Each call has already run when step receives its status, so the lambda only reports and
    // cannot hold back the next line.
    auto step = [](const char* name, int32_t status) {
        if (status != VELK_OK)
            TraceError(name, status);
    };
    // The render state goes 1, 0, 1, and the service is set while it is 0, so the new service is
    // in place before the final 1.
    step("VELK_SetCaptionRenderState", VELK_SetCaptionRenderState(0, 1));
    step("VELK_SetCaptionRenderState", VELK_SetCaptionRenderState(0, 0));
    step("VELK_SetPreferredBasicCaptionService", VELK_SetPreferredBasicCaptionService(entry.A));
    step("VELK_SetCaptionRenderState", VELK_SetCaptionRenderState(0, 1));
    step("VELK_EnableCaptionRender", VELK_EnableCaptionRender(1));
    return Done;
}

Outcome CaptionsOff(const Entry&, const Record&, Result*)
{
    if (const int32_t status = VELK_SetCaptionRenderState(0, 0); status != VELK_OK)
        TraceError("VELK_SetCaptionRenderState", status);
    return Done;
}

// Caption property A to its next value: numbers wrap after B, colours (B < 0)
// step through CC_COLOR; the caption menu at item C.
Outcome CaptionProperty(const Entry& entry, const Record&, Result* result)
{
    int32_t value = 0;
    // A failed read is traced and the step goes on from what value holds, so the property is still
    // written.
    if (const int32_t status = VELK_GetAdvancedCaptionProperty(entry.A, &value); status != VELK_OK)
        TraceError("VELK_GetAdvancedCaptionProperty", status);
    // With B 3, a value of 2 becomes 3, and 3 or a negative value becomes 0. Colours wrap after
    // nine: 0xAB00AB, at index 8, is followed by index 0. An unlisted colour counts as index 0 and
    // so becomes index 1, 0x000000.
    if (entry.B < 0)
        value = CC_COLOR[(cc_color_index_get(value) + 1) % std::size(CC_COLOR)];
    else
        value = value >= entry.B || value < 0 ? 0 : value + 1;
    if (const int32_t status = VELK_SetAdvancedCaptionProperty(entry.A, value); status != VELK_OK)
        TraceError("VELK_SetAdvancedCaptionProperty", status);
    SetResultDisplayMenu(FactoryResultDigitalCCMenu, entry.C, result);
    return Done;
}

// ---- Direct adjustments: n is the code's low byte ----------------------------

int32_t LowByte(const Record& command)
{
    // The mask keeps the result within 0 to 255; the code 0x40E20232 gives 50.
    return static_cast<int32_t>(command.Code & 0xFF);
}

// Its row covers 0x40E20200 to 0x40E20264, so n runs from 0 to 100 and is passed on without a
// check here.
Outcome Saturation(const Entry&, const Record& command, Result* result)
{
    const int32_t n = LowByte(command);
    std::printf("VELK_SetSaturation %d\n", n);
    if (const int32_t status = VELK_SetSaturation(0, n); status != VELK_OK)
        TraceError("VELK_SetSaturation", status);
    SetResultDisplayMenu(FactoryResultPictureMenu, 5, result);
    return Done;
}

// Shifts the byte to a signed range around the middle: 0x40E20300 gives -50, 0x40E20332 gives 0
// and 0x40E20364 gives 50.
Outcome Hue(const Entry&, const Record& command, Result* result)
{
    const int32_t h = LowByte(command) - 50;
    std::printf("VELK_SetHue %d\n", h);
    if (const int32_t status = VELK_SetHue(0, h); status != VELK_OK)
        TraceError("VELK_SetHue", status);
    SetResultDisplayMenu(FactoryResultPictureMenu, 6, result);
    return Done;
}

// A refused volume is traced, yet the volume bar is still requested, so the bar is no proof that
// the value was taken.
Outcome Volume(const Entry&, const Record& command, Result* result)
{
    const int32_t n = LowByte(command);
    std::printf("VELK_SetVolume %d\n", n);
    if (const int32_t status = VELK_SetVolume(n); status != VELK_OK)
        TraceError("VELK_SetVolume", status);
    SetResultDisplayMenu(FactoryResultCommonVolumeBar, 0, result);
    return Done;
}

// Uses the same shift as Hue, from -50 at 0x40E21300 to 50 at 0x40E21364. Widening the row's range
// would send values above 50.
Outcome Balance(const Entry&, const Record& command, Result* result)
{
    const int32_t b = LowByte(command) - 50;
    std::printf("VELK_SetBalance %d\n", b);
    if (const int32_t status = VELK_SetBalance(b); status != VELK_OK)
        TraceError("VELK_SetBalance", status);
    SetResultDisplayMenu(FactoryResultSoundMenu, 1, result);
    return Done;
}

const char* DriveName(int32_t property)
{
    return property == RedDriveProperty ? "RDRV" : "BDRV";
}

// Supplies the text for TraceError, so the set argument has to agree with the call that failed.
const char* DriveCall(bool set, int32_t property)
{
    if (property == RedDriveProperty)
        return set ? "PLIX_SetCustomizedProperty PLIX_PROP_SRV_COLORTEMP_RGAIN"
                   : "PLIX_GetCustomizedProperty PLIX_PROP_SRV_COLORTEMP_RGAIN";
    return set ? "PLIX_SetCustomizedProperty PLIX_PROP_SRV_COLORTEMP_BGAIN"
               : "PLIX_GetCustomizedProperty PLIX_PROP_SRV_COLORTEMP_BGAIN";
}

// Drive A set to the code's low byte.
Outcome SetDrive(const Entry& entry, const Record& command, Result* result)
{
    // The rows span a whole low byte, 0x00 to 0xFF, so every value from 0 to 255 can be asked for.
    const int32_t n = LowByte(command);
    if (const int32_t status = PLIX_SetCustomizedProperty(entry.A, n); status != PLIX_OK)
        TraceError(DriveCall(true, entry.A), status);
    // Shows the value asked for and not one read back, even after a failed write.
    SetResultDisplayValue(DriveName(entry.A), n, result);
    return Done;
}

// Drive A as it is.
Outcome ReadDrive(const Entry& entry, const Record&, Result* result)
{
    int32_t value = 0;
    if (const int32_t status = PLIX_GetCustomizedProperty(entry.A, &value); status != PLIX_OK) {
        TraceError(DriveCall(false, entry.A), status);
        // Puts 0 back in case the failed call wrote to value, so a failure is displayed as 0.
        value = 0;
    }
    SetResultDisplayValue(DriveName(entry.A), value, result);
    return Done;
}

// The drive chosen by the code before moves by A, within 0 to 255.
Outcome StepDrive(const Entry& entry, const Record&, Result* result)
{
    // The choice lives in the shared state, 1 for red and 2 for blue, and is only read here. With
    // any other value the code ends without a change and result stays unfilled.
    const int32_t target = State().wb_status;
    if (target != 1 && target != 2)
        return Done;
    const int32_t property = target == 1 ? RedDriveProperty : BlueDriveProperty;
    int32_t value = 0;
    if (const int32_t status = PLIX_GetCustomizedProperty(property, &value); status != PLIX_OK) {
        TraceError(DriveCall(false, property), status);
        // After a failed read the step starts from 0: a step of 4 writes 4, while a step of -4
        // falls out of range and writes nothing.
        value = 0;
    }
    value += entry.A;
    // A step that would leave the range is dropped whole and not clamped: 253 with A 4 stays 253,
    // while 253 with A 1 becomes 254.
    if (value > 255 || value < 0)
        return Done;
    if (const int32_t status = PLIX_SetCustomizedProperty(property, value); status != PLIX_OK)
        TraceError(DriveCall(true, property), status);
    SetResultDisplayValue(DriveName(property), value, result);
    return Done;
}

// ---- Inputs, pattern paths, channels ------------------------------------------

Outcome ZapInput(const Entry& entry, const Record&, Result* result)
{
    // Input 0 is switched to without a dialog; inputs 1 to 8 of the rows also open the external
    // input dialog at their own number.
    ZapToVideoExt(entry.A);
    if (entry.A > 0)
        SetResultDisplayMenu(FactoryResultExternalInputDialog, entry.A, result);
    return Done;
}

Outcome PicturePath(const Entry& entry, const Record&, Result*)
{
    // The rows differ only in A, the value written here; a refused write is traced and the code
    // still counts as done.
    if (const int32_t status = VELK_SetExtOemPathProperty(0, 122, entry.A); status != VELK_OK)
        TraceError("VELK_SetExtOemPathProperty", status);
    return Done;
}

Outcome AnalogChannel(const Entry&, const Record& command, Result*)
{
    // The channel sits in the second byte, not the low one: 0x40EB07F8 gives 7. The row's bounds,
    // 0x40EB00FF and 0x40EB63FF, let it run from 0 to 99.
    const int32_t channel = static_cast<int32_t>((command.Code >> 8) & 0xFF);
    std::printf("channel %d\n", channel);
    DiscoverAndSetChannelAnalog(channel, 0);
    return Done;
}

// Returns nothing, so a refused medium does not stop the callers: they go on to tune or search.
void SetMedium(int32_t medium)
{
    if (const int32_t status = VELK_SetMedium(medium); status != VELK_OK)
        TraceError("VELK_SetMedium", status);
}

// Medium A, then digital channel B-C; the routine's result, not a completed code.
Outcome ProductionChannel(const Entry& entry, const Record&, Result*)
{
    // Set first because the search below is given only major and minor, not the medium.
    SetMedium(entry.A);
    return Outcome {DiscoverAndSetChannel(entry.B, entry.C), false};
}

// The same code within 6 s of its last run is a held key: ignored.
bool RepeatGuarded(uint32_t code)
{
    Statics& state = State();
    const int64_t now = NowSeconds();
    // Run at second 100, the same code is ignored at 104 and runs again at 106. An ignored repeat
    // leaves the stored time alone, so a held key still gets through once every 6 s.
    if (state.PreviousRawFactoryCommand == code && now - state.TimePreviousCommand < 6)
        return true;
    // All guarded codes share this one time. The previous code is only compared here, not stored.
    state.TimePreviousCommand = now;
    return false;
}

// Guarded: medium A, then analogue channel B (C 0) or digital B-C.
Outcome GuardedChannel(const Entry& entry, const Record& command, Result*)
{
    // The guard comes before any tuning call, so a repeat changes neither the medium nor the
    // channel.
    if (RepeatGuarded(command.Code))
        return Done;
    SetMedium(entry.A);
    // The row values 0, 14, 0 tune analogue channel 14, and 1, 23, 1 tune digital 23-1. Unlike in
    // ProductionChannel, the result of the search is dropped.
    if (entry.C == 0)
        DiscoverAndSetChannelAnalog(entry.B, 0);
    else
        DiscoverAndSetChannel(entry.B, entry.C);
    return Done;
}

// Guarded: a discovery of physical channel 69 on the first input.
Outcome GuardedDiscovery(const Entry& entry, const Record& command, Result*)
{
    if (RepeatGuarded(command.Code))
        return Done;
    SetMedium(entry.A);
    ZapToVideoExt(0);
    // After a successful start the action waits before it returns; a scan that did not start skips
    // the wait.
    if (const int32_t status = VELK_StartChannelDiscovery(69, 1, 1, 0, 0, 1); status != VELK_OK)
        TraceError("VELK_StartChannelDiscovery", status);
    else
        BKNI_Sleep(3000);
    return Done;
}

// ---- Modes and tests -------------------------------------------------------------

Outcome EntryCode(const Entry&, const Record& command, Result* result)
{
    // The row of this action holds no code of its own, so the received code is handed on and the
    // outcome of FactoryModeOn is returned as it is.
    return FactoryModeOn(command.Code, result);
}

Outcome ModeOff(const Entry&, const Record& command, Result* result)
{
    ModeCancelInternal();
    SetResultRawCommand(command.Code, result);
    return Done;
}

Outcome Wlan(const Entry& entry, const Record&, Result* result)
{
    // The rows use 0 to 3. The last stage is the default, so a new number without its own case
    // would also end up in WlanTestFailed.
    switch (entry.A) {
    case 0:
        return WlanTestStart(result);
    case 1:
        return WlanTestCheck(result);
    case 2:
        return WlanTestConnected(result);
    default:
        return WlanTestFailed(result);
    }
}

Outcome RatingTestLock(const Entry&, const Record&, Result*)
{
    // The statuses of the rating calls are not looked at, so one refused setting does not stop the
    // others.
    VELK_SetUsChildRating(1, 0x1111111, 1, 1);
    VELK_SetUsAgeRating(3, 0x10000, 1, 1);
    VELK_SetUsMovieRating(2, 1, 1);
    uint8_t mask = 0;
    // Adds bit 0x04 and keeps the other locks: a mask of 0x01 becomes 0x05. After a failed read
    // nothing is written, because the locks already set are then unknown and would be lost.
    if (VELK_GetParentalLocksMask(&mask) == VELK_OK && !(mask & 0x04))
        VELK_SetParentalLocksMask(static_cast<uint8_t>(mask | 0x04));
    VELK_SetParentalLocksState(2);
    return Done;
}

// Touches the ratings and the locks state but not the locks mask, so bit 0x04 set by
// RatingTestLock stays.
Outcome RatingTestClear(const Entry&, const Record&, Result*)
{
    VELK_SetUsAgeRating(5, 0x1111111, 0, 1);
    VELK_SetUsChildRating(2, 0x1111111, 0, 1);
    VELK_SetUnratedContent(0);
    VELK_SetUsMovieRating(7, 0, 1);
    VELK_SetParentalLocksState(0);
    return Done;
}

Outcome LedTest(const Entry&, const Record&, Result*)
{
    static constexpr int32_t States[3] = {11, 12, 1};
    Statics& state = State();
    // From Send 0, successive presses give 11, 12, 1 and then 11 again. Send is kept in the shared
    // state, so the cycle carries on from one command to the next.
    PLIX_Led_SetState(States[state.Send % 3]);
    state.Send = (state.Send + 1) % 3;
    return Done;
}

// Backlight for preset 0 (A) or any other (B).
Outcome Backlight(const Entry& entry, const Record&, Result*)
{
    int32_t preset = 0;
    // Without a known preset there is no way to choose between A and B, so a failed read ends the
    // code as Failed.
    if (const int32_t status = VELK_GetVideoPreset(0, &preset); status != VELK_OK) {
        TraceError("VELK_GetVideoPreset", status);
        return Failed;
    }
    // The row with 50 and 100 gives 50 in preset 0 and 100 in any other; the row with -50 and 0
    // gives -50 and 0 in the same way.
    if (const int32_t status = VELK_SetBacklight(preset == 0 ? entry.A : entry.B); status != VELK_OK) {
        TraceError("VELK_SetBacklight", status);
        return Failed;
    }
    return Done;
}

Outcome SuperResolution(const Entry&, const Record&, Result* result)
{
    int32_t on = 0;
    if (const int32_t status = VELK_GetSuperResolutionStatus(0, &on); status != VELK_OK) {
        TraceError("VELK_GetSuperResolutionStatus", status);
        return Failed;
    }
    // on keeps the state from before the switch, which is why the level and the message below test
    // it the other way round: a nonzero on means the feature has just been turned off.
    const int32_t status = VELK_SetSuperResolutionStatus(0, on ? 0 : 1);
    if (status != VELK_OK) {
        TraceError("VELK_SetSuperResolutionStatus", status);
        return Failed;
    }
    // The level is set only after turning on. If it is refused, the code returns Failed with the
    // feature already on.
    if (!on) {
        if (const int32_t level = VELK_SetSuperResolutionLevel(0, 5); level != VELK_OK) {
            TraceError("VELK_SetSuperResolutionLevel", level);
            return Failed;
        }
    }
    SetResultDisplayMessage(FactoryResultSmallMessage, on ? "Crispen+ :disable" : "Crispen+ :enable", 0x30, result);
    return Done;
}

Outcome FrameInterpolation(const Entry&, const Record&, Result* result)
{
    int32_t strength = 0;
    if (const int32_t status = VELK_GetFrcVideoStrength(&strength); status != VELK_OK)
        TraceError("VELK_GetFrcVideoStrength", status);
    // Strength 0 gives v 1, hence mode 6 and strength 1; any other strength gives v 0, mode 7 and
    // strength 0. Errors are traced and the steps go on, so the menu is requested in each case.
    const int32_t v = strength == 0 ? 1 : 0;
    if (const int32_t status = VELK_SetFrcMode(v ? 6 : 7); status != VELK_OK)
        TraceError("VELK_SetFrcMode", status);
    if (const int32_t status = VELK_SetFrcVideoStrength(v); status != VELK_OK)
        TraceError("VELK_SetFrcVideoStrength", status);
    std::printf("Clear Frame %d\n", v);
    SetResultDisplayMenu(FactoryResultAdvancedPictureMenu, 9, result);
    return Done;
}

// Reads with `get`, writes `next(value)` with `set`; errors end the code.
template <class Get, class Set, class Next>
bool Toggle(const char* getName, Get get, const char* setName, Set set, Next next)
{
    int32_t value = 0;
    if (const int32_t status = get(&value); status != VELK_OK) {
        TraceError(getName, status);
        return false;
    }
    // Reached only after a good read, so the new value is worked out from the real setting and not
    // from the initial 0.
    if (const int32_t status = set(next(value)); status != VELK_OK) {
        TraceError(setName, status);
        return false;
    }
    return true;
}

// Any nonzero setting becomes 0, and 0 becomes 1. The menu is requested only when both the read
// and the write succeeded.
Outcome DolbyDrc(const Entry&, const Record&, Result* result)
{
    if (!Toggle("VELK_GetDolbyDRC", VELK_GetDolbyDRC, "VELK_SetDolbyDRC", VELK_SetDolbyDRC,
                [](int32_t v) { return v ? 0 : 1; }))
        return Failed;
    SetResultDisplayMenu(FactoryResultSoundMenu, 6, result);
    return Done;
}

Outcome Equaliser(const Entry&, const Record&, Result* result)
{
    // The presets form two pairs that swap, 0 with 4 and 1 with 5. From outside the pairs, 3 joins
    // at 1 and every other value at 0, so 2 goes to 0, then 4, then 0 again.
    auto next = [](int32_t p) {
        switch (p) {
        case 1:
            return 5;
        case 0:
            return 4;
        case 3:
        case 5:
            return 1;
        default:
            return 0;
        }
    };
    if (!Toggle("VELK_GetEqualizerPreset", VELK_GetEqualizerPreset, "VELK_SetEqualizerPreset", VELK_SetEqualizerPreset,
                next))
        return Failed;
    SetResultDisplayMenu(FactoryResultAdvancedSoundSettingsMenu, 1, result);
    return Done;
}

// A two-way switch: format 0 becomes 1, and 1 or any other format becomes 0.
Outcome OpticalFormat(const Entry&, const Record&, Result* result)
{
    if (!Toggle("VELK_GetSpdifFormat", VELK_GetSpdifFormat, "VELK_SetSpdifFormat", VELK_SetSpdifFormat,
                [](int32_t f) { return f == 0 ? 1 : 0; }))
        return Failed;
    SetResultDisplayMenu(FactoryResultAVConnectionMenu, 7, result);
    return Done;
}

// The audio return channel on (A 1) or off (A 0).
Outcome AudioReturnChannel(const Entry& entry, const Record&, Result* result)
{
    int32_t port = 0;
    // Port 1 stands in both when the call fails and when it reports 0, so the switch below is not
    // asked for port 0.
    if (PLIX_hdmiswitch_GetARCPort(&port) != PLIX_OK || port == 0)
        port = 1;
    if (const int32_t status = PLIX_hdmiswitch_SetARC(port, entry.A); status != PLIX_OK) {
        TraceError("PLIX_hdmiswitch_SetARC", status);
        return Failed;
    }
    SetResultDisplayMessage(FactoryResultLargeMessage, entry.A ? "ARC:enabled" : "ARC:disabled", 0x30, result);
    return Done;
}

Outcome DefaultNetworkAddress(const Entry&, const Record&, Result* result)
{
    // Filled in before the work, so the message announces the attempt and is requested even if
    // reading or writing the settings fails.
    SetResultDisplayMessage(FactoryResultLargeMessage, "Default MAC address/IP address writing", 0x30, result);
    VelkIfState config {};
    if (VELK_LAN_GetIFConfig(0, &config) != VELK_OK) {
        // Without the interface's own gateway and name servers, writing would
        // put zeros in their place.
        std::printf("failed VELK_LAN_GetIFConfig\n");
        return Done;
    }
    // Only mode, address and mask change; everything else in config goes back as it was read.
    config.Mode = 0;
    // The length comes from the destination, so Address and SubnetMask must not be longer than the
    // four-byte source arrays.
    std::memcpy(config.Address, FactoryAddress, sizeof config.Address);
    std::memcpy(config.SubnetMask, FactoryMask, sizeof config.SubnetMask);
    if (VELK_LAN_SetIFConfig(0, &config) != VELK_OK)
        std::printf("failed VELK_LAN_SetIFConfig\n");
    return Done;
}

// Preferred audio decode mode A, named B (0 SAP, 1 MONO, 2 STEREO).
Outcome AudioDecodeMode(const Entry& entry, const Record&, Result* result)
{
    // B indexes this list without a check and must stay within 0 to 2. It is separate from A
    // because the orders differ: SAP is name 0 but mode 2.
    static constexpr const char* Names[3] = {"SAP", "MONO", "STEREO"};
    int32_t mode = 0;
    const int32_t status = VELK_GetPreferredAudioDecodeMode(&mode);
    std::printf("VELK_GetPreferredAudioDecodeMode %s OK 0x%x %d\n", Names[entry.B], static_cast<unsigned>(status),
                mode);
    // The mode read is only printed, yet the read acts as a test: if it fails, no new mode is
    // written.
    if (status != VELK_OK)
        return Failed;
    if (const int32_t set = VELK_SetPreferredAudioDecodeMode(entry.A); set != VELK_OK) {
        TraceError("VELK_SetPreferredAudioDecodeMode", set);
        return Failed;
    }
    SetResultDisplayMenu(FactoryResultSoundMenu, 0, result);
    return Done;
}

Outcome ModelSelection(const Entry& entry, const Record&, Result*)
{
    // The rows pass 0 to 12, and these numbers do not follow the codes: 0x40F244BB selects row 6
    // and 0x40F241BE row 7.
    SelectModelRow(entry.A);
    return Done;
}

Outcome Long(const Entry& entry, const Record&, Result* result)
{
    // The rows use 0 to 5. Number 5 has no case and reaches StatusDump by default, as would a new
    // number until it is given a case.
    switch (entry.A) {
    case 0:
        return SpeedTestStart(result);
    case 1:
        return SpeedTest(result);
    case 2:
        return AdcCalibration(result);
    case 3:
        return MeasurementModeOn(result);
    case 4:
        return MeasurementModeOff(result);
    default:
        return StatusDump(result);
    }
}

Outcome MacWriting(const Entry&, const Record& command, Result*)
{
    // One byte longer than the field and zero-filled, so the text ends even when MacText has no
    // terminator of its own.
    char mac[sizeof command.MacText + 1] = {};
    std::memcpy(mac, command.MacText, sizeof command.MacText);
    // The frame's bytes are outside input: a MAC address is plain ASCII, and
    // any other byte is printed escaped, on the console and the serial port.
    const std::string shown = Kit::AsciiConsoleText(mac);
    std::printf("+++++++++ %s ++++++++++\n", shown.c_str());
    // The driver gets the text as received; the escaped form is only for output. After a failure
    // no serial message goes out, though the code counts as done.
    if (VELK_LAN_SetMacAddr(0, mac) != VELK_OK) {
        std::printf("failed to set MAC address\n");
        return Done;
    }
    char line[120];
    // snprintf cuts the line to 119 characters plus the terminator, so a long escaped text loses
    // its tail and does not overrun the buffer.
    std::snprintf(line, sizeof line, "The MAC address was changed OK to %s.\r\n", shown.c_str());
    SerialMessage(line);
    return Done;
}

Outcome ThreeDToggle(const Entry&, const Record&, Result*)
{
    Statics& state = State();
    if (!state.bIs3d) {
        VELK_3DTV_SetMode(2);
        VELK_3DTV_SetOutput(1);
    } else {
        VELK_3DTV_SetMode(1);
        VELK_3DTV_SetOutput(0);
    }
    // The flag records what was last asked for, since the statuses of the calls above are ignored,
    // and it sends the next press down the other branch.
    state.bIs3d = !state.bIs3d;
    return Done;
}

Outcome EraseHdmiReceiver(const Entry&, const Record&, Result* result)
{
    // Status 0 means success here. The message is requested after an error too, which then shows
    // only in the trace.
    if (const int32_t status = SI_EraseNVRAM(); status != 0)
        TraceError("SI_EraseNVRAM", status);
    SetResultDisplayMessage(FactoryResultLargeMessage, "Silicon Image E2P CLEAR", 0x30, result);
    return Done;
}

Outcome CustomisedProperty(const Entry& entry, const Record&, Result*)
{
    // The two rows write 0 and 1 to property 103, so one action serves both settings.
    if (const int32_t status = PLIX_SetCustomizedProperty(entry.A, entry.B); status != PLIX_OK)
        TraceError("PLIX_SetCustomizedProperty", status);
    return Done;
}

Outcome TestMessages(const Entry&, const Record&, Result*)
{
    SerialMessage("TEST MESSAGEA\r\n");
    SerialMessage("TEST MESSAGEB\r\n");
    return Done;
}

// F and R fill the flags column of the rows, and 0 there means neither. They are only stored here;
// no action in the table tests them.
constexpr uint8_t F = Gated;
constexpr uint8_t R = RepeatIgnored;

// Each row holds the first and last code it covers, the flags, the action, and then A, B and C;
// values left out are 0, which Raw relies on. Both bounds belong to the range, as rows for a
// single code repeat it. Adjustment rows end at 0x64 to limit the low byte to 100, while drive
// rows run to 0xFF. The row with bounds 0 and EntryCodeSlot is no code of its own but a place for
// the entry code. A new row must give its parameters in the order its action reads them.
constexpr CodeEntry g_CodeTable[] = {
    // Picture, captions and pass-through codes.
    {0x40BF0CF3, 0x40BF0CF3, 0, Raw},
    {0x40BF10EF, 0x40BF10EF, R, Raw},
    {0x40BF13EC, 0x40BF13EC, R, Raw},
    {0x40BF7F80, 0x40BF7F80, R, Standby},
    {0x40BFAB54, 0x40BFAB54, 0, Raw},
    {0x40BFB24D, 0x40BFB24D, 0, CaptionsOn, 5},
    {0x40BFB44B, 0x40BFB44B, 0, CaptionsOn, 1},
    {0x40BFB649, 0x40BFB649, 0, Raw},
    {0x40BFBE41, 0x40BFBE41, 0, CaptionsOff},
    {0x40BFCD32, 0x40BFCD32, 0, Raw, 0x40BFCD},
    {0x40BFCE31, 0x40BFCE31, 0, Raw, 0x40BFCE},
    {0x40BFCF30, 0x40BFCF30, 0, Raw, 0x40BFCF},
    {0x40BFCF31, 0x40BFCF31, 0, Raw, 0x40BE57},
    {0x40BFCF32, 0x40BFCF32, 0, Raw, 0x40BE51},
    {0x40BFCF33, 0x40BFCF33, 0, Raw, 0x40BE52},
    {0x40BFCF34, 0x40BFCF34, 0, Raw, 0x40BE53},
    {0x40BFD22D, 0x40BFD22D, 0, Raw, 0x40BE50},
    // Digital caption options: property, its largest value (-1 a colour), menu item.
    {0x40BFF40B, 0x40BFF40B, 0, CaptionProperty, 3, 3, 0},
    {0x40BFF50A, 0x40BFF50A, 0, CaptionProperty, 4, 7, 1},
    {0x40BFF609, 0x40BFF609, 0, CaptionProperty, 6, 6, 2},
    {0x40BFF708, 0x40BFF708, 0, CaptionProperty, 7, -1, 3},
    {0x40BFF807, 0x40BFF807, 0, CaptionProperty, 8, 4, 4},
    {0x40BFF906, 0x40BFF906, 0, CaptionProperty, 9, -1, 5},
    {0x40BFFA05, 0x40BFFA05, 0, CaptionProperty, 10, 4, 6},
    {0x40BFFB04, 0x40BFFB04, 0, CaptionProperty, 5, -1, 7},
    // Direct adjustments.
    {0x40E20200, 0x40E20264, F, Saturation},
    {0x40E20300, 0x40E20364, F, Hue},
    {0x40E21000, 0x40E21064, F, Volume},
    {0x40E21300, 0x40E21364, F, Balance},
    {0x40E23300, 0x40E233FF, F, SetDrive, RedDriveProperty},
    {0x40E23400, 0x40E234FF, F, SetDrive, BlueDriveProperty},
    // White balance, inputs, pattern paths.
    {0x40E333CC, 0x40E333CC, F, ReadDrive, RedDriveProperty},
    {0x40E334CB, 0x40E334CB, F, ReadDrive, BlueDriveProperty},
    {0x40EA00FF, 0x40EA00FF, F, ZapInput, 0},
    {0x40EA01FE, 0x40EA01FE, F, PicturePath, 5},
    {0x40EA02FD, 0x40EA02FD, F, PicturePath, 6},
    {0x40EA03FC, 0x40EA03FC, F, PicturePath, 7},
    {0x40EA04FB, 0x40EA04FB, F, PicturePath, 4},
    {0x40EA05FA, 0x40EA05FA, F, PicturePath, 1},
    {0x40EB00FF, 0x40EB63FF, F, AnalogChannel},
    {0x40EB817E, 0x40EB817E, F, ZapInput, 1},
    {0x40EB827D, 0x40EB827D, F, ZapInput, 2},
    {0x40EB837C, 0x40EB837C, F, ZapInput, 3},
    {0x40EB847B, 0x40EB847B, F, ZapInput, 4},
    {0x40EB857A, 0x40EB857A, F, ZapInput, 5},
    {0x40EB8679, 0x40EB8679, F, ZapInput, 6},
    {0x40EB8778, 0x40EB8778, F, ZapInput, 7},
    {0x40EB8877, 0x40EB8877, F, ZapInput, 8},
    // Modes and tests.
    {0x40EE00FF, 0x40EE00FF, 0, Raw},
    {0, 0, EntryCodeSlot, EntryCode},
    {0x40EE03FC, 0x40EE03FC, 0, ModeOff},
    {0x40EE04FB, 0x40EE04FB, 0, Wlan, 0},
    {0x40EA43BC, 0x40EA43BC, 0, Wlan, 1},
    {0x76DD05FD, 0x76DD05FD, 0, Wlan, 2},
    {0x40EA45BA, 0x40EA45BA, 0, Wlan, 3},
    {0x40EE1CE3, 0x40EE1CE3, F, StepDrive, 1},
    {0x40EE1DE2, 0x40EE1DE2, F, StepDrive, -1},
    {0x40EE1EE1, 0x40EE1EE1, F, StepDrive, 4},
    {0x40EE1FE0, 0x40EE1FE0, F, StepDrive, -4},
    {0x40EE20DF, 0x40EE20DF, 0, Menu, FactoryResultPreferencesMenu, 0},
    {0x40EE30CF, 0x40EE30CF, 0, RatingTestLock},
    {0x40EE31CE, 0x40EE31CE, 0, RatingTestClear},
    {0x40EE3CC3, 0x40EE3CC3, 0, LedTest},
    {0x40EE42BD, 0x40EE42BD, 0, Backlight, 50, 100},
    {0x40EE43BC, 0x40EE43BC, 0, Backlight, -50, 0},
    {0x40EE53AC, 0x40EE53AC, 0, Raw},
    {0x40EE54AB, 0x40EE54AB, 0, Raw},
    {0x40EE609F, 0x40EE609F, 0, SuperResolution},
    {0x40EE639C, 0x40EE639C, 0, FrameInterpolation},
    {0x40EE6A95, 0x40EE6A95, 0, DolbyDrc},
    {0x40EE6F90, 0x40EE6F90, 0, Raw},
    {0x40EE738C, 0x40EE738C, 0, Equaliser},
    {0x40EE7F80, 0x40EE7F80, 0, Long, 0},
    {0x40EE7F81, 0x40EE7F81, 0, Long, 1},
    {0x40EE9966, 0x40EE9966, 0, AudioReturnChannel, 1},
    {0x40EE9977, 0x40EE9977, 0, AudioReturnChannel, 1},
    {0x40EE9988, 0x40EE9988, 0, AudioReturnChannel, 0},
    {0x40EED32C, 0x40EED32C, 0, AudioReturnChannel, 0},
    {0x40EEE619, 0x40EEE619, 0, OpticalFormat},
    {0x40EE9F60, 0x40EE9F60, 0, DefaultNetworkAddress},
    {0x40EEA35C, 0x40EEA35C, 0, Long, 2},
    {0x40EEAD52, 0x40EEAD52, 0, AudioDecodeMode, 2, 0},
    {0x40EEAE51, 0x40EEAE51, 0, AudioDecodeMode, 0, 1},
    {0x40EEAF50, 0x40EEAF50, 0, AudioDecodeMode, 1, 2},
    {0x40EEEC13, 0x40EEEC13, 0, Raw},
    {0x40EEED12, 0x40EEED12, 0, Raw},
    // Production channels, digital: medium, major, minor.
    {0x40EEF00F, 0x40EEF00F, 0, ProductionChannel, 0, 2, 1},
    {0x40EEF10E, 0x40EEF10E, 0, ProductionChannel, 1, 17, 1},
    {0x40EEF20D, 0x40EEF20D, 0, ProductionChannel, 1, 40, 2},
    {0x40EEF30C, 0x40EEF30C, 0, ProductionChannel, 0, 60, 1},
    {0x40EEF40B, 0x40EEF40B, 0, ProductionChannel, 0, 2, 2},
    {0x40EEF50A, 0x40EEF50A, 0, ProductionChannel, 1, 40, 3},
    {0x40EEF609, 0x40EEF609, 0, ProductionChannel, 1, 40, 4},
    {0x40EEF708, 0x40EEF708, 0, ProductionChannel, 1, 40, 5},
    {0x40EEF807, 0x40EEF807, 0, ProductionChannel, 0, 60, 2},
    {0x40EEF906, 0x40EEF906, 0, ProductionChannel, 0, 60, 3},
    // Production channels behind the repeat guard: medium, major, minor (0 analogue).
    {0x40AAFF00, 0x40AAFF00, 0, GuardedChannel, 0, 2, 0},
    {0x40AAFE01, 0x40AAFE01, 0, GuardedChannel, 0, 14, 0},
    {0x40AAFD02, 0x40AAFD02, 0, GuardedChannel, 0, 63, 0},
    {0x40AAFC03, 0x40AAFC03, 0, GuardedChannel, 0, 3, 1},
    {0x40AAFB04, 0x40AAFB04, 0, GuardedChannel, 0, 16, 1},
    {0x40AAFA05, 0x40AAFA05, 0, GuardedDiscovery, 0},
    {0x40AAF906, 0x40AAF906, 0, GuardedChannel, 1, 23, 1},
    {0x40AAF807, 0x40AAF807, 0, GuardedChannel, 1, 75, 3},
    {0x40AAF708, 0x40AAF708, 0, GuardedChannel, 1, 115, 3},
    // Model selection: the row of the factory model table.
    {0x40F221DE, 0x40F221DE, F, ModelSelection, 0},
    {0x40F222DD, 0x40F222DD, F, ModelSelection, 1},
    {0x40F223DC, 0x40F223DC, F, ModelSelection, 2},
    {0x40F231CE, 0x40F231CE, F, ModelSelection, 3},
    {0x40F232CD, 0x40F232CD, F, ModelSelection, 4},
    {0x40F233CC, 0x40F233CC, F, ModelSelection, 5},
    {0x40F244BB, 0x40F244BB, F, ModelSelection, 6},
    {0x40F241BE, 0x40F241BE, F, ModelSelection, 7},
    {0x40F242BD, 0x40F242BD, F, ModelSelection, 8},
    {0x40F243BC, 0x40F243BC, F, ModelSelection, 9},
    {0x40F251AE, 0x40F251AE, F, ModelSelection, 10},
    {0x40F252AD, 0x40F252AD, F, ModelSelection, 11},
    {0x40F253AC, 0x40F253AC, F, ModelSelection, 12},
    // Remaining codes.
    {0x40EA40BF, 0x40EA40BF, 0, Long, 5},
    {0xCFA90FFF, 0xCFA90FFF, F, Long, 3},
    {0xD0000000, 0xD0000000, F, Long, 4},
    {0x40EA42BD, 0x40EA42BD, F, Raw},
    {0x40EA41BE, 0x40EA41BE, 0, MacWriting},
    {0x40EE11EE, 0x40EE11EE, 0, ThreeDToggle},
    {0x40EE9A65, 0x40EE9A65, 0, Raw},
    {0x40EEFF00, 0x40EEFF00, 0, EraseHdmiReceiver},
    {0x40EA13EC, 0x40EA13EC, 0, CustomisedProperty, 103, 0},
    {0x40EA14EB, 0x40EA14EB, 0, CustomisedProperty, 103, 1},
    {0x111, 0x111, 0, TestMessages},
};

}  // namespace

// The span refers to the static table itself, so nothing is copied, it stays valid for the whole
// run, and its length follows the array when rows are added.
std::span<const CodeEntry> CodeTable()
{
    return g_CodeTable;
}

}  // namespace FactoryCommand
