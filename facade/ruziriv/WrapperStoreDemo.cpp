// The store demonstration: in store mode the set plays the demonstration
// movie of its series and country, a Flash application the system manager
// runs, by itself after a quiet period or when the viewer asks for it.

#include "facade/ruziriv/Wrapper.h"

#include "facade/ruziriv/WidgetManager.h"
#include "platform/velk/VelkSource.h"
#include "resources/winids/WinIDs.h"

namespace RuziRiv {

namespace {

constexpr int32_t StoreLocation = 1;
constexpr int32_t SeriesTypes = 4;

}  // namespace

int32_t Wrapper::DemoAppId()
{
    const int32_t series = OnGetSeriesType();
    if (series < 0 || series >= SeriesTypes)
        return -1;
    return DemoFirstAppId + 10 * series + OnGetCountry();
}

void Wrapper::LaunchDemo()
{
    const int32_t id = DemoAppId();
    if (id < 0)
        return;
    LaunchFlashApp(id, false);
}

void Wrapper::OnSetStartDemo(bool on)
{
    if (on == StartDemo)
        return;
    StartDemo = on;
    if (!on) {
        TerminateFlashApp();
        StartAutoDemoTimer();
        return;
    }
    LaunchDemo();
}

void Wrapper::StartAutoDemoTimer()
{
    if (OnGetLocation() != StoreLocation)
        return;
    const bool automatic = OnGetStickerDemo() == 1;
    // A software update on screen, or a full-screen task, holds the wait.
    const bool updating = MainApp::WidgetManager.Get()->HasWidget(
        WidgetManager::WinIds({WinIDs::WIN_ID_UBN_Message, WinIDs::WIN_ID_UBN_Updating}));
    if (!automatic || InAppCriticalSection || updating) {
        StopAutoDemoTimer();
        return;
    }
    if (!AutoDemoTimer) {
        auto* timer = Kit::New<Core::Timer>();
        timer->OnSetBegin(AutoDemoDelayMs);
        timer->OnSetPeriod(0);
        timer->OnTrigger = Kit::SlotOf(this, &Wrapper::AutoDemoTimerSlot);
        AutoDemoTimer = timer;
    }
    AutoDemoTimer->Restart();
}

void Wrapper::StopAutoDemoTimer()
{
    if (AutoDemoTimer)
        AutoDemoTimer->OnSetEnabled(false);
}

void Wrapper::AutoDemoTimerSlot(Kit::XObject*)
{
    if (GetSourceType(GetCurrentSource(0)) == VELK_SOURCE_TYPE_EXT)
        return;
    // Another application in front keeps it.
    if (GetActiveNetAppStatus() && !IsDemoFlash())
        return;
    // Only the volume bar may be on screen.
    if (MainApp::WidgetManager.Get()->HasWidgetExcept(WidgetManager::WinIds({WinIDs::WIN_ID_VolumeBar})))
        return;
    if (StartDemo)
        return;
    StartDemo = true;
    LaunchDemo();
}

}  // namespace RuziRiv
