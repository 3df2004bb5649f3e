#pragma once

#include "core/structures/ChannelData.h"
#include "core/structures/LocalTime.h"
#include "core/structures/RefInt.h"
#include "core/structures/TimerData.h"
#include "facade/utility/WrapperUtility.h"
#include "facade/wrapper/MiddlewareProperties.h"
#include "kit/core/Root.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace Wrapper {

// The cached field and accessor pair of each middleware property.
#define WRAPPER_MIDDLEWARE_PROPERTY(Name, Get, Set) \
    int32_t Name = 0;                               \
    int32_t OnGet##Name();                          \
    void OnSet##Name(int32_t value);

// The generic TV facade: the one object through which the user interface
// reads and changes the state of the television. Almost every operation is a
// thin method over one middleware call; the facade itself keeps only caches
// of the settings it was given, the application timers, the last-channel
// memory and the animation counter.
//
// Conventions shared by every operation:
// - A property is a cached field with the accessors OnGet<Name>/OnSet<Name>.
//   The setter stores the cache first, then applies the value; the getter
//   reads the live value from the middleware.
// - A Get operation presets its out-value, calls the middleware and returns
//   the out-value whatever the result code, so a failing call gives the preset.
// - While the OSD lock is on, the operations marked "locked" return at once
//   without any middleware call (after the one lock trace of GetOSDLock); the
//   setters that reach them have already written their cache.
// - Operations on a video window use the Window field (0 main, 1 sub) unless
//   they take a window argument.
//
// The product settings object (RuziRiv::Wrapper) derives from this class and
// overrides its virtual operations; wherever the facade calls one of them it
// goes through the virtual call so that the product's override runs.
class Wrapper : public Kit::XObject {
    KIT_CLASS(Wrapper, Wrapper, Kit::XObject)
public:
    Wrapper();
    void Done() override;

    // Number of application-timer slots.
    static constexpr int32_t AppTimerSlots = 10;
    // The standby reason the sleep timer reports.
    static constexpr int32_t StandbyReasonSleepTimer = 5;
    // SetLastChannel's answer when there is no channel to recall.
    static constexpr int32_t CHANNEL_NOT_AVAILABLE = 6;

    // ---- Lifecycle, OSD lock and fixed answers ----------------------------

    // Window 0, OSD lock off, no animation; creates LastChannel {-1, -1}
    // unless it exists. The application root calls it once at start-up.
    void Initialize();
    // Factory reset of the set (locked): setup, channel memory, then the
    // middleware's own reset.
    virtual void ResetAll();
    void ResetSetup();
    void ResetChannel();
    void ResetSource();
    Kit::String GetFirmwareVersion();
    void Standby(int32_t mode, int32_t flags);
    // Menu language 1 Spanish, 2 French, anything else English (locked).
    void SetLanguage(int32_t index);

    void SetOSDLock(bool locked);
    // The lock state; traces the lock message while it is on.
    bool GetOSDLock();

    int32_t GetDpms() { return 1; }
    bool IsPipEnabled() { return false; }
    void ResetDpmsTimer() {}
    void SetDpms(bool on);

    // ---- Properties that only cache the middleware's value -----------------

    WRAPPER_MIDDLEWARE_PROPERTIES(WRAPPER_MIDDLEWARE_PROPERTY)

    // ---- Picture and video ------------------------------------------------

    int32_t OnGetBrightness() { return GetBrightness(); }
    void OnSetBrightness(int32_t value);
    int32_t OnGetContrast() { return GetContrast(); }
    void OnSetContrast(int32_t value);
    int32_t OnGetColor() { return GetSaturation(); }
    void OnSetColor(int32_t value);
    int32_t OnGetTint() { return GetHue(); }
    void OnSetTint(int32_t value);
    int32_t OnGetSharpness() { return GetSharpness(); }
    void OnSetSharpness(int32_t value);
    int32_t OnGetBacklight() { return GetBacklight(); }
    void OnSetBacklight(int32_t value);
    int32_t OnGetColorTemperature() { return GetColorTemperature(); }
    void OnSetColorTemperature(int32_t value);

    void SetBrightness(int32_t value);
    int32_t GetBrightness();
    void SetContrast(int32_t value);
    int32_t GetContrast();
    void SetSaturation(int32_t value);
    int32_t GetSaturation();
    void SetHue(int32_t value);
    int32_t GetHue();
    void SetSharpness(int32_t value);
    int32_t GetSharpness();
    void SetBacklight(int32_t value);
    int32_t GetBacklight();
    void SetColorTemperature(int32_t value);
    int32_t GetColorTemperature();

    // Colour-temperature offsets and gains; colour 0 red, 1 green, 2 blue.
    virtual void OnSetRed_Offset(int32_t value);
    virtual int32_t OnGetRed_Offset();
    virtual void OnSetGreen_Offset(int32_t value);
    virtual int32_t OnGetGreen_Offset();
    virtual void OnSetBlue_Offset(int32_t value);
    virtual int32_t OnGetBlue_Offset();
    virtual void OnSetRed_Gain(int32_t value);
    virtual int32_t OnGetRed_Gain();
    virtual void OnSetGreen_Gain(int32_t value);
    virtual int32_t OnGetGreen_Gain();
    virtual void OnSetBlue_Gain(int32_t value);
    virtual int32_t OnGetBlue_Gain();
    void SetColorTempOffset(int32_t colour, int32_t value);
    int32_t GetColorTempOffset(int32_t colour);
    void SetColorTempGain(int32_t colour, int32_t value);
    int32_t GetColorTempGain(int32_t colour);

    // Picture mode in the menu's numbering (translated to the middleware's).
    virtual void OnSetVideoPreset(int32_t value);
    int32_t OnGetVideoPreset() { return GetCustomVideoPreset(); }
    void SetCustomVideoPreset(int32_t value);
    int32_t GetCustomVideoPreset();
    // Picture mode in the middleware's own numbering.
    void SetVideoPreset(int32_t value);
    int32_t GetVideoPreset();
    void ResetVideo();

    // Picture size and preferred picture size in the menu's numbering.
    void OnSetViewMode(int32_t value);
    int32_t OnGetViewMode() { return GetViewMode(); }
    void SetViewMode(int32_t value);
    int32_t GetViewMode();
    void OnSetPreferViewMode(int32_t value);
    virtual int32_t OnGetPreferViewMode();
    void SetPreferViewMode(int32_t value);
    int32_t GetPreferViewMode();

    int32_t OnGetSuperResolution();
    void OnSetSuperResolution(int32_t value);
    int32_t OnGetCinemaMode();
    void OnSetCinemaMode(int32_t value);
    int32_t OnGetVDECSensitivity();
    void OnSetVDECSensitivity(int32_t value);
    int32_t OnGetAnalogNR();
    void OnSetAnalogNR(int32_t value);
    int32_t OnGetDigitalNR() { return GetNoiseReduction(); }
    void OnSetDigitalNR(int32_t value);
    int32_t GetNoiseReduction();
    void SetNoiseReduction(int32_t value);

    // Adjustments of the PC input.
    void SetPhaseAdjust(int32_t value);
    int32_t GetPhaseAdjust();
    void AutoSync();

    // Picture freeze.
    bool OnGetIsFrozen();
    virtual void OnSetIsFrozen(bool frozen);

    // Video format of a window.
    Structures::VideoContentInfo* GetVideoContentInfo(int32_t window);
    bool IsPCSignal();
    bool Is1080p();
    int32_t GetVideoAspectRatio();

    // Placing the live video.
    void SetDisplayWindow(int32_t x, int32_t y, int32_t width, int32_t height);
    void SetVideoWindow(int32_t a, int32_t b, int32_t c, int32_t d);

    // A change the middleware could not write to its memory (a full disk):
    // it kept the value it had. The settings object tells the viewer. Every
    // middleware write of a setting is checked in one place
    // (MiddlewareWrites.h), which calls this on the settings object that was
    // initialized last.
    virtual void ChangeNotKept(Kit::XObject* sender = nullptr) { (void)sender; }

    // ---- Sound ------------------------------------------------------------

    virtual void OnSetVolume(int32_t value);
    int32_t OnGetVolume() { return GetVolume(); }
    void SetVolume(int32_t value);
    int32_t GetVolume();
    void OnSetBalance(int32_t value);
    int32_t OnGetBalance() { return GetBalance(); }
    void SetBalance(int32_t value);
    int32_t GetBalance();
    void OnSetBass(int32_t value);
    int32_t OnGetBass() { return GetBass(); }
    void SetBass(int32_t value);
    int32_t GetBass();
    void OnSetTreble(int32_t value);
    int32_t OnGetTreble() { return GetTreble(); }
    void SetTreble(int32_t value);
    int32_t GetTreble();

    void SetSpeaker(bool on);
    bool GetSpeaker();

    virtual void OnSetMute(int32_t value);
    virtual int32_t OnGetMute();
    void SetAudioMute(bool on);
    bool GetAudioMute();
    void OnSetMutePreference(int32_t value);
    int32_t OnGetMutePreference();
    void SetExtOutputMute(bool on);
    bool GetExtOutputMute();

    void OnSetSpdifFormat(int32_t value);
    int32_t OnGetSpdifFormat() { return GetSpdifFormat(); }
    void SetSpdifFormat(int32_t value);
    int32_t GetSpdifFormat();
    void OnSetHDMIAudioOutput(int32_t value);
    int32_t OnGetHDMIAudioOutput();
    void OnSetSSTruSurround(int32_t value);
    int32_t OnGetSSTruSurround();
    void OnSetSSTruVolume(int32_t value);
    int32_t OnGetSSTruVolume();
    void OnSetSRSTruSurround(int32_t value);
    int32_t OnGetSRSTruSurround();
    void OnSetSRSTruVolume(int32_t value);
    int32_t OnGetSRSTruVolume();
    void OnSetAudysseyEQ(int32_t value);
    int32_t OnGetAudysseyEQ();
    void OnSetEqualizerPreset(int32_t value);
    int32_t OnGetEqualizerPreset() { return GetEqualizerPreset(); }
    void SetEqualizerPreset(int32_t value);
    int32_t GetEqualizerPreset();
    void OnSetAutoVolumeLevel(int32_t value);
    int32_t OnGetAutoVolumeLevel() { return GetVolumeLevelling(); }
    void SetVolumeLevelling(bool on);
    int32_t GetVolumeLevelling();

    // Analogue audio mode (stereo, SAP) and audio decoding.
    void OnSetMTS(int32_t value);
    int32_t OnGetMTS() { return GetPreferAudioDecodeMode(); }
    void SetPreferAudioDecodeMode(int32_t mode);
    int32_t GetPreferAudioDecodeMode();
    void SetAudioDecodeMode(int32_t mode);
    int32_t GetAudioDecodeMode();
    bool IsStereo_Present();
    bool IsSAP_Present();

    // Audio tracks of the digital channel in Window.
    int32_t HasAlternateAudio();
    int32_t GetCurrentAudioIndex();
    void SetAudioService(int32_t index);
    Kit::String GetAudioServiceLang(int32_t index);

    // Preferred audio language: 0 English, 1 Spanish, 2 French.
    void OnSetDigitalPreference(int32_t value);
    int32_t OnGetDigitalPreference() { return GetPreferAudioLanguage(); }
    void SetPreferAudioLanguage(int32_t value);
    int32_t GetPreferAudioLanguage();

    void ResetAudio();

    // ---- Sources, windows and picture-in-picture --------------------------

    int32_t GetNumSources();
    int32_t GetSourceId(int32_t index);
    int32_t GetSourceType(int32_t source);
    int32_t GetSourceIndex(int32_t source);
    int32_t GetSourceByType(int32_t start, int32_t type, int32_t occurrence);
    bool IsSourceSelectable(int32_t window, int32_t source);
    int32_t GetCurrentSource(int32_t window);
    int32_t GetTunerWindow();
    bool IsTunerSource();
    static bool IsTunerType(int32_t type) { return type == 1 || type == 12; }

    virtual int32_t SetSource(int32_t window, int32_t source);
    bool SetLastSource();
    int32_t SetMainWindowToTuner();
    void SwapSource();

    // Antenna (0) or cable (1) input of the tuner.
    virtual void OnSetAntCableIn(int32_t value);
    int32_t OnGetAntCableIn() { return GetMedium(); }
    void SetMedium(int32_t medium);
    int32_t GetMedium();

    void SetPIP(int32_t mode);
    int32_t GetPIPState();
    int32_t GetPipPosition();
    void SetPipPosition(int32_t position);
    bool GetPipAudio();
    void SetPipAudio(bool on);

    // ---- Application timers, last-channel memory, animation counter -------

    // Arms (minutes > 0), or clears (minutes <= 0), slot 0..9 (locked).
    void SetApplicationTimer(int32_t slot, int32_t minutes, Kit::Int32LinkValue reference);
    void ApplicationTimerOut(Kit::XObject* sender);
    int32_t GetApplicationTimer(int32_t slot);
    int32_t GetSleepTimer() { return GetApplicationTimer(0); }
    void SetSleepTimer(int32_t minutes);
    int32_t OnGetRemainSleepTime() { return RemainSleepTime; }
    virtual void OnSetRemainSleepTime(int32_t minutes);
    // The screen-saver countdown (bound to slot 6 by the settings object);
    // at 0 the non-menu system opens the screen saver.
    int32_t OnGetRemainScreenSaverTime() { return RemainScreenSaverTime; }
    void OnSetRemainScreenSaverTime(int32_t minutes);

    void RecordLastChannel(int32_t major, int32_t minor);
    virtual int32_t SetLastChannel();
    virtual void ResetLastChannel();
    void EnableRecordLastChannel(Kit::XObject* sender);

    void StartAnimation() { ++AnimationCount; }
    void StopAnimation()
    {
        if (AnimationCount > 0)
            --AnimationCount;
    }
    bool IsAnimating() { return AnimationCount > 0; }

    // ---- Captions, parental ratings and locks ------------------------------

    // Rating texts in the menu language: 1 Spanish, 2 French, else English.
    void SetPreferRatingLanguage(int32_t index);

    // Caption display in Window; not locked.
    void OnSetClosedCaptionState(int32_t value);
    int32_t OnGetClosedCaptionState() { return GetCCState(); }
    void SetCCState(int32_t value);
    int32_t GetCCState();
    // Captions are switched off while a caption service changes:
    // BackupCCState keeps the render state and turns rendering off,
    // RecoverCCState puts the kept state back.
    void BackupCCState();
    void RecoverCCState();

    // Caption decode mode (locked).
    void OnSetCCPreference(int32_t value);
    int32_t OnGetCCPreference() { return GetCaptionDecodeMode(); }
    void SetCaptionDecodeMode(int32_t mode);
    int32_t GetCaptionDecodeMode();

    // Preferred caption services (locked). The menu counts them from 0, the
    // middleware from 1.
    void OnSetBasicCCMode(int32_t index);
    int32_t OnGetBasicCCMode() { return GetPreferBasicCaptionService(); }
    void SetPreferBasicCaptionService(int32_t index);
    int32_t GetPreferBasicCaptionService();
    void OnSetAdvancedCCMode(int32_t index);
    int32_t OnGetAdvancedCCMode() { return GetPreferAdvanceCaptionService(); }
    void SetPreferAdvanceCaptionService(int32_t index);
    int32_t GetPreferAdvanceCaptionService();
    // What caption service `index` (from 0) of the programme in Window
    // carries; null when the programme has no such service.
    Structures::CaptionServiceInfo* GetCaptionServiceInfo(bool advanced, int32_t index);

    // Caption style properties by the middleware's number (setters locked).
    void SetBasicCaptionProperty(int32_t property, int32_t value);
    int32_t GetBasicCaptionProperty(int32_t property);
    void SetAdvanceCaptionProperty(int32_t id, int32_t value);
    int32_t GetAdvanceCaptionProperty(int32_t id);
    // The digital caption style; the getters read the middleware only.
    void OnSetCC708_WinJustification(int32_t value);
    int32_t OnGetCC708_WinJustification();
    void OnSetCC708_WinColor(int32_t value);
    int32_t OnGetCC708_WinColor();
    void OnSetCC708_WinOpacity(int32_t value);
    int32_t OnGetCC708_WinOpacity();
    void OnSetCC708_FontSize(int32_t value);
    int32_t OnGetCC708_FontSize();
    void OnSetCC708_FontStyle(int32_t value);
    int32_t OnGetCC708_FontStyle();
    void OnSetCC708_EdgeColor(int32_t value);
    int32_t OnGetCC708_EdgeColor();
    void OnSetCC708_EdgeType(int32_t value);
    int32_t OnGetCC708_EdgeType();
    void OnSetCC708_FontColor(int32_t value);
    int32_t OnGetCC708_FontColor();
    void OnSetCC708_FontOpacity(int32_t value);
    int32_t OnGetCC708_FontOpacity();
    void OnSetCC708_BgColor(int32_t value);
    int32_t OnGetCC708_BgColor();
    void OnSetCC708_BgOpacity(int32_t value);
    int32_t OnGetCC708_BgOpacity();
    // Every digital caption style property back to "Auto" (locked).
    void ResetAdvanceCaptionProperty();
    // The style, render state, preferred services and decode mode back to
    // their defaults; each step is tried whatever the previous one gave.
    void ResetClosedCaption();
    // Shows or hides a sample of digital captions in the current style; at
    // most 15 characters of `text` are shown (locked).
    void ShowSampleCCText(bool show, const Kit::String& text, int32_t x, int32_t y);

    // Parental lock state 0, 1 or 2 (locked; other states are refused) and
    // the mask of lock kinds (locked).
    void OnSetParentalLocks(int32_t state);
    int32_t OnGetParentalLocks() { return GetParentalLocksState(); }
    void SetParentalLocksState(int32_t state);
    int32_t GetParentalLocksState();
    void SetParentalLocksMask(int32_t mask);
    uint8_t GetParentalLocksMask();

    // Rating blocks (setters locked). `lock` and `graduated` go to the
    // middleware as given; Canadian system 0 English, 1 French.
    void SetUsAgeRating(int32_t rating, int32_t content, int8_t lock, int8_t graduated);
    bool GetUsAgeRating(int32_t rating, int32_t content);
    void SetUsChildRating(int32_t rating, int32_t content, int8_t lock, int8_t graduated);
    bool GetUsChildRating(int32_t rating, int32_t content);
    void SetUsMovieRating(int32_t rating, int8_t lock, int8_t graduated);
    bool GetUsMovieRating(int32_t rating);
    void SetCanadaLevel(int32_t system, int32_t level, int8_t lock, int8_t graduated);
    bool GetCanadaLevel(int32_t system, int32_t level);
    // Programmes without a rating (setter locked); the getter caches 0 or 1.
    void OnSetBlockUnratedContent(int32_t value);
    int32_t OnGetBlockUnratedContent();
    void SetUnratedContent(bool block);
    bool GetUnratedContent();

    // Channel ({-1, -1}: every channel) and source locks (setters locked),
    // and the front-panel key lock (not locked).
    void SetChannelLock(Structures::VirtualChannel* channel, bool lock);
    bool GetChannelLock(Structures::VirtualChannel* channel);
    void SetSourceLock(int32_t source, bool lock);
    bool GetSourceLock(int32_t source);
    void OnSetPanelLock(int32_t value);
    int32_t OnGetPanelLock();
    // Canadian blocks, channel locks, the unrated block and the panel lock
    // off, the parental locks to state 2 (not locked).
    void ResetLock();

    // The enabled flag of the active timer record ("Enable On Timer"), kept
    // like the other timer properties below.
    void OnSetEnableTimer(int32_t value);
    int32_t OnGetEnableTimer();

    // ---- Time and timer records -------------------------------------------

    Structures::LocalTime* GetCurrentTime();
    void SetCurrentTime(Structures::LocalTime* time);
    virtual void OnSetTimeZone(int32_t zone);
    int32_t OnGetTimeZone();
    virtual void OnSetDaylightSavingTime(int32_t value);
    int32_t OnGetDaylightSavingTime();
    int32_t GetAutoTimeUpdate();
    void SetAutoTimeUpdate(int32_t value);
    float GetGMTOffset(int32_t zone, bool dst);

    // The middleware's timer record `id` as a new object, or null.
    virtual Structures::TimerData* GetTimer(int32_t id);
    // Writes `timer`, or the buffered record when `timer` is null.
    virtual int32_t SetTimer(Structures::TimerData* timer);
    void OnSetActiveTimerId(int32_t id);
    int32_t OnGetActiveTimerId() { return ActiveTimerId; }
    virtual int32_t OnGetTimerSource();
    void OnSetTimerSource(int32_t value);
    // The timer's channel packed as UniteChannelNum packs it.
    virtual int32_t OnGetTimerChannel();
    void OnSetTimerChannel(int32_t packed);
    virtual int32_t OnGetTimerMapId();
    void OnSetTimerMapId(int32_t value);
    // Fields of the active timer's record (seconds for the duration and the
    // margins; the start is the record's own time object, not a copy).
    int32_t OnGetTimerDuration() { return ReadTimerField(TimerDuration, &Structures::TimerData::Duration); }
    void OnSetTimerDuration(int32_t value) { WriteTimerField(TimerDuration, &Structures::TimerData::Duration, value); }
    int32_t OnGetTimerDaysOfWeek() { return ReadTimerField(TimerDaysOfWeek, &Structures::TimerData::DaysOfWeek); }
    void OnSetTimerDaysOfWeek(int32_t value)
    {
        WriteTimerField(TimerDaysOfWeek, &Structures::TimerData::DaysOfWeek, value);
    }
    Structures::LocalTime* OnGetTimerStartTime();
    void OnSetTimerStartTime(Structures::LocalTime* value);
    int32_t OnGetTimerTimesType() { return ReadTimerField(TimerTimesType, &Structures::TimerData::TimesType); }
    void OnSetTimerTimesType(int32_t value)
    {
        WriteTimerField(TimerTimesType, &Structures::TimerData::TimesType, value);
    }
    int32_t OnGetTimerSourceType() { return ReadTimerField(TimerSourceType, &Structures::TimerData::SourceType); }
    void OnSetTimerSourceType(int32_t value)
    {
        WriteTimerField(TimerSourceType, &Structures::TimerData::SourceType, value);
    }
    int32_t OnGetTimerStartEarly() { return ReadTimerField(TimerStartEarly, &Structures::TimerData::StartEarly); }
    void OnSetTimerStartEarly(int32_t value)
    {
        WriteTimerField(TimerStartEarly, &Structures::TimerData::StartEarly, value);
    }
    int32_t OnGetTimerEndDelay() { return ReadTimerField(TimerEndDelay, &Structures::TimerData::EndDelay); }
    void OnSetTimerEndDelay(int32_t value) { WriteTimerField(TimerEndDelay, &Structures::TimerData::EndDelay, value); }
    // Plain cached values of the timer editor.
    int32_t OnGetTimerHour() { return TimerHour; }
    void OnSetTimerHour(int32_t value) { TimerHour = value; }
    int32_t OnGetTimerMin() { return TimerMin; }
    void OnSetTimerMin(int32_t value) { TimerMin = value; }
    // True when timer `id` exists and repeats on at least one day.
    bool IsTimerValid(int32_t id);
    // A free timer id from the schedule database, made the active timer;
    // -1 when there is none.
    int32_t GetFirstAvailableTimerId();

    // ---- Channels ---------------------------------------------------------

    // The channel of the window that shows the tuner; {-2, -2} when none.
    Structures::VirtualChannel* GetCurrentChannel();
    // The current channel packed as UniteChannelNum packs it; the setter
    // tunes it, switching the main window to the tuner when needed.
    int32_t OnGetCurrentChannel();
    void OnSetCurrentChannel(int32_t packed);
    bool IsSameChannelWithCurrent(Structures::VirtualChannel* channel);
    int32_t GetCurrentPhysicalChannel();
    // Name, the two leading record words, the digital flag and the lock flag
    // of the channel the tuner window shows.
    Structures::ChannelData* GetCurrentChannelInfo();
    bool IsChannelExist(int32_t major, int32_t minor);
    bool IsDigitalChannel(int32_t major, int32_t minor);
    int32_t GetSignalStrength();
    // Renames a channel; at most 36 characters reach the middleware (locked).
    void SetChannelName(Structures::VirtualChannel* channel, const Kit::String& name);
    Structures::VirtualChannel* GetRealVirtualChannel(int32_t major, int32_t minor);
    Structures::VirtualChannel* GetPATVirtualChannel(int32_t major, int32_t minor);

    // Tuning. A tuning that is refused or fails is reported to Root as a
    // channel-acquired event; SetChannel answers 0 or the status.
    virtual int32_t SetChannelApi(int32_t window, int32_t major, int32_t minor);
    int32_t SetChannel(int32_t major, int32_t minor, bool switchToTuner, bool recordLast);
    void ChannelChange(bool up, bool retuneWhenNoTuner, bool recordLast);
    void RetuneChannel();
    bool SetPhysicalChannel(int32_t physical, int32_t index);
    void TuneToFirstChannel();

    // The channel rings; ring 0 is the one the channel keys walk.
    virtual Structures::VirtualChannel* GetNextChannel(int32_t ring, int32_t major, int32_t minor);
    virtual Structures::VirtualChannel* GetPrevChannel(int32_t ring, int32_t major, int32_t minor);
    // The walks restricted by a channel property: the digital one when
    // digitalOnly, else the other one when otherProperty, else none.
    Structures::VirtualChannel* GetNextChannelWithProp(int32_t ring, int32_t major, int32_t minor, bool digitalOnly,
                                                       bool otherProperty);
    Structures::VirtualChannel* GetPrevChannelWithProp(int32_t ring, int32_t major, int32_t minor, bool digitalOnly,
                                                       bool otherProperty);
    virtual int32_t GetNumChannelsInRing(int32_t ring);
    // True when the ring has no channel; with notify, Root is told so.
    bool IsChannelRingEmpty(int32_t ring, bool notify);
    bool IsChannelInRing(int32_t ring, int32_t major, int32_t minor);
    // {-1, -1} stands for every channel (both locked).
    void AddChannelToRing(int32_t ring, Structures::VirtualChannel* channel);
    void RemoveChannelFromRing(int32_t ring, Structures::VirtualChannel* channel);
    // Every channel of a physical channel into, or out of, a ring.
    void AddPhysicalChannelsToRing(int32_t ring, int32_t physical);
    void RemovePhysicalChannelsFromRing(int32_t ring, int32_t physical);

    // Scans; each answers the middleware's result (0: started).
    int32_t StartChannelScan(int32_t medium, int8_t addAnalog, int8_t addDigital, int8_t additive, int16_t first,
                             int16_t last);
    int32_t AbortChannelScan();
    int32_t StartSingleChannelScan(int32_t physical, int8_t addAnalog, int8_t addDigital, int8_t additive, int8_t flag4,
                                   int8_t flag5);
    int32_t AbortSingleChannelScan();
    int32_t StartEPGChannelScan(int32_t tuner, int32_t medium, int32_t mode, int32_t count);
    int32_t StartEPGSingleChannelScan(int32_t tuner, int32_t minor, int32_t major);
    int32_t AbortEPGChannelScan();

    // ---- State ------------------------------------------------------------

    bool IsFrozen = false;
    bool TimerBuffered = true;
    bool RecordLastChannelEnabled = true;
    bool LastChannelArmed = false;
    bool OSDLock = false;
    Kit::Ref<Core::Root> Root {this};
    Kit::String Version;
    int32_t Window = 0;
    int32_t AnimationCount = 0;
    Kit::Ref<Structures::VirtualChannel> RecallChannel {this};
    Kit::Ref<Structures::VirtualChannel> PrevLastChannel {this};
    Kit::Ref<Structures::VirtualChannel> LastChannel {this};
    Kit::Ref<Core::Timer> RecordLastChannelTimer {this, Kit::New<Core::Timer>()};
    int32_t SavedCCState = 0;

    int32_t Backlight = 0;
    int32_t Contrast = 0;
    int32_t Brightness = 0;
    int32_t Color = 0;
    int32_t Tint = 0;
    int32_t Sharpness = 0;
    int32_t Balance = 0;
    int32_t Bass = 0;
    int32_t Treble = 0;
    int32_t Volume = 0;
    int32_t ColorTemperature = 0;
    int32_t Red_Offset = 0;
    int32_t Green_Offset = 0;
    int32_t Blue_Offset = 0;
    int32_t Red_Gain = 0;
    int32_t Green_Gain = 0;
    int32_t Blue_Gain = 0;
    int32_t VideoPreset = 0;
    int32_t DigitalNR = 0;
    int32_t AnalogNR = 0;
    int32_t SuperResolution = 0;
    int32_t CinemaMode = 0;
    int32_t MTS = 0;
    int32_t EnableTimer = 0;
    int32_t ParentalLocks = 0;
    int32_t PanelLock = 0;
    int32_t AntCableIn = 0;
    int32_t ClosedCaptionState = 0;
    int32_t BasicCCMode = 0;
    int32_t TimeZone = 0;
    int32_t DaylightSavingTime = 0;
    int32_t Mute = 0;
    int32_t AudysseyEQ = 0;
    int32_t ViewMode = 0;
    int32_t PreferViewMode = 0;
    int32_t EqualizerPreset = 0;
    int32_t CC708_FontSize = 0;
    int32_t CC708_FontStyle = 0;
    int32_t CC708_EdgeColor = 0;
    int32_t CC708_EdgeType = 0;
    int32_t CC708_FontColor = 0;
    int32_t CC708_FontOpacity = 0;
    int32_t CC708_BgColor = 0;
    int32_t CC708_BgOpacity = 0;
    int32_t CC708_WinColor = 0;
    int32_t CC708_WinOpacity = 0;
    int32_t CC708_WinJustification = 0;
    int32_t TimerSource = 0;
    int32_t TimerChannel = 0;
    int32_t TimerDuration = 0;
    int32_t TimerHour = 0;
    int32_t TimerMin = 0;
    int32_t TimerDaysOfWeek = 0;

    Kit::Ref<Structures::TimerData> TimerRecord {this};
    int32_t SpdifFormat = 0;
    int32_t LastSource = -1;
    int32_t CurrentChannel = 0;
    Kit::Ref<Core::Timer> AppTimer {this, Kit::New<Core::Timer>()};
    int32_t AppTimerMinutes[AppTimerSlots] = {};
    Kit::ValueList<Kit::Int32LinkValue> AppTimerRefs {this, AppTimerSlots};
    int32_t RemainSleepTime = 0;

    int32_t VDECSensitivity = 0;
    int32_t MutePreference = 0;
    int32_t AutoVolumeLevel = 0;
    int32_t SRSTruVolume = 0;
    int32_t SRSTruSurround = 0;
    int32_t SSTruVolume = 0;
    int32_t SSTruSurround = 0;
    int32_t DigitalPreference = 0;
    int32_t AdvancedCCMode = 0;
    int32_t CCPreference = 0;
    int32_t BlockUnratedContent = 0;

    Kit::Ref<Structures::LocalTime> TimerStartTime {this};
    int32_t TimerTimesType = 0;
    int32_t RemainScreenSaverTime = 0;
    int32_t TimerSourceType = 0;
    int32_t ActiveTimerId = 0;
    int32_t TimerMapId = 0;
    int32_t TimerStartEarly = 0;
    int32_t TimerEndDelay = 0;
    int32_t HDMIAudioOutput = 0;

protected:
    // Dispatches an event to the application root, when one is set.
    void DispatchToRoot(Core::Event* event);

private:
    // The record the timer properties act on: the buffered one, or a fresh
    // copy of the active timer (null when the middleware has none).
    Structures::TimerData* ActiveTimerRecord();
    // Writes a field of the active timer as the timer properties do.
    template <class Write>
    void WriteActiveTimer(Write write);
    // A timer property backed by one field of the active timer's record: the
    // getter caches the record's value (the cache stays when there is no
    // record), the setter caches and writes the value.
    int32_t ReadTimerField(int32_t& cache, int32_t Structures::TimerData::*field);
    void WriteTimerField(int32_t& cache, int32_t Structures::TimerData::*field, int32_t value);
    // Reports a tuning status to the application root as a channel-acquired
    // event; a null channel leaves the event's channel at its defaults.
    void DispatchChannelStatus(Structures::VirtualChannel* channel, int32_t window, int32_t status);
};

#undef WRAPPER_MIDDLEWARE_PROPERTY

}  // namespace Wrapper
