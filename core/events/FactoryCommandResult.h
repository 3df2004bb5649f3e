#pragma once

#include <cstdint>

// What the factory command processor answers for one service-remote command.
// The layout after the kind word depends on the kind:
//   kind 1 (menu result): words at bytes 4 and 8;
//   kind 2 (message):     a 32-byte text at byte 4 and a word at byte 36;
//   kind 3 (raw command): a word at byte 4;
//   kind 4 (value):       a word at byte 4, a 256-byte text at byte 8 and a
//                         word at byte 264.
// Any other kind means there is nothing to show. Texts need not be
// terminated within their field.
struct FactoryCommandResult {
    int32_t Kind;
    uint8_t Data[264];
};
static_assert(sizeof(FactoryCommandResult) == 268);
