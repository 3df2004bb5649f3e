// The long procedures of the service remote: the wireless module test, the
// network speed test, the ADC calibration, the measurement mode and the
// console status dump.

#include "factory/command/FactoryCommand.h"
#include "factory/command/FactoryState.h"
#include "kit/system/Paths.h"
#include "platform/chip/Bkni.h"
#include "platform/chip/Chip.h"
#include "platform/plix/Plix.h"
#include "platform/rilocore/RiloCore.h"
#include "platform/velk/Velk.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

namespace FactoryCommand {

namespace {

// TestFile lies below this directory, so the two paths must change together.
constexpr const char* TestMountPoint = "/mnt/factory/wlan";
constexpr const char* TestFile = "/mnt/factory/wlan/wlan_test.txt";
// The factory's LAN test server of the speed test.
constexpr const char* SpeedTestServer = "192.168.1.10:80";
// Has no leading slash; server and path go to CHIP_HTTP_Speed as separate arguments.
constexpr const char* SpeedTestPath = "test/kelsa_speed_test.dat";

// Replaces the whole report, where AppendWlanReport adds to it. Text beyond 511 characters is cut.
void SetWlanReport(const char* text)
{
    std::snprintf(State().msg_wlan, sizeof State().msg_wlan, "%s", text);
}

// Shows the report as it stands, so it belongs after the last line has been added.
void WlanReportResult(FactoryCommandResult* result)
{
    SetResultDisplayMessage(FactoryResultLargeMessage, State().msg_wlan, 0xA0, result);
}

// The wireless module answers "wl revinfo" with its vendor and device ids.
bool ModuleIdsMatch()
{
    FILE* answer = CHIP_syscall_popen("wl revinfo", "r");
    if (!answer) {
        std::printf("  popen failed\n");
        return false;
    }
    bool vendor = false;
    bool device = false;
    bool valid = true;
    // The two lines may come in either order. A short line or an unknown name makes the answer
    // invalid, and the same name twice leaves the other id unmatched, so both must be present and
    // right.
    for (int line = 0; line < 2 && valid; ++line) {
        char name[80] = {};
        char value[80] = {};
        if (std::fscanf(answer, "%79s %79s", name, value) != 2) {
            valid = false;
            break;
        }
        const size_t length = std::strlen(value);
        if (std::strcmp(name, "vendorid") == 0)
            vendor = std::strncmp(value, "0x14e4", length) == 0;
        else if (std::strcmp(name, "deviceid") == 0)
            device = std::strncmp(value, "0x4346", length) == 0;
        else
            valid = false;
    }
    std::fclose(answer);
    return valid && vendor && device;
}

// The outcome is only printed; callers go on either way.
void Unmount()
{
    if (RiloCore_UnmountPartition(TestMountPoint) == RILOCORE_OK)
        std::printf("umount success\n");
    else
        std::printf("umount fail\n");
}

// Mounts the USB devices in turn until one holds the test file; its stream,
// or null (nothing left mounted).
FILE* OpenTestFile()
{
    static constexpr const char* Disks[4] = {"sda", "sdb", "sdc", "sdd"};
    // Partition 0 means the bare disk name, so the order is sda to sdd, then sda1 to sdd1, and so
    // on up to sdd6: at most 28 mounts.
    for (int partition = 0; partition <= 6; ++partition) {
        for (const char* disk : Disks) {
            const std::string device = partition ? disk + std::to_string(partition) : std::string(disk);
            if (RiloCore_MountPartitionName(device.c_str(), TestMountPoint, "vfat", 0) != RILOCORE_OK) {
                std::printf("failed to mount %s\n", device.c_str());
                continue;
            }
            // Returns with the device still mounted. The caller owns both and must close the
            // stream, then call Unmount.
            if (FILE* file = std::fopen(Kit::ResolvePath(TestFile).c_str(), "r"))
                return file;
            std::printf("file not found\n");
            // Every device uses the same mount point, so it is freed before the next one is tried.
            Unmount();
        }
    }
    return nullptr;
}

// Room for the longest network name (32) and key (64) with their terminators. Only the join needs
// these, so they stay local to WlanTestCheck; the thresholds go to Statics because
// WlanTestConnected reads them in a later command.
struct TestFileData {
    char Ssid[33] = {};
    char Key[65] = {};
};

// Four "name value" pairs in any order: ssid, key, ant_a, ant_b.
bool ReadTestFile(FILE* file, TestFileData& data)
{
    // Exactly four pairs are read and nothing checks for repeats: a name given twice takes
    // another's place, and its last value counts. Values are split at white space, so a network
    // name or key with a space cannot be given.
    for (int pair = 0; pair < 4; ++pair) {
        char name[80] = {};
        char value[80] = {};
        if (std::fscanf(file, "%79s %79s", name, value) != 2) {
            std::printf("File format error %d\n", pair);
            return false;
        }
        if (std::strcmp(name, "ssid") == 0)
            std::snprintf(data.Ssid, sizeof data.Ssid, "%.32s", value);
        else if (std::strcmp(name, "key") == 0)
            std::snprintf(data.Key, sizeof data.Key, "%.64s", value);
        else if (std::strcmp(name, "ant_a") == 0)
            State().rssi_main_th = static_cast<int16_t>(std::atoi(value));
        else if (std::strcmp(name, "ant_b") == 0)
            State().rssi_sub_th = static_cast<int16_t>(std::atoi(value));
        else {
            std::printf("File format error %d\n", pair);
            return false;
        }
    }
    return true;
}

// One pass of "wl phy_rssi_ant": the readings of antennas 0 and 1.
bool ReadSignal(int& main, int& sub)
{
    FILE* answer = CHIP_syscall_popen("wl phy_rssi_ant", "r");
    if (!answer)
        return false;
    char word[80];
    int readings = 0;
    // Points to the output whose number comes next. For "rssi[0] -52 rssi[1] -57" the first label
    // aims it at `main`, -52 is stored there, and then the same happens for `sub`.
    int* next = nullptr;
    // Stops after two numbers; whatever follows in the answer is not read.
    while (readings < 2 && std::fscanf(answer, "%79s", word) == 1) {
        if (next) {
            *next = std::atoi(word);
            next = nullptr;
            ++readings;
        } else if (std::strstr(word, "rssi[0]")) {
            next = &main;
        } else if (std::strstr(word, "rssi[1]")) {
            next = &sub;
        }
    }
    std::fclose(answer);
    // True means that the command could be started. A reading whose label did not appear keeps the
    // value the caller gave it.
    return true;
}

}  // namespace

// Only announces the test and hands a code to the platform, which delivers it later as a new
// command. This command can therefore end with its message instead of holding it back during the
// long work.
Outcome WlanTestStart(FactoryCommandResult* result)
{
    SetResultDisplayMessage(FactoryResultLargeMessage, "WLAN:testing", 0, result);
    DispatchToPlatform(0x40EA43BC);
    SerialMessage("WLAN:testing\r\n");
    return Done;
}

// Checks the module ids, the MAC address and the test file, then asks for the join. Wrong ids, an
// unreadable address or a missing file end it as Failed; an invalid address is only noted as NG.
// On success no message is set here: the report waits in Statics for WlanTestConnected or
// WlanTestFailed to finish and show it.
Outcome WlanTestCheck(FactoryCommandResult* result)
{
    // The report outlives a command, so the lines of an earlier run are dropped first.
    SetWlanReport("");
    std::printf("======== CHECK VID,PID\n");
    if (!ModuleIdsMatch()) {
        BKNI_Sleep(1000);
        SetWlanReport("Check VID,PID:NG\n");
        WlanReportResult(result);
        SerialMessage("Check VID,PID:NG\r\n");
        return Failed;
    }
    SetWlanReport("Check VID,PID:OK\n");
    SerialMessage("Check VID,PID:OK\r\n");

    std::printf("======== CHECK MAC ADDRESS\n");
    char mac[VELK_MAC_TEXT_SIZE] = {};
    // Interface 1 here, while MacWriting and DefaultNetworkAddress work on interface 0.
    if (VELK_LAN_GetMacAddr(1, mac) != VELK_OK) {
        std::printf("failed to Get MAC address\n");
        return Failed;
    }
    // All zeros or all ones is no usable station address. Only the second has letters, hence the
    // comparison that ignores case.
    if (std::strcmp(mac, "00:00:00:00:00:00") == 0 || strcasecmp(mac, "FF:FF:FF:FF:FF:FF") == 0) {
        AppendWlanReport("Check MacAddress:NG\n");
        SerialMessage("Check MacAddress:NG\r\n");
    } else {
        AppendWlanReport("Check MacAddress:OK\n");
        SerialMessage("Check MacAddress:OK\r\n");
    }

    TestFileData data;
    FILE* file = OpenTestFile();
    // The file test comes first, so ReadTestFile never gets a null stream.
    const bool read = file && ReadTestFile(file, data);
    if (file) {
        // Closed before unmounting, because an open file keeps the file system busy.
        std::fclose(file);
        Unmount();
    }
    if (!read) {
        // Replaces the lines gathered so far, so only this one is shown. A file with a format
        // error ends here too.
        SetWlanReport("File Not Found:wlan_test.txt\n");
        SerialMessage("File Not Found:wlan_test.txt\r\n");
        WlanReportResult(result);
        std::printf("USB DATA READ FAILED\n");
        return Failed;
    }
    std::printf("USB DATA READ OK\n");
    std::printf("======== CHECK AP CONNECT\n");
    VelkWlanJoin join {};
    // The sizes are those of the join's fields, so they must not exceed the 33 and 65 bytes of
    // TestFileData. The bytes after the text are zeros.
    std::memcpy(join.Ssid, data.Ssid, sizeof join.Ssid);
    std::memcpy(join.KeyPhrase, data.Key, sizeof join.KeyPhrase);
    // The key was cut to 64 characters, so its length fits the byte.
    join.KeyLength = static_cast<uint8_t>(std::strlen(data.Key));
    join.Security = 4;
    join.KeyIndex = 0;
    // Leaves any current network first, so that the connection tested is the one asked for next.
    VELK_WLAN_QuitNetwork();
    if (const int32_t status = VELK_WLAN_JoinNetwork(&join); status != VELK_OK)
        TraceError("VELK_WLAN_JoinNetwork", status);
    // Set even when the join call reports an error, which is only traced: the verdict comes with a
    // later code, and both handlers ignore theirs until this is 1.
    State().bIsFactoryWLANtest = 1;
    return Done;
}

// Outside a test it leaves the report and the result alone. Clearing the flag at the end makes a
// second such code do nothing.
Outcome WlanTestFailed(FactoryCommandResult* result)
{
    if (!State().bIsFactoryWLANtest)
        return Done;
    AppendWlanReport("AP Connect:NG\n");
    SerialMessage("AP Connect:NG\r\n");
    WlanReportResult(result);
    State().bIsFactoryWLANtest = 0;
    return Done;
}

// Second half of the test: averages ten signal readings, compares them with the thresholds that
// WlanTestCheck stored, leaves the network and shows the full report.
Outcome WlanTestConnected(FactoryCommandResult* result)
{
    Statics& state = State();
    if (!state.bIsFactoryWLANtest)
        return Done;
    SerialMessage("AP Connect:OK\r\n");
    AppendWlanReport("AP Connect:OK\n");
    std::printf("======== CHECK RSSI\n");
    int sumMain = 0;
    int sumSub = 0;
    bool answered = true;
    // Ends at the first pass whose command cannot be started; the averages are then replaced
    // below.
    for (int pass = 0; pass < 10 && answered; ++pass) {
        int main = 0;
        int sub = 0;
        answered = ReadSignal(main, sub);
        sumMain += main;
        sumSub += sub;
    }
    // Division by 10 holds because a loop that broke off has its averages overwritten. It
    // truncates toward zero: a sum of -523 gives -52.
    int16_t antenna0 = static_cast<int16_t>(sumMain / 10);
    int16_t antenna1 = static_cast<int16_t>(sumSub / 10);
    if (!answered) {
        std::printf("  popen failed\n");
        // A weak value in place of a reading: against a threshold of -70, for instance, it gives
        // NG.
        antenna0 = -90;
        antenna1 = -90;
    }
    std::printf("Antenna[0]= %d dbm Antenna[1]= %d dbm \n", antenna0, antenna1);
    // One weak antenna is enough for NG. A reading equal to its threshold passes: with -60 as the
    // limit, -60 is OK and -61 is not.
    const bool weak = antenna0 < state.rssi_main_th || antenna1 < state.rssi_sub_th;
    char report[96];
    std::snprintf(report, sizeof report, "check RSSI: %s\n RSSI Main: %d Sub: %d\n", weak ? "NG" : "OK", antenna0,
                  antenna1);
    AppendWlanReport(report);
    // Same text with the line ends of the serial port. The buffer is reused, so the screen's
    // version must already have been appended.
    std::snprintf(report, sizeof report, "check RSSI:%s\r\nRSSI Main: %d Sub: %d\r\n", weak ? "NG" : "OK", antenna0,
                  antenna1);
    SerialMessage(report);
    std::printf("======== CHECK AP DISCONNECT\n");
    if (VELK_WLAN_QuitNetwork() == VELK_OK) {
        AppendWlanReport("AP Disconnect:OK");
        SerialMessage("AP Disconnect:OK\r\n");
    } else {
        AppendWlanReport("AP Disconnect:NG");
        SerialMessage("AP Disconnect:NG\r\n");
    }
    WlanReportResult(result);
    state.bIsFactoryWLANtest = 0;
    return Done;
}

// Announces the test and leaves the measuring to a later command, in the same way as
// WlanTestStart.
Outcome SpeedTestStart(FactoryCommandResult* result)
{
    SetResultDisplayMessage(FactoryResultLargeMessage, "DLNA:testing", 0x30, result);
    DispatchToPlatform(0x40EE7F81);
    return Done;
}

Outcome SpeedTest(FactoryCommandResult* result)
{
    // Shortened for this measurement only; every path below reaches the call that sets 30 again.
    CHIP_Set_http_timeout(2);
    int32_t first = 0;
    int32_t second = 0;
    int32_t size = 0;
    int32_t speed = 0;
    // Only the size is used further. If the information cannot be had, speed stays 0 and the
    // result reads as a connection failure.
    if (PLIX_PlatformMiscs_GetSpeedTestInfo(&first, &second, &size) == PLIX_OK)
        speed = CHIP_HTTP_Speed(SpeedTestServer, SpeedTestPath, size);
    // The chip library's other HTTP clients keep their usual time-out.
    CHIP_Set_http_timeout(30);
    std::printf("============================ SPEED KB SEC %d\n", speed);
    // Above 24000 is OK, 1 to 24000 is a performance failure, and 0 or less a connection failure;
    // exactly 24000 therefore still fails.
    const char* text = speed > 24000 ? "DLNA:OK" : speed > 0 ? "DLNA:NG(Performance)" : "DLNA:NG(Connection)";
    SetResultDisplayMessage(FactoryResultLargeMessage, text, 0x30, result);
    return Done;
}

Outcome AdcCalibration(FactoryCommandResult* result)
{
    // A failure here is only printed and the calibration still runs; a failure of the next call
    // ends the procedure with NG.
    if (VELK_SetViewMode(0, 1) != VELK_OK)
        std::printf("VELK_SetViewMode QAVE_PROP_VIDEO_VIEW_MODE_FULL\n");
    if (VELK_SetExtOemPathProperty(0, 140, 0) != VELK_OK) {
        std::printf("QAVE_PROP_VIDEO_CALIB_AUTO failed \n");
        SetResultDisplayMessage(FactoryResultLargeMessage, "ADC Adjust : NG", 0x30, result);
        return Done;
    }
    // The zeros lie outside the accepted range, so a value that is never filled in leads to NG.
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    PLIX_GetCustomizedProperty(20, &red);
    PLIX_GetCustomizedProperty(21, &green);
    PLIX_GetCustomizedProperty(22, &blue);
    std::printf(" ADC Calibration Result R %d,G %d,B %d\n", red, green, blue);
    std::printf("QAVE_PROP_VIDEO_CALIB_AUTO OK \n");
    // Both limits are included: 3277 passes, 3276 does not. Red and blue decide the verdict; green
    // is only printed.
    auto within = [](int32_t v) { return v >= 3277 && v <= 4914; };
    SetResultDisplayMessage(FactoryResultLargeMessage,
                            within(red) && within(blue) ? "ADC Adjust : OK"
                                                        : "ADC Adjust : NG! Make sure you are using 100% Colorbar!",
                            0x30, result);
    return Done;
}

Outcome MeasurementModeOn(FactoryCommandResult* result)
{
    int32_t source = 0;
    if (const int32_t status = VELK_GetCurrentSource(0, &source); status != VELK_OK) {
        TraceError("VELK_GetCurrentSource", status);
        return Failed;
    }
    int32_t type = 0;
    if (const int32_t status = VELK_GetSourceType(source, &type); status != VELK_OK) {
        TraceError("VELK_GetSourceType", status);
        return Failed;
    }
    // Leaves before prevSourceId is written, so a source stored by an earlier run is kept.
    if (type == 11) {
        std::printf("Nothing to do\n");
        return Done;
    }
    // Stored before the first setting is changed, because MeasurementModeOff goes back to this
    // source.
    State().prevSourceId = source;
    std::printf("CURRENT SOURCE ID %lu\n", static_cast<unsigned long>(static_cast<uint32_t>(source)));
    const auto run = [](const char* name, int32_t status) {
        if (status != VELK_OK)
            TraceError(name, status);
        return status == VELK_OK;
    };
    // The chain stops at the first step that fails. Steps already done stay in force, and the raw
    // command below is sent only when all five succeeded.
    if (!run("VELK_SetExtOemPathProperty", VELK_SetExtOemPathProperty(0, 122, 18)) ||
        !run("VELK_SetVideoPreset", VELK_SetVideoPreset(0, 4)) || !run("VELK_SetBacklight", VELK_SetBacklight(100)) ||
        !run("VELK_SetDCRBacklight", VELK_SetDCRBacklight(0)) ||
        !run("VELK_SetColorTemperature", VELK_SetColorTemperature(10)))
        return Failed;
    SetResultRawCommand(0xCFA90FFF, result);
    return Done;
}

// Sets back the source only; the picture settings made by MeasurementModeOn are not undone here.
// Without an earlier run of that mode the stored source is still 0. The code is dispatched even
// when the source could not be set.
Outcome MeasurementModeOff(FactoryCommandResult*)
{
    const int32_t source = State().prevSourceId;
    if (const int32_t status = VELK_SetSource(0, source); status != VELK_OK)
        TraceError("VELK_SetSource", status);
    std::printf("SET SOURCE ID %lu\n", static_cast<unsigned long>(static_cast<uint32_t>(source)));
    DispatchToPlatform(0x40EA42BD);
    return Done;
}

// Writes to the console only and leaves the result untouched. A value that cannot be read is
// printed as "-" and the dump goes on.
Outcome StatusDump(FactoryCommandResult*)
{
    auto text = [](const char* name, const char* value) { std::printf("[%25s]:[%10s]\n", name, value); };
    // Takes any getter that fills one int32_t. It prints the value as unsigned, so it suits only
    // settings that do not go below zero.
    auto number = [](const char* name, int32_t (*get)(int32_t*)) {
        int32_t value = 0;
        if (get(&value) == VELK_OK)
            std::printf("[%25s]:[%10lu]\n", name, static_cast<unsigned long>(static_cast<uint32_t>(value)));
        else
            std::printf("[%25s]:[%10s]\n", name, "-");
    };
    text(" MMode", State().bInFactoryMode ? "active" : "not active");
    number("Volume", VELK_GetVolume);

    VelkAudioServiceInfo service {};
    // Service types 2 to 7 count as stereo; any other type, or a failed call, prints an empty
    // field.
    const bool stereo =
        VELK_GetCurrentAudioServiceInfo(0, &service) == VELK_OK && service.Type >= 2 && service.Type <= 7;
    text(" MTS Digital Audio", stereo ? " Stereo" : "");

    int32_t value = 0;
    text("DynamicRangeControl", VELK_GetDolbyDRC(&value) != VELK_OK ? "-" : value ? "On" : "Off");
    static constexpr const char* Decode[3] = {"MONO", "STEREO", "SAP"};
    // `value` is shared by several reads, so the status is tested first; otherwise a number left
    // by an earlier read could be shown. The range test then guards the index.
    text("MTS", VELK_GetPreferredAudioDecodeMode(&value) != VELK_OK || value < 0 || value > 2 ? "-" : Decode[value]);
    static constexpr const char* Spdif[3] = {"PCM", "AUTO", "OFF"};
    text("Optical Output Format",
         VELK_GetSpdifFormat(&value) != VELK_OK || value < 0 || value > 2 ? "-" : Spdif[value]);
    number("Bass", VELK_GetBass);
    number("Treble", VELK_GetTreble);
    // Printed apart from `number` because balance is signed: -5 would come out there as
    // 4294967291.
    if (VELK_GetBalance(&value) == VELK_OK)
        std::printf("[%25s]:[%10ld]\n", "Balance", static_cast<long>(value));
    else
        text("Balance", "-");
    VELK_GetExtOemProperty(36, &value);
    std::printf("[%25s]:[%25s]\n", "Rear Shared Audio", "-");
    VELK_GetExtOemProperty(37, &value);
    std::printf("[%25s]:[%25s]\n", "Side Shared Audio", "-");
    return Done;
}

}  // namespace FactoryCommand
