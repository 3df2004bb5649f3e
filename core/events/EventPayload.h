#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace Events {

// A read-only view of an event payload in the set's own layout. Every read is
// bounded by the payload's size: bytes beyond the end read as zero, so a short
// payload can never be read past its end.
class Payload {
public:
    // Texts are cut at this many bytes even when the payload holds more.
    static constexpr uint32_t MaxTextBytes = 256;

    Payload(const void* bytes, uint32_t size) : Bytes_(static_cast<const uint8_t*>(bytes)), Size_(bytes ? size : 0) {}

    uint32_t Size() const { return Size_; }
    bool Has(uint32_t bytes) const { return Size_ >= bytes; }

    uint8_t Byte(uint32_t offset) const { return offset < Size_ ? Bytes_[offset] : 0; }
    uint16_t Half(uint32_t offset) const { return Read<uint16_t>(offset); }
    int32_t Int32At(uint32_t offset) const { return Read<int32_t>(offset); }
    double DoubleAt(uint32_t offset) const { return Read<double>(offset); }
    // The 32-bit word with this index (word 1 starts at byte 4).
    int32_t Word(uint32_t index) const { return Int32At(index * 4); }
    uint32_t UWord(uint32_t index) const { return static_cast<uint32_t>(Word(index)); }

    // The 8-bit text at offset: up to its terminating zero, the end of the
    // payload, `capacity` bytes or MaxTextBytes, whichever comes first.
    std::string Text(uint32_t offset, uint32_t capacity = MaxTextBytes) const
    {
        if (offset >= Size_)
            return {};
        uint32_t limit = Size_ - offset;
        if (limit > capacity)
            limit = capacity;
        if (limit > MaxTextBytes)
            limit = MaxTextBytes;
        const char* start = reinterpret_cast<const char*>(Bytes_ + offset);
        return std::string(start, strnlen(start, limit));
    }

private:
    // The value at offset in the native layout; the part beyond the end of the
    // payload reads as zero bytes.
    template <class T>
    T Read(uint32_t offset) const
    {
        uint8_t bytes[sizeof(T)] = {};
        if (offset < Size_) {
            const uint32_t available = Size_ - offset;
            std::memcpy(bytes, Bytes_ + offset, available < sizeof(T) ? available : sizeof(T));
        }
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    const uint8_t* Bytes_;
    uint32_t Size_;
};

}  // namespace Events
