/*
 * Drives the icon animation of a main menu item from its focus. Gaining the focus starts the
 * frames, and either losing it or the icon's own OnFinished signal leads to StopAnimation. Both
 * paths share Stopped_, which keeps the calls to the facade's StartAnimation and StopAnimation in
 * pairs.
 */
#include "menus/classic/ClassicMainMenuItem.h"

#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/views/Align.h"

namespace MenuSystem {

ClassicMainMenuItem::ClassicMainMenuItem()
{
    OnSetBounds({0, 0, 100, 70});
    OnSetIsDefault(true);
    Caption->OnSetVisible(false);
    IconImage->OnSetBounds({10, 10, 100, 100});
    IconImage->OnSetAlignH(Views::AlignCenter);
    IconImage->OnSetAlignV(Views::AlignMiddle);
    IconImage->OnSetFrameDelay(FrameDelay);
    IconImage->OnFinished = Kit::SlotOf(this, &ClassicMainMenuItem::StopAnimation);
}

Kit::XObject* ClassicMainMenuItem::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_RIGHT && OnActivate) {
        Kit::Signal(OnActivate, this);
        return this;
    }
    return IconButton::HandleKeyDown(key);
}

void ClassicMainMenuItem::HandleFocus(bool focused)
{
    IconButton::HandleFocus(focused);
    if (focused)
        StartAnimation();
    else if (!Stopped_)
        StopAnimation();
}

void ClassicMainMenuItem::StartAnimation()
{
    IconImage->OnSetFrameNumber(0);
    IconImage->OnSetEndless(false);
    IconImage->OnSetAnimated(true);
    // Only a resting icon is reported to the facade. Gaining the focus again during play restarts
    // the frames but does not count a second time.
    if (Stopped_) {
        Stopped_ = false;
        MainApp::Facade().StartAnimation();
    }
}

void ClassicMainMenuItem::StopAnimation(Kit::XObject*)
{
    IconImage->OnSetAnimated(false);
    IconImage->OnSetFrameNumber(RestFrame);
    // The end of play and the loss of focus can both arrive for one run; only the first may report
    // the stop, or the counter would drop twice.
    if (Stopped_)
        return;
    Stopped_ = true;
    MainApp::Facade().StopAnimation();
}

void ClassicMainMenuItem::RefreshCtrlState(uint16_t state)
{
    IconButton::RefreshCtrlState(state);
    // A playing icon runs on to its rest frame by itself.
    if (!Stopped_)
        return;
    if (state == Forms::CtrlStateDisabled || state == Forms::CtrlStateNonfocused)
        IconImage->OnSetFrameNumber(0);
    else
        IconImage->OnSetFrameNumber(RestFrame);
}

}  // namespace MenuSystem
