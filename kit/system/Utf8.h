#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kit {

// Decodes UTF-8 strictly. A byte that starts no well-formed sequence (a lone
// continuation byte, a lead byte without all its continuation bytes, an
// overlong form, an encoded surrogate, a code point above U+10FFFF) gives one
// U+FFFD, together with the continuation bytes right after it; code points
// above U+FFFF become surrogate pairs. Text from outside (a file name of a
// stick) never decodes to characters its bytes do not spell.
std::u16string DecodeUtf8(std::string_view utf8);

// The text of a URI path part that stands for `bytes` (a file name or a path
// read from a medium): every byte that is not printable ASCII, and "%"
// itself, is written as "%XX" (upper-case hexadecimal); the space, "/" and
// the other printable characters stand for themselves, so that a plain name
// keeps its URI. Each byte string has a URI text
// of its own, of ASCII characters only, that gives back exactly its bytes,
// UTF-8 or not.
std::string EncodeUriBytes(std::string_view bytes);

// The bytes a URI text stands for: each "%XX" read back as its byte (a "%"
// not followed by two hexadecimal digits stands for itself). Nothing when a
// zero byte would result: no name holds one, and a path cut short there
// would name another file.
std::optional<std::string> DecodeUriBytes(std::string_view text);

}  // namespace Kit
