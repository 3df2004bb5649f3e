/*
 * Gives names to the numbers that callers pass to the non-menu system's dialogs and help bar. The
 * families are separate number spaces: 1 is a confirmation, a PIN dialog type, a PIN-change type
 * and a help icon, so a value means something only to the dialog or bar it is sent to. The dialog
 * types are plain numbers to be used singly, while the help-bar values are bits to be joined with
 * OR.
 */
#pragma once

#include "core/subsystem/MessageBarTypes.h"

#include <cstdint>

// Numbers of the non-menu system that other subsystems send it: the types of
// the message bar (core/subsystem/MessageBarTypes.h) and of the confirmations,
// and the icon bits of the help bar.
namespace NonMenuSystem {

// Confirmation types.
inline constexpr int32_t ConfirmTypeStartScan = 1;
inline constexpr int32_t ConfirmTypeQuickSetup = 2;
inline constexpr int32_t ConfirmTypeDeactivateNetflix = 3;
inline constexpr int32_t ConfirmType3DTimerExpire = 4;
inline constexpr int32_t ConfirmTypeDeactivateVudu = 5;
inline constexpr int32_t ConfirmTypeUpdateStart = 6;
// The numbering jumps here from 6 to 17 and has more gaps further down, so these values do not
// suit a densely filled table or a loop over a range.
inline constexpr int32_t ConfirmTypeResetAllPictureSettings = 17;
inline constexpr int32_t ConfirmTypeResetAdvancedPictureSettings = 18;
inline constexpr int32_t ConfirmTypeResetExpertPictureSettings = 19;
inline constexpr int32_t ConfirmTypeResetColorTemperature = 20;
inline constexpr int32_t ConfirmTypeCopyToAllInputs = 21;
inline constexpr int32_t ConfirmTypeResetBaseColorSettings = 22;
inline constexpr int32_t ConfirmTypeResetAll = 33;
inline constexpr int32_t ConfirmTypeDeletePin = 34;
inline constexpr int32_t ConfirmTypeResetRating = 35;
inline constexpr int32_t ConfirmTypeDelete3DPin = 36;
inline constexpr int32_t ConfirmTypeResetAutoInput = 37;
inline constexpr int32_t ConfirmTypeResetRRT = 38;
inline constexpr int32_t ConfirmTypeResetChBrowser = 39;
inline constexpr int32_t ConfirmTypeResetDigitalCC = 40;
inline constexpr int32_t ConfirmTypeResetPicturePosition = 41;
inline constexpr int32_t ConfirmTypeResetPCSettings = 42;
inline constexpr int32_t ConfirmTypeResetYahoo = 43;
inline constexpr int32_t ConfirmTypeUpdateExist = 49;
inline constexpr int32_t ConfirmTypeUpdateCheck = 50;
inline constexpr int32_t ConfirmTypeResetAudio = 51;
inline constexpr int32_t ConfirmTypeResetCCSettings = 52;
inline constexpr int32_t ConfirmTypeResetLocks = 53;
inline constexpr int32_t ConfirmTypeResetScreenSaver = 54;
inline constexpr int32_t ConfirmTypeStartRecord = 55;
inline constexpr int32_t ConfirmTypeStopRecord = 56;
inline constexpr int32_t ConfirmTypeStartTimeshift = 57;
inline constexpr int32_t ConfirmTypeStopTimeshift = 58;
inline constexpr int32_t ConfirmTypeDeleteMovieFile = 59;
inline constexpr int32_t ConfirmTypeResetScaleWindow = 60;
inline constexpr int32_t ConfirmTypeDeleteRecordedShow = 61;
inline constexpr int32_t ConfirmTypeDeleteScheduledRecord = 62;
inline constexpr int32_t ConfirmTypeTimerStandby = 63;
inline constexpr int32_t ConfirmTypeTimerRecordWarning = 64;
inline constexpr int32_t ConfirmTypeRecordSleepWarning = 65;
inline constexpr int32_t ConfirmTypeDeleteEPGRecord = 66;
inline constexpr int32_t ConfirmTypeDeleteChannelLogo = 67;

// Types of the PIN dialog: what the PIN guards.
inline constexpr int32_t EnterPinTypePinSetting = 1;
inline constexpr int32_t EnterPinTypeParentalLock = 2;
inline constexpr int32_t EnterPinTypeAutoTuning = 3;
inline constexpr int32_t EnterPinTypeResetAll = 4;
// The PIN types also skip, from 4 to 7.
inline constexpr int32_t EnterPinTypeGameTimer = 7;
inline constexpr int32_t EnterPinTypeQuickSetup = 8;
inline constexpr int32_t EnterPinType3DPinSetting = 9;
inline constexpr int32_t EnterPinType3DSafeMenu = 10;
inline constexpr int32_t EnterPinType3DUnlock = 11;
inline constexpr int32_t EnterPinTypeUSBDiskFormat = 12;

// Types of the PIN-change dialog: which PIN is set.
inline constexpr int32_t ChangePinTypePassword = 1;
inline constexpr int32_t ChangePinType3D = 2;
inline constexpr int32_t ChangePinTypeChangePin = 3;

// Help-bar icons, one bit each.
inline constexpr int32_t HelpCursor = 0x1;
inline constexpr int32_t HelpNum = 0x2;
inline constexpr int32_t HelpLR = 0x4;
// Bit 4. HelpBar's icon table has the left arrow at bit 3, which has no name here.
inline constexpr int32_t HelpRight = 0x10;
inline constexpr int32_t HelpUD = 0x20;
inline constexpr int32_t HelpUp = 0x40;
inline constexpr int32_t HelpDown = 0x80;
inline constexpr int32_t HelpNavi = 0x100;
// The order of the buttons follows the bit values, not the order in the OR. HelpOk, HelpReturn and
// HelpExit make 0xC0200, bits 9, 18 and 19, so the label list must name them in that order.
inline constexpr int32_t HelpOk = 0x200;
inline constexpr int32_t HelpQuick = 0x400;
inline constexpr int32_t HelpPageUD = 0x800;
inline constexpr int32_t HelpRed = 0x1000;
inline constexpr int32_t HelpGreen = 0x2000;
inline constexpr int32_t HelpYellow = 0x4000;
inline constexpr int32_t HelpBlue = 0x8000;
inline constexpr int32_t HelpReturn = 0x40000;
// The highest button bit named here, so its button comes last in the row. HelpBar stops after 16
// buttons: with all seventeen named button bits set, this is the one left out.
inline constexpr int32_t HelpExit = 0x80000;
// Bit 28 lies just above the 28 bits that HelpBar scans for buttons, so it takes no label; it
// narrows the strip from 960 to 295 and moves it.
inline constexpr int32_t HelpSmallMode = 0x10000000;

}  // namespace NonMenuSystem
