#pragma once

// The middleware's calls that write a setting, as the settings object makes
// them. The middleware keeps its settings in its own memory; one it cannot
// write there (the memory full) it refuses with VELK_ERROR and keeps the
// value it had. Every setter of the settings object that writes through the
// middleware has its answer checked here, in one place: inside the facade's
// namespaces (Wrapper, RuziRiv) each name of WRAPPER_MIDDLEWARE_WRITES is
// the middleware's call followed by that check, so a setter calls
// `VELK_SetBass(value)` as it always did, and a refusal is told to the viewer
// (Wrapper::Wrapper::SettingNotKept: the settings object's ChangeNotKept,
// which shows the "not kept" notice and has the screens read the stored
// value again). Every facade file that calls the middleware includes this
// header instead of platform/velk/Velk.h.
//
// The calls of WRAPPER_MIDDLEWARE_ANSWERED write no setting (the 3D output
// of the moment, the network monitor) or are answered by their callers (a
// tune, a recording timer); they are not checked here.
// tests/facade/wrapper/MiddlewareWritesTest.cpp holds every middleware call
// of the facade whose name says it sets or enables something (VELK_Set…,
// VELK_HdmiCecEnable…, VELK_3DTV_Set…, VELK_Eth_Enable, …) to one of the two
// lists.

#include "platform/velk/Velk.h"

#include <cstdint>

// clang-format off
#define WRAPPER_MIDDLEWARE_WRITES(X)                                                                                  \
    /* Sound. */                                                                                                      \
    X(VELK_SetVolume) X(VELK_SetBalance) X(VELK_SetBass) X(VELK_SetTreble) X(VELK_SetSpeaker) X(VELK_SetMute)         \
    X(VELK_SetMuteExtOutput) X(VELK_SetSpdifFormat) X(VELK_Set_Output_Audio_Format)                                   \
    X(VELK_SetStudioSoundTruSurround) X(VELK_SetStudioSoundTruVolume) X(VELK_SetTruSurround) X(VELK_SetTruVolume)     \
    X(VELK_SetAEQ) X(VELK_SetEqualizerPreset) X(VELK_SetVolumeLevelling) X(VELK_SetPreferredAudioDecodeMode)          \
    X(VELK_SetAudioDecodeMode) X(VELK_SetAudioService) X(VELK_SetPreferredAudioLanguage) X(VELK_SetDolbyDRC)          \
    X(VELK_SetAdditionalAudioDelay) X(VELK_SetAudDynamicVolume)                                                       \
    /* Picture. */                                                                                                    \
    X(VELK_SetBrightness) X(VELK_SetContrast) X(VELK_SetSaturation) X(VELK_SetHue) X(VELK_SetSharpness)               \
    X(VELK_SetBacklight) X(VELK_SetColorTemperature) X(VELK_SetColorTemperatureOffset)                                \
    X(VELK_SetColorTemperatureGain) X(VELK_SetColorTemperature_RGB_Filter) X(VELK_SetVideoPreset)                     \
    X(VELK_SetViewMode) X(VELK_SetPreferredViewMode) X(VELK_SetSuperResolutionStatus)                                 \
    X(VELK_SetSuperResolutionLevel) X(VELK_SetCinemaMode) X(VELK_SetVDECMotionSensitivity)                            \
    X(VELK_SetNoiseReduction) X(VELK_SetPhaseAdjust) X(VELK_SetVideoFreezeState) X(VELK_SetDisplayWindow)             \
    X(VELK_SetVideoWindow) X(VELK_SetDynamicContrast) X(VELK_SetCM3D) X(VELK_SetCM3DTintwell) X(VELK_SetGameMode)     \
    X(VELK_SetVerticalPostition) X(VELK_SetHorizontalPosition) X(VELK_SetHLineAdjust) X(VELK_SetVLineAdjust)          \
    X(VELK_SetFrcMode) X(VELK_SetFrcFilmStrength) X(VELK_SetFrcVideoStrength) X(VELK_SetDCRBacklight)                 \
    X(VELK_SetGammaOffset) X(VELK_SetRGBRange) X(VELK_SetCadenceMode)                                                 \
    /* Time. */                                                                                                       \
    X(VELK_SetLocalTime) X(VELK_SetAutoTimeUpdate) X(VELK_SetTimeZone)                                                \
    /* Captions. */                                                                                                   \
    X(VELK_SetCaptionRenderState) X(VELK_SetCaptionDecodeMode) X(VELK_SetPreferredBasicCaptionService)                \
    X(VELK_SetPreferredAdvancedCaptionService) X(VELK_SetBasicCaptionProperty) X(VELK_SetAdvancedCaptionProperty)     \
    X(VELK_SetCaptionService)                                                                                         \
    /* Locks and ratings. */                                                                                          \
    X(VELK_SetParentalLocksState) X(VELK_SetParentalLocksMask) X(VELK_SetUsAgeRating) X(VELK_SetUsChildRating)        \
    X(VELK_SetUsMovieRating) X(VELK_SetCanadaLevel) X(VELK_SetUnratedContent) X(VELK_SetPreferredRatingLanguage)      \
    X(VELK_SetChannelLock) X(VELK_SetSourceLock) X(VELK_SetFrontPanelLockState) X(VELK_SetRatingRegion)               \
    X(VELK_SetRatingLevel)                                                                                            \
    /* Sources, windows and channels. */                                                                              \
    X(VELK_SetMedium) X(VELK_SetDualWindow) X(VELK_SetPipPosition) X(VELK_SetPipSize)                                 \
    X(VELK_SetSecondaryWindowAudio) X(VELK_SetBack2TVSourceID) X(VELK_SetChannelName) X(VELK_SetChannelLogoIndex)     \
    /* The set: product properties, HDMI-CEC, guide, playback and recording. */                                       \
    X(VELK_SetExtOemProperty) X(VELK_SetExtOemPathProperty) X(VELK_SetHdmiCec) X(VELK_SetUILanguage)                  \
    X(VELK_HdmiCecEnableTvAutoPowerOn) X(VELK_HdmiCecEnableDevAutoPowerOff) X(VELK_HdmiCec_Set)                       \
    X(VELK_HdmiCec_SetQuick) X(VELK_HdmiCecSetAddr) X(VELK_HdmiCecSetAddrEx)                                          \
    X(VELK_3DTV_SetPreferredDepth) X(VELK_3DTV_Set3DLocalDimming)                                                     \
    X(VELK_Eth_Enable) X(VELK_WLAN_Enable) X(VELK_LAN_SetIFConfig) X(VELK_EnablePowerOff)                             \
    X(VELK_Set_EPG_Selection) X(VELK_Set_GILDO_Country_SysType_Lineup) X(VELK_Setup_GILDO_Account)                    \
    X(VELK_Set_Forward_Skip_Time) X(VELK_Set_Backward_Skip_Time) X(VELK_Set_Record_All)                               \
    X(VELK_Set_Timeshift_Interval)

#define WRAPPER_MIDDLEWARE_ANSWERED(X)                                                                                \
    X(VELK_SetChannel) X(VELK_SetSource) X(VELK_SetTimer) X(VELK_SetActiveTimer) X(VELK_Set_Timer_Record_Valid)       \
    X(VELK_SetWakeState) X(VELK_3DTV_SetMode) X(VELK_3DTV_SetOutput) X(VELK_3DTV_Set3DLRReverse)                      \
    X(VELK_LAN_NetMonitor_Enable)
// clang-format on

namespace Wrapper {

// A middleware call of WRAPPER_MIDDLEWARE_WRITES with its answer checked: a
// refusal (VELK_ERROR) is told. It stands for the call wherever the call is
// named, also as a function pointer.
template <auto Call>
struct CheckedWrite;

void TellSettingNotKept();

template <class... Args, int32_t (*Call)(Args...)>
struct CheckedWrite<Call> {
    static int32_t Invoke(Args... args)
    {
        const int32_t answer = Call(args...);
        if (answer == VELK_ERROR)
            TellSettingNotKept();
        return answer;
    }
    int32_t operator()(Args... args) const { return Invoke(args...); }
    using Function = int32_t (*)(Args...);
    constexpr operator Function() const { return &Invoke; }
};

#define WRAPPER_CHECKED_WRITE(Name) inline constexpr CheckedWrite<&::Name> Name {};
WRAPPER_MIDDLEWARE_WRITES(WRAPPER_CHECKED_WRITE)
#undef WRAPPER_CHECKED_WRITE

}  // namespace Wrapper

namespace RuziRiv {

#define WRAPPER_CHECKED_WRITE(Name) using ::Wrapper::Name;
WRAPPER_MIDDLEWARE_WRITES(WRAPPER_CHECKED_WRITE)
#undef WRAPPER_CHECKED_WRITE

}  // namespace RuziRiv
