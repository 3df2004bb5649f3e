/*
 * Finds the unwind description of the function that holds a code address and decodes it in place.
 * FindEntry asks the loader for the object's header, searches its sorted table and hands the entry
 * to ParseFde, which goes back to the shared entry through ParseCie. Both parsers first let
 * EntryBounds narrow an EntryReader to the one entry. Read failures stick in the reader, so
 * several fields are read before Failed is tested.
 */
#include "root/driver/UnwindTables.h"

#include <dlfcn.h>

namespace MainApp::Unwind {

bool EntryBounds(const unsigned char* entry, EntryReader& reader, bool& wide)
{
    // Twelve bytes cover the longest length field, 4 plus 8. A 32-bit length of 0x14 leaves At at
    // entry + 4 and End at entry + 0x18.
    reader = {entry, entry + 12};
    uint64_t length = reader.Read<uint32_t>();
    wide = length == 0xffffffffu;
    if (wide)
        length = reader.Read<uint64_t>();
    if (reader.Failed || length == 0 || length > (1u << 30))
        return false;
    reader.End = reader.At + length;
    return true;
}

// Sets HasAugmentationData and FdeEncoding only when the augmentation names them and never resets
// them, so `cie` must come in fresh; after false it may be partly filled.
bool ParseCie(const unsigned char* entry, Cie& cie)
{
    EntryReader reader {nullptr, nullptr};
    bool wide = false;
    if (!EntryBounds(entry, reader, wide))
        return false;
    // In .eh_frame an id of 0 marks a common entry; in a frame description the same field is the
    // distance back to one.
    const uint64_t id = wide ? reader.Read<uint64_t>() : reader.Read<uint32_t>();
    const unsigned char version = reader.Read<unsigned char>();
    if (reader.Failed || id != 0 || (version != 1 && version != 3 && version != 4))
        return false;
    const char* augmentation = reinterpret_cast<const char*>(reader.At);
    while (reader.Read<unsigned char>() != 0 && !reader.Failed) {
    }
    if (version == 4)
        reader.At += 2;  // address and segment sizes
    cie.CodeAlignment = reader.Uleb();
    cie.DataAlignment = reader.Sleb();
    cie.ReturnColumn = version == 1 ? reader.Read<unsigned char>() : reader.Uleb();
    if (augmentation[0] == 'z') {
        cie.HasAugmentationData = true;
        const unsigned long length = reader.Uleb();
        const unsigned char* after = reader.At + length;
        for (const char* a = augmentation + 1; *a && !reader.Failed; ++a) {
            if (*a == 'R') {
                cie.FdeEncoding = reader.Read<unsigned char>();
            } else if (*a == 'P') {
                // The value is dropped; reading it moves on to the data of the next letter.
                reader.Pointer(reader.Read<unsigned char>());
            } else if (*a == 'L') {
                reader.Read<unsigned char>();
            } else if (*a != 'S' && *a != 'B' && *a != 'G') {
                break;  // the length says where the data ends
            }
        }
        reader.At = after;
    } else if (augmentation[0] != '\0') {
        // Without the leading 'z' there is no length by which to skip unknown data.
        return false;
    }
    if (reader.Failed || reader.At > reader.End)
        return false;
    cie.Instructions = reader.At;
    cie.End = reader.End;
    return true;
}

bool ParseFde(const unsigned char* entry, Fde& fde)
{
    EntryReader reader {nullptr, nullptr};
    bool wide = false;
    if (!EntryBounds(entry, reader, wide))
        return false;
    const unsigned char* field = reader.At;
    const uint64_t toCie = wide ? reader.Read<uint64_t>() : reader.Read<uint32_t>();
    // The distance counts back from the field that holds it, not from the entry's start.
    if (reader.Failed || toCie == 0 || !ParseCie(field - toCie, fde.Common))
        return false;
    fde.Start = reader.Pointer(fde.Common.FdeEncoding);
    // The range is a size, so only the format bits apply: with encoding 0x1b the start is relative
    // to its field, the range a plain 4-byte value.
    fde.Range = reader.Pointer(fde.Common.FdeEncoding & EncodingFormat);
    if (fde.Common.HasAugmentationData) {
        const unsigned long length = reader.Uleb();
        reader.At += length;
    }
    if (reader.Failed || reader.At > reader.End)
        return false;
    fde.Instructions = reader.At;
    fde.End = reader.End;
    return true;
}

const unsigned char* FindEntry(unsigned long address, Fde& fde)
{
    dl_find_object object {};
    if (_dl_find_object(reinterpret_cast<void*>(address), &object) != 0 || !object.dlfo_eh_frame)
        return nullptr;
    const auto* header = static_cast<const unsigned char*>(object.dlfo_eh_frame);
    if (header[0] != 1 || header[3] != TableDataRelSigned4)
        return nullptr;
    const unsigned long base = reinterpret_cast<unsigned long>(header);
    EntryReader reader {header + 4, header + 4 + 16};
    reader.Pointer(header[1], base);  // the .eh_frame section itself
    const unsigned long count = reader.Pointer(header[2], base);
    if (reader.Failed || count == 0)
        return nullptr;
    const auto* table = reinterpret_cast<const int32_t*>(reader.At);
    // The last entry starting at or below the address.
    unsigned long low = 0;
    unsigned long high = count;
    // With starts 0x100, 0x200, 0x300 and address 0x250, low goes 0, 2 and high 3, 2: entry low -
    // 1 = 1 is the match.
    while (low < high) {
        const unsigned long mid = low + (high - low) / 2;
        if (base + static_cast<long>(table[2 * mid]) <= address)
            low = mid + 1;
        else
            high = mid;
    }
    if (low == 0)
        return nullptr;
    // Each table row is a pair, function start and entry position, both offsets from the header.
    const unsigned char* entry = header + static_cast<long>(table[2 * (low - 1) + 1]);
    // The nearest start below may belong to a function that ends before the address, so the range
    // decides. Testing the start first keeps the subtraction from wrapping.
    if (!ParseFde(entry, fde) || address < fde.Start || address - fde.Start >= fde.Range)
        return nullptr;
    return entry;
}

}  // namespace MainApp::Unwind
