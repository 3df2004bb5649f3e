/*
 * Plays one fuzz input through the factory command processor, record by record, with standard
 * output captured and a clock of its own. Each result is judged as it returns, and the first
 * violation stops the play. The captured console text is judged only after that, so a bad result
 * is reported ahead of a bad byte. Clock, platform and processor state are reset first, so one
 * input does not lean on the one before.
 */
#include "fuzz/factory/FactoryFrameCheck.h"

#include "core/events/FactoryCommandResult.h"
#include "factory/command/FactoryCommand.h"
#include "kit/runtime/Clock.h"
#include "platform/harness/TestMode.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The frames' time: two seconds pass from one frame to the next, so that the
// repeat guard of the production codes both holds and lets a code through.
class FrameClock : public Kit::Clock {
public:
    int64_t NowMs() override { return Now; }
    int64_t Now = 0;
};

// What the processor prints while `run` runs (standard output, where its
// console lines go).
template <class Run>
std::string Console(Run run)
{
    // Text buffered earlier would otherwise land in the capture; the second flush keeps the run's
    // own text from reaching the real output.
    std::fflush(stdout);
    const int kept = dup(STDOUT_FILENO);
    const int captured = memfd_create("factory-console", 0);
    dup2(captured, STDOUT_FILENO);
    run();
    std::fflush(stdout);
    dup2(kept, STDOUT_FILENO);
    close(kept);
    std::string text(static_cast<size_t>(lseek(captured, 0, SEEK_END)), '\0');
    if (pread(captured, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()))
        text.clear();
    close(captured);
    return text;
}

// Returns an empty text for an acceptable result. The form number is the first four bytes of Data
// and counts only for menus and messages.
std::string Violation(const FactoryCommandResult& result, int32_t returned)
{
    if (returned != 0 && returned != 1)
        return "the processor returned " + std::to_string(returned);
    int32_t form = 0;
    std::memcpy(&form, result.Data, sizeof form);
    switch (result.Kind) {
    case FACTORY_RESULT_NONE:
    case FACTORY_RESULT_DISPLAY_VALUE:
    case FACTORY_RESULT_RAW_COMMAND:
        return {};
    case FACTORY_RESULT_DISPLAY_MENU:
    case FACTORY_RESULT_DISPLAY_MESSAGE:
        return FactoryResultClassName(form) ? std::string() : "a result names form " + std::to_string(form);
    default:
        return "a result of kind " + std::to_string(result.Kind);
    }
}

}  // namespace

std::string CheckFactoryFrames(const uint8_t* data, size_t size, const std::string& root)
{
    static FrameClock clock;
    Kit::SetClock(&clock);
    clock.Now = 0;
    Sim::TestMode::Reset(root);
    FactoryCommand::ResetState();
    std::string violation;
    const std::string console = Console([&] {
        if (size > 0 && (data[0] & 1)) {
            FactoryCommandRecord entry {};
            entry.Code = FactoryCommand::DefaultEntryCode;
            FactoryCommandResult result {};
            FactoryCommandProcess(&entry, &result);
        }
        // Byte 0 holds only the flag. With 30 bytes, the first record takes bytes 1 to 28 and the
        // second takes byte 29 followed by zeros.
        for (size_t at = size > 0 ? 1 : 0; at < size && violation.empty(); at += sizeof(FactoryCommandRecord)) {
            FactoryCommandRecord record {};
            std::memcpy(&record, data + at, std::min(sizeof record, size - at));
            FactoryCommandResult result {};
            const int32_t returned = FactoryCommandProcess(&record, &result);
            violation = Violation(result, returned);
            clock.Now += 2000;
        }
    });
    Kit::SetClock(nullptr);
    if (!violation.empty())
        return violation;
    for (const char c : console) {
        // Where char is signed, byte 0xE9 would be negative and be reported as -23 instead of 233.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n' && c != '\r' && c != '\t') || byte > 0x7E)
            return "a console line carries byte " + std::to_string(byte);
    }
    return {};
}
