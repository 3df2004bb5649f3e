/*
 * Runs a logo through an endless cycle of two fades over a plain background until a key is
 * pressed. The fades share the logo's opacity and end in the same slot, where FadingOut tells
 * which one finished and which must start next. Initialize raises the animation count and applies
 * the stored colour; Close stops the fades and lowers the count again.
 */
#include "nonmenu/system/ScreenSaverWindow.h"

#include "core/events/Events.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/Root.h"
#include "nonmenu/system/ScreenSaverColor.h"
#include "resources/bitmaps/ScreenSaverBitmaps.h"

#include <cstdlib>

namespace NonMenuSystem {

namespace {

// Links the effect to the logo's opacity property, so each frame of the fade sets it directly.
void SetUpFade(Effects::Int32Effect* fade, Views::Image* logo, int32_t from, int32_t to)
{
    fade->OnSetNoOfFrames(ScreenSaverWindow::FadeFrames);
    fade->OnSetPeriod(ScreenSaverWindow::FadePeriod);
    fade->OnSetStartValue(from);
    fade->OnSetEndValue(to);
    fade->Outlet = Kit::LinkTo(logo, &Views::Image::OnGetOpacity, &Views::Image::OnSetOpacity);
}

}  // namespace

ScreenSaverWindow::ScreenSaverWindow()
{
    OnSetBounds({0, 0, Core::Root::ScreenWidth, Core::Root::ScreenHeight});
    OnSetWidgetOrigin({0, 0});
    IsShortcut = true;
    Background->OnSetColor(DefaultBackground);
    Logo->OnSetBitmap(&Bitmaps::ScreenSaverLogo);
    Logo->OnSetAutoSize(true);
    Logo->OnSetBounds({110, 100, 278, 159});
    Add(Logo);
    SetUpFade(FadeIn, Logo, 0, 255);
    SetUpFade(FadeOut, Logo, 255, 0);
    FadeIn->OnFinished = Kit::SlotOf(this, &ScreenSaverWindow::MoveSlot0);
    FadeOut->OnFinished = Kit::SlotOf(this, &ScreenSaverWindow::MoveSlot0);
    // Only this fade starts, matching FadingOut's initial true; the other waits for the slot.
    FadeOut->OnSetEnabled(true);
}

void ScreenSaverWindow::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    // The flag pairs the two calls: a second Initialize doesn't count twice, and a Close without
    // Initialize lowers nothing.
    if (!Animating_) {
        MainApp::Facade().StartAnimation();
        Animating_ = true;
    }
    const std::optional<ScreenSaverColor> color = ScreenSaverColor::Read();
    if (!color)
        return;
    Kit::Trace("get Color", color->Red, color->Green, color->Blue);
    // The casts below would wrap a larger value, turning 256 into 0, so such a colour leaves the
    // default background.
    if (color->Red < 256 && color->Green < 256 && color->Blue < 256) {
        const Graphics::Color old = Background->OnGetColor();
        Background->OnSetColor(Graphics::MakeColor(static_cast<uint8_t>(color->Red), static_cast<uint8_t>(color->Green),
                                                   static_cast<uint8_t>(color->Blue), Graphics::AlphaOf(old)));
    }
}

void ScreenSaverWindow::Close()
{
    // A closed window neither animates nor keeps its timers running.
    FadeIn->OnSetEnabled(false);
    FadeOut->OnSetEnabled(false);
    if (Animating_) {
        Animating_ = false;
        MainApp::Facade().StopAnimation();
    }
    WidgetClass::Close();
}

Kit::XObject* ScreenSaverWindow::HandleKeyDown(Core::KeyEvent&)
{
    ::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    // IsPreview starts as true, so the opener must clear it to leave by ExitScreenSaver.
    if (!IsPreview && owner)
        owner->ExitScreenSaver();
    else
        EnterPrevState();
    return this;
}

void ScreenSaverWindow::MoveSlot0(Kit::XObject*)
{
    if (FadingOut) {
        FadingOut = false;
        FadeOut->OnSetEnabled(false);
        FadeIn->OnSetEnabled(true);
        Logo->OnSetOpacity(0);
        const Kit::Point size = Logo->OnGetSize();
        // The maximum keeps the divisor above zero: a logo as wide as the screen gets x 0, and
        // with 600 pixels to spare x lies in 0 to 599.
        const int32_t x = std::rand() % std::max(1, Core::Root::ScreenWidth - size.X);
        const int32_t y = std::rand() % std::max(1, Core::Root::ScreenHeight - size.Y);
        Logo->OnSetOrigin({x, y});
        return;
    }
    FadingOut = true;
    FadeOut->OnSetEnabled(true);
    FadeIn->OnSetEnabled(false);
    Logo->OnSetOpacity(255);
}

}  // namespace NonMenuSystem
