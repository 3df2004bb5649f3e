// Service and factory operations of the settings object: the register
// table's change notices, the service UART, model and factory status
// readers, the key-held test, the output-mode switch and the update reboot.

#include "facade/ruziriv/WrapperServiceOperations.h"

#include "core/agent/MessageAgent.h"
#include "core/events/MiddlewareEvents.h"
#include "core/store/SimpleFileReader.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/ruziriv/FactoryServices.h"
#include "facade/wrapper/AnsiText.h"
#include "facade/wrapper/MiddlewareWrites.h"
#include "kit/core/KeyCodes.h"
#include "platform/narb/Narb.h"
#include "platform/plix/Plix.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace RuziRiv {

namespace {

using RegisterText = ::Wrapper::AnsiText<128>;
// A service UART line: the text, CR LF and the terminator in 256 bytes.
using UartText = ::Wrapper::AnsiText<256>;

constexpr int32_t ProductPropertyADCCalibration = 0x0C;
constexpr int32_t ProductPropertyModelId = 0x12;
constexpr int32_t ProductPropertyFactoryTestFirst = 0x43;
constexpr int32_t ProductPropertyFactoryTestLast = 0x4B;
constexpr int32_t ProductPropertyTvmVersion = 0x5F;
constexpr int32_t ProductPropertyOutputMode = 0x6B;

constexpr int32_t StandbyReasonUpdateReboot = 7;
// The panel type whose model information carries no name of its own.
constexpr int32_t PanelTypeUnnamed = 6;
constexpr const char* DefaultModelName = "TAVIK2";

// The preset is what the caller gets when the middleware call leaves the value untouched, so a
// reader that passes none then answers 0. The result code of the call is not passed on.
int32_t ReadOemProperty(int32_t id, int32_t preset = 0)
{
    int32_t value = preset;
    VELK_GetExtOemProperty(id, &value);
    return value;
}

}  // namespace

// ---- Register table -------------------------------------------------------------

void WrapperServiceOperations::RegisterTableChangeNotify(const Kit::String& key, bool on)
{
    Kit::Trace("Register table change notify");
    const RegisterText name(key);
    if (on)
        NARB_RegisterTableRegisterValueChangeNotice(name.Get(), 1);
    else
        NARB_RegisterTableUnregisterValueChangeNotice(name.Get(), 1);
}

// ---- Service UART ---------------------------------------------------------------

void WrapperServiceOperations::OpenUART(bool open)
{
    // With no factory services bound, both opening and closing do nothing.
    FactoryServices* factory = BoundFactoryServices();
    if (!factory)
        return;
    if (open)
        factory->OpenServicePort();
    else
        factory->CloseServicePort();
}

void WrapperServiceOperations::PrintEwString(const Kit::String& text)
{
    if (text.IsEmpty())
        return;
    std::string line = text.ToAnsi();
    // Three bytes are held back, two for CR LF and one for the terminator. A text of 300
    // characters is cut to 253, becomes 255 with the line end and fills the 256 bytes with its
    // terminator. The cut has to come before the line end is added, or a long line would lose its
    // CR LF.
    line.resize(std::min(line.size(), UartText::Capacity() - 3));
    line += "\r\n";
    const UartText buffer(line);
    if (FactoryServices* factory = BoundFactoryServices())
        factory->PrintServicePort(buffer.Get());
}

// ---- Model and factory status -----------------------------------------------------

ModelInfo* WrapperServiceOperations::GetModelInfo()
{
    // The record starts zeroed, so a field the platform call does not fill reads as 0 or as an
    // empty text.
    PlixModelInfo record {};
    PLIX_GetModelInfo(&record);
    auto* info = Kit::New<ModelInfo>();
    info->ModelWord = record.ModelWord;
    // The panel type decides first: for the unnamed type whatever stands in the record's name
    // field is ignored. Otherwise strnlen stops at the end of the field, so a name that fills it
    // without a terminator is not read past its end. The two texts below are bounded the same way.
    info->ModelName = record.PanelType == PanelTypeUnnamed
                          ? Kit::String(DefaultModelName)
                          : Kit::String::FromAnsi(
                                std::string_view(record.ModelName, strnlen(record.ModelName, sizeof record.ModelName)));
    info->ModelText1 = Kit::String::FromAnsi(
        std::string_view(record.SeriesText, strnlen(record.SeriesText, sizeof record.SeriesText)));
    info->PanelType = record.PanelType;
    info->ModelText2 = Kit::String::FromAnsi(
        std::string_view(record.SerialText, strnlen(record.SerialText, sizeof record.SerialText)));
    return info;
}

int32_t WrapperServiceOperations::GetTVModelID()
{
    return ReadOemProperty(ProductPropertyModelId);
}

int32_t WrapperServiceOperations::GetTvmVersion()
{
    // Only the low byte is the answer: a property value of 0x1234 gives 0x34.
    return ReadOemProperty(ProductPropertyTvmVersion) & 0xFF;
}

int32_t WrapperServiceOperations::GetADCCalibResult(int32_t x)
{
    // The argument is the preset and not a selector: it comes back as the result when the property
    // call stores nothing.
    return ReadOemProperty(ProductPropertyADCCalibration, x);
}

Kit::String WrapperServiceOperations::Get3DE2PROMVersion()
{
    // The call gets an eight-byte buffer, of which the first three bytes make the text: 1, 2 and 3
    // give "1 2 3". The longest result, "255 255 255", is 11 characters and fits the 16. A failed
    // call gives an empty string.
    uint8_t record[8] = {};
    if (PLIX_frc_get_firmware_versionRC(record, 0) != PLIX_OK) {
        std::printf("Error PLIX_frc_get_firmware_versionRC\n");
        return {};
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d %d %d", record[0], record[1], record[2]);
    std::printf("%s\n", text);
    return Kit::String(text);
}

Kit::String WrapperServiceOperations::GetFactoryTestStatus()
{
    uint32_t sum = 0;
    // Both ends of the range are included. The sum is unsigned and cut to 16 bits at each step, so
    // it wraps instead of overflowing: 0xFFFF plus 2 gives 0x0001, shown as "0x0001H".
    for (int32_t id = ProductPropertyFactoryTestFirst; id <= ProductPropertyFactoryTestLast; ++id)
        sum = (sum + static_cast<uint32_t>(ReadOemProperty(id))) & 0xFFFF;
    char text[16];
    std::snprintf(text, sizeof text, "0x%04xH", unsigned(sum));
    return Kit::String(text);
}

int32_t WrapperServiceOperations::GetPowerOnTime()
{
    int32_t hours = 0;
    VELK_GetPowerOnTime(&hours);
    char line[64];
    std::snprintf(line, sizeof line, "*******  Power On Time is %d hours!", int(hours));
    Kit::Trace(line);
    return hours;
}

void WrapperServiceOperations::FactoryExitMMode()
{
    if (FactoryServices* factory = BoundFactoryServices())
        factory->ExitMMode();
}

bool WrapperServiceOperations::GetKeyHeld(int32_t keyCode)
{
    int32_t property = 0;
    // Only the low 16 bits select the key, so bits set above them do not hinder a match. A key
    // other than these three answers false without a property read.
    switch (keyCode & 0xFFFF) {
    case Core::KEY_MUTE:
        property = 0x33;
        break;
    case Core::KEY_OK:
        property = 0x34;
        break;
    case Core::KEY_INFO:
        property = 0x35;
        break;
    default:
        return false;
    }
    // Exactly 1 counts as held; any other value, also the 0 of a property that could not be read,
    // does not.
    return ReadOemProperty(property) == 1;
}

void WrapperServiceOperations::SwitchOutputMode()
{
    // Mode 1 steps to 2, and 2 would step to 3 and so returns to 1. A property that reads 0 also
    // becomes 1. The new mode is stored before the message goes out, so a receiver that reads the
    // property finds the new value.
    int32_t mode = ReadOemProperty(ProductPropertyOutputMode) + 1;
    if (mode >= 3)
        mode = 1;
    VELK_SetExtOemProperty(ProductPropertyOutputMode, mode);
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_SET_VIDEO_PREVIEW_WINDOW),
                                          nullptr);
}

void WrapperServiceOperations::UpdateReboot()
{
    // Nothing is restarted here: the reason in the standby event is what tells its listeners about
    // the update. Without a root the event goes nowhere.
    auto* standby = Kit::New<Events::VELK_EVENT_STANDBY>();
    standby->Reason = StandbyReasonUpdateReboot;
    if (Facade_.Root)
        Facade_.Root->DispatchEvent(standby);
}

bool WrapperServiceOperations::IsHDMIAvMuted()
{
    Kit::Trace("is av muted");
    return false;
}

Kit::String WrapperServiceOperations::ReadFromFile(const Kit::String& path)
{
    return Kit::String::FromAnsi(LoadStringFromFile(path.ToAnsi()));
}

}  // namespace RuziRiv
