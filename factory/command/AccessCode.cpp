/*
 * Reads a setting as text and accepts it only when the whole text is one number that fits 32 bits;
 * otherwise the caller's fallback is returned.
 */
#include "factory/command/AccessCode.h"

#include "core/persistent/PersistentData.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace FactoryCommand {

uint32_t AccessCode(const char* key, uint32_t fallback)
{
    PersistentData::PersistentData* store = MainApp::PersistentData.Get();
    if (!store || !store->IsStringExist(key))
        return fallback;
    const std::string text = store->GetString(key).ToAnsi();
    char* end = nullptr;
    errno = 0;
    // Base 0 also takes a leading 0 as octal, so "010" gives 8.
    const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
    // strtoull would accept a sign and negate into the unsigned range, so signs are refused here.
    const bool digitsOnly = !text.empty() && text[0] != '-' && text[0] != '+' && text[0] != ' ';
    if (!digitsOnly || *end != '\0' || errno != 0 || value > UINT32_MAX) {
        std::printf("FactoryCommand: the setting %s is not a 32-bit code; the default code applies\n", key);
        return fallback;
    }
    return static_cast<uint32_t>(value);
}

}  // namespace FactoryCommand
