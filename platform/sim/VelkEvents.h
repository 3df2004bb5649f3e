#pragma once

// The event types the middleware posts to its subscribers, in the
// middleware's own numbering, and the layouts of their payloads. Every
// payload is a packed little-endian record of 32-bit words unless a field
// says otherwise; the sizes below are what the middleware hands over.

#include <cstdint>

namespace VelkEvent {

constexpr uint32_t ParamsWakeup = 3;                 // {reason}
constexpr uint32_t ParamsStandby = 4;                // {reason}
constexpr uint32_t SourceAcquired = 5;               // {window, source}
constexpr uint32_t SourceNotAcquired = 6;            // {window, source, reason}
constexpr uint32_t FullChannelScanProgress = 14;     // scan record, see ScanRecord
constexpr uint32_t FullChannelScanCompleted = 15;    // no payload
constexpr uint32_t FullChannelScanAborted = 16;      // no payload
constexpr uint32_t SingleChannelScanCompleted = 17;  // scan record
constexpr uint32_t SingleChannelScanAborted = 18;    // no payload
constexpr uint32_t ChannelAcquired = 19;             // {window, major, minor}
constexpr uint32_t ChannelNotAcquired = 20;          // {window, major, minor, reason}
constexpr uint32_t ChannelMapFull = 21;              // no payload
constexpr uint32_t ChannelMapEmpty = 22;             // {window}
constexpr uint32_t RatingRegionUpdated = 24;         // {region}
constexpr uint32_t VideoResolutionChanged = 26;      // {lines of the main window's new picture}
constexpr uint32_t PvrPerfStatus = 57;               // see PvrPerfRecord
constexpr uint32_t HdmiSourceNameUpdated = 70;       // {source, text[32]}
constexpr uint32_t SourceSignalDetected = 71;        // {source, byte detected, 3 pad bytes}
constexpr uint32_t UpdateOsdString = 73;             // {source, text[64]}
constexpr uint32_t UpdateCecDeckStatus = 74;         // {status}
constexpr uint32_t UpdateCecFeaturesStatus = 75;     // no payload
constexpr uint32_t ParamsCecAudioStatusUpdate = 77;  // {status}
constexpr uint32_t NetworkTestResults = 81;          // {result 0, result 1, result 2}
constexpr uint32_t WlanScanComplete = 82;            // {status}
constexpr uint32_t WlanConnectComplete = 84;         // {status} (2 = complete)
constexpr uint32_t NetworkStatus = 85;    // {status}: 0 wired down, 1 wired up, 3 wireless up, 5 wireless down
constexpr uint32_t UsbOverCurrent = 105;  // no payload
constexpr uint32_t PlatformCustom = 106;  // {kind, ...}
constexpr uint32_t Report3DMode = 107;    // {window, source, byte transition, byte mode, 2 pad bytes}
constexpr uint32_t RecordStatus = 111;    // {tuner, 0, status}
constexpr uint32_t UsbFormat = 112;       // {status}
constexpr uint32_t TimerStandby = 113;    // {value}
constexpr uint32_t EpgFullChannelScanProgress = 114;   // see EpgScanRecord
constexpr uint32_t EpgFullChannelScanCompleted = 115;  // no payload
constexpr uint32_t EpgFullChannelScanAborted = 116;    // no payload
constexpr uint32_t TimerRecordWarning = 117;           // {value}
constexpr uint32_t RecordPlaybackStatus = 118;         // {value, 0, status (low byte), value}
constexpr uint32_t CheckGildoAccount = 119;            // {status}

// Scan record (full-scan progress and single-scan completion): 36 header
// bytes followed by `Found` pairs {major, minor}.
//   word 0 physical channel being scanned, word 1 signal strength (0 to 100),
//   word 2 percent of the scan done, word 3 kind of what was found (1
//   analogue, 2 digital, 0 nothing), words 4 to 6 zero, word 7 the number of
//   channels found on this physical channel, word 8 a pointer slot (zero:
//   the list follows the header).
constexpr uint32_t ScanHeaderSize = 36;

// PVR performance record, 56 bytes: {test, status, total KiB, available KiB},
// double speed at byte 16, file-system name text[32] at byte 24.
constexpr uint32_t PvrPerfRecordSize = 56;

// EPG scan progress, 20 bytes: {word 0, half at byte 4, half done at byte 6,
// half total at byte 8, half pad, major at byte 12, minor at byte 16}.
constexpr uint32_t EpgScanRecordSize = 20;

// Standby and wake-up reasons.
constexpr int32_t ReasonPower = 1;
constexpr int32_t ReasonTimer = 2;
constexpr int32_t ReasonForceOn = 3;

}  // namespace VelkEvent
