/*
 * Holds what the programme rows of the guide share: taking a programme from a courier, giving it
 * back, and showing its date, time and recording icon. The static fill methods prepare couriers on
 * the data source's side; SetData and GetData move them into and out of a row. Derived rows choose
 * their courier class and carry further fields through the two Extra methods, and they set their
 * own columns in Refresh. An item of the wrong class turns the row into its no-information state.
 */
#include "channels/guidelists/GuideProgramItem.h"

#include <array>

#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/WrapperScheduleCalls.h"
#include "facade/utility/WrapperUtility.h"
#include "resources/bitmaps/GuideBitmaps.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace ListForm {

namespace {

// The icon of each recording type for an enabled and a disabled timer; type
// 0 has none.
struct RecordTypeIcons {
    Resources::Bitmap* Enabled;
    Resources::Bitmap* Disabled;
};

// The record type is the index, so the order of the entries must match the type numbers: type 4,
// for instance, takes the fifth pair.
const std::array<RecordTypeIcons, 6> RecordTypeTable {{
    {nullptr, nullptr},
    {&Bitmaps::EPG_RecordTypeEveryday, &Bitmaps::EPG_RecordTypeEveryday0},
    {&Bitmaps::EPG_RecordTypeDaily, &Bitmaps::EPG_RecordTypeDaily0},
    {&Bitmaps::EPG_RecordTypeWeekendly, &Bitmaps::EPG_RecordTypeWeekendly0},
    {&Bitmaps::EPG_RecordTypeOnce, &Bitmaps::EPG_RecordTypeOnce0},
    {&Bitmaps::EPG_RecordTypeWeekly, &Bitmaps::EPG_RecordTypeWeekly0},
}};

// The month abbreviations by 0-based month.
const std::array<const Resources::StringConstant*, 12> MonthTexts {
    &Strings::Jan, &Strings::Feb, &Strings::Mar, &Strings::Apr, &Strings::May, &Strings::Jun,
    &Strings::Jul, &Strings::Aug, &Strings::Sep, &Strings::Oct, &Strings::Nov, &Strings::Dec};

constexpr int32_t IconFromRight = 32;

}  // namespace

GuideProgramItem::GuideProgramItem()
{
    OnSetTextAlignH(Views::AlignLeft);
    OnSetTextGap(12);
    Caption->OnSetAutoSize(false);
    Caption->OnSetEllipsis(true);
    // The button's own icon stays hidden; the recording type is shown by RecordIcon, which has its
    // own place near the right edge.
    IconImage->OnSetVisible(false);
    for (Views::Text* label : {DateLabel.Get(), TimeLabel.Get()}) {
        label->OnSetAutoSize(false);
        label->OnSetAlignH(Views::AlignLeft);
        label->OnSetAlignV(Views::AlignMiddle);
        Add(label);
    }
    RecordIcon->OnSetAutoSize(true);
    RecordIcon->OnSetBitmap(nullptr);
    RecordIcon->OnSetVisible(false);
    Add(RecordIcon);
    // Inside this constructor the virtual calls still reach this class's versions, so the extra
    // fields of a derived row start from their own initialisers.
    ShowFallBack();
}

Kit::XObject* GuideProgramItem::GetData(Kit::XObject* data)
{
    // A courier of another class is not filled; a new one is returned instead. The cast relies on
    // CourierClass naming EPGProgramListCourier or a class derived from it.
    auto* courier = Kit::IsA(data, &CourierClass()) ? static_cast<EPGProgramListCourier*>(data) : NewCourier();
    ListItem::GetData(courier);
    courier->StartTime = StartTime.Get();
    courier->Duration = Duration;
    courier->Description = Description;
    courier->EventFlag = EventFlag;
    courier->TimerId = TimerId;
    courier->TimerEnabled = TimerEnabled;
    courier->RecordType = RecordType;
    ExtraToCourier(courier);
    return courier;
}

Kit::XObject* GuideProgramItem::SetData(Kit::XObject* data)
{
    if (!Kit::IsA(data, &CourierClass())) {
        ShowFallBack();
        return nullptr;
    }
    auto* courier = static_cast<EPGProgramListCourier*>(data);
    ListItem::SetData(courier);
    OnSetStartTime(courier->StartTime);
    Duration = courier->Duration;
    Description = courier->Description;
    EventFlag = courier->EventFlag;
    TimerId = courier->TimerId;
    // TimerEnabled must be set before OnSetRecordType, which reads it to choose between the
    // enabled and the disabled icon.
    TimerEnabled = courier->TimerEnabled;
    OnSetRecordType(courier->RecordType);
    ExtraFromCourier(courier);
    return courier;
}

void GuideProgramItem::ShowFallBack()
{
    // A temporary courier supplies the texts, so the row and the data source share one wording for
    // a missing programme.
    Kit::Pin<EPGProgramListCourier> none = Kit::New<EPGProgramListCourier>();
    FillNoInformation(none);
    OnSetText(none->Text);
    Description = none->Description;
    Index = 0;
    OnSetStartTime(nullptr);
    Duration = 0;
    EventFlag = false;
    TimerId = 0;
    TimerEnabled = false;
    OnSetRecordType(0);
    // Null tells a derived row to clear its extra fields too.
    ExtraFromCourier(nullptr);
}

void GuideProgramItem::OnSetStartTime(Structures::LocalTime* time)
{
    StartTime = time;
    // The date can be switched off by ShowsDate, while the time depends only on there being a
    // start time.
    DateLabel->OnSetString(ShowsDate() ? DateText(time) : Kit::String());
    TimeLabel->OnSetString(time ? Wrapper::GetTimeAMPM(time->Hour, time->Minute) : Kit::String());
}

void GuideProgramItem::OnSetRecordType(int32_t type)
{
    RecordType = type;
    if (type >= 0 && type < static_cast<int32_t>(RecordTypeTable.size())) {
        const RecordTypeIcons& icons = RecordTypeTable[static_cast<size_t>(type)];
        RecordIcon->OnSetBitmap(TimerEnabled ? icons.Enabled : icons.Disabled);
    }
    RecordIcon->OnSetVisible(RecordIcon->OnGetBitmap() != nullptr);
    // The icon sizes itself to its bitmap, so a new bitmap means it has to be centred again.
    FollowCaption();
}

Kit::String GuideProgramItem::DateText(Structures::LocalTime* time)
{
    if (!time)
        return {};
    // A month outside the calendar has no abbreviation, only its day.
    const bool known = time->Month >= 0 && time->Month < static_cast<int32_t>(MonthTexts.size());
    const Kit::String month =
        known ? OptionDatabase::TextOf(MonthTexts[static_cast<size_t>(time->Month)]) : Kit::String();
    // Month 2 and day 5 give the March abbreviation, a blank and 05.
    return month + " " + Kit::String::FromInt(time->Day, 2, u'0');
}

// Index is left alone, so the caller sets it. The timer fields are not touched either; a new
// courier already has them as 0 and false.
void GuideProgramItem::FillNoInformation(EPGProgramListCourier* courier)
{
    const Kit::String none = OptionDatabase::TextOf(&Strings::SID_NO_INFORMATION_AVAILABLE);
    courier->Text = none;
    courier->Description = none;
    courier->StartTime = nullptr;
    courier->EventFlag = false;
    courier->Duration = 0;
    courier->RecordType = 0;
}

void GuideProgramItem::FillProgram(EPGProgramListCourier* courier, Structures::EventInfo* program, int32_t tuner,
                                   int32_t map, int32_t major, int32_t minor)
{
    courier->StartTime = program->Start.Get();
    courier->Text = program->Title;
    courier->Description = program->Description;
    courier->EventFlag = program->Flag != 0;
    courier->Duration = program->Duration;
    // Type 0 is set before the lookup, so a programme without a schedule entry leaves here marked
    // as not recorded.
    courier->RecordType = 0;
    // The start time is part of the lookup, which tells apart programmes on the same tuner, map
    // and channel.
    RuziRiv::ScheduledRecordData* status =
        MainApp::ScheduleCalls().GetEPGProgramStatus(tuner, map, major, minor, program->Start);
    if (!status)
        return;
    courier->TimerId = status->TimerId;
    courier->TimerEnabled = status->ShowByte != 0;
    courier->RecordType = status->RecordType;
}

const Kit::Class& GuideProgramItem::CourierClass()
{
    return EPGProgramListCourier::ClassOf();
}

// Must make an object of the class that CourierClass names; override both together.
EPGProgramListCourier* GuideProgramItem::NewCourier()
{
    return Kit::New<EPGProgramListCourier>();
}

// Overrides must accept null, which ShowFallBack passes.
void GuideProgramItem::ExtraFromCourier(EPGProgramListCourier*) {}

void GuideProgramItem::ExtraToCourier(EPGProgramListCourier*) {}

// Runs after every change of record type and at the end of the derived rows' Refresh, since it
// depends on the caption's style, the row's size and the icon's size.
void GuideProgramItem::FollowCaption()
{
    for (Views::Text* label : {DateLabel.Get(), TimeLabel.Get()}) {
        label->OnSetFont(Caption->OnGetFont());
        label->OnSetColor(Caption->OnGetColor());
    }
    const Kit::Point size = OnGetSize();
    const Kit::Point icon = RecordIcon->OnGetSize();
    // In a row of 530 by 26, an icon of 20 by 16 gets top 5 and covers 498 to 518 across and 5 to
    // 21 down.
    const int32_t top = (size.Y - icon.Y) / 2;
    RecordIcon->OnSetBounds({size.X - IconFromRight, top, size.X - IconFromRight + icon.X, top + icon.Y});
}

void GuideProgramItem::PlaceCaption(int32_t left, int32_t right)
{
    Caption->OnSetBounds({left, 0, right, OnGetSize().Y});
}

}  // namespace ListForm
