#pragma once

#include "facade/ruziriv/QueryRecords.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace RuziRiv {

// The guide-data service's account and line-up, a part of the settings
// object (RuziRiv::Wrapper derives from it). The user name and the password
// go to the middleware and back to the guide setup screen only.
class WrapperGuideAccount {
public:
    Kit::String GetCountryLineup();
    void SetCountryLineup(const Kit::String& country, const Kit::String& lineup);
    EPGSetupGILDOAccount* GetUserAccount();
    // Sets up the account and checks it: 0 when the service accepts it, else
    // the service's answer.
    int32_t SetUsernamePassword(const Kit::String& user, const Kit::String& password);
};

}  // namespace RuziRiv
