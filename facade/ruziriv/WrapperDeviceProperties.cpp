// Sound, caption, input, rating-block, playback, recording, network and
// HDMI-CEC properties of the settings object: each reads its middleware value
// (or the HDMI-CEC data, the LAN configuration, the media layer) and keeps it
// in its cache, and each setter stores the cache, then applies.

#include "facade/ruziriv/Wrapper.h"

#include "facade/wrapper/MiddlewareWrites.h"

#include <cstdio>

namespace RuziRiv {

namespace {

// The playback skip steps: index 0 20 s, 1 30 s, 2 60 s, 3 120 s.
constexpr int32_t SkipSeconds[] = {20, 30, 60, 120};

// Turns the seconds the middleware holds into the index the property uses, the inverse of
// SkipSecondsOf. For instance 60 gives 2 and 120 gives 3.
int32_t SkipIndex(int32_t seconds)
{
    // Index 0 needs no test of its own, since the fall-through below answers it for 20 as well as
    // for a length the table lacks, such as 45.
    for (int32_t index = 1; index < 4; ++index)
        if (SkipSeconds[index] == seconds)
            return index;
    return 0;
}

// The bounds are checked before the table is read, so an index outside 0 to 3 gives the first
// step: 3 gives 120 s, while 4 or -1 gives 20 s.
int32_t SkipSecondsOf(int32_t index)
{
    return index >= 1 && index < 4 ? SkipSeconds[index] : SkipSeconds[0];
}

// The HDMI-CEC amplifier's controls.
constexpr int32_t CecAmplifierVolume = 12;
constexpr int32_t CecAmplifierMute = 13;
// The parental-lock mask bit of the rating block.
constexpr uint8_t RatingBlockBit = 0x02;

// Caption render states of the base.
constexpr int32_t CaptionsOn = 1;
constexpr int32_t CaptionsOff = 2;

// Sets the state only when it isn't on yet, so choosing another caption service while captions are
// showing doesn't set the state a second time.
void TurnCaptionsOn(Wrapper& settings)
{
    if (settings.GetCCState() != CaptionsOn)
        settings.SetCCState(CaptionsOn);
}

// One address of the LAN configuration, four octets, the first one on top.
using AddressField = uint8_t (Structures::IF_Configuration::*)[4];

// Refreshes `field` from the current LAN configuration and returns it. With no configuration the
// field is left alone, so the caller gets the value last read or set.
int32_t ReadAddress(Wrapper& settings, AddressField address, int32_t& field)
{
    if (const Structures::IF_Configuration* config = settings.NetworkSetup->CurrentIfConfig) {
        const uint8_t* octets = config->*address;
        // The octets are widened to unsigned before shifting, because a first octet of 128 or more
        // would reach the sign bit of an int. Octets 1, 2, 3, 4 give 0x01020304; a first octet of
        // 128 or more makes the returned int32_t negative, with the same bits.
        field = static_cast<int32_t>((uint32_t(octets[0]) << 24) | (uint32_t(octets[1]) << 16) |
                                     (uint32_t(octets[2]) << 8) | uint32_t(octets[3]));
    }
    return field;
}

// Hands over the whole configuration, not just the changed field, for the LAN device that the
// network type selects at the time of the call.
void ApplyIfConfig(Wrapper& settings, Structures::IF_Configuration* config)
{
    settings.NetworkSetup->LAN_SetIfConfig(settings.GetCurrentLanDevId(), config);
}

// The counterpart of ReadAddress: caches the value, writes its octets into the current
// configuration in place and applies that at once. Setting an address and then a mask therefore
// applies the configuration twice.
void WriteAddress(Wrapper& settings, AddressField address, int32_t& field, int32_t value)
{
    field = value;
    // Without a current configuration the value stays in the cache only, and the getter goes on
    // answering it until a configuration is there to read from.
    Structures::IF_Configuration* config = settings.NetworkSetup->CurrentIfConfig;
    if (!config)
        return;
    const auto word = static_cast<uint32_t>(value);
    // The shifts run 24, 16, 8, 0, so the top byte lands in octet 0, the order ReadAddress
    // expects. 0x01020304 is stored as 1, 2, 3, 4.
    for (int octet = 0; octet < 4; ++octet)
        (config->*address)[octet] = static_cast<uint8_t>(word >> (24 - 8 * octet));
    ApplyIfConfig(settings, config);
}

}  // namespace

// ---- Sound ------------------------------------------------------------------------

void Wrapper::OnSetVolume(int32_t value)
{
    // A volume change is heard: the sound comes back first.
    if (::Wrapper::Wrapper::OnGetMute() != 0)
        OnSetMute(0);
    ::Wrapper::Wrapper::OnSetVolume(value);
}

void Wrapper::OnSetMute(int32_t value)
{
    ::Wrapper::Wrapper::OnSetMute(value);
}

int32_t Wrapper::OnGetMute()
{
    return ::Wrapper::Wrapper::OnGetMute();
}

int32_t Wrapper::OnGetDigitalAudioOutput()
{
    DigitalAudioOutput = GetSpdifFormat();
    return DigitalAudioOutput;
}

void Wrapper::OnSetDigitalAudioOutput(int32_t value)
{
    DigitalAudioOutput = value;
    SetSpdifFormat(value);
}

// Bass boost (0 to 2) and voice enhancement (0, 1) share one equalizer
// preset: 2 x bass boost + voice enhancement.
int32_t Wrapper::OnGetDynamicBassBoost()
{
    const int32_t preset = GetEqualizerPreset();
    // Halving the preset gives the boost: 2 and 3 mean 1, 4 and 5 mean 2. Presets 0 and 1, and
    // numbers outside the scheme, read as no boost.
    DynamicBassBoost = preset == 2 || preset == 3 ? 1 : preset == 4 || preset == 5 ? 2 : 0;
    return DynamicBassBoost;
}

// Changes the boost and carries the voice enhancement over into the new preset. A boost of 2 with
// voice enhancement on gives 2 * 2 + 1 = 5.
void Wrapper::OnSetDynamicBassBoost(int32_t value)
{
    DynamicBassBoost = value;
    // Has to be read before the preset is written, since it is derived from that same preset. The
    // call also refreshes the VoiceEnhancement cache.
    const int32_t voice = OnGetVoiceEnhancement();
    // A boost outside 0 to 2 selects preset 0, which turns the voice enhancement off too.
    const int32_t preset = value >= 0 && value <= 2 ? 2 * value + (voice == 1 ? 1 : 0) : 0;
    SetEqualizerPreset(preset);
}

int32_t Wrapper::OnGetVoiceEnhancement()
{
    const int32_t preset = GetEqualizerPreset();
    VoiceEnhancement = preset == 0 || preset == 2 || preset == 4 ? 0 : 1;
    return VoiceEnhancement;
}

// Mirrors OnSetDynamicBassBoost: the boost is taken from the preset still in force, then both go
// back as one number. With preset 2 (boost 1), a value of 1 gives preset 3. A value other than 0
// or 1 selects preset 0 and so drops the boost as well.
void Wrapper::OnSetVoiceEnhancement(int32_t value)
{
    VoiceEnhancement = value;
    const int32_t bass = OnGetDynamicBassBoost();
    const bool valid = (value == 0 || value == 1) && bass >= 0 && bass <= 2;
    SetEqualizerPreset(valid ? 2 * bass + value : 0);
}

int32_t Wrapper::OnGetDynamicRangeControl()
{
    int32_t value = 0;
    VELK_GetDolbyDRC(&value);
    return value != 0 ? 1 : 0;
}

void Wrapper::OnSetDynamicRangeControl(int32_t value)
{
    // The cache takes the requested value before the middleware is asked, and a failure is only
    // printed, so the cache can differ from what the getter reads back.
    DynamicRangeControl = value;
    if (const int32_t result = VELK_SetDolbyDRC(value != 0 ? 1 : 0); result != 0)
        std::printf("\n******** VELK_SetDolbyDRC failed with result code %d\n", static_cast<int>(result));
}

int32_t Wrapper::OnGetMTSKey()
{
    return GetAudioDecodeMode();
}

void Wrapper::OnSetMTSKey(int32_t value)
{
    MTSKey = value;
    SetAudioDecodeMode(value);
}

int32_t Wrapper::OnGetMTSKeyDigital()
{
    return GetCurrentAudioIndex();
}

void Wrapper::OnSetMTSKeyDigital(int32_t value)
{
    MTSKeyDigital = value;
    SetAudioService(value);
}

// ---- Antenna or cable, picture-in-picture, channel --------------------------------------

void Wrapper::OnSetAntCableIn(int32_t value)
{
    // Has to come before the base setter: the argument is worked out from the medium held until
    // now, not from `value`.
    History->DeleteRFChannelHistory(AntCableIn == 1);
    ::Wrapper::Wrapper::OnSetAntCableIn(value);
    // Runs last, once the base setter has been given the new medium.
    CableOnOffTuning();
}

int32_t Wrapper::OnGetPipMode()
{
    PipMode = GetPIPState();
    return PipMode;
}

void Wrapper::OnSetPipMode(int32_t value)
{
    PipMode = value;
    SetPIP(value);
}

int32_t Wrapper::OnGetPipAudio()
{
    PipAudio = GetPipAudio() ? 1 : 0;
    return PipAudio;
}

void Wrapper::OnSetPipAudio(int32_t value)
{
    PipAudio = value;
    SetPipAudio(value != 0);
}

int32_t Wrapper::OnGetPipSize()
{
    int32_t size = 0;
    VELK_GetPipSize(&size);
    PipSize = size;
    return PipSize;
}

void Wrapper::OnSetPipSize(int32_t value)
{
    PipSize = value;
    VELK_SetPipSize(value);
}

// Window 1 is the picture-in-picture window; the main window is 0. The setter below uses the same
// number.
int32_t Wrapper::OnGetPipSource()
{
    int32_t source = 0;
    VELK_GetCurrentSource(1, &source);
    PipSource = source;
    return PipSource;
}

void Wrapper::OnSetPipSource(int32_t value)
{
    PipSource = value;
    VELK_SetSource(1, value);
}

int32_t Wrapper::OnGetCurrentPhysicalChannel()
{
    return GetCurrentPhysicalChannel();
}

// ---- 3D, guide, rating block, playback ---------------------------------------------

int32_t Wrapper::OnGetThreeDDepth()
{
    int32_t depth = 0;
    VELK_3DTV_GetPreferredDepth(&depth);
    ThreeDDepth = depth;
    return ThreeDDepth;
}

void Wrapper::OnSetThreeDDepth(int32_t value)
{
    ThreeDDepth = value;
    VELK_3DTV_SetPreferredDepth(value);
}

int32_t Wrapper::OnGetEPGSelection()
{
    int32_t selection = 0;
    VELK_Get_EPG_Selection(&selection);
    EPGSelection = selection;
    return EPGSelection;
}

void Wrapper::OnSetEPGSelection(int32_t value)
{
    EPGSelection = value;
    VELK_Set_EPG_Selection(value);
    // A guide service sets the clock from its own data.
    SetAutoTimeUpdate(value != 0 ? 2 : 1);
}

int32_t Wrapper::OnGetEnableRatingBlock()
{
    EnableRatingBlock = (GetParentalLocksMask() & RatingBlockBit) != 0 ? 1 : 0;
    return EnableRatingBlock;
}

// Changes one bit of a mask that also holds other locks, so it reads the mask, alters the bit and
// writes the rest back unchanged. Mask 0x05 becomes 0x07 for a value of 1, and 0x07 goes back to
// 0x05 for 0.
void Wrapper::OnSetEnableRatingBlock(int32_t value)
{
    EnableRatingBlock = value;
    const uint8_t mask = GetParentalLocksMask();
    const bool set = (mask & RatingBlockBit) != 0;
    // The mask is written only when the bit really changes. A value other than 0 or 1 reaches the
    // cache but leaves the mask as it is.
    if (value == 1 && !set)
        SetParentalLocksMask(mask | RatingBlockBit);
    else if (value == 0 && set)
        SetParentalLocksMask(mask & ~RatingBlockBit);
}

// The property is an index into SkipSeconds while the middleware works in seconds, so both
// accessors convert. A stored 30 s reads as 1.
int32_t Wrapper::OnGetForwardSkipTime()
{
    int32_t seconds = 0;
    VELK_Get_Forward_Skip_Time(&seconds);
    ForwardSkipTime = SkipIndex(seconds);
    return ForwardSkipTime;
}

void Wrapper::OnSetForwardSkipTime(int32_t index)
{
    ForwardSkipTime = index;
    VELK_Set_Forward_Skip_Time(SkipSecondsOf(index));
}

int32_t Wrapper::OnGetBackwardSkipTime()
{
    int32_t seconds = 0;
    VELK_Get_Backward_Skip_Time(&seconds);
    BackwardSkipTime = SkipIndex(seconds);
    return BackwardSkipTime;
}

void Wrapper::OnSetBackwardSkipTime(int32_t index)
{
    // The index is cached as given, even one outside the table; the middleware then receives 20 s,
    // and the next read brings the cache back to 0.
    BackwardSkipTime = index;
    VELK_Set_Backward_Skip_Time(SkipSecondsOf(index));
}

// ---- Recording and timeshift --------------------------------------------------------

namespace {

// "Record all" of tuner 0 or 1: read into its cached field, or written from it.
int32_t ReadRecordAll(int32_t tuner, int32_t& cached)
{
    int8_t flag = 0;
    VELK_Get_Record_All(tuner, &flag);
    // Any nonzero flag counts as on, so the property reads as exactly 0 or 1.
    cached = flag != 0 ? 1 : 0;
    return cached;
}

void WriteRecordAll(int32_t tuner, int32_t& cached, int32_t value)
{
    cached = value;
    VELK_Set_Record_All(tuner, value);
}

}  // namespace

// The property names count tuners from 1 and the middleware from 0: Tuner1 is tuner 0 here, and
// Tuner2 is tuner 1 below.
int32_t Wrapper::OnGetTuner1RecordAll()
{
    return ReadRecordAll(0, Tuner1RecordAll);
}

void Wrapper::OnSetTuner1RecordAll(int32_t value)
{
    WriteRecordAll(0, Tuner1RecordAll, value);
}

int32_t Wrapper::OnGetTuner2RecordAll()
{
    return ReadRecordAll(1, Tuner2RecordAll);
}

void Wrapper::OnSetTuner2RecordAll(int32_t value)
{
    WriteRecordAll(1, Tuner2RecordAll, value);
}

int32_t Wrapper::OnGetTimeshiftDuration()
{
    uint8_t code = 0;
    VELK_Get_Timeshift_Interval(&code);
    TimeshiftDuration = code;
    return TimeshiftDuration;
}

void Wrapper::OnSetTimeshiftDuration(int32_t value)
{
    TimeshiftDuration = value;
    // The middleware takes the interval as one byte, so only the low eight bits are passed on,
    // while the cache keeps the full value.
    VELK_Set_Timeshift_Interval(static_cast<uint8_t>(value & 0xFF));
}

// ---- HDMI-CEC -----------------------------------------------------------------------

int32_t Wrapper::OnGetSpeakerPreference()
{
    SpeakerPreference = HdmiCec->GetHdmiCecAudioControl() ? 1 : 0;
    return SpeakerPreference;
}

// One preference drives two HDMI-CEC settings, which have to be kept equal. The getter reads back
// the audio control alone.
void Wrapper::OnSetSpeakerPreference(int32_t value)
{
    SpeakerPreference = value;
    HdmiCec->SetHdmiCecAudioControl(value != 0);
    HdmiCec->SetCecArcReq(value != 0);
}

int32_t Wrapper::OnGetQuickSpeakerPreference()
{
    QuickSpeakerPreference = HdmiCec->GetQuickCecAudioStatus() ? 1 : 0;
    return QuickSpeakerPreference;
}

// Follows the same pattern as OnSetSpeakerPreference, through the separate quick pair of calls.
void Wrapper::OnSetQuickSpeakerPreference(int32_t value)
{
    QuickSpeakerPreference = value;
    HdmiCec->SetQuickHdmiCecAudioControl(value != 0);
    HdmiCec->SetQuickCecArcReq(value != 0);
}

int32_t Wrapper::OnGetAutoStandby()
{
    AutoStandby = HdmiCec->HdmiCecDevAutoPowerOffIsEnabled() ? 1 : 0;
    return AutoStandby;
}

void Wrapper::OnSetAutoStandby(int32_t value)
{
    AutoStandby = value;
    HdmiCec->HdmiCecEnableDevAutoPowerOff(value != 0);
}

int32_t Wrapper::OnGetTVAutoPower()
{
    TVAutoPower = HdmiCec->HdmiCecTvAutoPowerOnIsEnabled() ? 1 : 0;
    return TVAutoPower;
}

void Wrapper::OnSetTVAutoPower(int32_t value)
{
    TVAutoPower = value;
    HdmiCec->HdmiCecEnableTvAutoPowerOn(value != 0);
}

int32_t Wrapper::OnGetEnableKELSA()
{
    EnableKELSA = HdmiCec->GetHdmiCecStatus() ? 1 : 0;
    return EnableKELSA;
}

void Wrapper::OnSetEnableKELSA(int32_t value)
{
    EnableKELSA = value;
    HdmiCec->SetHdmiCecStatus(value != 0);
    // Discovery starts only after the status has been set, and only for a value of exactly 1;
    // switching off doesn't start it.
    if (value == 1)
        HdmiCec->StartDiscovery();
}

int32_t Wrapper::OnGetAmplifierVolume()
{
    uint8_t volume = 0;
    VELK_HdmiCec_Get(CecAmplifierVolume, &volume);
    return volume;
}

void Wrapper::OnSetAmplifierVolume(int32_t value)
{
    AmplifierVolume = value;
    if (const int32_t result = VELK_HdmiCec_Set(CecAmplifierVolume, value & 0xFF); result != 0)
        std::printf("\n******** VELK_HdmiCec_Set VELK_CEC_CNTL_AUDIO_VOLUME failed with result code %d\n",
                    static_cast<int>(result));
}

int32_t Wrapper::OnGetAmplifierMute()
{
    uint8_t mute = 0;
    VELK_HdmiCec_Get(CecAmplifierMute, &mute);
    AmplifierMute = mute != 0 ? 1 : 0;
    return AmplifierMute;
}

void Wrapper::OnSetAmplifierMute(int32_t value)
{
    AmplifierMute = value;
    VELK_HdmiCec_Set(CecAmplifierMute, value != 0 ? 1 : 0);
}

// ---- Captions --------------------------------------------------------------------------

int32_t Wrapper::OnGetCCKey()
{
    // The key's value 0 is reserved for captions off, so service numbers are shifted up by one:
    // service 0 reads as 1. Any state other than off reports the service.
    CCKey = GetCCState() == CaptionsOff ? 0 : GetBasicCaptionService() + 1;
    return CCKey;
}

void Wrapper::OnSetCCKey(int32_t value)
{
    CCKey = value;
    if (value == 0) {
        SetCCState(CaptionsOff);
    } else if (value > 0) {
        // The service is chosen before captions are turned on, so they don't appear with the
        // previous one. A key of 3 selects service 2, which the getter reads back as 3. A negative
        // key changes only the cache.
        SetBasicCaptionService(value - 1);
        TurnCaptionsOn(*this);
    }
}

// One number covers both kinds of service: 0 is off, values from 1 stand for services whose
// Digital is 0, and values from 5 for those whose Digital is 1. The setter splits at the same 5,
// so the two offsets have to change together.
int32_t Wrapper::OnGetCCKeyDigital()
{
    if (GetCCState() == CaptionsOff) {
        CCKeyDigital = 0;
    } else if (const ClosedCaptionService* service = GetCaptionService()) {
        // Another kind of service keeps the value last known.
        if (service->Digital == 0)
            CCKeyDigital = service->Number + 1;
        else if (service->Digital == 1)
            CCKeyDigital = service->Number + 5;
    }
    return CCKeyDigital;
}

void Wrapper::OnSetCCKeyDigital(int32_t value)
{
    CCKeyDigital = value;
    if (value == 0) {
        SetCCState(CaptionsOff);
        return;
    }
    if (value < 0)
        return;
    auto* service = Kit::New<ClosedCaptionService>();
    service->Digital = value >= 5 ? 1 : 0;
    // Undoes the getter's offsets: 4 becomes number 3 with Digital 0, and 5 becomes number 0 with
    // Digital 1.
    service->Number = value >= 5 ? value - 5 : value - 1;
    SetCaptionService(service);
    TurnCaptionsOn(*this);
}

// ---- Network ---------------------------------------------------------------------------

int32_t Wrapper::GetCurrentLanDevId()
{
    // Device 1 is used for network type 1 only; every other type falls to device 0.
    return OnGetNetworkType() == 1 ? 1 : 0;
}

int32_t Wrapper::OnGetIPAddress()
{
    return ReadAddress(*this, &Structures::IF_Configuration::IPAddress, IPAddress);
}

void Wrapper::OnSetIPAddress(int32_t value)
{
    WriteAddress(*this, &Structures::IF_Configuration::IPAddress, IPAddress, value);
}

int32_t Wrapper::OnGetSubnetMask()
{
    return ReadAddress(*this, &Structures::IF_Configuration::SubnetMask, SubnetMask);
}

void Wrapper::OnSetSubnetMask(int32_t value)
{
    WriteAddress(*this, &Structures::IF_Configuration::SubnetMask, SubnetMask, value);
}

int32_t Wrapper::OnGetDefaultGateway()
{
    return ReadAddress(*this, &Structures::IF_Configuration::Gateway, DefaultGateway);
}

void Wrapper::OnSetDefaultGateway(int32_t value)
{
    WriteAddress(*this, &Structures::IF_Configuration::Gateway, DefaultGateway, value);
}

int32_t Wrapper::OnGetDNS1()
{
    return ReadAddress(*this, &Structures::IF_Configuration::DNS1, DNS1);
}

void Wrapper::OnSetDNS1(int32_t value)
{
    WriteAddress(*this, &Structures::IF_Configuration::DNS1, DNS1, value);
}

int32_t Wrapper::OnGetDNS2()
{
    return ReadAddress(*this, &Structures::IF_Configuration::DNS2, DNS2);
}

void Wrapper::OnSetDNS2(int32_t value)
{
    WriteAddress(*this, &Structures::IF_Configuration::DNS2, DNS2, value);
}

int32_t Wrapper::OnGetAutoSetup()
{
    // A nonzero Mode reads as 1; without a configuration the cached value is answered.
    if (const Structures::IF_Configuration* config = NetworkSetup->CurrentIfConfig)
        AutoSetup = config->Mode != 0 ? 1 : 0;
    return AutoSetup;
}

void Wrapper::OnSetAutoSetup(int32_t value)
{
    AutoSetup = value;
    if (Structures::IF_Configuration* config = NetworkSetup->CurrentIfConfig) {
        // Only a value of exactly 1 sets the mode, and any other writes 0. The address fields stay
        // as they are and are applied again together with the mode.
        config->Mode = value == 1 ? 1 : 0;
        ApplyIfConfig(*this, config);
    }
}

// ---- Home-network controllers -----------------------------------------------------------

int32_t Wrapper::OnGetDMC_AccessControl()
{
    DMC_AccessControl = MediaDmcAccessControl.Get() ? 1 : 0;
    return DMC_AccessControl;
}

void Wrapper::OnSetDMC_AccessControl(int32_t value)
{
    MediaDmcAccessControl.Set(value != 0);
    DMC_AccessControl = value;
}

}  // namespace RuziRiv
