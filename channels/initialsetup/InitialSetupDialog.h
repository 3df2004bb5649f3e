#pragma once

#include <cstdint>

#include "core/primitives/KeyRoutingForm.h"
#include "core/subsystem/SubSystemClass.h"
#include "kit/runtime/Kit.h"
#include "kit/views/Border.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"

namespace InitialSetup {

// The base of the first-time setup pages. A page knows its step number and,
// through PrevState and NextState, the pages before and after it; it does not
// open them itself. It signals what the viewer asks for and the wizard
// (MainApp::InitialSetup, the owner) acts: OK steps forward, BACK steps back.
// A page never times out.
class InitialSetupDialog : public Primitives::KeyRoutingForm {
    KIT_CLASS(InitialSetup, InitialSetupDialog, Primitives::KeyRoutingForm)
public:
    static constexpr int32_t Width = 600;
    static constexpr int32_t Height = 220;

    InitialSetupDialog();

    // OK signals OnStepForward, BACK OnStepBackward (sender: the page); the
    // arrows move the focus among the page's controls.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // The base's initialisation, then the texts.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void OnSetBounds(Kit::Rect bounds) override;
    // The texts follow the menu language.
    void ReInit() override;

    int32_t OnGetStep() { return Step_; }

    // The wizard that opened the page.
    Kit::Ref<SubSystem::SubSystemClass> Owner {this};
    Kit::Slot OnStepForward {this};
    Kit::Slot OnStepBackward {this};
    Kit::Slot OnAbortSetup {this};
    Kit::Slot OnSetupDone {this};

protected:
    // For the pages' constructors: the step number (its window id follows
    // from it) and the caption in the three menu languages.
    void SetStep(int32_t step);
    void SetCaption(Kit::LangText caption);

    Kit::Ref<Views::Rectangle> Background {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Border> Outline {this, Kit::New<Views::Border>()};
    Kit::Ref<Views::Text> Caption {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> Hint {this, Kit::New<Views::Text>()};

private:
    void UpdateTexts();

    int32_t Step_ = 0;
    Kit::LangText CaptionText_;
};

}  // namespace InitialSetup
