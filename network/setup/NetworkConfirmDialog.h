#pragma once

#include "facade/widgets/Button.h"
#include "kit/views/Border.h"
#include "kit/views/Text.h"
#include "nonmenu/system/ConfirmOptionDialog.h"

#include <cstdint>

namespace Network {

// The yes/no dialogs of the framed-look wireless path that start a join: a
// caption, a warning text and OK and Cancel buttons whose actions are
// slots (OK: OnYesSlot, then the status page; Cancel: OnNoSlot, by default
// back to the menu). The network name is handed from page to page.
class NetworkConfirmDialog : public NonMenuSystem::ConfirmOptionDialog {
    KIT_CLASS(Network, NetworkConfirmDialog, NonMenuSystem::ConfirmOptionDialog)
public:
    static constexpr int32_t ButtonGap = 20;

    NetworkConfirmDialog();

    // Up and down move between the controls, left and right between OK and
    // Cancel only; each restarts the time-out. Other keys as a widget.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Taking the focus clears the help bar.
    void HandleFocus(bool focused) override;
    // The two buttons side by side, centred above the bottom edge.
    void Refresh() override;
    // Closes, then opens NextState with the network name.
    void EnterNextState() override;
    // Only stored.
    void OnSetConfirmType(int32_t type) override;
    // The buttons' activation: Cancel runs OnNoSlot, OK runs OnYesSlot and
    // goes on.
    virtual void DoActivate(Kit::XObject* sender);

    Kit::Slot OnYesSlot {this};
    Kit::Slot OnNoSlot {this};
    Kit::Ref<RuziRiv::Button> YesButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> NoButton {this, Kit::New<RuziRiv::Button>()};
    Kit::String NetworkName;

protected:
    // Moves the field of a PIN or key (its label, text, border and button)
    // just above the OK button.
    void PlaceEntry(Core::View* label, Core::View* text, Core::View* border, Core::View* button);
    // Shows the text and, when its height changed, fits the dialog to it
    // with `margin` for the buttons.
    void FitWarning(const Kit::String& text, int32_t margin);
    // A dialog button of the family's look.
    static void UseDialogButtonLook(RuziRiv::Button* button);

private:
    void DoActivateSlot(Kit::XObject* sender);
    void EnterPrevStateSlot(Kit::XObject* sender);
};

// "WPS: Push Button Config": OK starts the push-button join.
class WPSPBCDialog : public NetworkConfirmDialog {
    KIT_CLASS(Network, WPSPBCDialog, NetworkConfirmDialog)
public:
    WPSPBCDialog();

    void OnSetWarningInfo(Kit::String text) override;
    void ConnectAp(Kit::XObject* sender);
};

// "WPS: PIN Enroll Mode": a PIN the set made (Generate makes a new one) to
// be typed into the router; OK starts the PIN join with it.
class WPSGeneratePinDialog : public NetworkConfirmDialog {
    KIT_CLASS(Network, WPSGeneratePinDialog, NetworkConfirmDialog)
public:
    WPSGeneratePinDialog();

    // The confirmation's Initialize, the network name and a fresh PIN.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The PIN and the Generate button above the OK button, under the text.
    void Refresh() override;
    void OnSetWarningInfo(Kit::String text) override;
    void GeneratePin(Kit::XObject* sender = nullptr);
    void ConnectAp(Kit::XObject* sender);

    Kit::Ref<RuziRiv::Button> GenerateButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<Views::Border> PinBorder {this, Kit::New<Views::Border>()};
    Kit::Ref<Views::Text> PinView {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> PinLabel {this, Kit::New<Views::Text>()};
    // Shown on screen only; never traced.
    Kit::String Pin;
};

// The router's WPS PIN (mode 1) or a network's key phrase (any other mode),
// typed on the on-screen keyboard and shown as asterisks; OK joins with it.
class PinEnterDialog : public NetworkConfirmDialog {
    KIT_CLASS(Network, PinEnterDialog, NetworkConfirmDialog)
public:
    static constexpr int32_t ModeWpsPin = 1;
    static constexpr int32_t MaxEntryLength = 64;

    PinEnterDialog();

    // The confirmation's Initialize, the keyboard's answers, the mode and the
    // network name with their caption and text.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The keyboard button, the entry and its label above the OK button.
    void Refresh() override;
    // The keyboard's answer: the focus back here, the text as the entry.
    void HandleMessage(Structures::Message* message) override;
    // Closes and stops hearing the keyboard.
    void Close() override;
    void OnSetWarningInfo(Kit::String text) override;
    void ShowKeyboard(Kit::XObject* sender = nullptr);
    void UpdateLabel(const Kit::String& text);
    void ConnectAp(Kit::XObject* sender);

    Kit::Ref<RuziRiv::Button> KeyboardButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<Views::Border> EntryBorder {this, Kit::New<Views::Border>()};
    Kit::Ref<Views::Text> EntryView {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> EntryLabel {this, Kit::New<Views::Text>()};
    // The typed PIN or key phrase; never traced.
    Kit::String Entry;
    int32_t Mode = ModeWpsPin;
};

}  // namespace Network
