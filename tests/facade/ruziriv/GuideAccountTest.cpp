// The guide-data service's line-up and account, with the password kept out of
// every line, trace and call-log entry.

#include "facade/ruziriv/SettingsTestSupport.h"

#include "platform/velk/Velk.h"

#include <string>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The line-up and the account are written through Settings, then checked by the calls made and by
// reading them back. The account test runs accepted and refused log-ins, and searches the call log
// and the traces for the password after each one.
class GuideAccountTest : public SettingsTest::Fixture {};

TEST_F(GuideAccountTest, LineupGoesWithTheLocalBroadcastSystem)
{
    Settings->SetCountryLineup("US", "CA04956:X");
    // Only the country and the line-up are passed in; the system type in the middle is filled in
    // by the settings object.
    EXPECT_THAT(Calls("VELK_Set_GILDO"),
                ElementsAre("VELK_Set_GILDO_Country_SysType_Lineup(\"US\", \"LocalBroadcast\", \"CA04956:X\")"));
    EXPECT_EQ(Settings->GetCountryLineup(), Kit::String("CA04956:X"));
}

TEST_F(GuideAccountTest, AccountIsCheckedAndThePasswordNeverShows)
{
    const char* secret = "Pa55-w0rd";
    struct Case {
        const char* name;
        const char* user;
        const char* password;
        bool accepted;
    };
    // The simulated service accepts a user with a password of four or more.
    const Case cases[] = {
        {"accepted", "viewer", secret, true},
        {"an empty user is still set up", "", secret, false},
        {"a short password", "viewer", "qrs", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Forget();
        testing::internal::CaptureStdout();
        const int32_t result = Settings->SetUsernamePassword(c.user, c.password);
        const std::string printed = testing::internal::GetCapturedStdout();
        // Both calls are made for each case, even with an empty user, and their log entries carry
        // no arguments.
        EXPECT_THAT(Calls("VELK_"), ElementsAre("VELK_Setup_GILDO_Account()", "VELK_Check_GILDO_Account()"));
        if (c.accepted) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(printed, "the account is ok\n");
        } else {
            EXPECT_NE(result, 0);
            EXPECT_EQ(printed, "autherization is failed\n");
        }
        // The account is stored even when the check refused it, so the name and password must read
        // back in each case.
        Kit::Pin<RuziRiv::EPGSetupGILDOAccount> account = Settings->GetUserAccount();
        EXPECT_EQ(account->UserName, Kit::String(c.user));
        EXPECT_EQ(account->Password, Kit::String(c.password));
        // This is a plain text search, so a password used here must not also be part of an
        // ordinary log line.
        for (const std::string& line : Sim::TestMode::CallLog())
            EXPECT_THAT(line, Not(HasSubstr(c.password)));
        for (const std::string& line : Traces)
            EXPECT_THAT(line, Not(HasSubstr(c.password)));
    }
}

}  // namespace
