/*
 * Shows the wallpaper full screen and runs both the picture's small moves and the automatic
 * power-off from one timer. Initialize selects the media source, starts the timer and queues the
 * load; the bitmap's notice then brings Update, which turns the picture and hands it to the image
 * view. Power-off time is counted in timer periods, so changing MovePeriod also changes how long
 * the set stays on. The key, medium and power-off exits all go through Close, which restores the
 * source.
 */
#include "media/wallpaper/PhotoFrame.h"

#include "core/events/MediaEvents.h"
#include "core/events/MiddlewareEvents.h"
#include "core/structures/SelectedParam.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/Layers.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "media/wrapper/MediaWrapper.h"
#include "resources/colors/Colors.h"
#include "resources/winids/WinIDs.h"

#include <iterator>

namespace MediaPlayer {

namespace {

constexpr const char* DefaultWallpaper = "/QAVE/default_wallpaper.jpg";
constexpr const char* OpenConfirmClass = "MediaPlayer::MediaPlayerOpenConfirmDialog";

}  // namespace

PhotoFrame::PhotoFrame()
{
    WallpaperImage->OnSetBounds({0, 0, 48, 48});
    WallpaperImage->OnSetAutoSize(true);
    WallpaperImage->OnSetVisible(true);
    Add(WallpaperImage);
    MoveTimer->OnSetBegin(MovePeriod);
    MoveTimer->OnSetPeriod(MovePeriod);
    MoveTimer->OnTrigger = Kit::SlotOf(this, &PhotoFrame::MoveTimerSlot);
    WallpaperBitmap->OnSetSize({960, 540});

    OnSetBounds({0, 0, 960, 540});
    Background->OnSetColor(Colors::Black);
    OnTimeOut = Kit::SlotValue {};
    OnSetTimeOutValue(0);
    OnSetWinID(WinIDs::WIN_ID_PhotoFrame);
    OnSetLayer(Layers::LAYER_Bottom);
    WidgetOrigin = {0, 0};
    OnSetPrevState(nullptr);
    OnSetNextState(nullptr);
}

int32_t PhotoFrame::TicksOf(int32_t choice)
{
    // "Off", "00:30", "01:00", "02:00", "04:00", "06:00", "12:00".
    constexpr int32_t Ticks[] = {-1, 6, 12, 24, 48, 72, 144};
    // Ticks are periods of five minutes: choice 1 gives 6, which is 30 minutes, and choice 6 gives
    // 144, which is 12 hours. Choice 0, a negative one or one past the table gives -1, no
    // power-off.
    return choice > 0 && choice < static_cast<int32_t>(std::size(Ticks)) ? Ticks[choice] : -1;
}

void PhotoFrame::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    // A frame opened from the menus keeps no time-out either.
    OnSetTimeOutValue(0);
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t media = settings.GetExtSourceId();
    // Switches only when another source is current.
    if (settings.GetCurrentSource(0) != media)
        settings.SetSource(0, media);
    MoveTimer->OnSetEnabled(true);
    ShiftStep = 0;
    PowerOffTicks = TicksOf(settings.OnGetTV_Auto_PowerOff());
    // The observer is attached and the path stored before the load is queued, so LoadWallpaper
    // finds its path and Update hears of the decode.
    Kit::AttachObserver(Kit::SlotOf(this, &PhotoFrame::Update), WallpaperBitmap.Get());
    WallpaperPath = Media::Wrapper.Get()->GetWallpaperPath();
    Kit::IdleSignal(Kit::SlotOf(this, &PhotoFrame::LoadWallpaper), this);
}

void PhotoFrame::LoadWallpaper(Kit::XObject*)
{
    WallpaperBitmap->OnSetFileName(WallpaperPath);
}

void PhotoFrame::Update(Kit::XObject*)
{
    // Every notice follows a fresh decode: the picture has its own size again.
    WallpaperSize = {WallpaperBitmap->DecodedWidth, WallpaperBitmap->DecodedHeight};
    // The built-in picture is shown as it is; only a chosen one is turned by the orientation
    // setting. A result without a positive width and height is ignored and the decoded size stays.
    if (WallpaperPath != Kit::String(DefaultWallpaper)) {
        const int32_t angle = MainApp::Settings().OnGetWallpaperOrientation();
        const Kit::Point turned = Media::Wrapper.Get()->SetBitmapOrientation(WallpaperBitmap, angle, WallpaperSize);
        if (turned.X > 0 && turned.Y > 0)
            WallpaperSize = turned;
    }
    WallpaperImage->OnSetBitmap(WallpaperBitmap);
    WallpaperImage->Invalidate();
}

void PhotoFrame::MoveTimerSlot(Kit::XObject*)
{
    if (ShiftStep >= 0 && ShiftStep < ShiftSteps) {
        const Kit::Point offset = Shift[ShiftStep];
        WallpaperImage->OnSetBounds(WallpaperImage->OnGetBounds().Offset(offset.X, offset.Y));
    }
    // After step 16 the count goes back to 1, not 0: step 0 is the move from the first place onto
    // the ring, and repeating it would shift the picture by another 4 pixels each way on every
    // round. A round takes 16 periods, 80 minutes.
    ShiftStep = ShiftStep == ShiftSteps - 1 ? 1 : ShiftStep + 1;
    // A count of zero or less means no power-off and is not decremented. Starting from 6, the
    // first five ticks return here and the sixth reaches zero and goes on to standby.
    if (PowerOffTicks <= 0 || --PowerOffTicks > 0)
        return;
    Kit::NoCollection holding;
    Close();
    auto* standby = Kit::New<Events::VELK_EVENT_STANDBY>();
    standby->Reason = StandbyAutoPowerOff;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    if (Core::Root* root = settings.Root.Get()) {
        Kit::Trace("Wallpaper auto power off timer expired, now turn to standby");
        root->DispatchEvent(standby);
    }
}

void PhotoFrame::Close()
{
    // Read before the base closes the frame, because afterwards it no longer tells whether there
    // was anything to close. A second Close therefore does not switch the source again.
    const bool open = IsOpen();
    WidgetClass::Close();
    if (open)
        MainApp::Settings().SetLastSource();
    MoveTimer->OnSetEnabled(false);
}

Kit::XObject* PhotoFrame::HandleEvent(Core::Event* event)
{
    if (auto* key = Kit::Cast<Core::KeyEvent>(event); key && key->Down) {
        switch (key->Code) {
        case Core::KEY_BACK:
            // Closed first, then the key is still passed on, unlike exit and escape, which end
            // here.
            Close();
            return WidgetClass::HandleEvent(event);
        case Core::KEY_EXIT:
        case Core::KEY_ESCAPE:
            Close();
            return this;
        default:
            return WidgetClass::HandleEvent(event);
        }
    }
    if (auto* status = Kit::Cast<Events::StatusEvent>(event)) {
        if (status->IsMedium(Events::MediumChange::Inserted) && MainApp::Settings().OnGetUSBSDAutoStart() == 1) {
            Kit::NoCollection holding;
            // Fetched while the frame is still open, since it is needed after Close to open the
            // dialog.
            NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
            Close();
            const Kit::Class* confirm = Kit::FindClass(OpenConfirmClass);
            if (subsystem && confirm) {
                auto* selected = Kit::New<SelectedParam>();
                selected->ItemIndex = status->SubCode2;
                subsystem->ChangeState(Kit::New<SubSystem::State>(confirm, selected));
            }
        }
        // Status events end here whether or not they opened the dialog.
        return this;
    }
    return WidgetClass::HandleEvent(event);
}

}  // namespace MediaPlayer
