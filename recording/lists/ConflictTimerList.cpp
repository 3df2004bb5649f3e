/*
 * Shows the timers that clash with the one being saved, as rows of columns read from the settings
 * object's conflict list. Loading comes first: Initialize fetches the conflicts, GetItemsNum then
 * reports their number, and GetConflictTimerItemData packs one entry into a courier for a row. The
 * row builds on the scheduled recordings' row and uses the same courier, adding two margin columns
 * and its own layout. An absent or empty conflict list means no rows, not an error.
 */
#include "recording/lists/ConflictTimerList.h"

#include "core/structures/ChannelData.h"
#include "facade/ruziriv/ConflictTimerInfo.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/KeyCodes.h"
#include "lists/listform/ScrollArrows.h"
#include "recording/lists/RecordRows.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace ListForm {

namespace {

using MainApp::Settings;

}  // namespace

// ---- Row -------------------------------------------------------------------

ConflictTimerListItem::ConflictTimerListItem()
{
    OnSetBounds({0, 0, 780, 27});
    Nonfocused_TextFont = Fonts::EPGListFont;
    Focused_TextFont = Fonts::MediumFont;
    OnSetTextAlignH(Views::AlignLeft);
    Caption->OnSetEllipsis(true);
    using namespace RecordRows;
    SetUpIcon(*this, *TunerImage);
    for (Views::Text* column :
         {ChannelNumberText.Get(), TimeText.Get(), DurationText.Get(), StartEarlyText.Get(), EndDelayText.Get()}) {
        SetUpColumn(*this, *column);
        column->OnSetColor(Colors::White);
    }
    SetUpIcon(*this, *RepeatImage);
    SetUpIcon(*this, *ActiveImage);
    TunerImage->OnSetBitmap(TunerIcon(TunerId));
    ActiveImage->OnSetBitmap(&Bitmaps::CheckBox);
}

// Keeps the number and shows it as text; the flag true asks MarginText for the start margin, and
// false, in OnSetEndDelay, for the end margin.
void ConflictTimerListItem::OnSetStartEarly(int32_t value)
{
    StartEarly = value;
    StartEarlyText->OnSetString(RecordRows::MarginText(value, true));
}

void ConflictTimerListItem::OnSetEndDelay(int32_t value)
{
    EndDelay = value;
    EndDelayText->OnSetString(RecordRows::MarginText(value, false));
}

// Lays the columns out from left to right, placing each from the right edge of the one before, so
// a changed width shifts all that follow. Counted from the tuner icon's right edge, the number
// begins at 6, the name runs from 74 to 268, the time from 278 to 358 and the duration from 366 to
// 426; the margins end at 530 and 634, and the repeat and active icons begin at 644 and 704.
void ConflictTimerListItem::Refresh()
{
    ListItem::Refresh();
    using namespace RecordRows;
    const int32_t tunerRight = PlaceIcon(*this, *TunerImage, 4);
    const int32_t numberRight = PlaceColumn(*this, *ChannelNumberText, tunerRight + 6, 64);
    const int32_t nameLeft = numberRight + 4;
    const int32_t nameRight = nameLeft + 194;
    Caption->OnSetBounds({nameLeft, 0, nameRight, OnGetSize().Y});
    const int32_t timeRight = PlaceColumn(*this, *TimeText, nameRight + 10, 80);
    const int32_t durationRight = PlaceColumn(*this, *DurationText, timeRight + 8, 60);
    const int32_t earlyRight = PlaceColumn(*this, *StartEarlyText, durationRight + 4, 100);
    const int32_t delayRight = PlaceColumn(*this, *EndDelayText, earlyRight + 4, 100);
    const int32_t repeatLeft = delayRight + 10;
    PlaceIcon(*this, *RepeatImage, repeatLeft);
    PlaceIcon(*this, *ActiveImage, repeatLeft + 60);
    // Comes after ListItem::Refresh, so that the columns follow the caption as this refresh left
    // it.
    for (Views::Text* column :
         {ChannelNumberText.Get(), TimeText.Get(), DurationText.Get(), StartEarlyText.Get(), EndDelayText.Get()})
        FollowCaption(*this, *column);
}

// ---- List ------------------------------------------------------------------

ConflictTimerList::ConflictTimerList()
{
    OnSetBounds({0, 0, 780, 101});
    OnSetItemClass(&ConflictTimerListItem::ClassOf());
    MaxItemNum = 3;
    OnSetPageUpKey(Core::KEY_PREVIOUS);
    OnSetPageDownKey(Core::KEY_NEXT);
    SetUpGuideArrows(this, UpArrow, DownArrow);
}

void ConflictTimerList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RuziRiv::Wrapper& settings = Settings();
    if (!settings.ConflictTimerList)
        settings.OnSetConflictTimerList(Kit::New<RuziRiv::ConflictTimerInfo>());
    // Runs at each initialisation, so that a kept list object is filled anew, and before the
    // base's, so that GetItemsNum has a current count to return.
    settings.ConflictTimerList->GetEventInfoByCount();
    ListClass::Initialize(parameter);
}

void ConflictTimerList::Refresh()
{
    ListClass::Refresh();
    PlaceGuideArrows(this, UpArrow, DownArrow);
}

int32_t ConflictTimerList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    RuziRiv::ConflictTimerInfo* conflicts = Settings().ConflictTimerList;
    return conflicts ? conflicts->GetNumEvents() : 0;
}

// ---- Rows ------------------------------------------------------------------

Kit::XObject* ListDataSource::GetConflictTimerItemData(int32_t index)
{
    auto* courier = Kit::New<ScheduledRecordListCourier>();
    courier->Index = index;
    RuziRiv::Wrapper& settings = Settings();
    RuziRiv::ConflictTimerInfo* conflicts = settings.ConflictTimerList;
    // With no conflicts the caller still gets a courier, its start time and duration cleared, and
    // needs no null check.
    if (!conflicts || conflicts->GetNumEvents() == 0) {
        courier->RecordStartTime = nullptr;
        courier->RecordDuration = 0;
        return courier;
    }
    RuziRiv::ConflictTimerData* entry =
        index >= 0 && index < conflicts->Events.Count() ? conflicts->Events[index] : nullptr;
    if (!entry)
        return courier;
    courier->TimerId = entry->TimerId;
    courier->Title = entry->Title;
    // The name column shows the timer's channel name, or the programme's
    // title for a channel the channel list does not know.
    courier->Text = entry->Title;
    Structures::TimerData* timer = entry->Timer;
    if (!timer)
        return courier;
    // The timer's own copy: the settings object's active timer stays as it is.
    courier->RecordStartTime = timer->StartTime.Get();
    courier->RecordDuration = timer->Duration;
    courier->ChannelMajor = timer->ChannelMajor;
    courier->ChannelMinor = timer->ChannelMinor;
    courier->MapId = timer->MapId;
    // Folds the source into two tuner numbers: 0 stays 0, and another value, such as 2, becomes 1.
    courier->TunerId = timer->Source != 0 ? 1 : 0;
    courier->Active = timer->Enabled;
    courier->TimesType = timer->TimesType;
    courier->SourceType = timer->SourceType;
    courier->StartEarly = timer->StartEarly;
    courier->EndDelay = timer->EndDelay;
    if (Structures::ChannelData* channel = settings.GetChannelInfo(timer->ChannelMajor, timer->ChannelMinor))
        if (channel->Name.Length() > 0)
            courier->Text = channel->Name;
    return courier;
}

}  // namespace ListForm
