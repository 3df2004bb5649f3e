/*
 * Turns the settings object's schedule list into rows and opens the editor for the timer behind a
 * row. Initialize fetches the entries; the data source then builds a courier for a row by joining
 * a schedule entry with the timer record its id selects, and SetData spreads that courier over the
 * row's fields and columns. Rows, list and editors share one active timer in the settings object,
 * so code that needs a certain timer has to select it first. Messages about changed timers fetch
 * the entries again and reload the rows.
 */
#include "recording/lists/ScheduledRecordList.h"

#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/DB_ScheduledInfo.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/Wrapper.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/Runtime.h"
#include "lists/listform/ScrollArrows.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "nonmenu/system/WidgetClass.h"
#include "recording/lists/RecordRows.h"
#include "recording/record/EPGRecordTimerDialog.h"
#include "recording/record/RecordTimerDialog.h"
#include "recording/record/TimerRules.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/RecordBitmaps.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace ListForm {

namespace {

using MainApp::Settings;

Kit::String NoInformation()
{
    return OptionDatabase::TextOf(&Strings::SID_NO_INFORMATION_AVAILABLE);
}

// The settings object's schedule list, made and kept there on first use.
RuziRiv::DB_ScheduledInfo* Schedules()
{
    RuziRiv::Wrapper& settings = Settings();
    if (!settings.ScheduledRecordList)
        settings.OnSetScheduledRecordList(Kit::New<RuziRiv::DB_ScheduledInfo>());
    return settings.ScheduledRecordList;
}

}  // namespace

// ---- Rows shared by the schedule and conflict lists --------------------------

void ScheduleRowItem::OnSetActive(bool value)
{
    Active = value;
    ActiveImage->OnSetBitmap(value ? &Bitmaps::CheckBoxCheck : &Bitmaps::CheckBox);
    Refresh();
}

void ScheduleRowItem::OnSetRecordStartTime(Structures::LocalTime* value)
{
    RecordStartTime = value;
    if (value)
        TimeText->OnSetString(Wrapper::GetTimeAMPM(value->Hour, value->Minute));
}

void ScheduleRowItem::OnSetTunerId(int32_t value)
{
    TunerId = value;
    TunerImage->OnSetBitmap(RecordRows::TunerIcon(value));
    Refresh();
}

void ScheduleRowItem::OnSetTimesType(int32_t value)
{
    TimesType = value;
    // The bitmap now shown goes in as the fallback, so a type without an icon gets the same one
    // back.
    RepeatImage->OnSetBitmap(RecordRows::RepeatIcon(value, RepeatImage->OnGetBitmap()));
    Refresh();
}

void ScheduleRowItem::OnSetRecordDuration(int32_t value)
{
    RecordDuration = value;
    DurationText->OnSetString(RecordRows::DurationText(value));
}

void ScheduleRowItem::ShowChannelNumber()
{
    ChannelNumberText->OnSetString(Settings().GetChannelNumberStr(true, ChannelMajor, ChannelMinor));
}

Kit::XObject* ScheduleRowItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<ScheduledRecordListCourier>(data);
    if (!courier)
        courier = Kit::New<ScheduledRecordListCourier>();
    // The base fills its part first. When `data` was no schedule courier, the values go into the
    // new one, so a caller has to use the returned object and not its own argument.
    ListItem::GetData(courier);
    courier->ChannelMajor = ChannelMajor;
    courier->ChannelMinor = ChannelMinor;
    courier->RecordStartTime = RecordStartTime.Get();
    courier->RecordDuration = RecordDuration;
    courier->TunerId = TunerId;
    courier->MapId = MapId;
    courier->TimerId = TimerId;
    courier->Active = Active;
    courier->TimesType = TimesType;
    courier->Status = Status;
    courier->SourceType = SourceType;
    courier->StartEarly = StartEarly;
    courier->EndDelay = EndDelay;
    return courier;
}

Kit::XObject* ScheduleRowItem::SetData(Kit::XObject* data)
{
    // The base goes first, so that for a refused object the "no information" text set below is the
    // one that stays.
    ListItem::SetData(data);
    auto* courier = Kit::Cast<ScheduledRecordListCourier>(data);
    if (!courier) {
        RecordStartTime = nullptr;
        TimeText->OnSetString({});
        OnSetText(NoInformation());
        Index = 0;
        // Null tells an overriding row that nothing was taken, so it leaves its own fields alone.
        return nullptr;
    }
    ChannelMajor = courier->ChannelMajor;
    ChannelMinor = courier->ChannelMinor;
    // Both halves of the number have to be stored before this, as the text is made from the
    // fields.
    ShowChannelNumber();
    // The setters for start time, status and the two margins are virtual: a derived row fills its
    // extra columns through these calls without repeating this routine. MapId, TimerId and
    // SourceType have no column here and are simply stored.
    OnSetRecordStartTime(courier->RecordStartTime);
    OnSetRecordDuration(courier->RecordDuration);
    OnSetTunerId(courier->TunerId);
    MapId = courier->MapId;
    TimerId = courier->TimerId;
    OnSetActive(courier->Active);
    OnSetTimesType(courier->TimesType);
    OnSetStatus(courier->Status);
    SourceType = courier->SourceType;
    OnSetStartEarly(courier->StartEarly);
    OnSetEndDelay(courier->EndDelay);
    return courier;
}

// ---- Row -------------------------------------------------------------------

ScheduledRecordListItem::ScheduledRecordListItem()
{
    using namespace RecordRows;
    SetUpWideRow(*this);
    SetUpIcon(*this, *TunerImage);
    SetUpColumn(*this, *ChannelNumberText);
    SetUpColumn(*this, *DateText);
    SetUpColumn(*this, *TimeText);
    SetUpColumn(*this, *DurationText);
    SetUpColumn(*this, *StatusText);
    // The number is hidden in favour of the icon, but its column still counts: Refresh uses its
    // right edge to place the repeat icon.
    StatusText->OnSetVisible(false);
    SetUpIcon(*this, *StatusImage);
    SetUpIcon(*this, *RepeatImage);
    SetUpIcon(*this, *ActiveImage);
    // First bitmaps for a row that has not taken a courier yet. They go straight to the images,
    // which avoids a Refresh for each.
    TunerImage->OnSetBitmap(TunerIcon(TunerId));
    ActiveImage->OnSetBitmap(&Bitmaps::CheckBox);
}

void ScheduledRecordListItem::OnSetRecordStartTime(Structures::LocalTime* value)
{
    // The base stores the value and writes the time; only the date column is added here.
    ScheduleRowItem::OnSetRecordStartTime(value);
    if (value)
        DateText->OnSetString(RecordRows::DateText(*value));
}

void ScheduledRecordListItem::OnSetStatus(int32_t value)
{
    Status = value;
    StatusText->OnSetString(Kit::String::FromInt(value));
    StatusImage->OnSetBitmap(RecordRows::ScheduleStatusIcon(value));
    Refresh();
}

Kit::XObject* ScheduledRecordListItem::GetData(Kit::XObject* data)
{
    // The cast holds because the base returns either the schedule courier it was given or a new
    // one of that class.
    auto* courier = static_cast<ScheduledRecordListCourier*>(ScheduleRowItem::GetData(data));
    courier->RecordId = RecordId;
    courier->Title = Title;
    return courier;
}

Kit::XObject* ScheduledRecordListItem::SetData(Kit::XObject* data)
{
    // The base returns null for a refused object; RecordId and Title then keep their values.
    auto* courier = Kit::Cast<ScheduledRecordListCourier>(ScheduleRowItem::SetData(data));
    if (courier) {
        RecordId = courier->RecordId;
        Title = courier->Title;
    }
    return courier;
}

void ScheduledRecordListItem::Refresh()
{
    ListItem::Refresh();
    using namespace RecordRows;
    // Each position is reckoned from the right edge of the column before it, so a change of one
    // width or gap moves everything to its right. The name column is the caption itself, 220 wide
    // and 15 after the channel number.
    const int32_t tunerRight = PlaceIcon(*this, *TunerImage, 18);
    const int32_t numberRight = PlaceColumn(*this, *ChannelNumberText, tunerRight + 15, 64);
    const int32_t nameLeft = numberRight + 15;
    const int32_t nameRight = nameLeft + 220;
    Caption->OnSetBounds({nameLeft, 0, nameRight, OnGetSize().Y});
    const int32_t dateRight = PlaceColumn(*this, *DateText, nameRight + 10, 120);
    const int32_t timeRight = PlaceColumn(*this, *TimeText, dateRight + 4, 80);
    const int32_t durationRight = PlaceColumn(*this, *DurationText, timeRight + 16, 72);
    const int32_t statusTextRight = PlaceColumn(*this, *StatusText, durationRight + 4, 70);
    // The status icon is placed from the duration column and not from the status text, because it
    // takes the room of that hidden text: the text would start 4 after the duration, the icon
    // starts 30 after it.
    PlaceIcon(*this, *StatusImage, durationRight + 30);
    // With a column's right edge at its left plus its width, the status text ends 4 + 70 = 74
    // after the duration. The repeat icon then starts 104 after it and the active mark 174 after
    // it.
    const int32_t repeatLeft = statusTextRight + 30;
    PlaceIcon(*this, *RepeatImage, repeatLeft);
    PlaceIcon(*this, *ActiveImage, repeatLeft + 70);
    for (Views::Text* column :
         {ChannelNumberText.Get(), DateText.Get(), TimeText.Get(), DurationText.Get(), StatusText.Get()})
        FollowCaption(*this, *column);
}

void ScheduledRecordListItem::UpdateSettings()
{
    RuziRiv::Wrapper& settings = Settings();
    // The values come from whichever timer is active in the settings object, so the saved timer
    // must still be selected when this runs. A timer source of 0 is shown as tuner 0, and any
    // other source as tuner 1.
    OnSetTunerId(settings.OnGetTimerSource() == 0 ? 0 : 1);
    MapId = settings.OnGetTimerMapId();
    // The settings object gives the channel as one number; it is split into its major part (true)
    // and minor part (false) before the text is made.
    const int32_t channel = settings.OnGetTimerChannel();
    ChannelMajor = Wrapper::SplitChannelNum(channel, true);
    ChannelMinor = Wrapper::SplitChannelNum(channel, false);
    ShowChannelNumber();
    Structures::LocalTime* start = settings.OnGetTimerStartTime();
    OnSetRecordStartTime(start);
    // GetScheduledRecordItemData takes a row's start from the schedule entry and not from the
    // timer, so the entry needs the new start too. The checks skip this when there is no list, no
    // start, or the row's index lies outside the loaded entries.
    RuziRiv::DB_ScheduledInfo* schedules = settings.ScheduledRecordList;
    if (schedules && start && Index >= 0 && Index < schedules->Events.Count())
        if (RuziRiv::ScheduledRecordData* entry = schedules->Events[Index])
            entry->StartTime = start;
    OnSetRecordDuration(settings.OnGetTimerDuration());
    OnSetActive(settings.OnGetEnableTimer() != 0);
    OnSetTimesType(settings.OnGetTimerTimesType());
    SourceType = settings.OnGetTimerSourceType();
    // This row has no column for the margins; they are kept for DoFocus, which copies them for the
    // owner.
    StartEarly = settings.OnGetTimerStartEarly();
    EndDelay = settings.OnGetTimerEndDelay();
}

// ---- List ------------------------------------------------------------------

ScheduledRecordList::ScheduledRecordList()
{
    // Seven rows of 27 take 189 of the 209 in height, which leaves 20 below them.
    OnSetBounds({0, 0, 890, 209});
    OnSetItemClass(&ScheduledRecordListItem::ClassOf());
    MaxItemNum = 7;
    OnSetPageUpKey(Core::KEY_PREVIOUS);
    OnSetPageDownKey(Core::KEY_NEXT);
    OnActivateOption = Kit::SlotOf(this, &ScheduledRecordList::UpdateRecordInfo);
    OnFocusOption = Kit::SlotOf(this, &ScheduledRecordList::DoFocus);
    SetUpGuideArrows(this, UpArrow, DownArrow);
}

void ScheduledRecordList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // The entries are fetched before the base initialises, so that anything it builds from
    // GetItemsNum already finds them. This is also the call that makes the schedule list; the
    // other methods only test whether it is there.
    Schedules()->GetEventInfoByCount(MaxSchedules);
    ListClass::Initialize(parameter);
}

void ScheduledRecordList::Refresh()
{
    // The arrows are placed after the base has laid out the rows.
    ListClass::Refresh();
    PlaceGuideArrows(this, UpArrow, DownArrow);
}

int32_t ScheduledRecordList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    // Reads the list without making it: until Initialize has run, it counts as empty.
    RuziRiv::DB_ScheduledInfo* schedules = Settings().ScheduledRecordList;
    return schedules ? schedules->GetNumEvents() : 0;
}

void ScheduledRecordList::forceReload()
{
    ListClass::forceReload();
    // After a reload the focused row can hold another schedule although the focus has not moved,
    // so the Program fields are copied again here.
    DoFocus(this);
}

void ScheduledRecordList::HandleMessage(Structures::Message* message)
{
    if (!message)
        return;
    if (message->Id == Constants::MSG_UPDATE_RECORD_TYPE) {
        // This has to come before the reload below. UpdateSettings reads the active timer, which
        // is still the saved one here, while building couriers for the rows makes other timers
        // active.
        if (auto* row = Kit::Cast<ScheduledRecordListItem>(OnGetFocus()))
            row->UpdateSettings();
    } else if (message->Id != Constants::MSG_UPDATE_ALL_SCHEDULES) {
        return;
    }
    if (RuziRiv::DB_ScheduledInfo* schedules = Settings().ScheduledRecordList) {
        // The number of entries may have changed, so the data source gets the new count before the
        // rows are built again; otherwise it would still work with the old one.
        schedules->GetEventInfoByCount(MaxSchedules);
        if (ListDataSource* source = OnGetDataSource())
            source->Num = schedules->GetNumEvents();
    }
    Reload();
}

void ScheduledRecordList::DoFocus(Kit::XObject*)
{
    // The sender is not looked at, which lets forceReload call this directly as well as the focus
    // slot.
    auto* row = Kit::Cast<ScheduledRecordListItem>(OnGetFocus());
    if (!row)
        return;
    ProgramActive = row->Active;
    ProgramTitle = row->Title;
    ProgramStartTime = row->RecordStartTime.Get();
    ProgramDuration = row->RecordDuration;
    ProgramSourceType = row->SourceType;
    ProgramTimesType = row->TimesType;
    ProgramStartEarly = row->StartEarly;
    ProgramEndDelay = row->EndDelay;
    // All fields are set before the signal is queued, so a listener that reads them from the list
    // finds one consistent row.
    Kit::IdleSignal(OnProgramChanged, this);
}

void ScheduledRecordList::UpdateRecordInfo(Kit::XObject*)
{
    // The owner (the scheduled recordings dialog) opens the editor through
    // its subsystem.
    auto* owner = Kit::Cast<NonMenuSystem::WidgetClass>(OnGetOwner());
    NonMenuSystem::NonMenuSystem* subsystem = owner ? owner->OnGetNonMenuSystem() : nullptr;
    if (!subsystem)
        return;
    RuziRiv::Wrapper& settings = Settings();
    auto* row = Kit::Cast<ScheduledRecordListItem>(OnGetFocus());
    // Without a focused row, or when IsTunerSource is false, no editor opens and the user gets a
    // message instead.
    if (!row || !settings.IsTunerSource()) {
        subsystem->ShowMessage(NonMenuSystem::DirectMsgTypeDisableTimerSetting);
        return;
    }
    // A timer that GetActiveTimer reports in either of its two places cannot be edited; the check
    // comes before anything in the settings object is changed.
    if (row->TimerId == settings.GetActiveTimer(0) || row->TimerId == settings.GetActiveTimer(1)) {
        subsystem->ShowMessage(NonMenuSystem::DirectMsgTypeActiveTimerId);
        return;
    }
    // The editors work on the settings object's active timer. After a reload that is the timer of
    // the last fetched row, not of the focused one, so the row's own timer is selected before the
    // editor opens.
    settings.OnSetActiveTimerId(row->TimerId);
    const Kit::Class* editor = nullptr;
    if (row->SourceType == Record::RecordSourceTimer)
        editor = &Record::RecordTimerDialog::ClassOf();
    else if (row->SourceType == Record::RecordSourceGuide)
        editor = &Record::EPGRecordTimerDialog::ClassOf();
    // The box carries the row's source type; the guide editor's Initialize keeps such a value as
    // its RecordSourceType.
    auto* state = Kit::New<SubSystem::State>(
        editor, Kit::New<RuziRiv::UserRefInt>(row->SourceType, Constants::MSG_FROM_NONMENUSYSTEM));
    Primitives::KeyRoutingForm* form = subsystem->ChangeState(state);
    if (auto* manual = Kit::Cast<Record::RecordTimerDialog>(form)) {
        // The form exists only once ChangeState has returned, so its fields are filled here, with
        // ApplySourceType as the last step because it works from them.
        manual->OnSetIsUpdate(true);
        manual->OnSetPrevState(nullptr);
        manual->OnSetNextState(nullptr);
        manual->OnSetIsShortcut(false);
        manual->StartTime = row->RecordStartTime.Get();
        manual->Duration = row->RecordDuration;
        manual->ApplySourceType();
    } else if (auto* guide = Kit::Cast<Record::EPGRecordTimerDialog>(form)) {
        // Must be set before ApplySourceType, which reads it to decide between loading the stored
        // timer and filling a new one with defaults.
        guide->OnSetIsUpdate(true);
        guide->OnSetcanDelete(false);
        guide->OnSetPrevState(nullptr);
        guide->OnSetNextState(nullptr);
        guide->OnSetIsShortcut(false);
        guide->StartTime = row->RecordStartTime.Get();
        // The duration has to come from the row: in update mode ApplySourceType reads the start
        // time from the settings object again but uses Duration as it was set here.
        guide->Duration = row->RecordDuration;
        // DoFocus copied this title from the focused row.
        guide->OnSetCaption(ProgramTitle);
        guide->ApplySourceType();
    }
}

// ---- Rows ------------------------------------------------------------------

Kit::XObject* ListDataSource::GetScheduledRecordItemData(int32_t index)
{
    auto* courier = Kit::New<ScheduledRecordListCourier>();
    courier->Index = index;
    RuziRiv::Wrapper& settings = Settings();
    RuziRiv::DB_ScheduledInfo* schedules = settings.ScheduledRecordList;
    // An empty schedule still yields a courier, whose text says that there is no information.
    if (!schedules || schedules->GetNumEvents() == 0) {
        courier->RecordStartTime = nullptr;
        courier->RecordDuration = 0;
        courier->Text = NoInformation();
        return courier;
    }
    // An index outside the loaded entries, or an empty place in them, gives a courier with only
    // its index set and the defaults for the rest.
    RuziRiv::ScheduledRecordData* entry =
        index >= 0 && index < schedules->Events.Count() ? schedules->Events[index] : nullptr;
    if (!entry)
        return courier;
    courier->TimerId = entry->TimerId;
    courier->Text = entry->ShowText1;
    courier->Title = entry->Title;
    courier->RecordId = entry->ScheduleKey;
    courier->Status = entry->Status;
    courier->RecordStartTime = entry->StartTime.Get();
    // Fetching a row selects its timer: the settings object's active timer
    // is the last fetched row's afterwards.
    settings.OnSetActiveTimerId(entry->TimerId);
    // Read only after the selection above, which decides whose timer this is. Without a record the
    // row shows what the entry holds, with the courier's defaults for duration, channel and the
    // other timer settings.
    Structures::TimerData* timer = settings.TimerRecord;
    if (!timer)
        return courier;
    courier->RecordDuration = timer->Duration;
    courier->ChannelMajor = timer->ChannelMajor;
    courier->ChannelMinor = timer->ChannelMinor;
    courier->MapId = timer->MapId;
    // Only two tuners are told apart: source 0 gives 0, any other source gives 1.
    courier->TunerId = settings.OnGetTimerSource() != 0 ? 1 : 0;
    courier->Active = timer->Enabled;
    courier->TimesType = timer->TimesType;
    courier->SourceType = timer->SourceType;
    courier->StartEarly = timer->StartEarly;
    courier->EndDelay = timer->EndDelay;
    return courier;
}

}  // namespace ListForm
