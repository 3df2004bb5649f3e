/*
 * Translates between a security method number and its authentication and encryption pair, and
 * checks a key against a method. The functions keep no state and rely on the row order of
 * SecurityMethods.
 */
#include "network/setup/KeyRules.h"

namespace Network {

int32_t SecurityMethodOf(int32_t authentication, int32_t encryption)
{
    for (int32_t method = 0; method < MethodNoMatch; ++method) {
        const SecurityPair& row = SecurityMethods[static_cast<size_t>(method)];
        if (row.Authentication == authentication && row.Encryption == encryption)
            return method;
    }
    return MethodNoMatch;
}

SecurityPair SecurityPairOf(int32_t method)
{
    // Clamped before the cast: -1 as size_t would index far outside the table.
    if (method < 0 || method > MethodNoMatch)
        method = MethodNoMatch;
    return SecurityMethods[static_cast<size_t>(method)];
}

bool IsKeyHex(const Kit::String& key)
{
    if (key.IsEmpty())
        return false;
    const Kit::String lower = key.Lower();
    for (int32_t i = 0; i < lower.Length(); ++i) {
        const char16_t c = lower.CharAt(i);
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

bool KeyFitsMethod(int32_t method, const Kit::String& key)
{
    const int32_t length = key.Length();
    if (method == MethodWEP) {
        if (length == 5 || length == 13)
            return true;
        // Length alone is not enough here: "0123456789" passes, "012345678g" does not.
        return (length == 10 || length == 26) && IsKeyHex(key);
    }
    if (method >= 2 && method <= 5) {
        if (length >= 8 && length <= 63)
            return true;
        // Only 64 characters must be hex; 63 may be anything.
        return length == 64 && IsKeyHex(key);
    }
    return true;
}

}  // namespace Network
