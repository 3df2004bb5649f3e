#pragma once

#include "kit/runtime/String.h"

#include <array>
#include <cstdint>

namespace Network {

// The wireless security methods: the row of this table whose authentication
// (0 Open/Shared, 1 WPA-PSK, 2 WPA2-PSK, 3 unsupported) and encryption (0
// None, 1 WEP, 2 TKIP, 3 AES, 4 unsupported) match is the method number; 6
// stands for "no row matches" and is never found by a search.
struct SecurityPair {
    int32_t Authentication;
    int32_t Encryption;
};
inline constexpr int32_t MethodOpen = 0;
inline constexpr int32_t MethodWEP = 1;
inline constexpr int32_t MethodNoMatch = 6;
inline constexpr std::array<SecurityPair, 7> SecurityMethods {{
    {0, 0},  // open network
    {0, 1},  // WEP
    {1, 3},  // WPA-PSK with AES
    {1, 2},  // WPA-PSK with TKIP
    {2, 3},  // WPA2-PSK with AES
    {2, 2},  // WPA2-PSK with TKIP
    {3, 4},  // unsupported
}};

// The method of an authentication and encryption pair: the first of rows 0
// to 5 that matches, else MethodNoMatch.
int32_t SecurityMethodOf(int32_t authentication, int32_t encryption);
// The pair of a method; a method outside 0..6 gives row 6.
SecurityPair SecurityPairOf(int32_t method);
// True when the key is not empty and every character is a hex digit, in
// either case.
bool IsKeyHex(const Kit::String& key);
// The key rule of a method: WEP takes 5 or 13 characters of any kind, or 10
// or 26 hex digits; WPA and WPA2 (2 to 5) take 8 to 63 characters, or 64 hex
// digits; every other method takes any key, an empty one too.
bool KeyFitsMethod(int32_t method, const Kit::String& key);

}  // namespace Network
