// The message-bar types as data: one row per type, in type order.

#include "nonmenu/system/DirectMessageTypes.h"

#include "resources/bitmaps/Bitmaps.h"
#include "resources/strings/Strings.h"

#include <algorithm>
#include <iterator>

namespace NonMenuSystem {

namespace {

using Row = DirectMessageRow;
using Text = Row::Text;
using Icon = Row::Icon;
using Place = Row::Place;
using Keys = Row::Keys;
using Strings::SID_NOT_AVAILABLE;

// The notices of the guide, timer and recording screens: their own frame,
// centred, no icon.
constexpr Resources::Bitmap* TimerFrame = &Bitmaps::MediaQuickMenuBg;

// A row names only what differs from the defaults in DirectMessageRow: type 7 gives just a string,
// so it keeps the icon, uses the bar's own frame, sets no size, stays where the text put it,
// closes after 6000 ms and follows K0. From must agree with the source that is filled in: a row
// left at Text::String needs String, which is null by default, and a Text::Fixed row needs Fixed,
// which is empty by default. Types 1, 5 and 6 compute their text and need neither. The
// initializers must follow the order in which the struct declares its fields.
constexpr Row Rows[] = {
    {.Type = 1, .From = Text::FailReason, .Picture = Icon::Hidden, .TimeOut = 0, .Rule = Keys::K1},
    {.Type = 2,
     .String = &Strings::SID_MSG_LOCKS_INCORRECT_PIN_CODE,
     .Prefix = true,
     .Picture = Icon::Alert,
     .Size = {330, 46},
     .Rule = Keys::K2},
    {.Type = 3, .String = &Strings::SID_MSG_ENTER_OTHER_PIN, .Size = {320, 46}, .Rule = Keys::K2},
    {.Type = 4, .String = &SID_NOT_AVAILABLE, .Prefix = true, .Picture = Icon::Alert, .TimeOut = 2000},
    {.Type = 5, .From = Text::GameTimer, .Picture = Icon::Hidden},
    {.Type = 6, .From = Text::SleepTimer, .Picture = Icon::Hidden, .TimeOut = 0},
    {.Type = 7, .String = &Strings::SID_NO_DEVICES_CONNECTED},
    {.Type = 8,
     .String = &Strings::SID_3D_SIGNAL_DETECTED,
     .Picture = Icon::Hidden,
     .TimeOut = 2000,
     .OnTimeOut = Row::Expiry::NextState,
     .Rule = Keys::K3},
    {.Type = 9, .String = &Strings::SID_UNSUPPORTED_SIGNAL_FORMAT, .TimeOut = 0},
    {.Type = 10, .String = &Strings::SID_NO_SIGNAL_POWER_DOWN_MSG, .TimeOut = 0},
    {.Type = 11, .String = &Strings::SID_AUTO_POWER_DOWN_MESSAGE, .TimeOut = 0},
    {.Type = 12, .String = &Strings::SID_ON_TIMER_SHUTDOWN, .TimeOut = 0, .Rule = Keys::K4},
    {.Type = 13, .String = &Strings::SID_PANEL_LOCK},
    {.Type = 14, .String = &Strings::SID_AUDIO_CONFIG_WARNING, .TimeOut = 0, .Rule = Keys::K5},
    {.Type = 15, .String = &Strings::SID_NO_UPGRADE_AVAILABLE},
    {.Type = 16, .String = &Strings::SID_SWU_MSG_WARNING},
    {.Type = 17, .String = &Strings::SID_UPGRADE_ERROR, .Picture = Icon::Alert, .TimeOut = 0, .Rule = Keys::K6},
    {.Type = 18,
     .String = &Strings::SID_SWU_NETWORK_UPGRADE_COMPLETE_2,
     .Picture = Icon::Hidden,
     .TimeOut = 8000,
     .Rule = Keys::K3},
    {.Type = 19,
     .String = &Strings::SID_SWU_MSG_ATTENTION_COMPLETE,
     .Picture = Icon::Hidden,
     .TimeOut = 8000,
     .Rule = Keys::K3},
    {.Type = 20, .String = &Strings::SID_PIN_IS_NOT_SET, .Size = {320, 46}, .Rule = Keys::K2},
    {.Type = 21, .String = &Strings::SID_DEVICE_IS_REMOVED},
    {.Type = 22,
     .String = &Strings::SID_CH_LOCKED,
     .Picture = Icon::Hidden,
     .Position = Place::Corner,
     .TimeOut = 2000},
    {.Type = 23,
     .String = &Strings::SID_INPUT_LOCK,
     .Picture = Icon::Hidden,
     .Position = Place::Corner,
     .TimeOut = 2000},
    {.Type = 24,
     .String = &Strings::SID_CH_RATINGS,
     .Picture = Icon::Hidden,
     .Position = Place::Corner,
     .TimeOut = 2000},
    {.Type = 25, .String = &Strings::SID_CH_LOW_SIGNAL, .Picture = Icon::Hidden},
    {.Type = 26,
     .String = &Strings::SID_CH_LOW_SIGNAL,
     .Picture = Icon::Hidden,
     .Position = Place::Corner,
     .TimeOut = 2000},
    {.Type = 27, .String = &Strings::SID_MSG_PLEASE_WAIT, .Picture = Icon::Hidden, .TimeOut = 0, .Rule = Keys::K3},
    {.Type = 28, .String = &Strings::SID_MSG_COOLING_FAN_STOPPED, .TimeOut = 0, .Rule = Keys::K3},
    {.Type = 29, .String = &Strings::SID_NETWORK_UNAVAILABLE, .TimeOut = 0, .Rule = Keys::K7},
    {.Type = 31,
     .String = &Strings::SID_USB_OVER_CURRENT_DETECTED,
     .Picture = Icon::Hidden,
     .Position = Place::Centred,
     .TimeOut = 2000,
     .Rule = Keys::K7},
    {.Type = 32, .String = &Strings::SID_NOT_AVAILABLE_FROM_CURRENT_VIDEO_MODE, .TimeOut = 2000},
    {.Type = 33, .String = &Strings::SID_RESET_YAHOO_WARNING},
    {.Type = 34, .From = Text::Fixed, .Fixed = "This channel is not RF digital, record function is not available."},
    {.Type = 35, .From = Text::Fixed, .Fixed = "No RF signal, record function is not available."},
    {.Type = 36, .From = Text::Fixed, .Fixed = "No USB Disk is detected, this function is not available."},
    {.Type = 37,
     .From = Text::Fixed,
     .Fixed = "USB Disk has no enough space(less than 600MB), record function is not available."},
    {.Type = 38, .From = Text::Fixed, .Fixed = "Current tuner is in use, record function is not available."},
    {.Type = 39, .From = Text::Fixed, .Fixed = "Record function is failed."},
    {.Type = 40, .From = Text::Fixed, .Fixed = "Recording is stopped.", .Picture = Icon::Hidden},
    {.Type = 41,
     .From = Text::Fixed,
     .Fixed = "The current channel is in recording. If you want to change channel, please stop recording first.",
     .Picture = Icon::Alert,
     .TimeOut = 5000},
    {.Type = 42, .From = Text::Fixed, .Fixed = "Timeshift is stopped.", .Picture = Icon::Hidden},
    {.Type = 43,
     .From = Text::Fixed,
     .Fixed = "Not Avialiable when you are in analog channel",
     .Picture = Icon::Alert,
     .TimeOut = 2000},
    {.Type = 44,
     .From = Text::Fixed,
     .Fixed = "There are 28 scheduled timers already, if you set a new one, please delete some old timers.",
     .Picture = Icon::Hidden,
     .Frame = TimerFrame,
     .Position = Place::Centred,
     .TimeOut = 4000,
     .Rule = Keys::K2},
    {.Type = 45,
     .From = Text::Fixed,
     .Fixed = "Timer duration setting is invalid, please check timer settings again.",
     .Picture = Icon::Hidden,
     .Frame = TimerFrame,
     .Position = Place::Centred,
     .TimeOut = 4000,
     .Rule = Keys::K2},
    {.Type = 46,
     .From = Text::Fixed,
     .Fixed = "Timer setting is overlapped, please check timer settings again.",
     .Picture = Icon::Hidden,
     .Frame = TimerFrame,
     .Position = Place::Centred,
     .TimeOut = 4000,
     .Rule = Keys::K2},
    {.Type = 47,
     .From = Text::Fixed,
     .Fixed = "The current input is not RF source. Timer setting is disabled.",
     .Picture = Icon::Alert,
     .TimeOut = 2000},
    {.Type = 48,
     .From = Text::Fixed,
     .Fixed = "Start time of the timer with ONCE type must be later than the current time, please check timer "
              "settings again.",
     .Picture = Icon::Hidden,
     .Frame = TimerFrame,
     .Position = Place::Centred,
     .TimeOut = 5000},
    {.Type = 49,
     .From = Text::Fixed,
     .Fixed = "Channel setting is invalid, please check timer settings again.",
     .Picture = Icon::Hidden,
     .Frame = TimerFrame,
     .Position = Place::Centred,
     .TimeOut = 4000},
    {.Type = 50,
     .From = Text::Fixed,
     .Fixed = "This schedule is in recording. If you want to delete it, please stop it first.",
     .Picture = Icon::Hidden,
     .Frame = TimerFrame,
     .Position = Place::Centred,
     .TimeOut = 4000},
    {.Type = 51,
     .From = Text::Fixed,
     .Fixed = "This timer has been used to record the current program. If you are sure to modify it, please stop the "
              "recording first.",
     .Picture = Icon::Hidden,
     .Frame = TimerFrame,
     .Position = Place::Centred,
     .TimeOut = 4000},
};

// Compares each row with the one before it and fails on the first pair that does not rise. Equal
// types fail too because the test is >=, so a second row 31 would be refused, while the step from
// 29 to 31 passes: gaps are allowed. Being constexpr, it can run inside the static_assert below.
constexpr bool SortedByType()
{
    // The loop starts at 1 because each pass looks back to i - 1. A table of one row makes no pass
    // and counts as sorted.
    for (std::size_t i = 1; i < std::size(Rows); ++i)
        if (Rows[i - 1].Type >= Rows[i].Type)
            return false;
    // Rising neighbours prove the whole table: if 28 < 29 and 29 < 31, then 28 < 31, so no type
    // can appear twice, even far apart.
    return true;
}
// The binary search in FindDirectMessageRow depends on this order. Without the check, a row put in
// the wrong place would still compile, and the search could step past it and report its type as
// having no row.
static_assert(SortedByType(), "the message-bar rows are sorted by type, each type once");

}  // namespace

// Looks the type up by binary search and hands out a pointer into the static table. The pointer
// stays valid for the whole run, and the caller must not free it. Callers have to test for null,
// since any number may be passed in.
const DirectMessageRow* FindDirectMessageRow(int32_t type)
{
    // lower_bound stops at the first row whose type is not below the one asked for, which need not
    // be the same type: 30 stops at row 31, 0 and negative numbers at row 1, and 52 runs to the
    // end. It calls the comparison with the row first and the number second, so the lambda's
    // parameters must keep that order.
    const auto* row =
        std::lower_bound(std::begin(Rows), std::end(Rows), type, [](const Row& r, int32_t t) { return r.Type < t; });
    // The end test comes first because the end position holds no row to read, as for 52. The
    // equality test then turns a near miss into null: 30 stopped at row 31 and gives null, while
    // 31 gives its own row.
    return row != std::end(Rows) && row->Type == type ? row : nullptr;
}

}  // namespace NonMenuSystem
