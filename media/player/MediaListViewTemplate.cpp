/*
 * Builds the layout of a media browse screen and keeps its playback display in step with the media
 * bridge. HandleEvent passes status events to HandleStatus and key presses to HandleTransportKey;
 * what neither takes goes on to the base class. Both rely on PlaybackInfo, the record
 * GetPlaybackInfo fills from the bridge, and on NavStatus, which decides what a key means and
 * which icon shows. Timers put off the warning, the seek request and the re-arming of the previous
 * key, so Close has to stop them. Changes of row arrive through UpdateContentInfo and
 * UpdateMediaInfo, which subclasses extend.
 */
#include "media/player/MediaListViewTemplate.h"

#include "core/agent/MessageAgent.h"
#include "core/events/MediaEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/KeyCodes.h"
#include "kit/views/Align.h"
#include "media/wrapper/MediaWrapper.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/MediaListBitmaps.h"
#include "resources/bitmaps/MediaPlayerBitmaps.h"
#include "resources/bitmaps/PlayerBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace MediaPlayer {

namespace {

using Media::TheBridge;

// The bar reaches from the left column into the playback area and so cuts across rows and times,
// which is why ShowPreviewWarnMsg asks for partly covered views to be hidden.
constexpr Kit::Rect WarningBounds {230, 390, 790, 452};
// The playback bar's times have 65 pixels each: "00:00:00" needs a small face.
constexpr Resources::FontStyle TimeFont {15, false};
// How long the warning stays open once shown; WarningDelay is the separate wait before it opens.
constexpr int32_t WarningMs = 2000;
constexpr Graphics::Color PreviewBorderColor = Graphics::MakeColor(0x28, 0xBC, 0xF9);

// The help line along the bottom: an icon and, beside it, its text.
struct HelpItem {
    Resources::Bitmap* Icon;
    int32_t IconLeft;
    const Resources::StringConstant* Label;
    // Added untranslated after the label, so the one SID_PAGE string serves both page keys; an
    // empty suffix leaves the label as it is.
    const char* Suffix;
    int32_t TextLeft;
};
const HelpItem HelpItems[] = {
    {&Bitmaps::HelpBarUp, 400, &Strings::SID_PAGE, " Up", 437},
    {&Bitmaps::HelpBarDown, 520, &Strings::SID_PAGE, " Dn", 557},
    {&Bitmaps::HelpBarQuick, 640, &Strings::SID_DLNA_FEATURE, "", 676},
    {&Bitmaps::HelpBarReturn, 755, &Strings::SID_BACK, "", 792},
    {&Bitmaps::HelpBarExit, 867, &Strings::SID_EXIT, "", 903},
};
constexpr int32_t HelpIconTop = 496;
constexpr int32_t HelpTextTop = 501;
constexpr int32_t HelpTextBottom = 521;

// Gives a text the common look. The colour is always white here, so a caller that wants another
// one has to set it after this call, as the help line does.
void SetUpText(Views::Text& text, Kit::Rect bounds, Resources::FontStyle font)
{
    text.OnSetBounds(bounds);
    text.OnSetFont(font);
    text.OnSetColor(Colors::White);
    text.OnSetAlignV(Views::AlignMiddle);
}

// Draws a rule as a filled rectangle from y to y + 1, one unit high.
void Line(Views::Rectangle& line, int32_t left, int32_t right, int32_t y)
{
    line.OnSetBounds({left, y, right, y + 1});
    line.OnSetColor(Colors::DefaultOptionBgColor);
}

}  // namespace

// Sets starting values only: subclass constructors run after this one and move, hide or relabel
// many of these views. Views that depend on the focused row or on playback mostly start hidden and
// are shown by the update methods.
MediaListViewTemplate::MediaListViewTemplate()
{
    FolderIcon->OnSetBounds({19, 55, 73, 76});
    SortLabel->OnSetBounds({20, 503, 56, 527});
    FolderPathText->OnSetBounds({50, 54, 370, 78});
    CounterText->OnSetBounds({250, 503, 368, 527});

    ListFrame->OnSetBounds({10, 50, 376, 320});
    PreviewFrame->OnSetBounds({380, 50, 950, 320});
    PlaybackFrame->OnSetBounds({380, 324, 950, 530});
    for (Views::Frame* frame : {ListFrame.Get(), PreviewFrame.Get(), PlaybackFrame.Get()}) {
        frame->OnSetBitmap(&Bitmaps::VideoBorderFrame);
        Add(frame);
        Restack(frame, 1);
    }
    Line(*ListHeadLine, 13, 373, 78);
    Line(*PreviewHeadLine, 383, 947, 78);
    Line(*HelpRule, 383, 947, 492);
    Line(*LeftRule, 13, 373, 500);
    for (Views::Rectangle* line : {ListHeadLine.Get(), PreviewHeadLine.Get(), HelpRule.Get(), LeftRule.Get()})
        Add(line);
    SetUpText(*DetailsCaption, {633, 54, 686, 78}, Fonts::EPGListFont);
    DetailsCaption->OnSetString(OptionDatabase::TextOf(&Strings::SID_DETAILS));
    DetailsCaption->OnSetAutoSize(true);
    Add(DetailsCaption);

    // The rectangle and the picture share one area of 256 by 144 (286 - 30 and 514 - 370), so the
    // black shows there while the picture is hidden.
    PreviewRect->OnSetBounds({30, 370, 286, 514});
    PreviewRect->OnSetColor(Graphics::MakeColor(0, 0, 0));
    Add(PreviewRect);
    PreviewImage->OnSetBounds({30, 370, 286, 514});
    PreviewImage->OnSetBitmap(&Bitmaps::MediaPlayerMusicMain);
    PreviewImage->OnSetAlignH(Views::AlignCenter);
    PreviewImage->OnSetAlignV(Views::AlignMiddle);
    PreviewImage->OnSetVisible(false);
    Add(PreviewImage);
    PreviewBorder->OnSetBounds(VideoPreview);
    PreviewBorder->OnSetColor(PreviewBorderColor);
    PreviewBorder->OnSetWidth(2);
    Add(PreviewBorder);

    SetUpText(*TitleText, {420, 108, 940, 132}, Fonts::MediumFont);
    TitleText->OnSetEllipsis(true);
    TitleText->OnSetOutsideText(true);
    // Only the label for now; UpdateContentInfo writes it again with the focused row's text behind
    // it.
    TitleText->OnSetString(OptionDatabase::TextOf(&Strings::SID_MEDIA_TITLE) + ": ");
    TitleText->OnSetVisible(false);
    Add(TitleText);
    SetUpText(*ArtistText, {420, 138, 940, 162}, Fonts::MediumFont);
    ArtistText->OnSetEllipsis(true);
    ArtistText->OnSetOutsideText(true);
    ArtistText->OnSetString(OptionDatabase::TextOf(&Strings::SID_ARTIST) + ": ");
    ArtistText->OnSetVisible(false);
    Add(ArtistText);

    PlayBarFrame->OnSetBounds({422, 395, 912, 455});
    PlayBarFrame->OnSetBitmap(&Bitmaps::MediaPopUpFrame);
    Add(PlayBarFrame);
    StateIcon->OnSetBounds({420, 395, 480, 455});
    StateIcon->OnSetBitmap(&Bitmaps::MediaPlay);
    StateIcon->OnSetAlignH(Views::AlignCenter);
    StateIcon->OnSetAlignV(Views::AlignMiddle);
    Add(StateIcon);
    SetUpText(*ElapsedText, {522, 401, 587, 422}, TimeFont);
    SetUpText(*TotalText, {818, 401, 882, 422}, TimeFont);
    TotalText->OnSetAlignH(Views::AlignRight);
    // A playing time from a file's header may run to six digits of hours
    // ("596523:14:07"): the times grow from their places (the elapsed time
    // to the right, the total to the left) and are drawn whole.
    for (Views::Text* time : {ElapsedText.Get(), TotalText.Get()}) {
        time->OnSetAutoSize(true);
        time->OnSetString("00:00:00");
        time->OnSetVisible(false);
        Add(time);
    }
    ProgressBar->OnSetBounds({522, 421, 882, 433});
    ProgressBar->OnSetStretchIndicator(2);
    ProgressBar->OnSetValue(50);
    ProgressBar->OnSetVisible(false);
    Add(ProgressBar);
    SetUpText(*RateText, {442, 460, 459, 482}, Fonts::MediumFont);
    RateText->OnSetAutoSize(true);
    RateText->OnSetString("x2");
    RateText->OnSetVisible(false);
    Add(RateText);
    RepeatIcon->OnSetBounds({720, 460, 742, 480});
    RepeatIcon->OnSetBitmap(&Bitmaps::MediaRepeatOff);
    RepeatIcon->OnSetVisible(false);
    Add(RepeatIcon);

    // The help line does not change after this, so no member keeps these views; they are only
    // handed to Add.
    for (const HelpItem& item : HelpItems) {
        auto* icon = Kit::New<Views::Image>();
        icon->OnSetBitmap(item.Icon);
        icon->OnSetAutoSize(true);
        icon->OnSetOrigin({item.IconLeft, HelpIconTop});
        Add(icon);
        auto* text = Kit::New<Views::Text>();
        // The right edge, 10 past the left, is just a starting width, because the text sizes
        // itself to the translated label.
        SetUpText(*text, {item.TextLeft, HelpTextTop, item.TextLeft + 10, HelpTextBottom}, Fonts::BannerDescription);
        text->OnSetColor(Colors::DefaultTextColor);
        text->OnSetAutoSize(true);
        text->OnSetString(OptionDatabase::TextOf(item.Label) + item.Suffix);
        Add(text);
    }

    ContentList->OnSetOrigin({25, 87});
    Add(ContentList);
    OnSetFocus(ContentList);

    // The warning and previous-key timers have period 0 and their handlers switch them off, so
    // each start gives one call. The seek timer repeats, because SeekTick needs a second tick
    // before it sends anything.
    WarningTimer->OnSetBegin(WarningDelay);
    WarningTimer->OnSetPeriod(0);
    WarningTimer->OnTrigger = Kit::SlotOf(this, &MediaListViewTemplate::ShowPreviewWarnMsg);
    PrevKeyTimer->OnSetBegin(PreviousKeyMs);
    PrevKeyTimer->OnSetPeriod(0);
    PrevKeyTimer->OnTrigger = Kit::SlotOf(this, &MediaListViewTemplate::ArmPreviousKey);
    SeekTimer->OnSetBegin(SeekTickMs);
    SeekTimer->OnSetPeriod(SeekTickMs);
    SeekTimer->OnTrigger = Kit::SlotOf(this, &MediaListViewTemplate::SeekTick);
}

void MediaListViewTemplate::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    MediaPlayerTemplate::Initialize(parameter);
    ShowHelpBar();
    // The list needs its filter before UpdateMediaList, which initializes the list as soon as
    // browse data is ready.
    ContentList->Filter = MediaFilter;
    UpdateMediaList();
    // GetRepeatMode is virtual, so this applies the choice of the concrete list. During DMR play
    // the step is skipped and the bridge keeps the repeat mode it has.
    if (!MainApp::Settings().OnGetIsInDmrPlay())
        OnSetRepeatMode(GetRepeatMode());
}

// Stops the list's timers and this screen's own before anything is closed, so that no handler runs
// on a closed screen. The warning goes too, since its timeout calls back into this object. A
// second call finds the screen no longer open and does nothing.
void MediaListViewTemplate::Close()
{
    if (!IsOpen())
        return;
    ContentList->PreviewTimer->OnSetEnabled(false);
    ContentList->ThumbTimer->OnSetEnabled(false);
    WarningTimer->OnSetEnabled(false);
    SeekTimer->OnSetEnabled(false);
    PrevKeyTimer->OnSetEnabled(false);
    RemovePreviewWarnMsg();
    ContentList->Close();
    MediaPlayerTemplate::Close();
}

void MediaListViewTemplate::UpdateMediaList()
{
    // Without browse data the list and the details are hidden and InitialItemIndex is left alone,
    // so a later call with data can still apply it.
    if (!TheBridge().IsBrowseDataReady()) {
        ContentList->OnSetVisible(false);
        HideMediaInfo();
        return;
    }
    ContentList->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
    // The starting row is used once: resetting it to -1 keeps a later refresh from moving the
    // focus back there. Index 0 needs no call here.
    if (InitialItemIndex > 0) {
        ContentList->OnSetCurrentItemIndex(InitialItemIndex);
        InitialItemIndex = -1;
    }
    ContentList->OnSetVisible(TheBridge().GetMediaItemCount() > 0);
    OnSetFocus(ContentList);
    OnSetShowWaiting(0);
}

ListForm::MediaListItem* MediaListViewTemplate::GetFocusItem()
{
    return Kit::Cast<ListForm::MediaListItem>(ContentList->OnGetFocus());
}

ListForm::MediaContentListItem* MediaListViewTemplate::FocusedRow()
{
    return Kit::Cast<ListForm::MediaContentListItem>(ContentList->OnGetFocus());
}

// Shows what is known from the row alone. With no content row focused the old texts stay; a folder
// row clears the details through the virtual HideMediaInfo, so subclass views are hidden as well.
void MediaListViewTemplate::UpdateContentInfo()
{
    ListForm::MediaContentListItem* row = FocusedRow();
    if (row) {
        RemovePreviewWarnMsg();
        if (row->IsFolder) {
            HideMediaInfo();
        } else {
            TitleText->OnSetString(OptionDatabase::TextOf(&Strings::SID_MEDIA_TITLE) + ": " + row->OnGetText());
            TitleText->OnSetVisible(true);
            // Index counts from 0 and the display from 1: the row with index 0 in a list of 12
            // reads "1/12".
            CounterText->OnSetString(Kit::String::FromInt(row->Index + 1) + "/" +
                                     Kit::String::FromInt(ContentList->GetItemsCount()));
            CounterText->OnSetVisible(true);
        }
    }
    ShowHelpBar();
}

void MediaListViewTemplate::UpdateMediaInfo()
{
    ListForm::MediaContentListItem* row = FocusedRow();
    if (row && !row->IsFolder && row->Item)
        ShowFileSize(row->Item->Uri);
}

void MediaListViewTemplate::HideMediaInfo()
{
    // The views have different types, so the list names Core::View* explicitly; the compiler could
    // not deduce a common type from the pointers.
    for (Core::View* view :
         std::initializer_list<Core::View*> {CounterText.Get(), TitleText.Get(), ArtistText.Get(), ElapsedText.Get(),
                                             TotalText.Get(), ProgressBar.Get(), RateText.Get(), RepeatIcon.Get(),
                                             StateIcon.Get(), PlayBarFrame.Get(), FileSizeTextView.Get()})
        view->OnSetVisible(false);
}

void MediaListViewTemplate::ShowHelpBar()
{
    if (NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem())
        subsystem->ClearHelpBar();
}

Resources::Bitmap* MediaListViewTemplate::StateBitmap(uint16_t status)
{
    switch (status) {
    case Media::Nav::Play:
        return &Bitmaps::MediaPlay;
    case Media::Nav::Pause:
        return &Bitmaps::MediaPause;
    case Media::Nav::Stop:
    case Media::Nav::Stopped:
        return &Bitmaps::MediaStop;
    default:
        return nullptr;
    }
}

// Sends the message with the value 0, addressed to the non-menu system, to take the waiting circle
// down.
void MediaListViewTemplate::ClearWaitingCircle()
{
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_SHOW_WAITING_CIRCLE, nullptr, 0),
                                          &NonMenuSystem::NonMenuSystem::ClassOf());
}

// Records the new play state and updates the icon; it sends no request to the bridge. A repeated
// state returns at once, so callers may pass the current state freely. NavStatus is stored before
// the switch because OnSetPlayRate reads it.
void MediaListViewTemplate::OnSetNavStatus(uint16_t status)
{
    if (status == NavStatus)
        return;
    NavStatus = status;
    switch (status) {
    case Media::Nav::Play:
    case Media::Nav::Pause:
    case Media::Nav::Stop:
    case Media::Nav::Stopped:
        StateIcon->OnSetBitmap(StateBitmap(status));
        break;
    case Media::Nav::Forward:
    case Media::Nav::Rewind: {
        // The speed shown follows the playback record.
        const int32_t rate = PlaybackInfo->PlayRate;
        // Going from forward to rewind at the same speed would otherwise end in OnSetPlayRate's
        // early return and leave the old direction's icon. With -1 stored, a rate of 2 counts as a
        // change and the icon is set again.
        PlayRate = -1;
        OnSetPlayRate(rate);
        break;
    }
    case Media::Nav::Previous:
    // Skipping to another item keeps the present icon until the next state arrives.
    case Media::Nav::Next:
        break;
    default:
        StateIcon->OnSetBitmap(nullptr);
        break;
    }
    if (status == Media::Nav::Play || status == Media::Nav::Stop || status == Media::Nav::Stopped)
        ClearWaitingCircle();
}

// Shows the speed while winding. The rate is stored in every state, but outside forward and rewind
// the method only hides the text and leaves the icon to OnSetNavStatus.
void MediaListViewTemplate::OnSetPlayRate(int32_t rate)
{
    if (rate == PlayRate)
        return;
    PlayRate = rate;
    RateText->OnSetVisible(false);
    if (NavStatus != Media::Nav::Forward && NavStatus != Media::Nav::Rewind)
        return;
    switch (rate) {
    case 0:
    case 1:
        StateIcon->OnSetBitmap(&Bitmaps::MediaPlay);
        break;
    // Only these speeds have a display: rate 4 while rewinding gives the backward icon and "x4".
    // Other values leave the icon as it was, with the speed text already hidden.
    case 2:
    case 4:
    case 8:
    case 16:
    case 32:
        StateIcon->OnSetBitmap(NavStatus == Media::Nav::Forward ? &Bitmaps::MediaForward : &Bitmaps::MediaBackward);
        RateText->OnSetString(Kit::String("x") + Kit::String::FromInt(rate));
        RateText->OnSetVisible(true);
        break;
    default:
        break;
    }
}

// Keeps the screen, the bridge and the icon on the same mode. A mode other than All or One gets
// the "off" icon.
void MediaListViewTemplate::OnSetRepeatMode(uint16_t mode)
{
    RepeatMode = mode;
    TheBridge().SetRepeatMode(mode);
    RepeatIcon->OnSetBitmap(mode == Media::Repeat::All   ? &Bitmaps::MediaRepeatAll
                            : mode == Media::Repeat::One ? &Bitmaps::MediaRepeatOne
                                                         : &Bitmaps::MediaRepeatOff);
}

void MediaListViewTemplate::GetPlaybackInfo()
{
    TheBridge().GetPlaybackInfo(PlaybackInfo);
}

void MediaListViewTemplate::RefreshBannerInfo()
{
    GetPlaybackInfo();
    // A 0 in the record does not overwrite the current mode. A differing mode goes through
    // OnSetRepeatMode, which also sends it back to the bridge.
    if (PlaybackInfo->RepeatMode != RepeatMode && PlaybackInfo->RepeatMode != 0)
        OnSetRepeatMode(static_cast<uint16_t>(PlaybackInfo->RepeatMode));
    ShowInfo();
}

void MediaListViewTemplate::ShowInfo()
{
    if (MainApp::Settings().OnGetIsInDmrPlay())
        RepeatIcon->OnSetVisible(false);
}

void MediaListViewTemplate::UpdateTime()
{
    Overlay::PlaybackInfo& info = *PlaybackInfo;
    // A duration of 0 shows no progress, so GetProgress is not asked about an item without a
    // length.
    ProgressBar->OnSetValue(info.Duration > 0 ? info.GetProgress() : 0);
    // A position past the end is shown as zero: position 130 in an item of duration 120 gives an
    // elapsed time of 0.
    ElapsedText->OnSetString(Overlay::PlaybackInfo::FormatTime(info.Position > info.Duration ? 0 : info.Position));
    TotalText->OnSetString(Overlay::PlaybackInfo::FormatTime(info.Duration));
}

void MediaListViewTemplate::UpdateBanner()
{
    const uint32_t duration = PlaybackInfo->Duration;
    // The product is formed in 64 bits because a large target times 100 would not fit in 32. A
    // target of 30 in a duration of 120 gives 30 * 100 / 120 = 25. A duration of 0 skips the
    // division.
    if (duration != 0)
        ProgressBar->OnSetValue(static_cast<int32_t>(static_cast<int64_t>(SeekTarget) * 100 / duration));
    ElapsedText->OnSetString(Overlay::PlaybackInfo::FormatTime(static_cast<uint32_t>(SeekTarget)));
}

// Runs when WarningTimer fires. The timer is stopped first, even when a warning is already open or
// the screen has closed and nothing is shown.
void MediaListViewTemplate::ShowPreviewWarnMsg(Kit::XObject*)
{
    WarningTimer->OnSetEnabled(false);
    if (PreviewWarning || !IsOpen())
        return;
    // Until the last line stores it in PreviewWarning, the new bar sits in a plain local pointer;
    // the guard lasts over that whole stretch.
    Kit::NoCollection holding;
    auto* bar = Kit::New<NonMenuSystem::DirectMessageBar>();
    bar->OnSetBounds(WarningBounds);
    bar->OnSetMessageInfo(OptionDatabase::TextOf(&Strings::SID_UNSUPPORTED_FILE));
    bar->OnSetTimeOutValue(WarningMs);
    bar->OnTimeOut = Kit::SlotOf(this, &MediaListViewTemplate::RemovePreviewWarnMsg);
    bar->OnSetParent(this);
    // The rows and times it meets only in part hide while it shows.
    bar->OnSetHidesCutViews(true);
    bar->Open();
    PreviewWarning = bar;
}

void MediaListViewTemplate::RemovePreviewWarnMsg(Kit::XObject*)
{
    if (!PreviewWarning)
        return;
    // The pin holds the bar while the member is cleared. Clearing comes before Close, so if
    // closing leads back here, the method finds no warning and returns.
    Kit::Pin<NonMenuSystem::WidgetClass> bar = PreviewWarning.Get();
    PreviewWarning = nullptr;
    bar->Close();
}

// Runs two seconds after the last previous-key press that started the timer. From then on the key
// restarts the current item again instead of stepping back.
void MediaListViewTemplate::ArmPreviousKey(Kit::XObject*)
{
    PrevKeyTimer->OnSetEnabled(false);
    PrevKeyArmed = true;
}

// Moves the pending target, not the player. Each accepted press lengthens the step by one: with
// the record at position 100, three presses to the right give targets 101, 102 and 103. A target
// of exactly 0 or exactly the duration is still accepted.
void MediaListViewTemplate::Seek(int32_t direction)
{
    const int32_t target = static_cast<int32_t>(PlaybackInfo->Position) + direction * SeekStep;
    // A key that would seek outside the item arms nothing: the timer would
    // otherwise send the last target again.
    if (target < 0 || target > static_cast<int32_t>(PlaybackInfo->Duration))
        return;
    // Switching off and on starts the wait afresh, so quick presses are gathered into one request.
    SeekTimer->OnSetEnabled(false);
    SeekTimer->OnSetEnabled(true);
    SeekTarget = target;
    ++SeekStep;
    UpdateBanner();
}

// Sends the gathered seek. The first tick only sets SeekPending and the second sends, 400 ms after
// a single press. Afterwards the step returns to 1 and the record is read again, because the next
// Seek counts from its Position.
void MediaListViewTemplate::SeekTick(Kit::XObject*)
{
    if (!SeekPending) {
        SeekPending = true;
        return;
    }
    SeekTimer->OnSetEnabled(false);
    SeekStep = 1;
    TheBridge().RequestSeek(SeekTarget);
    GetPlaybackInfo();
    SeekPending = false;
}

// Turns a key into a bridge request and sets the display at once, without waiting for the bridge's
// event. Returns true when the key is used up, even if it had nothing to do, such as play while
// already playing.
bool MediaListViewTemplate::HandleTransportKey(int32_t code)
{
    Media::MediaWrapper& media = TheBridge();
    switch (code) {
    case Core::KEY_PLAY:
        if (NavStatus == Media::Nav::Pause) {
            media.RequestResume();
            OnSetNavStatus(Media::Nav::Play);
        } else if (NavStatus == Media::Nav::Forward || NavStatus == Media::Nav::Rewind) {
            media.RequestResume();
            OnSetNavStatus(Media::Nav::Play);
            // OnSetNavStatus does not touch the speed text when play resumes, so it is hidden
            // here.
            RateText->OnSetVisible(false);
        } else if (NavStatus == Media::Nav::Stop) {
            // A stopped preview starts again the way the list starts it: a
            // folder row has nothing to play.
            ListForm::MediaContentListItem* row = FocusedRow();
            if (row && !row->IsFolder && row->Item) {
                if (MediaFilter == FilterMusic) {
                    media.RequestPlay(row->Item, ListForm::MediaContentList::PreviewPlayMode);
                    OnSetNavStatus(Media::Nav::Play);
                } else if (MediaFilter == FilterMovie) {
                    media.RequestMoviePreviewPlay(row->Item, ListForm::MediaContentList::PreviewPlayMode);
                    OnSetNavStatus(Media::Nav::Play);
                }
            }
        }
        return true;
    case Core::KEY_PAUSE:
        RateText->OnSetVisible(false);
        media.RequestPause();
        OnSetNavStatus(Media::Nav::Pause);
        return true;
    case Core::KEY_STOP:
        RateText->OnSetVisible(false);
        media.RequestStop();
        OnSetNavStatus(Media::Nav::Stop);
        // The bar and the elapsed time go back to the start by hand; the total time stays.
        ProgressBar->OnSetValue(0);
        ElapsedText->OnSetString("00:00:00");
        return true;
    case Core::KEY_FAST_FORWARD:
        // On a second press NavStatus is already Forward and OnSetNavStatus returns early; a new
        // speed then appears through OnSetPlayRate when a subclass refreshes from the record.
        media.RequestFastForward();
        OnSetNavStatus(Media::Nav::Forward);
        return true;
    case Core::KEY_REWIND:
        media.RequestRewind();
        OnSetNavStatus(Media::Nav::Rewind);
        return true;
    case Core::KEY_NEXT:
        RateText->OnSetVisible(false);
        media.RequestNext();
        OnSetNavStatus(Media::Nav::Next);
        return true;
    case Core::KEY_PREVIOUS:
        RateText->OnSetVisible(false);
        // With repeat one the key restarts the item and leaves the arming and its timer untouched.
        if (RepeatMode == Media::Repeat::One) {
            media.RequestRestart();
            return true;
        }
        // The first press restarts the item; another within two seconds steps back. At playlist
        // UID 0 stepping back needs repeat all, otherwise the item restarts again. Each press
        // starts the two seconds anew.
        if (PrevKeyArmed) {
            PrevKeyArmed = false;
            media.RequestRestart();
        } else if (media.GetPlaylistCurUID() != 0 || RepeatMode == Media::Repeat::All) {
            media.RequestPrevious();
            OnSetNavStatus(Media::Nav::Previous);
        } else {
            media.RequestRestart();
        }
        PrevKeyTimer->OnSetEnabled(false);
        PrevKeyTimer->OnSetEnabled(true);
        return true;
    case Core::KEY_LEFT:
    case Core::KEY_RIGHT:
        // Unless playback is paused, the keys are not taken here and go on to the base class.
        if (NavStatus != Media::Nav::Pause)
            return false;
        Seek(code == Core::KEY_LEFT ? -1 : 1);
        return true;
    default:
        return false;
    }
}

// Reads the playback record again as the bridge reports changes. True ends the event here; false
// lets the base class have it.
bool MediaListViewTemplate::HandleStatus(Events::StatusEvent* status)
{
    switch (status->Status()) {
    case Events::MediaStatus::Refused:
        Kit::Trace(">>>>> Prohibited Event:", status->SubCode0, status->SubCode1, status->SubCode2, status->SubCode3);
        // The warning waits 500 ms from the latest refusal. A Started event in that time cancels
        // it.
        WarningTimer->OnSetEnabled(false);
        WarningTimer->OnSetEnabled(true);
        RefreshBannerInfo();
        return true;
    case Events::MediaStatus::Paused:
        OnSetShowWaiting(0);
        // Only the record is read: Seek needs the position at which playback paused.
        GetPlaybackInfo();
        return true;
    case Events::MediaStatus::Started:
    case Events::MediaStatus::PlaybackChange9:
    case Events::MediaStatus::PlaybackChange10:
    case Events::MediaStatus::Stepped:
    case Events::MediaStatus::PlaybackChange12:
    case Events::MediaStatus::PlaybackChange13:
    case Events::MediaStatus::RepeatChanged:
    case Events::MediaStatus::ShuffleChanged:
        OnSetShowWaiting(0);
        RefreshBannerInfo();
        if (status->Status() == Events::MediaStatus::Started)
            WarningTimer->OnSetEnabled(false);
        return true;
    case Events::MediaStatus::PlaybackChange4:
    case Events::MediaStatus::Stopped:
        return true;
    case Events::MediaStatus::PlaybackStatus: {
        if (ContentList->IsPreviewStarted) {
            GetPlaybackInfo();
            ListForm::MediaContentListItem* row = FocusedRow();
            // An event can still belong to the file previewed before the focus moved, so the
            // record's Uri must match the focused row before its times are written here.
            if (row && row->Item && row->Item->Uri == PlaybackInfo->Uri)
                UpdateTime();
            else
                Kit::Trace("previous playstatus event, ignore it");
            WarningTimer->OnSetEnabled(false);
            RemovePreviewWarnMsg();
        }
        // While paused the record is read without RefreshBannerInfo, since the movie and music
        // versions would also set the play state and speed from it.
        if (NavStatus == Media::Nav::Pause) {
            GetPlaybackInfo();
        } else {
            RefreshBannerInfo();
            WarningTimer->OnSetEnabled(false);
        }
        return true;
    }
    default:
        return false;
    }
}

// Returning this marks the event as handled. Key releases and unused presses go to the base class,
// and only a press that was used resets the timeout.
Kit::XObject* MediaListViewTemplate::HandleEvent(Core::Event* event)
{
    if (auto* status = Kit::Cast<Events::StatusEvent>(event); status && HandleStatus(status))
        return this;
    if (auto* key = Kit::Cast<Core::KeyEvent>(event); key && key->Down && HandleTransportKey(key->Code)) {
        ResetTimeout();
        return this;
    }
    return MediaPlayerTemplate::HandleEvent(event);
}

}  // namespace MediaPlayer
