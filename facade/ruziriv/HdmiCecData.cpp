/*
 * Keeps a packed list of the connected CEC devices and passes the link's switches to and from the
 * middleware. InitDevList asks for one logical address after another and fills Devices and Count;
 * the counts and lookups per input and the audio device check then read that list, so they show
 * the state of the last walk. The lookups by logical address and by current input ask the
 * middleware afresh and build a new record on each call. The settings bypass the list and go
 * straight to the middleware, by property number or through a call of their own.
 */
#include "facade/ruziriv/HdmiCecData.h"

#include "facade/wrapper/MiddlewareWrites.h"
#include "kit/core/KeyCodes.h"
#include "resources/strings/Strings.h"

#include <cstring>
#include <string_view>

namespace RuziRiv {

namespace {

// The middleware's numbers of the CEC properties used here.
enum CecProperty : int32_t {
    DeckControl = 8,
    AudioControl = 9,
    AudioStatus = 11,
    ArcRequest = 16,
    ArcStatus = 17,
    Discovery = 18,
    UserControl = 19,
};

// Device types by logical address 0 to 15.
constexpr int32_t DeviceTypes[16] = {0, 1, 1, 3, 2, 4, 3, 3, 2, 1, 3, 2, 0, 0, 0, 0};

// Default labels by logical address 0 to 14: a word and a literal suffix.
struct DefaultLabel {
    const Resources::StringConstant* Word;
    const char* Suffix;
};
// The words are held by address, so the text is looked up in the language current at the call.
// Address 9 gives the recorder word followed by " 3".
const DefaultLabel DefaultLabels[15] = {
    {&Strings::SID_TV, ""},         {&Strings::SID_RECORDER, " 1"}, {&Strings::SID_RECORDER, " 2"},
    {&Strings::SID_TUNER, " 1"},    {&Strings::SID_PLAYER, " 1"},   {&Strings::SID_AUDIOSYSTEM, ""},
    {&Strings::SID_TUNER, " 2"},    {&Strings::SID_TUNER, " 3"},    {&Strings::SID_PLAYER, " 2"},
    {&Strings::SID_RECORDER, " 3"}, {&Strings::SID_TUNER, " 4"},    {&Strings::SID_PLAYER, " 3"},
    {&Strings::SID_RESERVED, " 1"}, {&Strings::SID_RESERVED, " 2"}, {&Strings::SID_UNKNOWN, ""},
};

// The deck command of a remote key; play for any key without one.
int32_t DeckOperand(int32_t keyCode)
{
    switch (keyCode) {
    case Core::KEY_PREVIOUS:
        return 2;
    case Core::KEY_NEXT:
        return 1;
    case Core::KEY_PAUSE:
        return 0x25;
    case Core::KEY_STOP:
        return 3;
    case Core::KEY_REWIND:
        return 9;
    case Core::KEY_FAST_FORWARD:
        return 5;
    default:
        return 0x24;
    }
}

// A device record as the list keeps it; the name is read within its field
// and an empty one is replaced by the default label of the address.
Structures::CECDeviceInfo* NewDeviceInfo(const VelkCecDevice& record)
{
    auto* info = Kit::New<Structures::CECDeviceInfo>();
    info->Present = record.Present != 0;
    info->Connected = record.Connected != 0;
    info->LogicalAddress = record.Logical;
    // A name that fills its whole field may have no terminating zero, so the length is capped at
    // the field size.
    info->Name = Kit::String::FromAnsi(std::string_view(record.Name, ::strnlen(record.Name, sizeof record.Name)));
    if (info->Name.IsEmpty())
        info->Name = HdmiCecData::GetCECDeviceDefaultLabel(record.Logical);
    info->Source = record.Source;
    // The size is that of the destination, so the record's field must be at least as long.
    std::memcpy(info->PhysicalAddress, record.Physical, sizeof info->PhysicalAddress);
    return info;
}

bool GetFlag(int32_t (*get)(int32_t, uint8_t*), int32_t property)
{
    // Starts at 0 and the call's result code is not looked at: a call that fails without writing a
    // value reads as false.
    uint8_t value = 0;
    get(property, &value);
    return value != 0;
}

// The counterpart of GetFlag for calls that take no property number and write a signed byte.
bool GetSwitch(int32_t (*get)(int8_t*))
{
    int8_t value = 0;
    get(&value);
    return value != 0;
}

}  // namespace

// ---- Device list ------------------------------------------------------------------

void HdmiCecData::InitDevList()
{
    // Count is both the number found and the next free slot: with devices at addresses 4 and 5
    // only, they land in slots 0 and 1 and Count ends at 2.
    Count = 0;
    // Walks never pass the slots, whatever the limit says.
    const int32_t limit = Limit < Slots ? Limit : Slots;
    // Address 0, labelled as the TV, is left out. A Limit of 1 or less lists nothing and empties
    // every slot.
    for (int32_t logical = 1; logical < limit; ++logical) {
        Structures::CECDeviceInfo* device = GetDevInfoByLogic(logical);
        if (device->Connected)
            Devices.Set(Count++, device);
    }
    // The slots not filled now held devices of an earlier walk.
    for (int32_t slot = Count; slot < Slots; ++slot)
        Devices.Set(slot, nullptr);
}

Structures::CECDeviceInfo* HdmiCecData::GetDevInfoByLogic(int32_t logical)
{
    VelkCecDevice record {};
    // A failed call may have written part of the record, so it is cleared. The caller still gets
    // an object, marked not connected; InitDevList relies on that, as it reads Connected without a
    // null check.
    if (VELK_GetCecDevInfo(logical & 0xFF, &record) != 0)
        record = VelkCecDevice {};
    return NewDeviceInfo(record);
}

Structures::CECDeviceInfo* HdmiCecData::GetCurrDevInfoBySrcId(int32_t source)
{
    VelkCecDevice record {};
    VELK_HdmiCecRetrieveSrcInfo(source, &record);
    Structures::CECDeviceInfo* info = NewDeviceInfo(record);
    // Present and Source come from the question, not the answer, so they are set even if the call
    // found nothing. Connected alone tells whether a device is there.
    info->Present = true;
    info->Source = source;
    return info;
}

Structures::CECDeviceInfo* HdmiCecData::IsCecDeviceConnected(int32_t source)
{
    int32_t type = 0;
    VELK_GetSourceType(source, &type);
    // The cheap refusals come first: an input of another type, or a link that is off, never leads
    // to a device query.
    if (type != VELK_SOURCE_TYPE_AV_HDMI && type != VELK_SOURCE_TYPE_AV_DVI)
        return nullptr;
    if (!GetHdmiCecStatus())
        return nullptr;
    Structures::CECDeviceInfo* info = GetCurrDevInfoBySrcId(source);
    return info->Connected ? info : nullptr;
}

int32_t HdmiCecData::GetDevNumBySrcId(int32_t source)
{
    int32_t count = 0;
    // All slots can be walked whatever Count is, because InitDevList empties those it did not
    // fill.
    for (int32_t slot = 0; slot < Slots; ++slot)
        if (Structures::CECDeviceInfo* device = Devices.At(slot);
            device && device->Connected && device->Source == source)
            ++count;
    return count;
}

Structures::CECDeviceInfo* HdmiCecData::GetDevInfoBySrcId(int32_t source, int32_t n)
{
    if (n < 0)
        return nullptr;
    // n counts from 0 and goes down only on a matching device: with matches in slots 1 and 4, n =
    // 1 passes slot 1 and answers slot 4.
    for (int32_t slot = 0; slot < Slots; ++slot)
        if (Structures::CECDeviceInfo* device = Devices.At(slot);
            device && device->Connected && device->Source == source)
            if (n-- == 0)
                return device;
    return nullptr;
}

bool HdmiCecData::IsAudioDeviceConnected()
{
    const int32_t count = Count < Slots ? Count : Slots;
    // Type 4 stands in the type table at address 5 only, so this finds a listed device at that
    // address.
    for (int32_t slot = 0; slot < count; ++slot)
        if (Structures::CECDeviceInfo* device = Devices.At(slot);
            device && device->Connected && GetCECDevTypeByLogic(device->LogicalAddress) == 4)
            return true;
    return false;
}

int32_t HdmiCecData::GetCECDevTypeByLogic(int32_t logical)
{
    // The mask keeps the index from being negative: -1 becomes 255, which is past the table and
    // answers 0.
    const int32_t address = logical & 0xFF;
    return address < 16 ? DeviceTypes[address] : 0;
}

Kit::String HdmiCecData::GetCECDeviceDefaultLabel(int32_t logical)
{
    // The bound is 15, not 16: the label table has no entry for address 15, so a nameless device
    // there keeps an empty name.
    if (logical < 0 || logical >= 15)
        return {};
    const DefaultLabel& label = DefaultLabels[logical];
    return Kit::String(label.Word->Get(Kit::GetLanguage())) + Kit::String(label.Suffix);
}

// ---- Controls ---------------------------------------------------------------------

bool HdmiCecData::GetHdmiCecStatus()
{
    return GetSwitch(VELK_GetHdmiCec);
}

void HdmiCecData::SetHdmiCecStatus(bool on)
{
    VELK_SetHdmiCec(on ? 1 : 0);
}

bool HdmiCecData::GetHdmiCecAudioControl()
{
    return GetFlag(VELK_HdmiCec_Get, AudioControl);
}

bool HdmiCecData::GetQuickHdmiCecAudioControl()
{
    return GetFlag(VELK_HdmiCec_GetQuick, AudioControl);
}

void HdmiCecData::SetHdmiCecAudioControl(bool on)
{
    VELK_HdmiCec_Set(AudioControl, on ? 1 : 0);
}

void HdmiCecData::SetQuickHdmiCecAudioControl(bool on)
{
    VELK_HdmiCec_SetQuick(AudioControl, on ? 1 : 0);
}

bool HdmiCecData::GetCecAudioStatus()
{
    return GetFlag(VELK_HdmiCec_Get, AudioStatus);
}

bool HdmiCecData::GetQuickCecAudioStatus()
{
    return GetFlag(VELK_HdmiCec_GetQuick, AudioStatus);
}

void HdmiCecData::SetCecArcReq(bool on)
{
    VELK_HdmiCec_Set(ArcRequest, on ? 1 : 0);
}

void HdmiCecData::SetQuickCecArcReq(bool on)
{
    VELK_HdmiCec_SetQuick(ArcRequest, on ? 1 : 0);
}

int32_t HdmiCecData::GetCecArcStatus()
{
    uint8_t value = 0;
    VELK_HdmiCec_Get(ArcStatus, &value);
    // The byte is read back as signed, so 0xFF answers -1 while 1 stays 1.
    return static_cast<int8_t>(value);
}

void HdmiCecData::StartDiscovery()
{
    Kit::Trace("Start HDMI CEC discovery");
    VELK_HdmiCec_Set(Discovery, 0);
}

void HdmiCecData::SetCecUserControl(int32_t key)
{
    Kit::Trace("Set HDMI CEC User Control");
    // The value goes out unchanged, unlike in SetCecDeckControl, which translates it first.
    VELK_HdmiCec_Set(UserControl, key);
}

void HdmiCecData::SetCecDeckControl(int32_t keyCode)
{
    Kit::Trace("Set HDMI CEC Deck Control Command");
    // The middleware gets the deck command, not the key code: KEY_STOP sends 3, and a key without
    // a case sends 0x24.
    VELK_HdmiCec_Set(DeckControl, DeckOperand(keyCode));
}

void HdmiCecData::SetHdmiCecAddr(int32_t input, int32_t logical)
{
    Kit::Trace("Set HDMI", input, "CEC Logic Addr", logical);
    // Only the low byte is sent, while the trace above shows the number as it was given.
    VELK_HdmiCecSetAddr(input, static_cast<uint8_t>(logical & 0xFF));
}

void HdmiCecData::SetHdmiCecAddrEx(int32_t input, int32_t logical, int32_t extra)
{
    Kit::Trace("Set HDMI", input, "CEC Logic Addr", logical);
    // The extra value is passed on as it is and does not appear in the trace.
    VELK_HdmiCecSetAddrEx(input, static_cast<uint8_t>(logical & 0xFF), extra);
}

bool HdmiCecData::HdmiCecDevAutoPowerOffIsEnabled()
{
    return GetSwitch(VELK_HdmiCecDevAutoPowerOffIsEnabled);
}

bool HdmiCecData::HdmiCecTvAutoPowerOnIsEnabled()
{
    return GetSwitch(VELK_HdmiCecTvAutoPowerOnIsEnabled);
}

void HdmiCecData::HdmiCecEnableDevAutoPowerOff(bool on)
{
    VELK_HdmiCecEnableDevAutoPowerOff(on ? 1 : 0);
}

void HdmiCecData::HdmiCecEnableTvAutoPowerOn(bool on)
{
    VELK_HdmiCecEnableTvAutoPowerOn(on ? 1 : 0);
}

}  // namespace RuziRiv
