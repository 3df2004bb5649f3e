#pragma once

#include "facade/widgets/Button.h"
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
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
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

    // ---- The answers (ConfirmMultiOptionDialogActions.cpp) -------------
    // Picture: every setting of the present picture mode, the advanced ones
    // by preset, input and series, the expert ones, the colour base, the
    // white balance to every input, the position, the PC input's sync and
    // the scaled window.
    void ResetAllPictureSettingsSlot(Kit::XObject* sender);
    void ResetAdvancedPictureSettingsSlot(Kit::XObject* sender);
    void ResetExpertPictureSettingsSlot(Kit::XObject* sender);
    void ResetColorTemperatureSlot(Kit::XObject* sender);
    void CopyToAllInputsSlot(Kit::XObject* sender);
    void ResetBaseColorSettingsSlot(Kit::XObject* sender);
    void ResetPicturePosition(Kit::XObject* sender);
    void ResetPCSettings(Kit::XObject* sender);
    void ResetScaleWindow(Kit::XObject* sender);
    // Sound, captions, ratings, locks, PINs and stored settings.
    void ResetAudioSlot(Kit::XObject* sender);
    void ResetCCSettings(Kit::XObject* sender);
    void ResetDigitalCC(Kit::XObject* sender);
    void ResetRatingSlot(Kit::XObject* sender);
    void ResetRRTSlot(Kit::XObject* sender);
    void ResetLocksSlot(Kit::XObject* sender);
    void DeletePinSlot(Kit::XObject* sender);
    void Delete3DPinSlot(Kit::XObject* sender);
    void ResetAutoInputSlot(Kit::XObject* sender);
    void ResetChBrowserSlot(Kit::XObject* sender);
    void ResetScreenSaver(Kit::XObject* sender);
    // The whole set, first-time setup, the network applications.
    void ResetAllSlot(Kit::XObject* sender);
    void StartQuickSetup(Kit::XObject* sender);
    void DeactivateNetAppSlot(Kit::XObject* sender);
    void ResetYahoo(Kit::XObject* sender);
    // 3D viewing time: go on (after the 3D PIN with the timer lock) or back
    // to 2D.
    void Continue3DSlot(Kit::XObject* sender);
    void Abort3DSlot(Kit::XObject* sender);
    // Software update.
    void CorfirmUpdate(Kit::XObject* sender);
    void USBUpdateAbort(Kit::XObject* sender);
    // Recording, timeshift, and the deletion the asking screen carries out.
    void StartRecord(Kit::XObject* sender);
    void StopRecord(Kit::XObject* sender);
    void StartTimeshift(Kit::XObject* sender);
    void StopTimeshift(Kit::XObject* sender);
    void DeleteItem(Kit::XObject* sender);
    // The timer recording about to start: start it, or drop a once-only
    // timer.
    void StartTimerRecord(Kit::XObject* sender);
    void StartTimerRecordAndClose(Kit::XObject* sender);
    void CancelTimerRecord(Kit::XObject* sender);
    void CancelTimerRecordAndClose(Kit::XObject* sender);
    // Power.
    void StandbyByTimerExpired(Kit::XObject* sender);
    void StopAllRecordAndSleep(Kit::XObject* sender);
    void Standby(Kit::XObject* sender);
    void CancelPowerOff(Kit::XObject* sender);

    Kit::Slot OnYesSlot {this};
    Kit::Slot OnNoSlot {this};
    bool FromGuide = false;
    std::array<Kit::String, PictureModeCount> PictureModeNames;
    Kit::Ref<RuziRiv::Button> YesButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> NoButton {this, Kit::New<RuziRiv::Button>()};

private:
    // A timer's warning was answered (Yes, No, its time-out): closed any
    // other way, the showing records.
    bool TimerAnswered_ = false;
    // Makes the warned timer's record valid without starting it: the set
    // records the showing at its time.
    void HandTimerRecordToTheSet();
    void ApplyRow(const ConfirmRow& row);
    Kit::String WarningOf(const ConfirmRow& row);
    // Closes, then returns to the menus or opens the screen with that value.
    void Enter(const Kit::Class* target, int32_t value, bool forward);
    void EnterPrevStateSlot(Kit::XObject* sender);
    void SwitchTestPatternsOff();
    // The light-sensor thread runs again when the sensor is on.
    void RestartQuelpix();
};

}  // namespace NonMenuSystem
