/*
 * Turns codes from a service remote into actions on the set. A received code is compared with the
 * code table in order; the matching entry's action runs and leaves its answer in the caller's
 * result record, which the SetResult functions lay out by byte offset. Factory mode, white-balance
 * target, previous code and WLAN report live in one shared state object, which gates some entries
 * and outlasts each command. The remaining functions are steps that actions or outside callers can
 * use: mode switching, model selection, tuning, serial output and tracing.
 */
#include "factory/command/FactoryCommand.h"

#include "factory/command/AccessCode.h"
#include "factory/command/FactoryCodeTable.h"
#include "factory/command/FactoryState.h"
#include "factory/utility/SerialPort.h"
#include "kit/runtime/Clock.h"
#include "platform/chip/Bkni.h"
#include "platform/chip/Chip.h"
#include "platform/plix/Plix.h"
#include "platform/rilocore/RiloCore.h"
#include "platform/velk/Velk.h"

#include <cstdio>
#include <cstring>
#include <iterator>

namespace FactoryCommand {

namespace {

Statics g_statics;

// Customised property that keeps the factory mode across a restart.
constexpr int32_t FactoryModeProperty = 26;
// The output pin that tells the factory line's jig the set is in factory mode.
constexpr int32_t FactoryModePin = 75;

// Model rows: customised properties 18 and 19, then the chip's model group.
struct ModelIdRow {
    // The row's position is its identity, so reordering rows changes what callers select. Row 3,
    // for example, writes 49 to property 18, 1 to property 19 and picks group 1.
    uint8_t Property18;
    uint8_t Property19;
    uint8_t Group;
};
constexpr ModelIdRow g_ModelIdTable[13] = {
    {33, 6, 3}, {34, 7, 3}, {35, 8, 3}, {49, 1, 1}, {50, 4, 1},  {51, 5, 1},  {68, 12, 0},
    {65, 0, 0}, {66, 2, 0}, {67, 3, 0}, {81, 9, 2}, {82, 10, 2}, {83, 11, 2},
};

// The chip library's console prints follow the factory mode, except on the
// platform type that always keeps them.
void ControlChipPrints(int32_t on)
{
    // If the model information cannot be read, the print setting stays as it was.
    PlixModelInfo info {};
    if (PLIX_GetModelInfo(&info) == PLIX_OK && info.PlatformType != 3)
        CHIP_ControlPrintf(on);
}

void factorySetModelInformation(int32_t row)
{
    // The row must already be 0 to 12, as nothing is checked here. The properties are written
    // before the group, so they stay changed even when the chip refuses the group.
    const ModelIdRow& model = g_ModelIdTable[row];
    PLIX_SetCustomizedProperty(18, model.Property18);
    PLIX_SetCustomizedProperty(19, model.Property19);
    if (CHIP_SetModel(model.Group) != 0) {
        std::printf("Failed to set model group index to TVM\n");
        return;
    }
    std::printf("SET MODEL %u CONFIG %u GROUP %u\n", unsigned(model.Property18), unsigned(model.Property19),
                unsigned(model.Group));
}

// Step 2 of the decoding: which drive the step codes change.
void FollowWhiteBalanceTarget(uint32_t code)
{
    // These five codes keep the current target, where any other code outside the ranges below
    // resets it to 0. So 0x40E23310 sets 1, 0x40EE1CE3 leaves it at 1, and 0x40EE02FD clears it.
    switch (code) {
    case 0x40EE1CE3:
    case 0x40EE1DE2:
    case 0x40EE1EE1:
    case 0x40EE1FE0:
    case 0xCFA90FFF:
        return;
    default:
        break;
    }
    if (code == 0x40E333CC || (code >= 0x40E23300 && code <= 0x40E233FF))
        g_statics.wb_status = 1;
    else if (code == 0x40E334CB || (code >= 0x40E23400 && code <= 0x40E234FF))
        g_statics.wb_status = 2;
    else
        g_statics.wb_status = 0;
}

// Tunes `major`-`minor` on the main window: `attempts` tries in all, the
// second at once and each later one 400 ms after the one before.
int32_t DiscoverAndTune(int32_t major, int32_t minor, int8_t addAnalog, int8_t addDigital, int8_t additive,
                        int attempts)
{
    // Source errors are only traced and tuning goes on; a failed discovery ends the attempt, since
    // no channel is set after it.
    int32_t source = 0;
    if (const int32_t status = VELK_GetSourceID(0, &source); status != VELK_OK)
        TraceError("VELK_GetSourceID", status);
    if (const int32_t status = VELK_SetSource(0, source); status != VELK_OK)
        TraceError("VELK_SetSource", status);
    if (const int32_t status = VELK_StartChannelDiscovery(major, addAnalog, addDigital, additive, 0, 1);
        status != VELK_OK) {
        TraceError("VELK_StartChannelDiscovery", status);
        return 0;
    }
    int32_t status = VELK_OK;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        // Twelve failing attempts sleep ten times, 4 seconds in all; twenty-two sleep twenty
        // times, 8 seconds.
        if (attempt > 2)
            BKNI_Sleep(400);
        status = VELK_SetChannel(0, VelkChannel {major, minor});
        if (status == VELK_OK)
            return 1;
    }
    // Only the last attempt's status is reported.
    TraceError("VELK_SetChannel", status);
    return 0;
}

void CopyField(uint8_t* target, const char* text, size_t size)
{
    // Byte by byte: the field need not be aligned, and the text stops at its NUL.
    size_t i = 0;
    // A null text gives an all-zero field. A text of `size` bytes or more fills the field with no
    // terminating NUL, so readers must limit themselves to the field's size.
    for (; text && i < size && text[i] != '\0'; ++i)
        target[i] = static_cast<uint8_t>(text[i]);
    for (; i < size; ++i)
        target[i] = 0;
}

void PutWord(FactoryCommandResult* result, size_t offset, uint32_t value)
{
    std::memcpy(reinterpret_cast<uint8_t*>(result) + offset, &value, sizeof value);
}

}  // namespace

Statics& State()
{
    return g_statics;
}

void ResetState()
{
    // This resets memory only: the stored factory-mode property and the jig's pin keep their
    // values.
    g_statics = Statics {};
}

uint32_t FactoryEntryCode()
{
    return AccessCode(EntryCodeKey, DefaultEntryCode);
}

void SerialMessage(const char* text)
{
    VELK_OpenUART();
    VELK_PrintStringUART(text);
    VELK_CloseUART();
}

void AppendWlanReport(const char* text)
{
    // Capping the length at one less than the buffer leaves snprintf at least one byte for the
    // NUL; text that does not fit is cut off.
    const size_t used = strnlen(g_statics.msg_wlan, sizeof g_statics.msg_wlan - 1);
    std::snprintf(g_statics.msg_wlan + used, sizeof g_statics.msg_wlan - used, "%s", text);
}

void TraceError(const char* call, int32_t status)
{
    std::printf("%s Error 0x%x\n", call, static_cast<unsigned>(status));
}

int64_t NowSeconds()
{
    return Kit::NowMs() / 1000;
}

void DispatchToPlatform(uint32_t code)
{
    PlixFactoryCommand command {};
    command.Code = code;
    if (const int32_t status = PLIX_CustomDispatchFactoryCommand(&command); status != PLIX_OK)
        TraceError("PLIX_CustomDispatchFactoryCommand", status);
}

// Factory mode on: the chip's prints off, the jig's pin high, the port says so.
Outcome FactoryModeOn(uint32_t code, FactoryCommandResult* result)
{
    ControlChipPrints(0);
    RiloCore_GpioSetPin(FactoryModePin, 1);
    BKNI_Sleep(100);
    SerialMessage("Hello! Serial is now active\r\n");
    g_statics.bInFactoryMode = 1;
    int32_t stored = 0;
    // The property is written only when it reads 0, so switching on again while it is already set
    // causes no second write.
    PLIX_GetCustomizedProperty(FactoryModeProperty, &stored);
    if (stored == 0)
        PLIX_SetCustomizedProperty(FactoryModeProperty, 1);
    SetResultRawCommand(code, result);
    return Done;
}

void ModeCancelInternal()
{
    ControlChipPrints(1);
    PLIX_Led_SetState(1);
    RiloCore_GpioSetPin(FactoryModePin, 0);
    BKNI_Sleep(50);
    // From here on, entries flagged Gated are passed over again.
    g_statics.bInFactoryMode = 0;
    int32_t stored = 0;
    PLIX_GetCustomizedProperty(FactoryModeProperty, &stored);
    if (stored != 0)
        PLIX_SetCustomizedProperty(FactoryModeProperty, 0);
}

void SelectModelRow(int32_t row)
{
    factorySetModelInformation(row);
}

}  // namespace FactoryCommand

using namespace FactoryCommand;

extern "C" int32_t FactoryCommandProcess(const FactoryCommandRecord* command, FactoryCommandResult* result)
{
    if (!command || !result)
        return 0;
    // Actions fill only the parts their kind of result uses, so clearing first keeps an earlier
    // command's bytes out of the rest.
    std::memset(result, 0, sizeof *result);
    const uint32_t code = command->Code;
    // This runs before any matching, so actions see the new target, and even a code that no entry
    // takes can change it.
    FollowWhiteBalanceTarget(code);

    const uint32_t entryCode = FactoryEntryCode();
    for (const CodeEntry& entry : CodeTable()) {
        // An entry with EntryCodeSlot ignores its Low and High and compares with the configured
        // code alone.
        const bool matches = entry.Flags & EntryCodeSlot ? code == entryCode : code >= entry.Low && code <= entry.High;
        if (!matches)
            continue;
        // A gated or repeated code moves on to later entries instead of ending the search, so the
        // same code can have a different meaning outside factory mode.
        if ((entry.Flags & Gated) && g_statics.bInFactoryMode != 1)
            continue;
        if ((entry.Flags & RepeatIgnored) && command->Repeat != 0)
            continue;
        const Outcome outcome = entry.Action(entry, *command, result);
        // The previous code is replaced only after the action returns, so an action can still read
        // the one before it. An outcome that is not Completed leaves it in place.
        if (outcome.Completed)
            g_statics.PreviousRawFactoryCommand = code;
        return outcome.Result;
    }
    // A code that no entry accepts is still remembered and counts as handled, with the result left
    // cleared.
    g_statics.PreviousRawFactoryCommand = code;
    return 1;
}

extern "C" void SetResultDisplayMenu(int32_t formClass, int32_t index, FactoryCommandResult* result)
{
    result->Kind = FACTORY_RESULT_DISPLAY_MENU;
    PutWord(result, 4, static_cast<uint32_t>(formClass));
    PutWord(result, 8, static_cast<uint32_t>(index));
}

extern "C" void SetResultDisplayValue(const char* name, int32_t value, FactoryCommandResult* result)
{
    result->Kind = FACTORY_RESULT_DISPLAY_VALUE;
    CopyField(reinterpret_cast<uint8_t*>(result) + 4, name, 32);
    // The offset follows from the name field: 4 + 32 = 36. Changing one means changing the other.
    PutWord(result, 36, static_cast<uint32_t>(value));
}

extern "C" void SetResultRawCommand(uint32_t code, FactoryCommandResult* result)
{
    result->Kind = FACTORY_RESULT_RAW_COMMAND;
    PutWord(result, 4, code);
}

extern "C" void SetResultDisplayMessage(int32_t formClass, const char* text, int32_t flags,
                                        FactoryCommandResult* result)
{
    result->Kind = FACTORY_RESULT_DISPLAY_MESSAGE;
    PutWord(result, 4, static_cast<uint32_t>(formClass));
    CopyField(reinterpret_cast<uint8_t*>(result) + 8, text, 256);
    // The text occupies bytes 8 to 263, which puts the flags at 8 + 256 = 264.
    PutWord(result, 264, static_cast<uint32_t>(flags));
}

extern "C" int32_t FactoryCommandExitMMode(void)
{
    ModeCancelInternal();
    return 1;
}

extern "C" int32_t ServiceSelectModel(int32_t row)
{
    // Callers map a model code onto a row; a row outside the table selects
    // nothing rather than reading past it.
    if (row < 0 || row >= int32_t(std::size(g_ModelIdTable))) {
        std::printf("ServiceSelectModel: no model row %d\n", int(row));
        return 1;
    }
    factorySetModelInformation(row);
    return 1;
}

extern "C" int32_t ZapToVideoExt(int32_t index)
{
    int32_t source = 0;
    // Without a source there is nothing to switch to, so the current input stays selected.
    if (const int32_t status = VELK_GetSourceID(index, &source); status != VELK_OK) {
        TraceError("VELK_GetSourceID", status);
        return 1;
    }
    if (const int32_t status = VELK_SetSource(0, source); status != VELK_OK)
        TraceError("VELK_SetSource", status);
    return 1;
}

extern "C" int32_t DiscoverAndSetChannelAnalog(int32_t major, int32_t minor)
{
    // Discovery here adds analogue channels only and is additive; the version below adds both
    // kinds and is not.
    return DiscoverAndTune(major, minor, 1, 0, 1, 12);
}

extern "C" int32_t DiscoverAndSetChannel(int32_t major, int32_t minor)
{
    return DiscoverAndTune(major, minor, 1, 1, 0, 22);
}
