/*
 * Holds the kit's process-wide services: trace output, the panic, the thread check, the text
 * language and the animation counts. A trace call gathers its parts in a TraceBuilder, whose
 * finished line goes through TraceLine to the installed sink or to standard error. The settings
 * and counters sit in the one RuntimeState behind Detail::State(), while the line buffer is kept
 * per thread.
 */
#include "kit/runtime/Runtime.h"

#include <atomic>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include <limits.h>
#include <sys/uio.h>
#include <unistd.h>

#include "kit/runtime/Internal.h"
#include "kit/runtime/Object.h"
#include "kit/runtime/RuntimeState.h"
#include "kit/system/ConsoleText.h"

namespace Kit {
namespace {

TraceSink& Sink()
{
    return Detail::State().Sink;
}

}  // namespace

void SetThreadRule(ThreadRule mayCallKit)
{
    Detail::State().Rule = mayCallKit;
}

namespace Detail {

// With NDEBUG the body is empty, so the parameter may go unused. A null rule skips the check.
void CheckThreadRule([[maybe_unused]] const char* call) noexcept
{
#ifndef NDEBUG
    const ThreadRule rule = State().Rule.load(std::memory_order_relaxed);
    if (rule && !rule())
        Panic(std::string(call) + " on a thread that is not the GUI thread and does not hold the GUI semaphore");
#endif
}

}  // namespace Detail

void Panic(std::string_view message)
{
    std::fprintf(stderr, "Kit panic: %.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

TraceSink SetTraceSink(TraceSink sink)
{
    TraceSink old = std::move(Sink());
    Sink() = std::move(sink);
    return old;
}

void TraceLine(std::string_view line)
{
    // Trace lines carry names and labels from the middleware and from files:
    // their control bytes are shown, never sent to the console.
    if (!Sink() && line.size() < PIPE_BUF && IsConsoleSafe(line)) {
        // A line with nothing to show otherwise goes out as it is, with its
        // end, in one write (standard error is unbuffered).
        iovec parts[2] = {{const_cast<char*>(line.data()), line.size()}, {const_cast<char*>("\n"), 1}};
        // The size test leaves room for the newline within PIPE_BUF, so on a pipe the line cannot
        // be mixed with the output of other writers. If the write fails, the line takes the slower
        // path below.
        if (writev(STDERR_FILENO, parts, 2) >= 0)
            return;
    }
    std::string safe = ConsoleText(line);
    if (Sink()) {
        Sink()(safe);
        return;
    }
    safe.push_back('\n');
    std::fwrite(safe.data(), 1, safe.size(), stderr);
}

namespace Detail {

namespace {

thread_local std::string t_traceLine;
thread_local bool t_traceLineInUse = false;

}  // namespace

// The class declares Own_ and Borrowed_ before Line_, so both are ready when Line_ is bound. A
// nested builder finds the flag set and leaves the outer line intact.
TraceBuilder::TraceBuilder() : Borrowed_(!t_traceLineInUse), Line_(Borrowed_ ? t_traceLine : Own_)
{
    if (Borrowed_) {
        t_traceLineInUse = true;
        Line_.clear();
    }
}

TraceBuilder::~TraceBuilder()
{
    if (Borrowed_)
        t_traceLineInUse = false;
}

void TraceBuilder::Add(std::string_view text)
{
    // An empty part still adds the space, and the next part then adds none: "a", "" and "b" give
    // "a b".
    if (!Line_.empty() && Line_.back() != ' ')
        Line_.push_back(' ');
    Line_.append(text);
}

void TraceBuilder::Add(const String& text)
{
    Add(std::string_view(text.ToUtf8()));
}

void TraceBuilder::Add(double value)
{
    char text[32];
    // %g keeps six significant digits: 1234567.0 is traced as 1.23457e+06.
    std::snprintf(text, sizeof text, "%g", value);
    Add(std::string_view(text));
}

void TraceBuilder::Add(const XObject* object)
{
    Add(object ? object->GetClass().Name : "null");
}

void TraceBuilder::Add(const Rect& r)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%d, %d)-(%d, %d)", r.Left, r.Top, r.Right, r.Bottom);
    Add(std::string_view(text));
}

void TraceBuilder::Add(const Point& p)
{
    char text[32];
    std::snprintf(text, sizeof text, "(%d, %d)", p.X, p.Y);
    Add(std::string_view(text));
}

void TraceBuilder::AddSigned(int64_t value)
{
    char text[24];
    // to_chars writes no ending zero, so the length comes from the returned pointer. The longest
    // value, -9223372036854775808, takes 20 of the 24 characters.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    Add(std::string_view(text, static_cast<size_t>(end - text)));
}

void TraceBuilder::AddUnsigned(uint64_t value)
{
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    Add(std::string_view(text, static_cast<size_t>(end - text)));
}

}  // namespace Detail

int GetLanguage()
{
    return Detail::State().Language;
}

void SetLanguage(int language)
{
    if (language < LanguageEnglish || language > LanguageSpanish) {
        Trace("Kit: unknown language variant", language, "ignored");
        return;
    }
    int& current = Detail::State().Language;
    if (language == current)
        return;
    // Stored before ReInitAll, so that code run from there already reads the new language.
    current = language;
    ReInitAll();
}

const char* LangText::Utf8() const
{
    const int language = Detail::State().Language;
    const char* text = language == LanguageFrench ? Fr : (language == LanguageSpanish ? Es : En);
    // A null En becomes "", so the result is never a null pointer.
    return text && *text ? text : (En ? En : "");
}

void AnimationStarted(bool inPlace)
{
    ++Detail::State().Animations;
    if (inPlace)
        ++Detail::State().InPlaceAnimations;
}

// Needs the same inPlace value as the matching start. Starting with true and stopping with false
// leaves InPlaceAnimations at 1, and the next moving animation then compares 1 > 1 in
// IsMotionActive, which is false.
void AnimationStopped(bool inPlace)
{
    int& animations = Detail::State().Animations;
    int& inPlaceAnimations = Detail::State().InPlaceAnimations;
    if (animations == 0 || (inPlace && inPlaceAnimations == 0)) {
        Trace("Kit: animation stopped more often than started");
        return;
    }
    --animations;
    if (inPlace)
        --inPlaceAnimations;
}

bool IsAnimationActive()
{
    return Detail::State().Animations > 0;
}

bool IsMotionActive()
{
    return Detail::State().Animations > Detail::State().InPlaceAnimations;
}

}  // namespace Kit
