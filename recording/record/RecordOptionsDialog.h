#pragma once

#include "facade/widgets/Button.h"
#include "kit/runtime/RefList.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace Record {

// "Record Options", what the record key opens in normal viewing: four
// record-now lengths, each a complete Once timer recorded at once, and the
// manual timer dialog. Up and down move through the five buttons with
// wrap-around.
class RecordOptionsDialog : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(Record, RecordOptionsDialog, NonMenuSystem::ZornWidgetClass)
public:
    static constexpr int32_t Width = 370;
    static constexpr int32_t Height = 296;
    static constexpr int32_t ButtonCount = 5;

    RecordOptionsDialog();

    // The caption names the current channel.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Stacks the buttons under the caption, centred.
    void Refresh() override;
    // Closes only.
    void EnterPrevState() override;

    // Takes a free timer, then records now or opens the timer dialog.
    void DoActivate(Kit::XObject* sender);
    // Records the current channel for `seconds` from now as a Once timer.
    void RecordNow(int32_t seconds);
    // The length a button records (seconds); 0 for the manual timer.
    static int32_t DurationOf(int32_t button);

    Kit::RefList<RuziRiv::Button> Buttons {this, ButtonCount};

private:
    void OpenManualTimer();
};

}  // namespace Record
