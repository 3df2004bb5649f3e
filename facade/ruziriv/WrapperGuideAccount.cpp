// The account and line-up of the guide-data service. The user name and the
// password go to the middleware and back to the guide setup screen only:
// never to a console line, a trace or the call log, and the buffers that
// carried them are wiped.

#include "facade/ruziriv/WrapperGuideAccount.h"

#include "facade/wrapper/AnsiText.h"
#include "facade/wrapper/MiddlewareWrites.h"
#include "platform/velk/VelkSystem.h"

#include <sodium.h>

#include <cstdio>

namespace RuziRiv {

namespace {

// The guide service's texts travel in zeroed 64-byte buffers.
using GuideText = ::Wrapper::AnsiText<VELK_GILDO_TEXT_SIZE>;

// The account the guide service knows this set by.
constexpr int32_t ThisSet = 1;

template <std::size_t N>
void Wipe(::Wrapper::AnsiText<N>& text)
{
    sodium_memzero(text.Data(), text.Capacity());
}

}  // namespace

Kit::String WrapperGuideAccount::GetCountryLineup()
{
    GuideText lineup;
    VELK_Get_GILDO_Lineup(ThisSet, lineup.Data());
    return lineup.ToString();
}

void WrapperGuideAccount::SetCountryLineup(const Kit::String& country, const Kit::String& lineup)
{
    const GuideText countryText(country);
    const GuideText system("LocalBroadcast");
    const GuideText lineupText(lineup);
    VELK_Set_GILDO_Country_SysType_Lineup(countryText.Get(), system.Get(), lineupText.Get());
}

EPGSetupGILDOAccount* WrapperGuideAccount::GetUserAccount()
{
    auto* account = Kit::New<EPGSetupGILDOAccount>();
    GuideText user;
    GuideText password;
    VELK_Get_GILDO_Password(ThisSet, user.Data(), password.Data());
    account->UserName = user.ToString();
    account->Password = password.ToString();
    Wipe(user);
    Wipe(password);
    return account;
}

int32_t WrapperGuideAccount::SetUsernamePassword(const Kit::String& user, const Kit::String& password)
{
    GuideText userText(user);
    GuideText passwordText(password);
    VELK_Setup_GILDO_Account(userText.Get(), passwordText.Get());
    Wipe(userText);
    Wipe(passwordText);
    const int32_t result = VELK_Check_GILDO_Account();
    if (result == 0) {
        std::printf("the account is ok\n");
        return 0;
    }
    std::printf("autherization is failed\n");
    return result;
}

}  // namespace RuziRiv
