/*
 * Runs the setup wizard as a state machine whose states are page classes. Initialize picks the
 * first page from the stored step; afterwards a page signals StepForward or StepBackward, the
 * handler reads the class the page names, and OpenPage wraps it in a state for ChangeState, which
 * wires and opens the form. A page without a next class leads to SetupDone. Both ends of setup set
 * the step first and then signal OnCompleteSetup.
 */
#include "channels/initialsetup/InitialSetup.h"

#include "channels/initialsetup/DaylightSavingDialog.h"
#include "channels/initialsetup/InitialSetupDialog.h"
#include "channels/initialsetup/InitialSetupHelpBar.h"
#include "channels/initialsetup/LanguageDialog.h"
#include "channels/initialsetup/TimeZoneDialog.h"
#include "channels/initialsetup/TunerSelectDialog.h"
#include "core/persistent/PersistentData.h"
#include "core/primitives/KeyRoutingForm.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/WidgetManager.h"
#include "facade/utility/WrapperUtility.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/Root.h"
#include "nonmenu/system/WidgetClass.h"
#include "resources/winids/WinIDs.h"

namespace MainApp {

namespace {

constexpr const char* SetupStepKey = "SetupStep";

}  // namespace

InitialSetup::InitialSetup()
{
    // The array starts out zeroed, so entries 4 to 9, for steps 5 to 10, stay null.
    StepPages[0] = &::InitialSetup::LanguageDialog::ClassOf();
    StepPages[1] = &::InitialSetup::TimeZoneDialog::ClassOf();
    StepPages[2] = &::InitialSetup::DaylightSavingDialog::ClassOf();
    StepPages[3] = &::InitialSetup::TunerSelectDialog::ClassOf();
}

void InitialSetup::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    SubSystemClass::Initialize(parameter);
    Kit::Point size {Core::Root::ScreenWidth, Core::Root::ScreenHeight};
    if (Core::Group* parent = OnGetParent())
        size = parent->OnGetSize();
    OnSetBounds({0, 0, size.X, size.Y});

    SetupStep_ = MainApp::PersistentData.Get()->GetInteger(SetupStepKey);
    // Steps past the pages of their own (and a missing or broken key) start
    // the wizard from its first page.
    const Kit::Class* page = SetupStep_ <= INITIAL_SETUP_DONE ? StepPage(SetupStep_) : nullptr;
    // A stored 3 opens StepPages[2], while 0, 7 and 9 give null and fall back to the language
    // page.
    OpenPage(page ? page : StepPages[0]);
}

// The loop counts down so that a form leaving the child list as it closes does not shift those
// still to be visited.
void InitialSetup::Close()
{
    // A page left registered would count as a setup screen on display.
    for (int32_t index = ChildCount() - 1; index >= 0; --index)
        if (auto* form = Kit::Cast<Primitives::KeyRoutingForm>(ChildAt(index)))
            form->Close();
    SubSystemClass::Close();
}

const Kit::Class* InitialSetup::StepPage(int32_t step)
{
    return step >= 1 && step <= StepPageCount ? StepPages[step - 1] : nullptr;
}

Primitives::KeyRoutingForm* InitialSetup::ChangeState(SubSystem::State* state)
{
    Kit::NoCollection holding;
    auto* form = FormOfState(state);
    if (!form)
        return nullptr;
    // The wizard opens only its own forms and passes nothing on.
    if (!IsOwnForm(form))
        return form;
    auto* parameter = Kit::New<Primitives::KeyRoutingParameter>(this, state->Data);

    if (auto* page = Kit::Cast<::InitialSetup::InitialSetupDialog>(form)) {
        // Must come before Initialize, because pages read the wizard's fields there.
        page->InitialSetup = this;
        page->Initialize(parameter);
        // The size is read after Initialize and the origin is set before Open, so the page is
        // already centred when it opens.
        const Kit::Point size = page->OnGetSize();
        page->OnSetOrigin(
            ::Wrapper::GetCenterPosition(Core::Root::ScreenWidth, Core::Root::ScreenHeight, size.X, size.Y));
        page->OnNextStep = Kit::SlotOf(this, &InitialSetup::StepForward);
        page->OnPrevStep = Kit::SlotOf(this, &InitialSetup::StepBackward);
        page->OnAbortSetup = Kit::SlotOf(this, &InitialSetup::AbortSetup);
        page->OnCompleteSetup = Kit::SlotOf(this, &InitialSetup::SetupDone);
        // Opening a page closes the page it replaces (they share a layer).
        page->Open();
        OnSetFocus(page);
        // The wizard's step follows the page's own number, which is 1 unless the page sets
        // another.
        OnSetSetupStep(page->OnGetSetupStep());
    } else if (auto* widget = Kit::Cast<NonMenuSystem::WidgetClass>(form)) {
        widget->Initialize(parameter);
        NonMenuSystem::WidgetClass::PlaceWidget(widget);
        widget->Open();
        // A widget that does not ask for the focus leaves it where it was, normally on the page.
        if (widget->OnGetFocusOnOpen())
            OnSetFocus(widget);
    }
    return form;
}

Primitives::KeyRoutingForm* InitialSetup::OpenPage(const Kit::Class* pageClass)
{
    Kit::NoCollection holding;
    return ChangeState(Kit::New<SubSystem::State>(pageClass));
}

// Naming no next class is how a page finishes setup, and EXIT uses the same path. A sender that is
// not a page ends setup too.
void InitialSetup::StepForward(Kit::XObject* sender)
{
    auto* page = Kit::Cast<::InitialSetup::InitialSetupDialog>(sender);
    if (page && page->OnGetNextState())
        OpenPage(page->OnGetNextState());
    else
        SetupDone();
}

// Without a previous class the call does nothing; the language page, for one, names none.
void InitialSetup::StepBackward(Kit::XObject* sender)
{
    auto* page = Kit::Cast<::InitialSetup::InitialSetupDialog>(sender);
    if (page && page->OnGetPrevState())
        OpenPage(page->OnGetPrevState());
}

void InitialSetup::AbortSetup(Kit::XObject*)
{
    // The step returns to 1 in memory alone and the settings file is left as it is. A listener of
    // OnCompleteSetup can tell the two endings apart by the step: 1 here, 9 after SetupDone.
    OnSetSetupStep(INITIAL_SETUP_START);
    Kit::Signal(OnCompleteSetup, this);
}

void InitialSetup::SetupDone(Kit::XObject*)
{
    OnSetSetupStep(INITIAL_SETUP_DONE);
    MainApp::Facade().SetExtOutputMute(false);
    Kit::Signal(OnCompleteSetup, this);
}

void InitialSetup::OnSetSetupStep(int32_t step)
{
    SetupStep_ = step;
    if (step != INITIAL_SETUP_DONE)
        return;
    PersistentData::PersistentData* store = MainApp::PersistentData.Get();
    if (store->GetInteger(SetupStepKey) == INITIAL_SETUP_DONE)
        return;
    // A non-zero answer means the write failed. SetupStep_ is 9 even so, and SetupDone still
    // signals the end of setup.
    if (store->PutInteger(SetupStepKey, INITIAL_SETUP_DONE) != 0) {
        // The old backup stays the good copy; the next completion tries again.
        Kit::Trace("The completed setup could not be stored");
        return;
    }
    store->Backup();
}

void InitialSetup::UpdateHelp(int32_t mask, const Kit::String& text)
{
    Kit::NoCollection holding;
    // A form with this window id that is not the wizard's own kind of bar casts to null, and a new
    // bar is then opened through ChangeState.
    auto* bar = Kit::Cast<::InitialSetup::HelpBar>(MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_HelpBar));
    if (!bar)
        bar = Kit::Cast<::InitialSetup::HelpBar>(
            ChangeState(Kit::New<SubSystem::State>(&::InitialSetup::HelpBar::ClassOf())));
    if (!bar)
        return;
    bar->OnSetHelpButtonMask(static_cast<uint32_t>(mask));
    bar->OnSetHelpStringList(text);
    bar->UpdateHelp();
}

void InitialSetup::ClearHelpBar()
{
    if (Primitives::KeyRoutingForm* bar = MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_HelpBar))
        bar->Close();
}

}  // namespace MainApp
