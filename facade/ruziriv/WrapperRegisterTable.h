#pragma once

#include "kit/runtime/Kit.h"

namespace RuziRiv {

// The system manager's register table, a part of the settings object
// (RuziRiv::Wrapper derives from it): texts and numbers kept under a key by
// the system manager, which the settings object's country, time-zone and
// service properties read and write.
class WrapperRegisterTable {
public:
    // 8-bit texts of at most 127 characters.
    Kit::String GetStringFromRegisterTable(const Kit::String& key);
    void PutStringToRegisterTable(const Kit::String& key, const Kit::String& value);
    double GetFloatFromRegisterTable(const Kit::String& key);
    void PutFloatToRegisterTable(const Kit::String& key, double value);
};

}  // namespace RuziRiv
