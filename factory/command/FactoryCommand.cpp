#include "factory/command/FactoryCommand.h"

#include "platform/chip/Bkni.h"
#include "platform/chip/Chip.h"
#include "platform/plix/Plix.h"
#include "platform/rilocore/RiloCore.h"

#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// 1 while the factory mode is on.
int32_t bInFactoryMode = 0;

// Customised property that keeps the factory mode across a restart.
constexpr int32_t FactoryModeProperty = 26;
// The output pin that tells the factory line's jig the set is in factory mode.
constexpr int32_t FactoryModePin = 75;

// Model rows: customised properties 18 and 19, then the chip's model group.
struct ModelIdRow {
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
    PlixModelInfo info {};
    if (PLIX_GetModelInfo(&info) == PLIX_OK && info.PlatformType != 3)
        CHIP_ControlPrintf(on);
}

void factorySetModelInformation(int32_t row)
{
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

void ModeCancelInternal()
{
    ControlChipPrints(1);
    PLIX_Led_SetState(1);
    RiloCore_GpioSetPin(FactoryModePin, 0);
    BKNI_Sleep(50);
    bInFactoryMode = 0;
    int32_t stored = 0;
    PLIX_GetCustomizedProperty(FactoryModeProperty, &stored);
    if (stored != 0)
        PLIX_SetCustomizedProperty(FactoryModeProperty, 0);
}

}  // namespace

// The factory subsystem's command decoder is not part of this build yet:
// every command answers "nothing to show".
extern "C" void FactoryCommandProcess(const uint32_t*, FactoryCommandResult* result)
{
    if (result)
        std::memset(result, 0, sizeof(*result));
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
