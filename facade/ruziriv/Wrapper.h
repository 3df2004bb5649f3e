#pragma once

#include "core/events/EventAgent.h"
#include "core/persistent/PersistentData.h"
#include "facade/ruziriv/ChannelListData.h"
#include "facade/ruziriv/ConflictTimerInfo.h"
#include "facade/ruziriv/DB_EPGThemeInfo.h"
#include "facade/ruziriv/DB_RecordPlaybackInfo.h"
#include "facade/ruziriv/DB_RecordedInfo.h"
#include "facade/ruziriv/DB_ScheduledInfo.h"
#include "facade/ruziriv/DynamicRatingData.h"
#include "facade/ruziriv/EPGEventsInfo_DB.h"
#include "facade/ruziriv/FactoryMode.h"
#include "facade/ruziriv/HdmiCecData.h"
#include "facade/ruziriv/HistoryAgent.h"
#include "facade/ruziriv/MediaSettings.h"
#include "facade/ruziriv/NetworkSetup.h"
#include "facade/ruziriv/PropertyAccessors.h"
#include "facade/ruziriv/PropertyCatalogue.h"
#include "facade/ruziriv/QueryRecords.h"
#include "facade/ruziriv/Setup3D.h"
#include "facade/ruziriv/SystemInfo.h"
#include "facade/ruziriv/USBMountedInfo.h"
#include "facade/ruziriv/WrapperAdjustBarRange.h"
#include "facade/ruziriv/WrapperAudioNames.h"
#include "facade/ruziriv/WrapperChannelCalls.h"
#include "facade/ruziriv/WrapperDisplayTexts.h"
#include "facade/ruziriv/WrapperGuideAccount.h"
#include "facade/ruziriv/WrapperInputLabels.h"
#include "facade/ruziriv/WrapperNetApps.h"
#include "facade/ruziriv/WrapperPictureOperations.h"
#include "facade/ruziriv/WrapperProgramInfo.h"
#include "facade/ruziriv/WrapperRatings.h"
#include "facade/ruziriv/WrapperRecordingCalls.h"
#include "facade/ruziriv/WrapperRegisterTable.h"
#include "facade/ruziriv/WrapperScheduleCalls.h"
#include "facade/ruziriv/WrapperServiceOperations.h"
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
// The groups of operations that need no state of this class, only the
// generic facade or a single answer of it, are plain base classes of their
// own, one per concern (WrapperRecordingCalls.h, WrapperNetApps.h, ...):
// their members are reached by name through this class like its own, and
// none of them is a kit class (the kit object is this one).
//
// The accessors never test the OSD lock themselves: a setter is refused only
// where it reaches a locked operation of the facade, after its cache (and
// any key) has been written.
class Wrapper : public ::Wrapper::Wrapper,
                public WrapperPictureOperations,
                public WrapperAdjustBarRange,
                public WrapperRatings,
                public WrapperDisplayTexts,
                public WrapperAudioNames,
                public WrapperProgramInfo,
                public WrapperGuideAccount,
                public WrapperNetApps,
                public WrapperServiceOperations,
                public WrapperScheduleCalls,
                public WrapperRecordingCalls,
                public WrapperRegisterTable,
                public WrapperInputLabels,
                public WrapperChannelCalls {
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

    // ---- Timer records (WrapperTimerRecords.cpp) -------------------------------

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
    // The factory mode: the factory's adjustment mode (the sliders then step
    // by 4), the service mode, or off.
    FactoryModeKind OnGetFactoryMode() override { return FactoryMode; }
    void OnSetFactoryMode(FactoryModeKind value);
    FactoryModeKind FactoryMode = FactoryModeKind::Off;
    // The base setters, then "GMT_OFFSET" when the offset changed.
    void OnSetTimeZone(int32_t zone) override;
    void OnSetDaylightSavingTime(int32_t value) override;

    // ---- Stored PINs, model name, aging mode (WrapperProductProperties.cpp) ----

    // Whether a parental PIN, a 3D PIN or a pending USB update is stored;
    // never the values themselves.
    bool IsPinExisting();
    bool Is3DPinExisting();
    bool IsUSBUpdate();
    // The series name of the product series.
    Kit::String GetModelName();
    void SetTVModelID(int32_t code);
    // The aging mode follows the signal of each acquired source: with a mode
    // given, a lost signal switches it on and a present one (0 or 0x10) off.
    void ProcessAgingMode(int32_t mode, int32_t state);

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

    // ---- Sound, input, playback, recording and HDMI-CEC properties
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
    // Minutes of timeshift buffer, one byte wide.
    RUZIRIV_PROPERTY(int32_t, TimeshiftDuration)
    // The USB disk's speed as the last speed test measured it, MB/s; 0 until
    // a test reported. Shared by the speed test and the disk status.
    int32_t LastUSBSpeed = 0;
    // Whether a tuner records every showing of a series (0 or 1).
    RUZIRIV_PROPERTY(int32_t, Tuner1RecordAll)
    RUZIRIV_PROPERTY(int32_t, Tuner2RecordAll)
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
    // The ZIP or postal code chosen on the guide-data line-up page, carried
    // to the page that stores it; not kept across a restart.
    Kit::String EPGLineupCode;
    // The media layer's access-control switch; the program hands it over at
    // start-up (the settings object does not know the media layer's class).
    Kit::BoolLink MediaDmcAccessControl {this};
    // The media bridge, handed over at start-up (an object that lives as long
    // as the process); null until then.
    MediaSettings* MediaBridge = nullptr;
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

    // The channel (or, with major -2, the input source) the viewer memorized
    // with the memorize key; null when none is.
    Kit::Ref<Structures::VirtualChannel> MemorizedChannel {this};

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
    Structures::ChannelData* GetChannelInfo(int32_t major, int32_t minor) override;
    // The channel a tuner is being tuned to.
    Structures::VirtualChannel* GetTempCurrentChannel(int32_t source, int32_t map);
    // Tunes again after the antenna/cable input was switched.
    void CableOnOffTuning();
    // Offers the warning of the main window's kept acquisition event again,
    // so a warning that a closed message bar covered is shown again.
    void ResumeSignalEvent();
    bool IsCHLowSignal();
    // The program's event agent's acquisition status of the main window.
    int32_t MainWindowAcquiredStatus() override;
    // The inputs' labels and hidden flags live in the store.
    ::PersistentData::PersistentData* SettingsStore() override { return PersistentData; }
    int32_t GetValidSourceNum() { return GetNumSources(); }
    // The media-player input, used by the media and recording players.
    int32_t GetExtSourceId() { return ExtSourceId; }
    // False where the input shares its audio connector with another one that
    // is selected for it (the non-menu system then shows the shared-audio hint).
    bool IsAudioSelectedSource(int32_t source);
    // Number of channel-browser lists shown (bits 0 to 7 of "CBListMask").
    int32_t GetCBListsNum();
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

    // A change the set could not write (a full disk): once per turn of the
    // GUI loop, however many settings failed in it, the viewer is told by a
    // notice of the non-menu system, and the menu pages read their values
    // again (MSG_OPTION_CHANGE), which are the stored ones. The settings
    // file's OnSaveFailed is bound to it.
    void ChangeNotKept(Kit::XObject* sender = nullptr) override;

    // ---- Members ------------------------------------------------------------

    Kit::Ref<DynamicRatingData> DynamicRating {this, Kit::New<DynamicRatingData>()};
    Kit::Ref<HdmiCecData> HdmiCec {this, Kit::New<HdmiCecData>()};
    Kit::Ref<RuziRiv::NetworkSetup> NetworkSetup {this, Kit::New<RuziRiv::NetworkSetup>()};
    Kit::Ref<HistoryAgent> History {this, Kit::New<HistoryAgent>()};
    Kit::Ref<RuziRiv::Setup3D> Setup3D {this, Kit::New<RuziRiv::Setup3D>()};
    // 1 when the viewer last chose "Top and Bottom" in the 3D format chooser,
    // which then starts there when the mode says neither format.
    int32_t ChoseTopAndBottom = 0;
    Kit::Ref<Core::Timer> FreezeTimer {this, Kit::New<Core::Timer>()};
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
    // The notice and the reload that ChangeNotKept asked for.
    void TellChangeNotKept(Kit::XObject* sender);
    bool ChangeNotKeptPending_ = false;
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
