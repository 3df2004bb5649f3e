#include "root/driver/UnwindExpression.h"

#include "root/driver/UnwindTables.h"

#include <cstdint>
#include <cstring>

namespace MainApp::Unwind {

namespace {

// The expression's stack of values.
struct ValueStack {
    unsigned long Values[MaxExpressionStack];
    int Depth = 0;

    bool Push(unsigned long value)
    {
        if (Depth == MaxExpressionStack)
            return false;
        Values[Depth++] = value;
        return true;
    }
    // The entry `below` places under the top; null when the stack is not
    // that deep.
    unsigned long* Top(int below = 0) { return Depth > below ? &Values[Depth - 1 - below] : nullptr; }
};

bool RegisterValue(const FrameRegisters& registers, unsigned long reg, unsigned long& value)
{
    if (reg >= FrameRegisters::Count || !registers.Known[reg])
        return false;
    value = registers.Value[reg];
    return true;
}

// What an operation that pushes one value pushes.
enum class Operand { Pushed, NotOne, Failed };

// Reads the value of an operation that pushes one: a literal, a register
// (with an offset or without), a constant, or a copy of an entry of the
// stack. NotOne for any other operation, which reads nothing.
Operand ReadOperand(unsigned char op, EntryReader& reader, const FrameRegisters& registers, ValueStack& values,
                    unsigned long& value)
{
    if (op >= 0x30 && op <= 0x4f) {  // lit0 to lit31
        value = op - 0x30u;
        return Operand::Pushed;
    }
    if (op >= 0x70 && op <= 0x8f) {  // breg0 to breg31
        const long offset = reader.Sleb();
        if (!RegisterValue(registers, op - 0x70u, value))
            return Operand::Failed;
        value += offset;
        return Operand::Pushed;
    }
    if (op >= 0x50 && op <= 0x6f)  // reg0 to reg31
        return RegisterValue(registers, op - 0x50u, value) ? Operand::Pushed : Operand::Failed;
    switch (op) {
    case 0x08:  // const1u
        value = reader.Read<uint8_t>();
        break;
    case 0x09:  // const1s
        value = static_cast<unsigned long>(static_cast<long>(reader.Read<int8_t>()));
        break;
    case 0x0a:  // const2u
        value = reader.Read<uint16_t>();
        break;
    case 0x0b:  // const2s
        value = static_cast<unsigned long>(static_cast<long>(reader.Read<int16_t>()));
        break;
    case 0x0c:  // const4u
        value = reader.Read<uint32_t>();
        break;
    case 0x0d:  // const4s
        value = static_cast<unsigned long>(static_cast<long>(reader.Read<int32_t>()));
        break;
    case 0x0e:  // const8u
    case 0x0f:  // const8s
        value = reader.Read<uint64_t>();
        break;
    case 0x10:  // constu
        value = reader.Uleb();
        break;
    case 0x11:  // consts
        value = static_cast<unsigned long>(reader.Sleb());
        break;
    case 0x92: {  // bregx
        const unsigned long reg = reader.Uleb();
        const long offset = reader.Sleb();
        if (!RegisterValue(registers, reg, value))
            return Operand::Failed;
        value += offset;
        break;
    }
    case 0x12:  // dup
    case 0x14:  // over
        if (const unsigned long* entry = values.Top(op == 0x12 ? 0 : 1)) {
            value = *entry;
            break;
        }
        return Operand::Failed;
    default:
        return Operand::NotOne;
    }
    return Operand::Pushed;
}

// The operations on the two top entries: the top one (b) taken off, the one
// under it (a) replaced by the result.
bool ApplyBinary(unsigned char op, ValueStack& values)
{
    if (values.Depth < 2)
        return false;
    const unsigned long b = values.Values[--values.Depth];
    unsigned long& a = values.Values[values.Depth - 1];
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
    return true;
}

// The operations on the stack's top entries.
bool ApplyOperation(unsigned char op, EntryReader& reader, ValueStack& values, const StackBounds& stack)
{
    unsigned long* top = values.Top();
    switch (op) {
    case 0x06:  // deref
        return top && ReadStack(stack, *top, *top);
    case 0x23:  // plus_uconst
        if (!top)
            return false;
        *top += reader.Uleb();
        return true;
    case 0x13:  // drop
        if (!top)
            return false;
        --values.Depth;
        return true;
    case 0x16:  // swap
        if (unsigned long* under = values.Top(1)) {
            const unsigned long first = *top;
            *top = *under;
            *under = first;
            return true;
        }
        return false;
    default:
        return ApplyBinary(op, values);
    }
}

}  // namespace

bool ReadStack(const StackBounds& stack, unsigned long address, unsigned long& value)
{
    if (!stack.Holds(address, sizeof value))
        return false;
    std::memcpy(&value, reinterpret_cast<const void*>(address), sizeof value);
    return true;
}

bool Evaluate(const unsigned char* at, unsigned long length, const FrameRegisters& registers, const StackBounds& stack,
              const unsigned long* initial, unsigned long& result)
{
    ValueStack values;
    if (initial)
        values.Push(*initial);
    EntryReader reader {at, at + length};
    while (reader.At < reader.End && !reader.Failed) {
        const unsigned char op = reader.Read<unsigned char>();
        if (op == 0x96)  // nop
            continue;
        unsigned long value = 0;
        switch (ReadOperand(op, reader, registers, values, value)) {
        case Operand::Pushed:
            if (!values.Push(value))
                return false;
            break;
        case Operand::Failed:
            return false;
        case Operand::NotOne:
            if (!ApplyOperation(op, reader, values, stack))
                return false;
            break;
        }
    }
    if (reader.Failed || values.Depth < 1)
        return false;
    result = values.Values[values.Depth - 1];
    return true;
}

}  // namespace MainApp::Unwind
