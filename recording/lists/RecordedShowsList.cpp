/*
 * Loads the recorded shows, displays them as rows and publishes the details of the focused one.
 * The base list's Initialize fills a show list held by the settings object, which both list
 * classes share. GetRecordedShowItemData packs one entry of it into a courier, and the row's
 * SetData unpacks that into its fields and columns. When the focus changes or the list reloads,
 * DoFocus copies the focused row into the Program fields and then signals OnProgramChanged, so the
 * owner must read those fields after the signal, not before.
 */
#include "recording/lists/RecordedShowsList.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/DB_RecordedInfo.h"
#include "facade/ruziriv/QueryRecords.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Wrapper.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/core/KeyCodes.h"
#include "lists/listform/ScrollArrows.h"
#include "recording/lists/RecordRows.h"
#include "resources/bitmaps/RecordBitmaps.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

#include <algorithm>

namespace ListForm {

namespace {

// The record statuses of a recorded show that have an icon.
constexpr int32_t StatusStop = 3;
constexpr int32_t StatusComplete = 19;

using MainApp::Settings;

Kit::String NoInformation()
{
    return OptionDatabase::TextOf(&Strings::SID_NO_INFORMATION_AVAILABLE);
}

// The part of a file name after the first occurrence of the mount text; the
// whole name when the mount text is empty or absent.
Kit::String ShownFileName(const Kit::String& path, const Kit::String& mount)
{
    // An empty mount text is handled first, so that the search below always has something to look
    // for.
    if (mount.Length() == 0)
        return path;
    const int32_t at = path.Find(mount);
    if (at < 0)
        return path;
    // For "/mnt/usb/rec/a.ts" and the mount text "/mnt/usb", the match is at 0 and its length is
    // 8, which leaves "/rec/a.ts". Text in front of the match would be dropped too.
    const int32_t from = at + mount.Length();
    return path.Middle(from, path.Length() - from);
}

}  // namespace

// ---- Row -------------------------------------------------------------------

RecordedShowsListItem::RecordedShowsListItem()
{
    using namespace RecordRows;
    SetUpWideRow(*this);
    SetUpIcon(*this, *TunerImage);
    SetUpColumn(*this, *ChannelNumberText);
    SetUpColumn(*this, *DateText);
    SetUpColumn(*this, *TimeText);
    SetUpColumn(*this, *DurationText);
    SetUpIcon(*this, *StatusImage);
    SetUpColumn(*this, *FileNameText);
    // The default tuner gets its icon at once, so a row laid out before it has data already
    // reserves the icon's width.
    TunerImage->OnSetBitmap(TunerIcon(TunerId));
}

void RecordedShowsListItem::OnSetRecordStartTime(Structures::LocalTime* value)
{
    RecordStartTime = value;
    if (!value)
        return;
    DateText->OnSetString(RecordRows::MonthDayText(*value));
    TimeText->OnSetString(Wrapper::GetTimeAMPM(value->Hour, value->Minute));
}

void RecordedShowsListItem::OnSetTunerId(int32_t value)
{
    TunerId = value;
    TunerImage->OnSetBitmap(RecordRows::TunerIcon(value));
    // The columns to the right start from this icon's right edge, so a bitmap of another width has
    // to move them.
    Refresh();
}

void RecordedShowsListItem::OnSetRecordDuration(int32_t value)
{
    RecordDuration = value;
    DurationText->OnSetString(RecordRows::DurationText(value));
}

void RecordedShowsListItem::OnSetStatus(int32_t value)
{
    Status = value;
    Resources::Bitmap* icon = nullptr;
    if (value == StatusStop)
        icon = &Bitmaps::RecordStatusStop;
    else if (value == StatusComplete)
        icon = &Bitmaps::RecordStatusWillRecord;
    StatusImage->OnSetBitmap(icon);
    // The file name starts after the status icon; a status without an icon gives that width to the
    // name, which needs a new layout.
    Refresh();
}

void RecordedShowsListItem::OnSetFileName(Kit::String value)
{
    FileName = value;
    FileNameText->OnSetString(value);
}

Kit::XObject* RecordedShowsListItem::GetData(Kit::XObject* data)
{
    // A courier of the right type is filled in place; for null or another type a new one is made,
    // so the caller must use the returned object.
    auto* courier = Kit::Cast<RecordedShowsListCourier>(data);
    if (!courier)
        courier = Kit::New<RecordedShowsListCourier>();
    ListItem::GetData(courier);
    courier->ChannelMajor = ChannelMajor;
    courier->ChannelMinor = ChannelMinor;
    courier->RecordStartTime = RecordStartTime.Get();
    courier->RecordDuration = RecordDuration;
    courier->ProgramStartTime = ProgramStartTime.Get();
    courier->ProgramDuration = ProgramDuration;
    courier->Description = Description;
    courier->Rating = Rating;
    courier->HasCaptions = HasCaptions;
    courier->RecordId = RecordId;
    courier->TunerId = TunerId;
    courier->MapId = MapId;
    courier->FileName = FileName;
    courier->Title = Title;
    courier->HasGuideInfo = HasGuideInfo;
    courier->Status = Status;
    return courier;
}

Kit::XObject* RecordedShowsListItem::SetData(Kit::XObject* data)
{
    // The base goes first, so that the no-information text set below for a refused courier is not
    // overwritten by it.
    ListItem::SetData(data);
    auto* courier = Kit::Cast<RecordedShowsListCourier>(data);
    if (!courier) {
        RecordStartTime = nullptr;
        TimeText->OnSetString({});
        OnSetText(NoInformation());
        Description = NoInformation();
        Index = 0;
        HasCaptions = false;
        Rating = 0;
        return nullptr;
    }
    ChannelMajor = courier->ChannelMajor;
    ChannelMinor = courier->ChannelMinor;
    ChannelNumberText->OnSetString(Settings().GetChannelNumberStr(true, ChannelMajor, ChannelMinor));
    // The setters are used where a column shows the value, since a plain assignment would change
    // the field but not the text or icon.
    OnSetRecordStartTime(courier->RecordStartTime);
    OnSetRecordDuration(courier->RecordDuration);
    ProgramStartTime = courier->ProgramStartTime.Get();
    ProgramDuration = courier->ProgramDuration;
    Description = courier->Description;
    Rating = courier->Rating;
    HasCaptions = courier->HasCaptions;
    RecordId = courier->RecordId;
    OnSetTunerId(courier->TunerId);
    MapId = courier->MapId;
    OnSetFileName(courier->FileName);
    Title = courier->Title;
    HasGuideInfo = courier->HasGuideInfo;
    // This setter runs Refresh, and as the last step it lays the row out with both the tuner and
    // the status icon in place.
    OnSetStatus(courier->Status);
    return courier;
}

void RecordedShowsListItem::Refresh()
{
    ListItem::Refresh();
    using namespace RecordRows;
    // With a tuner icon 20 wide, the number spans 30 to 95, the name 99 to 293, the date 298 to
    // 362, the time 366 to 442 and the duration 446 to 504. Without a status icon the file name
    // then starts at 529 and gets the remaining 361 of 890 pixels.
    const int32_t tunerRight = PlaceIcon(*this, *TunerImage, 4);
    const int32_t numberRight = PlaceColumn(*this, *ChannelNumberText, tunerRight + 6, 65);
    const int32_t nameLeft = numberRight + 4;
    // The time column holds "07:00PM" in the row's font; the name gives
    // it the room.
    const int32_t nameRight = nameLeft + 194;
    Caption->OnSetBounds({nameLeft, 0, nameRight, OnGetSize().Y});
    const int32_t dateRight = PlaceColumn(*this, *DateText, nameRight + 5, 64);
    const int32_t timeRight = PlaceColumn(*this, *TimeText, dateRight + 4, 76);
    const int32_t durationRight = PlaceColumn(*this, *DurationText, timeRight + 4, 58);
    const int32_t statusRight = PlaceIcon(*this, *StatusImage, durationRight + 10);
    const int32_t fileLeft = statusRight + 15;
    // The limit of 0 keeps the width from going negative when the row is narrower than the columns
    // before it.
    PlaceColumn(*this, *FileNameText, fileLeft, std::max(OnGetSize().X - fileLeft, 0));
    for (Views::Text* column :
         {ChannelNumberText.Get(), DateText.Get(), TimeText.Get(), DurationText.Get(), FileNameText.Get()})
        FollowCaption(*this, *column);
}

// ---- Lists -----------------------------------------------------------------

RecordedShowsListBase::RecordedShowsListBase(bool latestOnly) : LatestOnly_(latestOnly)
{
    OnSetItemClass(&RecordedShowsListItem::ClassOf());
    OnSetPageUpKey(Core::KEY_PREVIOUS);
    OnSetPageDownKey(Core::KEY_NEXT);
    OnFocusOption = Kit::SlotOf(this, &RecordedShowsListBase::DoFocus);
}

void RecordedShowsListBase::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RuziRiv::Wrapper& settings = Settings();
    // The show list is made once and reused, so a later Initialize reloads the same object.
    if (!settings.RecordedShowsList)
        settings.OnSetRecordedShowsList(Kit::New<RuziRiv::DB_RecordedInfo>());
    // Both kinds of list write to this shared object, so the flag must be set before every load;
    // the list initialised last decides what it holds.
    settings.RecordedShowsList->LatestOnly = LatestOnly_;
    settings.RecordedShowsList->GetEventInfoByCount();
    // The base comes after the load, so that GetItemsNum already answers with the new count.
    ListClass::Initialize(parameter);
}

void RecordedShowsListBase::forceReload()
{
    ListClass::forceReload();
    // A reload can change the focused row's data without moving the focus, so the details are
    // copied again here.
    DoFocus(this);
}

int32_t RecordedShowsListBase::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    RuziRiv::DB_RecordedInfo* shows = Settings().RecordedShowsList;
    // Before the first Initialize there may be no show list, which counts as empty.
    return shows ? shows->GetNumEvents() : 0;
}

Kit::String RecordedShowsListBase::GetStringParam()
{
    RuziRiv::USBDiskStatus* disk = Settings().GetUSBDiskStatus();
    return disk ? disk->MountPoint : Kit::String("---");
}

void RecordedShowsListBase::DoFocus(Kit::XObject*)
{
    auto* row = Kit::Cast<RecordedShowsListItem>(OnGetFocus());
    // The count is checked besides the focus because a focused row may only hold the
    // no-information text of an empty list.
    if (!row || GetItemsNum(nullptr) == 0) {
        // No show is focused (the last one was deleted): the details of the
        // one before go with it.
        ProgramHasGuideInfo = false;
        ProgramHasCaptions = false;
        ProgramTitle = Kit::String();
        ProgramDescription = Kit::String();
        ProgramDuration = 0;
        ProgramRating = 0;
        Kit::Signal(OnProgramChanged, this);
        return;
    }
    ProgramHasGuideInfo = row->HasGuideInfo;
    ProgramHasCaptions = row->HasCaptions;
    // The programme's own title: the row's text is its channel's name.
    ProgramTitle = row->Title;
    ProgramStartTime = row->ProgramStartTime.Get();
    ProgramDuration = row->ProgramDuration;
    ProgramDescription = row->Description;
    ProgramRating = row->Rating;
    // The signal comes last, when all the fields already describe the newly focused show.
    Kit::Signal(OnProgramChanged, this);
}

RecordedShowsList::RecordedShowsList() : RecordedShowsListBase(false)
{
    OnSetBounds({0, 0, 890, 236});
    // Eight rows of 27 pixels take 216 of the 236, which leaves 20 below them for the arrows.
    MaxItemNum = 8;
    SetUpGuideArrows(this, UpArrow, DownArrow);
}

void RecordedShowsList::Refresh()
{
    RecordedShowsListBase::Refresh();
    PlaceGuideArrows(this, UpArrow, DownArrow);
}

Last5RecordedShowsList::Last5RecordedShowsList() : RecordedShowsListBase(true)
{
    OnSetBounds({0, 0, 890, 81});
    // Three rows of 27 pixels fill the height of 81 exactly, and this list sets up no arrows.
    MaxItemNum = 3;
}

// ---- Rows ------------------------------------------------------------------

Kit::XObject* ListDataSource::GetRecordedShowItemData(int32_t index)
{
    auto* courier = Kit::New<RecordedShowsListCourier>();
    courier->Index = index;
    RuziRiv::DB_RecordedInfo* shows = Settings().RecordedShowsList;
    // An empty list still yields a courier of the proper type, so the row accepts it and shows the
    // no-information text instead of refusing it.
    if (!shows || shows->GetNumEvents() == 0) {
        courier->RecordStartTime = nullptr;
        courier->Text = NoInformation();
        courier->Description = NoInformation();
        courier->HasCaptions = false;
        courier->RecordDuration = 0;
        courier->Rating = 0;
        return courier;
    }
    // An index outside the loaded events is treated like a null entry: the courier goes back with
    // its Index and otherwise default values.
    RuziRiv::RecordedShowData* show = index >= 0 && index < shows->Events.Count() ? shows->Events[index] : nullptr;
    if (!show)
        return courier;
    courier->Text = show->ShowText1;
    courier->Title = show->Title;
    courier->Description = show->ShowText2;
    courier->RecordStartTime = show->StartTime.Get();
    courier->RecordDuration = show->Duration;
    // The programme's start and duration are filled from the recording's own, so the two pairs are
    // equal for these rows.
    courier->ProgramStartTime = show->StartTime.Get();
    courier->ProgramDuration = show->Duration;
    courier->ChannelMajor = show->ChannelMajor;
    courier->ChannelMinor = show->ChannelMinor;
    courier->TunerId = show->TunerId;
    courier->MapId = show->ShowByte;
    courier->Status = show->Status;
    courier->Rating = show->ShowWord;
    courier->RecordId = show->RecordId;
    courier->HasGuideInfo = show->ShowFlag;
    courier->HasCaptions = show->HasCaptions;
    // StringParam carries the disk's mount text. Without a disk it is "---", and a path that does
    // not contain this is shown whole.
    courier->FileName = ShownFileName(show->FilePath, StringParam);
    return courier;
}

}  // namespace ListForm
