// The access-point form and the key rule: which keys each security method
// takes, how authentication and encryption pick the method, and what the
// form sends to join.

#include "tests/network/setup/NetworkPagesSupport.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "network/setup/ApInfo.h"
#include "network/setup/EasySetupPIN_ApList.h"
#include "network/setup/KeyRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the key and method rules first as plain functions, then through the form that applies
// them. The form tests build an ApInfo from a WLAN_Info record, change it through its setters or
// UpdateLabel, and read back the row texts and the derived security method. Authentication and
// encryption together decide the method, and the method decides which keys are accepted. Method 6
// stands for a pair that matches no row of the table.
std::string Repeat(char c, int n)
{
    return std::string(static_cast<size_t>(n), c);
}

TEST(KeyRule, EachMethodTakesItsKeys)
{
    struct Case {
        int32_t Method;
        std::string Key;
        bool Valid;
    };
    const Case cases[] = {
        {1, "abcde", true},           // WEP: 5 of any kind
        {1, "Zz!?@zz!?@zz!", true},   // 13 of any kind
        {1, "0123456789", true},      // 10 hex
        {1, "ABCDEF0123", true},      // upper case counts as hex
        {1, "012345678g", false},     // 10, not hex
        {1, Repeat('a', 26), true},   // 26 hex
        {1, Repeat('x', 26), false},  // 26, not hex
        {1, "0123456789a", false},    // 11
        {1, "", false},               // empty
        {2, "1234567", false},        // WPA: 7 never
        {4, "12345678", true},        // 8 of any kind
        {5, Repeat('#', 63), true},   // 63 of any kind
        {3, Repeat('f', 64), true},   // 64 hex
        {4, Repeat('g', 64), false},  // 64, not hex
        {4, Repeat('a', 65), false},  // 65 never
        {2, "", false},               // empty
        {0, "", true},                // open: anything
        {0, Repeat('x', 80), true},
        {6, "?", true},  // no match: anything
    };
    // EXPECT lets the loop run on after a mismatch, so the method and key are printed to tell
    // which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(Network::KeyFitsMethod(c.Method, Kit::String(c.Key.c_str())), c.Valid)
            << "method " << c.Method << " key \"" << c.Key << "\"";
}

TEST(KeyRule, OnlyTheTableRowsGiveAMethod)
{
    EXPECT_EQ(Network::SecurityMethodOf(0, 0), 0);
    // Arguments are authentication, then encryption: 2 with 3 is WPA2-PSK with AES, method 4.
    EXPECT_EQ(Network::SecurityMethodOf(2, 3), 4);
    EXPECT_EQ(Network::SecurityMethodOf(1, 2), 3);
    EXPECT_EQ(Network::SecurityMethodOf(1, 1), 6) << "WPA-PSK with WEP";
    EXPECT_EQ(Network::SecurityMethodOf(3, 4), 6) << "the unsupported row is never found";
    // Methods outside the table, above or below it, fall back to the unsupported pair 3 and 4. The
    // way back is closed: looking that pair up gives 6, as checked just above.
    EXPECT_EQ(Network::SecurityPairOf(9).Authentication, 3);
    EXPECT_EQ(Network::SecurityPairOf(-1).Encryption, 4);
}

TEST(WpsPin, IsAlwaysEightDigits)
{
    EXPECT_EQ(Network::PinText(0).ToUtf8(), "00000000");
    // Zeros are added on the left, four of them for 1234; a full eight-digit number stays as it
    // is.
    EXPECT_EQ(Network::PinText(1234).ToUtf8(), "00001234");
    EXPECT_EQ(Network::PinText(12345670).ToUtf8(), "12345670");
}

class ApInfoTest : public NetworkTest::PagesFixture {
protected:
    Kit::Pin<Network::ApInfo> Form(int8_t security, bool editable = true)
    {
        Kit::Pin<Network::ApInfo> form = Kit::New<Network::ApInfo>();
        // Set before Initialize, because the text of the key row depends on whether the form can
        // be edited.
        form->OnSetEnabled(editable);
        auto* info = Kit::New<Structures::WLAN_Info>();
        info->SSID = "Net";
        info->Security = security;
        KitTest::RunTurn([&] { form->Initialize(Kit::New<Primitives::KeyRoutingParameter>(nullptr, info)); });
        return form;
    }
};

TEST_F(ApInfoTest, AuthenticationBringsItsEncryptionAndNoneGreysTheKey)
{
    auto form = Form(1);
    EXPECT_EQ(form->EncryptionRow->ValueString.ToUtf8(), "WEP");
    // Choosing WPA-PSK replaces WEP with AES by itself, which makes the pair 1 and 3, method 2.
    form->OnSetAuthentication(1);
    EXPECT_EQ(form->Encryption, 3);
    EXPECT_EQ(form->EncryptionRow->ValueString.ToUtf8(), "AES");
    EXPECT_FALSE(form->KeyRow->OnGetIsDisabled());
    EXPECT_EQ(form->OnGetSecurityMethod(), 2);
    // No encryption greys the key row, yet WPA-PSK without encryption is no row of the table, so
    // the method becomes 6 and not 0.
    form->OnSetEncryption(0);
    EXPECT_TRUE(form->KeyRow->OnGetIsDisabled());
    EXPECT_EQ(form->OnGetSecurityMethod(), 6);
}

TEST_F(ApInfoTest, KeysAndNamesFromTheKeyboardFollowTheRules)
{
    auto form = Form(1);
    // UpdateLabel writes to the focused row, so the focus decides whether a text is taken as key
    // or as name.
    form->OnSetFocus(form->KeyRow);
    // Eleven characters fit none of the WEP lengths 5, 10, 13 and 26, and a refused key leaves the
    // stored one untouched.
    EXPECT_EQ(form->UpdateLabel("0123456789a"), Network::ApInfo::LabelKeyInvalid);
    EXPECT_EQ(form->Key.ToUtf8(), "");
    EXPECT_EQ(form->UpdateLabel("0a1b2c3d4e"), Network::ApInfo::LabelAccepted);
    // An editable form shows one star for each character typed.
    EXPECT_EQ(form->KeyRow->ValueString.ToUtf8(), "**********");
    form->OnSetFocus(form->NameRow);
    // The limit is 32 characters: 33 are refused and the old name stays.
    EXPECT_EQ(form->UpdateLabel(Kit::String(Repeat('n', 33).c_str())), Network::ApInfo::LabelNameTooLong);
    EXPECT_EQ(form->NameRow->ValueString.ToUtf8(), "Net");
    EXPECT_EQ(form->UpdateLabel(Kit::String(Repeat('n', 32).c_str())), Network::ApInfo::LabelAccepted);

    // The join record carries the last accepted values, ten key digits and the 32-character name,
    // with no trace of the refused ones.
    Structures::WLAN_Connection* join = form->GetConnection();
    EXPECT_EQ(join->Security, 1);
    EXPECT_EQ(join->KeyLength, 10);
    EXPECT_EQ(join->SSID.Length(), 32);
}

TEST_F(ApInfoTest, AReadOnlyFormHidesTheKeyLength)
{
    // Six stars appear although the record was given no key, so their number says nothing about
    // the real one. An editable form starts empty.
    EXPECT_EQ(Form(4, false)->KeyRow->ValueString.ToUtf8(), "******");
    EXPECT_EQ(Form(4, true)->KeyRow->ValueString.ToUtf8(), "");
    auto open = Form(0, true);
    EXPECT_TRUE(open->KeyRow->OnGetIsDisabled());
    EXPECT_EQ(open->AuthenticationRow->ValueString.ToUtf8(), "Open/Shared");
}

}  // namespace
