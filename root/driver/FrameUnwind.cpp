/*
 * Takes a stack walk from one frame to its caller by the call frame instructions of the unwind
 * tables. The entry covering the code address is looked up, its common instructions and then its
 * own are run up to that address, and the resulting row of rules is applied to the registers. The
 * CFA, the stack address the rules count from, is worked out first. The caller's registers replace
 * those passed in only when the whole step succeeds.
 */
#include "root/driver/FrameUnwind.h"

#include "root/driver/UnwindExpression.h"
#include "root/driver/UnwindTables.h"

#include <cstdint>

namespace MainApp {

namespace {

// How far the walk follows remembered states.
constexpr int MaxRememberedRows = 8;

// How the caller's value of a register is found.
enum class RuleKind : unsigned char { Same, Undefined, Offset, ValueOffset, Register, Expression, ValueExpression };

// A register no instruction mentions stays Same, so the caller gets the value the callee holds.
// The expression points into the unwind table itself and is not copied.
struct RegisterRule {
    RuleKind Kind = RuleKind::Same;
    long Offset = 0;  // from the CFA, or the register number
    const unsigned char* Expression = nullptr;
    unsigned long Length = 0;
};

// Before any instruction the CFA is %rsp + 8, as at a function's first instruction on x86-64,
// where only the return address has been pushed.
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
    const Unwind::Cie& Common;
    unsigned long Target;
    UnwindRow Current;
    UnwindRow Initial;
    UnwindRow Remembered[MaxRememberedRows];
    int RememberedCount = 0;

    // Null for a register the walk does not track, such as a vector register; its rule is dropped,
    // but the instruction's operands must still be read to stay in step.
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
        Unwind::EntryReader reader {at, end};
        const unsigned long code = Common.CodeAlignment;
        const long data = Common.DataAlignment;
        while (reader.At < reader.End && !reader.Failed) {
            const unsigned char op = reader.Read<unsigned char>();
            const unsigned char operand = op & 0x3f;
            // The top two bits pick the three instructions that carry an operand in their low six
            // bits; with both clear the whole byte is the opcode.
            switch (op & 0xc0) {
            case 0x40:
                location += operand * code;
                // A row holds from its location up to the next one, so the run stops only once the
                // location passes Target. With a start of 0x1000, a code alignment of 1 and Target
                // 0x1004, advances of 1 and 3 reach 0x1004 and the instructions after them still
                // count; a further advance of 1 gives 0x1005 and ends the run.
                if (location > Target)
                    return true;
                continue;
            // Saved offsets are stored divided by the data alignment: with an alignment of -8, the
            // byte 0x86 followed by 2 puts register 6 (%rbp) at CFA - 16.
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
                // The register number is read in a statement of its own because C++ does not fix
                // the order in which arguments are evaluated.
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
            // The whole row is kept, CFA included, so that code placed after an early return can
            // get back the state from before that return's epilogue.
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
            // This offset is in plain bytes, while the signed form 0x13 is multiplied by the data
            // alignment: 16 here equals -2 there with an alignment of -8.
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
            // The operand has no bearing on the row, but left unread its bytes would be run as
            // instructions.
            case 0x2e:  // GNU_args_size
                reader.Uleb();
                break;
            case 0x2f: {  // GNU_negative_offset_extended
                const unsigned long reg = reader.Uleb();
                Set(reg, RuleKind::Offset, -static_cast<long>(reader.Uleb()) * data);
                break;
            }
            // The length of an unknown instruction's operands is unknown too, so nothing after it
            // can be read; the step then ends the walk.
            default:
                return false;
            }
        }
        return !reader.Failed;
    }
};

}  // namespace

unsigned long FunctionStartFor(unsigned long address)
{
    Unwind::Fde fde;
    return Unwind::FindEntry(address, fde) ? fde.Start : 0;
}

UnwindResult UnwindWithEntry(const unsigned char* entry, FrameRegisters& registers, bool exact,
                             const StackBounds& stack)
{
    Unwind::Fde fde;
    if (!Unwind::ParseFde(entry, fde))
        return UnwindResult::NoEntry;
    // A return address may already lie past the calling function when the call is its last
    // instruction, so one is taken off unless the address is exact.
    const unsigned long pc = registers.Value[FrameRegisters::Pc] - (exact ? 0 : 1);
    CfiInterpreter interpreter {fde.Common, pc, {}, {}, {}};
    if (!interpreter.Run(fde.Common.Instructions, fde.Common.End, fde.Start))
        return UnwindResult::End;
    // The restore instructions of the second run go back to this row, so it must be taken between
    // the two runs.
    interpreter.Initial = interpreter.Current;
    if (!interpreter.Run(fde.Instructions, fde.End, fde.Start))
        return UnwindResult::End;
    const UnwindRow& row = interpreter.Current;

    unsigned long cfa = 0;
    if (row.CfaExpression) {
        if (!Unwind::Evaluate(row.CfaExpression, row.CfaLength, registers, stack, nullptr, cfa))
            return UnwindResult::End;
    } else {
        if (row.CfaRegister >= FrameRegisters::Count || !registers.Known[row.CfaRegister])
            return UnwindResult::End;
        cfa = registers.Value[row.CfaRegister] + row.CfaOffset;
    }
    // Rules read the callee's values from registers and write to this copy, so a register already
    // restored cannot disturb a later rule.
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
            // With a CFA of 0x7010 and an offset of -16 the saved value is read at 0x7000; a slot
            // ReadStack refuses ends the walk.
            if (!Unwind::ReadStack(stack, cfa + rule.Offset, value))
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
            if (!Unwind::Evaluate(rule.Expression, rule.Length, registers, stack, &cfa, value))
                return UnwindResult::End;
            if (rule.Kind == RuleKind::Expression && !Unwind::ReadStack(stack, value, value))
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
    // The CFA is the stack pointer's value before the call pushed the return address, so it
    // replaces whatever the loop left for %rsp.
    caller.Value[FrameRegisters::Rsp] = cfa;
    caller.Known[FrameRegisters::Rsp] = true;
    // Each caller's frame lies above its callee's on the stack.
    if (cfa <= registers.Value[FrameRegisters::Rsp] || !stack.Holds(cfa, 0))
        return UnwindResult::End;
    registers = caller;
    return UnwindResult::Unwound;
}

// End stops the walk, while NoEntry leaves the registers as they were and lets it go on by the
// return address or the frame pointer.
UnwindResult UnwindFrame(FrameRegisters& registers, bool exact, const StackBounds& stack)
{
    Unwind::Fde fde;
    const unsigned char* entry = Unwind::FindEntry(registers.Value[FrameRegisters::Pc] - (exact ? 0 : 1), fde);
    return entry ? UnwindWithEntry(entry, registers, exact, stack) : UnwindResult::NoEntry;
}

}  // namespace MainApp
