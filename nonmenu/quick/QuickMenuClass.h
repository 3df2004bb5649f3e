#pragma once

#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace QuickMenu {

// The framed base of the quick menu and its sub-menus (frame width 0): rows
// stepped with up and down round both ends, the quick key back to where the
// form came from, and rows that open a form of their own.
class QuickMenuClass : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(QuickMenu, QuickMenuClass, NonMenuSystem::ZornWidgetClass)
public:
    QuickMenuClass();

    // Key-down only: down and up move the focus round both ends and restart
    // the time-out, the quick key steps to the previous state (the quick menu
    // itself just closes); everything else goes to the widget base.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The OnActivate of rows that open something: a row with a NextState, not
    // greyed, on a form that knows its subsystem closes the form and opens
    // NextState with the row's OptionType and the quick menu's origin tag.
    virtual void DoActivate(Kit::XObject* sender);
    // Binds the first ItemCount rows to the option database: each option row
    // shows its option's current value, each slider row its range and
    // position; every row restarts this form's time-out. The form then hears
    // of settings changed or taken back elsewhere (HandleMessage) until it
    // closes.
    void LoadSettings();
    // MSG_OPTION_CHANGE: a setting was changed by another screen, or a change
    // the set could not keep was taken back: the rows read their values again.
    void HandleMessage(Structures::Message* message) override;
    void Close() override;
    // Binds one row: an option row shows its option's current value and
    // count, a slider row its range and position (a missing option leaves the
    // row's defaults); either restarts the time-out through `resetTimeout`.
    static void LoadRow(Forms::Ctrl* row, Kit::SlotValue resetTimeout);
    // Closes `form`, then opens `next` through its subsystem with `value`, the
    // quick menu's origin tag and the form's class to return to.
    static void ReplaceWith(NonMenuSystem::WidgetClass* form, const Kit::Class* next, int32_t value);
    // On a form opened again after one of its rows opened another: the
    // focus goes back to that row (once; a form opened afresh keeps its
    // first row).
    void FocusReturnRow();
    // A quick menu opened afresh: no row is waiting for the focus.
    static void ForgetReturnRow();

    // The registered form with window id `winId` when it is exactly of the
    // class registered as `className` (a media screen, which this area
    // cannot name); otherwise null.
    static Primitives::KeyRoutingForm* OpenFormOf(int32_t winId, const char* className);

    // The number of rows of the form.
    int32_t ItemCount = 0;

protected:
    // True when activating `sender` opens a form: a row with a NextState,
    // not greyed, on a form that knows its subsystem.
    bool Opens(Kit::XObject* sender);
    // Adds a row whose OnActivate is DoActivate (when it has a target) and
    // whose OnResetTimeout restarts this form's time-out; counts it.
    void AddRow(Forms::Ctrl* row);

private:
    void DoActivateSlot(Kit::XObject* sender);
};

}  // namespace QuickMenu
