/*
 * Turns call arguments into log text and passes the rest of Sim::Call's work on to Control. The
 * Call constructor picks an Append overload by argument type and hands the finished line to Log.
 * Run and OutBytes come here only when the AnythingProgrammed flag is set.
 */
#include "platform/sim/Call.h"

#include "platform/sim/Control.h"

#include <cinttypes>
#include <cstdio>

namespace Sim {

namespace Detail {

std::atomic<bool> TestModeOn {false};
std::atomic<bool> AnythingProgrammed {false};

void Append(std::string& line, int64_t value)
{
    line += std::to_string(value);
}

void Append(std::string& line, uint64_t value)
{
    line += std::to_string(value);
}

void Append(std::string& line, double value)
{
    char text[32];
    // %g keeps six significant digits, so 1234567.0 is logged as 1.23457e+06.
    std::snprintf(text, sizeof text, "%g", value);
    line += text;
}

void Append(std::string& line, const char* text)
{
    if (!text) {
        line += "null";
        return;
    }
    line += '"';
    line += text;
    line += '"';
}

void Append(std::string& line, const Text& text)
{
    if (!text.Data) {
        line += "null";
        return;
    }
    line += '"';
    // strnlen stops at the terminator or at Size, whichever comes first.
    line.append(text.Data, strnlen(text.Data, text.Size));
    line += '"';
}

void Append(std::string& line, const Bytes& bytes)
{
    if (!bytes.Data) {
        line += "null";
        return;
    }
    static const char digits[] = "0123456789ABCDEF";
    line += '[';
    const auto* data = static_cast<const uint8_t*>(bytes.Data);
    for (size_t i = 0; i < bytes.Size; ++i) {
        if (i)
            line += ' ';
        // High half first: the byte 0x4F becomes "4F".
        line += digits[data[i] >> 4];
        line += digits[data[i] & 15];
    }
    line += ']';
}

// Logs only whether a pointer was given, as addresses would differ from run to run.
void AppendOut(std::string& line, const void* pointer)
{
    line += pointer ? "&" : "null";
}

}  // namespace Detail

bool Call::Logging(const char* name)
{
    return Control::Instance().ShouldLog(name);
}

void Call::Log(std::string line)
{
    Control::Instance().AddLogLine(std::move(line));
}

// Taking uses up one programmed use, so Run asks only once per call.
bool Call::TakeResult()
{
    return Control::Instance().TakeResult(Name_, Result_);
}

void Call::ApplyOut(size_t index, void* target, size_t capacity)
{
    Control::Instance().ApplyOut(Name_, index, target, capacity);
}

}  // namespace Sim
