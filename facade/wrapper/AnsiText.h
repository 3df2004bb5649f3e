#pragma once

#include "kit/runtime/String.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace Wrapper {

// Text on its way to the middleware: 8-bit, one byte per character, in a
// zero-filled buffer of N bytes. At most N - 1 characters are kept, so the
// text is always terminated inside the buffer whatever the caller passes.
template <std::size_t N>
class AnsiText {
    static_assert(N > 0, "the buffer needs room for its terminating zero");

public:
    AnsiText() = default;
    explicit AnsiText(const Kit::String& text) { Assign(text.ToAnsi()); }
    explicit AnsiText(std::string_view text) { Assign(text); }
    explicit AnsiText(const char* text) { Assign(text ? std::string_view(text) : std::string_view()); }

    const char* Get() const { return Bytes_; }
    // The buffer, for a middleware call that fills it.
    char* Data() { return Bytes_; }
    static constexpr std::size_t Capacity() { return N; }

    // Characters before the first zero.
    int32_t Length() const { return static_cast<int32_t>(::strnlen(Bytes_, N)); }
    // The buffer's text as a kit string, one character per byte, up to the
    // first zero (or the end of the buffer when the middleware left none).
    Kit::String ToString() const { return Kit::String::FromAnsi(std::string_view(Bytes_, Length())); }

private:
    void Assign(std::string_view text)
    {
        const std::size_t count = text.size() < N - 1 ? text.size() : N - 1;
        std::memcpy(Bytes_, text.data(), count);
    }

    char Bytes_[N] = {};
};

// A text field of a middleware record, read within the field whether the
// middleware terminated it or not.
template <std::size_t N>
Kit::String TextOfField(const char (&field)[N])
{
    return Kit::String::FromAnsi(std::string_view(field, ::strnlen(field, N)));
}

}  // namespace Wrapper
