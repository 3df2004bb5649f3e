// The service remote's pass-through, menu, standby, caption, input, pattern
// path and channel codes.

#include "factory/command/FactoryActions.h"

#include "factory/command/FactoryCommand.h"
#include "kit/system/ConsoleText.h"
#include "platform/chip/Bkni.h"
#include "platform/chip/Chip.h"
#include "platform/plix/Plix.h"
#include "platform/velk/Velk.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace FactoryCommand::Actions {

namespace {

using Entry = CodeEntry;
using Record = FactoryCommandRecord;
using Result = FactoryCommandResult;

// The nine caption colours in cycling order.
constexpr int32_t CC_COLOR[9] = {
    static_cast<int32_t>(0xFF000000), 0x000000, 0xABABAB, 0x00AB00, 0x0000AB, 0xAB0000, 0x00ABAB, 0xABAB00, 0xAB00AB,
};

int32_t cc_color_index_get(int32_t colour)
{
    for (size_t i = 0; i < std::size(CC_COLOR); ++i)
        if (CC_COLOR[i] == colour)
            return static_cast<int32_t>(i);
    return 0;
}

void SetMedium(int32_t medium)
{
    if (const int32_t status = VELK_SetMedium(medium); status != VELK_OK)
        TraceError("VELK_SetMedium", status);
}

// The same code within 6 s of its last run is a held key: ignored.
bool RepeatGuarded(uint32_t code)
{
    Statics& state = State();
    const int64_t now = NowSeconds();
    if (state.PreviousRawFactoryCommand == code && now - state.TimePreviousCommand < 6)
        return true;
    state.TimePreviousCommand = now;
    return false;
}

}  // namespace

// Hands the entry's code (A, or the code itself when A is 0) to the factory subsystem.
Outcome Raw(const Entry& entry, const Record& command, Result* result)
{
    SetResultRawCommand(entry.A ? static_cast<uint32_t>(entry.A) : command.Code, result);
    return Done;
}

// Opens a form (A, a FactoryResultClass) at item B.
Outcome Menu(const Entry& entry, const Record&, Result* result)
{
    SetResultDisplayMenu(entry.A, entry.B, result);
    return Done;
}

Outcome Standby(const Entry&, const Record&, Result*)
{
    std::printf("power off\n");
    std::printf("VELK_StandbyMode ZMF_ZMF\n");
    const int32_t status = VELK_StandbyMode(30, 0);
    if (status == VELK_OK)
        std::printf("VELK_StandbyMode ZMF_ZMF done\n");
    else
        std::printf("VELK_StandbyMode  0x%x\n", static_cast<unsigned>(status));
    return Done;
}

// Captions on with basic service A; each step goes on after an error.
Outcome CaptionsOn(const Entry& entry, const Record&, Result*)
{
    auto step = [](const char* name, int32_t status) {
        if (status != VELK_OK)
            TraceError(name, status);
    };
    step("VELK_SetCaptionRenderState", VELK_SetCaptionRenderState(0, 1));
    step("VELK_SetCaptionRenderState", VELK_SetCaptionRenderState(0, 0));
    step("VELK_SetPreferredBasicCaptionService", VELK_SetPreferredBasicCaptionService(entry.A));
    step("VELK_SetCaptionRenderState", VELK_SetCaptionRenderState(0, 1));
    step("VELK_EnableCaptionRender", VELK_EnableCaptionRender(1));
    return Done;
}

Outcome CaptionsOff(const Entry&, const Record&, Result*)
{
    if (const int32_t status = VELK_SetCaptionRenderState(0, 0); status != VELK_OK)
        TraceError("VELK_SetCaptionRenderState", status);
    return Done;
}

// Caption property A to its next value: numbers wrap after B, colours (B < 0)
// step through CC_COLOR; the caption menu at item C.
Outcome CaptionProperty(const Entry& entry, const Record&, Result* result)
{
    int32_t value = 0;
    if (const int32_t status = VELK_GetAdvancedCaptionProperty(entry.A, &value); status != VELK_OK)
        TraceError("VELK_GetAdvancedCaptionProperty", status);
    if (entry.B < 0)
        value = CC_COLOR[(cc_color_index_get(value) + 1) % std::size(CC_COLOR)];
    else
        value = value >= entry.B || value < 0 ? 0 : value + 1;
    if (const int32_t status = VELK_SetAdvancedCaptionProperty(entry.A, value); status != VELK_OK)
        TraceError("VELK_SetAdvancedCaptionProperty", status);
    SetResultDisplayMenu(FactoryResultDigitalCCMenu, entry.C, result);
    return Done;
}

Outcome ZapInput(const Entry& entry, const Record&, Result* result)
{
    ZapToVideoExt(entry.A);
    if (entry.A > 0)
        SetResultDisplayMenu(FactoryResultExternalInputDialog, entry.A, result);
    return Done;
}

Outcome PicturePath(const Entry& entry, const Record&, Result*)
{
    if (const int32_t status = VELK_SetExtOemPathProperty(0, 122, entry.A); status != VELK_OK)
        TraceError("VELK_SetExtOemPathProperty", status);
    return Done;
}

Outcome AnalogChannel(const Entry&, const Record& command, Result*)
{
    const int32_t channel = static_cast<int32_t>((command.Code >> 8) & 0xFF);
    std::printf("channel %d\n", channel);
    DiscoverAndSetChannelAnalog(channel, 0);
    return Done;
}

// Medium A, then digital channel B-C; the routine's result, not a completed code.
Outcome ProductionChannel(const Entry& entry, const Record&, Result*)
{
    SetMedium(entry.A);
    return Outcome {DiscoverAndSetChannel(entry.B, entry.C), false};
}

// Guarded: medium A, then analogue channel B (C 0) or digital B-C.
Outcome GuardedChannel(const Entry& entry, const Record& command, Result*)
{
    if (RepeatGuarded(command.Code))
        return Done;
    SetMedium(entry.A);
    if (entry.C == 0)
        DiscoverAndSetChannelAnalog(entry.B, 0);
    else
        DiscoverAndSetChannel(entry.B, entry.C);
    return Done;
}

// Guarded: a discovery of physical channel 69 on the first input.
Outcome GuardedDiscovery(const Entry& entry, const Record& command, Result*)
{
    if (RepeatGuarded(command.Code))
        return Done;
    SetMedium(entry.A);
    ZapToVideoExt(0);
    if (const int32_t status = VELK_StartChannelDiscovery(69, 1, 1, 0, 0, 1); status != VELK_OK)
        TraceError("VELK_StartChannelDiscovery", status);
    else
        BKNI_Sleep(3000);
    return Done;
}

}  // namespace FactoryCommand::Actions
