/*
 * Shows the programme data of one recording in a pane laid over the recordings list. UpdateBanner
 * looks up the record at RecordIndex in the shared settings, passes its values to the setters and
 * then lets ShowFields decide which of them are visible. Positions depend on the text widths:
 * PlaceHeader lines up the header from left to right, and Refresh fits the title beside the time.
 * Refresh runs again when the pane's size or the time text changes.
 */
#include "recording/dialogs/RecordShowInfo.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/DB_RecordPlaybackInfo.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Wrapper.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/core/View.h"
#include "kit/views/Align.h"
#include "recording/dialogs/RecordPlaybackDialog.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

#include <algorithm>

namespace Record {

namespace {

using MainApp::Settings;

// Returns the text it was given, so that setting up and adding fit in one line.
Views::Text* SetUp(Views::Text* text, Kit::Rect bounds, Resources::FontStyle font, const Kit::String& placeholder)
{
    text->OnSetBounds(bounds);
    text->OnSetFont(font);
    text->OnSetColor(Colors::White);
    text->OnSetAlignV(Views::AlignMiddle);
    text->OnSetString(placeholder);
    return text;
}

}  // namespace

// The strings are placeholders until UpdateBanner replaces them, and the bounds that depend on the
// pane's width are corrected by Refresh at the end.
RecordShowInfo::RecordShowInfo()
{
    OnSetBounds({0, 0, 800, 240});
    // Laid over the list: none of the list's text reads through the pane,
    // and the rows it meets only in part hide while it shows.
    OnSetOverlay(true);
    OnSetHidesCutViews(true);
    // The pane closes itself through Exit when the time is up.
    OnSetTimeOutValue(TimeOut);
    OnTimeOut = Kit::SlotOf(this, &RecordShowInfo::Exit);
    BackgroundFrame->OnSetBitmap(&Bitmaps::MediaQuickMenuBg);
    BackgroundFrame->OnSetBounds({0, 0, 940, 196});
    Add(BackgroundFrame);
    Add(SetUp(TunerText, {12, 6, 170, 30}, Fonts::EPGListFont, "Tuner 1 - ANT"));
    Add(SetUp(ChannelNumberText, {183, 6, 256, 30}, Fonts::EPGListFont, "222-222"));
    Add(SetUp(StationNameText, {263, 6, 420, 30}, Fonts::EPGListFont, "ABC"));
    TopLine->OnSetBounds({3, 33, 800, 34});
    TopLine->OnSetColor(Colors::DefaultTextColor);
    Add(TopLine);
    // The title and the time are as high as their face (24 px), between the
    // top line and the description.
    Add(SetUp(TitleText, {9, 41, 790, 65}, Fonts::EPGListFont, "Program Title"));
    TitleText->OnSetEllipsis(true);
    Add(SetUp(TimeText, {650, 41, 786, 65}, Fonts::EPGListFont, "09:30AM - 10:30AM"));
    TimeText->OnSetAlignH(Views::AlignRight);
    TimeText->OnSetAutoSize(true);
    Description->OnSetBounds({20, 66, 790, 200});
    Description->OnSetFont(Fonts::EPGListFont0);
    Description->OnSetColor(Colors::DefaultTextColor);
    Add(Description);
    BottomLine->OnSetBounds({0, 204, 797, 205});
    BottomLine->OnSetColor(Colors::DefaultTextColor);
    Add(BottomLine);
    DolbyIcon->OnSetBitmap(&Bitmaps::BannerDolbyDigital);
    DolbyIcon->OnSetBounds({10, 211, 40, 231});
    CCIcon->OnSetBitmap(&Bitmaps::BannerCC);
    CCIcon->OnSetBounds({60, 205, 92, 237});
    for (Views::Image* icon : {DolbyIcon.Get(), CCIcon.Get()}) {
        icon->OnSetVisible(false);
        Add(icon);
    }
    Add(SetUp(RatingTextView, {112, 209, 400, 234}, Fonts::EPGListFont,
              OptionDatabase::TextOf(&Strings::SID_TV_RATING_TV_MA)));
    RatingTextView->OnSetVisible(false);
    // Called directly so that the layout is right without waiting for the posted signal. It must
    // come after the children's bounds are set, since it reads them.
    RecordShowInfo::Refresh();
}

// The old size is read before the base class changes it. A plain move posts nothing, as the
// children keep their places inside the pane; a new size posts one Refresh to run later.
void RecordShowInfo::OnSetBounds(Kit::Rect bounds)
{
    const Kit::Point size = OnGetSize();
    KeyRoutingForm::OnSetBounds(bounds);
    if (bounds.Size() != size)
        Kit::PostSignal(Kit::SlotOf(this, &RecordShowInfo::RefreshSlot), this);
}

void RecordShowInfo::RefreshSlot(Kit::XObject*)
{
    Refresh();
}

void RecordShowInfo::Refresh()
{
    const Kit::Point size = OnGetSize();
    BackgroundFrame->OnSetBounds({0, 0, size.X, size.Y});
    const Kit::Rect time = TimeText->OnGetBounds();
    // The time keeps its width and ends 10 before the right edge. In a pane 800 wide, a time 136
    // wide starts at 800 - 10 - 136 = 654, and the title ends 20 before it, at 634.
    const int32_t timeLeft = size.X - 10 - (time.Right - time.Left);
    TimeText->OnSetBounds({timeLeft, time.Top, size.X - 10, time.Bottom});
    const Kit::Rect title = TitleText->OnGetBounds();
    // In a very narrow pane the maximum leaves the title with no width, where its right edge would
    // otherwise fall left of its left edge.
    TitleText->OnSetBounds({title.Left, title.Top, std::max(title.Left, timeLeft - 20), title.Bottom});
    const Kit::Rect description = Description->OnGetBounds();
    Description->OnSetBounds({description.Left, description.Top, size.X - 10, description.Bottom});
}

void RecordShowInfo::OnSetDescriptionText(const Kit::String& text)
{
    DescriptionText = text;
    Description->OnSetString(text);
}

void RecordShowInfo::OnSetTitle(const Kit::String& text)
{
    Title = text;
    TitleText->OnSetString(text);
}

// Shows the start and the computed end. Duration is in minutes and must be set before this call,
// because the end is worked out here only. A null time clears the text.
void RecordShowInfo::OnSetStartTime(Structures::LocalTime* time)
{
    StartTime = time;
    if (!time) {
        TimeText->OnSetString(Kit::String());
        return;
    }
    // A start at 23:30 with 95 minutes gives minute 30 + 35 = 65 and hour 23 + 1 = 24; the carry
    // makes them 5 and 25, and the remainder by 24 makes the hour 1, so the end is 1:05. One carry
    // is enough, since two values below 60 add up to at most 118.
    int32_t minute = time->Minute + Duration % 60;
    int32_t hour = time->Hour + Duration / 60;
    if (minute > 59) {
        minute -= 60;
        ++hour;
    }
    hour %= 24;
    TimeText->OnSetString(::Wrapper::GetTimeAMPM(time->Hour, time->Minute) + " - " +
                          ::Wrapper::GetTimeAMPM(hour, minute));
    // The time text sizes itself, so a new string can change its width and with it the room for
    // the title.
    Refresh();
}

Kit::String RecordShowInfo::RatingText(int32_t rating)
{
    return Settings().RatingText(rating);
}

void RecordShowInfo::UpdateBanner()
{
    RuziRiv::Wrapper& settings = Settings();
    RuziRiv::DB_RecordPlaybackInfo* recordings = settings.RecordPlaybackList;
    // A missing list or an index out of range gives null. The fields then keep their former
    // values, and ShowFields still runs.
    RuziRiv::RecordPlaybackData* record = recordings && RecordIndex >= 0 && RecordIndex < recordings->GetNumEvents()
                                              ? recordings->Events[RecordIndex]
                                              : nullptr;
    if (record) {
        // Tuner id 0 is shown as "Tuner 1" and any other as "Tuner 2"; input type 1 is cable and
        // any other antenna. ShowText1 fills the station's place, ShowText2 the description.
        PlaceHeader(
            Kit::String(record->TunerId == 0 ? "Tuner 1" : "Tuner 2") + " - " +
                OptionDatabase::TextOf(record->InputType == 1 ? &Strings::SID_CABLE_UPPERCASE : &Strings::SID_ANT),
            settings.GetChannelNumberStr(true, record->ChannelMajor, record->ChannelMinor), record->ShowText1);
        OnSetTitle(record->Title);
        OnSetDescriptionText(record->ShowText2);
        Rating = record->ShowWord;
        HasClosedCaption = record->HasCaptions;
        // From seconds to whole minutes, so 3599 gives 59. It stands before OnSetStartTime, which
        // adds it to the start.
        Duration = record->Duration / 60;
        OnSetStartTime(record->StartTime);
    }
    ShowFields();
}

// Works strictly from left to right, because each text's place depends on the final right edge of
// the one before it.
void RecordShowInfo::PlaceHeader(const Kit::String& tuner, const Kit::String& number, const Kit::String& station)
{
    TunerText->OnSetString(tuner);
    ChannelNumberText->OnSetString(number);
    StationNameText->OnSetString(station);
    // The channel follows the tuner text, the station the channel.
    TunerText->OnSetAutoSize(true);
    const Kit::Rect tunerBounds = TunerText->OnGetBounds();
    ChannelNumberText->OnSetAutoSize(true);
    const Kit::Rect channel = ChannelNumberText->OnGetBounds();
    ChannelNumberText->OnSetOrigin({tunerBounds.Right + 30, channel.Top});
    // Read again after the move, as the station needs the new right edge. If the tuner text ends
    // at 120 and the channel is 60 wide, the channel runs from 150 to 210 and the station starts
    // at 220.
    const Kit::Rect moved = ChannelNumberText->OnGetBounds();
    const Kit::Rect stationBounds = StationNameText->OnGetBounds();
    StationNameText->OnSetOrigin({moved.Right + 10, stationBounds.Top});
}

void RecordShowInfo::ShowFields()
{
    // Hiding everything first means a rating left from an earlier record does not stay when the
    // new one has none.
    HideAllInfo();
    TimeText->OnSetVisible(true);
    TitleText->OnSetVisible(true);
    Description->OnSetVisible(true);
    CCIcon->OnSetVisible(HasClosedCaption);
    // A rating of 0 means none, and its text is not even looked up.
    if (Rating != 0) {
        RatingTextView->OnSetString(RatingText(Rating));
        RatingTextView->OnSetVisible(true);
    }
}

// The tuner, channel and station texts, the lines and the background are not in this list and stay
// visible.
void RecordShowInfo::HideAllInfo()
{
    Core::View* const views[] = {DolbyIcon, CCIcon, RatingTextView, TimeText, TitleText, Description};
    for (Core::View* view : views)
        view->OnSetVisible(false);
}

void RecordShowInfo::Exit(Kit::XObject*)
{
    // The dialog lets go of the pane before it closes, so that its InfoPane does not keep pointing
    // to a closed one. Under any other parent the pane just closes.
    if (auto* list = Kit::Cast<RecordPlaybackDialog>(OnGetParent()))
        list->InfoPane = nullptr;
    Close();
}

}  // namespace Record
