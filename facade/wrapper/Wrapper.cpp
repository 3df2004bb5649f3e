/*
 * Holds the life cycle of the television facade and its general operations: reset, standby, menu
 * language, OSD lock and event dispatch. Initialize registers the object in gTelling, through
 * which a refused middleware write reaches the virtual ChangeNotKept; Done ends that registration
 * and stops both timers. ResetAll and SetLanguage ask GetOSDLock first and give up while the lock
 * is on.
 */
#include "facade/wrapper/Wrapper.h"

#include "facade/wrapper/AnsiText.h"
#include "facade/wrapper/MiddlewareWrites.h"

#include <cstdio>

namespace Wrapper {

namespace {

// The settings object the application root initialized: it tells the viewer
// of a setting the middleware refused.
Wrapper* gTelling = nullptr;

}  // namespace

void TellSettingNotKept()
{
    // Before Initialize or after Done there is nobody to tell, so the refusal is dropped.
    if (gTelling)
        gTelling->ChangeNotKept();
}

Wrapper::Wrapper()
{
    Version = "0.1";
    // The constructor only configures the two timers; neither is enabled here.
    RecordLastChannelTimer->OnSetBegin(5000);
    RecordLastChannelTimer->OnSetPeriod(0);
    RecordLastChannelTimer->OnTrigger = Kit::SlotOf(this, &Wrapper::EnableRecordLastChannel);
    // Every tick, the first one included, comes a full minute after the
    // timer was (re)started.
    AppTimer->OnSetBegin(60000);
    AppTimer->OnSetPeriod(60000);
    AppTimer->OnTrigger = Kit::SlotOf(this, &Wrapper::ApplicationTimerOut);
}

void Wrapper::Done()
{
    // Another object may have been initialized since; its registration must survive this one's
    // Done.
    if (gTelling == this)
        gTelling = nullptr;
    if (RecordLastChannelTimer)
        RecordLastChannelTimer->OnSetEnabled(false);
    if (AppTimer)
        AppTimer->OnSetEnabled(false);
}

void Wrapper::Initialize()
{
    Window = 0;
    OSDLock = false;
    AnimationCount = 0;
    gTelling = this;
    // A repeated Initialize keeps the channel already remembered.
    if (!LastChannel)
        LastChannel = Kit::New<Structures::VirtualChannel>(-1, -1);
}

void Wrapper::ResetAll()
{
    if (GetOSDLock())
        return;
    Window = 0;
    // Neither ResetSetup nor ResetChannel tests the lock itself, so the check above must come
    // first.
    ResetSetup();
    ResetChannel();
    AnimationCount = 0;
    Kit::Trace("System will be reset");
    VELK_Reset(0);
}

void Wrapper::ResetSetup()
{
    Kit::Trace("The setup settings are reset");
    Structures::LocalTime* start = Kit::New<Structures::LocalTime>();
    start->Year = 106;
    start->Month = 0;
    start->Day = 1;
    SetCurrentTime(start);
    SetSleepTimer(0);
}

void Wrapper::ResetChannel()
{
    Kit::Trace("The channel settings are reset");
    // This call is virtual, so a derived class's override runs here too.
    ResetLastChannel();
}

void Wrapper::ResetSource()
{
    Kit::Trace("The source settings are reset");
}

Kit::String Wrapper::GetFirmwareVersion()
{
    AnsiText<VELK_FIRMWARE_TEXT_SIZE> text;
    // Any nonzero result counts as failure and gives the caller an empty string.
    if (VELK_GetFirmwareVersion(text.Data()) != 0) {
        std::printf("Cannot get the firmware version info.\n");
        return {};
    }
    return text.ToString();
}

void Wrapper::Standby(int32_t mode, int32_t flags)
{
    Kit::Trace("go to standby", mode, flags);
    VELK_StandbyMode(mode, flags);
}

void Wrapper::SetLanguage(int32_t index)
{
    if (GetOSDLock())
        return;
    // The menu numbers its languages 0 English, 1 Spanish, 2 French; the
    // kit's string variants are 0 English, 1 French, 2 Spanish.
    if (index == 1) {
        Kit::SetLanguage(Kit::LanguageSpanish);
        Kit::Trace("Set menu language to Spanish");
    } else if (index == 2) {
        Kit::SetLanguage(Kit::LanguageFrench);
        Kit::Trace("Set menu language to French");
    } else {
        // Index 0 and every out-of-range value, such as -1 or 7, end here.
        Kit::SetLanguage(Kit::LanguageEnglish);
        Kit::Trace("Set menu language to English");
    }
}

void Wrapper::SetOSDLock(bool locked)
{
    // Written without asking GetOSDLock, since otherwise a set lock could never be released.
    OSDLock = locked;
}

bool Wrapper::GetOSDLock()
{
    if (OSDLock)
        Kit::Trace("OSD is locked. Please disable the OSD lock!!!");
    return OSDLock;
}

void Wrapper::SetDpms(bool on)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set DPMS", on);
}

void Wrapper::DispatchToRoot(Core::Event* event)
{
    // Without a Root the event is lost, not queued for later.
    if (Root)
        Root->DispatchEvent(event);
}

}  // namespace Wrapper
