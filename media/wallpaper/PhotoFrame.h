#pragma once

#include "kit/runtime/Timer.h"
#include "kit/views/Image.h"
#include "media/data/Pictures.h"
#include "nonmenu/system/WidgetClass.h"

#include <cstdint>

namespace MediaPlayer {

// The wallpaper full screen over the media source, as a picture frame. Every
// five minutes the picture moves by 4 pixels along a closed path around its
// first place, so that no pixel shows the same content for hours; after the
// time chosen in "Auto Power Off" the frame closes and sends the set to
// standby. Back returns to the screen that opened it, exit and escape close
// it alone; closing gives the viewer's input back.
class PhotoFrame : public NonMenuSystem::WidgetClass {
    KIT_CLASS(MediaPlayer, PhotoFrame, NonMenuSystem::WidgetClass)
public:
    static constexpr int32_t MovePeriod = 300000;
    static constexpr int32_t ShiftSteps = 17;
    // The offset added at each step: step 0 once after opening, then steps 1
    // to 16 round a ring that adds up to nothing.
    static constexpr Kit::Point Shift[ShiftSteps] = {
        {4, 4},  {4, 0}, {0, -4}, {0, -4}, {-4, 0}, {0, -4}, {-4, 0}, {-4, 0}, {0, 4},
        {-4, 0}, {0, 4}, {0, 4},  {4, 0},  {0, 4},  {4, 0},  {4, 0},  {0, -4},
    };
    // The standby reason of the auto power-off.
    static constexpr int32_t StandbyAutoPowerOff = 2;

    PhotoFrame();

    Kit::XObject* HandleEvent(Core::Event* event) override;
    // The media source, the moves from their first step, the power-off count
    // from the setting, and the wallpaper decoded once the frame is on
    // screen.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Also gives the viewer's input back and stops the moves.
    void Close() override;

    void Update(Kit::XObject* sender = nullptr);
    void LoadWallpaper(Kit::XObject* sender = nullptr);
    void MoveTimerSlot(Kit::XObject* sender = nullptr);

    // The timer periods before standby for an "Auto Power Off" choice; -1
    // never.
    static int32_t TicksOf(int32_t choice);

    Kit::Ref<Views::Image> WallpaperImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Core::Timer> MoveTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Media::ExternalBitmap> WallpaperBitmap {this, Kit::New<Media::ExternalBitmap>()};
    int32_t ShiftStep = 0;
    Kit::Point WallpaperSize;
    int32_t PowerOffTicks = -1;
    Kit::String WallpaperPath;
};

}  // namespace MediaPlayer
