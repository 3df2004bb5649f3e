#pragma once

#include "core/events/MediaEvents.h"
#include "core/overlay/Player.h"
#include "kit/effects/Int32Effect.h"
#include "kit/graphics/Canvas.h"
#include "kit/runtime/Kit.h"
#include "kit/views/Text.h"
#include "media/data/DataItems.h"
#include "media/data/Pictures.h"
#include "media/data/PlayerStates.h"
#include "media/listwidgets/DataSource.h"

#include <array>
#include <cstdint>

namespace Core {
class Event;
}

namespace Media {

// The photo slide show: it shows a picture playlist on the whole screen,
// asking the media service layer to decode the next picture into the canvas
// that is not on screen while the current one shows, and swapping the two
// image views when the interval has passed. It steps, rotates and marks
// pictures that cannot be decoded, and reports every change to Root as a
// media status event (the codes the layer uses for music and video), so that
// the photo viewer and its banner follow a picture show like any playback.
//
// States: 1 playing, 2 paused (single picture), 7 stopped, 10 stepping back,
// 11 playing again without a start report. The owner sets Root, ImageA,
// ImageB, Bounds and Playlist, then jumps to a position (OnSetCurrentUID).
class SlideShowAnimator : public Overlay::Player {
    KIT_CLASS(Media, SlideShowAnimator, Overlay::Player)
public:
    static constexpr int16_t StateStepBack = 10;
    static constexpr int16_t StateResumed = 11;
    // The repeat modes a picture show supports.
    static constexpr int16_t RepeatOff = Media::Repeat::Off;
    static constexpr int16_t RepeatAll = Media::Repeat::All;
    static constexpr int32_t IntervalCount = 7;
    static constexpr int32_t ScreenWidth = 960;
    static constexpr int32_t ScreenHeight = 540;

    SlideShowAnimator();

    void OnSetState(int16_t state) override;
    // An index of the interval table; a change while playing is reported.
    void OnSetSpeed(int32_t index) override;
    // The stored interval setting ("MM_IntervalTime"), limited to the table.
    int32_t OnGetSpeed() override;
    void OnSetRepeat(int16_t mode) override;
    void OnSetRandom(int16_t mode) override;
    bool IsRepeatModeSupported(int16_t mode) override { return mode == RepeatOff || mode == RepeatAll; }
    void Next() override;
    void Prev() override;
    void Restart() override;
    int32_t GetTotalItems() override;
    void OnSetCurrentUID(int32_t index) override;
    int32_t OnGetCurrentUID() override;
    // A decoded picture (Media::PictureEvent) is taken; other events go on.
    Kit::XObject* HandleEvent(Core::Event* event) override;

    void DecodeItem(PictureDataItem* item, Graphics::Canvas* canvas);
    // Direction 0 turns clockwise, any other counter-clockwise.
    void RotatePicture(int16_t direction);
    void ResetOrentation();
    // Blanks the canvas of the picture becoming current and writes
    // InvalidText into it.
    void ShowInvalidText();

    void TriggerDecode();
    void DoDecodeNext(Kit::XObject* sender = nullptr);
    void IncomingPicture(PictureDataItem* item);
    void OnSetEffectValue(int32_t value);
    int16_t OnGetEffect() { return State == StatePlaying ? Effect : 0; }
    void UpdateCurrent();
    void InterNone();
    // The milliseconds a picture stays on screen at the current interval.
    int32_t CurrentInterval();
    bool IsDecodePending() { return PendingItem != nullptr; }
    // Transitions other than none are not offered here: no new effect is
    // drawn.
    void GetRandomEffect(Kit::XObject* sender = nullptr) { (void)sender; }

    bool StepBackward = false;
    bool StepForward = false;
    int16_t EffectRandom = 1;
    int16_t LastState = 0;
    int16_t Effect = 0;
    Kit::Ref<Effects::Int32Effect> TransitionEffect {this, Kit::New<Effects::Int32Effect>()};
    int32_t EffectValue = 0;
    Kit::Ref<ListWidgets::DataSource> Playlist {this};
    Kit::Ref<ScalableImage> ImageA {this};
    Kit::Ref<ScalableImage> ImageB {this};
    Kit::Rect Bounds {0, 0, ScreenWidth, ScreenHeight};
    Kit::Ref<PictureDataItem> CurrentItem {this};
    std::array<int32_t, IntervalCount> IntervalTable {3000, 5000, 10000, 15000, 30000, 60000, 90000};
    Kit::Ref<Graphics::Canvas> CanvasA {this, Kit::New<Graphics::Canvas>(ScreenWidth, ScreenHeight)};
    Kit::Ref<Graphics::Canvas> CanvasB {this, Kit::New<Graphics::Canvas>(ScreenWidth, ScreenHeight)};
    Kit::Ref<PictureDataItem> IncomingItem {this};
    Kit::Ref<Views::Text> InvalidText {this, Kit::New<Views::Text>()};
    int32_t TargetIndex = -1;
    Kit::Ref<PictureDataItem> PendingItem {this};

private:
    // Reports a status to Root (nothing without one).
    void Report(Events::MediaStatus code, int32_t sub0, int32_t sub1, int32_t sub2, int32_t sub3,
                bool dispatch = false);
    void EffectFrame(Kit::XObject* sender);
    void EffectFinished(Kit::XObject* sender);
    // The canvas that is not on screen.
    Graphics::Canvas* OffScreenCanvas();
    void RedrawViews();
    // Applies the rotation of the current picture to its canvas by `angle`.
    void TurnCanvas(PictureDataItem* item, int32_t angle);
};

}  // namespace Media
