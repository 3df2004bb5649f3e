#pragma once

#include "core/primitives/KeyRoutingForm.h"
#include "core/structures/WLAN_Info.h"
#include "network/setup/ApInfoItem.h"

#include <cstdint>

namespace Network {

// The form that shows, and on the setup page edits, one wireless network:
// its name, authentication, encryption and security key. It applies the
// security-method table and the key rule (KeyRules.h). Read-only (disabled)
// it shows "******" for the key; editable, one "*" per character entered.
class ApInfo : public Primitives::KeyRoutingForm {
    KIT_CLASS(Network, ApInfo, Primitives::KeyRoutingForm)
public:
    // UpdateLabel's answers.
    static constexpr int32_t LabelAccepted = 1;
    static constexpr int32_t LabelNameTooLong = 2;
    static constexpr int32_t LabelKeyInvalid = 3;
    static constexpr int32_t MaxNameLength = 32;

    ApInfo();

    // The form's Initialize, then the access point of the payload, or an
    // empty WPA2-PSK/AES record.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Up and down move between the rows (and restart the owner's time-out);
    // at the first or last row they are left to the owner.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    void LoadWlanInfo(Structures::WLAN_Info* info);
    // The row of the table that matches Authentication and Encryption, or 6.
    int32_t OnGetSecurityMethod();
    // Takes the method's authentication and encryption (6 for anything
    // outside the table); the key row is greyed for no encryption.
    void OnSetSecurityMethod(int32_t method);
    int32_t OnGetAuthentication() { return Authentication; }
    // A new authentication brings its default encryption (WEP for
    // Open/Shared, AES for the others).
    void OnSetAuthentication(int32_t value);
    int32_t OnGetEncryption() { return Encryption; }
    void OnSetEncryption(int32_t value);
    // Shows the current value of an option row.
    void LoadOptionItem(ApInfoItem* row);
    // A text from the keyboard for the focused row: 1 taken, 2 a name
    // longer than 32 characters, 3 a key the method refuses.
    int32_t UpdateLabel(const Kit::String& text);
    // The join request for what the form shows.
    Structures::WLAN_Connection* GetConnection();
    bool CheckKey(const Kit::String& key);
    // A row's activation: on the setup page, the name and key rows open the
    // keyboard.
    void DoActivate(Kit::XObject* sender);
    void DoFocus(Kit::XObject* sender);

    int8_t SecurityMethod = 0;
    Kit::Ref<ApInfoItem> NameRow {this, Kit::New<ApInfoItem>()};
    Kit::Ref<ApInfoItem> AuthenticationRow {this, Kit::New<ApInfoItem>()};
    Kit::Ref<ApInfoItem> EncryptionRow {this, Kit::New<ApInfoItem>()};
    Kit::Ref<ApInfoItem> KeyRow {this, Kit::New<ApInfoItem>()};
    Kit::Slot OnResetTimeout {this};
    Kit::Ref<Structures::WLAN_Info> WlanInfo {this};
    // The key entered; never traced.
    Kit::String Key;
    int32_t Authentication = 0;
    int32_t Encryption = 0;
    Kit::Slot OnFocus {this};

private:
    // A row's time-out restart: the owner's.
    void ResetTimeoutSlot(Kit::XObject* sender);
};

// "*" once per character of a text.
Kit::String Masked(int32_t length);
// A new access-point record with no name and WPA2-PSK with AES.
Structures::WLAN_Info* EmptyAccessPoint();

}  // namespace Network
