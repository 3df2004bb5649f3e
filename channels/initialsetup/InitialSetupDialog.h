#pragma once

#include <cstdint>

#include "channels/initialsetup/SetupPageLayout.h"
#include "core/primitives/KeyRoutingForm.h"
#include "core/subsystem/SubSystemClass.h"
#include "kit/runtime/Kit.h"
#include "kit/runtime/RefList.h"
#include "kit/views/Frame.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Text.h"

namespace MainApp {
class InitialSetup;
}

namespace InitialSetup {

// The base of the first-time setup pages: a framed page with a title, a
// divider under it and an info text, owned by the setup subsystem
// (MainApp::InitialSetup), which opens the pages one at a time. A page names
// the pages before and after it in PrevState and NextState but opens none
// itself: it signals OnNextStep or OnPrevStep and the subsystem acts. Every
// page has the window id WIN_ID_OutOfBox and layer 2, so a new page replaces
// the one before, and never times out.
class InitialSetupDialog : public Primitives::KeyRoutingForm {
    KIT_CLASS(InitialSetup, InitialSetupDialog, Primitives::KeyRoutingForm)
public:
    static constexpr int32_t DefaultFrameWidth = 34;

    InitialSetupDialog();

    // Every key-down is consumed: OK steps forward (when the focused control
    // did not take it), BACK back, the arrows move the focus to the nearest
    // control that way; ESCAPE and EXIT end the setup only from a page whose
    // SetupStep is above 4. Key-ups go to the form base.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // A change of size posts a Refresh.
    void OnSetBounds(Kit::Rect bounds) override;
    // Lays the background, title, divider and info out inside the frame.
    void Refresh() override;
    // The texts follow the menu language.
    void ReInit() override;

    // Signals OnNextStep with the page as sender; pages store the viewer's
    // choice first.
    virtual void NextStep(Kit::XObject* sender);
    // Signals OnPrevStep with the page as sender.
    void PrevStep(Kit::XObject* sender = nullptr);
    // Shows the help of the focused option row, button or check box in the
    // wizard's help bar, when the page lies in the setup subsystem.
    virtual void DoFocus(Kit::XObject* sender);

    Kit::String OnGetTitle() { return Title_; }
    void OnSetTitle(Kit::String title);
    Kit::String OnGetInfo() { return Info_; }
    virtual void OnSetInfo(Kit::String info);
    int32_t OnGetSetupStep() { return SetupStep_; }
    void OnSetSetupStep(int32_t step) { SetupStep_ = step; }
    int32_t OnGetFrameWidth() { return FrameWidth_; }
    // Each call changes the page's width and height by 2 x width - 68 and
    // posts a Refresh; the pages set 0.
    void OnSetFrameWidth(int32_t width);

    // The setup subsystem that opened the page, set before Initialize.
    MainApp::InitialSetup* Wizard();

    Kit::Ref<Views::Frame> Background {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Frame> Divider {this, Kit::New<Views::Frame>()};
    Kit::Slot OnAbortSetup {this};
    Kit::Slot OnNextStep {this};
    Kit::Slot OnCompleteSetup {this};
    Kit::Ref<Views::Text> TitleText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::MultilineText> InfoText {this, Kit::New<Views::MultilineText>()};
    Kit::Slot OnPrevStep {this};
    Kit::Ref<SubSystem::SubSystemClass> InitialSetup {this};
    // The page's own controls and labels, in the order of its layout.
    Kit::RefList<Core::View> Controls {this};

protected:
    // For the pages' constructors: builds the layout's controls (buttons and
    // check boxes activate NextStep), sets the bounds, the texts and the
    // first focus, then FrameWidth 0.
    void Build(const PageLayout& layout);
    // Applies the layout's texts in the menu language now set.
    void ApplyTexts();
    // The control at `index` of the layout, as a control.
    Forms::Ctrl* ControlAt(int32_t index);

    const PageLayout* Layout_ = nullptr;

private:
    void RefreshSlot(Kit::XObject* sender);

    Kit::String Title_ = "Title";
    Kit::String Info_;
    int32_t SetupStep_ = 1;
    int32_t FrameWidth_ = DefaultFrameWidth;
};

}  // namespace InitialSetup
