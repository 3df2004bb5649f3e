#pragma once

#include "core/structures/RefInt.h"
#include "kit/core/Event.h"
#include "kit/runtime/Kit.h"

#include <cstdint>
#include <variant>

// The events that carry the middleware's reports into the GUI. The translator
// makes them from the posted event records (several report types share one
// class: the acquired and not-acquired reports of a source or of a channel,
// the scan progress and the single-channel scan completion); a few are also
// made by the program itself. Consumers tell them apart by class. Fields are
// in record order; whatever a report does not carry keeps its default.

namespace Events {

// The set came out of standby.
class VELK_EVENT_WAKEUP : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_WAKEUP, Core::Event)
public:
    int32_t Reason = 0;  // 1 power, 2 timer, 3 force on, 4 device, 5 aging mode
};

// The set goes to standby.
class VELK_EVENT_STANDBY : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_STANDBY, Core::Event)
public:
    // 1 power, 2 timer, 3 force on, 4 DPMS, 5 sleep timer, 6 no-signal timer
    // expired, 7 forced power down.
    int32_t Reason = 0;
};

// A source of a window has (or has not) a picture.
class VELK_EVENT_SOURCE_ACQUIRED : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_SOURCE_ACQUIRED, Core::Event)
public:
    static constexpr int32_t SOURCE_OK = 0x10;
    static constexpr int32_t SOURCE_RATING_LOCK = 0x14;
    static constexpr int32_t SOURCE_SOURCE_LOCK = 0x17;

    bool Handled = false;
    int32_t Source = 0;
    int32_t Window = 0;  // 0 main, 1 sub
    // SOURCE_OK, or SOURCE_OK OR the reason: 1 no signal, 2 invalid format,
    // 4 rating lock.
    int32_t Status = 0;
    int32_t Spare = 0;
};

// A channel of a window has (or has not) a picture.
class VELK_EVENT_CHANNEL_ACQUIRED : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_CHANNEL_ACQUIRED, Core::Event)
public:
    static constexpr int32_t CHANNEL_OK = 0;
    static constexpr int32_t CHANNEL_CHANNEL_LOCK = 4;
    static constexpr int32_t CHANNEL_RATING_LOCK = 5;
    // The statuses the settings facade reports for a tuning it refused or
    // that failed.
    static constexpr int32_t CHANNEL_NOT_AVAILABLE = 6;
    static constexpr int32_t CHANNEL_MAP_IS_EMPTY = 7;
    static constexpr int32_t OPERATION_NOT_AVAILABLE = 48;

    bool Handled = false;
    Kit::Ref<Structures::VirtualChannel> Channel {this, Kit::New<Structures::VirtualChannel>()};
    int32_t Window = 0;  // 0 main, 1 sub
    // CHANNEL_OK, or 1 no tuner lock, 2 not in stream, 3 no video, 4 channel
    // lock, 5 rating lock, 6 the channel could not be tuned, 7 the channel
    // map is empty, 48 no tuning possible now.
    int32_t Status = 0;
    int32_t Spare = 0;
};

// One step of a channel scan: the physical channel scanned and the virtual
// channels found on it.
class VELK_EVENT_CHANNEL_SCAN_PROGRESS : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_CHANNEL_SCAN_PROGRESS, Core::Event)
public:
    static constexpr int32_t Capacity = 100;  // room kept for channels
    static constexpr int32_t MaxCount = 99;   // never more are listed

    int32_t ScanChannel = 0;
    int32_t ScanWord1 = 0;
    int32_t ScanWord2 = 0;
    int32_t Count = 0;                                                   // 0 to MaxCount
    Kit::RefList<Structures::VirtualChannel> Channels {this, Capacity};  // entries beyond Count are null
    int32_t ScanWord3 = 0;
};

class VELK_EVENT_FULL_SCAN_COMPLETE : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_FULL_SCAN_COMPLETE, Core::Event)
public:
    int32_t Value1 = -1;
    int32_t Value2 = 0;
};

class VELK_EVENT_FULL_SCAN_ABORTED : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_FULL_SCAN_ABORTED, Core::Event)
public:
    int32_t Value1 = -1;
    int32_t Value2 = 0;
};

class VELK_EVENT_SINGLE_SCAN_ABORTED : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_SINGLE_SCAN_ABORTED, Core::Event)
};

class VELK_EVENT_CHANNEL_MAP_FULL : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_CHANNEL_MAP_FULL, Core::Event)
};

class VELK_EVENT_RATING_REGION_UPDATED : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_RATING_REGION_UPDATED, Core::Event)
public:
    bool Handled = false;
    int32_t Region = 0;
};

class VideoResolutionChangedEvent : public Core::Event {
    KIT_CLASS(Events, VideoResolutionChangedEvent, Core::Event)
public:
    int32_t Resolution = 0;
};

// The result of a USB disk performance test.
class PVRPerfStatusEvent : public Core::Event {
    KIT_CLASS(Events, PVRPerfStatusEvent, Core::Event)
public:
    int32_t Test = 0;
    int32_t TestStatus = 0;
    Kit::String FileSystem;
    uint32_t TotalSpace = 0;
    uint32_t FreeSpace = 0;
    uint32_t Speed = 0;
};

class CEC_EVENT_NAME_UPDATED : public Core::Event {
    KIT_CLASS(Events, CEC_EVENT_NAME_UPDATED, Core::Event)
public:
    int32_t Source = 0;
    Kit::String Name;
};

class CEC_EVENT_SOURCE_DETECTED : public Core::Event {
    KIT_CLASS(Events, CEC_EVENT_SOURCE_DETECTED, Core::Event)
public:
    uint8_t Detected = 0;
    int32_t Source = 0;
};

class CEC_EVENT_UPDATE_STRING : public Core::Event {
    KIT_CLASS(Events, CEC_EVENT_UPDATE_STRING, Core::Event)
public:
    int32_t Source = 0;
    Kit::String Text;
};

class CEC_EVENT_UPDATE_DECK_STATUS : public Core::Event {
    KIT_CLASS(Events, CEC_EVENT_UPDATE_DECK_STATUS, Core::Event)
public:
    int32_t Status = 0;
};

class CEC_EVENT_UPDATE_AUDIO_STATUS : public Core::Event {
    KIT_CLASS(Events, CEC_EVENT_UPDATE_AUDIO_STATUS, Core::Event)
public:
    int32_t Status = 0;
};

class CEC_EVENT_UPDATE_FEATURES_STATUS : public Core::Event {
    KIT_CLASS(Events, CEC_EVENT_UPDATE_FEATURES_STATUS, Core::Event)
};

// The three results of a network test, in the reverse of the report's order.
class NetworkTestResultsEvent : public Core::Event {
    KIT_CLASS(Events, NetworkTestResultsEvent, Core::Event)
public:
    int32_t Result0 = 0;  // report word 2
    int32_t Result1 = 0;  // report word 1
    int32_t Result2 = 0;  // report word 0
};

class WlanScanCompleteEvent : public Core::Event {
    KIT_CLASS(Events, WlanScanCompleteEvent, Core::Event)
public:
    int32_t Spare1 = 0;
    int32_t Spare2 = 0;
    int32_t Status = 0;
};

class WlanConnectCompleteEvent : public Core::Event {
    KIT_CLASS(Events, WlanConnectCompleteEvent, Core::Event)
public:
    static constexpr int32_t Complete = 2;
    int32_t Status = 0;
};

class NetworkInterfaceUpEvent : public Core::Event {
    KIT_CLASS(Events, NetworkInterfaceUpEvent, Core::Event)
public:
    int32_t Interface = 0;  // 0 wired, 1 wireless
};

class NetworkInterfaceDownEvent : public Core::Event {
    KIT_CLASS(Events, NetworkInterfaceDownEvent, Core::Event)
public:
    int32_t Interface = 0;  // 0 wired, 1 wireless
};

class YahooNotifyEvent : public Core::Event {
    KIT_CLASS(Events, YahooNotifyEvent, Core::Event)
public:
    int32_t State = 0;  // 1 on, 0 off
};

class VELK_EVENT_USB_OVERCURRENT : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_USB_OVERCURRENT, Core::Event)
};

class VELK_EVENT_UPDATE_EXTERNAL_APP_STATUS : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_UPDATE_EXTERNAL_APP_STATUS, Core::Event)
};

// A result of the factory remote's command processor, a discrete service
// remote key, or the notice of a front-panel button for the service menu.
// What a factory command event asks the factory subsystem to do.
enum class FactoryCommandKind : int32_t {
    Menu = 0,     // open the form class in Value1 at the 0-based item Value2
    Value = 1,    // show the value Value2 under the name Text
    Raw = 2,      // carry out the raw command or discrete key Value2
    Message = 3,  // a message box or front-panel notice: the form class in Value1, Text, the flags in Value2
};

class VELK_EVENT_FACTORY_COMMAND : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_FACTORY_COMMAND, Core::Event)
public:
    FactoryCommandKind Kind = FactoryCommandKind::Menu;
    // For a menu result and a message box the form class to open.
    std::variant<int32_t, const Kit::Class*> Value1 = int32_t {0};
    int32_t Value2 = 0;
    Kit::String Text;
};

class VELK_EVENT_FAN_ERROR : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_FAN_ERROR, Core::Event)
public:
    uint8_t Value1 = 0;
    uint8_t Value2 = 0;
};

class VELK_EVENT_REPORT_3DMODE : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_REPORT_3DMODE, Core::Event)
public:
    int32_t Spare = 0;
    int32_t TransitionType = 0;
    int32_t Source = 0;
    int32_t Window = 0;
    int32_t Mode = 0;
};

// A key of the system manager's register table changed.
class VELK_EVENT_REPORT_REGISTER_TABLE_CHANGE : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_REPORT_REGISTER_TABLE_CHANGE, Core::Event)
public:
    Kit::String Key;
};

// Streaming to the external application screen went on or off.
class VELK_EVENT_TZ707_STATE : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_TZ707_STATE, Core::Event)
public:
    int32_t State = 0;  // 1 streaming on, 0 off
};

class PVRRecordStatusEvent : public Core::Event {
    KIT_CLASS(Events, PVRRecordStatusEvent, Core::Event)
public:
    int32_t Tuner = 0;
    int32_t Status = 0;
};

class PVRUSBFormatEvent : public Core::Event {
    KIT_CLASS(Events, PVRUSBFormatEvent, Core::Event)
public:
    int32_t Status = 0;
};

class GILDOCheckEvent : public Core::Event {
    KIT_CLASS(Events, GILDOCheckEvent, Core::Event)
public:
    int32_t Status = 0;
};

class TimerStandbyEvent : public Core::Event {
    KIT_CLASS(Events, TimerStandbyEvent, Core::Event)
public:
    int32_t Value = 0;
};

class TimerRecordWarningEvent : public Core::Event {
    KIT_CLASS(Events, TimerRecordWarningEvent, Core::Event)
public:
    int32_t Value = 0;
};

// One step of the guide's scan over all channels.
class VELK_EVENT_EPG_CHANNEL_SCAN_PROGRESS : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_EPG_CHANNEL_SCAN_PROGRESS, Core::Event)
public:
    int32_t Counter1 = 0;  // unsigned 16-bit
    int32_t Counter2 = 0;  // unsigned 16-bit
    Kit::Ref<Structures::VirtualChannel> Channel {this};
};

class VELK_EVENT_EPG_FULL_SCAN_COMPLETE : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_EPG_FULL_SCAN_COMPLETE, Core::Event)
public:
    int32_t Value1 = -1;
    int32_t Value2 = 0;
};

class VELK_EVENT_EPG_FULL_SCAN_ABORTED : public Core::Event {
    KIT_CLASS(Events, VELK_EVENT_EPG_FULL_SCAN_ABORTED, Core::Event)
public:
    int32_t Value1 = -1;
    int32_t Value2 = 0;
};

class RecordPlaybackStatusEvent : public Core::Event {
    KIT_CLASS(Events, RecordPlaybackStatusEvent, Core::Event)
public:
    uint8_t Status = 0;
    int32_t Value1 = 0;
    int32_t Value2 = 0;
};

// A key of the remote or the front panel.
class VELK_EVENT_KEY : public Core::KeyEvent {
    KIT_CLASS(Events, VELK_EVENT_KEY, Core::KeyEvent)
public:
    int32_t FromFrontPanel = 0;  // 1 for the set's own buttons
};

}  // namespace Events
