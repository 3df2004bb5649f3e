// The confirmation types as data: one row per type, in type order.

#include "nonmenu/system/ConfirmTypes.h"

#include "core/widgetmanager/Layers.h"
#include "resources/strings/Strings.h"

#include <algorithm>
#include <iterator>

namespace NonMenuSystem {

namespace {

using Row = ConfirmRow;
using Text = Row::Text;
using Fill = Row::Fill;
using Kind = Row::Kind;

// Shared by the recording rows that name a layer: types 55, 61, 62, 66 and 67. The other rows keep
// Layer 0, the dialog's own.
constexpr int32_t ListLayer = Layers::LAYER_G;

// A reset of one group of settings: the default question, Yes runs the reset.
constexpr Row Reset(int32_t type, const char* action)
{
    // NoAction keeps its default "EnterPrevState", and TimeOut stays 0.
    return {.Type = type, .YesAction = action, .Rows = Kind::Reset};
}

// A question of the recording screens, in fixed English.
constexpr Row Record(int32_t type, const char* caption, const char* warning, const char* action)
{
    // The row stores only the pointers, so the texts must outlive the table; the callers pass
    // literals. The designators have to follow the member order of ConfirmRow.
    return {.Type = type,
            .CaptionFrom = Text::Fixed,
            .CaptionFixed = caption,
            .WarningFrom = Text::Fixed,
            .WarningFixed = warning,
            .YesAction = action,
            .Rows = Kind::Record};
}

// A reset asked by a dialog (not a menu page): both answers reopen the
// dialog, which reloads what the reset changed.
constexpr Row BackToDialog(Row row)
{
    // The row keeps Kind::Reset and its action; types 35 and 38 are built this way.
    row.Chains = true;
    return row;
}

// Takes the row by value and returns the changed copy, as the helpers around it do, so that calls
// can nest inside the constant table and build a row in one expression.
constexpr Row WithLayer(Row row, int32_t layer)
{
    row.Layer = layer;
    return row;
}

// Used for types 55 to 58 and 63 to 65. The rows that delete something leave FocusOnYes false.
constexpr Row OnYes(Row row)
{
    row.FocusOnYes = true;
    return row;
}

// The time-out is in milliseconds: type 63 speaks of one minute and passes 60000, type 65 of 30
// seconds and passes 30000. The time-out action need not match Yes: type 65 runs
// "StopAllRecordAndSleep" on Yes but "Standby" when nobody answers.
constexpr Row Timed(Row row, int32_t timeOut, const char* action, const char* noAction = "EnterPrevState")
{
    row.TimeOut = timeOut;
    row.TimeOutAction = action;
    // Written even when the caller gives no noAction, so a No action already in the row would be
    // replaced by "EnterPrevState". Types 64 and 65 pass their own.
    row.NoAction = noAction;
    return row;
}

// FindConfirmRow does a binary search here, so a new row goes where its number falls, not simply
// at the end. Members a row leaves out take the defaults of ConfirmRow, and these carry meaning: a
// missing TimeOutAction is null, which clears the whole UI, while the "" of types 6, 49 and 50
// does nothing. The member named Rows inside a row is its Kind, not this array.
constexpr Row Rows[] = {
    {.Type = 2,
     .CaptionFrom = Text::String,
     .CaptionString = &Strings::SID_QUICK_SETUP,
     .WarningFrom = Text::String,
     .WarningString = &Strings::SID_CHANGE_SETUP_WARNING,
     .YesAction = "StartQuickSetup",
     .PrevState = Form::SetupMenu,
     .Chains = true},
    {.Type = 3,
     .CaptionFrom = Text::String,
     .CaptionString = &Strings::SID_DEACTIVATION,
     .WarningFrom = Text::String,
     .WarningString = &Strings::SID_NETFLIX_DEACTIV_MESG,
     .YesAction = "DeactivateNetAppSlot",
     .Rows = Kind::Reset},
    {.Type = 4,
     .CaptionFrom = Text::Empty,
     .WarningFrom = Text::String,
     .WarningString = &Strings::SID_3D_TIMER_LOCK_WARNING,
     .WarningFill = Fill::ThreeDMinutes,
     .YesAction = "Continue3DSlot",
     .NoAction = "Abort3DSlot",
     .PrevState = Form::ThreeDDisplayMode,
     .TimeOut = 60000,
     .Chains = true},
    {.Type = 5,
     .CaptionFrom = Text::String,
     .CaptionString = &Strings::SID_VUDU_DEACTIVATION,
     .WarningFrom = Text::String,
     .WarningString = &Strings::SID_VUDU_DEACTIVATION_MSG,
     .YesAction = "DeactivateNetAppSlot",
     .Rows = Kind::Reset},
    {.Type = 6,
     .CaptionFrom = Text::Empty,
     .WarningFrom = Text::String,
     .WarningString = &Strings::SID_SWU_CONFIRM_UPGRADE_START,
     .YesAction = "CorfirmUpdate",
     .NoAction = "USBUpdateAbort",
     .TimeOutAction = "",
     .NextState = Form::UpdatingDialog,
     .Chains = true},
    Reset(17, "ResetAllPictureSettingsSlot"),
    Reset(18, "ResetAdvancedPictureSettingsSlot"),
    Reset(19, "ResetExpertPictureSettingsSlot"),
    Reset(20, "ResetColorTemperatureSlot"),
    {.Type = 21,
     .CaptionFrom = Text::String,
     .CaptionString = &Strings::SID_WB_COPY_SETTINGS,
     .WarningFrom = Text::String,
     .WarningString = &Strings::SID_WB_COPY_INFO_MSG,
     .WarningFill = Fill::PictureMode,
     .YesAction = "CopyToAllInputsSlot",
     .Rows = Kind::Reset},
    Reset(22, "ResetBaseColorSettingsSlot"),
    {.Type = 33,
     .CaptionFrom = Text::String,
     .CaptionString = &Strings::SID_RESET_TV,
     .WarningFrom = Text::String,
     .WarningString = &Strings::SID_RESET_MESSAGE,
     .YesAction = "ResetAllSlot",
     .PrevState = Form::ClassicSettingsMenu},
    {.Type = 34,
     .CaptionFrom = Text::String,
     .CaptionString = &Strings::SID_DELETE_PIN,
     .WarningFrom = Text::String,
     .WarningString = &Strings::SID_PIN_DELETE_CONFIRM,
     .YesAction = "DeletePinSlot",
     .NextState = Form::PreferencesMenu,
     .Chains = true},
    BackToDialog(Reset(35, "ResetRatingSlot")),
    {.Type = 36,
     .CaptionFrom = Text::String,
     .CaptionString = &Strings::SID_3D_PIN,
     .WarningFrom = Text::String,
     .WarningString = &Strings::SID_PIN_DELETE_CONFIRM,
     .YesAction = "Delete3DPinSlot",
     .NextState = Form::ThreeDMenu,
     .Chains = true},
    Reset(37, "ResetAutoInputSlot"),
    BackToDialog(Reset(38, "ResetRRTSlot")),
    Reset(39, "ResetChBrowserSlot"),
    Reset(40, "ResetDigitalCC"),
    Reset(41, "ResetPicturePosition"),
    Reset(42, "ResetPCSettings"),
    {.Type = 43,
     .CaptionFrom = Text::String,
     .CaptionString = &Strings::SID_RESET_YAHOO,
     .WarningFrom = Text::String,
     .WarningString = &Strings::SID_RESET_YAHOO_CONFIRMATION,
     .YesAction = "DeactivateNetAppSlot"},
    {.Type = 49,
     .CaptionFrom = Text::Empty,
     .WarningFrom = Text::String,
     .WarningString = &Strings::SID_SWU_AVAILABLE_MSG_1,
     .TimeOutAction = "",
     .NextState = Form::CheckingMessage,
     .Chains = true},
    {.Type = 50,
     .CaptionFrom = Text::Empty,
     .WarningFrom = Text::String,
     .WarningString = &Strings::SID_SWU_AVAILABLE_MSG_2,
     .NoAction = "USBUpdateAbort",
     .TimeOutAction = "",
     .NextIsConfirmation = true,
     .Chains = true},
    Reset(51, "ResetAudioSlot"),
    Reset(52, "ResetCCSettings"),
    Reset(53, "ResetLocksSlot"),
    Reset(54, "ResetScreenSaver"),
    [] {
        // No helper sets PrevState or GuideFrame, so a lambda called on the spot takes the row
        // from the nested helpers and fills in both. It is evaluated at compile time with the
        // table, so its body must stay a constant expression.
        Row row =
            OnYes(WithLayer(Record(55, "Start Record", "Are you sure to record this show?", "StartRecord"), ListLayer));
        // The other recording rows keep Form::Count here, and with it the state the opener gave.
        row.PrevState = Form::RecordOptionsDialog;
        row.GuideFrame = true;
        return row;
    }(),
    OnYes(Record(56, "Stop Record", "Are you sure to stop recording?", "StopRecord")),
    OnYes(Record(57, "Start Timeshift", "Are you sure to start timeshift?", "StartTimeshift")),
    OnYes(Record(58, "Stop Timeshift", "Are you sure to stop timeshift?", "StopTimeshift")),
    Record(59, "Delete File", "Are you sure to delete this movie?", "DeleteMovieFile"),
    Reset(60, "ResetScaleWindow"),
    WithLayer(Record(61, "Delete Recorded Show", "Are you sure to delete this show?", "DeleteRecordedShow"), ListLayer),
    WithLayer(Record(62, "Delete Scheduled Record", "Are you sure to delete this record?", "DeleteScheduledRecord"),
              ListLayer),
    OnYes(Timed(Record(63, "Power Down By Timer Expired",
                       "Are you sure to power down this device? If any operations are not executed in one minute, "
                       "the device will be powered down automatically.",
                       "StandbyByTimerExpired"),
                60000, "StandbyByTimerExpired")),
    [] {
        // The fixed question is empty because the fill set below supplies the channel and tuner.
        // After 15000 milliseconds without an answer the row runs "StartTimerRecordAndClose", so
        // silence lets the recording start.
        Row row = OnYes(Timed(Record(64, "Timer Record Warning", "", "StartTimerRecord"), 15000,
                              "StartTimerRecordAndClose", "CancelTimerRecordAndClose"));
        row.WarningFill = Fill::TimerRecord;
        return row;
    }(),
    OnYes(Timed(Record(65, "Record Sleep Warning",
                       "System will go to standby in 30 seconds. Select Yes to stop recording at once and turn "
                       "system to standby. Select No to cancel this action and system continues recording.",
                       "StopAllRecordAndSleep"),
                30000, "Standby", "CancelPowerOff")),
    WithLayer(Record(66, "Delete EPG Record", "Are you sure to delete this record?", "DeleteEPGRecord"), ListLayer),
    WithLayer(Record(67, "Delete Channel Logo", "Are you sure to delete the logo image of this channel?",
                     "DeleteChannelLogo"),
              ListLayer),
};

constexpr bool SortedByType()
{
    // Starts at 1 because each row is compared with the one before it. The >= rejects equal
    // numbers as well as falling ones: 6 then 17 passes, 17 then 17 fails.
    for (std::size_t i = 1; i < std::size(Rows); ++i)
        if (Rows[i - 1].Type >= Rows[i].Type)
            return false;
    return true;
}
// Stops the build on a misplaced or repeated row; otherwise the search could miss a row that
// exists and return null.
static_assert(SortedByType(), "the confirmation rows are sorted by type, each type once");

}  // namespace

const ConfirmRow* FindConfirmRow(int32_t type)
{
    // Gives the first row whose Type is not below the wanted one, which need not be a match: 35
    // finds its own row, 7 lands on row 17, and 68 lands on the end.
    const auto* row =
        std::lower_bound(std::begin(Rows), std::end(Rows), type, [](const Row& r, int32_t t) { return r.Type < t; });
    // The end test comes first because there is no row to read there: it alone rejects 68, while 7
    // fails on the comparison with 17. The pointer leads into the constant table, so it stays
    // valid while the program runs and the caller does not own it.
    return row != std::end(Rows) && row->Type == type ? row : nullptr;
}

}  // namespace NonMenuSystem
