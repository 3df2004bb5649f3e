#pragma once

#include "core/primitives/KeyRoutingForm.h"
#include "kit/runtime/Kit.h"
#include "kit/views/Frame.h"
#include "kit/views/Rectangle.h"
#include "nonmenu/system/NonMenuSystem.h"

#include <cstdint>

namespace NonMenuSystem {

// The base of every non-menu screen element, and of many dialogs of the other
// subsystems: the time-out (whose expiry clears the whole UI), the layer,
// where the widget was opened from, the escape, exit and back keys, and the
// steps to the next or previous screen.
//
// The non-menu subsystem opens a widget through its ChangeState: it sets the
// widget's NonMenuSystem, calls Initialize, places the widget at its
// WidgetOrigin (PlaceWidget) and opens it. A widget that no subsystem opened
// has no NonMenuSystem: its ClearAll (and so escape, exit and the time-out)
// does nothing and it stays open.
class WidgetClass : public Primitives::KeyRoutingForm {
    KIT_CLASS(NonMenuSystem, WidgetClass, Primitives::KeyRoutingForm)
public:
    static constexpr int32_t WidgetTimeOut = 6000;
    static constexpr int32_t MenuTimeOut = 60000;
    // The origin that asks to be centred on the screen, 18 pixels up.
    static constexpr Kit::Point CentredOrigin {-1, -1};

    WidgetClass();

    // The form's Initialize, then the origin tag of a RuziRiv::UserRefInt
    // payload: from a menu sets MenuTriggered (60 s time-out), from the quick
    // menu sets QuickMenuTriggered and clears IsShortcut.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Escape and exit clear the whole UI, arrows only restart the time-out,
    // back steps to the previous state or closes the widget; other keys go
    // to the form.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // A persistent widget counts its time-out only while it has the focus,
    // from the full value each time it gains it.
    void HandleFocus(bool focused) override;
    // A change of size posts a Refresh.
    void OnSetBounds(Kit::Rect bounds) override;
    // The background and the frame cover the whole widget.
    void Refresh() override;

    // The owning subsystem's ClearAll; nothing without one.
    virtual void ClearAll();
    virtual void OnSetMenuTriggered(bool value);
    // Closes, then opens NextState (with this class to return to) through the
    // owning subsystem.
    virtual void EnterNextState();
    // Closes, then returns to the menus (IsShortcut) or opens PrevState.
    virtual void EnterPrevState();
    // Closes this widget only; subclasses use it as the target of exit slots.
    void Exit(Kit::XObject* sender = nullptr);

    // The origin tag this widget passes on to the screens it opens.
    int32_t OriginTag();
    // Hands the screen back to the menu that opened this widget: every
    // receiver is told to show itself, the menu system to take the focus.
    static void ReturnToMenus();

    ::NonMenuSystem::NonMenuSystem* OnGetNonMenuSystem() { return Owner_; }
    void OnSetNonMenuSystem(::NonMenuSystem::NonMenuSystem* owner) { Owner_ = owner; }
    Kit::Point OnGetWidgetOrigin() { return WidgetOrigin; }
    void OnSetWidgetOrigin(Kit::Point origin) { WidgetOrigin = origin; }
    bool OnGetMenuTriggered() { return MenuTriggered; }
    bool OnGetIsPersistent() { return IsPersistent; }
    void OnSetIsPersistent(bool value) { IsPersistent = value; }
    bool OnGetIsShortcut() { return IsShortcut; }
    void OnSetIsShortcut(bool value) { IsShortcut = value; }

    // Where a widget goes on a 960 x 540 screen: its WidgetOrigin, or centred
    // and 18 pixels up when that is CentredOrigin. The size is kept.
    static void PlaceWidget(WidgetClass* widget);
    // Opens the message bar of that type through the owning subsystem,
    // centred on this widget; nothing (null) without a subsystem.
    Primitives::KeyRoutingForm* ShowMessageOver(int32_t type);

    bool IsShortcut = false;
    bool IsPersistent = true;
    bool QuickMenuTriggered = false;
    bool MenuTriggered = false;
    Kit::Ref<Views::Rectangle> Background {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Frame> FrameImage {this, Kit::New<Views::Frame>()};
    Kit::Point WidgetOrigin = CentredOrigin;

    // ClearAll as a slot, for buttons and exits that clear the screen.
    void ClearAllSlot(Kit::XObject* sender);

private:
    void RefreshSlot(Kit::XObject* sender);

    Kit::Ref<::NonMenuSystem::NonMenuSystem> Owner_ {this};
};

}  // namespace NonMenuSystem
