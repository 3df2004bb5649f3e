/*
 * Holds the state of one simulated television and turns changes to it into a drawn picture and
 * events for the program. Calls such as SelectSource, Tune and Reacquire work on a window under
 * the recursive lock, redraw through ShowPicture and, while the set is on, queue a job through
 * PostAcquisition. That job reads the window afresh when it runs, decides whether its source or
 * channel can be shown, and delivers the result after giving up its hold on the lock. Channel
 * lookups go through a sorted index of pointers, rebuilt on demand and dropped whenever LoadWorld
 * replaces the line-up.
 */
#include "platform/sim/Tv.h"

#include "kit/system/Paths.h"
#include "kit/system/SafeFile.h"
#include "kit/system/TimeLine.h"
#include "platform/sim/Control.h"
#include "platform/sim/EventBus.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/Simulation.h"
#include "platform/sim/VelkEvents.h"
#include "platform/sim/VideoPicture.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <tuple>

namespace Sim {

namespace {

// The clock of a test starts at a fixed moment: Saturday 1 June 2013, 19:00 UTC.
constexpr int64_t kTestEpoch = 1370113200;

// Type drives the behaviour: 1 and 12 are tuners, 5 and 10 can carry a 3D format, and 0 marks an
// id that SelectSource refuses.
struct SourceRow {
    int32_t Id;
    int32_t Type;
    const char* Name;
    bool InList;
};

// The set's inputs by source id; the middleware's source list holds the
// marked ones in this order, the two tuners first.
constexpr SourceRow kSources[] = {
    {0, 1, "Tuner 1", true},
    {29, 12, "Tuner 2", true},
    {1, 2, "CVBS", true},
    {12, 3, "Component", true},
    {15, 5, "HDMI 1", true},
    {16, 5, "HDMI 2", true},
    {17, 5, "HDMI 3", true},
    {18, 5, "HDMI 4", true},
    {21, 6, "VGA", true},
    {24, 9, "MM", true},
    {2, 2, "CVBS/SVideo 2", false},
    {3, 2, "CVBS/SVideo 3", false},
    {4, 2, "CVBS/SVideo 4", false},
    {5, 2, "CVBS", false},
    {6, 2, "Video 2", false},
    {7, 2, "Video 3", false},
    {8, 2, "Video 4", false},
    {9, 2, "SVideo 1", false},
    {10, 2, "SVideo 2", false},
    {11, 2, "SVideo 3", false},
    {13, 10, "Tavrin HD2", false},
    {14, 3, "Component 3", false},
    {19, 5, "HDMI 5", false},
    {20, 5, "HDMI 6", false},
    {22, 9, "EXT", false},
    {23, 9, "USB", false},
    {25, 0, "", false},
    {26, 0, "", false},
    {27, 0, "", false},
    {28, 0, "", false},
};

// Packs integers into an event payload in the order given, so the argument order at each call is
// the layout the receiver reads.
std::vector<uint8_t> Words(std::initializer_list<int32_t> words)
{
    PayloadWriter writer;
    for (int32_t w : words)
        writer.Word(w);
    return writer.Take();
}

}  // namespace

// The object is never deleted, so scheduler jobs that captured `this` and code running at program
// exit still find it. The first call runs Reset inside the static's initialisation, so nothing
// Reset calls may come back here.
Tv& Tv::Instance()
{
    static Tv* tv = new Tv;
    return *tv;
}

Tv::Tv()
{
    Reset();
}

void Tv::Reset()
{
    std::lock_guard lock(Lock_);
    Values_.clear();
    Texts_.clear();
    Runtime_.clear();
    PoweredOn_ = false;
    RemoteKeys_ = 0;
    TimerWake_ = TimerWake {};
    ReportedLines_ = 0;
    RunStatus_ = -1;
    OsdState = 0;
    CaptionRenderEnabled = true;
    WatchdogRunning = false;
    WatchdogTimeout = 0;
    WatchdogKicks = 0;
    Responding = true;
    ExclusiveLocked = false;
    Back2TvSource = -1;
    // The main window starts on source 0, a tuner, and the second window on no source. A channel
    // of -2 means none chosen yet; LoadWorld fills in the main window's.
    Windows_[0] = Window {0, -2, -2, 0};
    Windows_[1] = Window {-1, -2, -2, 0};
    Pattern_ = 0;
    PatternBack_ = 0;
    Pulled_.clear();
    const int64_t now = Scheduler::Instance().NowMs() / 1000;
    // Tests start the set's clock at one fixed moment; a run on virtual time
    // takes its time line's wall clock, so that what it shows does not depend
    // on the day it runs.
    const auto& timeLine = Kit::TimeLine::Instance();
    const int64_t wall = Control::Instance().TestMode() ? kTestEpoch
                         : timeLine.Virtual()           ? static_cast<int64_t>(timeLine.WallNow().tv_sec)
                                                        : static_cast<int64_t>(std::time(nullptr));
    // The base is chosen so that base plus scheduler seconds gives the wall time. With the test
    // clock and a scheduler already at 5000 ms, the base is 1370113200 - 5 = 1370113195.
    ClockBase_ = wall - now;
    // LoadWorld clears the sources and channels and sets the main window's channel, so it has to
    // run before LoadSettings or it would wipe what that loaded.
    LoadWorld();
    LoadSettings();
    // The set starts as from a power cut: locks switched off until the next
    // standby are on again, whatever the file kept of that.
    if (auto found = Values_.find("ParentalLocksState"); found != Values_.end() && found->second == 1)
        found->second = 2;
    // A reset of the scheduler dropped any write that waited there.
    Scheduler::Instance().Cancel(kSettingsWrite);
    WriteScheduled_ = false;
    Unwritten_ = false;
    // A failed write falls back to these copies, so they start equal to the settings the set now
    // holds.
    WrittenValues_ = Values_;
    WrittenTexts_ = Texts_;
}

// Unlike Reset, this leaves power, clock, runtime values and pulled media as they are, since the
// set keeps running.
void Tv::FactoryReset()
{
    std::lock_guard lock(Lock_);
    Values_.clear();
    Texts_.clear();
    Windows_[0] = Window {0, -2, -2, 0};
    Windows_[1] = Window {-1, -2, -2, 0};
    Pattern_ = 0;
    LoadWorld();
    // A waiting write is dropped because SaveSettings below writes at once. SaveSettings is const
    // and cannot clear these flags itself, so it is done here.
    Scheduler::Instance().Cancel(kSettingsWrite);
    WriteScheduled_ = false;
    Unwritten_ = false;
    SaveSettings();
    WrittenValues_ = Values_;
    WrittenTexts_ = Texts_;
    ShowPicture(0);
}

// Rebuilds sources, channels, shows and network data from the line-up file, or from the built-in
// one when the file cannot be read. The caller holds the lock, and pointers into the old sources,
// channels or shows are invalid afterwards.
void Tv::LoadWorld()
{
    LineUp lineUp;
    const std::string path = DataDirectory() + "/lineup.txt";
    if (!lineUp.Load(path)) {
        std::fprintf(stderr, "sim: cannot read %s, using a small built-in line-up\n", path.c_str());
        lineUp = LineUp::Fallback();
    }
    Sources_.clear();
    for (const auto& row : kSources) {
        Source source;
        source.Id = row.Id;
        source.Type = row.Type;
        source.Name = row.Name;
        source.InList = row.InList;
        // Tuners and type 9 inputs have a signal from the start; other inputs stay dark unless the
        // line-up gives them one.
        source.Signal = IsTunerType(row.Type) || row.Type == 9;
        Sources_.push_back(source);
    }
    for (const auto& input : lineUp.Inputs) {
        // An input whose id is not in the table is skipped.
        if (Source* source = FindSource(input.Source)) {
            source->Signal = input.Signal;
            source->Device = input.Device;
            source->Format3D = input.Format3D;
        }
    }
    Channels_.clear();
    for (const auto& info : lineUp.Channels) {
        Channel channel;
        // Only the ChannelInfo part is copied; the fields Channel adds keep their defaults, so a
        // new channel is neither locked nor hidden.
        static_cast<ChannelInfo&>(channel) = info;
        // The set leaves the factory with the antenna and cable maps scanned.
        channel.Found = true;
        // Each channel begins in ring 0 only, the ring that SelectSource and the empty-map test
        // look at.
        channel.Rings = {0};
        Channels_.push_back(channel);
    }
    // Sorted by medium, then major, then minor: antenna 7-0 comes before antenna 7-1, and both
    // before cable 2-0.
    std::sort(Channels_.begin(), Channels_.end(), [](const Channel& a, const Channel& b) {
        return std::tie(a.Medium, a.Major, a.Minor) < std::tie(b.Medium, b.Major, b.Minor);
    });
    Shows_ = std::move(lineUp.Shows);
    // The show index holds pointers into the shows just replaced, so it must be emptied here.
    ShowIndex_ = {};
    // clear() keeps the vector's storage, so a new line-up of the same size can sit at the same
    // address. Order() could not tell it from the old one, hence the index is dropped by hand.
    Order_ = {};
    AccessPoints_ = lineUp.AccessPoints;
    MediaServers_ = lineUp.MediaServers;
    // Start on the first channel of the antenna map.
    for (const auto& channel : Channels_) {
        // The list is sorted, so the first antenna entry is the lowest number. Without antenna
        // channels the window keeps -2.
        if (channel.Medium == 0) {
            Windows_[0].Major = channel.Major;
            Windows_[0].Minor = channel.Minor;
            Windows_[0].Physical = channel.Physical;
            break;
        }
    }
}

// Tells only whether the medium was pulled out. A name never pulled counts as plugged in, and the
// folder under the root is not looked at here.
bool Tv::MediumPluggedIn(const std::string& name) const
{
    std::lock_guard lock(Lock_);
    return Pulled_.count(name) == 0;
}

void Tv::PlugMedium(const std::string& name, bool in)
{
    std::lock_guard lock(Lock_);
    if (in)
        Pulled_.erase(name);
    else
        Pulled_.insert(name);
}

bool Tv::PoweredOn() const
{
    std::lock_guard lock(Lock_);
    return PoweredOn_;
}

void Tv::SetRunStatus(int32_t status)
{
    std::lock_guard lock(Lock_);
    RunStatus_ = status;
}

int32_t Tv::RunStatus() const
{
    std::lock_guard lock(Lock_);
    return RunStatus_;
}

void Tv::PowerOn(int32_t reason)
{
    std::lock_guard lock(Lock_);
    // Set before ShowPicture, which draws nothing while the set is off.
    PoweredOn_ = true;
    EventBus::Instance().Post(VelkEvent::ParamsWakeup, Words({reason}));
    ShowPicture(0);
    // The picture comes back a moment after the set woke up.
    PostAcquisition(0, 600);
    // The second window is reported only if it has a source, 100 ms after the main one.
    if (Windows_[1].Source >= 0)
        PostAcquisition(1, 700);
}

void Tv::PowerOff(int32_t reason)
{
    std::lock_guard lock(Lock_);
    // A second call in standby does nothing, so one standby posts one event.
    if (!PoweredOn_)
        return;
    PoweredOn_ = false;
    TimerWake_ = TimerWake {};
    // The first picture after the next wake-up is no change of resolution.
    ReportedLines_ = 0;
    // Locks switched off until the next standby are on again.
    if (ParentalLocksState() == 1)
        SetValue("ParentalLocksState", 2);
    // What the set holds is written before it sleeps.
    FlushSettings();
    // These tags must match the ones PostAcquisition builds from the window number.
    Scheduler::Instance().Cancel("acquire0");
    Scheduler::Instance().Cancel("acquire1");
    VideoPicture::Instance().Show("", 0);
    EventBus::Instance().Post(VelkEvent::ParamsStandby, Words({reason}));
}

void Tv::NoteRemoteKey()
{
    std::lock_guard lock(Lock_);
    ++RemoteKeys_;
}

void Tv::NoteTimerWake(int32_t timer)
{
    std::lock_guard lock(Lock_);
    // The key count is stamped along with the time, so a later key shows up as a difference in the
    // count.
    TimerWake_ = TimerWake {timer, Scheduler::Instance().NowMs(), RemoteKeys_};
}

// With 7 keys counted at the wake-up, the timer is returned while the count is still 7; the next
// key makes it 8 and the answer -1. `sinceMs` is left untouched when the answer is -1.
int32_t Tv::TimerWakeWithoutKey(int64_t& sinceMs) const
{
    std::lock_guard lock(Lock_);
    if (!PoweredOn_ || TimerWake_.Timer < 0 || TimerWake_.Keys != RemoteKeys_)
        return -1;
    sinceMs = TimerWake_.AtMs;
    return TimerWake_.Timer;
}

void Tv::ForgetTimerWake()
{
    std::lock_guard lock(Lock_);
    TimerWake_ = TimerWake {};
}

// Takes no lock itself. The pointer leads into Sources_ and lasts until LoadWorld rebuilds it; an
// id of -1, a window without a source, gives null.
Tv::Source* Tv::FindSource(int32_t id)
{
    for (auto& source : Sources_)
        if (source.Id == id)
            return &source;
    return nullptr;
}

// The order is that of the table rows and not of the ids, so 29 follows 0.
std::vector<int32_t> Tv::SourceList() const
{
    std::lock_guard lock(Lock_);
    std::vector<int32_t> ids;
    for (const auto& source : Sources_)
        if (source.InList)
            ids.push_back(source.Id);
    return ids;
}

// Any number but 1 gives the main window. No lock is taken, so the caller holds it for as long as
// it uses the reference.
Tv::Window& Tv::WindowState(int32_t window)
{
    return Windows_[window == 1 ? 1 : 0];
}

bool Tv::SelectSource(int32_t window, int32_t source)
{
    std::lock_guard lock(Lock_);
    Source* selected = FindSource(source);
    // Everything is checked before the window changes. Type 0 covers ids 25 to 28, so the test
    // pattern source cannot be selected this way.
    if (!selected || selected->Type == 0 || (window != 0 && window != 1))
        return false;
    Window& state = Windows_[window];
    state.Source = source;
    if (IsTunerType(selected->Type) && state.Major == -2) {
        // A tuner that never showed a channel starts on the first of the ring.
        auto ring = Ring(0);
        // With an empty ring the channel stays -2, and the queued job reports an empty channel
        // map.
        if (!ring.empty()) {
            state.Major = ring.front()->Major;
            state.Minor = ring.front()->Minor;
            state.Physical = ring.front()->Physical;
        }
    }
    SettingsChanged();
    ShowPicture(window);
    if (PoweredOn_) {
        // The input is reported first; a tuner then reports its channel.
        if (IsTunerType(selected->Type))
            EventBus::Instance().Post(VelkEvent::SourceAcquired, Words({window, source}), 150);
        // For an input that is not a tuner this job makes the only report, acquired or not
        // according to its signal.
        PostAcquisition(window, 400);
    }
    return true;
}

void Tv::ShowTestPattern(int32_t pattern)
{
    std::lock_guard lock(Lock_);
    Window& main = Windows_[0];
    if (pattern == 0) {
        Pattern_ = 0;
        // If another source was selected while the pattern was up, that one stays.
        if (main.Source == TestPatternSource)
            SelectSource(0, PatternBack_);
        return;
    }
    // Going from one pattern straight to another must not remember the pattern source, or pattern
    // 0 could not bring the real one back.
    if (main.Source != TestPatternSource)
        PatternBack_ = main.Source;
    Pattern_ = pattern;
    // Written directly because SelectSource refuses type 0. No settings write is asked for, as the
    // pattern is not kept.
    main.Source = TestPatternSource;
    Scheduler::Instance().Cancel("acquire0");
    ShowPicture(0);
}

int32_t Tv::Medium() const
{
    return Value("Medium", 0);
}

// The windows keep their channel numbers, which FindChannel from now on looks up in the other map.
void Tv::SetMedium(int32_t medium)
{
    std::lock_guard lock(Lock_);
    SetValue("Medium", medium ? 1 : 0);
}

// The count shows added channels, and the address shows storage that moved and left the pointers
// dangling. A number edited in place is not noticed, so a channel's medium and number have to stay
// as they were added.
const Tv::ChannelOrder& Tv::Order()
{
    // The line-up is kept sorted, but a test may add channels behind it:
    // the index follows every channel added.
    if (Order_.Count != Channels_.size() || Order_.Data != Channels_.data() ||
        Order_.Sorted.size() != Channels_.size()) {
        Order_.Sorted.clear();
        for (auto& channel : Channels_)
            Order_.Sorted.push_back(&channel);
        // Stable, so entries with the same number keep their order in Channels_, which FindChannel
        // relies on to pick the first.
        std::stable_sort(Order_.Sorted.begin(), Order_.Sorted.end(), [](const Channel* a, const Channel* b) {
            return std::tie(a->Medium, a->Major, a->Minor) < std::tie(b->Medium, b->Major, b->Minor);
        });
        Order_.Count = Channels_.size();
        Order_.Data = Channels_.data();
    }
    return Order_;
}

// Two binary searches bound the medium: for entries of media 0, 0, 0, 1, 1, medium 1 gives
// positions 3 up to 5. An unknown medium gives an empty range. The pointers outlive the lock taken
// here, so the caller needs its own hold on it.
Tv::MapRange Tv::MapInOrder(int32_t medium)
{
    std::lock_guard lock(Lock_);
    const auto& sorted = Order().Sorted;
    const auto first = std::lower_bound(sorted.begin(), sorted.end(), medium,
                                        [](const Channel* c, int32_t m) { return c->Medium < m; });
    const auto last =
        std::upper_bound(first, sorted.end(), medium, [](int32_t m, const Channel* c) { return m < c->Medium; });
    return {sorted.data() + (first - sorted.begin()), sorted.data() + (last - sorted.begin())};
}

// Searches only the current medium. Null means that the number is not in the map or that no entry
// for it was found by the scan.
Tv::Channel* Tv::FindChannel(int32_t major, int32_t minor)
{
    std::lock_guard lock(Lock_);
    const int32_t medium = Medium();
    const auto& sorted = Order().Sorted;
    const auto key = std::make_tuple(medium, major, minor);
    auto at = std::lower_bound(sorted.begin(), sorted.end(), key, [](const Channel* c, const auto& k) {
        return std::tie(c->Medium, c->Major, c->Minor) < k;
    });
    // Of several entries for one number, the first found one.
    for (; at != sorted.end() && std::tie((*at)->Medium, (*at)->Major, (*at)->Minor) == key; ++at)
        if ((*at)->Found)
            return *at;
    return nullptr;
}

std::vector<Tv::Channel*> Tv::Ring(int32_t ring)
{
    std::lock_guard lock(Lock_);
    std::vector<Channel*> channels;
    // The map is already in number order, so filtering it keeps the ring sorted.
    const MapRange map = MapInOrder(Medium());
    for (Channel* const* channel = map.First; channel != map.Last; ++channel)
        if ((*channel)->Found && (*channel)->Rings.count(ring))
            channels.push_back(*channel);
    return channels;
}

bool Tv::Tune(int32_t window, int32_t major, int32_t minor)
{
    std::lock_guard lock(Lock_);
    if (window != 0 && window != 1)
        return false;
    // Looked up first, so an unknown channel leaves the window as it was.
    Channel* channel = FindChannel(major, minor);
    if (!channel)
        return false;
    Window& state = Windows_[window];
    const Source* source = FindSource(state.Source);
    // A window on HDMI, a test pattern or no source moves to the first tuner, while one already on
    // source 29 stays there.
    if (!source || !IsTunerType(source->Type))
        state.Source = 0;
    state.Major = major;
    state.Minor = minor;
    state.Physical = channel->Physical;
    SettingsChanged();
    ShowPicture(window);
    if (PoweredOn_)
        PostAcquisition(window, 300);
    return true;
}

int32_t Tv::Hdmi3DFormat(const Source& source) const
{
    if (source.Type != 5 && source.Type != 10)
        return 1;
    // A stored setting such as "Hdmi3DFormat.15" wins over the format from the line-up.
    return Value("Hdmi3DFormat." + std::to_string(source.Id), source.Format3D);
}

void Tv::Reacquire(int32_t window, int64_t delayMs)
{
    std::lock_guard lock(Lock_);
    ShowPicture(window);
    if (PoweredOn_)
        PostAcquisition(window, delayMs);
}

void Tv::ChannelsChanged()
{
    std::lock_guard lock(Lock_);
    SettingsChanged();
}

// Draws what the main window should show now, and an empty picture when there is nothing to see.
// It posts no events, and its callers hold the lock.
void Tv::ShowPicture(int32_t window)
{
    if (window != 0)
        return;  // only the main picture is drawn
    const Window& state = Windows_[0];
    const Source* source = FindSource(state.Source);
    if (!PoweredOn_ || !source) {
        VideoPicture::Instance().Show("", 0);
        return;
    }
    // Tested before the signal, because the pattern source has none and would come out black.
    if (state.Source == TestPatternSource) {
        VideoPicture::Instance().Show("Test pattern " + std::to_string(Pattern_),
                                      static_cast<uint32_t>(2000 + Pattern_));
        return;
    }
    if (IsTunerType(source->Type)) {
        const Channel* channel = FindChannel(state.Major, state.Minor);
        const bool locked = channel && channel->Locked && LocksOn();
        // The limit of 20 also stands in SignalLines and in the acquisition job. All three must
        // agree, or the picture would contradict the reported events.
        if (!channel || channel->Strength < 20 || locked || RatingBlocked(0)) {
            // No signal, or a lock: the set shows a black picture.
            VideoPicture::Instance().Show("", 0);
            return;
        }
        // A minor of 0 is left out: major 7 gives "7" with minor 0 and "7-1" with minor 1.
        const std::string number = channel->Minor
                                       ? std::to_string(channel->Major) + "-" + std::to_string(channel->Minor)
                                       : std::to_string(channel->Major);
        // The second argument follows from the number, for example 7 * 100 + 1 = 701 for channel
        // 7-1.
        VideoPicture::Instance().Show(number + " " + channel->Name,
                                      static_cast<uint32_t>(channel->Major * 100 + channel->Minor));
        return;
    }
    if (!source->Signal) {
        VideoPicture::Instance().Show("", 0);
        return;
    }
    // Source 15 gives 1000 + 15 * 37 = 1555.
    VideoPicture::Instance().Show(source->Device.empty() ? source->Name : source->Name + "  " + source->Device,
                                  static_cast<uint32_t>(1000 + source->Id * 37));
}

// Measures the signal and not the picture: a locked channel still has its lines here, though
// ShowPicture blanks it.
int32_t Tv::SignalLines(int32_t window)
{
    std::lock_guard lock(Lock_);
    if (window != 0 && window != 1)
        return 0;
    const Window& state = Windows_[window];
    const Source* source = FindSource(state.Source);
    if (!PoweredOn_ || !source || source->Type == 0)
        return 0;
    if (IsTunerType(source->Type)) {
        const Channel* channel = FindChannel(state.Major, state.Minor);
        if (!channel || channel->Strength < 20)
            return 0;
        // So 7-0 gives 480, 7-1 gives 720 and 8-1 gives 1080.
        return channel->Minor == 0 ? 480 : channel->Major % 2 ? 720 : 1080;
    }
    if (!source->Signal)
        return 0;
    switch (source->Type) {
    case 5:
    case 10:
        return 1080;  // HDMI and DVI
    case 4:
    case 6:
        return 768;  // the PC inputs
    default:
        return 480;
    }
}

// Queues the report of what a window receives. A new request replaces the waiting one, so stepping
// through three channels in quick succession reports only the last. The job indexes Windows_ with
// the number unchecked, so callers must pass 0 or 1.
void Tv::PostAcquisition(int32_t window, int64_t delayMs)
{
    const std::string tag = "acquire" + std::to_string(window);
    Scheduler::Instance().Cancel(tag);
    Scheduler::Instance().After(
        delayMs,
        [this, window] {
            // These values are gathered under the lock and used after it is released, so that
            // event handlers never run inside this hold on it.
            std::vector<uint8_t> payload;
            uint32_t type = 0;
            int32_t region = 0;
            int32_t format3D = 1;
            int32_t sourceId = 0;
            {
                std::lock_guard lock(Lock_);
                // The set may have gone to standby between queuing and running.
                if (!PoweredOn_)
                    return;
                const Window& state = Windows_[window];
                const Source* source = FindSource(state.Source);
                // A source without an input (the test pattern) reports nothing.
                if (!source || source->Type == 0)
                    return;
                if (!IsTunerType(source->Type)) {
                    if (source->Signal) {
                        type = VelkEvent::SourceAcquired;
                        payload = Words({window, source->Id});
                        format3D = Hdmi3DFormat(*source);
                        sourceId = source->Id;
                    } else {
                        type = VelkEvent::SourceNotAcquired;
                        payload = Words({window, source->Id, 1});  // no signal
                    }
                } else if (Ring(0).empty()) {
                    // Tested before the channel lookup, so an empty map is reported as such and
                    // not as a missing channel.
                    type = VelkEvent::ChannelMapEmpty;
                    payload = Words({window});
                } else {
                    const Channel* channel = FindChannel(state.Major, state.Minor);
                    // The first test that applies decides: a channel that is both too weak and
                    // locked reports 1, not 4.
                    int32_t reason = 0;
                    if (!channel)
                        reason = 2;  // not in the stream any more
                    else if (channel->Strength < 20)
                        reason = 1;  // no tuner lock
                    else if (channel->Locked && LocksOn())
                        reason = 4;  // channel lock
                    else if (RatingBlocked(window))
                        reason = 5;  // rating lock
                    // A channel the tuner locks on brings the tables of its
                    // broadcast, a rating region's among them, locked or not.
                    if (channel && channel->Strength >= 20)
                        region = channel->RatingRegion;
                    if (reason) {
                        type = VelkEvent::ChannelNotAcquired;
                        payload = Words({window, state.Major, state.Minor, reason});
                    } else {
                        type = VelkEvent::ChannelAcquired;
                        payload = Words({window, state.Major, state.Minor});
                    }
                }
            }
            // The acquisition goes out first; the 3D format, the rating region and a change of
            // resolution follow it in that order.
            EventBus::Instance().Deliver(type, payload);
            // A 3D signal is reported with its format once its input is
            // acquired, as the video decoder recognises it.
            if (format3D > 1) {
                PayloadWriter report;
                report.Word(window).Word(sourceId).Byte(1).Byte(static_cast<uint8_t>(format3D)).PadTo(10);
                EventBus::Instance().Deliver(VelkEvent::Report3DMode, report.Take());
            }
            if (region != 0)
                EventBus::Instance().Deliver(VelkEvent::RatingRegionUpdated, Words({region}));
            // A picture whose resolution differs from the one the window
            // showed before is reported as a change of resolution.
            if (window != 0 || (type != VelkEvent::ChannelAcquired && type != VelkEvent::SourceAcquired))
                return;
            int32_t lines = 0;
            bool changed = false;
            {
                std::lock_guard lock(Lock_);
                // Measured again rather than remembered, because a handler of the events above may
                // have changed the window or switched the set off.
                lines = SignalLines(window);
                // Zero on either side is no change: the first picture after a wake-up is only
                // noted. Losing the picture keeps the last value, so 480, no signal, then 1080
                // still reports a change.
                changed = lines != 0 && ReportedLines_ != 0 && lines != ReportedLines_;
                if (lines != 0)
                    ReportedLines_ = lines;
            }
            if (changed)
                EventBus::Instance().Deliver(VelkEvent::VideoResolutionChanged, Words({lines}));
        },
        tag);
}

}  // namespace Sim
