#pragma once

#include "facade/widgets/Button.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// The sleep key's dialog: a column of seven choices, from "Leave STB On" to
// 120 minutes; choosing one sets the sleep timer of the settings object (0
// cancels it) and closes the dialog. While a sleep time runs, the caption
// says how many minutes are left. It shares its window id with the picture
// size dialog, so the two replace each other.
class SleepTimerDialog : public ZornWidgetClass {
    KIT_CLASS(NonMenuSystem, SleepTimerDialog, ZornWidgetClass)
public:
    static constexpr int32_t ChoiceCount = 7;
    // Wide enough, in the choices' font, for "Dejar el decodificador
    // encendido".
    static constexpr int32_t ButtonWidth = 250;
    static constexpr int32_t ButtonHeight = 27;
    static constexpr int32_t ButtonSpacing = 4;
    // The dialog's width while a sleep time runs (the caption is longer).
    static constexpr int32_t RunningWidth = 450;

    SleepTimerDialog();

    // Up and down move the focus through the choices with wrap-around, each
    // restarting the time-out; everything else goes to the widget (OK on a
    // choice activates it).
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The widget's Initialize; with a sleep time running, the wider dialog
    // and the caption with the minutes left.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The caption and divider, then the choices stacked under the divider.
    void Refresh() override;

    // A choice's activation: the sleep timer takes the button's minutes
    // (its Tag); the dialog closes in every case.
    void DoActivate(Kit::XObject* sender);

    // The choices in their order; each button's Tag holds its minutes.
    Kit::RefList<RuziRiv::Button> Choices {this};

private:
    // The position of the focused choice, -1 when none has the focus.
    int32_t FocusedChoice();
};

}  // namespace NonMenuSystem
