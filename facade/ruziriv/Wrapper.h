#pragma once

#include "core/events/EventAgent.h"
#include "core/persistent/PersistentData.h"
#include "core/structures/ActiveAppStatus.h"
#include "facade/ruziriv/ChannelListData.h"
#include "facade/ruziriv/ConflictTimerInfo.h"
#include "facade/ruziriv/DB_EPGThemeInfo.h"
#include "facade/ruziriv/DB_RecordPlaybackInfo.h"
#include "facade/ruziriv/DB_RecordedInfo.h"
#include "facade/ruziriv/DB_ScheduledInfo.h"
#include "facade/ruziriv/DynamicRatingData.h"
#include "facade/ruziriv/EPGEventsInfo_DB.h"
#include "facade/ruziriv/HdmiCecData.h"
#include "facade/ruziriv/HistoryAgent.h"
#include "facade/ruziriv/NetworkSetup.h"
#include "facade/ruziriv/PropertyAccessors.h"
#include "facade/ruziriv/PropertyCatalogue.h"
#include "facade/ruziriv/QueryRecords.h"
#include "facade/ruziriv/Setup3D.h"
#include "facade/ruziriv/SystemInfo.h"
#include "facade/ruziriv/USBMountedInfo.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/runtime/AutoObject.h"
#include "kit/runtime/Kit.h"

#include <atomic>
#include <cstdint>
#include <span>

namespace Resources {
class Bitmap;
}

namespace Structures {
class Message;
}

namespace RuziRiv {

// The one settings object of the set: every screen, bar and option reads and
// writes TV state through its properties. It extends the generic facade with
// the product's properties, each a cached field with OnGet/OnSet accessors
// backed by nothing (the cache), a settings-file key, a numbered product
// property of the middleware, the system manager's register table, or the
// middleware directly. The plain properties are declared from the catalogue
// (PropertyCatalogue.h); the others are written out below.
//
// The accessors never test the OSD lock themselves: a setter is refused only
// where it reaches a locked operation of the facade, after its cache (and
// any key) has been written.
class Wrapper : public ::Wrapper::Wrapper {
    KIT_CLASS(RuziRiv, Wrapper, ::Wrapper::Wrapper)
public:
    Wrapper();
    void ReInit() override;
    void Done() override;

    static constexpr int32_t SourceCount = 30;
    static constexpr int32_t BigChannelLogoSlots = 75;
    static constexpr int32_t BigChannelLogoCount = 58;
    // The picture-option groups whose changes are marked per picture mode.
    static constexpr const char* CommonPicture = "CommonPicture";
    static constexpr const char* AdvancedPicture = "AdvancedPicture";
    static constexpr const char* ExpertPicture = "ExpertPicture";

    // ---- Construction, reset and option-change marks ----------------------

    // The source's name in the current language; "Unknown" outside 0 to 29
    // and for the ids without a name.
    Kit::String GetSourceName(int32_t source);
    // Big channel logo 0 to 57, or null.
    Resources::Bitmap* GetBigChannelLogo(int32_t index);

    // Factory reset of the settings object, then of the facade.
    void ResetAll() override;
    void ResetMMSettings();
    // Unlocks every locked channel of the master ring.
    void ResetChannelLocks();
    void ResetAudioVideoSettings();
    // Marks the group of a changed picture option for the current picture mode.
    void MarkOptionChange(int32_t optionId);
    void SetOptionChange(const Kit::String& group, bool changed);
    bool IsOptionChanged(const Kit::String& group);

    // Releases a frozen picture; the freeze timer's trigger.
    void FreezeSlot(Kit::XObject* sender);

    // ---- Operations the reset uses ----------------------------------------

    // Menu language 0 English, 1 Spanish, 2 French: the kit, the settings
    // file, the rating and HDMI-CEC languages and the register table.
    void SetMenuLanguage(int32_t value);
    int32_t GetMenuLanguage();
    void SetHdmiCecLanguage(int32_t language);
    void DeactivateNetworkApp(int32_t kind);
    void WB_Reset();
    void ResetBacklightAdjustment();
    // The light-sensor picture mode: while its flag is set, a picture change
    // makes the light-sensor task apply the picture again at once.
    void StartQuelpixThread() { QuelpixRunning = true; }
    void StopQuelpixThread() { QuelpixRunning = false; }
    void ForceApplyQuelpix();

    // The system manager's register table: 8-bit texts of at most 127
    // characters.
    Kit::String GetStringFromRegisterTable(const Kit::String& key);
    void PutStringToRegisterTable(const Kit::String& key, const Kit::String& value);

    // ---- Expert picture, light sensor, test patterns (WrapperPictureOperations.cpp)

    // White balance value `index` of the current picture mode and source; an
    // index outside the middleware's record reads 0 and changes nothing.
    int32_t GetWhiteBalance(int32_t index);
    void SetWhiteBalance(int32_t index, int32_t value);
    void WB_Copy2AllInputs();
    int32_t GetBacklightAdjustment(int32_t item);
    void SetBacklightAdjustment(int32_t item, int32_t value);
    int32_t GetTintwellValue(int32_t item);
    void SetTintwellValue(int32_t item, int32_t value);
    void ResetTintwell();
    int32_t GetFrcFilm();
    void SetFrcFilm(int32_t value);
    int32_t GetFrcVideo();
    void SetFrcVideo(int32_t value);
    int32_t GetFrcMode();
    void SetFrcMode(int32_t value);
    int32_t GetRGBFilter();
    void SetRGBFilter(int32_t value);
    int32_t GetTestPattern();
    void SetTestPattern(int32_t pattern);
    int32_t GetHalfMute();
    void SetHalfMute(int32_t value);
    uint16_t GetLightSensor();
    // One option's value set by its item index (the picture position reset).
    void SetRefValueFromIndex(int32_t optionId, int32_t index);
    void SetNewPicturePreset(int32_t flag);

    // ---- Service and factory operations (WrapperServiceOperations.cpp) ------

    void RegisterTableChangeNotify(const Kit::String& key, bool on);
    // The service UART: open (true) or close (false), and one line written
    // to it (cut so that CR LF and the terminator fit 256 bytes).
    void OpenUART(bool open);
    void PrintEwString(const Kit::String& text);
    RuziRiv::ModelInfo* GetModelInfo();
    // Whether a parental PIN, a 3D PIN or a pending USB update is stored;
    // never the values themselves.
    bool IsPinExisting();
    bool Is3DPinExisting();
    bool IsUSBUpdate();
    // The software-update services have no effect in this system: no check
    // or update runs and the progress stays 0.
    void StartUpdateCheck(int32_t, const Kit::String&) {}
    void ConfirmUpdate() {}
    void CancelUpdate() {}
    int32_t GetUpdateProgress() { return 0; }
    Kit::String GetModelName();
    int32_t GetTVModelID();
    void SetTVModelID(int32_t code);
    int32_t GetTvmVersion();
    int32_t GetADCCalibResult(int32_t x);
    Kit::String Get3DE2PROMVersion();
    // Sum of the nine factory test words, "0x%04xH".
    Kit::String GetFactoryTestStatus();
    int32_t GetPowerOnTime();
    void FactoryExitMMode();
    // Whether the mute, OK or info key is held down on the front panel.
    bool GetKeyHeld(int32_t keyCode);
    // Steps the HDMI output mode 1 -> 2 -> 1 and tells the video previews.
    void SwitchOutputMode();
    // Standby after a software update.
    void UpdateReboot();
    // The aging mode follows the signal of each acquired source: with a mode
    // given, a lost signal switches it on and a present one (0 or 0x10) off.
    void ProcessAgingMode(int32_t mode, int32_t state);
    bool IsHDMIAvMuted();
    Kit::String ReadFromFile(const Kit::String& path);

    // ---- Timer records and the schedule database (WrapperTimerRecords.cpp) ---

    // The base's records, with the on-timer's volume kept in "OnTimer_Volume".
    Structures::TimerData* GetTimer(int32_t id) override;
    int32_t SetTimer(Structures::TimerData* timer) override;
    RUZIRIV_PROPERTY(int32_t, OnTimerVolume)
    // A map other than antenna (0) or cable (1) becomes the current one.
    int32_t OnGetTimerMapId() override;
    // -1 and 30 stand for the current source of the main window.
    int32_t OnGetTimerSource() override;
    // A timer without a channel (major not above 0) takes the channel the
    // tuner of its source and map is on.
    int32_t OnGetTimerChannel() override;
    // Back to a disabled one-hour timer without channel; nothing when the
    // middleware cannot read it.
    void ResetTimer(int32_t id);
    int32_t GetDefaultStartEarly();
    int32_t GetDefaultEndDelay();
    void CopyTimerData(Structures::TimerData* dst, Structures::TimerData* src);
    void CancelOnTimer(bool clearTimer);
    int32_t GetActiveTimer(int32_t a);
    int32_t SetActiveTimer(int32_t a, int32_t b);
    int32_t SetTimerRecordValid(int32_t a, int32_t b, int32_t c, int32_t d);
    int32_t CancelTimerRecord(int32_t id);
    int32_t SetWakeState(int32_t a, int32_t flag);
    int32_t PowerKeyControl(int32_t flag);
    // Timer slots 0 to 31; any other id answers 1 without a call.
    int32_t DB_CheckOutTimerId(int32_t id);
    int32_t DB_CheckInTimerId(int32_t id);
    int32_t GetScheduleIdByTimerId(int32_t id);
    Kit::String GetTitleByTimerId(int32_t id);
    int32_t DB_InsertScheduledData(Structures::TimerData* timer, const Kit::String& title,
                                   const Kit::String& description);
    // Updates the schedule entry of before's timer field by field; 1 when a
    // record is missing or the ids differ.
    int32_t DB_UpdateScheduledData(Structures::TimerData* before, Structures::TimerData* after);
    // The schedule entry of the programme on a channel starting at `start`:
    // its timer, active flag (ShowByte), repeat type (RecordType, 0 when the
    // programme is not scheduled), key and status.
    ScheduledRecordData* GetEPGProgramStatus(int32_t tunerId, int32_t mapId, int32_t major, int32_t minor,
                                             Structures::LocalTime* start);

    // ---- Rating codes and labels (WrapperRatings.cpp) ------------------------

    // Label index of a US rating code: 0 None, 1 to 6 TV-Y to TV-MA, 7 to 12
    // G to X, 13 not applicable, 14 not rated; -1 for an unknown code.
    int32_t GetUsRatingIndex(int32_t code);
    // The label of an index in the menu language; null for other indexes.
    Kit::String GetUsRatingName(int32_t index);
    // Content letter "D", "L", "S", "V" or "FV" of an age rating code.
    bool GetUsTVContent(int32_t code, const Kit::String& letter);
    // 0 to 5 English C to 18+, 6 to 10 French G to 18 ans+, 11 and 12 the
    // English and French exempt ratings; -1 for an unknown code.
    int32_t GetCanRatingIndex(int32_t code);
    Kit::String GetCanRatingName(int32_t index);
    // Symbolic names of the codes, for traces.
    Kit::String GetUsRatingText(int32_t code);
    Kit::String GetCanRatingText(int32_t code);
    // Blocks or unblocks the programmes rated "None"; nothing under the OSD
    // lock. GetNoneRating says whether all of them are blocked.
    void SetNoneRating(bool block);
    bool GetNoneRating();
    // The rating words of the main window's programme, in a new event record.
    Structures::EventInfo* GetCurrentRatingInfo();
    // The downloadable ratings of the main window's programme.
    UsAlternateRatingInfo* GetCurrentChannelRatingInfo();

    // ---- Properties from the catalogue ------------------------------------

    RUZIRIV_CACHED_INT_PROPERTIES(RUZIRIV_CACHED_INT)
    RUZIRIV_CACHED_BOOL_PROPERTIES(RUZIRIV_CACHED_BOOL)
    RUZIRIV_CACHED_OBJECT_PROPERTIES(RUZIRIV_CACHED_OBJECT)
    RUZIRIV_READER_PROPERTIES(RUZIRIV_READER)
    RUZIRIV_PERSISTENT_INT_PROPERTIES(RUZIRIV_PERSISTENT_INT)
    RUZIRIV_PERSISTENT_BOOL_PROPERTIES(RUZIRIV_PERSISTENT_BOOL)
    RUZIRIV_PERSISTENT_MESSAGE_PROPERTIES(RUZIRIV_PERSISTENT_MESSAGE)
    RUZIRIV_CB_LIST_PROPERTIES(RUZIRIV_CB_LIST)
    RUZIRIV_PRODUCT_PROPERTIES(RUZIRIV_PRODUCT)

    // ---- Properties with work of their own --------------------------------

    // Menu language 0 English, 1 Spanish, 2 French (key "Language").
    RUZIRIV_PROPERTY(int32_t, MenuLanguage)
    // 0 wired, 1 wireless (key "NetworkType"); switches the interfaces.
    RUZIRIV_PROPERTY(int32_t, NetworkType)
    // The minutes of a choice of the game timer or the 3D viewing limit:
    // 1 to 4 are 30 to 120 minutes; any other is off.
    static int32_t TimerChoiceMinutes(int32_t choice) { return choice >= 1 && choice <= 4 ? choice * 30 : 0; }
    // Game timer choice 1 to 4 (30 to 120 minutes), 0 off; the running timer
    // counts RemainGameTime down and "GameTimerActivated" says one runs.
    int32_t OnGetGameTimerIndex() { return GameTimerIndex; }
    void OnSetGameTimerIndex(int32_t index);
    int32_t OnGetRemainGameTime() { return RemainGameTime; }
    // Warns at 10, 3, 1 and 0 minutes left; at 0 the game time is over.
    void OnSetRemainGameTime(int32_t minutes);
    // 0 United States, 1 Canada, 2 Mexico (register-table keys "COUNTRY_2"
    // and "COUNTRY_3").
    RUZIRIV_PROPERTY(int32_t, Country)

    // ---- Settings-file properties with work of their own ---------------------

    // Channel-browser list `list` (0 to 31) shown: one bit of "CBListMask";
    // false, and nothing changed, without a store or outside 0 to 31.
    bool IsCBListEnabled(int32_t list);
    void SetCBListStatus(int32_t list, bool enabled);
    // Slide-show interval and media sort order; an open photo view or media
    // list applies them (OpenMediaView finds it).
    RUZIRIV_PROPERTY(int32_t, MM_IntervalTime)
    RUZIRIV_PROPERTY(int32_t, MM_SortMode)
    // A media form by window id and exact class (the media screens' classes
    // are named, not included). OpenMediaView answers the first of `views`
    // that is open with its class, or null: IntervalViews apply a changed
    // interval, SortViews a changed sort order.
    struct MediaView {
        int32_t WinId;
        const char* ClassName;
    };
    static const MediaView IntervalViews[1];
    static const MediaView SortViews[4];
    Kit::XObject* OpenMediaView(std::span<const MediaView> views);
    // DLNA on/off; the media layer follows.
    RUZIRIV_PROPERTY(int32_t, EnableDlna)
    // Channel tuning mode; the channel history forgets its RF channels.
    RUZIRIV_PROPERTY(int32_t, ChannelTuningMode)
    // Input lock 0, 1 (inputs locked) or 2 (also channels 3-0 and 4-0).
    RUZIRIV_PROPERTY(int32_t, InputLock)
    // 3D viewing timer on/off (key "ThreeD_EnableTimer").
    int32_t OnGetThreeD_EnableTimer();
    // Automatic power-down choice; a new choice forgets the one saved for
    // store mode.
    RUZIRIV_PROPERTY(int32_t, AutomaticPowerDown)
    // Store sticker demonstration; the key is written only when it changes.
    RUZIRIV_PROPERTY(int32_t, StickerDemo)
    // 0 home, 1 store: retail mode, the sticker demo, the middleware's store
    // mode, and the viewer's automatic power-down choice kept aside while in
    // the store.
    RUZIRIV_PROPERTY(int32_t, Location)
    // Minutes until the on-timer fires, 10 when it is off; the moment is kept
    // in "OnTimer_Time".
    RUZIRIV_PROPERTY(int32_t, OnTimerTime)

    // ---- Product and register-table properties (WrapperProductProperties.cpp)

    // Remote-control reception on/off (product property 0x67), not cached.
    RUZIRIV_PROPERTY(int32_t, IRControl)
    // Product series 0 to 3, read from the middleware once.
    int32_t OnGetSeriesType();
    void OnSetSeriesType(int32_t value) { SeriesType = static_cast<int16_t>(value); }
    // The model code; setting it selects the factory model row.
    RUZIRIV_PROPERTY(int32_t, TVModelId)
    // HDMI output mode; the video preview window follows.
    RUZIRIV_PROPERTY(int32_t, HDMIOutput)
    // The shared PC connector: source 13 (non-zero) or source 21 (0).
    RUZIRIV_PROPERTY(int32_t, SharedPCInput)
    void OnSetFactoryMode(const Kit::String& value);
    // The base setters, then "GMT_OFFSET" when the offset changed.
    void OnSetTimeZone(int32_t zone) override;
    void OnSetDaylightSavingTime(int32_t value) override;
    double GetFloatFromRegisterTable(const Kit::String& key);
    void PutFloatToRegisterTable(const Kit::String& key, double value);

    // ---- Picture properties (WrapperPictureProperties.cpp) -----------------

    // Motion processing on (1) or off (0); on selects FRC mode 6.
    RUZIRIV_PROPERTY(int32_t, FrcMode)
    // Film and video strengths of the motion processing.
    RUZIRIV_PROPERTY(int32_t, FrcFilm)
    RUZIRIV_PROPERTY(int32_t, FrcVideo)
    // Super resolution on (1) or off (0): the middleware keeps one level per
    // window, above 5 meaning on with level - 5 as its strength.
    RUZIRIV_PROPERTY(int32_t, SuperResolutionStatus)
    // Bits of the preferred view mode: automatic aspect (0x100) and 4:3
    // stretch (0x200).
    RUZIRIV_PROPERTY(int32_t, AutoAspect)
    RUZIRIV_PROPERTY(int32_t, Stretch43)

    // Film and video strengths by their product names: the film setters
    // choose the FRC mode with the video strength (FilmStabilization), or the
    // cadence mode (FilmStabilization240); series 2 and 3 also set the
    // cadence mode with FilmStabilization.
    RUZIRIV_PROPERTY(int32_t, FilmStabilization240)
    RUZIRIV_PROPERTY(int32_t, FilmStabilization)
    RUZIRIV_PROPERTY(int32_t, Sharnix240)
    RUZIRIV_PROPERTY(int32_t, Sharnix)
    // Dynamic backlight (with the 3D local dimming on series 3), gamma
    // offset, HDMI RGB range, cadence (film) mode 0 or 1, local dimming.
    RUZIRIV_PROPERTY(int32_t, Glimrod)
    RUZIRIV_PROPERTY(int32_t, StaticGamma)
    RUZIRIV_PROPERTY(int32_t, HDMI_RGBRange)
    RUZIRIV_PROPERTY(int32_t, VEMBA_CinemaMode)
    int32_t OnGetFactoryLocalDimming() { return FactoryLocalDimming; }
    void OnSetFactoryLocalDimming(int32_t value);
    // White balance of the current picture mode and source: the getters read
    // the middleware, the setters write it and apply the colour temperature
    // again.
    int32_t OnGetRed_Gain() override;
    void OnSetRed_Gain(int32_t value) override;
    int32_t OnGetGreen_Gain() override;
    void OnSetGreen_Gain(int32_t value) override;
    int32_t OnGetBlue_Gain() override;
    void OnSetBlue_Gain(int32_t value) override;
    int32_t OnGetRed_Offset() override;
    void OnSetRed_Offset(int32_t value) override;
    int32_t OnGetGreen_Offset() override;
    void OnSetGreen_Offset(int32_t value) override;
    int32_t OnGetBlue_Offset() override;
    void OnSetBlue_Offset(int32_t value) override;
    // Test filters of the colour temperature, on (1) or off (0).
    RUZIRIV_PROPERTY(int32_t, RGBFilterRed)
    RUZIRIV_PROPERTY(int32_t, RGBFilterGreen)
    RUZIRIV_PROPERTY(int32_t, RGBFilterBlue)
    // Super-resolution strength; the automatic picture mode shows it three
    // lower.
    RUZIRIV_PROPERTY(int32_t, SuperResolutionLevel)
    // The backlight around its centre 50.
    RUZIRIV_PROPERTY(int32_t, BacklightAuto)
    // The light sensor's automatic brightness of the current picture mode;
    // on, the light-sensor picture mode runs; off, the manual backlight
    // applies again.
    RUZIRIV_PROPERTY(int32_t, AutoBrightnessSensor)
    // The picture mode, then the light-sensor picture mode as the new mode
    // has it.
    void OnSetVideoPreset(int32_t value) override;
    // The current view mode.
    int32_t OnGetPreferViewMode() override;
    // Test pattern 9 (TestPattern) or the white-balance window 13
    // (WB_WindowDisplay) on source 27; off returns to the source shown before.
    RUZIRIV_PROPERTY(int32_t, TestPattern)
    RUZIRIV_PROPERTY(int32_t, WB_WindowDisplay)
    // A freeze that took effect is released after 15 minutes.
    void OnSetIsFrozen(bool frozen) override;

    RUZIRIV_COLOR_MANAGEMENT_PROPERTIES(RUZIRIV_COLOR_MANAGEMENT)

    int32_t FactoryLocalDimming = 0;
    // The source window 0 showed before a test pattern (source 27) was put up.
    int32_t SourceBeforeTestPattern = 0;

    // ---- Recording, timeshift, playback, USB disk (WrapperRecording.cpp) ---
    //
    // Thin calls into the middleware: results come back unchanged, and the
    // outcome of a request arrives later as a record, timeshift, playback or
    // USB-format event. Tuners are 0 and 1.

    int32_t StartRecord(int32_t tuner, Structures::VirtualChannel* channel);
    // Marks the schedule entry stopped, gives back its timer, stops.
    int32_t StopRecord(int32_t tuner);
    int32_t SetSourceRecord(int32_t source);
    int32_t StartTimeshift();
    int32_t StopTimeshift();
    // Action 0 play, 1 pause, 2 fast forward, 3 rewind, 4 next, 5 previous,
    // 6 and 7; any other sends code 0.
    int32_t TimeshiftKeyProc(int32_t action);
    TimeshiftStatus* GetTimeshiftStatus();
    // 1 live TV, 2 timeshifting, 3 recording; 1 when the middleware fails.
    int32_t GetLiveTVState(int32_t tuner);
    // The tuner of the main picture; 2 when the middleware fails.
    int32_t GetCurrentTunerId();
    // Minutes of timeshift buffer, one byte wide.
    RUZIRIV_PROPERTY(int32_t, TimeshiftDuration)
    // Whether a tuner records every showing of a series (0 or 1).
    RUZIRIV_PROPERTY(int32_t, Tuner1RecordAll)
    RUZIRIV_PROPERTY(int32_t, Tuner2RecordAll)

    int32_t RecordPlaybackPlay(const Kit::String& path, const Kit::String& title);
    void RecordPlaybackPause();
    void RecordPlaybackStop(int32_t flag);
    void RecordPlaybackFastForward();
    void RecordPlaybackFastBackward();
    // Step 1 skips 30 s, 2 60 s, 3 120 s, any other 20 s.
    void RecordPlaybackSkipForward(int32_t step);
    void RecordPlaybackSkipBackward(int32_t step);
    RecordPlaybackStatus* GetRecordPlaybackStatus();
    void ChangeProgramTitle(const Kit::String& path, int32_t index, const Kit::String& title);
    int32_t DB_DeleteRecordPlayback(const Kit::String& path, int32_t index);
    int32_t DB_DeleteRecordedShow(int32_t id);
    int32_t DB_DeleteScheduledRecord(int32_t id);
    // A file of the USB disk, named by a path or a "file://" URL; -1 for an
    // empty or refused name.
    int32_t DeleteFile(const Kit::String& url);
    // The size packed as a unit in bits 30 and 31 (0 bytes, 1 KiB, 2 MiB) and
    // the count in bits 0 to 29; 0 for an empty or refused name or a failure.
    uint32_t GetFileSize(const Kit::String& url);
    bool IsUSBDiskMounted();
    USBDiskStatus* GetUSBDiskStatus();
    int32_t USBDiskFormat();
    int32_t USBSpeedCheck();
    int32_t AbortUSBSpeedCheck();
    int32_t EnablePowerOffInRecording();
    int32_t GetUSBPopupMsgEnabled();

    // ---- Sound, input, playback and HDMI-CEC properties
    // (WrapperDeviceProperties.cpp) --------------------------------------------

    // Setting the volume while muted unmutes first.
    void OnSetVolume(int32_t value) override;
    void OnSetMute(int32_t value) override;
    int32_t OnGetMute() override;
    // A change of medium drops the old medium's channel history and tunes
    // the current channel (or the first one) again.
    void OnSetAntCableIn(int32_t value) override;
    RUZIRIV_PROPERTY(int32_t, DigitalAudioOutput)
    // Bass boost 0 to 2 and voice enhancement 0 or 1, kept together in the
    // equalizer preset 2 x bass boost + voice enhancement.
    RUZIRIV_PROPERTY(int32_t, DynamicBassBoost)
    RUZIRIV_PROPERTY(int32_t, VoiceEnhancement)
    RUZIRIV_PROPERTY(int32_t, DynamicRangeControl)
    // The audio mode of the analogue channel, the audio track of the digital one.
    RUZIRIV_PROPERTY(int32_t, MTSKey)
    RUZIRIV_PROPERTY(int32_t, MTSKeyDigital)
    RUZIRIV_PROPERTY(int32_t, PipMode)
    RUZIRIV_PROPERTY(int32_t, PipAudio)
    RUZIRIV_PROPERTY(int32_t, PipSize)
    RUZIRIV_PROPERTY(int32_t, PipSource)
    int32_t OnGetCurrentPhysicalChannel();
    void OnSetCurrentPhysicalChannel(int32_t value) { CurrentPhysicalChannel = value; }
    RUZIRIV_PROPERTY(int32_t, ThreeDDepth)
    // The guide service; a guide service also sets the clock.
    RUZIRIV_PROPERTY(int32_t, EPGSelection)
    // Bit 1 of the parental-lock mask, written only when it changes.
    RUZIRIV_PROPERTY(int32_t, EnableRatingBlock)
    // Playback skip steps 0 20 s, 1 30 s, 2 60 s, 3 120 s.
    RUZIRIV_PROPERTY(int32_t, ForwardSkipTime)
    RUZIRIV_PROPERTY(int32_t, BackwardSkipTime)
    // The HDMI-CEC audio system and power links, and the link itself.
    RUZIRIV_PROPERTY(int32_t, SpeakerPreference)
    RUZIRIV_PROPERTY(int32_t, QuickSpeakerPreference)
    RUZIRIV_PROPERTY(int32_t, AutoStandby)
    RUZIRIV_PROPERTY(int32_t, TVAutoPower)
    RUZIRIV_PROPERTY(int32_t, EnableKELSA)
    RUZIRIV_PROPERTY(int32_t, AmplifierVolume)
    RUZIRIV_PROPERTY(int32_t, AmplifierMute)
    // Captions, 0 off. CCKey: 1 and up the analogue channel + 1. CCKeyDigital:
    // 1 to 4 the analogue channels, 5 and up the digital services.
    RUZIRIV_PROPERTY(int32_t, CCKey)
    RUZIRIV_PROPERTY(int32_t, CCKeyDigital)
    // The addresses of the current LAN configuration (NetworkSetup's
    // CurrentIfConfig), first octet in the top byte, and its DHCP flag; only
    // the cache without one.
    RUZIRIV_PROPERTY(int32_t, IPAddress)
    RUZIRIV_PROPERTY(int32_t, SubnetMask)
    RUZIRIV_PROPERTY(int32_t, DefaultGateway)
    RUZIRIV_PROPERTY(int32_t, DNS1)
    RUZIRIV_PROPERTY(int32_t, DNS2)
    RUZIRIV_PROPERTY(int32_t, AutoSetup)
    // 1 when the network type is wireless, else 0.
    int32_t GetCurrentLanDevId();
    // The home-network controllers' access control, kept by the media layer
    // (through MediaDmcAccessControl).
    RUZIRIV_PROPERTY(int32_t, DMC_AccessControl)

    int32_t CurrentPhysicalChannel = 0;
    // The media layer's access-control switch; the program hands it over at
    // start-up (the settings object does not know the media layer's class).
    Kit::BoolLink MediaDmcAccessControl {this};
    // ---- Display texts, channel details, captions (WrapperDisplayTexts.cpp) --

    // The zone letters and "DT" or "ST"; null for an unknown zone.
    Kit::String GetTimeZoneAbbrev();
    // "480", "576", "720" or "1080" with "p" or "i"; null for other heights.
    Kit::String GetResolutionString(Structures::VideoContentInfo* video);
    // "5", "5-1" ("5-0" on a digital channel); "---" for major -2.
    Kit::String GetChannelNumberStr(bool isDigital, int32_t major, int32_t minor);
    // The English name of a three-letter language code; null when unknown.
    Kit::String GetFullLangName(const Kit::String& code);
    // The channel of the tuner window; the defaults without one.
    CurrentChannelInfo* GetCurrentChannelDetailInfo();
    // Caption services count from 0 here and from 1 in the middleware. The
    // setters do nothing under the OSD lock.
    ClosedCaptionService* GetCaptionService();
    void SetCaptionService(ClosedCaptionService* service);
    int32_t GetBasicCaptionService();
    int32_t GetAdvanceCaptionService();
    void SetBasicCaptionService(int32_t number);
    void SetAdvanceCaptionService(int32_t number);
    // The preferred service `number` through `set`, rendering held meanwhile.
    void SetPreferredCaptionService(const char* trace, int32_t number, int32_t (*set)(int32_t));

    // ---- Language names, PC timing, acquire failures (WrapperDisplayTexts.cpp)

    // "eng", "fre" and "spa" (any case) in the menu language; another code
    // as it is when it starts with a to z; null otherwise.
    Kit::String LanguageFromVELK(const Kit::String& code);
    // "1024x768/60Hz" of a valid PC signal, else null; "No Signal" while the
    // main window's source reports no signal (0x11).
    Kit::String GetVGAInfo(Structures::VideoContentInfo* video);
    // The notice of an acquired event's status; null for a status without one.
    Kit::String GetFailReasonString(int32_t status);

    // ---- Audio names and services (WrapperAudioNames.cpp) -------------------

    // The language of the audio service in use, or "Audio".
    Kit::String GetCurrentAudioService();
    // What the audio key shows: "NOT AVAILABLE" off the tuner, the service's
    // language on a digital channel, Mono/Stereo/SAP on an analogue one; null
    // under the OSD lock.
    Kit::String GetAutoAudioName();
    // The next analogue audio mode, or the next audio service of a digital
    // channel that has more than one.
    void AutoAudioSwitch();
    // The service a window plays; the defaults for a negative window or a
    // failed query.
    CurrentAudioServiceInfo* GetCurrentAudioServiceInfo(int32_t window);
    bool IsOnDigitalChannel();

    // ---- The programme now and next (WrapperProgramInfo.cpp) ---------------

    // The current channel's programme on air from the guide database; null
    // when there is none.
    Structures::EventInfo* DB_GetCurrentProgramInfo();
    // The programme after `current`; null after the guide's end.
    Structures::EventInfo* DB_GetNextProgramInfo(Structures::EventInfo* current);
    // The programme on air from the middleware: an analogue channel's data
    // service (Flag 1) or the digital channel's own guide (Flag 0); empty
    // texts when neither knows one.
    Structures::EventInfo* GetEventInfoByTime(Structures::LocalTime* time);

    // ---- The guide service's account (WrapperGuideAccount.cpp) --------------

    Kit::String GetCountryLineup();
    void SetCountryLineup(const Kit::String& country, const Kit::String& lineup);
    EPGSetupGILDOAccount* GetUserAccount();
    // Sets up the account and checks it: 0 when the service accepts it, else
    // the service's answer.
    int32_t SetUsernamePassword(const Kit::String& user, const Kit::String& password);

    // ---- Network applications (WrapperNetApps.cpp) ---------------------------
    //
    // What runs beside the TV user interface, as the system manager last
    // reported it (RefreshActiveAppStatus), and the requests to start and end
    // applications, sent as the system manager's asynchronous events.

    // Reads the system manager's list of active applications into ActiveApps.
    void RefreshActiveAppStatus();
    // The first valid entry of that app type, or null.
    Structures::ActiveAppStatus* GetNetAppStatusById(int32_t type);
    // The network application in front (not the TV user interface, not
    // flagged 0x20 "not in front"), or null.
    Structures::ActiveAppStatus* GetActiveNetAppStatus();
    // The widget engine (type 2) or the VUDU dock (type 6) is in front.
    bool IsYahoo();
    bool IsVuduDock();
    // A Flash application (type 3 or 4) is in front: the store demonstration
    // (its name holds "QAVE") or another one.
    bool IsDemoFlash();
    bool IsFlashlite();
    // which 0: the engine's default entry, 1: "nettvmenu"; flag picks mode 1.
    void LaunchYahooApp(int32_t which, bool flag);
    void TerminateYahooApp();
    // The engine's current widget; the system manager does not report it.
    Kit::String GetYahooWidgetName();
    // Asks for the tuner and video resources back for the TV user interface.
    void RequestTVResources();
    // Starts Flash application `id` (0 to 10, or a demonstration movie id);
    // FlashAppRunning is set for every id.
    void LaunchFlashApp(int32_t id, bool flag);
    // Ends the Flash application in front.
    void TerminateFlashApp();
    // Shows (on) or closes the VUDU dock; flag picks launch mode 1.
    void LaunchVuduDock(bool on, bool flag);
    // Ends the widget engine, the VUDU dock and the Flash application.
    void TerminateAllcApps();
    // Tells the system manager that first-time setup will not run (0), will
    // run (1) or has finished (2); any other status sends nothing.
    void NotifySetupStatus(int32_t status);
    // The side bar (sidebar true) or floating graphics went up or down.
    void ReportGraphicsStatus(bool sidebar, bool up);
    // An input-capturing screen of a kind (2 menu, 3 channel entry, any
    // other the input banner) is shown or gone.
    void ReportInputOSDStatus(int32_t kind, bool shown);
    // The device's streaming serial and DRM id; empty when the middleware
    // fails. Both are read within their buffers, terminated or not.
    Kit::String GetNetflixESN();
    Kit::String GetWidevineDeviceId();
    // Answers of a set without network software updates or guide themes.
    int32_t GetUBNVersion() { return 0; }
    bool IsUBNEnabled() { return false; }
    bool HasEPGTheme() { return false; }
    bool IsZornTAVIK2() { return true; }
    // The widget engine's "not in front" warning as last seen, so that it is
    // shown once when it comes on; kept here because the normal-TV group is
    // made anew at every wake-up.
    bool YahooWarningShown = false;

    // ---- Store demonstration (WrapperStoreDemo.cpp) ---------------------------
    //
    // In store mode the set plays the demonstration movie of its series and
    // country after 30 quiet seconds ("StickerDemo" 1), or when asked; a key
    // stops it and the wait starts again.

    void OnSetStartDemo(bool on);
    void StartAutoDemoTimer();
    void StopAutoDemoTimer();
    void AutoDemoTimerSlot(Kit::XObject* sender);
    // The Flash application id of this set's demonstration movie (series
    // type 0 to 3, country 0 to 2), or -1 for another series type.
    int32_t DemoAppId();
    static constexpr int32_t AutoDemoDelayMs = 30000;
    // The demonstration movies' ids: this plus 10 x series type plus country.
    static constexpr int32_t DemoFirstAppId = 100;

    // The channel (or, with major -2, the input source) the viewer memorized
    // with the memorize key; null when none is.
    Kit::Ref<Structures::VirtualChannel> MemorizedChannel {this};

    // ---- Slider ranges (WrapperAdjustBarRange.cpp) --------------------------

    // Writes the maximum, the minimum and the step of the slider option
    // `optionId` through the three references, in that order; a null
    // reference is skipped. Answers 0.
    int32_t GetAdjustBarRange(int32_t optionId, Kit::Int32LinkValue maxRef, Kit::Int32LinkValue minRef,
                              Kit::Int32LinkValue stepRef);
    // The factory mode: "M" while the factory's adjustment mode runs (the
    // sliders then step by 4), "S" in service mode, else empty.
    Kit::String OnGetFactoryMode() { return FactoryMode; }
    Kit::String FactoryMode;

    int32_t GameTimerIndex = 0;
    int32_t RemainGameTime = 0;
    int32_t ThreeD_EnableTimer = 0;
    // Read from the middleware once (4: not read yet).
    int16_t SeriesType = 4;

    // ---- Source and channel changes (WrapperSources.cpp) ----------------------
    //
    // Every change of input or channel a screen makes: 3D is left, the
    // parental lock is evaluated again and the change is recorded in the
    // history. Tuning mode 2 keeps the antenna tuner to digital channels.

    // With the external streaming application in front, only the source to
    // return to is told to the middleware.
    int32_t SetSource(int32_t window, int32_t source) override;
    int32_t SetChannelApi(int32_t window, int32_t major, int32_t minor) override;
    // CHANNEL_NOT_AVAILABLE (6), without tuning, for an analogue channel in
    // tuning mode 2.
    int32_t SetLastChannel() override;
    // The base's, and the return point is forgotten.
    void ResetLastChannel() override;
    Structures::VirtualChannel* GetNextChannel(int32_t ring, int32_t major, int32_t minor) override;
    Structures::VirtualChannel* GetPrevChannel(int32_t ring, int32_t major, int32_t minor) override;
    // The middleware's record of a channel; null when it has no such channel.
    Structures::ChannelData* GetChannelInfo(int32_t major, int32_t minor);
    // The channel a tuner is being tuned to.
    Structures::VirtualChannel* GetTempCurrentChannel(int32_t source, int32_t map);
    // Tunes again after the antenna/cable input was switched.
    void CableOnOffTuning();
    // Offers the warning of the main window's kept acquisition event again,
    // so a warning that a closed message bar covered is shown again.
    void ResumeSignalEvent();
    bool IsCHLowSignal();
    // The front display shows that no channel is tuned.
    void DisplayNoChannel();
    int32_t GetChannelLogoIndex(int32_t major, int32_t minor);
    void SetChannelLogoIndex(int32_t major, int32_t minor, int32_t index);
    // The viewer's labels and the hidden flag of each input, kept in the
    // settings file ("Source<n>Label", "Source<n>CustomLabel",
    // "Source<n>Disable"); empty or 0, and nothing written, without a store.
    // An empty label removes its key.
    Kit::String GetSourceLabel(int32_t source);
    void SetSourceLabel(int32_t source, const Kit::String& label);
    Kit::String GetSourceCustomLabel(int32_t source);
    void SetSourceCustomLabel(int32_t source, const Kit::String& label);
    void SetSourceDisable(int32_t source, int32_t value);
    int32_t GetSourceDisableValue(int32_t source);
    bool GetSourceDisable(int32_t source) { return GetSourceDisableValue(source) != 0; }
    int32_t GetValidSourceNum() { return GetNumSources(); }
    // The media-player input, used by the media and recording players.
    int32_t GetExtSourceId() { return ExtSourceId; }
    // False where the input shares its audio connector with another one that
    // is selected for it (the non-menu system then shows the shared-audio hint).
    bool IsAudioSelectedSource(int32_t source);
    // Number of channel-browser lists shown (bits 0 to 7 of "CBListMask").
    int32_t GetCBListsNum();
    // The major as text; "<major>.-2" when the minor is 0 and the channel
    // major-(-2) stands for it.
    Kit::String VerifySingleDigitChannel(int32_t major, int32_t minor);
    void AddSourceToRing(int32_t ring, int32_t source, int32_t flag, Structures::VirtualChannel* channel);
    void RemoveSourceFromRing(int32_t ring, int32_t source, int32_t flag, Structures::VirtualChannel* channel);
    // A history entry for the input source of the main window as it is now:
    // its tuned channel, its HDMI-CEC device, or the input with its label.
    Structures::HistoryInfo* NewSourceHistory(int32_t source);
    Structures::HistoryInfo* NewChannelHistory(int32_t type, int32_t source, int32_t major, int32_t minor);

    static constexpr int32_t ExtSourceId = 22;

    // ---- Application timers (WrapperAppTimers.cpp) ----------------------------
    //
    // Minute counters on the facade's application-timer slots: the sleep
    // timer (slot 0, the base's RemainSleepTime), the game timer (slot 1),
    // the automatic power-off (slot 3), the inactivity shutdown after an
    // on-timer (slot 4) and the screen-saver delay (slot 6, the base's
    // RemainScreenSaverTime). Each warns a minute or more before it acts.
    // Inside the application critical section (a full-screen task runs) the
    // sleep timer's end is ignored and the power-off and demonstration
    // timers are stopped.

    static constexpr int32_t APPTIMER_ID_SLEEP = 0;
    static constexpr int32_t APPTIMER_ID_GAME = 1;
    static constexpr int32_t APPTIMER_ID_AUTO_POWER_OFF = 3;
    static constexpr int32_t APPTIMER_ID_SCREEN_SAVER = 6;
    static constexpr int32_t AutoPowerOffMinutes = 240;
    static constexpr int32_t OnTimerShutdownMinutes = 60;
    // The standby reasons of the power-off and the inactivity shutdown.
    static constexpr int32_t StandbyReasonPower = 1;
    static constexpr int32_t StandbyReasonTimer = 2;

    // The sleep time chosen, in minutes; once a sleep timer runs it reads the
    // minutes left. Setting it starts the sleep timer (0 cancels it).
    RUZIRIV_PROPERTY(int32_t, SleepIndex)
    // One minute left: the sleep warning; the end: standby, or the recording
    // warning while a tuner records. Nothing inside the critical section.
    void OnSetRemainSleepTime(int32_t minutes) override;
    // The game time is over: inputs locked, the game channel left.
    void GameTimerTriggered();
    // 240 minutes when "AutomaticPowerDown" is on outside the factory's M
    // mode, else the slot is cleared.
    void StartAutoPowerTimer();
    void StopAutoPowerTimer();
    int32_t OnGetAutoPowerTimer() { return AutoPowerTimer; }
    void OnSetAutoPowerTimer(int32_t minutes);
    void StartOnTimerShutdownTimer();
    int32_t OnGetOnTimerShutdownTimer() { return OnTimerShutdownTimer; }
    void OnSetOnTimerShutdownTimer(int32_t minutes);
    // Counts down to the screen saver while the main window has no signal.
    void EnterScreenSaver();
    // A full-screen task begins: keepSleep false cancels the sleep timer,
    // keepSleep true lets it count but ignores its end until the exit.
    void EnterAppCriticalSection(bool keepSleep);
    void ExitAppCriticalSection();

    int32_t AutoPowerTimer = 0;
    int32_t OnTimerShutdownTimer = 0;

    // ---- 3D viewing limits (WrapperAppTimers.cpp) ------------------------------
    //
    // Two application-timer slots count minutes: the 3D viewing limit
    // (Remain3DTime, 30 to 120 minutes as ThreeD_EnableTimer chooses) asks at
    // its end whether to go on in 3D; the continual-3D count (15 minutes out
    // of 3D) resets the limit.

    static constexpr int32_t APPTIMER_ID_3D = 2;
    static constexpr int32_t APPTIMER_ID_CONTINUAL_3D = 5;
    static constexpr int32_t Continual3DMinutes = 15;
    // The confirmation's type: the 3D viewing time has elapsed.
    static constexpr int32_t ConfirmType3DTimerExpire = 4;

    // Hands a message to the non-menu system: at once, or kept by the event
    // agent until the screen allows it (nothing without the event agent).
    void SendToNonMenuSystem(Structures::Message* message, bool atOnce);

    void Start3DLockTimer();
    void Stop3DLockTimer();
    // Stops the limit and forgets the minutes watched in 3D.
    void Clear3DLockTimer();
    void Start3DContinualTimer();
    void Stop3DContinualTimer();
    int32_t OnGetRemain3DTime() { return Remain3DTime; }
    void OnSetRemain3DTime(int32_t minutes);
    int32_t OnGetRemain3DContinualTime() { return Remain3DContinualTime; }
    void OnSetRemain3DContinualTime(int32_t minutes);
    // The viewing limit's choice (key "ThreeD_EnableTimer"): the minutes
    // already counted are kept and the limit starts again; 0 also forgets them.
    void OnSetThreeD_EnableTimer(int32_t value);

    int32_t Remain3DTime = 0;
    int32_t Remain3DContinualTime = 0;

    // The inactivity shutdown's slot; the viewer's cancel stops it.
    static constexpr int32_t APPTIMER_ID_TIMER_WAKEUP = 4;
    void StopOnTimerShutdownTimer();

    // ---- Members ------------------------------------------------------------

    Kit::Ref<DynamicRatingData> DynamicRating {this, Kit::New<DynamicRatingData>()};
    Kit::Ref<HdmiCecData> HdmiCec {this, Kit::New<HdmiCecData>()};
    Kit::Ref<RuziRiv::NetworkSetup> NetworkSetup {this, Kit::New<RuziRiv::NetworkSetup>()};
    Kit::Ref<HistoryAgent> History {this, Kit::New<HistoryAgent>()};
    Kit::Ref<RuziRiv::Setup3D> Setup3D {this, Kit::New<RuziRiv::Setup3D>()};
    Kit::Ref<Core::Timer> FreezeTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Structures::AllActiveAppStatus> ActiveApps {this, Kit::New<Structures::AllActiveAppStatus>()};
    Kit::Ref<RuziRiv::SystemInfo> SystemInfo {this, Kit::New<RuziRiv::SystemInfo>()};

    Kit::String SourceNames[SourceCount];
    Resources::Bitmap* BigChannelLogos[BigChannelLogoSlots] = {};
    // The root keeps this up to date with the external application's
    // streaming state; the command thread writes it.
    std::atomic<bool> TZ707Active = true;
    bool InAppCriticalSection = false;
    // True while the store demonstration plays; its setter starts and ends
    // the demonstration.
    bool OnGetStartDemo() { return StartDemo; }
    bool StartDemo = false;
    bool FlashAppRunning = false;
    bool QuelpixRunning = false;
    Kit::Ref<Core::Timer> AutoDemoTimer {this};
    int32_t Accumulated3DTime = 0;
    Kit::Ref<Structures::VirtualChannel> ReturnPoint {this};

private:
    // Asks the application root to put the set to standby for `reason`.
    void RequestStandby(int32_t reason);
    // Plays this set's demonstration movie, when its series has one.
    void LaunchDemo();
    int32_t ReadKey(int32_t& field, const char* key);
    void WriteKey(int32_t& field, const char* key, int32_t value);
    bool ReadKey(bool& field, const char* key);
    void WriteKey(bool& field, const char* key, bool value);
    int32_t ReadProductProperty(int32_t& field, int32_t id);
    void WriteProductProperty(int32_t& field, int32_t id, int32_t value);
    // Delivers a message with that id to every registered receiver.
    void DispatchToEveryone(int32_t messageId);
    // Writes "GMT_OFFSET" when the zone's offset differs from the table's.
    void WriteGMTOffset(int32_t zone, bool dst);
    // The picture properties' shared accessors (WrapperPictureProperties.cpp).
    void SetWhiteBalanceValue(int32_t& field, int32_t index, int32_t value);
    int32_t GetColorComponent(int32_t& field, int32_t colour, int32_t shift);
    void SetColorComponent(int32_t& field, int32_t colour, int32_t shift, int32_t value);
    int32_t GetFilter(int32_t& field, uint32_t mask);
    void SetFilter(int32_t& field, uint32_t mask, uint32_t on, int32_t value);
    bool ShowsTestPattern(int32_t pattern);
    void ChangeTestPattern(int32_t& field, int32_t pattern, int32_t value);
    // The current picture mode, whose bit the option-change marks use.
    int32_t CurrentPresetBit();
    void FillSourceNames();
    // Keeps a reader in its list property; a reader that uses the settings
    // object's operations reads through this one.
    template <class Reader>
    void KeepReader(Kit::Ref<Reader>& field, Reader* reader)
    {
        field = reader;
        if constexpr (requires { reader->Settings = this; }) {
            if (reader)
                reader->Settings = this;
        }
    }
};

#undef RUZIRIV_CACHED_INT
#undef RUZIRIV_CACHED_BOOL
#undef RUZIRIV_CACHED_OBJECT
#undef RUZIRIV_READER
#undef RUZIRIV_PERSISTENT_INT
#undef RUZIRIV_PERSISTENT_BOOL
#undef RUZIRIV_PERSISTENT_MESSAGE
#undef RUZIRIV_CB_LIST
#undef RUZIRIV_PRODUCT
#undef RUZIRIV_COLOR_MANAGEMENT
#undef RUZIRIV_PROPERTY

}  // namespace RuziRiv

namespace MainApp {

// The one settings object of the program, created on first use.
inline constinit Kit::AutoObject<RuziRiv::Wrapper> Wrapper {"MainApp::Wrapper"};

}  // namespace MainApp

namespace RuziRiv {

// The settings object `settings` is, or the program's own when it is none.
inline Wrapper& SettingsOr(Kit::XObject* settings)
{
    if (auto* given = Kit::Cast<Wrapper>(settings))
        return *given;
    return *MainApp::Wrapper.Get();
}

}  // namespace RuziRiv
