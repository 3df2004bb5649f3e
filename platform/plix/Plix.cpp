/*
 * Simulates the product's operations calls on a desktop, with Sim::Tv standing in for the
 * hardware. Each function opens a Sim::Call, which can log the arguments, and leaves through
 * call.Return, which swaps in a result a test has programmed. Between the two, call.Run() guards
 * the work that changes the set's state, so a programmed call leaves Sim::Tv untouched. State
 * lives in Sim::Tv under text keys, which is how a setter's value reaches a later getter.
 * Out-parameters are filled first and then offered to call.Out, so programmed bytes overwrite the
 * simulated ones.
 */
#include "platform/plix/Plix.h"

#include "platform/sim/Call.h"
#include "platform/sim/EventBus.h"
#include "platform/sim/Tv.h"
#include "platform/velk/VelkSystem.h"

#include <cstring>
#include <string>

namespace {

Sim::Tv& Tv()
{
    return Sim::Tv::Instance();
}

}  // namespace

extern "C" {

int32_t PLIX_Feature_Config_Init(void)
{
    Sim::Call call("PLIX_Feature_Config_Init");
    return call.Return(PLIX_OK);
}

int32_t plix_dbg_init(void)
{
    Sim::Call call("plix_dbg_init");
    return call.Return(PLIX_OK);
}

// The window number goes to the log only; the two states are kept as runtime values.
int32_t PLIX_Monitor(int32_t window, int32_t osdState, int32_t captionState)
{
    Sim::Call call("PLIX_Monitor", window, osdState, captionState);
    if (call.Run()) {
        Tv().SetRuntimeValue("Monitor.Osd", osdState);
        Tv().SetRuntimeValue("Monitor.Caption", captionState);
    }
    return call.Return(PLIX_OK);
}

// Answers 2 when the code falls inside one of the ranges, both ends included, and 0 otherwise; 1
// is not produced here. For example 105 lies in 102 to 111 and gives 2, while 25 falls in the gap
// between 20 and 29 and gives 0.
int32_t PLIX_CEC_GetKeyType(uint32_t keyCode)
{
    Sim::Call call("PLIX_CEC_GetKeyType", keyCode);
    // Navigation, digits and transport keys control the device; power,
    // volume, mute, menu and input stay with the TV. The remote's codes:
    struct CodeRange {
        uint32_t First;
        uint32_t Last;
    };
    static constexpr CodeRange DeviceKeys[] = {
        {9, 20},     // the digits, dot and OK
        {29, 29},    // return
        {30, 33},    // the arrows
        {102, 111},  // the transport keys, previous and next
        {134, 134},  // back
    };
    bool deviceKey = false;
    for (const CodeRange& range : DeviceKeys)
        deviceKey = deviceKey || (keyCode >= range.First && keyCode <= range.Last);
    // There is no Run() check above because the lookup changes nothing; Return makes that check
    // itself.
    return call.Return(deviceKey ? 2 : 0);
}

// For the backlight level, `value` must point to three words: the first two are read as the
// question and the third is written. Any other id needs one word, read from the key
// PLIX_SetCustomizedProperty writes, such as "Customized.48".
int32_t PLIX_GetCustomizedProperty(int32_t id, int32_t* value)
{
    Sim::Call call("PLIX_GetCustomizedProperty", id, value);
    if (call.Run() && value) {
        if (id == PLIX_PROPERTY_BACKLIGHT_LEVEL)
            value[2] = Velk::BacklightCurveLevel(value[0], value[1]);
        else
            *value = Tv().Value("Customized." + std::to_string(id), 0);
    }
    // Both branches count as out-parameter 0, so a test programs either kind under the same index;
    // only the room differs, 12 bytes against 4.
    if (id == PLIX_PROPERTY_BACKLIGHT_LEVEL)
        call.OutBytes(value, 3 * sizeof(int32_t));
    else
        call.Out(value);
    return call.Return(value ? PLIX_OK : PLIX_ERROR);
}

int32_t PLIX_SetCustomizedProperty(int32_t id, int32_t value)
{
    Sim::Call call("PLIX_SetCustomizedProperty", id, value);
    if (call.Run())
        Tv().SetValue("Customized." + std::to_string(id), value);
    return call.Return(PLIX_OK);
}
}

extern "C" {

int32_t PLIX_GetModelInfo(PlixModelInfo* info)
{
    Sim::Call call("PLIX_GetModelInfo", info);
    if (call.Run() && info) {
        // Clearing the record first leaves PlatformType at 0 and terminates the texts, since each
        // strncpy stops one byte short of its field.
        std::memset(info, 0, sizeof *info);
        std::strncpy(info->ModelName, "TAVIK2-55S", sizeof info->ModelName - 1);
        info->ModelWord = 0x32;
        info->PanelType = 2;
        std::strncpy(info->SerialText, "SIM0000001", sizeof info->SerialText - 1);
        std::strncpy(info->SeriesText, "S-Series", sizeof info->SeriesText - 1);
    }
    call.OutBytes(info, sizeof(PlixModelInfo));
    return call.Return(info ? PLIX_OK : PLIX_ERROR);
}

int32_t PLIX_light_sensor_Init(void)
{
    Sim::Call call("PLIX_light_sensor_Init");
    return call.Return(PLIX_OK);
}

int32_t PLIX_light_sensor_Start(void)
{
    Sim::Call call("PLIX_light_sensor_Start");
    if (call.Run())
        Tv().SetRuntimeValue("LightSensor.Running", 1);
    return call.Return(PLIX_OK);
}

int32_t PLIX_light_sensor_Stop(void)
{
    Sim::Call call("PLIX_light_sensor_Stop");
    if (call.Run())
        Tv().SetRuntimeValue("LightSensor.Running", 0);
    return call.Return(PLIX_OK);
}

int32_t PLIX_light_sensor_Terminate(void)
{
    Sim::Call call("PLIX_light_sensor_Terminate");
    return call.Return(PLIX_OK);
}

// The reading does not depend on the flag that Start and Stop set; 140 is passed along as the
// default.
uint32_t PLIX_light_sensor_Get(void)
{
    Sim::Call call("PLIX_light_sensor_Get");
    // The same room light the middleware's reading reports.
    const int32_t reading = Tv().RuntimeValue("LightSensor", 140);
    return static_cast<uint32_t>(call.Return(reading));
}

int32_t PLIX_Led_SetState(int32_t state)
{
    Sim::Call call("PLIX_Led_SetState", state);
    if (call.Run())
        Tv().SetRuntimeValue("Led.State", state);
    return call.Return(PLIX_OK);
}

int32_t PLIX_frc_IOControl(int32_t command, int32_t argument)
{
    Sim::Call call("PLIX_frc_IOControl", command, argument);
    // A programmed result is returned before the command is checked, so the PLIX_OK given here is
    // only a placeholder that Return replaces.
    if (!call.Run())
        return call.Return(PLIX_OK);
    if (command != 9 && command != 10)
        return call.Return(PLIX_ERROR);
    // Command 9 stores 1 and command 10 stores 0; `argument` is only logged.
    Tv().SetValue("Frc.MotionSmoothing", command == 9);
    return call.Return(PLIX_OK);
}

// `record` must have room for 8 bytes, as all of them are cleared before the first three are set.
int32_t PLIX_frc_get_firmware_versionRC(uint8_t* record, int32_t flags)
{
    Sim::Call call("PLIX_frc_get_firmware_versionRC", record, flags);
    if (call.Run() && record) {
        std::memset(record, 0, 8);
        record[0] = 12;  // version
        record[1] = 3;   // model id
        record[2] = 55;  // panel size in inches
    }
    call.OutBytes(record, 8);
    return call.Return(record ? PLIX_OK : PLIX_ERROR);
}

int32_t PLIX_CustomDispatchFactoryCommand(const PlixFactoryCommand* command)
{
    // The log entry is made before the null check below, so the code is read only when there is a
    // record; a null command is logged as 0.
    Sim::Call call("PLIX_CustomDispatchFactoryCommand", command ? command->Code : 0u);
    if (!call.Run())
        return call.Return(PLIX_OK);
    if (!command)
        return call.Return(PLIX_ERROR);
    Sim::PayloadWriter payload;
    // The order of the fields is the event's layout: sub-kind 0, the code, the address text in its
    // full field width, then the repeat word.
    payload.Word(0).UWord(command->Code).TextField(command->MacText, sizeof command->MacText).Word(command->Repeat);
    Sim::EventBus::Instance().Post(106, payload.Take(), 100);
    return call.Return(PLIX_OK);
}

int32_t PLIX_PlatformMiscs_GetSpeedTestInfo(int32_t* first, int32_t* second, int32_t* size)
{
    Sim::Call call("PLIX_PlatformMiscs_GetSpeedTestInfo", first, second, size);
    // The values are written only when all three pointers are given; a single null leaves the
    // others unwritten and yields PLIX_ERROR.
    if (call.Run() && first && second && size) {
        *first = 1;
        *second = 0;
        *size = 10240;
    }
    // The order of these calls numbers the out-parameters 0, 1 and 2. A null pointer still uses up
    // its number, so the later ones keep theirs.
    call.Out(first);
    call.Out(second);
    call.Out(size);
    return call.Return(first && second && size ? PLIX_OK : PLIX_ERROR);
}

int32_t PLIX_hdmiswitch_GetARCPort(int32_t* port)
{
    Sim::Call call("PLIX_hdmiswitch_GetARCPort", port);
    if (call.Run() && port)
        *port = Tv().Value("Hdmi.ArcPort", 1);
    call.Out(port);
    return call.Return(port ? PLIX_OK : PLIX_ERROR);
}

int32_t PLIX_hdmiswitch_SetARC(int32_t port, int32_t on)
{
    Sim::Call call("PLIX_hdmiswitch_SetARC", port, on);
    if (!call.Run())
        return call.Return(PLIX_OK);
    if (port < 1 || port > 4)
        return call.Return(PLIX_ERROR);
    // Each port has a key of its own and any non-zero `on` counts as 1: port 2 with `on` 5 sets
    // "Hdmi.Arc.2" to 1. The port that GetARCPort reports is a separate value and stays as it was.
    Tv().SetRuntimeValue("Hdmi.Arc." + std::to_string(port), on != 0);
    return call.Return(PLIX_OK);
}
}
