#pragma once

#include <cstdint>

#include "core/agent/MessageReceiver.h"
#include "kit/forms/Form.h"
#include "kit/runtime/Kit.h"

namespace Primitives {

class KeyRoutingParameter;

// The base of every dialog, banner, bar and menu page: a form that is opened
// into a parent group, may be modal, and closes itself (or does whatever its
// OnTimeOut slot says) when its time-out expires.
//
// Life cycle: the constructor of a subclass sets WinID, Layer, SubSystemClass,
// the time-out and the slots; Initialize takes the parent and the payload;
// Open shows the form (the owning subsystem registers it in the widget
// registry) and starts the time-out; Close stops the time-out and removes the
// form. A closed form may be initialised and opened again.
//
// Keys arrive through HandleKeyDown (null: not handled, the key goes on to the
// owners), messages of the message agent through HandleMessage once the form
// has registered there.
class KeyRoutingForm : public Forms::Form, public Agent::MessageReceiver {
    KIT_CLASS(Primitives, KeyRoutingForm, Forms::Form)
public:
    static constexpr int32_t DefaultTimeOut = 10000;

    KeyRoutingForm();

    // Takes the parent from the parameter (nothing when it is null).
    // Subclasses call it first and then read the parameter's Data.
    virtual void Initialize(KeyRoutingParameter* parameter);
    // Redraws from the form's data; the base does nothing.
    virtual void Refresh();
    // Adds the form on top of Parent, makes it modal when IsModal and starts
    // the time-out. Without a parent nothing happens.
    virtual void Open();
    // Stops the time-out, ends the modality and removes the form from Parent;
    // nothing when the form is not Parent's child (never opened, or closed).
    virtual void Close();
    // The base handles no key (the form's arrow-key focus moves are off).
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The base ignores every message.
    void HandleMessage(Structures::Message* message) override;
    // Runs when the time-out expires: signals OnTimeOut with the form as sender.
    virtual void TimeOutSlot(Kit::XObject* sender);

    // Starts (with the full TimeOutValue) or stops the time-out when its state
    // differs from `on`. A TimeOutValue of 0 or less never expires.
    void SetTimeout(bool on);
    // Counts the full TimeOutValue again when the time-out runs; nothing when
    // it is stopped. A slot method, so that rows and lists can call it.
    void ResetTimeout(Kit::XObject* sender = nullptr);
    bool IsTimeoutRunning();

    // Milliseconds from Open (or the last restart) to the time-out. A running
    // countdown keeps its course until it is restarted.
    int32_t OnGetTimeOutValue() { return TimeOutValue_; }
    void OnSetTimeOutValue(int32_t value);

    bool OnGetPreemptiveFocus() { return PreemptiveFocus_; }
    void OnSetPreemptiveFocus(bool value) { PreemptiveFocus_ = value; }
    bool OnGetFocusOnOpen() { return FocusOnOpen_; }
    void OnSetFocusOnOpen(bool value) { FocusOnOpen_ = value; }
    bool OnGetIsModal() { return IsModal_; }
    void OnSetIsModal(bool value) { IsModal_ = value; }
    int32_t OnGetWinID() { return WinID_; }
    void OnSetWinID(int32_t value) { WinID_ = value; }
    int32_t OnGetLayer() { return Layer_; }
    void OnSetLayer(int32_t value) { Layer_ = value; }
    Core::Group* OnGetParent() { return Parent_; }
    void OnSetParent(Core::Group* value) { Parent_ = value; }
    const Kit::Class* OnGetPrevState() { return PrevState_; }
    void OnSetPrevState(const Kit::Class* value) { PrevState_ = value; }
    const Kit::Class* OnGetNextState() { return NextState_; }
    void OnSetNextState(const Kit::Class* value) { NextState_ = value; }
    const Kit::Class* OnGetSubSystemClass() { return SubSystemClass_; }
    void OnSetSubSystemClass(const Kit::Class* value) { SubSystemClass_ = value; }

    // True while the form is a child of its parent (opened and not closed).
    bool IsOpen();

    // Whether the form takes keys now that it shows, so that the keys belong
    // to it when it is the top form on the screen: one that takes the focus
    // when it opens (a dialog, a menu page, a bar) does; one that does not (a
    // sub-menu shown beside its row before the viewer enters it) does once
    // its parent gives it the focus; a strip that only tells (the help bar)
    // never does.
    virtual bool TakesKeys();

    // A pane or notice laid over its parent's views for a while: while it is
    // open, the parent's views drawn before it that it covers only in part
    // (a row, a button, a text: what would show half from under it) are
    // hidden, and Close shows them again. Set before Open.
    bool OnGetHidesCutViews() { return HidesCutViews_; }
    void OnSetHidesCutViews(bool value) { HidesCutViews_ = value; }
    // Hides what the open pane cuts now and shows again what it no longer
    // cuts (Open and Close do this, as does the screen update for every pane
    // under `root`, since screens open and close beneath a pane that stays).
    void UpdateCutViews();
    static void UpdateCutViews(Core::Group* root);
    // The views the open pane hides now.
    const Kit::RefList<Core::View>& GetCutViews() { return CutViews_; }

    // Signalled with the form as sender when the time-out expires; empty:
    // the form stays open.
    Kit::Slot OnTimeOut {this};

private:
    bool PreemptiveFocus_ = false;
    bool FocusOnOpen_ = true;
    bool IsModal_ = false;
    bool HidesCutViews_ = false;
    // The views Open hid, which Close shows again.
    Kit::RefList<Core::View> CutViews_ {this};
    Kit::Ref<Core::Timer> TimeOutTimer_ {this};
    int32_t TimeOutValue_ = DefaultTimeOut;
    int32_t WinID_ = 0;
    int32_t Layer_ = 0;
    Kit::Ref<Core::Group> Parent_ {this};
    const Kit::Class* PrevState_ = nullptr;
    const Kit::Class* NextState_ = nullptr;
    const Kit::Class* SubSystemClass_ = nullptr;
};

}  // namespace Primitives
