#include "root/driver/FrameUnwind.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstring>

namespace MainApp {

namespace {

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

// How far the walk follows remembered states and expressions.
constexpr int MaxRememberedRows = 8;
constexpr int MaxExpressionStack = 16;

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
// 0xffffffff); false for the zero terminator.
bool EntryBounds(const unsigned char* entry, EntryReader& reader, bool& wide)
{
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

bool ParseCie(const unsigned char* entry, Cie& cie)
{
    EntryReader reader {nullptr, nullptr};
    bool wide = false;
    if (!EntryBounds(entry, reader, wide))
        return false;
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
                reader.Pointer(reader.Read<unsigned char>());
            } else if (*a == 'L') {
                reader.Read<unsigned char>();
            } else if (*a != 'S' && *a != 'B' && *a != 'G') {
                break;  // the length says where the data ends
            }
        }
        reader.At = after;
    } else if (augmentation[0] != '\0') {
        return false;
    }
    if (reader.Failed || reader.At > reader.End)
        return false;
    cie.Instructions = reader.At;
    cie.End = reader.End;
    return true;
}

// A frame description entry: the code it covers and its instructions.
struct Fde {
    Cie Common;
    unsigned long Start = 0;
    unsigned long Range = 0;
    const unsigned char* Instructions = nullptr;
    const unsigned char* End = nullptr;
};

bool ParseFde(const unsigned char* entry, Fde& fde)
{
    EntryReader reader {nullptr, nullptr};
    bool wide = false;
    if (!EntryBounds(entry, reader, wide))
        return false;
    const unsigned char* field = reader.At;
    const uint64_t toCie = wide ? reader.Read<uint64_t>() : reader.Read<uint32_t>();
    if (reader.Failed || toCie == 0 || !ParseCie(field - toCie, fde.Common))
        return false;
    fde.Start = reader.Pointer(fde.Common.FdeEncoding);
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

// The entry covering `address`: found through the search table of the
// object holding it (which the loader names without taking a lock).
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
    while (low < high) {
        const unsigned long mid = low + (high - low) / 2;
        if (base + static_cast<long>(table[2 * mid]) <= address)
            low = mid + 1;
        else
            high = mid;
    }
    if (low == 0)
        return nullptr;
    const unsigned char* entry = header + static_cast<long>(table[2 * (low - 1) + 1]);
    if (!ParseFde(entry, fde) || address < fde.Start || address - fde.Start >= fde.Range)
        return nullptr;
    return entry;
}

// How the caller's value of a register is found.
enum class RuleKind : unsigned char { Same, Undefined, Offset, ValueOffset, Register, Expression, ValueExpression };

struct RegisterRule {
    RuleKind Kind = RuleKind::Same;
    long Offset = 0;  // from the CFA, or the register number
    const unsigned char* Expression = nullptr;
    unsigned long Length = 0;
};

struct UnwindRow {
    RegisterRule Registers[FrameRegisters::Count];
    unsigned long CfaRegister = FrameRegisters::Rsp;
    long CfaOffset = 8;
    const unsigned char* CfaExpression = nullptr;
    unsigned long CfaLength = 0;
};

// The frame's state: the row being built, the row after the common
// instructions (what a restore goes back to) and the remembered rows.
struct CfiInterpreter {
    const Cie& Common;
    unsigned long Target;
    UnwindRow Current;
    UnwindRow Initial;
    UnwindRow Remembered[MaxRememberedRows];
    int RememberedCount = 0;

    RegisterRule* RuleOf(unsigned long reg) { return reg < FrameRegisters::Count ? &Current.Registers[reg] : nullptr; }

    void Set(unsigned long reg, RuleKind kind, long offset)
    {
        if (RegisterRule* rule = RuleOf(reg))
            *rule = {kind, offset, nullptr, 0};
    }

    // Runs the instructions from `location` until the row for Target is
    // complete. False for an instruction it cannot follow.
    bool Run(const unsigned char* at, const unsigned char* end, unsigned long location)
    {
        EntryReader reader {at, end};
        const unsigned long code = Common.CodeAlignment;
        const long data = Common.DataAlignment;
        while (reader.At < reader.End && !reader.Failed) {
            const unsigned char op = reader.Read<unsigned char>();
            const unsigned char operand = op & 0x3f;
            switch (op & 0xc0) {
            case 0x40:
                location += operand * code;
                if (location > Target)
                    return true;
                continue;
            case 0x80:
                Set(operand, RuleKind::Offset, static_cast<long>(reader.Uleb()) * data);
                continue;
            case 0xc0:
                if (RegisterRule* rule = RuleOf(operand))
                    *rule = Initial.Registers[operand];
                continue;
            default:
                break;
            }
            unsigned long delta = 0;
            switch (op) {
            case 0x00:  // nop
                break;
            case 0x01:  // set_loc
                location = reader.Pointer(Common.FdeEncoding);
                if (location > Target)
                    return true;
                break;
            case 0x02:  // advance_loc1
            case 0x03:  // advance_loc2
            case 0x04:  // advance_loc4
                delta = op == 0x02   ? reader.Read<uint8_t>()
                        : op == 0x03 ? reader.Read<uint16_t>()
                                     : reader.Read<uint32_t>();
                location += delta * code;
                if (location > Target)
                    return true;
                break;
            case 0x05: {  // offset_extended
                const unsigned long reg = reader.Uleb();
                Set(reg, RuleKind::Offset, static_cast<long>(reader.Uleb()) * data);
                break;
            }
            case 0x06: {  // restore_extended
                const unsigned long reg = reader.Uleb();
                if (RegisterRule* rule = RuleOf(reg))
                    *rule = Initial.Registers[reg];
                break;
            }
            case 0x07:  // undefined
                Set(reader.Uleb(), RuleKind::Undefined, 0);
                break;
            case 0x08:  // same_value
                Set(reader.Uleb(), RuleKind::Same, 0);
                break;
            case 0x09: {  // register
                const unsigned long reg = reader.Uleb();
                Set(reg, RuleKind::Register, static_cast<long>(reader.Uleb()));
                break;
            }
            case 0x0a:  // remember_state
                if (RememberedCount == MaxRememberedRows)
                    return false;
                Remembered[RememberedCount++] = Current;
                break;
            case 0x0b:  // restore_state
                if (RememberedCount == 0)
                    return false;
                Current = Remembered[--RememberedCount];
                break;
            case 0x0c:  // def_cfa
                Current.CfaRegister = reader.Uleb();
                Current.CfaOffset = static_cast<long>(reader.Uleb());
                Current.CfaExpression = nullptr;
                break;
            case 0x0d:  // def_cfa_register
                Current.CfaRegister = reader.Uleb();
                Current.CfaExpression = nullptr;
                break;
            case 0x0e:  // def_cfa_offset
                Current.CfaOffset = static_cast<long>(reader.Uleb());
                break;
            case 0x0f:  // def_cfa_expression
                Current.CfaLength = reader.Uleb();
                Current.CfaExpression = reader.At;
                reader.At += Current.CfaLength;
                break;
            case 0x10:    // expression
            case 0x16: {  // val_expression
                const unsigned long reg = reader.Uleb();
                const unsigned long length = reader.Uleb();
                if (RegisterRule* rule = RuleOf(reg))
                    *rule = {op == 0x10 ? RuleKind::Expression : RuleKind::ValueExpression, 0, reader.At, length};
                reader.At += length;
                break;
            }
            case 0x11: {  // offset_extended_sf
                const unsigned long reg = reader.Uleb();
                Set(reg, RuleKind::Offset, reader.Sleb() * data);
                break;
            }
            case 0x12:  // def_cfa_sf
                Current.CfaRegister = reader.Uleb();
                Current.CfaOffset = reader.Sleb() * data;
                Current.CfaExpression = nullptr;
                break;
            case 0x13:  // def_cfa_offset_sf
                Current.CfaOffset = reader.Sleb() * data;
                break;
            case 0x14:    // val_offset
            case 0x15: {  // val_offset_sf
                const unsigned long reg = reader.Uleb();
                const long offset = op == 0x14 ? static_cast<long>(reader.Uleb()) : reader.Sleb();
                Set(reg, RuleKind::ValueOffset, offset * data);
                break;
            }
            case 0x2e:  // GNU_args_size
                reader.Uleb();
                break;
            case 0x2f: {  // GNU_negative_offset_extended
                const unsigned long reg = reader.Uleb();
                Set(reg, RuleKind::Offset, -static_cast<long>(reader.Uleb()) * data);
                break;
            }
            default:
                return false;
            }
        }
        return !reader.Failed;
    }
};

bool ReadStack(const StackBounds& stack, unsigned long address, unsigned long& value)
{
    if (!stack.Holds(address, sizeof value))
        return false;
    std::memcpy(&value, reinterpret_cast<const void*>(address), sizeof value);
    return true;
}

// Evaluates a location expression of the tables over the frame's registers;
// `initial` (the CFA for a register's rule) starts the stack when given.
bool Evaluate(const unsigned char* at, unsigned long length, const FrameRegisters& registers, const StackBounds& stack,
              const unsigned long* initial, unsigned long& result)
{
    unsigned long values[MaxExpressionStack];
    int depth = 0;
    if (initial)
        values[depth++] = *initial;
    EntryReader reader {at, at + length};
    auto push = [&](unsigned long v) {
        if (depth == MaxExpressionStack)
            return false;
        values[depth++] = v;
        return true;
    };
    auto registerValue = [&](unsigned long reg, unsigned long& v) {
        if (reg >= FrameRegisters::Count || !registers.Known[reg])
            return false;
        v = registers.Value[reg];
        return true;
    };
    while (reader.At < reader.End && !reader.Failed) {
        const unsigned char op = reader.Read<unsigned char>();
        unsigned long v = 0;
        if (op >= 0x30 && op <= 0x4f) {  // lit0 to lit31
            if (!push(op - 0x30u))
                return false;
            continue;
        }
        if (op >= 0x70 && op <= 0x8f) {  // breg0 to breg31
            const long offset = reader.Sleb();
            if (!registerValue(op - 0x70u, v) || !push(v + offset))
                return false;
            continue;
        }
        if (op >= 0x50 && op <= 0x6f) {  // reg0 to reg31
            if (!registerValue(op - 0x50u, v) || !push(v))
                return false;
            continue;
        }
        switch (op) {
        case 0x08:  // const1u
            v = reader.Read<uint8_t>();
            break;
        case 0x09:  // const1s
            v = static_cast<unsigned long>(static_cast<long>(reader.Read<int8_t>()));
            break;
        case 0x0a:  // const2u
            v = reader.Read<uint16_t>();
            break;
        case 0x0b:  // const2s
            v = static_cast<unsigned long>(static_cast<long>(reader.Read<int16_t>()));
            break;
        case 0x0c:  // const4u
            v = reader.Read<uint32_t>();
            break;
        case 0x0d:  // const4s
            v = static_cast<unsigned long>(static_cast<long>(reader.Read<int32_t>()));
            break;
        case 0x0e:  // const8u
        case 0x0f:  // const8s
            v = reader.Read<uint64_t>();
            break;
        case 0x10:  // constu
            v = reader.Uleb();
            break;
        case 0x11:  // consts
            v = static_cast<unsigned long>(reader.Sleb());
            break;
        case 0x92: {  // bregx
            const unsigned long reg = reader.Uleb();
            const long offset = reader.Sleb();
            if (!registerValue(reg, v))
                return false;
            v += offset;
            break;
        }
        case 0x12:  // dup
            if (depth < 1)
                return false;
            v = values[depth - 1];
            break;
        case 0x14:  // over
            if (depth < 2)
                return false;
            v = values[depth - 2];
            break;
        case 0x96:  // nop
            continue;
        default: {
            // The operations on the stack's top entries.
            if (op == 0x06) {  // deref
                if (depth < 1 || !ReadStack(stack, values[depth - 1], values[depth - 1]))
                    return false;
                continue;
            }
            if (op == 0x23) {  // plus_uconst
                if (depth < 1)
                    return false;
                values[depth - 1] += reader.Uleb();
                continue;
            }
            if (op == 0x13) {  // drop
                if (depth < 1)
                    return false;
                --depth;
                continue;
            }
            if (op == 0x16) {  // swap
                if (depth < 2)
                    return false;
                const unsigned long top = values[depth - 1];
                values[depth - 1] = values[depth - 2];
                values[depth - 2] = top;
                continue;
            }
            if (depth < 2)
                return false;
            const unsigned long b = values[--depth];
            unsigned long& a = values[depth - 1];
            switch (op) {
            case 0x1a:
                a &= b;
                break;
            case 0x1c:
                a -= b;
                break;
            case 0x1e:
                a *= b;
                break;
            case 0x21:
                a |= b;
                break;
            case 0x22:
                a += b;
                break;
            case 0x24:
                a = b < 64 ? a << b : 0;
                break;
            case 0x25:
                a = b < 64 ? a >> b : 0;
                break;
            case 0x27:
                a ^= b;
                break;
            case 0x29:
                a = a == b;
                break;
            case 0x2a:
                a = static_cast<long>(a) >= static_cast<long>(b);
                break;
            case 0x2b:
                a = static_cast<long>(a) > static_cast<long>(b);
                break;
            case 0x2c:
                a = static_cast<long>(a) <= static_cast<long>(b);
                break;
            case 0x2d:
                a = static_cast<long>(a) < static_cast<long>(b);
                break;
            case 0x2e:
                a = a != b;
                break;
            default:
                return false;  // an operation the tables of this system do not use
            }
            continue;
        }
        }
        if (!push(v))
            return false;
    }
    if (reader.Failed || depth < 1)
        return false;
    result = values[depth - 1];
    return true;
}

}  // namespace

unsigned long FunctionStartFor(unsigned long address)
{
    Fde fde;
    return FindEntry(address, fde) ? fde.Start : 0;
}

UnwindResult UnwindWithEntry(const unsigned char* entry, FrameRegisters& registers, bool exact,
                             const StackBounds& stack)
{
    Fde fde;
    if (!ParseFde(entry, fde))
        return UnwindResult::NoEntry;
    const unsigned long pc = registers.Value[FrameRegisters::Pc] - (exact ? 0 : 1);
    CfiInterpreter interpreter {fde.Common, pc, {}, {}, {}};
    if (!interpreter.Run(fde.Common.Instructions, fde.Common.End, fde.Start))
        return UnwindResult::End;
    interpreter.Initial = interpreter.Current;
    if (!interpreter.Run(fde.Instructions, fde.End, fde.Start))
        return UnwindResult::End;
    const UnwindRow& row = interpreter.Current;

    unsigned long cfa = 0;
    if (row.CfaExpression) {
        if (!Evaluate(row.CfaExpression, row.CfaLength, registers, stack, nullptr, cfa))
            return UnwindResult::End;
    } else {
        if (row.CfaRegister >= FrameRegisters::Count || !registers.Known[row.CfaRegister])
            return UnwindResult::End;
        cfa = registers.Value[row.CfaRegister] + row.CfaOffset;
    }
    FrameRegisters caller = registers;
    for (int reg = 0; reg < FrameRegisters::Count; ++reg) {
        const RegisterRule& rule = row.Registers[reg];
        unsigned long value = 0;
        switch (rule.Kind) {
        case RuleKind::Same:
            continue;
        case RuleKind::Undefined:
            caller.Known[reg] = false;
            continue;
        case RuleKind::Offset:
            if (!ReadStack(stack, cfa + rule.Offset, value))
                return UnwindResult::End;
            break;
        case RuleKind::ValueOffset:
            value = cfa + rule.Offset;
            break;
        case RuleKind::Register:
            if (rule.Offset < 0 || rule.Offset >= FrameRegisters::Count || !registers.Known[rule.Offset])
                return UnwindResult::End;
            value = registers.Value[rule.Offset];
            break;
        case RuleKind::Expression:
        case RuleKind::ValueExpression:
            if (!Evaluate(rule.Expression, rule.Length, registers, stack, &cfa, value))
                return UnwindResult::End;
            if (rule.Kind == RuleKind::Expression && !ReadStack(stack, value, value))
                return UnwindResult::End;
            break;
        }
        caller.Value[reg] = value;
        caller.Known[reg] = true;
    }
    const unsigned long column = fde.Common.ReturnColumn;
    if (column >= FrameRegisters::Count || !caller.Known[column])
        return UnwindResult::End;  // the outermost frame (a thread's start)
    caller.Value[FrameRegisters::Pc] = caller.Value[column];
    caller.Known[FrameRegisters::Pc] = true;
    caller.Value[FrameRegisters::Rsp] = cfa;
    caller.Known[FrameRegisters::Rsp] = true;
    // Each caller's frame lies above its callee's on the stack.
    if (cfa <= registers.Value[FrameRegisters::Rsp] || !stack.Holds(cfa, 0))
        return UnwindResult::End;
    registers = caller;
    return UnwindResult::Unwound;
}

UnwindResult UnwindFrame(FrameRegisters& registers, bool exact, const StackBounds& stack)
{
    Fde fde;
    const unsigned char* entry = FindEntry(registers.Value[FrameRegisters::Pc] - (exact ? 0 : 1), fde);
    return entry ? UnwindWithEntry(entry, registers, exact, stack) : UnwindResult::NoEntry;
}

}  // namespace MainApp
