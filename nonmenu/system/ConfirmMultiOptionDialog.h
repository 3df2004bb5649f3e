#pragma once

#include "facade/ruziriv/Button.h"
#include "nonmenu/system/ConfirmOptionDialog.h"

#include <array>
#include <cstdint>

namespace NonMenuSystem {

struct ConfirmRow;

// The yes/no question every part of the set asks by number (ConfirmType, the
// ConfirmType* numbers, taken from the value of its RuziRiv::UserRefInt
// parameter): the type chooses the caption, the question, the labels, which
// button has the focus, the layer, the time-out and what Yes, No and the
// time-out do. Opened from a menu, both answers hand the screen back to the
// menu; from the quick menu or the non-menu system, Yes goes on to NextState
// and No back to PrevState.
class ConfirmMultiOptionDialog : public ConfirmOptionDialog {
    KIT_CLASS(NonMenuSystem, ConfirmMultiOptionDialog, ConfirmOptionDialog)
public:
    static constexpr int32_t PictureModeCount = 8;

    ConfirmMultiOptionDialog();

    // Left and right move between the two buttons and wrap; some types keep
    // every other key (the 3D question all but escape and exit, the update
    // questions all of them); the timer-record question cancels the
    // recording first on escape, exit and back.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // The question's Initialize, then the from-guide flag from the
    // parameter's switch.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The two buttons side by side, centred, above the bottom edge.
    void Refresh() override;
    // Stops the non-menu system's standby timer, then closes.
    void Close() override;
    // Clears the UI; the 3D question also leaves 3D.
    void ClearAll() override;
    void EnterNextState() override;
    void EnterPrevState() override;
    // Stores the type and applies its row.
    void OnSetConfirmType(int32_t type) override;
    void OnSetYesButtonLabel(Kit::String label) override;
    void OnSetNoButtonLabel(Kit::String label) override;

    // Runs the answer of the button that was activated.
    void DoActivate(Kit::XObject* sender);
    // The value the next and the previous screen are opened with.
    int32_t GetNextStateType();
    int32_t GetPrevStateType();
    // Kept for the callers; the question shows no help of its own.
    void UpdateHelp(Kit::XObject*) {}
    void ClearHelp() {}
    void StartUpdateCheck() {}

    // The method of an answer by its name; empty for a name the dialog does
    // not know (with a trace line).
    Kit::SlotValue Action(const char* name);

    Kit::Slot OnYesSlot {this};
    Kit::Slot OnNoSlot {this};
    bool FromGuide = false;
    std::array<Kit::String, PictureModeCount> PictureModeNames;
    Kit::Ref<RuziRiv::Button> YesButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> NoButton {this, Kit::New<RuziRiv::Button>()};

private:
    void ApplyRow(const ConfirmRow& row);
    Kit::String WarningOf(const ConfirmRow& row);
    // Closes, then returns to the menus or opens the screen with that value.
    void Enter(const Kit::Class* target, int32_t value, bool forward);
    void EnterPrevStateSlot(Kit::XObject* sender);
};

}  // namespace NonMenuSystem
