/*
 * Fills an on-screen bar with the playback details of the recording that its parent player has
 * open. The constructor lays out the widgets with placeholder texts and starts a timer; Open then
 * reads the file name, size and repeat mode once. After that each timer tick pulls a status from
 * the settings wrapper and passes it through setters that redraw only what has changed. Visibility
 * is handled apart from this, by ChangeTimeOut and Exit.
 */
#include "recording/dialogs/PlaybackFullScreenBanner.h"

#include "facade/ruziriv/Settings.h"
#include "kit/views/Align.h"
#include "recording/dialogs/RecordPlaybackFullScreenDialog.h"
#include "recording/playback/PlaybackTexts.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/PlayerBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace Record {

namespace {

constexpr int32_t StatusPeriodMs = 1000;
constexpr int32_t HideAfterMs = 6000;

// Applies the look the banner's labels share and hands the same label back, so a call can sit
// inside Add. Callers that need another horizontal alignment set it afterwards.
Views::Text* SetUp(Views::Text* text, Kit::Rect bounds, const Kit::String& placeholder)
{
    text->OnSetBounds(bounds);
    text->OnSetFont(Fonts::MediumFont);
    text->OnSetColor(Colors::White);
    text->OnSetAlignV(Views::AlignMiddle);
    text->OnSetString(placeholder);
    return text;
}

}  // namespace

PlaybackFullScreenBanner::PlaybackFullScreenBanner()
{
    OnSetBounds({0, 0, 800, 110});
    OnSetTimeOutValue(HideAfterMs);
    OnTimeOut = Kit::SlotOf(this, &PlaybackFullScreenBanner::Exit);
    BackgroundFrame->OnSetBitmap(&Bitmaps::MiniGuideBackground);
    BackgroundFrame->OnSetBounds({0, 0, 800, 110});
    Add(BackgroundFrame);
    PlayPanel->OnSetBitmap(&Bitmaps::MediaPopUpFrame);
    PlayPanel->OnSetBounds({392, 20, 780, 80});
    Add(PlayPanel);
    StateIcon->OnSetBitmap(&Bitmaps::MediaPlay);
    StateIcon->OnSetBounds({390, 20, 450, 80});
    StateIcon->OnSetAlignH(Views::AlignCenter);
    StateIcon->OnSetAlignV(Views::AlignMiddle);
    Add(StateIcon);
    Add(SetUp(ElapsedText, {470, 23, 570, 46}, "00:00:00"));
    Add(SetUp(TotalText, {660, 23, 760, 46}, "00:00:00"));
    TotalText->OnSetAlignH(Views::AlignRight);
    ProgressBar->OnSetBounds({480, 44, 750, 56});
    ProgressBar->OnSetStretchIndicator(2);
    ProgressBar->OnSetValue(50);
    Add(ProgressBar);
    Add(SetUp(RateText, {410, 85, 470, 107}, "x2"));
    RateText->OnSetAlignH(Views::AlignCenter);
    RateText->OnSetVisible(false);
    Add(SetUp(FileNameText, {20, 30, 370, 52}, Kit::String()));
    FileNameText->OnSetEllipsis(true);
    Add(SetUp(FileSizeText, {20, 70, 370, 92}, "File Size"));
    RepeatIcon->OnSetBitmap(Playback::RepeatBitmap(0));
    RepeatIcon->OnSetOrigin({610, 85});
    RepeatIcon->OnSetAutoSize(true);
    Add(RepeatIcon);
    // Begin equals the period, so the first status is read one second after construction; until
    // then the placeholders stand.
    StatusTimer->OnSetBegin(StatusPeriodMs);
    StatusTimer->OnSetPeriod(StatusPeriodMs);
    StatusTimer->OnTrigger = Kit::SlotOf(this, &PlaybackFullScreenBanner::StatusCheckSlot);
    StatusTimer->OnSetEnabled(true);
}

void PlaybackFullScreenBanner::OnSetBounds(Kit::Rect bounds)
{
    KeyRoutingForm::OnSetBounds(bounds);
    // Children are placed relative to the banner, so the background starts at 0,0 and takes only
    // the size. Bounds of {80, 410, 880, 520} give it {0, 0, 800, 110}.
    BackgroundFrame->OnSetBounds({0, 0, bounds.Right - bounds.Left, bounds.Bottom - bounds.Top});
}

void PlaybackFullScreenBanner::Open()
{
    KeyRoutingForm::Open();
    // The parent must be set before Open. Under any other parent the name, size and repeat icon
    // keep what the constructor gave them.
    auto* player = Kit::Cast<RecordPlaybackFullScreenDialog>(OnGetParent());
    if (!player)
        return;
    FileNameText->OnSetString(Kit::String("File Name: ") + player->FileName);
    ShowFileSize(Playback::UsbPath(player->DeviceName) + "/" + player->FileName);
    OnSetRepeatMode(MainApp::Settings().OnGetPlayback_Repeat());
}

void PlaybackFullScreenBanner::StatusCheckSlot(Kit::XObject*)
{
    Kit::Pin<RuziRiv::RecordPlaybackStatus> status = MainApp::Settings().GetRecordPlaybackStatus();
    if (!status)
        return;
    // The state goes in before the rate, because OnSetPlayRate builds its text from PlayState.
    OnSetPlayState(status->PlayState);
    OnSetPlayRate(status->PlayRate);
    ProgressBar->Max = status->Length;
    ProgressBar->OnSetValue(status->Position);
    ElapsedText->OnSetString(Playback::PlayTimeFormat(status->Position));
    TotalText->OnSetString(Playback::PlayTimeFormat(status->Length));
}

void PlaybackFullScreenBanner::ShowFileSize(const Kit::String& path)
{
    FileSizeText->OnSetString(RuziRiv::Wrapper::FileSizeText(MainApp::Settings().GetFileSize(path)));
}

void PlaybackFullScreenBanner::ChangeTimeOut(int32_t ms)
{
    OnSetVisible(true);
    OnSetTimeOutValue(ms);
    // The countdown starts again from the new value; 0 leaves it off.
    SetTimeout(false);
    SetTimeout(true);
}

void PlaybackFullScreenBanner::Exit(Kit::XObject*)
{
    OnSetVisible(false);
}

void PlaybackFullScreenBanner::OnSetPlayState(int32_t value)
{
    if (value == PlayState)
        return;
    PlayState = value;
    // A state without a picture leaves the previous icon up, though PlayState already holds the
    // new value.
    if (Resources::Bitmap* icon = Playback::StateBitmap(value))
        StateIcon->OnSetBitmap(icon);
}

void PlaybackFullScreenBanner::OnSetPlayRate(int32_t value)
{
    if (value == PlayRate)
        return;
    PlayRate = value;
    const Kit::String text = Playback::RateText(PlayState, value);
    // An empty text means there is no speed to show: the label is hidden and its old string left
    // alone.
    RateText->OnSetVisible(!text.IsEmpty());
    if (!text.IsEmpty())
        RateText->OnSetString(text);
}

void PlaybackFullScreenBanner::OnSetRepeatMode(int32_t value)
{
    // The field starts at 0 and the constructor draws the bitmap for 0, so skipping an equal value
    // leaves the right icon. Change both together.
    if (value == RepeatMode)
        return;
    RepeatMode = value;
    RepeatIcon->OnSetBitmap(Playback::RepeatBitmap(value));
}

}  // namespace Record
