#pragma once

#include "kit/views/Border.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Text.h"
#include "nonmenu/system/WidgetClass.h"

#include <cstdint>

namespace Network {

// The base of the menu-opened wireless setup pages: a framed box with a
// caption line, an information text and its own help-bar entries. On top of
// the widget base it keeps a busy state that drives the non-menu system's
// waiting circle (ShowWaiting), can ask "Do you want to cancel?" while busy
// (PromptCancel), stops its operation and hands a standby on while it is
// modal, and passes its caption to the page it opens.
class NetworkWidgetClass : public NonMenuSystem::WidgetClass {
    KIT_CLASS(Network, NetworkWidgetClass, NonMenuSystem::WidgetClass)
public:
    // The ShowWaiting states: never set, circle removed, busy, circle hidden.
    static constexpr int32_t WaitingNotSet = -1;
    static constexpr int32_t WaitingRemoved = 0;
    static constexpr int32_t WaitingBusy = 1;
    static constexpr int32_t WaitingHidden = 2;

    NetworkWidgetClass();

    // Every key-down is taken and restarts the time-out: OK goes on unless
    // busy; escape, exit and back cancel a busy operation first (or ask
    // when PromptCancel); up and down move between the controls. A standby
    // reaching a modal page stops its operation and goes to the power state
    // machine.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // The time-out runs only while the page has the focus.
    void HandleFocus(bool focused) override;
    // The widget's Initialize, then the page's help bar.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The caption line, the frame and the information text follow the size.
    void Refresh() override;
    // Keeps the time-out the page chose.
    void OnSetMenuTriggered(bool value) override;
    // Closes, then opens NextState with the origin tag and this page's
    // caption as the text of its RuziRiv::UserRefInt.
    void EnterNextState() override;
    // Stops what the page runs; the base removes the circle and closes.
    virtual void DoCancel();

    // Hides the page and asks "Do you want to cancel?" over it.
    void CheckCancel();
    // Shows the page again after the question, with its circle, help and
    // the focus.
    void UndoCancel();
    // The owning subsystem's help bar shows HelpMask and HelpString.
    void ShowHelp();

    Kit::String OnGetCaption() { return Caption; }
    void OnSetCaption(Kit::String text);
    Kit::String OnGetInfo() { return Info; }
    void OnSetInfo(Kit::String text);
    int32_t OnGetShowWaiting() { return ShowWaiting; }
    // Stores the state; 0, 1 and 2 also remove, show or hide the circle.
    void OnSetShowWaiting(int32_t value);
    bool OnGetPromptCancel() { return PromptCancel; }
    void OnSetPromptCancel(bool value) { PromptCancel = value; }

    // Slot forms of the steps, for time-outs and controls.
    void EnterNextStateSlot(Kit::XObject* sender);
    void EnterPrevStateSlot(Kit::XObject* sender);
    void DoCancelSlot(Kit::XObject* sender);
    void UndoCancelSlot(Kit::XObject* sender);
    void ClearAllOnTimeOut(Kit::XObject* sender);

    bool PromptCancel = false;
    Kit::Ref<Views::Border> Frame {this, Kit::New<Views::Border>()};
    Kit::Ref<Views::Text> CaptionView {this, Kit::New<Views::Text>()};
    Kit::String Caption;
    Kit::String HelpString;
    int32_t HelpMask = 0;
    Kit::String Info;
    Kit::Ref<Views::MultilineText> InfoView {this, Kit::New<Views::MultilineText>()};
    int32_t ShowWaiting = WaitingNotSet;
};

// The text of a RuziRiv::UserRefInt payload; empty without one.
Kit::String PayloadText(Primitives::KeyRoutingParameter* parameter);
// A form class by its name ("Network::EasySetupMenu"); null while no such
// class is registered, so that a page names a menu not built yet.
const Kit::Class* ClassNamed(const char* name);

}  // namespace Network
