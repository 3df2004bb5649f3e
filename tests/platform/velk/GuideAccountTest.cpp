// The guide-data service's account as the simulated middleware keeps it:
// across a power-up, in the set's own settings file, with the password
// sealed by the set's own key and never written, logged or returned in clear
// anywhere but to the caller that asks for it.

#include "PlatformTestFixture.h"

#include "platform/sim/VelkEvents.h"
#include "platform/velk/VelkCore.h"
#include "platform/velk/VelkSystem.h"

#include "kit/system/SafeFile.h"

#include <cerrno>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

// The helpers have a namespace of their own: the test program compiles its
// files a batch at a time.
namespace PlatformGuideAccount {

using namespace PlatformTest;

constexpr const char* User = "viewer name";
constexpr const char* Password = "Pa55-w0rd";

class PlatformGuideAccountTest : public Fixture {
protected:
    std::string SettingsText() const
    {
        std::ifstream file(Root / "mnt/persistent/velk/settings.dat");
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    static std::string HexOf(const std::string& bytes)
    {
        std::string text;
        char digits[3];
        for (unsigned char byte : bytes) {
            std::snprintf(digits, sizeof digits, "%02x", byte);
            text += digits;
        }
        return text;
    }

    struct Account {
        std::string User, Password, Lineup;
    };
    static Account Kept()
    {
        char user[VELK_GILDO_TEXT_SIZE] = {};
        char password[VELK_GILDO_TEXT_SIZE] = {};
        char lineup[VELK_GILDO_TEXT_SIZE] = {};
        EXPECT_EQ(VELK_Get_GILDO_Password(0, user, password), VELK_OK);
        EXPECT_EQ(VELK_Get_GILDO_Lineup(0, lineup), VELK_OK);
        return {user, password, lineup};
    }
};

TEST_F(PlatformGuideAccountTest, TheAccountIsKeptAcrossAPowerUpWithThePasswordSealed)
{
    ASSERT_EQ(VELK_Setup_GILDO_Account(User, Password), VELK_OK);
    ASSERT_EQ(VELK_Set_GILDO_Country_SysType_Lineup("USA", "LocalBroadcast", "90210"), VELK_OK);
    const auto calls = Sim::TestMode::CallLog();

    Sim::TestMode::Reset();  // the same root: the set powers up again
    ASSERT_EQ(VELK_Init(), VELK_OK);
    const Account kept = Kept();
    EXPECT_EQ(kept.User, User);
    EXPECT_EQ(kept.Password, Password);
    EXPECT_EQ(kept.Lineup, "90210");
    // The service still accepts the kept account.
    EXPECT_EQ(VELK_Check_GILDO_Account(), VELK_OK);

    // The password is in no call of the log, and the file holds it sealed:
    // neither its text nor its bytes written as digits.
    for (const auto& log : {calls, Sim::TestMode::CallLog()})
        for (const std::string& call : log)
            EXPECT_EQ(call.find(Password), std::string::npos) << call;
    const std::string text = SettingsText();
    EXPECT_NE(text.find("Gildo.Account"), std::string::npos) << text;
    EXPECT_EQ(text.find(Password), std::string::npos) << text;
    EXPECT_EQ(text.find(HexOf(Password)), std::string::npos) << text;
}

TEST_F(PlatformGuideAccountTest, AnotherAccountReplacesTheKeptOneAndAFactoryResetErasesIt)
{
    ASSERT_EQ(VELK_Setup_GILDO_Account(User, Password), VELK_OK);
    ASSERT_EQ(VELK_Setup_GILDO_Account("second", "another-one"), VELK_OK);
    Sim::TestMode::Reset();
    EXPECT_EQ(Kept().User, "second");
    EXPECT_EQ(Kept().Password, "another-one");

    ASSERT_EQ(VELK_Reset(0), VELK_OK);
    Sim::TestMode::Reset();
    const Account erased = Kept();
    EXPECT_EQ(erased.User, "");
    EXPECT_EQ(erased.Password, "");
    EXPECT_EQ(SettingsText().find("Gildo."), std::string::npos) << SettingsText();
}

TEST_F(PlatformGuideAccountTest, AKeptPasswordWhoseSealingKeyIsLostIsForgotten)
{
    ASSERT_EQ(VELK_Setup_GILDO_Account(User, Password), VELK_OK);
    // Another set's key (a settings file copied from elsewhere): the
    // password does not open, the service refuses the account and the set
    // answers with no password rather than a wrong one.
    std::ofstream(Root / "mnt/factory/velk/sealing.key", std::ios::trunc) << std::string(32, 'x');
    Sim::TestMode::Reset();
    const Account kept = Kept();
    EXPECT_EQ(kept.User, User);
    EXPECT_EQ(kept.Password, "");
    EXPECT_NE(VELK_Check_GILDO_Account(), VELK_OK);
}

TEST_F(PlatformGuideAccountTest, AnAccountThatCannotBeWrittenIsRefusedAndTheKeptOneStays)
{
    ASSERT_EQ(VELK_Setup_GILDO_Account(User, Password), VELK_OK);
    // A full disk: the call says so, and the set powers up with the account
    // it kept before, never the new name with the old password.
    Kit::SetWriteFault(ENOSPC);
    EXPECT_NE(VELK_Setup_GILDO_Account("second", "another-one"), VELK_OK);
    Kit::SetWriteFault(0);
    Sim::TestMode::Reset();
    EXPECT_EQ(Kept().User, User);
    EXPECT_EQ(Kept().Password, Password);
}

}  // namespace PlatformGuideAccount
