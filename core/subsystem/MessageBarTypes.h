/*
 * Numbers the message-bar types as plain 32-bit integers, so they travel as a message parameter
 * and compare with a bar's type without a cast. The values are distinct and run from 1 to 51 with
 * a gap at 30. The compiler does not notice a number used twice, so check a new one against the
 * whole list. Keep -1 free, since NonMenuServices::ShownMessageType answers it when no bar is
 * open.
 */
#pragma once

#include <cstdint>

// The types of the non-menu system's message bar (MSG_SHOW_MESSAGE's Param,
// DirectMessageBar's MessageType). They live below the subsystems because the
// facade asks for these bars and reads which one is shown, too.
namespace NonMenuSystem {

// Message-bar types (MSG_SHOW_MESSAGE's Param); 30 has none.
inline constexpr int32_t DirectMsgTypeChannelSourceWarning = 1;
inline constexpr int32_t DirectMsgTypePINError = 2;
inline constexpr int32_t DirectMsgTypeInvalidPIN = 3;
inline constexpr int32_t DirectMsgTypeNotAvailable = 4;
inline constexpr int32_t DirectMsgTypeGameTimer = 5;
inline constexpr int32_t DirectMsgTypeSleepTimer = 6;
inline constexpr int32_t DirectMsgTypeNoMediaDevice = 7;
inline constexpr int32_t DirectMsgType3DDetected = 8;
inline constexpr int32_t DirectMsgType3DUnsupport = 9;
inline constexpr int32_t DirectMsgTypeNoSignalTimer = 10;
inline constexpr int32_t DirectMsgTypeAutoPowerTimer = 11;
inline constexpr int32_t DirectMsgTypeOnTimerShutdown = 12;
inline constexpr int32_t DirectMsgTypePanelLock = 13;
inline constexpr int32_t DirectMsgTypeAudioNotSelected = 14;
// The update types are not one block: 15 to 19 are consecutive, but
// DirectMsgTypeUpdateNetworkError is 29, so a range test over this run misses it.
inline constexpr int32_t DirectMsgTypeUpdateUnavailable = 15;
inline constexpr int32_t DirectMsgTypeUpdateDownloadError = 16;
inline constexpr int32_t DirectMsgTypeUpdateError = 17;
inline constexpr int32_t DirectMsgTypeUpdateDone = 18;
inline constexpr int32_t DirectMsgTypeUSBUpdateDone = 19;
inline constexpr int32_t DirectMsgTypePinNotSet = 20;
inline constexpr int32_t DirectMsgTypeDeviceRemoved = 21;
inline constexpr int32_t DirectMsgTypeChannelLock = 22;
inline constexpr int32_t DirectMsgTypeInputLock = 23;
inline constexpr int32_t DirectMsgTypeRatingLock = 24;
inline constexpr int32_t DirectMsgTypeLowSignal = 25;
inline constexpr int32_t DirectMsgTypeCBLowSignal = 26;
inline constexpr int32_t DirectMsgTypePleaseWait = 27;
inline constexpr int32_t DirectMsgTypeFanError = 28;
inline constexpr int32_t DirectMsgTypeUpdateNetworkError = 29;
// From here on a value is one more than its place in the list, because 30 is skipped: this is the
// 30th constant and has the value 31.
inline constexpr int32_t DirectMsgTypeOverCurrent = 31;
inline constexpr int32_t DirectMsgTypeNAInTVMode = 32;
inline constexpr int32_t DirectMsgTypeYahooWarning = 33;
// The types named Record fill 34 to 41 without a gap; DirectMsgTypeDeleteInRecording, at 50, lies
// outside that run.
inline constexpr int32_t DirectMsgTypeRecordNotDigital = 34;
inline constexpr int32_t DirectMsgTypeRecordNoSignal = 35;
inline constexpr int32_t DirectMsgTypeRecordUSBNotConnect = 36;
inline constexpr int32_t DirectMsgTypeRecordUSBNoEnoughSpace = 37;
inline constexpr int32_t DirectMsgTypeRecordTunerInUse = 38;
inline constexpr int32_t DirectMsgTypeRecordFailed = 39;
inline constexpr int32_t DirectMsgTypeRecordStop = 40;
inline constexpr int32_t DirectMsgTypeRecordForbidInputChange = 41;
inline constexpr int32_t DirectMsgTypeTimeshiftStop = 42;
inline constexpr int32_t DirectMsgTypeGuideAtAnalogCh = 43;
inline constexpr int32_t DirectMsgTypeInvalidTimerId = 44;
inline constexpr int32_t DirectMsgTypeInvalidTimerDuration = 45;
inline constexpr int32_t DirectMsgTypeTimerOverlap = 46;
inline constexpr int32_t DirectMsgTypeDisableTimerSetting = 47;
inline constexpr int32_t DirectMsgTypeInvalidTimerStarttime = 48;
inline constexpr int32_t DirectMsgTypeInvalidTimerChannel = 49;
inline constexpr int32_t DirectMsgTypeDeleteInRecording = 50;
// The highest value: a table indexed directly by type needs 52 entries, 0 to 51, with 0 and 30
// left unused.
inline constexpr int32_t DirectMsgTypeActiveTimerId = 51;

}  // namespace NonMenuSystem
