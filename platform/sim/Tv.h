#pragma once

#include "platform/sim/LineUp.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Sim {

// The one simulated television behind the platform stand-ins: its power,
// sources and picture, the channel line-up and guide, the middleware's
// settings, clock and devices. The stand-ins read and change it; jobs on the
// scheduler post the events the real middleware would post.
//
// Every member is guarded by Lock(); callers hold it only while they touch
// the state, never while calling back into the program.
class Tv {
public:
    struct Source {
        int32_t Id = 0;
        int32_t Type = 0;
        std::string Name;
        bool InList = false;  // part of the middleware's source list
        bool Signal = false;
        std::string Device;  // HDMI-CEC device connected, or empty
        bool Locked = false;
        int32_t Format3D = 1;  // the 3D format of an HDMI or DVI signal, 1 for 2D
    };

    struct Channel : ChannelInfo {
        std::set<int32_t> Rings;  // 0 is the master ring up/down visits
        bool Found = false;       // found by the last scan of its medium
        bool Locked = false;
        bool Hidden = false;
    };

    struct Window {
        int32_t Source = -1;
        int32_t Major = -2;  // current channel of a tuner source
        int32_t Minor = -2;
        int32_t Physical = 0;
    };

    static Tv& Instance();

    std::recursive_mutex& Lock() { return Lock_; }

    // Back to a set fresh from the factory: data files reloaded, settings
    // file under the current root read again.
    void Reset();
    // The middleware's factory reset: every setting and the channel maps back
    // to their factory state, the settings file rewritten.
    void FactoryReset();

    // Named settings of the middleware ("Volume", "Brightness.0", ...), kept
    // in the middleware's settings file under the root. The file is written
    // once a burst of changes settles (SettleMs without a change, at most
    // LongestUnwrittenMs after the first one not written), and at once at
    // standby, at the middleware's end and before the set is reset or a power
    // cut is armed in tests (FlushSettings), so that a volume held down
    // writes it once and not at every step. A change the set's storage takes
    // no writes for (a full disk) is refused: false, and the setting keeps
    // its value; when a write fails later (the disk filled up meanwhile, or
    // it is full or read-only without the set knowing), the changes since
    // the last one are taken back, the settings are those the file holds and
    // the program is told (Kit::TellLostWrite), as it is of a refusal.
    int32_t Value(const std::string& key, int32_t fallback = 0) const;
    bool SetValue(const std::string& key, int32_t value);
    // Several settings that belong together (an interface's address, mask,
    // gateway and servers) changed at once: one write of the file, so that a
    // power cut leaves all of them old or all of them new.
    bool SetValues(const std::vector<std::pair<std::string, int32_t>>& values);
    std::string Text(const std::string& key, const std::string& fallback = {}) const;
    bool SetText(const std::string& key, const std::string& value);
    // Removes the settings whose key matches (back to their defaults).
    void EraseValues(const std::function<bool(const std::string&)>& match);
    // Tests: the settings file takes `writes` more writes and then none, as
    // if the power were cut there (-1: no limit). What the set holds is
    // written first: the writes counted are those of later changes.
    void LimitSettingsWrites(int writes);
    // Writes the settings now when changes wait to be written.
    void FlushSettings();
    static constexpr int64_t SettleMs = 500;
    static constexpr int64_t LongestUnwrittenMs = 5000;
    // State that lasts only while the set runs (not written to the file).
    int32_t RuntimeValue(const std::string& key, int32_t fallback = 0) const;
    void SetRuntimeValue(const std::string& key, int32_t value);

    // Power: wake-up and standby, with their events.
    bool PoweredOn() const;
    void PowerOn(int32_t reason);
    void PowerOff(int32_t reason);
    // A key reached the set's receiver (remote or front panel): a viewer is
    // there.
    void NoteRemoteKey();
    // The on-timer `timer` woke the set. TimerWakeWithoutKey gives that
    // timer while no key came since and the set stayed on (-1 otherwise),
    // and in `sinceMs` the scheduler time of the wake-up.
    void NoteTimerWake(int32_t timer);
    int32_t TimerWakeWithoutKey(int64_t& sinceMs) const;
    void ForgetTimerWake();
    void SetRunStatus(int32_t status);
    int32_t RunStatus() const;

    // Sources.
    const std::vector<Source>& Sources() const { return Sources_; }
    Source* FindSource(int32_t id);
    std::vector<int32_t> SourceList() const;  // ids in list order
    static bool IsTunerType(int32_t type) { return type == 1 || type == 12; }
    // The 3D format an HDMI or DVI input's signal carries (1 for 2D, 2 side
    // by side, 3 top and bottom, 4 frame packing); the caller holds Lock().
    int32_t Hdmi3DFormat(const Source& source) const;
    Window& WindowState(int32_t window);
    // Selects a source; the picture follows and the acquisition is reported.
    bool SelectSource(int32_t window, int32_t source);
    // The picture engine's test patterns: while a pattern is set (not 0)
    // the main window shows the pattern source, which has no input and
    // reports nothing; pattern 0 gives the window back the source it showed
    // before. The pattern lasts while the set runs: the settings file keeps
    // that source for the window.
    static constexpr int32_t TestPatternSource = 27;
    void ShowTestPattern(int32_t pattern);

    // Channels of the current medium (antenna 0, cable 1).
    int32_t Medium() const;
    void SetMedium(int32_t medium);
    std::vector<Channel>& Channels() { return Channels_; }
    Channel* FindChannel(int32_t major, int32_t minor);
    // The channels of a medium's map, found or not, in channel-number order:
    // [first, last) of a sorted index into Channels(), valid while the
    // caller holds Lock() and Channels() gains no channel.
    struct MapRange {
        Channel* const* First = nullptr;
        Channel* const* Last = nullptr;
    };
    MapRange MapInOrder(int32_t medium);
    // Channels of the current medium in a ring, in channel-number order.
    std::vector<Channel*> Ring(int32_t ring);
    // Tunes a window to a channel; false when the channel is unknown.
    bool Tune(int32_t window, int32_t major, int32_t minor);
    // Reports the window's source or channel again (after wake-up, a lock change).
    void Reacquire(int32_t window, int64_t delayMs);
    // The lines of the picture a window's signal carries, as the video
    // decoder measures them: 480 analogue channels and standard-definition
    // inputs, 720 or 1080 digital channels (720 on odd major numbers), 1080
    // HDMI and DVI, 768 the PC input; 0 without a picture. The caller holds
    // Lock().
    int32_t SignalLines(int32_t window);
    // Writes channel attributes (rings, locks, names) to the settings file.
    void ChannelsChanged();

    // Wireless networks in reach.
    const std::vector<AccessPointInfo>& AccessPoints() const { return AccessPoints_; }
    // Media servers of the home network.
    const std::vector<MediaServerInfo>& MediaServers() const { return MediaServers_; }
    void SetMediaServers(std::vector<MediaServerInfo> servers) { MediaServers_ = std::move(servers); }

    // The removable media (the sticks "usba" to "usbd", the card "mmc"): one
    // is in the set while its folder under <root>/mnt/removable is there and
    // it has not been pulled out. The media service, the recorder and the
    // system information all read this one fact; a stick pulled out is no
    // disk to any of them until it is plugged in again.
    bool MediumPluggedIn(const std::string& name) const;
    void PlugMedium(const std::string& name, bool in);

    // Guide: the shows of a channel, by time of day.
    std::vector<ShowInfo> ShowsOf(int32_t major, int32_t minor) const;
    // The same without copies: pointers into the line-up, valid while the
    // caller holds Lock() and the line-up is not reloaded.
    const std::vector<const ShowInfo*>& ShowsByTime(int32_t major, int32_t minor) const;
    // A channel's place among the channels (of either medium) that have
    // shows, in channel-number order; -1 for a channel without shows. The
    // guide makes its programme ids of it.
    int32_t GuidePlace(int32_t major, int32_t minor) const;
    int32_t GuidePlaces() const;
    // The channel at a guide place; false past the last.
    bool GuideChannelAt(int32_t place, int32_t& major, int32_t& minor) const;
    // The show on a channel at a local time; false when none.
    bool ShowAt(int32_t major, int32_t minor, int64_t localSeconds, ShowInfo& show, int64_t& startSeconds) const;

    // The rating level (0 none, 1 TV-Y ... 6 TV-MA) of the show on air in a
    // window, and whether the parental locks block it.
    int32_t RatingLevelOnAir(int32_t window);
    // The show on air in a window's channel; false when there is none.
    bool ShowOnAir(int32_t window, ShowInfo& show);
    bool RatingBlocked(int32_t window);
    // Whether the parental locks act (state 2).
    bool LocksOn() const;
    // The parental locks' state (0 off, 1 off until standby, 2 on); a new
    // set and a factory reset have them on, as the lock reset leaves them.
    int32_t ParentalLocksState() const;

    // The set's clock, in seconds since 1970 (UTC) and as local time.
    int64_t UtcSeconds() const;
    int64_t LocalSeconds() const;
    void SetUtcSeconds(int64_t seconds);
    int32_t LocalOffsetSeconds() const;
    // Offset from GMT of a time-zone number (0 Alaska ... 8 Samoa), in minutes.
    static int32_t ZoneOffsetMinutes(int32_t zone);

    // OSD and caption rendering as the GUI reported them.
    int32_t OsdState = 0;
    bool CaptionRenderEnabled = true;

    // Watchdog.
    bool WatchdogRunning = false;
    int32_t WatchdogTimeout = 0;
    int32_t WatchdogKicks = 0;
    bool Responding = true;  // false: VELK_CheckAliveStatus reports a hang

    // The resource a streaming application takes exclusively.
    bool ExclusiveLocked = false;
    // Source to return to when the TV takes the screen back.
    int32_t Back2TvSource = -1;

private:
    Tv();
    void LoadWorld();
    void LoadSettings();
    // False when the file could not be written.
    bool SaveSettings() const;
    // The settings changed: the file is written once the changes settle.
    void SettingsChanged();
    // Writes what waits; a failed write takes the changes back.
    void WriteChangedSettings();
    // The write is looked at after `delayMs`: made when the changes settled,
    // else looked at again when they will have.
    void ScheduleSettingsWrite(int64_t delayMs);
    // The shows of each channel and the channels in number order, built
    // when first asked for after the line-up or the channels changed, so
    // that a read costs what it returns and not the whole line-up.
    struct ShowIndex {
        bool Built = false;
        size_t ChannelCount = 0;                          // Channels_ when built
        std::vector<std::pair<int32_t, int32_t>> Keys;    // sorted (major, minor) with shows
        std::vector<std::vector<const ShowInfo*>> Shows;  // per key, by time of day
        std::vector<int32_t> Places;                      // per key: guide place, -1 none
        std::vector<size_t> KeyOfPlace;                   // per guide place: its key
    };
    struct ChannelOrder {
        size_t Count = 0;
        const Channel* Data = nullptr;
        std::vector<Channel*> Sorted;  // by medium, major, minor, then position
    };
    const ShowIndex& Shows() const;
    const ChannelOrder& Order();
    void ShowPicture(int32_t window);
    void PostAcquisition(int32_t window, int64_t delayMs);
    std::string SettingsPath() const;

    mutable std::recursive_mutex Lock_;
    std::map<std::string, int32_t> Values_;
    std::map<std::string, std::string> Texts_;
    std::map<std::string, int32_t> Runtime_;
    std::vector<Source> Sources_;
    std::vector<Channel> Channels_;
    std::vector<ShowInfo> Shows_;
    mutable ShowIndex ShowIndex_;
    ChannelOrder Order_;
    std::vector<AccessPointInfo> AccessPoints_;
    std::vector<MediaServerInfo> MediaServers_;
    std::set<std::string> Pulled_;  // removable media pulled out
    Window Windows_[2];
    int32_t Pattern_ = 0;      // the test pattern shown, 0 none
    int32_t PatternBack_ = 0;  // the main window's source before it
    bool PoweredOn_ = false;
    int32_t RemoteKeys_ = 0;
    int32_t ReportedLines_ = 0;  // the main window's picture lines reported last, 0 none since the wake-up
    struct TimerWake {
        int32_t Timer = -1;  // the on-timer that woke the set, -1 none
        int64_t AtMs = 0;
        int32_t Keys = 0;  // the key count then
    } TimerWake_;
    int32_t RunStatus_ = -1;
    int64_t ClockBase_ = 0;  // UTC seconds at scheduler time 0
    bool Loading_ = false;
    mutable int WritesLeft_ = -1;
    // The scheduler's tag of the write that waits for changes to settle.
    static constexpr const char* kSettingsWrite = "settings-write";
    // Changes not written yet, since when (scheduler time), and the settings
    // as the file last took them.
    bool Unwritten_ = false;
    int64_t UnwrittenSinceMs_ = 0;
    int64_t LastChangeMs_ = 0;
    bool WriteScheduled_ = false;  // a look at the write waits on the scheduler
    std::map<std::string, int32_t> WrittenValues_;
    std::map<std::string, std::string> WrittenTexts_;
};

}  // namespace Sim
