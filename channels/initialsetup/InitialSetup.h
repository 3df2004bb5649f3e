#pragma once

#include <cstdint>

#include "core/subsystem/SubSystemClass.h"
#include "kit/runtime/Kit.h"

namespace MainApp {

// The first-time setup wizard: the subsystem that runs in place of the
// normal-TV group until setup is complete. It opens the wizard pages (forms
// derived from InitialSetup::InitialSetupDialog) one at a time, follows each
// page's forward and backward classes, keeps the current step, and signals
// OnCompleteSetup when setup ends, done or aborted.
//
// Only the end of setup is made permanent: the step 9 is written to the
// settings file (with its backup copy) by the SetupStep setter, once; the
// steps on the way are not stored, so a set switched off in the middle of
// setup starts again from the step it had stored before.
class InitialSetup : public SubSystem::SubSystemClass {
    KIT_CLASS(MainApp, InitialSetup, SubSystem::SubSystemClass)
public:
    static constexpr int32_t INITIAL_SETUP_START = 1;
    static constexpr int32_t INITIAL_SETUP_ABORTABLE = 5;
    static constexpr int32_t INITIAL_SETUP_DONE = 9;
    // Entries of the step page table: steps 1 to 10.
    static constexpr int32_t StepPageCount = 10;

    InitialSetup();

    // Group initialisation over the parent's whole area; reads the stored
    // "SetupStep" and opens the page of that step, or the language page
    // when the step has no page.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Closes the wizard's open page and help bar, then the group.
    void Close() override;
    // Opens a wizard page or a widget (the help bar) of this subsystem; a form of
    // another subsystem is answered untouched (neither opened nor passed on).
    Primitives::KeyRoutingForm* ChangeState(SubSystem::State* state) override;

    // The actions the pages signal (sender: the page).
    void StepForward(Kit::XObject* sender);
    void StepBackward(Kit::XObject* sender);
    void AbortSetup(Kit::XObject* sender = nullptr);
    void SetupDone(Kit::XObject* sender = nullptr);

    // Shows the wizard's help bar (opening it when needed) with one icon and
    // label per set bit of mask, the labels taken in order from text.
    void UpdateHelp(int32_t mask, const Kit::String& text);
    // Closes the wizard's help bar when it is open.
    void ClearHelpBar();

    int32_t OnGetSetupStep() { return SetupStep_; }
    // Stores the step; 9 is also written to the settings file, with the
    // backup copy, unless the file already holds 9.
    void OnSetSetupStep(int32_t step);

    // The page class that opens at a step (1 to 10), or null.
    const Kit::Class* StepPage(int32_t step);

    // Signalled (sender: this subsystem) when setup ends, done or aborted.
    Kit::Slot OnCompleteSetup {this};

    // The page class for each step, entry step - 1; null where the step has
    // no page of its own.
    const Kit::Class* StepPages[StepPageCount] = {};

    // The viewer's tuner choices on the way to the channel scan: both tuners
    // or one, and each tuner's medium (0 antenna, 1 cable). Written by the
    // setup pages, read by the scan.
    bool ScanBothTuners = false;
    int32_t Tuner1Medium = 0;
    int32_t Tuner2Medium = 0;

private:
    Primitives::KeyRoutingForm* OpenPage(const Kit::Class* pageClass);

    int32_t SetupStep_ = INITIAL_SETUP_START;
};

}  // namespace MainApp
