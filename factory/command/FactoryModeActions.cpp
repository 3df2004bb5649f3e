// The service remote's codes of modes, tests and the set's switches.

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

// The factory network's fixed address (192.168.1.200) and its mask.
constexpr uint8_t FactoryAddress[4] = {192, 168, 1, 200};
// Both arrays are copied by the size of the VelkIfState fields, so they must hold at least as many
// bytes as those fields.
constexpr uint8_t FactoryMask[4] = {255, 255, 255, 0};

// Reads with `get`, writes `next(value)` with `set`; errors end the code.
template <class Get, class Set, class Next>
bool Toggle(const char* getName, Get get, const char* setName, Set set, Next next)
{
    int32_t value = 0;
    // A failed read stops here, before `set`, so a next value is never worked out from a setting
    // that was not read.
    if (const int32_t status = get(&value); status != VELK_OK) {
        TraceError(getName, status);
        return false;
    }
    if (const int32_t status = set(next(value)); status != VELK_OK) {
        TraceError(setName, status);
        return false;
    }
    return true;
}

}  // namespace

// Returns FactoryModeOn's own outcome, so that function decides whether the code counts as
// completed; ModeOff reports Done every time.
Outcome EntryCode(const Entry&, const Record& command, Result* result)
{
    return FactoryModeOn(command.Code, result);
}

// Cancels the mode first, then puts the received code itself into the result as a raw command.
Outcome ModeOff(const Entry&, const Record& command, Result* result)
{
    ModeCancelInternal();
    SetResultRawCommand(command.Code, result);
    return Done;
}

// A picks the phase of one test that runs over several codes. The phases share the report and
// bIsFactoryWLANtest in Statics: phase 1 sets the flag once it has asked for the join, and phase 2
// and the failure phase do nothing while it is 0.
Outcome Wlan(const Entry& entry, const Record&, Result* result)
{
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

// Sets the three US ratings, then the mask bit, and switches the lock state last, when the ratings
// it applies to are in place.
Outcome RatingTestLock(const Entry&, const Record&, Result*)
{
    VELK_SetUsChildRating(1, 0x1111111, 1, 1);
    VELK_SetUsAgeRating(3, 0x10000, 1, 1);
    VELK_SetUsMovieRating(2, 1, 1);
    uint8_t mask = 0;
    // Adds bit 0x04 and keeps the others: 0x03 becomes 0x07, while 0x07 needs no write. An unread
    // mask is not written, since that would clear the other bits.
    if (VELK_GetParentalLocksMask(&mask) == VELK_OK && !(mask & 0x04))
        VELK_SetParentalLocksMask(static_cast<uint8_t>(mask | 0x04));
    VELK_SetParentalLocksState(2);
    return Done;
}

// Writes the same ratings with 0 as the argument before the last, where RatingTestLock has 1, and
// ends with lock state 0. The lock mask is not touched, so bit 0x04 stays as RatingTestLock left
// it.
Outcome RatingTestClear(const Entry&, const Record&, Result*)
{
    VELK_SetUsAgeRating(5, 0x1111111, 0, 1);
    VELK_SetUsChildRating(2, 0x1111111, 0, 1);
    VELK_SetUnratedContent(0);
    VELK_SetUsMovieRating(7, 0, 1);
    VELK_SetParentalLocksState(0);
    return Done;
}

// Each run shows one state and moves on: 11, 12, 1, then 11 again. The step is kept in Statics, so
// it carries over from one command to the next.
Outcome LedTest(const Entry&, const Record&, Result*)
{
    static constexpr int32_t States[3] = {11, 12, 1};
    Statics& state = State();
    PLIX_Led_SetState(States[state.Send % 3]);
    // The remainder keeps Send within 0 to 2, the valid indexes of States.
    state.Send = (state.Send + 1) % 3;
    return Done;
}

// Backlight for preset 0 (A) or any other (B).
Outcome Backlight(const Entry& entry, const Record&, Result*)
{
    int32_t preset = 0;
    if (const int32_t status = VELK_GetVideoPreset(0, &preset); status != VELK_OK) {
        TraceError("VELK_GetVideoPreset", status);
        return Failed;
    }
    // The preset is only read here, to choose between the entry's two levels.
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
    // `on` keeps the state from before the switch; the lines below rely on that and must not read
    // it as the new state.
    const int32_t status = VELK_SetSuperResolutionStatus(0, on ? 0 : 1);
    if (status != VELK_OK) {
        TraceError("VELK_SetSuperResolutionStatus", status);
        return Failed;
    }
    // Runs only when the feature was just turned on. If the level fails, the code ends as Failed
    // with the feature already on and no message set.
    if (!on) {
        if (const int32_t level = VELK_SetSuperResolutionLevel(0, 5); level != VELK_OK) {
            TraceError("VELK_SetSuperResolutionLevel", level);
            return Failed;
        }
    }
    SetResultDisplayMessage(FactoryResultSmallMessage, on ? "Crispen+ :disable" : "Crispen+ :enable", 0x30, result);
    return Done;
}

// Unlike the codes built on Toggle, an error here is traced and the steps go on, so the menu opens
// in every case.
Outcome FrameInterpolation(const Entry&, const Record&, Result* result)
{
    int32_t strength = 0;
    if (const int32_t status = VELK_GetFrcVideoStrength(&strength); status != VELK_OK)
        TraceError("VELK_GetFrcVideoStrength", status);
    // The new strength, which also picks the mode: strength 0 gives 1 with mode 6, and any other,
    // say 3, gives 0 with mode 7.
    const int32_t v = strength == 0 ? 1 : 0;
    if (const int32_t status = VELK_SetFrcMode(v ? 6 : 7); status != VELK_OK)
        TraceError("VELK_SetFrcMode", status);
    if (const int32_t status = VELK_SetFrcVideoStrength(v); status != VELK_OK)
        TraceError("VELK_SetFrcVideoStrength", status);
    std::printf("Clear Frame %d\n", v);
    SetResultDisplayMenu(FactoryResultAdvancedPictureMenu, 9, result);
    return Done;
}

// Any value but 0 goes to 0, and 0 goes to 1. The menu opens only after both the read and the
// write have succeeded.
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
    // Two pairs that swap: 0 with 4 and 1 with 5. Preset 3 joins the second pair at 1; any other,
    // such as 2, joins the first at 0.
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

Outcome OpticalFormat(const Entry&, const Record&, Result* result)
{
    // By the names StatusDump prints, this swaps PCM (0) and AUTO (1). OFF (2) goes to PCM and is
    // never chosen here.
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
    // Port 1 stands in when the call fails or reports no port, so SetARC never gets port 0.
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
    // Set before the work starts, so the result carries this text on each path below; failures go
    // to the console only.
    SetResultDisplayMessage(FactoryResultLargeMessage, "Default MAC address/IP address writing", 0x30, result);
    VelkIfState config {};
    if (VELK_LAN_GetIFConfig(0, &config) != VELK_OK) {
        // Without the interface's own gateway and name servers, writing would
        // put zeros in their place.
        std::printf("failed VELK_LAN_GetIFConfig\n");
        return Done;
    }
    // Only these three fields change; the rest of `config` goes back as it was read.
    config.Mode = 0;
    std::memcpy(config.Address, FactoryAddress, sizeof config.Address);
    std::memcpy(config.SubnetMask, FactoryMask, sizeof config.SubnetMask);
    if (VELK_LAN_SetIFConfig(0, &config) != VELK_OK)
        std::printf("failed VELK_LAN_SetIFConfig\n");
    return Done;
}

// Preferred audio decode mode A, named B (0 SAP, 1 MONO, 2 STEREO).
Outcome AudioDecodeMode(const Entry& entry, const Record&, Result* result)
{
    // The order follows B, not the mode values: StatusDump names mode 0 MONO, 1 STEREO and 2 SAP.
    // B indexes the array unchecked, so an entry must keep it within 0 to 2.
    static constexpr const char* Names[3] = {"SAP", "MONO", "STEREO"};
    int32_t mode = 0;
    const int32_t status = VELK_GetPreferredAudioDecodeMode(&mode);
    // Printed before the status is tested, so a failed read leaves its line too. The mode shown is
    // the one from before the change.
    std::printf("VELK_GetPreferredAudioDecodeMode %s OK 0x%x %d\n", Names[entry.B], static_cast<unsigned>(status),
                mode);
    if (status != VELK_OK)
        return Failed;
    if (const int32_t set = VELK_SetPreferredAudioDecodeMode(entry.A); set != VELK_OK) {
        TraceError("VELK_SetPreferredAudioDecodeMode", set);
        return Failed;
    }
    SetResultDisplayMenu(FactoryResultSoundMenu, 0, result);
    return Done;
}

// A goes on unchecked; the rows of the factory table run from 0 to 12.
Outcome ModelSelection(const Entry& entry, const Record&, Result*)
{
    SelectModelRow(entry.A);
    return Done;
}

// A picks the procedure. Code 0 only announces the speed test that 1 carries out, and 4 returns to
// the source that 3 stored, so 3 has to come first.
Outcome Long(const Entry& entry, const Record&, Result* result)
{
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
    // One byte longer than the field and zeroed, so the text ends properly even when the frame
    // fills MacText completely.
    char mac[sizeof command.MacText + 1] = {};
    std::memcpy(mac, command.MacText, sizeof command.MacText);
    // The frame's bytes are outside input: a MAC address is plain ASCII, and
    // any other byte is printed escaped, on the console and the serial port.
    const std::string shown = Kit::AsciiConsoleText(mac);
    std::printf("+++++++++ %s ++++++++++\n", shown.c_str());
    // The driver gets the bytes as received; the escaped copy is for printing only.
    if (VELK_LAN_SetMacAddr(0, mac) != VELK_OK) {
        std::printf("failed to set MAC address\n");
        return Done;
    }
    char line[120];
    // Escaping can make the text longer than the field, and snprintf cuts the line to the buffer.
    std::snprintf(line, sizeof line, "The MAC address was changed OK to %s.\r\n", shown.c_str());
    SerialMessage(line);
    return Done;
}

// Goes by its own flag rather than asking the set, so a 3D mode changed elsewhere is not noticed
// and the next run still does the opposite of the last one.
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
    state.bIs3d = !state.bIs3d;
    return Done;
}

// This call reports success as 0 instead of a VELK or PLIX constant. A failure is traced and the
// code still completes.
Outcome EraseHdmiReceiver(const Entry&, const Record&, Result* result)
{
    if (const int32_t status = SI_EraseNVRAM(); status != 0)
        TraceError("SI_EraseNVRAM", status);
    SetResultDisplayMessage(FactoryResultLargeMessage, "Silicon Image E2P CLEAR", 0x30, result);
    return Done;
}

// A is the property and B its new value. A failure is traced, yet the code counts as completed.
Outcome CustomisedProperty(const Entry& entry, const Record&, Result*)
{
    if (const int32_t status = PLIX_SetCustomizedProperty(entry.A, entry.B); status != PLIX_OK)
        TraceError("PLIX_SetCustomizedProperty", status);
    return Done;
}

// Two separate calls, so the port is opened, written and closed twice.
Outcome TestMessages(const Entry&, const Record&, Result*)
{
    SerialMessage("TEST MESSAGEA\r\n");
    SerialMessage("TEST MESSAGEB\r\n");
    return Done;
}

}  // namespace FactoryCommand::Actions
