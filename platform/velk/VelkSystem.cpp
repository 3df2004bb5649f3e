#include "platform/velk/VelkSystem.h"

#include "platform/db/Database.h"
#include "platform/sim/EventBus.h"
#include "platform/sim/VelkEvents.h"
#include "platform/velk/Sealing.h"
#include "platform/velk/Settings.h"

#include <sodium.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using Velk::Tv;

namespace {

void CopyText(char* target, size_t size, const std::string& text)
{
    std::memset(target, 0, size);
    std::memcpy(target, text.data(), std::min(text.size(), size - 1));
}

std::string Bounded(const char* text, size_t limit)
{
    return text ? std::string(text, strnlen(text, limit)) : std::string();
}

// Factory values of the product properties the program reads.
int32_t OemDefault(int32_t id)
{
    switch (id) {
    case 0x12:
        return 0x32;  // model id
    case 0x26:
        return 9;  // series code: the 3D series, with every row of PREFERENCES
    case 0x5F:
        return 317;  // TV-micro version number
    case 0x60:
    case 0x70:
        return 1;  // LEDs on
    case 0x67:
        return 1;  // remote control reception on
    case 0x6B:
        return 2;  // HDMI output 1080p
    default:
        return 0;
    }
}

// The light sensor's automatic brightness, kept per picture mode.
constexpr int32_t LightSensorId = 0x5E;
// The test pattern of a window (a path property).
constexpr int32_t TestPatternPath = 0x7A;
std::string LightSensorKey(int32_t mode)
{
    return "Oem.94." + std::to_string(mode);
}

// The factory curve of the automatic brightness: the backlight level of each
// ambient-light point (0 darkest .. 10 brightest) until one is set, and again
// after a reset, which forgets the set ones.
int32_t DefaultBacklightLevel(int32_t point)
{
    return point >= 0 && point <= 10 ? 30 + 7 * point : 0;
}

// A white-balance value never set: the middle of its range (the menus show
// -15 to +15 as the value itself).
constexpr int32_t WhiteBalanceDefault = 0;

bool IsRecordId(int32_t id)
{
    return id == 0x31 || id == 0x36 || id == 0x37 || id == 0x38;
}

std::string OemKey(const int32_t* record, int32_t id)
{
    return "Oem." + std::to_string(id) + "." + std::to_string(record[0]) + "." + std::to_string(record[1]);
}

// The guide-data service's account, kept in the set's own settings file as
// a real set keeps it in its flash: one text of the login name as
// hexadecimal digits (any byte survives the line format) and the password
// sealed with the set's own key (platform/velk/Sealing.h), never in clear,
// written together so that a failed write keeps the account before it;
// and the line-up as hexadecimal digits. "-" stands for an empty field. A
// factory reset erases them with the other settings.
constexpr const char* GildoAccountKey = "Gildo.Account";
constexpr const char* GildoLineupKey = "Gildo.Lineup";

std::mutex& GildoLock()
{
    static std::mutex* lock = new std::mutex;
    return *lock;
}

std::string Field(const std::string& text)
{
    return text.empty() ? std::string("-") : text;
}

std::string FromField(const std::string& field)
{
    return field == "-" ? std::string() : field;
}

// The account kept: its login name and password; both empty when none is,
// the password empty when it does not open (another set's key).
void KeptGildoAccount(std::string& user, std::string& password)
{
    std::istringstream text(Tv().Text(GildoAccountKey));
    std::string userField, passwordField;
    user.clear();
    password.clear();
    if (!(text >> userField >> passwordField))
        return;
    user = Velk::Unhex(FromField(userField));
    const std::string sealed = FromField(passwordField);
    if (!sealed.empty() && !Velk::OpenHex(sealed, password))
        std::fprintf(stderr, "sim: the kept guide-service password does not open; the set forgets it\n");
}

}  // namespace

namespace Velk {

void SetKeyHeld(int32_t property, bool held)
{
    if (property >= HeldKeyFirst && property <= HeldKeyLast)
        Tv().SetRuntimeValue(HeldKeyName(property), held ? 1 : 0);
}

int32_t BacklightCurveLevel(int32_t preset, int32_t point)
{
    const int32_t record[2] = {preset, point};
    return Tv().Value(OemKey(record, 0x31), DefaultBacklightLevel(point));
}

}  // namespace Velk

extern "C" {

int32_t VELK_GetExtOemProperty(int32_t id, int32_t* value)
{
    Sim::Call call("VELK_GetExtOemProperty", id, value);
    int32_t result = VELK_OK;
    if (call.Run()) {
        if (!value) {
            result = VELK_ERROR_ARGUMENT;
        } else if (id == 0x36) {
            const std::string key = OemKey(value, id);
            for (int32_t i = 0; i < 6; ++i)
                value[2 + i] = Tv().Value(key + "." + std::to_string(i), WhiteBalanceDefault);
        } else if (id == 0x31) {
            value[2] = Velk::BacklightCurveLevel(value[0], value[1]);
        } else if (IsRecordId(id)) {
            result = VELK_ERROR_ARGUMENT;  // write-only records
        } else if (id == LightSensorId) {
            // The picture mode asked for is in the high half.
            const int32_t mode = static_cast<int32_t>(static_cast<uint32_t>(*value) >> 16);
            *value = static_cast<int32_t>(static_cast<uint32_t>(mode) << 16 |
                                          (static_cast<uint32_t>(Tv().Value(LightSensorKey(mode), 0)) & 0xFFFFu));
        } else if (id >= Velk::HeldKeyFirst && id <= Velk::HeldKeyLast) {
            // Whether a remote key is held down lasts only while the set runs.
            *value = Tv().RuntimeValue(Velk::HeldKeyName(id), 0);
        } else {
            *value = Tv().Value("Oem." + std::to_string(id), OemDefault(id));
        }
    }
    call.Out(value);
    return call.Return(result);
}

int32_t VELK_SetExtOemProperty(int32_t id, intptr_t value)
{
    Sim::Call call("VELK_SetExtOemProperty", id, IsRecordId(id) ? int64_t {0} : static_cast<int64_t>(value));
    if (!call.Run())
        return call.Return(VELK_OK);
    if (id == LightSensorId) {
        // One setting per picture mode: mode << 16 | setting.
        const uint32_t word = static_cast<uint32_t>(value);
        if (!Tv().SetValue(LightSensorKey(static_cast<int32_t>(word >> 16)), static_cast<int32_t>(word & 0xFFFFu)))
            return call.Return(VELK_ERROR);
        return call.Return(VELK_OK);
    }
    if (!IsRecordId(id)) {
        if (!Tv().SetValue("Oem." + std::to_string(id), static_cast<int32_t>(value)))
            return call.Return(VELK_ERROR);
        if (id == 0x32)
            Tv().EraseValues([](const std::string& key) { return key.starts_with("Oem.49."); });
        return call.Return(VELK_OK);
    }
    const auto* record = reinterpret_cast<const int32_t*>(value);
    if (!record)
        return call.Return(VELK_ERROR_ARGUMENT);
    // A record's values are written together; what the set cannot write it
    // refuses.
    std::vector<std::pair<std::string, int32_t>> values;
    switch (id) {
    case 0x31:
        values.emplace_back(OemKey(record, id), record[2]);
        break;
    case 0x36:
        for (int32_t i = 0; i < 6; ++i)
            values.emplace_back(OemKey(record, id) + "." + std::to_string(i), record[2 + i]);
        break;
    case 0x37: {
        // Every input of the preset takes the white balance of this one.
        int32_t source[2] = {record[0], record[1]};
        for (const auto& input : Tv().Sources()) {
            int32_t other[2] = {record[0], input.Id};
            for (int32_t i = 0; i < 6; ++i)
                values.emplace_back(OemKey(other, 0x36) + "." + std::to_string(i),
                                    Tv().Value(OemKey(source, 0x36) + "." + std::to_string(i), WhiteBalanceDefault));
        }
        break;
    }
    case 0x38: {
        const std::string prefix = OemKey(record, 0x36) + ".";
        Tv().EraseValues([&prefix](const std::string& key) { return key.starts_with(prefix); });
        break;
    }
    }
    if (!values.empty() && !Tv().SetValues(values))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_GetExtOemPathProperty(int32_t window, int32_t id, int32_t* value)
{
    Sim::Call call("VELK_GetExtOemPathProperty", window, id, value);
    int32_t result = VELK_OK;
    if (call.Run()) {
        if (!value || !Velk::ValidWindow(window))
            result = VELK_ERROR_ARGUMENT;
        else {
            // The values that last only while the set runs are read first.
            const std::string key = "OemPath." + std::to_string(window) + "." + std::to_string(id);
            *value = Tv().RuntimeValue(key, Tv().Value(key, 0));
        }
    }
    call.Out(value);
    return call.Return(result);
}

int32_t VELK_SetExtOemPathProperty(int32_t window, int32_t id, int32_t value)
{
    Sim::Call call("VELK_SetExtOemPathProperty", window, id, value);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!Velk::ValidWindow(window))
        return call.Return(VELK_ERROR_ARGUMENT);
    // Test patterns (0x7A) and the store mode (0x32) last only while the set runs.
    Tv().SetRuntimeValue("OemPath." + std::to_string(window) + "." + std::to_string(id), value);
    if (id != TestPatternPath && id != 0x32 &&
        !Tv().SetValue("OemPath." + std::to_string(window) + "." + std::to_string(id), value))
        return call.Return(VELK_ERROR);
    // A pattern on the main window takes its picture; none gives it back.
    if (id == TestPatternPath && window == 0)
        Tv().ShowTestPattern(value);
    return call.Return(VELK_OK);
}

int32_t VELK_GetFirmwareVersion(char* text)
{
    Sim::Call call("VELK_GetFirmwareVersion", text);
    if (call.Run() && text)
        CopyText(text, VELK_FIRMWARE_TEXT_SIZE, "tavik2.244.22.12-sim");
    call.OutBytes(text, VELK_FIRMWARE_TEXT_SIZE);
    return call.Return(text ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_GetTVMVersion(char* text)
{
    Sim::Call call("VELK_GetTVMVersion", text);
    if (call.Run() && text)
        CopyText(text, VELK_TVM_TEXT_SIZE, "TVM 3.17");
    call.OutBytes(text, VELK_TVM_TEXT_SIZE);
    return call.Return(text ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_NetFlixGetESN(char* text)
{
    Sim::Call call("VELK_NetFlixGetESN", text);
    if (call.Run() && text)
        CopyText(text, VELK_ESN_TEXT_SIZE, "NFXSIM-TVUI2013-000000001");
    call.OutBytes(text, VELK_ESN_TEXT_SIZE);
    return call.Return(text ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_GetWidevineDeviceId(char* text)
{
    Sim::Call call("VELK_GetWidevineDeviceId", text);
    if (call.Run() && text)
        CopyText(text, VELK_WIDEVINE_ID_SIZE, "WVSIM0000000001");
    call.OutBytes(text, VELK_WIDEVINE_ID_SIZE);
    return call.Return(text ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_Reset(int32_t mode)
{
    Sim::Call call("VELK_Reset", mode);
    if (!call.Run())
        return call.Return(VELK_OK);
    Tv().FactoryReset();
    Sim::Database::Statement timers(Sim::Database::Instance(), "DELETE FROM timer");
    Sim::Database::Statement schedule(Sim::Database::Instance(), "DELETE FROM scheduled");
    const bool ok = timers.Execute() && schedule.Execute();
    return call.Return(ok ? VELK_OK : VELK_ERROR);
}

int32_t VELK_ResetAudioVideoProperties(void)
{
    Sim::Call call("VELK_ResetAudioVideoProperties");
    if (!call.Run())
        return call.Return(VELK_OK);
    Tv().EraseValues([](const std::string& key) {
        return key.starts_with("Picture.") || key.starts_with("VideoPreset.") || key.starts_with("ViewMode.") ||
               key == "Volume" || key == "Balance" || key == "Bass" || key == "Treble" || key == "Backlight";
    });
    return call.Return(VELK_OK);
}

int32_t VELK_Set_GILDO_Country_SysType_Lineup(const char* country, const char* system, const char* lineup)
{
    Sim::Call call("VELK_Set_GILDO_Country_SysType_Lineup", Sim::Text {country, VELK_GILDO_TEXT_SIZE},
                   Sim::Text {system, VELK_GILDO_TEXT_SIZE}, Sim::Text {lineup, VELK_GILDO_TEXT_SIZE});
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!country || !system || !lineup)
        return call.Return(VELK_ERROR_ARGUMENT);
    std::lock_guard lock(GildoLock());
    if (!Tv().SetText(GildoLineupKey, Velk::Hex(Bounded(lineup, VELK_GILDO_TEXT_SIZE - 1))))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_Setup_GILDO_Account(const char* user, const char* password)
{
    // Neither the user name nor the password goes to the call log.
    Sim::Call call("VELK_Setup_GILDO_Account");
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!user || !password)
        return call.Return(VELK_ERROR_ARGUMENT);
    std::string kept = Bounded(password, VELK_GILDO_TEXT_SIZE - 1);
    const std::string sealed = kept.empty() ? std::string() : Velk::SealToHex(kept);
    const bool sealedAll = kept.empty() || !sealed.empty();
    sodium_memzero(kept.data(), kept.size());
    std::lock_guard lock(GildoLock());
    if (!sealedAll || !Tv().SetText(GildoAccountKey,
                                    Field(Velk::Hex(Bounded(user, VELK_GILDO_TEXT_SIZE - 1))) + " " + Field(sealed))) {
        std::fprintf(stderr, "sim: the guide-service account cannot be kept\n");
        return call.Return(VELK_ERROR);
    }
    return call.Return(VELK_OK);
}

int32_t VELK_Check_GILDO_Account(void)
{
    Sim::Call call("VELK_Check_GILDO_Account");
    if (!call.Run())
        return call.Return(VELK_OK);
    bool accepted;
    {
        std::lock_guard lock(GildoLock());
        // The simulated service accepts any account with a name and a
        // password of at least four characters.
        std::string user, password;
        KeptGildoAccount(user, password);
        accepted = !user.empty() && password.size() >= 4;
        sodium_memzero(password.data(), password.size());
    }
    // The check's answer is negative when the service refuses the account.
    Sim::PayloadWriter writer;
    writer.Word(accepted ? 0 : -1);
    Sim::EventBus::Instance().Post(VelkEvent::CheckGildoAccount, writer.Take(), 500);
    return call.Return(accepted ? VELK_OK : VELK_ERROR);
}

int32_t VELK_Get_GILDO_Password(int32_t which, char* user, char* password)
{
    Sim::Call call("VELK_Get_GILDO_Password", which, user, password);
    if (call.Run() && user && password) {
        std::lock_guard lock(GildoLock());
        std::string keptUser, keptPassword;
        KeptGildoAccount(keptUser, keptPassword);
        CopyText(user, VELK_GILDO_TEXT_SIZE, keptUser);
        CopyText(password, VELK_GILDO_TEXT_SIZE, keptPassword);
        sodium_memzero(keptPassword.data(), keptPassword.size());
    }
    call.OutBytes(user, VELK_GILDO_TEXT_SIZE);
    call.OutBytes(password, VELK_GILDO_TEXT_SIZE);
    return call.Return(user && password ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_Get_GILDO_Lineup(int32_t which, char* lineup)
{
    Sim::Call call("VELK_Get_GILDO_Lineup", which, lineup);
    if (call.Run() && lineup) {
        std::lock_guard lock(GildoLock());
        CopyText(lineup, VELK_GILDO_TEXT_SIZE, Velk::Unhex(Tv().Text(GildoLineupKey)));
    }
    call.OutBytes(lineup, VELK_GILDO_TEXT_SIZE);
    return call.Return(lineup ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_Set_EPG_Selection(int32_t value)
{
    Sim::Call call("VELK_Set_EPG_Selection", value);
    if (call.Run() && !Tv().SetValue("EpgSelection", value))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_Get_EPG_Selection(int32_t* value)
{
    Sim::Call call("VELK_Get_EPG_Selection", value);
    if (call.Run() && value)
        *value = Tv().Value("EpgSelection", 0);
    call.Out(value);
    return call.Return(value ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_Get_Forward_Skip_Time(int32_t* seconds)
{
    Sim::Call call("VELK_Get_Forward_Skip_Time", seconds);
    if (call.Run() && seconds)
        *seconds = Tv().Value("SkipForward", 30);
    call.Out(seconds);
    return call.Return(seconds ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_Get_Backward_Skip_Time(int32_t* seconds)
{
    Sim::Call call("VELK_Get_Backward_Skip_Time", seconds);
    if (call.Run() && seconds)
        *seconds = Tv().Value("SkipBackward", 30);
    call.Out(seconds);
    return call.Return(seconds ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_Set_Forward_Skip_Time(int32_t seconds)
{
    Sim::Call call("VELK_Set_Forward_Skip_Time", seconds);
    if (call.Run() && !Tv().SetValue("SkipForward", seconds))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_Set_Backward_Skip_Time(int32_t seconds)
{
    Sim::Call call("VELK_Set_Backward_Skip_Time", seconds);
    if (call.Run() && !Tv().SetValue("SkipBackward", seconds))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}
}
