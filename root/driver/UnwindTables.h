#pragma once

// The unwind tables every object carries (.eh_frame, found through its
// .eh_frame_hdr) as the crash handler's stack walk reads them: their
// entries, the common information of a run of functions and the description
// of one function's frame. Only async-signal-safe work: nothing allocates,
// and nothing is read past an entry's end.

#include "root/driver/FrameUnwind.h"

#include <cstdint>
#include <cstring>

namespace MainApp::Unwind {

// Pointer encodings of the unwind tables: the value's format in the low
// four bits, what it is relative to in the next three, 0x80 for a pointer
// to the value, 0xff for no value at all.
constexpr unsigned char EncodingOmit = 0xff;
constexpr unsigned char EncodingFormat = 0x0f;
constexpr unsigned char EncodingRelative = 0x70;
constexpr unsigned char RelativePc = 0x10;
constexpr unsigned char RelativeData = 0x30;
// The search table of .eh_frame_hdr as the linker writes it: signed 32-bit
// offsets from the start of the header.
constexpr unsigned char TableDataRelSigned4 = 0x3b;

// Reads the little-endian fields of an entry, never past its end.
struct EntryReader {
    const unsigned char* At;
    const unsigned char* End;
    bool Failed = false;

    template <typename T>
    T Read()
    {
        if (Failed || End - At < static_cast<long>(sizeof(T))) {
            Failed = true;
            return 0;
        }
        T value;
        std::memcpy(&value, At, sizeof value);
        At += sizeof value;
        return value;
    }

    unsigned long Uleb()
    {
        unsigned long value = 0;
        for (int shift = 0; !Failed; shift += 7) {
            const unsigned char byte = Read<unsigned char>();
            if (shift < 64)
                value |= static_cast<unsigned long>(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                break;
        }
        return value;
    }

    long Sleb()
    {
        unsigned long value = 0;
        int shift = 0;
        unsigned char byte = 0;
        do {
            byte = Read<unsigned char>();
            if (shift < 64)
                value |= static_cast<unsigned long>(byte & 0x7f) << shift;
            shift += 7;
        } while (!Failed && (byte & 0x80));
        if (shift < 64 && (byte & 0x40))
            value |= ~0ul << shift;
        return static_cast<long>(value);
    }

    // A value in `encoding`; `dataBase` is what data-relative values count
    // from. A pointer to the value (0x80) is not followed: the walk only
    // skips such fields (the personality routine).
    unsigned long Pointer(unsigned char encoding, unsigned long dataBase = 0)
    {
        if (encoding == EncodingOmit)
            return 0;
        const unsigned long field = reinterpret_cast<unsigned long>(At);
        unsigned long value = 0;
        switch (encoding & EncodingFormat) {
        case 0x00:
        case 0x04:
        case 0x0c:
            value = Read<uint64_t>();
            break;
        case 0x01:
            value = Uleb();
            break;
        case 0x02:
            value = Read<uint16_t>();
            break;
        case 0x03:
            value = Read<uint32_t>();
            break;
        case 0x09:
            value = static_cast<unsigned long>(Sleb());
            break;
        case 0x0a:
            value = static_cast<unsigned long>(static_cast<long>(Read<int16_t>()));
            break;
        case 0x0b:
            value = static_cast<unsigned long>(static_cast<long>(Read<int32_t>()));
            break;
        default:
            Failed = true;
            return 0;
        }
        switch (encoding & EncodingRelative) {
        case 0:
            break;
        case RelativePc:
            value += field;
            break;
        case RelativeData:
            value += dataBase;
            break;
        default:
            Failed = true;
        }
        return value;
    }
};

// An entry's bounds after its length field (32-bit, or 64-bit after
// 0xffffffff): `reader` then covers its fields. False for the zero
// terminator.
bool EntryBounds(const unsigned char* entry, EntryReader& reader, bool& wide);

// The common information entry an FDE refers to.
struct Cie {
    unsigned long CodeAlignment = 1;
    long DataAlignment = 1;
    unsigned long ReturnColumn = FrameRegisters::Pc;
    unsigned char FdeEncoding = 0;
    bool HasAugmentationData = false;
    const unsigned char* Instructions = nullptr;
    const unsigned char* End = nullptr;
};

// Reads the common information entry at `entry`; false for one it cannot
// follow.
bool ParseCie(const unsigned char* entry, Cie& cie);

// A frame description entry: the code it covers and its instructions.
struct Fde {
    Cie Common;
    unsigned long Start = 0;
    unsigned long Range = 0;
    const unsigned char* Instructions = nullptr;
    const unsigned char* End = nullptr;
};

// Reads the frame description entry at `entry` and its common entry; false
// for one it cannot follow.
bool ParseFde(const unsigned char* entry, Fde& fde);

// The entry covering `address`: found through the search table of the
// object holding it (which the loader names without taking a lock).
const unsigned char* FindEntry(unsigned long address, Fde& fde);

}  // namespace MainApp::Unwind
