/*
 * Runs the decisions between the steps into 3D. Opening the wizard runs Initialize, which calls
 * CheckNextState; that compares the previous widget's class with the known steps, reads the
 * settings and the shared 3D state, and names a successor through GoTo. The change itself is
 * posted, so EnterNextState closes the wizard and hands the successor to the non-menu system only
 * later. Each finished step brings up the wizard again, so progress is kept in PrevState, the
 * settings and the 3D state, not in the wizard.
 */
#include "menus/threed/ThreeDStart.h"

#include "menus/threed/ThreeDChoosers.h"
#include "menus/threed/ThreeDNotices.h"
#include "menus/threed/ThreeDState.h"

#include "core/agent/MessageAgent.h"
#include "core/persistent/PersistentData.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "menus/threed/ThreeDMenu.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/EnterPinDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "resources/bitmaps/ThreeDBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace ThreeD {

namespace {

using MainApp::Settings;
using RuziRiv::Setup3D;

// Tells every receiver (the media players among them) that the picture is
// now in 3D.
void Announce3DStarted()
{
    // Holds off collection while the new message is reachable only through the argument of this
    // call.
    Kit::NoCollection holding;
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_3D_STARTED, nullptr, 1),
                                          nullptr);
}

}  // namespace

// ---------------------------------------------------------------------------
// Start3DWizard

Start3DWizard::Start3DWizard()
{
    OnSetWinID(WinIDs::WIN_ID_3D_Dialog);
    OnSetBounds({0, 0, 1, 1});
    Background->OnSetColor(0);
    Background->OnSetVisible(false);
    FrameImage->OnSetVisible(false);
    OnSetTimeOutValue(0);
    OnTimeOut = Kit::SlotValue {};
}

void Start3DWizard::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // The time-out is cleared again after the base class has run, so that nothing it sets can end
    // the wizard before its posted step. NextStateValue returns to 0 because only the message-bar,
    // confirmation and PIN branches assign it.
    NonMenuSystem::WidgetClass::Initialize(parameter);
    OnSetTimeOutValue(0);
    OnTimeOut = Kit::SlotValue {};
    NextStateValue = 0;
    CheckNextState();
}

void Start3DWizard::GoTo(const Kit::Class* next)
{
    // Also without a next step: the wizard is opened only after its
    // Initialize decided, so it closes itself once the event is over.
    OnSetNextState(next);
    Kit::PostSignal(Kit::SlotOf(this, &Start3DWizard::EnterNextStateSlot), this);
}

void Start3DWizard::EnterNextStateSlot(Kit::XObject*)
{
    EnterNextState();
}

// ApplyAtIdle only queues the work, so this returns before the 3D state has been applied.
void Start3DWizard::Start3DNow()
{
    ApplyAtIdle();
    Announce3DStarted();
    ClearAll();
}

// The branches run from the last step back to the first, and each one that decides returns at
// once. Example: coming from SelectMode_Button with a supported format, no remaining lock time, no
// information due, no timer and ThreeDLock 1, it opens the PIN dialog. Coming back from there with
// no format selected, it opens SelectFormat, and after that StartMessage or DisplayMode.
void Start3DWizard::CheckNextState()
{
    RuziRiv::Wrapper& settings = Settings();
    Setup3D& state = State3D();
    const Kit::Class* came = OnGetPrevState();
    const bool fromChooser = Is(came, SelectMode_Flag::ClassOf()) || Is(came, SelectMode_Button::ClassOf());
    const bool fromMessage = Is(came, NonMenuSystem::DirectMessageBar::ClassOf());
    const bool fromInfo = Is(came, ImportantInfoDialog::ClassOf());
    const bool fromPin = Is(came, NonMenuSystem::EnterPinDialog::ClassOf());

    if (Is(came, ThreeD::SelectFormat::ClassOf())) {
        // The format step can also end without a 3D picture, so receivers are told only when the
        // state really is a 3D display.
        if (Setup3D::Is3DDisplay(state.State))
            Announce3DStarted();
        if (settings.OnGetThreeDStartMessage() == 1) {
            GoTo(&StartMessage::ClassOf());
        } else {
            ClearAll();
            GoTo(&DisplayMode::ClassOf());
        }
        return;
    }
    if (Is(came, StartMessage::ClassOf())) {
        ClearAll();
        GoTo(nullptr);
        return;
    }
    // An origin that is not one of the known steps, null included, closes the wizard without a
    // successor.
    if (!fromChooser && !fromMessage && !fromInfo && !fromPin) {
        GoTo(nullptr);
        return;
    }

    // After a chooser: a signal the set cannot show in 3D ends here.
    if (fromChooser && !Setup3D::IsFormatSupported(state.Format)) {
        state.State = Setup3D::StateUnsupported;
        NextStateValue = NonMenuSystem::DirectMsgType3DUnsupport;
        GoTo(&NonMenuSystem::DirectMessageBar::ClassOf());
        return;
    }
    // The first steps: the important information, or straight into 3D while
    // the viewing-time lock still runs.
    if (fromChooser || fromMessage) {
        if (settings.OnGetRemain3DTime() >= 1) {
            // A remaining time of 1 or more skips the information, the question and the PIN.
            // SelectMode_Flag starts 3D even with no format selected; the other origins go through
            // the format chooser first.
            if (!Is(came, SelectMode_Flag::ClassOf()) && !state.IsFormatSelected()) {
                GoTo(&ThreeD::SelectFormat::ClassOf());
            } else {
                Start3DNow();
                GoTo(&DisplayMode::ClassOf());
            }
            return;
        }
        PersistentData::PersistentData& store = *MainApp::PersistentData.Get();
        // Either the setting or a non-empty stored marker brings up the information. The marker is
        // removed before the dialog opens, so it forces the dialog once and later passes depend on
        // the setting alone.
        if (settings.OnGetThreeD_DisplayInfo() == 1 || !store.GetString("ThreeD_First").IsEmpty()) {
            store.RemoveString("ThreeD_First");
            GoTo(&ImportantInfoDialog::ClassOf());
            return;
        }
    }
    // The viewing-time question, then the 3D PIN.
    if (!fromPin) {
        if (settings.OnGetRemain3DTime() < 1 && settings.OnGetThreeD_EnableTimer() != 0 &&
            settings.OnGetRemain3DContinualTime() > 0) {
            // Setting the time to -1 makes the condition above false on the next pass, so the
            // question is not repeated: 30 passes the test for more than 0, -1 does not.
            settings.OnSetRemain3DContinualTime(-1);
            NextStateValue = NonMenuSystem::ConfirmType3DTimerExpire;
            GoTo(&NonMenuSystem::ConfirmMultiOptionDialog::ClassOf());
            return;
        }
        if (settings.OnGetThreeDLock() == 1) {
            NextStateValue = NonMenuSystem::EnterPinType3DUnlock;
            GoTo(&NonMenuSystem::EnterPinDialog::ClassOf());
            return;
        }
    }
    // Into 3D: the lock timer, then the format (chosen now, or applied at
    // idle when the signal already says it).
    if (settings.OnGetThreeD_EnableTimer() != 0)
        settings.Start3DLockTimer();
    if (state.IsFormatSelected()) {
        // Pretends that the format chooser has just closed, so that the CheckNextState call in
        // PostCheckState takes the first branch. PrevState has to be set before that call, or the
        // PIN branch would run again.
        OnSetPrevState(&ThreeD::SelectFormat::ClassOf());
        Kit::IdleSignal(Kit::SlotOf(this, &Start3DWizard::PostCheckState), this);
        return;
    }
    GoTo(&ThreeD::SelectFormat::ClassOf());
}

void Start3DWizard::PostCheckState(Kit::XObject*)
{
    // The state is applied first because the decision that follows reads state.State to see
    // whether a 3D display is on.
    State3D().ApplyState();
    CheckNextState();
}

void Start3DWizard::EnterNextState()
{
    // Close comes before the successor is opened, and the wizard's own fields are still read after
    // it; holding off collection keeps the wizard and the two new objects alive until ChangeState
    // has them.
    Kit::NoCollection holding;
    Close();
    const Kit::Class* next = OnGetNextState();
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!next || !owner)
        return;
    auto* step = Kit::New<SubSystem::State>(
        next, Kit::New<RuziRiv::UserRefInt>(NextStateValue, Constants::MSG_FROM_NONMENUSYSTEM));
    owner->ChangeState(step);
}

}  // namespace ThreeD
