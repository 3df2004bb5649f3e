/*
 * Turns each record posted to the GUI thread into a typed event object and hands it to one
 * registered sink. gui_velkEventCallback is the way in: it applies the flush gate and the cookie
 * filter, looks the type up in a sorted constant table, checks the payload length that the row
 * asks for, and runs the row's handler. Handlers read the payload through the bounded Payload
 * view, build the event and pass it to Deliver; some also update power or network state. The sink
 * and the factory command processor are file-wide pointers set from outside, and both may be null.
 * Factory commands take one more step: the processor fills a result record, which is then decoded
 * into an event of its own.
 */
#include "core/events/EventTranslation.h"

#include "core/events/AppPlayerNotify.h"
#include "core/events/EventIntake.h"
#include "core/events/Events.h"
#include "core/events/FactoryCommandResult.h"
#include "core/events/GuiEventRecord.h"
#include "core/events/ProcessState.h"
#include "kit/runtime/ClassRegistry.h"
#include "kit/system/ConsoleText.h"
#include "platform/chip/Bkni.h"
#include "platform/db/Db.h"
#include "platform/dorv/Dorv.h"
#include "platform/plix/Plix.h"
#include "platform/velk/VelkCore.h"
#include "platform/velk/VelkRecording.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace Events {

namespace {

// Null until SetFactoryCommandProcessor is called. PlatformCustom tests it before the call and
// otherwise decodes a zero-filled result.
FactoryCommandProcessor g_factoryCommandProcessor = nullptr;
// The single receiver of the events made here. Without a sink the handlers still run with their
// side effects, and Deliver drops the event silently.
EventSink g_eventSink = nullptr;

void Deliver(Core::Event* event)
{
    if (g_eventSink)
        g_eventSink(event);
}

// Prints the row's name if it has one. Handlers that print Entry.DebugName themselves do not test
// it, so they may only be used in table rows whose name is not null.
void DebugLine(const TranslationInput& in)
{
    if (in.Entry.DebugName)
        std::printf("gui_velkEventCallback: %s\n", in.Entry.DebugName);
}

// Payload texts are bytes, not GUI strings, so each one passes through here before it is stored in
// an event. The length comes from the std::string, which Payload::Text has already cut to its
// limits.
Kit::String AnsiText(const std::string& bytes)
{
    return Kit::String::FromAnsi(bytes);
}

// A payload shorter than its record: a line on the console, then either the
// event is dropped (false) or it goes on with the missing bytes read as zero.
bool AcceptShortPayload(const TranslationInput& in, uint32_t needed, ShortPayload policy)
{
    // The return value tells the caller whether to go on. Callers that pass Drop therefore always
    // get false, and the console line is the only trace of the event.
    const bool drop = policy == ShortPayload::Drop;
    std::printf("gui_velkEventCallback: event %u carries %u payload bytes of %u; %s\n", in.Type, in.Data.Size(), needed,
                drop ? "dropped" : "missing bytes read as zero");
    return !drop;
}

// An event made without payload.
template <class E>
void Plain(const TranslationInput& in)
{
    DebugLine(in);
    Deliver(Kit::New<E>());
}

// An event with one field taken from payload word 0.
template <class E, auto Field>
void FromWord0(const TranslationInput& in)
{
    DebugLine(in);
    auto* event = Kit::New<E>();
    // Field is a member pointer given as a template argument, so a table row chooses both the
    // event class and the member to fill. If the payload is empty and the row allows it, the
    // member becomes 0.
    event->*Field = in.Data.Word(0);
    Deliver(event);
}

// Gives type 25 a row of its own, so that the type is consumed quietly instead of being printed as
// unhandled. velkEventCallback already filters it out, so this matters for records that arrive by
// another way.
void Ignore(const TranslationInput&) {}

void Wakeup(const TranslationInput& in)
{
    // Raised before the event goes out, so code run by the sink already sees the set as on.
    g_IsPowerOn = 1;
    DebugLine(in);
    // The row reads missing bytes as zero, so a wakeup without payload has reason 0 and takes the
    // short path below.
    const int32_t reason = in.Data.Word(0);
    auto* event = Kit::New<VELK_EVENT_WAKEUP>();
    event->Reason = reason;
    Deliver(event);
    // Every reason other than 1 ends here: only the USB popup is enabled, and the stored
    // power-down status is neither read nor changed.
    if (reason != 1) {
        VELK_EnableUSBPopupMsg();
        return;
    }
    // Woken by the power key: mark the power-down state so that a power loss
    // is recognised at the next start.
    int32_t value = 0;
    PLIX_GetCustomizedProperty(107, &value);
    PLIX_SetCustomizedProperty(107, value);
    TimerWakeupRecord();
    // The stored status must be read before it is overwritten with 2, because the switch below
    // judges how the previous session ended. In the opposite order the switch would see the mark
    // just written. The starting value 0 leads to the default case if the call stores nothing.
    int32_t status = 0;
    DB_Get_PowerDown_Status(&status);
    DB_Update_PowerDown_Status(2);
    switch (status) {
    case 1:
        std::printf("Normal Power Off, The time is valid\n");
        VELK_PowerOnUpdateScheduledDataDB();
        break;
    // Finding 2 means the mark written by an earlier wakeup is still in place. The schedule update
    // made in cases 1 and 3 is left out here, since the time is not yet taken as valid.
    case 2:
        std::printf("Lost Power, we need wait time valid, thread\n");
        break;
    case 3:
        std::printf("System Crash Recovery\n");
        VELK_PowerOnUpdateScheduledDataDB();
        break;
    default:
        std::printf("Unknow power status\n");
        break;
    }
    SendAppPlayerNotifyMsg(7);
    // Both paths through this function end with this call. On the power key path it comes last,
    // after the power status has been handled and the app player notified.
    VELK_EnableUSBPopupMsg();
}

void Standby(const TranslationInput& in)
{
    DebugLine(in);
    auto* event = Kit::New<VELK_EVENT_STANDBY>();
    event->Reason = in.Data.Word(0);
    Deliver(event);
    // Cleared only after the sink has been called, so code that runs inside the sink still sees
    // the earlier power state.
    g_IsPowerOn = 0;
}

// Gives console text only; the event carries the number. Code 3 has no text of its own and prints
// as Unknown, as does a reason outside the list.
const char* SourceReasonText(int32_t reason)
{
    switch (reason) {
    case 1:
        return "No Signal";
    case 2:
        return "Invalid Format";
    case 4:
        return "Rating Lock";
    default:
        return "Unknown";
    }
}

// A separate numbering from the source reasons: 4 means a channel lock here but a rating lock
// there, so the two functions cannot be exchanged.
const char* ChannelReasonText(int32_t reason)
{
    switch (reason) {
    case 1:
        return "No Tuner Lock";
    case 2:
        return "Not In Stream";
    case 3:
        return "No Video";
    case 4:
        return "Channel Lock";
    case 5:
        return "Rating Lock";
    default:
        return "Unknown";
    }
}

// Types 5 (acquired) and 6 (not acquired, with its reason).
void SourceAcquired(const TranslationInput& in)
{
    auto* event = Kit::New<VELK_EVENT_SOURCE_ACQUIRED>();
    event->Window = in.Data.Word(0);
    event->Source = in.Data.Word(1);
    if (in.Type == 5) {
        DebugLine(in);
        event->Status = VELK_EVENT_SOURCE_ACQUIRED::SOURCE_OK;
    } else {
        // Word 2 occupies bytes 8 to 11, which is why the row for type 6 needs 12 bytes while type
        // 5 needs only 8.
        const int32_t reason = in.Data.Word(2);
        std::printf("gui_velkEventCallback: %s(Reason: %s)\n", in.Entry.DebugName, SourceReasonText(reason));
        event->Status = reason | VELK_EVENT_SOURCE_ACQUIRED::SOURCE_OK;
    }
    Deliver(event);
}

// Types 19 (acquired), 20 (not acquired, with its reason) and 22 (the channel
// map is empty).
void ChannelAcquired(const TranslationInput& in)
{
    auto* event = Kit::New<VELK_EVENT_CHANNEL_ACQUIRED>();
    // The window is the one field common to all three types, and the only one that type 22
    // carries; its row needs just 4 bytes.
    event->Window = in.Data.Word(0);
    if (in.Type == 22) {
        std::printf("\ngui_velkEventCallback: %s\n", in.Entry.DebugName);
        // No channel exists to report, so fixed values stand in: -2 for both numbers and status 7.
        // Channel is written through without being created here, so the event's constructor has to
        // supply it.
        event->Channel->Major = -2;
        event->Channel->Minor = -2;
        event->Status = 7;
    } else {
        event->Channel->Major = in.Data.Word(1);
        event->Channel->Minor = in.Data.Word(2);
        if (in.Type == 19) {
            DebugLine(in);
            event->Status = VELK_EVENT_CHANNEL_ACQUIRED::CHANNEL_OK;
        } else {
            // The reason is passed on unchanged as the status. It lies in bytes 12 to 15, hence
            // the 16 bytes needed for type 20 against 12 for type 19.
            event->Status = in.Data.Word(3);
            std::printf("gui_velkEventCallback: %s(Reason: %s)\n", in.Entry.DebugName,
                        ChannelReasonText(event->Status));
        }
    }
    Deliver(event);
}

// Types 8 (full-scan progress) and 12 (single-channel scan completed): a
// 36-byte header, then the {major, minor} pairs of the channels found.
void ScanProgress(const TranslationInput& in)
{
    // Has to agree with ScanListOffset in EventIntake.h. The list is read from this fixed place;
    // the offset that the intake writes into word 8 is not consulted.
    constexpr uint32_t listOffset = 36;
    constexpr uint32_t pairSize = 8;
    DebugLine(in);
    auto* event = Kit::New<VELK_EVENT_CHANNEL_SCAN_PROGRESS>();
    event->ScanChannel = in.Data.Word(0);
    event->ScanWord1 = in.Data.Word(1);
    event->ScanWord2 = in.Data.Word(2);
    // Number of channels the record claims to list. At 0 the event goes out with only the three
    // scan words filled, and its count and list stay as constructed.
    const uint32_t found = in.Data.UWord(7);
    if (found == 0) {
        std::printf("Channel[%2lu:] : No lock\n", static_cast<unsigned long>(in.Data.UWord(0)));
    } else {
        std::printf("Channel[%2lu:]  %ld   NumChannels =%ld \n", static_cast<unsigned long>(in.Data.UWord(0)),
                    static_cast<long>(in.Data.Word(3)), static_cast<long>(found));
        event->ScanWord3 = in.Data.Word(3);
        // Two limits apply in turn: the event's own capacity, then the number of whole pairs in
        // the payload. A 60-byte payload carries (60 - 36) / 8 = 3 pairs, so a record claiming 5
        // channels yields 3; at 67 bytes the incomplete fourth pair is still left out. The size
        // test keeps the unsigned subtraction from wrapping.
        uint32_t count = std::min<uint32_t>(found, VELK_EVENT_CHANNEL_SCAN_PROGRESS::MaxCount);
        const uint32_t carried = in.Data.Size() > listOffset ? (in.Data.Size() - listOffset) / pairSize : 0;
        if (count > carried) {
            std::printf("gui_velkEventCallback: the scan record lists %u channels but carries %u\n", found, carried);
            count = carried;
        }
        for (uint32_t i = 0; i < count; ++i) {
            // Pair 2, for example, starts at 36 + 2 * 8 = 52, with its major number at byte 52 and
            // its minor number at byte 56.
            const uint32_t at = listOffset + i * pairSize;
            event->Channels.Set(static_cast<int>(i),
                                Kit::New<Structures::VirtualChannel>(in.Data.Int32At(at), in.Data.Int32At(at + 4)));
        }
        // Holds the number of entries actually stored, which can be lower than the number the
        // record claims, so a reader of Channels can rely on it.
        event->Count = static_cast<int32_t>(count);
    }
    Deliver(event);
}

// A measured value as an unsigned integer: truncated, and held to the range
// (not-a-number and negative values give 0).
uint32_t TruncatedUnsigned(double value)
{
    // Written as a negated comparison on purpose: every comparison with not-a-number is false, so
    // this form catches it where value <= 0 would let it through.
    if (!(value > 0))
        return 0;
    // Converting a double that is too large for the target type is undefined in C++, so the upper
    // limit has to be applied before the cast.
    if (value >= 4294967295.0)
        return 4294967295u;
    return static_cast<uint32_t>(value);
}

void PvrPerfStatus(const TranslationInput& in)
{
    DebugLine(in);
    auto* event = Kit::New<PVRPerfStatusEvent>();
    event->Test = in.Data.Word(0);
    event->TestStatus = in.Data.Word(1);
    // The text follows the double in bytes 16 to 23. The row asks for 24 bytes only, so a payload
    // may end right here and give an empty name.
    const std::string fileSystem = in.Data.Text(24);
    event->FileSystem = AnsiText(fileSystem);
    // Both sizes are scaled down by 1024 and kept as fractions for the console, while the event
    // gets whole numbers. A word of 1536 prints as 1.5 and is stored as 1.
    const double total = in.Data.UWord(2) * (1.0 / 1024);
    const double available = in.Data.UWord(3) * (1.0 / 1024);
    const double speed = in.Data.DoubleAt(16);
    event->TotalSpace = TruncatedUnsigned(total);
    event->FreeSpace = TruncatedUnsigned(available);
    event->Speed = TruncatedUnsigned(speed);
    std::printf("Test Status %d\n", event->TestStatus);
    std::printf("Total Space %0.1fGB\n", total);
    std::printf("Available Space %0.1fGB\n", available);
    std::printf("USB Hard Disk Speed: %lf\n", speed);
    std::printf("USB File Type: %s\n", Kit::ConsoleText(fileSystem).c_str());
    Deliver(event);
}

void CecNameUpdated(const TranslationInput& in)
{
    const int32_t source = in.Data.Word(0);
    // The row requires only the source word, so a payload of exactly 4 bytes gives an empty name
    // and the event is still delivered.
    const std::string name = in.Data.Text(4);
    std::printf("gui_velkEventCallback: %s [%ld: %s]\n", in.Entry.DebugName, static_cast<long>(source),
                Kit::ConsoleText(name).c_str());
    auto* event = Kit::New<CEC_EVENT_NAME_UPDATED>();
    event->Source = source;
    event->Name = AnsiText(name);
    Deliver(event);
}

void CecSourceDetected(const TranslationInput& in)
{
    const int32_t source = in.Data.Word(0);
    std::printf("gui_velkEventCallback: %s SrcId[%ld]\n", in.Entry.DebugName, static_cast<long>(source));
    auto* event = Kit::New<CEC_EVENT_SOURCE_DETECTED>();
    event->Source = source;
    // One byte directly after the source word, which makes the required length 5 instead of a
    // multiple of 4.
    event->Detected = in.Data.Byte(4);
    Deliver(event);
}

void CecUpdateString(const TranslationInput& in)
{
    DebugLine(in);
    auto* event = Kit::New<CEC_EVENT_UPDATE_STRING>();
    event->Source = in.Data.Word(0);
    event->Text = AnsiText(in.Data.Text(4));
    Deliver(event);
}

void NetworkTestResults(const TranslationInput& in)
{
    auto* event = Kit::New<NetworkTestResultsEvent>();
    // The words are stored in reverse order: payload word 2 goes to Result0 and word 0 to Result2.
    event->Result0 = in.Data.Word(2);
    event->Result1 = in.Data.Word(1);
    event->Result2 = in.Data.Word(0);
    Deliver(event);
}

void WlanScanComplete(const TranslationInput& in)
{
    const int32_t status = in.Data.Word(0);
    std::printf("gui_velkEventCallback: %s - status = %d\n", in.Entry.DebugName, status);
    auto* event = Kit::New<WlanScanCompleteEvent>();
    event->Status = status;
    Deliver(event);
}

// After the connect report the service menu is told the WLAN test's result
// through the factory command processor, as a custom event of its own.
void WlanConnectComplete(const TranslationInput& in)
{
    const int32_t status = in.Data.Word(0);
    std::printf("gui_velkEventCallback: %s - status = %d\n", in.Entry.DebugName, status);
    auto* event = Kit::New<WlanConnectCompleteEvent>();
    event->Status = status;
    Deliver(event);
    // Laid out as a type 106 payload: word 0 is sub-kind 0, the service-remote command, and word 1
    // becomes the start of the command record. Its 8 bytes just meet the length PlatformCustom
    // demands for that sub-kind.
    uint32_t wlanTest[2] = {0, status == WlanConnectCompleteEvent::Complete ? 0x76DD05FDu : 0x40EA45BAu};
    // A direct nested call, not a posted record, so the local array is still alive while it is
    // read. It comes after Deliver so that the connect report reaches the sink before any event
    // made from the factory result.
    gui_velkEventCallback(in.Cookie, 106, sizeof(wlanTest), wlanTest);
}

void NetworkStatus(const TranslationInput& in)
{
    const int32_t status = in.Data.Word(0);
    // Told of every status, including values for which the switch below makes no event. It
    // receives the low 16 bits, while the switch tests the full word.
    DorvNetworkStatusChanged(globalDorv, static_cast<uint16_t>(status));
    // Up and down are two event classes with the same field, so the lambda picks the class and the
    // switch only maps each status to a direction and an interface (0 wired, 1 wireless).
    auto makeEvent = [](bool up, int32_t interface) {
        if (up) {
            auto* event = Kit::New<NetworkInterfaceUpEvent>();
            event->Interface = interface;
            Deliver(event);
        } else {
            auto* event = Kit::New<NetworkInterfaceDownEvent>();
            event->Interface = interface;
            Deliver(event);
        }
    };
    switch (status) {
    case 1:
        makeEvent(true, 0);
        break;
    case 3:
        makeEvent(true, 1);
        break;
    case 0:
        makeEvent(false, 0);
        break;
    // Wireless down is handled here only; ReportNetworkStatus at the intake knows 0, 1 and 3 and
    // treats 5 as unknown.
    case 5:
        makeEvent(false, 1);
        break;
    default:
        break;
    }
}

void YahooNotify(const TranslationInput& in)
{
    auto* event = Kit::New<YahooNotifyEvent>();
    // Types 88 and 89 share this handler and carry no data; the type alone decides the state, 1
    // for 88 and 0 for 89.
    event->State = in.Type == 88 ? 1 : 0;
    Deliver(event);
}

// A result's class word as the class it names; null when the class is not
// part of this program (not registered by name).
const Kit::Class* ResultFormClass(int32_t word)
{
    // The lookup can fail in two ways, with no name for the word or no class registered under the
    // name. Both give the same console line and a null result, which callers must test.
    const char* name = FactoryResultClassName(word);
    const Kit::Class* found = name ? Kit::FindClass(name) : nullptr;
    if (!found)
        std::printf("gui_velkEventCallback: factory result class %d is not available\n", int(word));
    return found;
}

// The factory command processor's result as an event; nothing for a kind
// that has nothing to show, or for a form class this program does not have.
// Texts are read within their fields only.
void DispatchFactoryResult(const FactoryCommandResult& result)
{
    // Viewing the result as a payload lets its fields be read by byte offset with the same bounds
    // as middleware data. The offsets below therefore depend on the layout of FactoryCommandResult
    // and must change with it.
    const Payload data(&result, sizeof(result));
    auto* event = Kit::New<VELK_EVENT_FACTORY_COMMAND>();
    switch (result.Kind) {
    case FACTORY_RESULT_DISPLAY_MENU: {
        const Kit::Class* form = ResultFormClass(data.Int32At(4));
        if (!form)
            return;
        event->Kind = FactoryCommandKind::Menu;
        event->Value1 = form;
        event->Value2 = data.Int32At(8);
        break;
    }
    case FACTORY_RESULT_DISPLAY_VALUE:
        event->Kind = FactoryCommandKind::Value;
        // The text field fills bytes 4 to 35 and the number follows at 36. The capacity of 32
        // stops the read at the field's end even if the text has no terminating zero.
        event->Text = AnsiText(data.Text(4, 32));
        event->Value2 = data.Int32At(36);
        break;
    case FACTORY_RESULT_RAW_COMMAND:
        event->Kind = FactoryCommandKind::Raw;
        event->Value2 = data.Int32At(4);
        break;
    case FACTORY_RESULT_DISPLAY_MESSAGE: {
        const Kit::Class* form = ResultFormClass(data.Int32At(4));
        if (!form)
            return;
        event->Kind = FactoryCommandKind::Message;
        event->Value1 = form;
        // Here the form's class word comes first, so the text field starts at 8 and its 256 bytes
        // end at 264, where the number begins.
        event->Text = AnsiText(data.Text(8, 256));
        event->Value2 = data.Int32At(264);
        break;
    }
    default:
        return;
    }
    Deliver(event);
}

// Type 106, by its sub-kind in word 0: 0 a service-remote command, 2 a
// discrete service-remote key, 4 a fan error.
void PlatformCustom(const TranslationInput& in)
{
    // The table row guarantees only this sub-kind word. Each case checks the longer length it
    // needs itself, and an unlisted sub-kind is ignored without a console line.
    switch (in.Data.Word(0)) {
    case 0: {
        if (!in.Data.Has(8) && !AcceptShortPayload(in, 8, ShortPayload::Drop))
            return;
        // The command record after the sub-kind word, within what the payload
        // carries; the bytes it does not carry read as zero.
        FactoryCommandRecord command {};
        // At least 8 bytes are present at this point, so subtracting the sub-kind word cannot
        // wrap. A 12-byte payload offers 8 command bytes; anything beyond the size of the command
        // record is left out.
        const uint32_t carried = std::min<uint32_t>(in.Data.Size() - 4, sizeof command);
        auto* record = reinterpret_cast<uint8_t*>(&command);
        for (uint32_t i = 0; i < carried; ++i)
            record[i] = in.Data.Byte(4 + i);
        // Cleared first, so fields that the processor does not set, or all of them when no
        // processor is registered, are decoded as zero.
        FactoryCommandResult result {};
        if (g_factoryCommandProcessor)
            g_factoryCommandProcessor(&command, &result);
        DispatchFactoryResult(result);
        break;
    }
    case 2: {
        if (!in.Data.Has(8) && !AcceptShortPayload(in, 8, ShortPayload::Drop))
            return;
        std::printf("PLIX_EVENT_CUSTOM_DISCRET_KEY %x\n", in.Data.UWord(1));
        auto* event = Kit::New<VELK_EVENT_FACTORY_COMMAND>();
        event->Kind = FactoryCommandKind::Raw;
        event->Value2 = in.Data.Word(1);
        Deliver(event);
        break;
    }
    case 4: {
        if (!in.Data.Has(6) && !AcceptShortPayload(in, 6, ShortPayload::Drop))
            return;
        auto* event = Kit::New<VELK_EVENT_FAN_ERROR>();
        // The two bytes are taken in reverse: byte 5 goes to Value1 and byte 4 to Value2. Byte 5
        // is the last one read, so 6 bytes are needed.
        event->Value1 = in.Data.Byte(5);
        event->Value2 = in.Data.Byte(4);
        Deliver(event);
        break;
    }
    default:
        break;
    }
}

void Report3DMode(const TranslationInput& in)
{
    auto* event = Kit::New<VELK_EVENT_REPORT_3DMODE>();
    event->Window = in.Data.Word(0);
    event->Source = in.Data.Word(1);
    // These two are single bytes after the two words, at offsets 8 and 9, which gives the 10 bytes
    // the row demands.
    event->TransitionType = in.Data.Byte(8);
    event->Mode = in.Data.Byte(9);
    std::printf("gui_velkEventCallback: %s PresWindow[%ld], SrcId[%ld], TransitionType[%ld]\n", in.Entry.DebugName,
                static_cast<long>(event->Window), static_cast<long>(event->Source),
                static_cast<long>(event->TransitionType));
    Deliver(event);
}

void RegisterTableChange(const TranslationInput& in)
{
    // The row requires no payload at all, so an empty report still sends an event, with an empty
    // key. Keys longer than Payload::MaxTextBytes are cut.
    const std::string key = in.Data.Text(0);
    std::printf("gui_velkEventCallback: %s is received for key[%s]\n", in.Entry.DebugName,
                Kit::ConsoleText(key).c_str());
    auto* event = Kit::New<VELK_EVENT_REPORT_REGISTER_TABLE_CHANGE>();
    event->Key = AnsiText(key);
    Deliver(event);
}

// Only a report with its state makes an event.
void Tz707State(const TranslationInput& in)
{
    // The row asks for 0 bytes so that both cases can be told apart here: an empty payload ends
    // silently, while 1 to 3 bytes are reported on the console and dropped.
    if (in.Data.Size() == 0)
        return;
    if (!in.Data.Has(4) && !AcceptShortPayload(in, 4, ShortPayload::Drop))
        return;
    const int32_t state = in.Data.Word(0);
    std::printf("gui_velkEventCallback: %s(%d)\n", in.Entry.DebugName, state);
    auto* event = Kit::New<VELK_EVENT_TZ707_STATE>();
    event->State = state;
    Deliver(event);
}

void RecordStatus(const TranslationInput& in)
{
    DebugLine(in);
    auto* event = Kit::New<PVRRecordStatusEvent>();
    event->Tuner = in.Data.Word(0);
    // The status is in word 2; word 1 is passed over. That makes 12 bytes the full length of the
    // record.
    event->Status = in.Data.Word(2);
    std::printf("Recording Status %d\n", event->Status);
    std::printf("Recording TunerId %d\n", event->Tuner);
    Deliver(event);
}

void UsbFormat(const TranslationInput& in)
{
    DebugLine(in);
    auto* event = Kit::New<PVRUSBFormatEvent>();
    event->Status = in.Data.Word(0);
    std::printf("Recording Status %d\n", event->Status);
    Deliver(event);
}

void EpgScanProgress(const TranslationInput& in)
{
    DebugLine(in);
    auto* event = Kit::New<VELK_EVENT_EPG_CHANNEL_SCAN_PROGRESS>();
    // Two 16-bit counters at bytes 6 and 8, then the channel numbers in words 3 and 4. The last
    // byte read is 19, matching the 20 bytes the row requires.
    event->Counter1 = in.Data.Half(6);
    event->Counter2 = in.Data.Half(8);
    const int32_t major = in.Data.Word(3);
    const int32_t minor = in.Data.Word(4);
    event->Channel = Kit::New<Structures::VirtualChannel>(major, minor);
    std::printf("Channel[%d.%d] \n", major, minor);
    Deliver(event);
}

void RecordPlaybackStatus(const TranslationInput& in)
{
    DebugLine(in);
    auto* event = Kit::New<RecordPlaybackStatusEvent>();
    // Only the low byte of word 2 counts as the status: a word of 0x0102 gives 2.
    event->Status = static_cast<uint8_t>(in.Data.UWord(2) & 0xFF);
    event->Value1 = in.Data.Word(0);
    event->Value2 = in.Data.Word(3);
    Deliver(event);
}

void GildoCheck(const TranslationInput& in)
{
    DebugLine(in);
    auto* event = Kit::New<GILDOCheckEvent>();
    event->Status = in.Data.Word(0);
    std::printf("GILDO Account Status %d\n", event->Status);
    Deliver(event);
}

// The address of a class's static descriptor is a constant expression, which lets the table below
// be built at compile time.
template <class E>
constexpr const Kit::Class* Of = &E::KitClass_;

// Short names for the two policies, to keep the table rows readable.
constexpr ShortPayload Zero = ShortPayload::ReadAsZero;
constexpr ShortPayload Drop = ShortPayload::Drop;

// Every type the GUI handles, in type order. Types that describe a window,
// source or channel are dropped when their payload is short; status and value
// reports read missing bytes as zero.
constexpr Translation kTranslations[] = {
    {3, "VELK_EVENT_PARAMS_WAKEUP", Of<VELK_EVENT_WAKEUP>, 4, Zero, Wakeup},
    {4, "VELK_EVENT_PARAMS_STANDBY", Of<VELK_EVENT_STANDBY>, 4, Zero, Standby},
    {5, "VELK_EVENT_SOURCE_ACQUIRED", Of<VELK_EVENT_SOURCE_ACQUIRED>, 8, Drop, SourceAcquired},
    {6, "VELK_EVENT_SOURCE_NOT_ACQUIRED", Of<VELK_EVENT_SOURCE_ACQUIRED>, 12, Drop, SourceAcquired},
    {8, "VELK_EVENT_FULL_CHANNEL_SCAN_PROGRESS", Of<VELK_EVENT_CHANNEL_SCAN_PROGRESS>, 36, Drop, ScanProgress},
    {9, "VELK_EVENT_FULL_CHANNEL_SCAN_COMPLETED", Of<VELK_EVENT_FULL_SCAN_COMPLETE>, 0, Zero,
     Plain<VELK_EVENT_FULL_SCAN_COMPLETE>},
    {10, "VELK_EVENT_FULL_CHANNEL_SCAN_ABORTED", Of<VELK_EVENT_FULL_SCAN_ABORTED>, 0, Zero,
     Plain<VELK_EVENT_FULL_SCAN_ABORTED>},
    {12, "VELK_EVENT_SINGLE_CHANNEL_SCAN_COMPLETED", Of<VELK_EVENT_CHANNEL_SCAN_PROGRESS>, 36, Drop, ScanProgress},
    {13, "VELK_EVENT_SINGLE_CHANNEL_SCAN_ABORTED", Of<VELK_EVENT_SINGLE_SCAN_ABORTED>, 0, Zero,
     Plain<VELK_EVENT_SINGLE_SCAN_ABORTED>},
    {19, "VELK_EVENT_CHANNEL_ACQUIRED", Of<VELK_EVENT_CHANNEL_ACQUIRED>, 12, Drop, ChannelAcquired},
    {20, "VELK_EVENT_CHANNEL_NOT_ACQUIRED", Of<VELK_EVENT_CHANNEL_ACQUIRED>, 16, Drop, ChannelAcquired},
    {21, "VELK_EVENT_CHANNEL_MAP_FULL", Of<VELK_EVENT_CHANNEL_MAP_FULL>, 0, Zero, Plain<VELK_EVENT_CHANNEL_MAP_FULL>},
    {22, "VELK_EVENT_CHANNEL_MAP_EMPTY", Of<VELK_EVENT_CHANNEL_ACQUIRED>, 4, Drop, ChannelAcquired},
    {24, "VELK_EVENT_RATING_REGION_UPDATED", Of<VELK_EVENT_RATING_REGION_UPDATED>, 4, Zero,
     FromWord0<VELK_EVENT_RATING_REGION_UPDATED, &VELK_EVENT_RATING_REGION_UPDATED::Region>},
    {25, nullptr, nullptr, 0, Zero, Ignore},
    {26, "VELK_EVENT_VIDEO_RESOLUTION_CHANGED", Of<VideoResolutionChangedEvent>, 0, Zero,
     Plain<VideoResolutionChangedEvent>},
    {57, "VELK_EVENT_PVR_PERF_STATUS", Of<PVRPerfStatusEvent>, 24, Zero, PvrPerfStatus},
    {70, "VELK_EVENT_HDMI_SOURCE_NAME_UPDATED", Of<CEC_EVENT_NAME_UPDATED>, 4, Drop, CecNameUpdated},
    {71, "VELK_EVENT_SOURCE_SIGNAL_DETECTED", Of<CEC_EVENT_SOURCE_DETECTED>, 5, Drop, CecSourceDetected},
    {73, "VELK_EVENT_UPDATE_OSD_STRING", Of<CEC_EVENT_UPDATE_STRING>, 4, Drop, CecUpdateString},
    {74, "VELK_EVENT_UPDATE_CEC_DECK_STATUS", Of<CEC_EVENT_UPDATE_DECK_STATUS>, 4, Zero,
     FromWord0<CEC_EVENT_UPDATE_DECK_STATUS, &CEC_EVENT_UPDATE_DECK_STATUS::Status>},
    {75, "VELK_EVENT_UPDATE_CEC_FEATURES_STATUS", Of<CEC_EVENT_UPDATE_FEATURES_STATUS>, 0, Zero,
     Plain<CEC_EVENT_UPDATE_FEATURES_STATUS>},
    {77, "VELK_EVENT_PARAMS_CEC_AUDIO_STATUS_UPDATE", Of<CEC_EVENT_UPDATE_AUDIO_STATUS>, 4, Zero,
     FromWord0<CEC_EVENT_UPDATE_AUDIO_STATUS, &CEC_EVENT_UPDATE_AUDIO_STATUS::Status>},
    {81, nullptr, Of<NetworkTestResultsEvent>, 12, Zero, NetworkTestResults},
    {82, "VELK_EVENT_PARAMS_WLAN_SCAN_COMPLETE", Of<WlanScanCompleteEvent>, 4, Zero, WlanScanComplete},
    {84, "VELK_EVENT_PARAMS_WLAN_CONNECT_COMPLETE", Of<WlanConnectCompleteEvent>, 4, Zero, WlanConnectComplete},
    {85, nullptr, nullptr, 4, Drop, NetworkStatus},
    {88, nullptr, Of<YahooNotifyEvent>, 0, Zero, YahooNotify},
    {89, nullptr, Of<YahooNotifyEvent>, 0, Zero, YahooNotify},
    {105, "VELK_EVENT_USB_OVER_CURRENT", Of<VELK_EVENT_USB_OVERCURRENT>, 0, Zero, Plain<VELK_EVENT_USB_OVERCURRENT>},
    {106, nullptr, nullptr, 4, Drop, PlatformCustom},
    {107, "VELK_EVENT_REPORT_3DMODE", Of<VELK_EVENT_REPORT_3DMODE>, 10, Drop, Report3DMode},
    {108, "VELK_EVENT_REPORT_REGISTER_TABLE_CHANGED", Of<VELK_EVENT_REPORT_REGISTER_TABLE_CHANGE>, 0, Zero,
     RegisterTableChange},
    {109, "VELK_EVENT_TZ707_STATE", Of<VELK_EVENT_TZ707_STATE>, 0, Zero, Tz707State},
    {110, "VELK_EVENT_UPDATE_EXTERNAL_APP_STATUS", Of<VELK_EVENT_UPDATE_EXTERNAL_APP_STATUS>, 0, Zero,
     Plain<VELK_EVENT_UPDATE_EXTERNAL_APP_STATUS>},
    {111, "VELK_EVENT_RECORD_STATUS", Of<PVRRecordStatusEvent>, 12, Zero, RecordStatus},
    {112, "VELK_EVENT_USB_FORMAT", Of<PVRUSBFormatEvent>, 4, Zero, UsbFormat},
    {113, "VELK_EVENT_TIMER_STANDBY", Of<TimerStandbyEvent>, 4, Zero,
     FromWord0<TimerStandbyEvent, &TimerStandbyEvent::Value>},
    {114, "VELK_EVENT_EPG_FULL_CHANNEL_SCAN_PROGRESS", Of<VELK_EVENT_EPG_CHANNEL_SCAN_PROGRESS>, 20, Drop,
     EpgScanProgress},
    {115, "VELK_EVENT_EPG_FULL_CHANNEL_SCAN_COMPLETED", Of<VELK_EVENT_EPG_FULL_SCAN_COMPLETE>, 0, Zero,
     Plain<VELK_EVENT_EPG_FULL_SCAN_COMPLETE>},
    {116, "VELK_EVENT_EPG_FULL_CHANNEL_SCAN_ABORTED", Of<VELK_EVENT_EPG_FULL_SCAN_ABORTED>, 0, Zero,
     Plain<VELK_EVENT_EPG_FULL_SCAN_ABORTED>},
    {117, nullptr, Of<TimerRecordWarningEvent>, 4, Zero,
     FromWord0<TimerRecordWarningEvent, &TimerRecordWarningEvent::Value>},
    {118, "VELK_EVENT_RECORD_PLAYBACK_STATUS", Of<RecordPlaybackStatusEvent>, 16, Zero, RecordPlaybackStatus},
    {119, "VELK_EVENT_CHECK_GILDO_ACCOUNT", Of<GILDOCheckEvent>, 4, Zero, GildoCheck},
};

// FindTranslation uses a binary search, which could miss rows in an unordered table, so a
// misplaced row stops the build. Two rows with equal types would pass this check, and the search
// would then return only the first.
static_assert(std::is_sorted(std::begin(kTranslations), std::end(kTranslations),
                             [](const Translation& a, const Translation& b) { return a.Type < b.Type; }),
              "the translation table is kept in type order");

// The reports that signal the first picture to the deferred initialisation.
bool IsAcquisitionReport(uint32_t type)
{
    // Tested before the table lookup, so these numbers are kept here separately and must follow
    // any change to the acquisition rows.
    return type == 5 || type == 6 || type == 19 || type == 20 || type == 22;
}

}  // namespace

const Translation* FindTranslation(uint32_t type)
{
    const auto* end = std::end(kTranslations);
    // lower_bound gives the first row whose type is not below the one sought, so the equality test
    // is needed for gaps. Type 7 lands on the row for 8 and gives null; a type above 119 reaches
    // the end, which must not be dereferenced.
    const auto* found = std::lower_bound(std::begin(kTranslations), end, type,
                                         [](const Translation& entry, uint32_t t) { return entry.Type < t; });
    return found != end && found->Type == type ? found : nullptr;
}

void SetFactoryCommandProcessor(FactoryCommandProcessor processor)
{
    // Replaces the earlier processor; passing null goes back to having none.
    g_factoryCommandProcessor = processor;
}

void SetEventSink(EventSink sink)
{
    // Replaces the earlier sink, and every later event goes to the new one. Passing null stops
    // delivery.
    g_eventSink = sink;
}

}  // namespace Events

// Runs one record through the steps in a fixed order: flush gate, cookie filter, first-picture
// signal, table lookup, length check, handler. The payload is only read here and not freed, so it
// stays the caller's and has to remain valid until the call returns.
extern "C" void gui_velkEventCallback(uint32_t cookie, uint32_t type, uint32_t size, void* payload)
{
    // A flush drops exactly what was queued before its marker.
    if (!gTVProcessKeysandEvents || !gKeyEventFlushMarkerFound) {
        // While the gate is closed only the marker has an effect, and it makes no event itself. It
        // sets both flags, so the next record passes; velkEventCallback tests
        // gTVProcessKeysandEvents as well and takes new events again from then on.
        if (type == MainApp::GuiEventFlushMarker) {
            gTVProcessKeysandEvents = 1;
            gKeyEventFlushMarkerFound = 1;
        }
        return;
    }
    std::printf("gui_velkEventCallback: Cookie = %x, Event = %x\n", cookie, type);
    // All bits of the mask must be set for a record to be ignored; a cookie with just some of them
    // goes on.
    if ((cookie & Events::IgnoredCookieMask) == Events::IgnoredCookieMask)
        return;
    // Placed before the lookup and the length check, so an acquisition report signals the first
    // picture even if its payload is too short and the event is dropped. Once ctvInited is set, no
    // more signals are sent.
    if (!ctvInited && Events::IsAcquisitionReport(type)) {
        if (auto* firstPicture = static_cast<BKNI_EventHandle>(MainApp::FirstPictureEvent()))
            BKNI_SetEvent(firstPicture);
    }
    const Events::Translation* entry = Events::FindTranslation(type);
    if (!entry) {
        std::printf("gui_velkEventCallback: 0x%08X unhandled\n", type);
        return;
    }
    const Events::TranslationInput input {cookie, type, Events::Payload(payload, size), *entry};
    // The policy matters only when the payload is short: Drop ends here, while ReadAsZero goes on
    // to the handler. Handlers of such rows can therefore run with fewer bytes than Needs and rely
    // on Payload to supply zeros.
    if (!input.Data.Has(entry->Needs) && !Events::AcceptShortPayload(input, entry->Needs, entry->IfShort))
        return;
    entry->Translate(input);
}
