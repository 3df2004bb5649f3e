/*
 * Checks how queued middleware events become typed GUI events, and which side effects they have on
 * the way. Most tests hand a type and payload to Deliver and then look at what the fixture
 * received, calling Forget between cases so that index 0 belongs to the current one. Others call
 * gui_velkEventCallback directly, which skips the intake and its renumbering, so the type numbers
 * there are the queue's own. Power flag, gate, factory processor and simulated platform calls are
 * global state that a test sets before delivering.
 */
#include "EventsTestSupport.h"

#include "factory/command/FactoryCommand.h"
#include "factory/system/SmallMessage.h"
#include "kit/runtime/ClassRegistry.h"
#include "platform/chip/Bkni.h"

#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace {

using namespace EventsTest;
using namespace Events;

class Translator : public EventFixture {};

// Matches the exact class, so a derived event gives null as well. The checks in the table below
// use the result without testing it, because the loop has already asserted the class.
template <class T>
T* As(Core::Event* event)
{
    return Kit::IsExactly<T>(event) ? static_cast<T*>(event) : nullptr;
}

// Each handled type makes its class and fills it from its payload.
TEST_F(Translator, EachTypeMakesItsEventFromItsPayload)
{
    struct Case {
        uint32_t Type;  // as the middleware numbers it
        std::vector<uint8_t> Payload;
        const Kit::Class* Makes;
        std::function<void(Core::Event*)> Check;
    };
    const Case cases[] = {
        {4, PayloadWriter().Word(5).Take(), &VELK_EVENT_STANDBY::ClassOf(),
         [](Core::Event* e) { EXPECT_EQ(As<VELK_EVENT_STANDBY>(e)->Reason, 5); }},
        {5, PayloadWriter().Word(1).Word(7).Take(), &VELK_EVENT_SOURCE_ACQUIRED::ClassOf(),
         [](Core::Event* e) {
             auto* s = As<VELK_EVENT_SOURCE_ACQUIRED>(e);
             EXPECT_EQ(s->Window, 1);
             EXPECT_EQ(s->Source, 7);
             // Type 5 has no status word and yields 0x10. The type 6 row below carries 4 as its
             // third word and yields 0x14.
             EXPECT_EQ(s->Status, 0x10);
             EXPECT_FALSE(s->Handled);
         }},
        {6, PayloadWriter().Word(0).Word(3).Word(4).Take(), &VELK_EVENT_SOURCE_ACQUIRED::ClassOf(),
         [](Core::Event* e) { EXPECT_EQ(As<VELK_EVENT_SOURCE_ACQUIRED>(e)->Status, 0x14); }},
        {15,
         {},
         &VELK_EVENT_FULL_SCAN_COMPLETE::ClassOf(),
         [](Core::Event* e) { EXPECT_EQ(As<VELK_EVENT_FULL_SCAN_COMPLETE>(e)->Value1, -1); }},
        {16, {}, &VELK_EVENT_FULL_SCAN_ABORTED::ClassOf(), nullptr},
        {18, {}, &VELK_EVENT_SINGLE_SCAN_ABORTED::ClassOf(), nullptr},
        {19, PayloadWriter().Word(0).Word(12).Word(3).Take(), &VELK_EVENT_CHANNEL_ACQUIRED::ClassOf(),
         [](Core::Event* e) {
             // The three words are window, major and minor; with no status word in the payload the
             // status is 0.
             auto* c = As<VELK_EVENT_CHANNEL_ACQUIRED>(e);
             EXPECT_EQ(c->Window, 0);
             EXPECT_EQ(c->Channel->Major, 12);
             EXPECT_EQ(c->Channel->Minor, 3);
             EXPECT_EQ(c->Status, 0);
         }},
        {20, PayloadWriter().Word(1).Word(9).Word(1).Word(5).Take(), &VELK_EVENT_CHANNEL_ACQUIRED::ClassOf(),
         [](Core::Event* e) {
             // Type 20 has a fourth word, which becomes the status. It ends up in the same class
             // as types 19 and 22.
             auto* c = As<VELK_EVENT_CHANNEL_ACQUIRED>(e);
             EXPECT_EQ(c->Window, 1);
             EXPECT_EQ(c->Channel->Major, 9);
             EXPECT_EQ(c->Status, 5);
         }},
        {21, {}, &VELK_EVENT_CHANNEL_MAP_FULL::ClassOf(), nullptr},
        {22, PayloadWriter().Word(1).Take(), &VELK_EVENT_CHANNEL_ACQUIRED::ClassOf(),
         [](Core::Event* e) {
             auto* c = As<VELK_EVENT_CHANNEL_ACQUIRED>(e);
             EXPECT_EQ(c->Window, 1);
             // Type 22 names just a window, so the channel numbers are filled with -2 and the
             // status with 7 rather than read from the payload.
             EXPECT_EQ(c->Channel->Major, -2);
             EXPECT_EQ(c->Channel->Minor, -2);
             EXPECT_EQ(c->Status, 7);
         }},
        {24, PayloadWriter().Word(2).Take(), &VELK_EVENT_RATING_REGION_UPDATED::ClassOf(),
         [](Core::Event* e) { EXPECT_EQ(As<VELK_EVENT_RATING_REGION_UPDATED>(e)->Region, 2); }},
        {26, PayloadWriter().Word(6).Take(), &VideoResolutionChangedEvent::ClassOf(),
         [](Core::Event* e) { EXPECT_EQ(As<VideoResolutionChangedEvent>(e)->Resolution, 0); }},
        {57,
         PayloadWriter()
             .Word(1)
             .Word(2)
             .UWord(2048 * 1024 + 512)
             .UWord(1536)
             .Double(31.9)
             .TextField("FAT32", 32)
             .Take(),
         &PVRPerfStatusEvent::ClassOf(),
         [](Core::Event* e) {
             // Sizes are divided by 1024 and rounded down: 2048 * 1024 + 512 gives 2048, and 1536
             // gives 1. The speed loses its fraction too, so 31.9 becomes 31.
             auto* p = As<PVRPerfStatusEvent>(e);
             EXPECT_EQ(p->Test, 1);
             EXPECT_EQ(p->TestStatus, 2);
             EXPECT_EQ(p->FileSystem, Kit::String("FAT32"));
             EXPECT_EQ(p->TotalSpace, 2048u);
             EXPECT_EQ(p->FreeSpace, 1u);
             EXPECT_EQ(p->Speed, 31u);
         }},
        {70, PayloadWriter().Word(4).TextField("Player", 32).Take(), &CEC_EVENT_NAME_UPDATED::ClassOf(),
         [](Core::Event* e) {
             EXPECT_EQ(As<CEC_EVENT_NAME_UPDATED>(e)->Source, 4);
             EXPECT_EQ(As<CEC_EVENT_NAME_UPDATED>(e)->Name, Kit::String("Player"));
         }},
        {71, PayloadWriter().Word(5).Byte(1).PadTo(8).Take(), &CEC_EVENT_SOURCE_DETECTED::ClassOf(),
         [](Core::Event* e) {
             EXPECT_EQ(As<CEC_EVENT_SOURCE_DETECTED>(e)->Source, 5);
             EXPECT_EQ(As<CEC_EVENT_SOURCE_DETECTED>(e)->Detected, 1);
         }},
        {73, PayloadWriter().Word(6).TextField("Menu", 64).Take(), &CEC_EVENT_UPDATE_STRING::ClassOf(),
         [](Core::Event* e) { EXPECT_EQ(As<CEC_EVENT_UPDATE_STRING>(e)->Text, Kit::String("Menu")); }},
        {74, PayloadWriter().Word(3).Take(), &CEC_EVENT_UPDATE_DECK_STATUS::ClassOf(),
         [](Core::Event* e) { EXPECT_EQ(As<CEC_EVENT_UPDATE_DECK_STATUS>(e)->Status, 3); }},
        {75, {}, &CEC_EVENT_UPDATE_FEATURES_STATUS::ClassOf(), nullptr},
        {77, PayloadWriter().Word(9).Take(), &CEC_EVENT_UPDATE_AUDIO_STATUS::ClassOf(),
         [](Core::Event* e) { EXPECT_EQ(As<CEC_EVENT_UPDATE_AUDIO_STATUS>(e)->Status, 9); }},
        {81, PayloadWriter().Word(1).Word(2).Word(3).Take(), &NetworkTestResultsEvent::ClassOf(),
         [](Core::Event* e) {
             // The words are stored in reverse order: payload 1, 2, 3 ends up as Result2, Result1,
             // Result0.
             auto* n = As<NetworkTestResultsEvent>(e);
             EXPECT_EQ(n->Result0, 3);
             EXPECT_EQ(n->Result1, 2);
             EXPECT_EQ(n->Result2, 1);
         }},
        {82, PayloadWriter().Word(1).Take(), &WlanScanCompleteEvent::ClassOf(),
         [](Core::Event* e) { EXPECT_EQ(As<WlanScanCompleteEvent>(e)->Status, 1); }},
        {88, {}, &YahooNotifyEvent::ClassOf(), [](Core::Event* e) { EXPECT_EQ(As<YahooNotifyEvent>(e)->State, 1); }},
        {89, {}, &YahooNotifyEvent::ClassOf(), [](Core::Event* e) { EXPECT_EQ(As<YahooNotifyEvent>(e)->State, 0); }},
        {105, {}, &VELK_EVENT_USB_OVERCURRENT::ClassOf(), nullptr},
        {106, PayloadWriter().Word(2).UWord(0xBEEF).Take(), &VELK_EVENT_FACTORY_COMMAND::ClassOf(),
         [](Core::Event* e) {
             // The first word of type 106 selects the sub-kind. 2 makes a raw command from the
             // next word, 4 makes a fan error, and 0 goes to the factory command processor in the
             // tests further down.
             EXPECT_EQ(As<VELK_EVENT_FACTORY_COMMAND>(e)->Kind, FactoryCommandKind::Raw);
             EXPECT_EQ(As<VELK_EVENT_FACTORY_COMMAND>(e)->Value2, 0xBEEF);
         }},
        {106, PayloadWriter().Word(4).Byte(0x11).Byte(0x22).PadTo(8).Take(), &VELK_EVENT_FAN_ERROR::ClassOf(),
         [](Core::Event* e) {
             // The two bytes swap places: the first, 0x11, becomes Value2 and the second, 0x22,
             // becomes Value1.
             EXPECT_EQ(As<VELK_EVENT_FAN_ERROR>(e)->Value1, 0x22);
             EXPECT_EQ(As<VELK_EVENT_FAN_ERROR>(e)->Value2, 0x11);
         }},
        {107, PayloadWriter().Word(1).Word(8).Byte(2).Byte(3).PadTo(12).Take(), &VELK_EVENT_REPORT_3DMODE::ClassOf(),
         [](Core::Event* e) {
             // The words give window 1 and source 8, and the two bytes after them give transition
             // 2 and mode 3. Spare has no source in the payload and stays 0.
             auto* m = As<VELK_EVENT_REPORT_3DMODE>(e);
             EXPECT_EQ(m->Spare, 0);
             EXPECT_EQ(m->TransitionType, 2);
             EXPECT_EQ(m->Source, 8);
             EXPECT_EQ(m->Window, 1);
             EXPECT_EQ(m->Mode, 3);
         }},
        {108, PayloadWriter().TextField("COUNTRY_2", 16).Take(), &VELK_EVENT_REPORT_REGISTER_TABLE_CHANGE::ClassOf(),
         [](Core::Event* e) {
             EXPECT_EQ(As<VELK_EVENT_REPORT_REGISTER_TABLE_CHANGE>(e)->Key, Kit::String("COUNTRY_2"));
         }},
        {109, PayloadWriter().Word(1).Take(), &VELK_EVENT_TZ707_STATE::ClassOf(),
         [](Core::Event* e) { EXPECT_EQ(As<VELK_EVENT_TZ707_STATE>(e)->State, 1); }},
        {110, {}, &VELK_EVENT_UPDATE_EXTERNAL_APP_STATUS::ClassOf(), nullptr},
        {111, PayloadWriter().Word(1).Word(0).Word(4).Take(), &PVRRecordStatusEvent::ClassOf(),
         [](Core::Event* e) {
             EXPECT_EQ(As<PVRRecordStatusEvent>(e)->Tuner, 1);
             EXPECT_EQ(As<PVRRecordStatusEvent>(e)->Status, 4);
         }},
        {112, PayloadWriter().Word(3).Take(), &PVRUSBFormatEvent::ClassOf(),
         [](Core::Event* e) { EXPECT_EQ(As<PVRUSBFormatEvent>(e)->Status, 3); }},
        {113, PayloadWriter().Word(30).Take(), &TimerStandbyEvent::ClassOf(),
         [](Core::Event* e) { EXPECT_EQ(As<TimerStandbyEvent>(e)->Value, 30); }},
        {114, PayloadWriter().Word(0).Half(0).Half(40000).Half(60000).Half(0).Word(7).Word(2).Take(),
         &VELK_EVENT_EPG_CHANNEL_SCAN_PROGRESS::ClassOf(),
         [](Core::Event* e) {
             // Both counters are 16-bit fields above 32767, so reading them as signed would turn
             // 40000 into -25536. The channel follows at byte 12, after one word and four halves,
             // which makes the full payload 20 bytes long.
             auto* p = As<VELK_EVENT_EPG_CHANNEL_SCAN_PROGRESS>(e);
             EXPECT_EQ(p->Counter1, 40000);
             EXPECT_EQ(p->Counter2, 60000);
             ASSERT_NE(p->Channel.Get(), nullptr);
             EXPECT_EQ(p->Channel->Major, 7);
             EXPECT_EQ(p->Channel->Minor, 2);
         }},
        {115,
         {},
         &VELK_EVENT_EPG_FULL_SCAN_COMPLETE::ClassOf(),
         [](Core::Event* e) { EXPECT_EQ(As<VELK_EVENT_EPG_FULL_SCAN_COMPLETE>(e)->Value1, -1); }},
        {116, {}, &VELK_EVENT_EPG_FULL_SCAN_ABORTED::ClassOf(), nullptr},
        {117, PayloadWriter().Word(2).Take(), &TimerRecordWarningEvent::ClassOf(),
         [](Core::Event* e) { EXPECT_EQ(As<TimerRecordWarningEvent>(e)->Value, 2); }},
        {118, PayloadWriter().Word(10).Word(0).UWord(0x1234).Word(30).Take(), &RecordPlaybackStatusEvent::ClassOf(),
         [](Core::Event* e) {
             // The status is just the low byte of the third word, so 0x1234 gives 0x34.
             auto* r = As<RecordPlaybackStatusEvent>(e);
             EXPECT_EQ(r->Status, 0x34);
             EXPECT_EQ(r->Value1, 10);
             EXPECT_EQ(r->Value2, 30);
         }},
        {119, PayloadWriter().Word(1).Take(), &GILDOCheckEvent::ClassOf(),
         [](Core::Event* e) { EXPECT_EQ(As<GILDOCheckEvent>(e)->Status, 1); }},
    };
    for (const auto& c : cases) {
        Forget();
        g_IsPowerOn = 1;  // the standby report turns it off
        Deliver(c.Type, c.Payload);
        ASSERT_EQ(ReceivedCount(), 1) << "type " << c.Type;
        // This has to stop the test on a mismatch, since As would return null for the wrong class
        // and the check would dereference it.
        ASSERT_EQ(&Received(0)->GetClass(), c.Makes) << "type " << c.Type;
        if (c.Check)
            c.Check(Received(0));
    }
}

TEST_F(Translator, PowerEventsSetAndClearThePowerFlagAroundTheirDispatch)
{
    // Starting from 0 shows that the 1 read after the wake-up comes from the delivery and not from
    // the setup.
    g_IsPowerOn = 0;
    Deliver(3, PayloadWriter().Word(2).Take());
    auto* wakeup = Only<VELK_EVENT_WAKEUP>();
    ASSERT_NE(wakeup, nullptr) << "the wake-up reaches the root of a set that was off";
    EXPECT_EQ(wakeup->Reason, 2);
    EXPECT_EQ(g_IsPowerOn.load(), 1);
    Forget();
    Deliver(4, PayloadWriter().Word(1).Take());
    EXPECT_NE(Only<VELK_EVENT_STANDBY>(), nullptr);
    EXPECT_EQ(g_IsPowerOn.load(), 0);
}

TEST_F(Translator, WakeupByThePowerKeyUpdatesThePowerDownBookkeeping)
{
    struct Case {
        int32_t Reason;
        int32_t PowerDownStatus;
        std::vector<std::string> Calls;
    };
    // Calls expected for reason 1 whatever the stored status is: property 107 is read and reset to
    // 0, and the power-down status is read and then set to 2.
    const std::vector<std::string> common = {"PLIX_GetCustomizedProperty(107, &)", "PLIX_SetCustomizedProperty(107, 0)",
                                             "DB_Get_PowerDown_Status(&)", "DB_Update_PowerDown_Status(2)"};
    auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> calls = common;
        calls.insert(calls.end(), tail.begin(), tail.end());
        return calls;
    };
    // With reason 1, stored status 1 or 3 adds the scheduled data update, while 2 and the unknown
    // 9 do not. Reason 2 skips the bookkeeping, so its stored status of 1 has no effect and just
    // the USB popup call remains.
    const Case cases[] = {
        {1, 1, with({"VELK_PowerOnUpdateScheduledDataDB()", "VELK_EnableUSBPopupMsg()"})},
        {1, 2, with({"VELK_EnableUSBPopupMsg()"})},
        {1, 3, with({"VELK_PowerOnUpdateScheduledDataDB()", "VELK_EnableUSBPopupMsg()"})},
        {1, 9, with({"VELK_EnableUSBPopupMsg()"})},
        {2, 1, {"VELK_EnableUSBPopupMsg()"}},
    };
    // Matches on the start of the logged call, since rfind with position 0 can succeed at the
    // first character alone. Other platform calls made during the delivery are left out of the
    // comparison.
    auto relevant = [](const std::string& call) {
        for (const char* name : {"PLIX_", "DB_", "VELK_PowerOn", "VELK_EnableUSB"})
            if (call.rfind(name, 0) == 0)
                return true;
        return false;
    };
    for (const auto& c : cases) {
        Sim::TestMode::ClearProgram();
        Sim::TestMode::SetOutInt("PLIX_GetCustomizedProperty", 0, 0);
        Sim::TestMode::SetOutInt("DB_Get_PowerDown_Status", 0, c.PowerDownStatus);
        // Cleared after the outputs are scripted and right before the delivery, so the log holds
        // this case's calls alone. The lists are compared in order, so a swapped or repeated call
        // fails as well.
        Sim::TestMode::ClearCallLog();
        Deliver(3, PayloadWriter().Word(c.Reason).Take());
        std::vector<std::string> calls;
        for (const auto& call : Sim::TestMode::CallLog())
            if (relevant(call))
                calls.push_back(call);
        EXPECT_EQ(calls, c.Calls) << "reason " << c.Reason << ", status " << c.PowerDownStatus;
    }
}

TEST_F(Translator, NetworkStatusMakesUpAndDownEvents)
{
    struct Case {
        int32_t Status;
        const Kit::Class* Makes;
        int32_t Interface;
    };
    // Status 1 and 3 mean up and 0 and 5 mean down, for interface 0 and 1 respectively. Status 7
    // makes no event, although it is a complete word.
    const Case cases[] = {
        {1, &NetworkInterfaceUpEvent::ClassOf(), 0},
        {3, &NetworkInterfaceUpEvent::ClassOf(), 1},
        {0, &NetworkInterfaceDownEvent::ClassOf(), 0},
        {5, &NetworkInterfaceDownEvent::ClassOf(), 1},
        {7, nullptr, 0},
    };
    for (const auto& c : cases) {
        Forget();
        Deliver(85, PayloadWriter().Word(c.Status).Take());
        if (!c.Makes) {
            EXPECT_EQ(ReceivedCount(), 0);
            continue;
        }
        ASSERT_EQ(ReceivedCount(), 1) << c.Status;
        EXPECT_EQ(&Received(0)->GetClass(), c.Makes);
        // The class check above does not stop the test, so the casts pick the branch from the
        // event that really arrived and never read a member of the wrong class.
        if (auto* up = Kit::Cast<NetworkInterfaceUpEvent>(Received(0))) {
            EXPECT_EQ(up->Interface, c.Interface);
        } else if (auto* down = Kit::Cast<NetworkInterfaceDownEvent>(Received(0))) {
            EXPECT_EQ(down->Interface, c.Interface);
        }
    }
}

// A scripted factory command processor.
struct FactoryScript {
    // The processor is installed as a plain function and has no object to keep state in, hence the
    // statics. They outlive a test, so a test clears the list it inspects and sets Result before
    // delivering.
    static inline std::vector<uint32_t> Commands;
    static inline std::vector<FactoryCommandRecord> Records;
    static inline FactoryCommandResult Result {};
    static int32_t Process(const FactoryCommandRecord* command, FactoryCommandResult* result)
    {
        Commands.push_back(command->Code);
        // Stored by value, so the tests can read the record after the call has returned.
        Records.push_back(*command);
        *result = Result;
        return 1;
    }
};

TEST_F(Translator, FactoryCommandResultsBecomeFactoryCommandEvents)
{
    struct Case {
        int32_t ResultKind;
        std::vector<std::pair<size_t, int32_t>> Words;  // byte offset, value
        std::pair<size_t, std::string> Text;            // byte offset, text (unterminated when it fills its field)
        std::optional<FactoryCommandKind> Kind;         // none: nothing made
        int32_t Value1, Value2;
        std::string EventText;
    };
    const std::string full32(32, 'M');
    const std::string full256(256, 'V');
    // Menu and message results name their form class by its index in the
    // shared table; a class the program does not have makes nothing.
    using K = FactoryCommandKind;
    constexpr std::nullopt_t None = std::nullopt;
    // Offsets count from the start of the result. A value result holds 32 bytes of text at 4 and
    // its number at 36; a message result holds the class index at 4, 256 bytes of text at 8 and
    // its number at 264. The full32 and full256 rows fill those fields with no terminator, so
    // reading must stop at the field's end and not run into the number behind it.
    const Case cases[] = {
        {FACTORY_RESULT_DISPLAY_MENU, {{4, FactoryResultSmallMessage}, {8, 22}}, {}, K::Menu, 0, 22, ""},
        {FACTORY_RESULT_DISPLAY_MENU, {{4, FactoryResultAVConnectionMenu}, {8, 22}}, {}, None, 0, 0, ""},
        {FACTORY_RESULT_DISPLAY_MENU, {{4, 999}, {8, 22}}, {}, None, 0, 0, ""},
        {FACTORY_RESULT_DISPLAY_MENU, {{4, 0}, {8, 22}}, {}, None, 0, 0, ""},
        {FACTORY_RESULT_DISPLAY_VALUE, {{36, 7}}, {4, "White balance"}, K::Value, 0, 7, "White balance"},
        {FACTORY_RESULT_DISPLAY_VALUE, {{36, 7}}, {4, full32}, K::Value, 0, 7, full32},
        {FACTORY_RESULT_RAW_COMMAND, {{4, 0x1234}}, {}, K::Raw, 0, 0x1234, ""},
        {FACTORY_RESULT_DISPLAY_MESSAGE,
         {{4, FactoryResultSmallMessage}, {264, 6}},
         {8, "Backlight"},
         K::Message,
         0,
         6,
         "Backlight"},
        {FACTORY_RESULT_DISPLAY_MESSAGE,
         {{4, FactoryResultSmallMessage}, {264, 6}},
         {8, full256},
         K::Message,
         0,
         6,
         full256},
        {FACTORY_RESULT_DISPLAY_MESSAGE, {{4, FactoryResultLargeMessage}, {264, 6}}, {8, "Backlight"}, None, 0, 0, ""},
        {FACTORY_RESULT_NONE, {}, {}, None, 0, 0, ""},
        {9, {}, {}, None, 0, 0, ""},
    };
    // The menu and message rows that expect an event need this class to be found in the registry.
    // The rows naming other form classes expect nothing.
    Kit::RegisterClass(FactorySystem::SmallMessage::ClassOf());
    Events::SetFactoryCommandProcessor(FactoryScript::Process);
    for (const auto& c : cases) {
        // Starts from zeros for each case, so the bytes after a short text such as "Backlight"
        // terminate it and nothing carries over from the previous row.
        FactoryCommandResult result {};
        result.Kind = c.ResultKind;
        auto* bytes = reinterpret_cast<uint8_t*>(&result);
        for (const auto& [offset, value] : c.Words)
            std::memcpy(bytes + offset, &value, 4);
        if (!c.Text.second.empty())
            std::memcpy(bytes + c.Text.first, c.Text.second.data(), c.Text.second.size());
        FactoryScript::Result = result;
        FactoryScript::Commands.clear();
        Forget();
        Deliver(106, PayloadWriter().Word(0).UWord(0x76DD05FD).Take());
        // The processor must run exactly once per delivery, with the code that follows the
        // sub-kind word, even for results that make no event.
        EXPECT_EQ(FactoryScript::Commands, std::vector<uint32_t>({0x76DD05FD}));
        if (!c.Kind) {
            EXPECT_EQ(ReceivedCount(), 0) << "result kind " << c.ResultKind;
            continue;
        }
        auto* event = Only<VELK_EVENT_FACTORY_COMMAND>();
        ASSERT_NE(event, nullptr) << "result kind " << c.ResultKind;
        EXPECT_EQ(event->Kind, *c.Kind);
        // Value1 is a variant: menu and message events hold a form class, the others an integer.
        // std::get throws when the other alternative is stored, so a wrong kind of value fails
        // here too.
        if (c.Kind == K::Menu || c.Kind == K::Message)
            EXPECT_EQ(std::get<const Kit::Class*>(event->Value1), &FactorySystem::SmallMessage::ClassOf());
        else
            EXPECT_EQ(std::get<int32_t>(event->Value1), c.Value1);
        EXPECT_EQ(event->Value2, c.Value2);
        EXPECT_EQ(event->Text.ToUtf8(), c.EventText);
    }
}

TEST_F(Translator, WlanConnectionResultIsShownThroughTheFactoryProcessor)
{
    Events::SetFactoryCommandProcessor(FactoryScript::Process);
    FactoryScript::Result = {};
    // A raw result makes an event, which the second of the two expected arrivals depends on; a
    // result of kind none would leave just the first.
    FactoryScript::Result.Kind = FACTORY_RESULT_RAW_COMMAND;
    const std::pair<int32_t, uint32_t> runs[] = {{2, 0x76DD05FDu}, {1, 0x40EA45BAu}};
    for (const auto& [status, command] : runs) {
        FactoryScript::Commands.clear();
        Forget();
        Deliver(84, PayloadWriter().Word(status).Take());
        // The connection event itself comes first, followed by the factory event made from the
        // processor's answer. The status picks the command code handed to the processor, one for 2
        // and another for 1.
        ASSERT_EQ(ReceivedCount(), 2);
        EXPECT_EQ(As<WlanConnectCompleteEvent>(Received(0))->Status, status);
        EXPECT_NE(As<VELK_EVENT_FACTORY_COMMAND>(Received(1)), nullptr);
        EXPECT_EQ(FactoryScript::Commands, std::vector<uint32_t>({command}));
    }
}

TEST_F(Translator, FactoryCommandRecordIsBoundedAndZeroPadded)
{
    struct Case {
        std::vector<uint8_t> Payload;  // after the sub-kind word
        uint32_t Code;
        std::string Mac;
        int32_t Repeat;
    };
    // A complete record is 28 bytes: the code, a 20-byte text field and the repeat word at offset
    // 24. The 17 characters of the address leave room for a terminator.
    std::vector<uint8_t> full = PayloadWriter().UWord(0x40EA41BE).TextField("00:11:22:33:44:55", 20).Word(1).Take();
    std::vector<uint8_t> longer = full;
    longer.insert(longer.end(), 12, 0xEE);  // bytes beyond the record are not read
    std::vector<uint8_t> noTerminator = PayloadWriter().UWord(0x40EA41BE).Take();
    // Twenty letters fill the text field completely and the record ends there, so the repeat word
    // is missing and must read as 0.
    noTerminator.insert(noTerminator.end(), 20, 'A');
    const Case cases[] = {
        {PayloadWriter().UWord(0x40EA45BA).Take(), 0x40EA45BA, "", 0},
        {full, 0x40EA41BE, "00:11:22:33:44:55", 1},
        {longer, 0x40EA41BE, "00:11:22:33:44:55", 1},
        {noTerminator, 0x40EA41BE, std::string(20, 'A'), 0},
    };
    Events::SetFactoryCommandProcessor(FactoryScript::Process);
    FactoryScript::Result = {};
    for (const Case& c : cases) {
        FactoryScript::Records.clear();
        // Sub-kind 0 sends the rest of the payload to the processor; the record starts after this
        // word.
        std::vector<uint8_t> payload = PayloadWriter().Word(0).Take();
        payload.insert(payload.end(), c.Payload.begin(), c.Payload.end());
        Deliver(106, payload);
        ASSERT_EQ(FactoryScript::Records.size(), 1u);
        const FactoryCommandRecord& record = FactoryScript::Records[0];
        EXPECT_EQ(record.Code, c.Code);
        // The length is limited to the field, because the case with twenty letters leaves no
        // terminator inside MacText.
        EXPECT_EQ(std::string(record.MacText, strnlen(record.MacText, sizeof record.MacText)), c.Mac);
        EXPECT_EQ(record.Repeat, c.Repeat);
    }
}

TEST_F(Translator, WithoutTheFactorySubsystemCommandsShowNothing)
{
    // This test installs no processor and expects none to be in place, so FactoryScript::Process
    // from the tests above must not still be installed when it runs.
    Deliver(106, PayloadWriter().Word(0).UWord(0x76DD05FD).Take());
    EXPECT_EQ(ReceivedCount(), 0);
}

TEST_F(Translator, ScanProgressListsAtMost99ChannelsThatThePayloadCarries)
{
    struct Case {
        uint32_t Type;
        int32_t Found;
        int Carried;
        int32_t Count;
    };
    // The expected count is the smallest of the claimed number, the channels really carried and
    // 99. For 50 claimed and 3 carried that is 3; -1 taken as unsigned is 4294967295, so the
    // single carried channel decides.
    const Case cases[] = {
        {14, 150, 150, 99},                                 // more than the event lists
        {17, 2, 2, 2},      {14, 0, 0, 0}, {14, 50, 3, 3},  // the record claims more than it carries
        {14, -1, 1, 1},                                     // a count that reads as huge
    };
    for (const auto& c : cases) {
        PayloadWriter record;
        // Nine header words, with the claimed count as the eighth; the channels follow from byte
        // 36 as pairs of major and minor.
        record.Word(33).Word(80).Word(45).Word(2).Word(0).Word(0).Word(0).Word(c.Found).Word(0);
        for (int i = 0; i < c.Carried; ++i)
            record.Word(100 + i).Word(i + 1);
        Forget();
        Deliver(c.Type, record.Take());
        auto* scan = Only<VELK_EVENT_CHANNEL_SCAN_PROGRESS>();
        ASSERT_NE(scan, nullptr) << c.Found;
        EXPECT_EQ(scan->ScanChannel, 33);
        EXPECT_EQ(scan->ScanWord1, 80);
        EXPECT_EQ(scan->ScanWord2, 45);
        EXPECT_EQ(scan->ScanWord3, c.Found ? 2 : 0) << "without channels the fourth value keeps its default";
        EXPECT_EQ(scan->Count, c.Count);
        // The list has a fixed 100 slots, one more than can be filled, so the last is null even in
        // the case of 150 channels. The loop checks that the slots from Count onward are null.
        ASSERT_EQ(scan->Channels.Count(), 100);
        for (int i = 0; i < 100; ++i) {
            Structures::VirtualChannel* channel = scan->Channels[i];
            if (i >= c.Count) {
                EXPECT_EQ(channel, nullptr) << i;
                continue;
            }
            ASSERT_NE(channel, nullptr) << i;
            EXPECT_EQ(channel->Major, 100 + i);
            EXPECT_EQ(channel->Minor, i + 1);
        }
    }
}

// Events queued before a flush marker are dropped; the marker opens the gate
// again for what follows it.
TEST_F(Translator, FlushDropsExactlyWhatWasQueuedBeforeTheMarker)
{
    const auto acquired = PayloadWriter().Word(0).Word(5).Word(1).Take();
    Sim::TestMode::InjectEvent(19, acquired);
    // What the command thread does when streaming goes off and on again.
    gTVProcessKeysandEvents = 0;
    // The order matters: the found flag is reset before the marker is queued, and the gate is
    // opened again before the second event, because the intake posts nothing while it is closed.
    // The marker goes straight to the queue and does not pass the intake.
    gKeyEventFlushMarkerFound = 0;
    ASSERT_EQ(MainApp::PostGuiEvent(0, MainApp::GuiEventFlushMarker, nullptr, 0), MainApp::PostResult::Posted);
    gTVProcessKeysandEvents = 1;
    Sim::TestMode::InjectEvent(19, PayloadWriter().Word(0).Word(6).Word(1).Take());
    // Nothing has been dispatched until now, so channel 5, the marker and channel 6 are handled in
    // one run. Channel 5 is dropped although it was accepted while the gate was open.
    Pump();
    auto* channel = Only<VELK_EVENT_CHANNEL_ACQUIRED>();
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->Channel->Major, 6);
    EXPECT_EQ(gKeyEventFlushMarkerFound.load(), 1);
}

TEST_F(Translator, CookiesWithAllIgnoreBitsAreDropped)
{
    // A cookie is dropped when it has all the bits of 0xABCDEF00 set, whatever else is set, so
    // 0xFFFFFFFF is dropped as well. 0xABCDEE00 lacks bit 8 and gets through.
    const std::pair<uint32_t, bool> cases[] = {
        {0xABCDEF01u, false}, {0xABCDEF00u, false}, {0xFFFFFFFFu, false}, {0xABCDEE00u, true}, {0u, true}};
    for (const auto& [cookie, delivered] : cases) {
        Forget();
        Deliver(21, {}, cookie);
        EXPECT_EQ(ReceivedCount(), delivered ? 1 : 0) << std::hex << cookie;
    }
}

TEST_F(Translator, AcquisitionReportsSignalTheFirstPictureUntilInitialised)
{
    BKNI_EventHandle firstPicture = nullptr;
    ASSERT_EQ(BKNI_CreateEvent(&firstPicture), 0);
    MainApp::SetFirstPictureEvent(firstPicture);
    struct Case {
        uint32_t Type;
        int32_t Initialised;
        bool Signals;
    };
    // Acquisition types signal while ctvInited is 0. Type 24 never does here, and once the flag is
    // 1 types 19 and 5 no longer do.
    const Case cases[] = {{5, 0, true},  {6, 0, true},   {19, 0, true},  {20, 0, true},
                          {22, 0, true}, {24, 0, false}, {19, 1, false}, {5, 1, false}};
    for (const auto& c : cases) {
        ctvInited = c.Initialised;
        // Sixteen zero bytes cover the four words of type 20, the longest payload in this table; a
        // shorter one would be dropped as too short.
        Deliver(c.Type, std::vector<uint8_t>(16, 0));
        // A timeout of 0 polls without blocking. The wait also has to consume the signal, or the
        // row for type 24 would still see the one left by type 22.
        EXPECT_EQ(BKNI_WaitForEvent(firstPicture, 0) == 0, c.Signals) << c.Type << " " << c.Initialised;
    }
    // Unregistered before it is destroyed, so no later event can signal a handle that is gone.
    MainApp::SetFirstPictureEvent(nullptr);
    BKNI_DestroyEvent(firstPicture);
}

TEST_F(Translator, UnhandledTypesSayIt)
{
    // These are queue numbers. Type 14 is unhandled here because the intake posts the middleware's
    // 14 as 8, and 86 is unhandled although the intake passes it on.
    for (uint32_t type : {0u, 7u, 14u, 86u, 87u, 120u, 0xFFFFFFFFu}) {
        testing::internal::CaptureStdout();
        gui_velkEventCallback(0, type, 0, nullptr);
        const std::string out = testing::internal::GetCapturedStdout();
        char expected[64];
        std::snprintf(expected, sizeof(expected), "gui_velkEventCallback: 0x%08X unhandled\n", type);
        EXPECT_NE(out.find(expected), std::string::npos) << out;
    }
    testing::internal::CaptureStdout();
    gui_velkEventCallback(0, 25, 0, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("unhandled"), std::string::npos) << "25 is ignored silently";
    EXPECT_EQ(ReceivedCount(), 0);
}

// A short payload is either dropped or read with zeros for the missing bytes,
// as the type's record decides, and never read past its end.
TEST_F(Translator, ShortPayloadsAreDroppedOrReadAsZero)
{
    struct Case {
        uint32_t Type;
        std::vector<uint8_t> Payload;
        const Kit::Class* Makes;  // null: dropped
    };
    // Most dropped rows are a byte or a word below the minimum: 7 of 8 bytes for type 5, 12 of 16
    // for type 20, 35 of the 36-byte scan header for type 12, which is how the middleware's 17
    // arrives. Types 4, 57 and 118 accept short payloads and make their event from what is there.
    const Case cases[] = {
        {5, std::vector<uint8_t>(7, 1), nullptr},
        {20, std::vector<uint8_t>(12, 1), nullptr},
        {12, std::vector<uint8_t>(35, 1), nullptr},
        {107, std::vector<uint8_t>(9, 1), nullptr},
        {114, std::vector<uint8_t>(19, 1), nullptr},
        {106, PayloadWriter().Word(2).Half(1).Take(), nullptr},
        {106, PayloadWriter().Word(4).Byte(1).Take(), nullptr},
        {109, {}, nullptr},
        {109, {1, 0}, nullptr},
        {4, {}, &VELK_EVENT_STANDBY::ClassOf()},
        {57, std::vector<uint8_t>(20, 0), &PVRPerfStatusEvent::ClassOf()},
        {118, PayloadWriter().Word(3).Word(0).Byte(9).Take(), &RecordPlaybackStatusEvent::ClassOf()},
    };
    for (const auto& c : cases) {
        Forget();
        g_IsPowerOn = 1;
        testing::internal::CaptureStdout();
        gui_velkEventCallback(0, c.Type, static_cast<uint32_t>(c.Payload.size()),
                              c.Payload.empty() ? nullptr : const_cast<uint8_t*>(c.Payload.data()));
        const std::string out = testing::internal::GetCapturedStdout();
        if (!c.Makes) {
            EXPECT_EQ(ReceivedCount(), 0) << c.Type << " with " << c.Payload.size() << " bytes";
            continue;
        }
        ASSERT_EQ(ReceivedCount(), 1) << c.Type;
        EXPECT_EQ(&Received(0)->GetClass(), c.Makes);
        // Zero filling must be announced in the output, so a shortened payload that is accepted
        // still leaves a trace.
        EXPECT_NE(out.find("missing bytes read as zero"), std::string::npos) << out;
    }
    // Forget runs at the start of a case, so the event of the last row is still held here. The row
    // for type 118 therefore has to stay last.
    auto* playback = Kit::Cast<RecordPlaybackStatusEvent>(Received(0));
    ASSERT_NE(playback, nullptr);
    // The payload ends after the first byte of the third word. That byte, 9, is the low one and
    // becomes the status, while the absent fourth word reads as 0.
    EXPECT_EQ(playback->Status, 9);
    EXPECT_EQ(playback->Value2, 0);
}

// Every type at every short size, with exactly sized heap copies: the address
// sanitizer reports any read past a payload.
TEST_F(Translator, NoTypeReadsPastItsPayload)
{
    testing::internal::CaptureStdout();
    for (uint32_t type = 0; type <= 125; ++type) {
        // The first word selects the sub-kind of type 106, so these values take the sweep through
        // its processor, raw and fan error paths. For other types they are ordinary payload.
        for (int32_t kind : {0, 2, 4}) {
            std::vector<uint8_t> pattern(64, 0xA5);
            std::memcpy(pattern.data(), &kind, 4);
            for (uint32_t size = 0; size <= pattern.size(); ++size) {
                std::vector<uint8_t> copy(pattern.begin(), pattern.begin() + size);
                // The block is exactly as large as the size passed on, so even one byte too many
                // lands outside it. Size 0 passes null, which covers events without a payload.
                auto* heap = size ? new uint8_t[size] : nullptr;
                if (size)
                    std::memcpy(heap, copy.data(), size);
                gui_velkEventCallback(0, type, size, heap);
                delete[] heap;
            }
        }
        // Drops the collected events after each type, so they do not pile up over the 195 calls
        // made for it.
        Forget();
    }
    // Ends the capture and discards the text, since the messages of thousands of calls are of no
    // interest. The test has no expectation of its own: it passes when the sweep finishes without
    // a crash or a sanitizer report.
    testing::internal::GetCapturedStdout();
    SUCCEED();
}

}  // namespace
