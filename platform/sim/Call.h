#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

// Bookkeeping shared by every platform call: the call log entry, and the
// result and out-values a test may have programmed (see TestMode.h).
//
//   extern "C" int32_t VELK_GetVolume(int32_t* volume) {
//       Sim::Call call("VELK_GetVolume", volume);
//       if (call.Run() && volume)
//           *volume = Tv().Volume;
//       call.Out(volume);
//       return call.Return(0);
//   }
namespace Sim {

// An input record or payload, logged as hex bytes.
struct Bytes {
    const void* Data;
    size_t Size;
};

// An input text buffer that need not be terminated within `Size` bytes.
struct Text {
    const char* Data;
    size_t Size;
};

namespace Detail {
// Mirrors of the control's switches that every call reads first, so that a
// call in a normal run (no test mode, nothing programmed) costs two loads.
extern std::atomic<bool> TestModeOn;
extern std::atomic<bool> AnythingProgrammed;

void Append(std::string& line, int64_t value);
void Append(std::string& line, uint64_t value);
void Append(std::string& line, double value);
void Append(std::string& line, const char* text);
void Append(std::string& line, const Bytes& bytes);
void Append(std::string& line, const Text& text);
void AppendOut(std::string& line, const void* pointer);

template <class T>
void AppendArg(std::string& line, const T& value)
{
    if constexpr (std::is_same_v<T, Bytes> || std::is_same_v<T, Text>)
        Append(line, value);
    else if constexpr (std::is_same_v<T, const char*>)
        Append(line, value);
    else if constexpr (std::is_same_v<T, std::nullptr_t>)
        AppendOut(line, nullptr);
    else if constexpr (std::is_pointer_v<T>)
        AppendOut(line, reinterpret_cast<const void*>(value));  // out-parameters and handles
    else if constexpr (std::is_floating_point_v<T>)
        Append(line, static_cast<double>(value));
    else if constexpr (std::is_enum_v<T>)
        Append(line, static_cast<int64_t>(value));
    else if constexpr (std::is_signed_v<T>)
        Append(line, static_cast<int64_t>(value));
    else
        Append(line, static_cast<uint64_t>(value));
}
}  // namespace Detail

class Call {
public:
    template <class... A>
    Call(const char* name, const A&... args) : Name_(name)
    {
        if (!Detail::TestModeOn.load(std::memory_order_relaxed) || !Logging(name))
            return;
        std::string line(name);
        line += '(';
        bool first = true;
        auto add = [&line, &first](const auto& arg) {
            if (!first)
                line += ", ";
            first = false;
            Detail::AppendArg(line, arg);
        };
        (add(args), ...);
        (void)add;
        line += ')';
        Log(std::move(line));
    }

    // False when a test programmed this call's result: the stand-in then skips
    // its own work and returns what was programmed. (Written here, so that a
    // call in a normal run costs a few loads where it is made.)
    bool Run()
    {
        if (!Checked_) {
            Checked_ = true;
            Programmed_ = Detail::AnythingProgrammed.load(std::memory_order_acquire) && TakeResult();
        }
        return !Programmed_;
    }

    // Applies the programmed bytes of the next out-parameter, if any.
    template <class T>
    void Out(T* target)
    {
        OutBytes(target, sizeof(T));
    }
    void OutBytes(void* target, size_t capacity)
    {
        const size_t index = OutIndex_++;
        if (target && Detail::AnythingProgrammed.load(std::memory_order_acquire))
            ApplyOut(index, target, capacity);
    }
    // Passes over an out-parameter that cannot be programmed (a pointer the
    // call allocates), keeping the numbering of the later ones.
    void SkipOut() { ++OutIndex_; }

    // The programmed result, or `normal` when none is programmed.
    int32_t Return(int32_t normal)
    {
        Run();
        return Programmed_ ? Result_ : normal;
    }

private:
    static bool Logging(const char* name);
    static void Log(std::string line);
    // The programmed result of this call, taken (false when none).
    bool TakeResult();
    void ApplyOut(size_t index, void* target, size_t capacity);

    const char* Name_;
    bool Checked_ = false;
    bool Programmed_ = false;
    int32_t Result_ = 0;
    size_t OutIndex_ = 0;
};

}  // namespace Sim
