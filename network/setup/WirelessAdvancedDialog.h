#pragma once

#include "facade/widgets/OptionButton.h"
#include "network/setup/NetworkConfirmDialog.h"

#include "core/structures/WLAN_Info.h"
#include <cstdint>

namespace Network {

// The framed-look manual wireless page: the connecting mode and, in mode
// Manual, the authentication and encryption (options of the settings
// object), the network name and the key (typed on the on-screen keyboard,
// checked by the key rule); OK sends one join request and opens the status
// page. A name or key that breaks the rules leads to an error page.
class WirelessAdvancedDialog : public NetworkConfirmDialog {
    KIT_CLASS(Network, WirelessAdvancedDialog, NetworkConfirmDialog)
public:
    static constexpr int32_t JoinTimeOut = 36000;
    static constexpr int32_t IdleTimeOut = 60000;
    // The connecting modes.
    static constexpr int32_t ModeDiscovery = 0;
    static constexpr int32_t ModeNormal = 1;
    static constexpr int32_t ModeManual = 2;
    // UpdateLabel's answers.
    static constexpr int32_t LabelAccepted = 1;
    static constexpr int32_t LabelNameTooLong = 2;
    static constexpr int32_t LabelKeyInvalid = 3;

    WirelessAdvancedDialog();

    // The confirmation's Initialize, the keyboard's answers, the manual
    // record, and the three options' texts.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Closes and stops hearing the keyboard.
    void Close() override;
    // The keyboard's answer for the focused field; a refused one opens its
    // error page.
    void HandleMessage(Structures::Message* message) override;
    // Up from OK lands on the key field, or on the name when the key is off.
    bool SelectUpper() override;
    // Keeps the scan results, then goes back.
    void EnterPrevState() override;
    // The fields open their option list or the keyboard; OK and Cancel as
    // the confirmation does, except that OK stays while the no-encryption
    // question is asked.
    void DoActivate(Kit::XObject* sender) override;

    // -1 in mode Normal, 6 in any mode but Normal and Manual; in Manual the
    // method of the authentication and encryption settings.
    int32_t GetSecurityMethod();
    Structures::WLAN_Connection* GetConnection();
    int32_t UpdateLabel(const Kit::String& text);
    // OK: joins, or asks first for an open network, or says why not.
    void ConnectAp(Kit::XObject* sender);
    void CheckNoEncryption();
    void ConfigScan(bool on);
    void ScanTimeout(Kit::XObject* sender);
    void DoCleanup();
    void LoadOptionItem(OptionButton* button);
    // An option list picked a value: its field and the greying follow.
    void DoValueChange(Kit::XObject* sender);
    // Authentication and encryption only in mode Manual; the key off for
    // Manual without encryption.
    void RefreshGrayout();

    Kit::Ref<Views::Text> ModeLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> AuthenticationLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> EncryptionLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> NameLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> KeyLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<OptionButton> ModeButton {this, Kit::New<OptionButton>()};
    Kit::Ref<OptionButton> AuthenticationButton {this, Kit::New<OptionButton>()};
    Kit::Ref<OptionButton> EncryptionButton {this, Kit::New<OptionButton>()};
    Kit::Ref<OptionButton> NameButton {this, Kit::New<OptionButton>()};
    Kit::Ref<OptionButton> KeyButton {this, Kit::New<OptionButton>()};
    // The key phrase; never traced.
    Kit::String Key;

private:
    void ClearAllSlot(Kit::XObject* sender);
    // Set while OK waits for the no-encryption question.
    bool Asking_ = false;
};

}  // namespace Network
