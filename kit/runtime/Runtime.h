#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "kit/runtime/Class.h"
#include "kit/runtime/Geometry.h"
#include "kit/runtime/String.h"

// Process-wide services of the kit: the trace call, the panic that stops the
// program when a kit rule is broken, the language variant and the animation
// counter the GUI loop consults.

namespace Kit {

class XObject;

// Prints "Kit panic: <message>" to standard error and aborts.
[[noreturn]] void Panic(std::string_view message);

// Trace output: one line per call, to standard error unless a sink is set.
using TraceSink = std::function<void(std::string_view line)>;
// Installs a sink (an empty one restores standard error); answers the old one.
TraceSink SetTraceSink(TraceSink sink);
void TraceLine(std::string_view line);

namespace Detail {
// Joins the parts of a trace line with single spaces (none after a part that
// already ends in a space). Objects print as their class name.
class TraceBuilder {
public:
    // Builds in a buffer the thread keeps from line to line (a line built
    // while another is, from a trace sink, has one of its own).
    TraceBuilder();
    TraceBuilder(const TraceBuilder&) = delete;
    TraceBuilder& operator=(const TraceBuilder&) = delete;
    ~TraceBuilder();

    void Add(std::string_view text);
    void Add(const char* text) { Add(std::string_view(text ? text : "null")); }
    void Add(const std::string& text) { Add(std::string_view(text)); }
    void Add(const char16_t* text) { Add(String(text)); }
    void Add(const String& text);
    void Add(bool value) { Add(std::string_view(value ? "true" : "false")); }
    void Add(char c) { Add(std::string_view(&c, 1)); }
    void Add(double value);
    void Add(const XObject* object);
    void Add(const Class* cls) { Add(cls ? cls->Name : "null"); }
    void Add(const Rect& r);
    void Add(const Point& p);
    template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>) void Add(I value)
    {
        if constexpr (std::is_signed_v<I>)
            AddSigned(static_cast<int64_t>(value));
        else
            AddUnsigned(static_cast<uint64_t>(value));
    }
    void Emit() { TraceLine(Line_); }

private:
    void AddSigned(int64_t value);
    void AddUnsigned(uint64_t value);
    std::string Own_;
    bool Borrowed_ = false;
    std::string& Line_;
};
}  // namespace Detail

// Kit::Trace("Get DMC list, cout =", count);
template <class... Parts>
void Trace(const Parts&... parts)
{
    Detail::TraceBuilder line;
    (line.Add(parts), ...);
    line.Emit();
}

// The language variant of texts: 0 English, 1 French, 2 Spanish. Changing it
// runs ReInit() on every live object.
enum : int { LanguageEnglish = 0, LanguageFrench = 1, LanguageSpanish = 2 };
int GetLanguage();
void SetLanguage(int language);

// A text constant with its language variants (UTF-8). A missing or empty
// variant shows the English text.
struct LangText {
    const char* En = "";
    const char* Fr = nullptr;
    const char* Es = nullptr;
    const char* Utf8() const;
    String Get() const { return String(Utf8()); }
};

// The count of running animations; the loop polls quickly while it is above 0.
// An image turning its frames in place (`inPlace`) moves nothing on the
// screen: IsMotionActive counts the others only (effects that move or fade).
void AnimationStarted(bool inPlace = false);
void AnimationStopped(bool inPlace = false);
bool IsAnimationActive();
bool IsMotionActive();

}  // namespace Kit
