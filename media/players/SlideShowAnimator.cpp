/*
 * Runs a picture show as a loop between decoding and a timed effect. TriggerDecode leads to
 * DoDecodeNext, which has a playlist entry decoded into the hidden canvas; the answer comes
 * through HandleEvent to IncomingPicture, which restarts the effect with the interval as its
 * delay. The effect's first frame makes the picture current in UpdateCurrent, and InterNone swaps
 * the views and, while playing, asks for the next decode. An item thus moves from PendingItem to
 * IncomingItem to CurrentItem, and a filled PendingItem keeps TriggerDecode from asking again.
 */
#include "media/players/SlideShowAnimator.h"

#include "core/events/MediaEvents.h"
#include "core/events/ProcessState.h"
#include "core/persistent/PersistentData.h"
#include "kit/graphics/Painter.h"
#include "kit/views/Align.h"
#include "media/data/MediaEvents.h"
#include "media/wrapper/MediaWrapper.h"
#include "platform/dorv/Dorv.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

#include <algorithm>

namespace Media {

namespace {

constexpr int16_t PictureMedia = 10;
constexpr int16_t NotDecodable = 2;
constexpr int32_t EffectFrames = 30;
constexpr int32_t EffectPeriodMs = 1;

Graphics::Canvas* CanvasOf(ScalableImage* view)
{
    return view ? Kit::Cast<Graphics::Canvas>(view->OnGetBitmap()) : nullptr;
}

}  // namespace

SlideShowAnimator::SlideShowAnimator()
{
    MediaType = PictureMedia;
    OnSetBounds({0, 0, ScreenWidth, ScreenHeight});
    Effects::Int32Effect& effect = *TransitionEffect;
    effect.OnSetStartValue(0);
    effect.OnSetEndValue(255);
    effect.OnSetNoOfFrames(EffectFrames);
    effect.OnSetPeriod(EffectPeriodMs);
    effect.OnSetBegin(IntervalTable[0]);
    effect.OnTrigger = Kit::SlotOf(this, &SlideShowAnimator::EffectFrame);
    effect.OnFinished = Kit::SlotOf(this, &SlideShowAnimator::EffectFinished);
    InvalidText->OnSetBounds({0, 0, ScreenWidth, ScreenHeight});
    InvalidText->OnSetFont(Fonts::MediumFont);
    InvalidText->OnSetColor(Colors::White);
    InvalidText->OnSetAlignH(Views::AlignCenter);
    InvalidText->OnSetAlignV(Views::AlignMiddle);
    InvalidText->OnSetString("Unsupported File Format");
    // No root yet: neither change is reported.
    OnSetRepeat(RepeatOff);
    OnSetRandom(1);
}

void SlideShowAnimator::Report(Events::MediaStatus code, int32_t sub0, int32_t sub1, int32_t sub2, int32_t sub3,
                               bool dispatch)
{
    if (!Root)
        return;
    auto* event = Kit::New<Events::StatusEvent>();
    event->Initialize(code, sub0, sub1, sub2, sub3);
    Kit::Pin<Core::Group> root = Root.Get();
    if (dispatch)
        root->DispatchEvent(event);
    else
        root->Broadcast(event, 0);
}

// Setting the present state again does nothing, so LastState holds the state before the last real
// change; IncomingPicture reads it to tell whether a step back began in pause.
void SlideShowAnimator::OnSetState(int16_t state)
{
    if (state == State)
        return;
    if (state != StatePlaying && state != StatePaused && state != StateStopped && state != StateStepBack &&
        state != StateResumed)
        Kit::Panic("Invalid state");
    const int16_t old = State;
    LastState = old;
    State = state;
    bool reportPaused = false;
    switch (state) {
    case StatePlaying:
    case StateResumed:
        DorvScreenSaverStop(globalDorv);
        // From stop, with no target and no current item, DoDecodeNext takes entry 0. Coming from
        // StateStepBack neither branch applies, because IncomingPicture restarts the effect
        // itself.
        if (old == StateStopped) {
            TargetIndex = -1;
            StepBackward = false;
            StepForward = false;
            Restart();
            TriggerDecode();
        } else if (old == StatePaused) {
            TriggerDecode();
        }
        break;
    case StatePaused:
        DorvScreenSaverStop(globalDorv);
        if (old == StatePlaying) {
            TransitionEffect->OnSetEnabled(false);
            reportPaused = true;
        }
        break;
    case StateStopped:
        TransitionEffect->OnSetEnabled(false);
        DorvScreenSaverStart(globalDorv);
        if (ImageA)
            ImageA->OnSetVisible(false);
        if (ImageB)
            ImageB->OnSetVisible(false);
        CurrentItem = nullptr;
        break;
    default:  // stepping back
        TransitionEffect->OnSetEnabled(false);
        break;
    }
    DorvMediaSetPictureViewerPlaybackState(globalDorv, state);
    if (reportPaused)
        Report(Events::MediaStatus::Paused, 0, 0, 0, 0);
    else if (state == StateStopped)
        Report(Events::MediaStatus::Stopped, 0, 0, 0, 0);
    else if (state == StatePlaying)
        Report(Events::MediaStatus::SlideShowInterval, CurrentInterval() / 1000, 0, 0, 0);
}

void SlideShowAnimator::OnSetSpeed(int32_t index)
{
    if (index >= IntervalCount || index == Speed)
        return;
    Speed = index;
    // CurrentInterval rereads the stored setting through OnGetSpeed, which also overwrites Speed,
    // so the setting has to be stored before this call for the new delay to apply.
    TransitionEffect->OnSetBegin(CurrentInterval());
    if (State == StatePlaying)
        Report(Events::MediaStatus::SlideShowInterval, CurrentInterval() / 1000, 0, 0, 0);
}

int32_t SlideShowAnimator::OnGetSpeed()
{
    if (!Root)
        return 0;
    // The settings screens store 0..6; anything else is held to the table.
    Speed = std::clamp(MainApp::PersistentData.Get()->GetInteger("MM_IntervalTime"), 0, IntervalCount - 1);
    return Speed;
}

int32_t SlideShowAnimator::CurrentInterval()
{
    // Without Root the index is 0 and the result 3000 ms; a stored 9 is held to 6 and gives 90000
    // ms.
    return IntervalTable[static_cast<size_t>(std::clamp(OnGetSpeed(), 0, IntervalCount - 1))];
}

void SlideShowAnimator::OnSetRepeat(int16_t mode)
{
    if (mode == Repeat)
        return;
    if (!IsRepeatModeSupported(mode))
        Kit::Panic("Invalid repeat mode");
    Repeat = mode;
    Report(Events::MediaStatus::RepeatChanged, mode, 0, 0, 0);
}

void SlideShowAnimator::OnSetRandom(int16_t mode)
{
    if (mode == Random)
        return;
    if (mode != 1 && mode != 2)
        Kit::Panic("Invalid random mode");
    Random = mode;
    Report(Events::MediaStatus::ShuffleChanged, mode, 0, 0, 0);
}

void SlideShowAnimator::Next()
{
    StepForward = true;
    StepBackward = false;
    TargetIndex = -1;
    TriggerDecode();
}

void SlideShowAnimator::Prev()
{
    if (PendingItem)
        return;
    // Comes before TriggerDecode because it switches the effect off; with the effect still
    // waiting, TriggerDecode would bring up the next picture instead of decoding the previous one.
    OnSetState(StateStepBack);
    StepBackward = true;
    StepForward = false;
    TargetIndex = -1;
    TriggerDecode();
}

void SlideShowAnimator::Restart()
{
    if (ImageA)
        ImageA->OnSetVisible(false);
    if (ImageB)
        ImageB->OnSetVisible(false);
    CanvasB->Clear(0);
    if (ImageA)
        ImageA->OnSetBitmap(CanvasA);
    if (ImageB)
        ImageB->OnSetBitmap(CanvasB);
    Effect = 0;
    CurrentItem = nullptr;
    PendingItem = nullptr;
    IncomingItem = nullptr;
}

int32_t SlideShowAnimator::GetTotalItems()
{
    return Playlist ? Playlist->OnGetCount() : 0;
}

void SlideShowAnimator::OnSetCurrentUID(int32_t index)
{
    if (index >= GetTotalItems()) {
        TargetIndex = -1;
        return;
    }
    TargetIndex = index;
    StepBackward = false;
    StepForward = false;
    if (State == StateStopped) {
        // IncomingPicture drops pictures that arrive in StateStopped, so the state changes before
        // the decode is asked for. Pausing holds the show on this one picture, since InterNone
        // asks for more only while playing.
        OnSetState(StatePaused);
        Restart();
    }
    TriggerDecode();
}

int32_t SlideShowAnimator::OnGetCurrentUID()
{
    return CurrentItem && Playlist ? CurrentItem->UID : 0;
}

Kit::XObject* SlideShowAnimator::HandleEvent(Core::Event* event)
{
    if (auto* picture = Kit::Cast<PictureEvent>(event)) {
        if (!picture->Item)
            Kit::Panic("Data item cannot be null");
        IncomingPicture(picture->Item);
        return this;
    }
    return Player::HandleEvent(event);
}

void SlideShowAnimator::DecodeItem(PictureDataItem* item, Graphics::Canvas* canvas)
{
    if (!item)
        Kit::Panic("Should not happen");
    item->Picture = canvas;
    // Set before the request so that an answer arriving at once can clear it; set afterwards, the
    // mark would stay and hold up TriggerDecode and Prev.
    PendingItem = item;
    item->RequestPicture();
}

void SlideShowAnimator::TriggerDecode()
{
    Effects::Int32Effect& effect = *TransitionEffect;
    if (effect.OnGetEnabled()) {
        // Still waiting out the interval: the decoded picture shows now.
        if (effect.OnGetFramesDone() < 2) {
            effect.OnSetBegin(0);
            effect.Restart();
        }
        return;
    }
    // One request at a time: until IncomingPicture or Restart clears PendingItem, further calls
    // add nothing.
    if (!PendingItem)
        Kit::Signal(Kit::SlotOf(this, &SlideShowAnimator::DoDecodeNext), this);
}

Graphics::Canvas* SlideShowAnimator::OffScreenCanvas()
{
    if (!CurrentItem)
        return CanvasA;
    // Goes by the canvases the views hold now: with ImageA showing CanvasA the result is ImageB's
    // canvas, or CanvasB if that view has none.
    Graphics::Canvas* shown = CurrentItem->Picture;
    Graphics::Canvas* a = CanvasOf(ImageA);
    Graphics::Canvas* b = CanvasOf(ImageB);
    if (a && a == shown)
        return b ? b : CanvasB.Get();
    return a ? a : CanvasA.Get();
}

void SlideShowAnimator::DoDecodeNext(Kit::XObject*)
{
    if (!Playlist) {
        Kit::Trace("Playlist is not set");
        return;
    }
    Kit::NoCollection holding;
    ListWidgets::DataItem* entry = nullptr;
    if (TargetIndex >= 0) {
        entry = Playlist->GetItemAtAbsolute(TargetIndex);
        if (CurrentItem && CurrentItem->UID < TargetIndex)
            StepBackward = true;
        else
            StepForward = true;
        TargetIndex = -1;
    } else if (!CurrentItem) {
        entry = Playlist->GetItemAtAbsolute(0);
    } else {
        // From UID 4 this asks for entry 5, or 3 when stepping back; a null entry is taken as
        // having passed an end of the list.
        entry = Playlist->GetItemAtAbsolute(CurrentItem->UID + (StepBackward ? -1 : 1));
    }
    if (!entry) {
        if (Repeat == RepeatOff) {
            Kit::Trace("Repeat Off, can not get next or privoius picture");
            // Read before the flags are cleared, because the report tells the receiver which end
            // was hit, 1 for the front. The current picture stays on screen.
            const int32_t backward = StepBackward ? 1 : 0;
            if (State == StateStepBack) {
                OnSetState(StatePaused);
                TargetIndex = -1;
                StepBackward = false;
                StepForward = false;
            }
            Report(Events::MediaStatus::Stopped, 0, 0, 1, backward, true);
            return;
        }
        const int32_t count = GetTotalItems();
        if (count <= 0)
            Kit::Panic("List should not be empty");
        // Wraps round: in a list of 8, going back from entry 0 leads to 7 and going on from 7
        // leads to 0.
        entry = Playlist->GetItemAtAbsolute(StepBackward ? count - 1 : 0);
    }
    // The playlist moves on as soon as the decode is asked for, so during the interval its current
    // entry is already ahead of CurrentItem.
    Playlist->OnSetCurrent(entry);
    auto* picture = Kit::Cast<PictureDataItem>(entry);
    if (!picture || picture->Uri.IsEmpty())
        return;
    DecodeItem(picture, OffScreenCanvas());
    if (EffectRandom == 2)
        Kit::Signal(Kit::SlotOf(this, &SlideShowAnimator::GetRandomEffect), this);
}

void SlideShowAnimator::TurnCanvas(PictureDataItem* item, int32_t angle)
{
    // The angle is relative to what the canvas holds: 90 or 270 for one more step on a turned
    // canvas, the whole rotation after a fresh decode. An empty result leaves the old size.
    const Kit::Point size =
        Media::Wrapper.Get()->SetBitmapOrientation(item->Picture, angle, {item->PictureWidth, item->PictureHeight});
    if (size.X > 0 && size.Y > 0) {
        item->PictureWidth = size.X;
        item->PictureHeight = size.Y;
    }
    RedrawViews();
}

void SlideShowAnimator::IncomingPicture(PictureDataItem* item)
{
    PendingItem = nullptr;
    if (State == StateStopped || !item)
        return;
    // A decode asked for by a rotation: the whole angle is applied again.
    if (item == CurrentItem.Get()) {
        TurnCanvas(item, item->Rotation);
        return;
    }
    IncomingItem = item;
    Effects::Int32Effect& effect = *TransitionEffect;
    if (!CurrentItem || State == StatePaused) {
        effect.OnSetBegin(0);
    } else if (State == StateStepBack) {
        if (LastState == StatePaused) {
            OnSetState(StatePaused);
        } else {
            effect.OnSetBegin(0);
            // StateResumed instead of StatePlaying, so that going on after a step back does not
            // report the interval again.
            OnSetState(StateResumed);
        }
    } else {
        // The interval runs from the arrival of the next picture: with 5000 ms and a decode of 800
        // ms the old one stays up about 5800 ms.
        effect.OnSetBegin(CurrentInterval());
    }
    effect.Restart();
}

void SlideShowAnimator::EffectFrame(Kit::XObject*)
{
    OnSetEffectValue(TransitionEffect->OnGetValue());
}

void SlideShowAnimator::EffectFinished(Kit::XObject*)
{
    DoDecodeNext();
}

void SlideShowAnimator::OnSetEffectValue(int32_t value)
{
    EffectValue = value;
    // Goes first, since InterNone shows the canvas of CurrentItem. It can leave CurrentItem null,
    // as when the end marker stops the show, hence the check after it.
    UpdateCurrent();
    if (!CurrentItem)
        return;
    // Only the plain change is offered (OnGetEffect() 0).
    InterNone();
    RedrawViews();
}

void SlideShowAnimator::UpdateCurrent()
{
    if (!IncomingItem)
        return;
    if (IncomingItem.Get() == EndPictureDataItem()) {
        OnSetState(StateStopped);
        IncomingItem = nullptr;
        return;
    }
    Kit::Pin<PictureDataItem> incoming = IncomingItem.Get();
    // A picture that cannot be decoded still becomes current, so the show steps on from it.
    if (incoming->PictureState == NotDecodable)
        Report(Events::MediaStatus::Refused, 1, 0, 0, 1);
    CurrentItem = incoming.Get();
    const int32_t position = incoming->UID + 1;
    if (StepBackward)
        Report(Events::MediaStatus::Stepped, 10, 1, position, 0);
    else if (StepForward)
        Report(Events::MediaStatus::Stepped, 10, 0, position, 0);
    else
        Report(Events::MediaStatus::PlaybackStatus, 0, 0, 0, 1);
    StepBackward = false;
    StepForward = false;
    IncomingItem = nullptr;
}

void SlideShowAnimator::InterNone()
{
    Graphics::Canvas* shown = CurrentItem ? CurrentItem->Picture.Get() : nullptr;
    for (ScalableImage* view : {ImageA.Get(), ImageB.Get()}) {
        if (!view)
            continue;
        view->OnSetBounds({0, 0, ScreenWidth, ScreenHeight});
        view->OnSetSourceRect({0, 0, ScreenWidth, ScreenHeight});
        view->OnSetOpacity(255);
    }
    const bool onA = ImageA && shown && CanvasOf(ImageA) == shown;
    if (ImageA)
        ImageA->OnSetVisible(onA);
    if (ImageB)
        ImageB->OnSetVisible(!onA && shown && CanvasOf(ImageB) == shown);
    // Must come before TriggerDecode, which asks for no decode while the effect is enabled.
    TransitionEffect->OnSetEnabled(false);
    if (State == StatePlaying || State == StateResumed)
        TriggerDecode();
}

void SlideShowAnimator::RedrawViews()
{
    if (ImageA)
        ImageA->Invalidate();
    if (ImageB)
        ImageB->Invalidate();
}

void SlideShowAnimator::RotatePicture(int16_t direction)
{
    if (!CurrentItem)
        return;
    PictureDataItem* item = CurrentItem;
    int32_t angle = item->Rotation;
    if (direction == 0) {
        angle += 90;
        if (angle > 270)
            angle = 0;
    } else {
        angle -= 90;
        if (angle < 0)
            angle = 270;
    }
    item->Rotation = angle;
    // At 0 and 180 the picture is decoded afresh into the same canvas, and IncomingPicture then
    // turns it by the whole angle. Otherwise the canvas is turned one step further: 180 to 270
    // clockwise turns it by 90.
    if (angle == 0 || angle == 180)
        DecodeItem(item, item->Picture);
    else
        TurnCanvas(item, direction == 0 ? 90 : 270);
}

void SlideShowAnimator::ResetOrentation()
{
    if (!CurrentItem)
        return;
    // Set first, because IncomingPicture applies whatever Rotation holds when the decode arrives.
    CurrentItem->Rotation = 0;
    DecodeItem(CurrentItem, CurrentItem->Picture);
}

// Works on IncomingItem, so it does nothing once UpdateCurrent has finished with the picture;
// during the Refused report the item is still set.
void SlideShowAnimator::ShowInvalidText()
{
    PictureDataItem* item = IncomingItem;
    Graphics::Canvas* canvas = item ? item->Picture.Get() : nullptr;
    if (!canvas)
        return;
    canvas->Clear(0);
    {
        Graphics::Painter painter(*canvas);
        const Kit::Point size = canvas->FrameSize();
        InvalidText->Draw(painter, {0, 0, size.X, size.Y}, {0, 0}, 255);
    }
    RedrawViews();
}

}  // namespace Media
