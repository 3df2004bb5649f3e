/*
 * Builds and refreshes the banner over time-shifted live TV. The constructor places the views and
 * starts a one-second timer; Initialize then fills in channel, signal details, window length and
 * programme, and ends with a first status check. Each check reads the current time and timeshift
 * status and maps them through TimeBarOf onto the bars, the marker and the time labels. Trick keys
 * change PlayState and PlayRate at once and are then forwarded, so the next check replaces the
 * local guess with the reported values. WindowLength must be set before a check runs, since bars
 * and labels are scaled by it.
 */
#include "recording/record/TimeshiftStatusDialog.h"

#include "core/events/EventAgent.h"
#include "core/events/MiddlewareEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Wrapper.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/core/KeyCodes.h"
#include "kit/views/Align.h"
#include "nonmenu/system/FormClasses.h"
#include "recording/playback/PlaybackTexts.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/PlayerBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <algorithm>

namespace Record {

namespace {

using MainApp::Settings;

constexpr int32_t Layer = 0x20;
constexpr int32_t StatusPeriodMs = 1000;
// Left, top, right and bottom within the banner, so the bar is 470 px wide. StatusCheckSlot takes
// both the bar's width and the marker's origin from here, which keeps them aligned sideways when
// the bar is moved.
constexpr Kit::Rect BarBounds {160, 96, 630, 108};
// The marker stands this far right of the played part's end.
constexpr int32_t MarkerLead = 12;
// Indexed by the duration setting: 5 minutes, 30 minutes, then 1, 2 and 4 hours. TimeshiftWindowOf
// takes its upper bound from the array's size, so an entry added at the end is accepted without
// another change.
constexpr int32_t WindowSeconds[] = {300, 1800, 3600, 7200, 14400};

// Indexed by WeekDay, so Sunday is 0 and the order must stay.
const Resources::StringConstant* const DayNames[7] = {&Strings::Sun, &Strings::Mon, &Strings::Tue, &Strings::Wed,
                                                      &Strings::Thu, &Strings::Fri, &Strings::Sat};
// Indexed by a Month counted from 0: 0 is January, 11 is December.
const Resources::StringConstant* const MonthNames[12] = {&Strings::Jan, &Strings::Feb, &Strings::Mar, &Strings::Apr,
                                                         &Strings::May, &Strings::Jun, &Strings::Jul, &Strings::Aug,
                                                         &Strings::Sep, &Strings::Oct, &Strings::Nov, &Strings::Dec};

// The trick keys and the middleware's timeshift action of each.
struct TrickKey {
    int32_t Key;
    int32_t Action;
};
// A key missing from this table goes to the base class. The first four have no case in
// HandleKeyDown's switch, so they are forwarded without changing the state or rate on show.
constexpr TrickKey TrickKeys[] = {
    {Core::KEY_FUNC3, 7}, {Core::KEY_FUNC4, 6}, {Core::KEY_PREVIOUS, 5}, {Core::KEY_NEXT, 4},
    {Core::KEY_PLAY, 0},  {Core::KEY_PAUSE, 1}, {Core::KEY_REWIND, 3},   {Core::KEY_FAST_FORWARD, 2},
};

Kit::String ClockOf(Structures::LocalTime& now)
{
    // A weekday or month out of range falls back to index 0, so a bad time reads as Sunday or
    // January and never indexes past the tables.
    const int32_t weekDay = now.WeekDay >= 0 && now.WeekDay < 7 ? now.WeekDay : 0;
    const int32_t month = now.Month >= 0 && now.Month < 12 ? now.Month : 0;
    // Weekday 2, month 6 and day 4 give the Tuesday text, a comma, the July text, "4, " and the
    // time in AM/PM form.
    return OptionDatabase::TextOf(DayNames[weekDay]) + ", " + OptionDatabase::TextOf(MonthNames[month]) + " " +
           Kit::String::FromInt(now.Day) + ", " + ::Wrapper::GetTimeAMPM(now.Hour, now.Minute);
}

// A null time gives "00:00", the same text the window labels carry as their placeholder.
Kit::String TimeOf(Structures::LocalTime* time)
{
    return time ? ::Wrapper::GetTimeAMPM(time->Hour, time->Minute) : Kit::String("00:00");
}

// Hands the same view back with its own type, so that the constructor can set the bounds and pass
// the view to Add in one expression.
template <class View>
View* Place(View* view, Kit::Rect bounds)
{
    view->OnSetBounds(bounds);
    return view;
}

void Style(Views::Text* text, Resources::FontStyle font, const Kit::String& placeholder, int32_t align)
{
    text->OnSetFont(font);
    text->OnSetColor(Colors::White);
    text->OnSetAlignH(align);
    text->OnSetAlignV(Views::AlignMiddle);
    text->OnSetString(placeholder);
}

}  // namespace

// Both ends are checked before the array is indexed. A result of 0 tells Initialize to leave
// MaxBufferTime as it is: a duration of 2 gives 3600, and 5 gives 0.
int32_t TimeshiftWindowOf(int32_t duration)
{
    return duration >= 0 && duration < int32_t(std::size(WindowSeconds)) ? WindowSeconds[duration] : 0;
}

// With 4000 s buffered, position 3500, a window of 3600 and a width of 470, the overhang of 400
// comes off both figures: Buffered is 3600 and Position 3100. The marker gets 470 * 3100 / 3600 =
// 404 plus the lead of 12, so 416.
TimeBar TimeBarOf(int32_t buffered, int32_t position, int32_t window, int32_t barWidth)
{
    TimeBar bar;
    if (buffered > window) {
        // The position has to be moved before `buffered` is overwritten, because the overhang is
        // taken from the old value.
        position -= buffered - window;
        buffered = window;
    }
    bar.Buffered = buffered;
    bar.Position = position;
    if (window > 0) {
        // The product is formed in 64 bits, so a large position cannot overflow it before the
        // division. A position at the very end of a 470 px bar gives 482, which the clamp brings
        // back to 470.
        const int64_t offset = int64_t {barWidth} * position / window + MarkerLead;
        // A buffer cut at its old end can leave the position before the bar.
        bar.MarkerOffset = static_cast<int32_t>(std::clamp<int64_t>(offset, 0, barWidth));
    }
    return bar;
}

// The order of the Add calls matters where views overlap: PlayPanel goes in before the icon,
// labels and bars that lie on it, and PositionBar after BufferBar.
TimeshiftStatusDialog::TimeshiftStatusDialog()
{
    OnSetWinID(WinIDs::WIN_ID_TimeshiftStatusDialog);
    OnSetLayer(Layer);
    OnSetTimeOutValue(BannerTimeOut);
    WidgetOrigin = {119, 360};
    IsShortcut = true;
    OnSetHasCaption(false);
    OnSetBounds({0, 0, 790, 228});
    OnSetFrameWidth(0);

    Add(Place(InputIcon.Get(), {6, 5, 37, 28}));
    Style(ChannelNumber, Fonts::EPGListFont, "222-222", Views::AlignLeft);
    Add(Place(ChannelNumber.Get(), {11, 5, 150, 29}));
    DolbyIcon->OnSetBitmap(&Bitmaps::BannerDolbyDigital);
    Add(Place(DolbyIcon.Get(), {159, 7, 189, 27}));
    AudioIcon->OnSetBitmap(&Bitmaps::BannerStereo);
    Add(Place(AudioIcon.Get(), {200, 4, 224, 28}));
    // The definition, resolution and caption badges stand on one row, 4 px
    // apart.
    Add(Place(DefinitionIcon.Get(), {233, 1, 265, 33}));
    ResolutionIcon->OnSetBitmap(&Bitmaps::Banner1080);
    Add(Place(ResolutionIcon.Get(), {269, 1, 315, 33}));
    Style(ResolutionText, Fonts::EPGListFont0, "1080p", Views::AlignCenter);
    Add(Place(ResolutionText.Get(), {278, 5, 327, 28}));
    CCIcon->OnSetBitmap(&Bitmaps::BannerCC);
    Add(Place(CCIcon.Get(), {319, 1, 351, 33}));
    RecordIcon->OnSetBitmap(&Bitmaps::BannerRecord);
    Add(Place(RecordIcon.Get(), {358, 6, 412, 27}));
    Style(RatingText, Fonts::EPGListFont0, Kit::String(), Views::AlignLeft);
    Add(Place(RatingText.Get(), {421, 5, 540, 28}));
    Style(ClockText, Fonts::EPGListFont, Kit::String(), Views::AlignRight);
    Add(Place(ClockText.Get(), {500, 5, 707, 29}));
    TopLine->OnSetColor(Colors::DefaultTextColor);
    Add(Place(TopLine.Get(), {4, 32, 716, 33}));
    ChannelLogo->OnSetFrameNumber(2);
    Add(Place(ChannelLogo.Get(), {13, 37, 49, 64}));
    Style(StationName, Fonts::EPGListFont, "ABC", Views::AlignLeft);
    StationName->OnSetEllipsis(true);
    Add(Place(StationName.Get(), {14, 39, 150, 63}));
    Style(ProgramTitle, Fonts::EPGListFont, "Program Title", Views::AlignLeft);
    ProgramTitle->OnSetEllipsis(true);
    Add(Place(ProgramTitle.Get(), {160, 39, 288, 63}));
    Style(ProgramTime, Fonts::EPGListFont, "09:30am - 10:00am", Views::AlignRight);
    // Stays hidden until Initialize finds a programme; otherwise the sample time would show.
    ProgramTime->OnSetVisible(false);
    Add(Place(ProgramTime.Get(), {500, 39, 713, 63}));
    PlayPanel->OnSetBitmap(&Bitmaps::MediaPopUpFrame);
    Add(Place(PlayPanel.Get(), {70, 70, 660, 130}));
    StateIcon->OnSetBitmap(&Bitmaps::MediaPlay);
    StateIcon->OnSetAlignH(Views::AlignCenter);
    StateIcon->OnSetAlignV(Views::AlignMiddle);
    Add(Place(StateIcon.Get(), {70, 70, 130, 130}));
    Style(WindowStartText, Fonts::EPGListFont0, "00:00", Views::AlignLeft);
    Add(Place(WindowStartText.Get(), {160, 72, 260, 95}));
    Style(WindowEndText, Fonts::EPGListFont0, "00:00", Views::AlignRight);
    Add(Place(WindowEndText.Get(), {530, 72, 630, 95}));
    for (RuziRiv::ProgressZorn* bar : {BufferBar.Get(), PositionBar.Get()}) {
        bar->OnSetStretchIndicator(2);
        // The real maximum is the window length, which Initialize sets once it has read the
        // setting.
        bar->Max = 0;
        Add(Place(bar, BarBounds));
    }
    // The position bar shows its red part only, over the buffer bar.
    PositionBar->BgFrame->OnSetVisible(false);
    PositionBar->BgImage->OnSetVisible(false);
    Marker->OnSetColor(Colors::White);
    // The top, the height and the 2 px width given here are kept; StatusCheckSlot moves the marker
    // sideways only.
    Add(Place(Marker.Get(), {270, 94, 272, 110}));
    Style(PositionText, Fonts::EPGListFont0, "00:00", Views::AlignLeft);
    Add(Place(PositionText.Get(), {251, 108, 340, 130}));
    Style(RateText, Fonts::EPGListFont, "x2", Views::AlignCenter);
    RateText->OnSetVisible(false);
    Add(Place(RateText.Get(), {76, 133, 126, 157}));
    HideAllInfo();

    // The first tick comes a full second after the start, which is why Initialize runs a check of
    // its own. Without that check the placeholders would show for up to a second.
    StatusTimer->OnSetBegin(StatusPeriodMs);
    StatusTimer->OnSetPeriod(StatusPeriodMs);
    StatusTimer->OnTrigger = Kit::SlotOf(this, &TimeshiftStatusDialog::StatusCheckSlot);
    StatusTimer->OnSetEnabled(true);
}

// The window length and the maximum of both bars have to be settled before the closing
// StatusCheckSlot, which divides by the first and sets values measured against the second.
void TimeshiftStatusDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    if (QuickMenuTriggered) {
        const Kit::Class* quickMenu = NonMenuSystem::FormClass(NonMenuSystem::Form::QuickMenu);
        OnSetPrevState(quickMenu);
        OnSetNextState(quickMenu);
    }
    LoadSettings();
    RuziRiv::Wrapper& settings = Settings();
    // An unknown duration setting gives 0 and keeps the present MaxBufferTime, which is 0 on a new
    // object. TimeBarOf accepts that length and puts the marker at the left edge.
    if (const int32_t window = TimeshiftWindowOf(settings.OnGetTimeshiftDuration()); window > 0)
        MaxBufferTime = window;
    WindowLength = MaxBufferTime;
    BufferBar->Max = WindowLength;
    PositionBar->Max = WindowLength;
    ProgramInfo = settings.DB_GetCurrentProgramInfo();
    HasProgramInfo = ProgramInfo != nullptr;
    if (HasProgramInfo) {
        Structures::LocalTime* start = ProgramInfo->Start;
        // The duration is multiplied by 60 to get ticks, the unit in which the window's seconds
        // are added too: a duration of 30 ends 1800 ticks, or half an hour, after the start.
        ProgramTime->OnSetString(TimeOf(start) + " - " + TimeOf(start->AddTicks(ProgramInfo->Duration * 60)));
        ProgramTime->OnSetVisible(true);
        ProgramTitle->OnSetString(ProgramInfo->Title);
        const Kit::Rect title = ProgramTitle->OnGetBounds();
        const Kit::Rect time = ProgramTime->OnGetBounds();
        // The title is widened to end 10 px before the time text. With the constructor's bounds it
        // runs from 160 to 490; the max keeps the right edge from falling left of the left one.
        ProgramTitle->OnSetBounds({title.Left, title.Top, std::max(title.Left, time.Left - 10), title.Bottom});
        ProgramTitle->OnSetVisible(true);
    } else {
        // Emptied as well as hidden, so that the constructor's sample title and time cannot turn
        // up later.
        ProgramTime->OnSetString(Kit::String());
        ProgramTitle->OnSetString(Kit::String());
        ProgramTime->OnSetVisible(false);
        ProgramTitle->OnSetVisible(false);
    }
    StatusCheckSlot();
}

void TimeshiftStatusDialog::Close()
{
    // The timer stops first, so that no tick updates a banner which the base class has already
    // closed.
    StatusTimer->OnSetEnabled(false);
    ZornWidgetClass::Close();
}

// LoadSettings starts from this state and then shows single badges, so each early return there
// leaves the remaining ones hidden.
void TimeshiftStatusDialog::HideAllInfo()
{
    Core::View* const details[] = {DolbyIcon,      AudioIcon, DefinitionIcon, ResolutionIcon,
                                   ResolutionText, CCIcon,    RecordIcon,     RatingText};
    for (Core::View* view : details)
        view->OnSetVisible(false);
}

// Can be called repeatedly without the views drifting: new positions come from the input icon, the
// logo and fixed numbers, not from the label's own last position.
void TimeshiftStatusDialog::UpdateBanner()
{
    RuziRiv::Wrapper& settings = Settings();
    // Both start out empty, so that the previous name and number do not linger when there is no
    // current channel or no details for it.
    StationName->OnSetString(Kit::String());
    ChannelNumber->OnSetString(Kit::String());
    Kit::Pin<Structures::VirtualChannel> channel = settings.GetCurrentChannel();
    Structures::ChannelData* info = channel ? settings.GetChannelInfo(channel->Major, channel->Minor) : nullptr;
    const Kit::Rect input = InputIcon->OnGetBounds();
    const Kit::Rect number = ChannelNumber->OnGetBounds();
    // The number starts 8 px right of the input icon and keeps its width. With the icon ending at
    // 37 and a width of 139, it runs from 45 to 184.
    ChannelNumber->OnSetBounds(
        {input.Right + 8, number.Top, input.Right + 8 + (number.Right - number.Left), number.Bottom});
    if (info) {
        StationName->OnSetString(info->Name);
        const Kit::String text = settings.GetChannelNumberStr(info->IsDigital, channel->Major, channel->Minor);
        // The text "---" stands for no number, and the label then stays empty.
        if (text != Kit::String("---"))
            ChannelNumber->OnSetString(text);
    }
    // Logo indexes count from 1 here, and 0 or less means no logo, while GetBigChannelLogo is
    // called with a count from 0: index 5 asks for picture 4.
    const int32_t logo = channel ? settings.GetChannelLogoIndex(channel->Major, channel->Minor) : 0;
    const Kit::Rect name = StationName->OnGetBounds();
    if (logo >= 1) {
        ChannelLogo->OnSetBitmap(settings.GetBigChannelLogo(logo - 1));
        ChannelLogo->OnSetFrameNumber(2);
        ChannelLogo->OnSetVisible(true);
        // The name starts 2 px after the logo, at 51 with the constructor's bounds. Its right edge
        // stays at 150, so a logo takes room from the name; without one the name goes back to 14.
        StationName->OnSetBounds({ChannelLogo->OnGetBounds().Right + 2, name.Top, 150, name.Bottom});
    } else {
        ChannelLogo->OnSetVisible(false);
        StationName->OnSetBounds({14, name.Top, 150, name.Bottom});
    }
}

// Works in stages. Channel and clock are filled in for any source, the input icon needs a tuner
// source, and the badges also need an accepted acquisition status.
void TimeshiftStatusDialog::LoadSettings()
{
    RuziRiv::Wrapper& settings = Settings();
    UpdateBanner();
    if (Kit::Pin<Structures::LocalTime> now = settings.GetCurrentTime())
        ClockText->OnSetString(ClockOf(*now));
    ResolutionText->OnSetString(Kit::String());
    HideAllInfo();
    // Types 1 and 12 are the two tuner inputs, shown with the RF1 and RF2 icons. For other types
    // the icon is hidden and the badges are not looked up.
    const int32_t type = settings.GetSourceType(settings.GetCurrentSource(0));
    InputIcon->OnSetVisible(type == 1 || type == 12);
    if (type != 1 && type != 12)
        return;
    InputIcon->OnSetBitmap(type == 1 ? &Bitmaps::BannerRF1Input : &Bitmaps::BannerRF2Input);
    using Acquired = Events::VELK_EVENT_CHANNEL_ACQUIRED;
    const int32_t acquired = MainApp::EventAgent.Get()->GetMainWindowAcquiredStatus();
    // A channel held by the channel lock or the rating lock still passes, so its badges are shown.
    // Other status values end here with the input icon alone.
    if (acquired != Acquired::CHANNEL_OK && acquired != Acquired::CHANNEL_CHANNEL_LOCK &&
        acquired != Acquired::CHANNEL_RATING_LOCK)
        return;
    if (Kit::Pin<RuziRiv::CurrentAudioServiceInfo> audio = settings.GetCurrentAudioServiceInfo(0)) {
        DolbyIcon->OnSetVisible(audio->AudioType == 3);
        const int32_t mode = audio->AudioWord;
        // 1 picks the mono picture, 2 to 4 stereo and 5 to 8 multi audio; a value outside 1 to 8
        // leaves the badge hidden.
        if (mode >= 1 && mode <= 8) {
            AudioIcon->OnSetBitmap(mode == 1   ? &Bitmaps::BannerMono
                                   : mode <= 4 ? &Bitmaps::BannerStereo
                                               : &Bitmaps::BannerMultiAudio);
            AudioIcon->OnSetVisible(true);
        }
    }
    if (Structures::VideoContentInfo* video = settings.GetVideoContentInfo(0)) {
        // The limits lie between the usual line counts: 480 and 576 give SD with the 480 badge,
        // 720 gives HD with 720, and 1080 gives HD with 1080.
        const int32_t lines = video->Height;
        DefinitionIcon->OnSetBitmap(lines < 601 ? &Bitmaps::BannerSD : &Bitmaps::BannerHD);
        ResolutionIcon->OnSetBitmap(lines < 601   ? &Bitmaps::Banner480
                                    : lines < 801 ? &Bitmaps::Banner720
                                                  : &Bitmaps::Banner1080);
        DefinitionIcon->OnSetVisible(true);
        ResolutionIcon->OnSetVisible(true);
    }
    if (Kit::Pin<RuziRiv::CurrentChannelInfo> channel = settings.GetCurrentChannelDetailInfo())
        CCIcon->OnSetVisible(channel->Captions != 0);
    // The rating of the programme on air, as the mini guide shows it.
    if (Kit::Pin<Structures::EventInfo> rating = settings.GetCurrentRatingInfo()) {
        const Kit::String text = settings.RatingText(rating->UsRating, rating->CaRating);
        RatingText->OnSetString(text);
        RatingText->OnSetVisible(!text.IsEmpty());
    }
    // One icon serves both states, so its bitmap is set together with its visibility. In other
    // states it stays hidden from HideAllInfo.
    switch (settings.GetLiveTVState(settings.GetCurrentTunerId())) {
    case RuziRiv::LiveTVState::Recording:
        RecordIcon->OnSetBitmap(&Bitmaps::BannerRecord);
        RecordIcon->OnSetVisible(true);
        break;
    case RuziRiv::LiveTVState::Timeshift:
        RecordIcon->OnSetBitmap(&Bitmaps::BannerTimeshift);
        RecordIcon->OnSetVisible(true);
        break;
    default:
        break;
    }
}

// At 10:00 with 600 s buffered, position 300 and a window of 1800, the labels read 9:50 at the
// start, 10:20 at the end and 9:55 at the marker, whose x is 160 + 78 + 12 = 250. Once the buffer
// fills the window, the right label is the present time.
void TimeshiftStatusDialog::StatusCheckSlot(Kit::XObject*)
{
    RuziRiv::Wrapper& settings = Settings();
    CurrentTime = settings.GetCurrentTime();
    Kit::Pin<RuziRiv::TimeshiftStatus> status = settings.GetTimeshiftStatus();
    // Without a time or a status nothing is redrawn, so the banner keeps its last figures until a
    // later tick has both.
    if (!CurrentTime || !status)
        return;
    ClockText->OnSetString(ClockOf(*CurrentTime));
    // The state goes first, because OnSetPlayRate builds its text from PlayState.
    OnSetPlayState(status->PlayState);
    OnSetPlayRate(status->PlayRate);
    const int32_t width = BarBounds.Right - BarBounds.Left;
    const TimeBar bar = TimeBarOf(status->BufferedTime, status->Position, WindowLength, width);
    // The clock time of the bar's left end: now, less the part of the buffer that fits the window.
    // The three labels count forward from it.
    BufferStartTime = CurrentTime->AddTicks(-bar.Buffered);
    WindowStartText->OnSetString(TimeOf(BufferStartTime));
    WindowEndText->OnSetString(TimeOf(BufferStartTime->AddTicks(WindowLength)));
    BufferBar->OnSetValue(CurrentTime->GetTicks() - BufferStartTime->GetTicks());
    PositionBar->OnSetValue(bar.Position);
    // The marker and the position text share this left edge, which lies between 160 and 630
    // because MarkerOffset is clamped.
    const int32_t x = BarBounds.Left + bar.MarkerOffset;
    const Kit::Rect marker = Marker->OnGetBounds();
    Marker->OnSetBounds({x, marker.Top, x + (marker.Right - marker.Left), marker.Bottom});
    PositionText->OnSetString(TimeOf(BufferStartTime->AddTicks(bar.Position)));
    const Kit::Rect text = PositionText->OnGetBounds();
    PositionText->OnSetBounds({x, text.Top, x + (text.Right - text.Left), text.Bottom});
}

// Runs on each status check as well as on trick keys; the early return avoids setting the same
// icon again every second.
void TimeshiftStatusDialog::OnSetPlayState(int32_t value)
{
    if (value == PlayState)
        return;
    PlayState = value;
    // Stop, or a state that has no bitmap, leaves the previous icon in place, although PlayState
    // already holds the new value.
    if (value != Playback::StateStop)
        if (Resources::Bitmap* icon = Playback::StateBitmap(value))
            StateIcon->OnSetBitmap(icon);
}

void TimeshiftStatusDialog::OnSetPlayRate(int32_t value)
{
    if (value == PlayRate)
        return;
    PlayRate = value;
    // An empty text means there is no speed to show: the label is hidden and its old string is
    // left alone.
    const Kit::String text = Playback::RateText(PlayState, value);
    RateText->OnSetVisible(!text.IsEmpty());
    if (!text.IsEmpty())
        RateText->OnSetString(text);
}

// A listed key restarts the banner's timeout and is answered here; the status checks do not
// restart it, so the banner still disappears while its clock runs.
Kit::XObject* TimeshiftStatusDialog::HandleKeyDown(Core::KeyEvent& key)
{
    const TrickKey* trick = std::find_if(std::begin(TrickKeys), std::end(TrickKeys),
                                         [&key](const TrickKey& t) { return t.Key == key.Code; });
    if (trick == std::end(TrickKeys))
        return ZornWidgetClass::HandleKeyDown(key);
    int32_t state = PlayState;
    int32_t rate = PlayRate;
    switch (key.Code) {
    case Core::KEY_PLAY:
        rate = 1;
        state = Playback::StatePlay;
        break;
    case Core::KEY_PAUSE:
        rate = 1;
        // Pause toggles: pressed while paused, it shows play again. The same action is forwarded
        // in both cases.
        state = state == Playback::StatePause ? Playback::StatePlay : Playback::StatePause;
        break;
    case Core::KEY_REWIND:
        // Wind gets the current state and rate together with the direction, and what it leaves in
        // them is put on show below.
        Playback::Wind(Playback::StateFastBackward, state, rate);
        break;
    case Core::KEY_FAST_FORWARD:
        Playback::Wind(Playback::StateFastForward, state, rate);
        break;
    default:
        break;
    }
    OnSetPlayState(state);
    OnSetPlayRate(rate);
    ResetTimeout();
    Settings().TimeshiftKeyProc(trick->Action);
    return this;
}

}  // namespace Record
