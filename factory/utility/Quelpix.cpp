/*
 * Adjusts the backlight and the picture offsets to the light sensor's reading. A task thread makes
 * a pass about every 200 ms: VELK_GetQuelpixControl finds the film and 3D state and moves the
 * backlight level, VELK_GetQuelpixData turns the level into offsets, and VELK_ApplyQuelpixData
 * writes them out when they are due. The three share the one State behind S(), and the task holds
 * its mutex around them. Init creates the mutex, Start creates the thread once, and Stop only
 * makes it idle.
 */
#include "factory/utility/Quelpix.h"

#include "factory/utility/QuelpixTables.h"
#include "platform/chip/Bkni.h"
#include "platform/plix/Plix.h"
#include "platform/rilocore/RiloCore.h"
#include "platform/velk/VelkCore.h"
#include "platform/velk/VelkPicture.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Quelpix {

namespace {

// The video preset of the automatic picture mode, to the middleware.
constexpr int32_t QuelpixPreset = 8;
// Passes that apply every offset after a start or a forced apply.
constexpr int16_t BootPasses = 11;
// The sensor is read every sixth pass.
constexpr int32_t LastPass = 5;
// Zero readings skipped in a row before a zero is believed.
constexpr int32_t SkippedZeroReadings = 3;
// With six passes to a round, the sensor is read about every 1.2 seconds.
constexpr uint32_t PassMs = 200;
constexpr int32_t TaskPriority = 20;

// The film-mode registers of the chip and their film bits.
constexpr uint32_t ProgressiveFilmRegister = 0x5814F8;
constexpr uint32_t ProgressiveFilmBit = 1u << 10;
constexpr uint32_t InterlacedFilmRegister = 0x582548;
constexpr uint32_t InterlacedFilmBit = 1u << 7;

// The picture properties the offsets go to, in the order of QuelpixData.
struct Property {
    int32_t Id;
    const char* Error;
};
// Written under every preset, while the properties below are written under QuelpixPreset only.
constexpr Property BacklightProperty = {80, "VELK_SetVideoPropertyOffset Error 0x%x\n"};
constexpr Property PictureProperties[] = {
    {131, "VELK_SetVideoPropertyOffset Error 0x%x\n"},
    {132, "VELK_SetVideoPropertyOffset QAVE_PROP_VIDEO_GAIN_GREEN Error 0x%x\n"},
    {133, "VELK_SetVideoPropertyOffset QAVE_PROP_VIDEO_GAIN_BLUE Error 0x%x\n"},
    {68, "VELK_SetVideoPropertyOffset QAVE_PROP_VIDEO_DYNAMIC_CONTRAST Error 0x%x\n"},
    {57, "VELK_SetVideoPropertyOffset QAVE_PROP_VIDEO_SATURATION Error 0x%x\n"},
    {56, "VELK_SetVideoPropertyOffset QAVE_PROP_VIDEO_HUE Error 0x%x\n"},
    {58, "VELK_SetVideoPropertyOffset QAVE_PROP_VIDEO_SHARPNESS Error 0x%x\n"},
    {60, "VELK_SetVideoPropertyOffset QAVE_PROP_VIDEO_SUPER_RES_LEVEL Error 0x%x\n"},
};

// A level of -1 means that no sensor reading has been taken yet. The prev fields hold what the
// last pass saw or wrote and serve to detect changes.
struct State {
    int16_t BLtgt = -1;
    int16_t BLcur = -1;
    int16_t step = 0;
    int16_t interval = 1;
    // Written by a forced apply from the GUI thread without the mutex.
    std::atomic<int32_t> bFirstSetup {1};
    std::atomic<int32_t> boot_count {0};
    int32_t preset = 0;
    int32_t prevPreset = -1;
    int32_t bFilm = 0;
    int32_t prevbFilm = 0;
    QuelpixData prevData {};
    int32_t pass = 0;
    int32_t zeroReadings = 0;
    uint32_t reading = 0;
    // The records the task keeps for its whole life.
    QuelpixControl control {};
    QuelpixData data {};
    BKNI_MutexHandle mutex = nullptr;
    std::atomic<bool> taskCreated {false};
    std::atomic<int32_t> startFlag {0};
    // Init and Stop set this to 1 and wait; the task sets it back to 0 at the top of its loop,
    // when no pass is running.
    std::atomic<int32_t> exitFlag {0};
};

State& S()
{
    // Created on first use and never deleted, so the task, which never returns, can use it until
    // the process ends.
    static State* state = new State;
    return *state;
}

// Brightening steps on every pass, dimming on every second one, so the light falls at half the
// speed it rises. After a start or forced apply the step is 50 instead of 4, which brings the
// level to its target within a few steps.
void update_parameters(int16_t target, int16_t current)
{
    State& s = S();
    const bool first = s.bFirstSetup.load() != 0;
    if (current < target) {
        s.interval = 1;
        s.step = first ? 50 : 4;
    } else if (current == target) {
        s.interval = 1;
        s.step = 0;
    } else {
        s.interval = 2;
        s.step = first ? -50 : -4;
    }
}

// A failed query and every scan type other than 2 are decided by the interlaced register. The
// value starts at 0, so a read that leaves it untouched counts as not film.
int32_t DetectFilm()
{
    VelkVideoContentInfo content {};
    uint32_t reg = 0;
    if (VELK_GetVideoContentInfo(0, &content) == VELK_OK && content.ScanType == 2) {
        RiloCore_ReadReg32(ProgressiveFilmRegister, &reg);
        // 24 and 25 frames a second are film whatever the register says.
        if (content.FrameRate == 1 || content.FrameRate == 2)
            return 1;
        return (reg & ProgressiveFilmBit) ? 1 : 0;
    }
    RiloCore_ReadReg32(InterlacedFilmRegister, &reg);
    return (reg & InterlacedFilmBit) ? 1 : 0;
}

// The backlight moves one step towards its target; it lands on the target
// once it is closer than a step.
void Step(QuelpixControl* control)
{
    State& s = S();
    // From 50 to a target of 60 in steps of 4, the level goes to 54, then 58, which is only 2 away
    // and becomes 60. With a step of 50 it reaches 100 first, is 40 away and lands on 60 in the
    // same call.
    s.BLcur = static_cast<int16_t>(s.BLcur + s.step);
    if (std::abs(s.BLtgt - s.BLcur) < std::abs(s.step)) {
        s.BLcur = s.BLtgt;
        s.bFirstSetup = 0;
    }
    control->Level = s.BLcur;
    // Recomputed after the move, so that on the target the step becomes 0.
    update_parameters(s.BLtgt, s.BLcur);
}

// Does nothing while there is no mutex, which is the case before Init and after Terminate.
void Lock()
{
    if (S().mutex)
        BKNI_AcquireMutex(S().mutex);
}

void Unlock()
{
    if (S().mutex)
        BKNI_ReleaseMutex(S().mutex);
}

}  // namespace

TaskView Task()
{
    const State& s = S();
    return {s.BLtgt, s.BLcur, s.step, s.interval, s.bFirstSetup.load() != 0, static_cast<int16_t>(s.boot_count.load())};
}

void RunPass()
{
    State& s = S();
    Lock();
    // Counted before the offsets are applied: after a reset between passes, the counts 1 to 10
    // force a write. A film change resets the count in the middle of a pass, and that pass is then
    // forced too.
    if (s.boot_count < BootPasses)
        ++s.boot_count;
    // A pass whose control step ends early leaves the records as the
    // previous pass left them.
    VELK_GetQuelpixControl(&s.control);
    VELK_GetQuelpixData(&s.control, &s.data);
    VELK_ApplyQuelpixData(&s.data);
    Unlock();
}

// Restores the starting values but leaves the mutex and the thread flags alone, so an existing
// task carries on from a fresh start.
void ResetTask()
{
    State& s = S();
    s.BLtgt = -1;
    s.BLcur = -1;
    s.step = 0;
    s.interval = 1;
    s.bFirstSetup = 1;
    s.boot_count = 0;
    s.preset = 0;
    s.prevPreset = -1;
    s.bFilm = 0;
    s.prevbFilm = 0;
    s.prevData = {};
    s.pass = 0;
    s.zeroReadings = 0;
    s.reading = 0;
    s.control = {};
    s.data = {};
    quelpix_data_init();
}

}  // namespace Quelpix

using Quelpix::S;

extern "C" {

int32_t VELK_Utility_Quelpix_ForceApply(void)
{
    // The first flag selects the large backlight steps, and the zero count makes the next passes
    // write their offsets even when nothing has changed.
    S().bFirstSetup = 1;
    S().boot_count = 0;
    return 0;
}

void chip_quelpix_task_entry(void*)
{
    std::printf("Quelpix monitor task: started.......\n");
    S().bFirstSetup = 1;
    S().boot_count = 0;
    quelpix_data_init();
    S().control = {};
    S().data = {};
    for (;;) {
        int32_t raised = 1;
        // Clears the flag only if it is raised, which tells a waiting Init or Stop that the
        // previous pass is over.
        S().exitFlag.compare_exchange_strong(raised, 0);
        if (S().startFlag)
            Quelpix::RunPass();
        BKNI_Sleep(Quelpix::PassMs);
    }
}

int32_t VELK_Utility_Quelpix_Init(void)
{
    std::printf("[%s] \n", __func__);
    if (!S().mutex)
        BKNI_CreateMutex(&S().mutex);
    if (S().taskCreated) {
        S().exitFlag = 1;
        while (S().exitFlag)
            BKNI_Sleep(100);
    }
    PLIX_light_sensor_Init();
    return 0;
}

int32_t VELK_Utility_Quelpix_Start(void)
{
    std::printf("[%s] \n", __func__);
    PLIX_light_sensor_Start();
    S().startFlag = 1;
    S().exitFlag = 0;
    // The thread is created by the first Start only; after a Stop, raising startFlag is enough to
    // resume it.
    if (!S().taskCreated.exchange(true))
        RiloCore_ThreadCreate(chip_quelpix_task_entry, nullptr, Quelpix::TaskPriority);
    VELK_Utility_Quelpix_ForceApply();
    return 0;
}

int32_t VELK_Utility_Quelpix_Stop(void)
{
    std::printf("[%s] \n", __func__);
    // Has to be lowered before exitFlag is raised: once the task has answered, it finds startFlag
    // at 0 and begins no new pass. The wait would never end if the task itself called this.
    S().startFlag = 0;
    PLIX_light_sensor_Stop();
    if (S().taskCreated) {
        S().exitFlag = 1;
        while (S().exitFlag)
            BKNI_Sleep(50);
    }
    return 0;
}

// The task thread stays alive and this does not wait for it, so Stop has to come first to make
// sure that no pass is using the mutex.
int32_t VELK_Utility_Quelpix_Terminate(void)
{
    std::printf("[%s] \n", __func__);
    PLIX_light_sensor_Terminate();
    if (S().mutex) {
        BKNI_DestroyMutex(S().mutex);
        S().mutex = nullptr;
    }
    return 0;
}

int32_t VELK_GetQuelpixControl(QuelpixControl* control)
{
    auto& s = S();
    s.bFilm = Quelpix::DetectFilm();
    if (s.bFilm != s.prevbFilm)
        VELK_Utility_Quelpix_ForceApply();
    s.prevbFilm = s.bFilm;
    control->Film = s.bFilm;

    int32_t input = 0, mode = 0, display = 0;
    control->Is3D = VELK_3DTV_GetVideoStatus(&input, &mode, &display) == VELK_OK && display == 2 ? 1 : 0;

    // Without a preset the pass ends before the counter moves, so the next pass tries the same
    // position again.
    if (VELK_GetVideoPreset(0, &s.preset) != VELK_OK) {
        std::printf("Coudln't get video preset \n");
        return 2;
    }
    // Under a new preset the offsets written before no longer count, so the next backlight offset
    // other than 0 is seen as a change.
    if (s.preset != s.prevPreset)
        s.prevData = {};
    s.prevPreset = s.preset;

    if (s.pass == 0) {
        const uint32_t reading = PLIX_light_sensor_Get();
        // Returns with the pass counter still at 0, so the sensor is read again on the next pass.
        // The fourth zero in a row is accepted as darkness.
        if (reading == 0 && s.zeroReadings < Quelpix::SkippedZeroReadings) {
            ++s.zeroReadings;
            return 0;
        }
        s.zeroReadings = 0;
        s.reading = reading;
        int16_t target = 0;
        get_backlight_index(reading, &target);
        s.BLtgt = target;
        // The first accepted reading is taken over directly, with no ramp from -1.
        if (s.BLcur == -1)
            s.BLcur = s.BLtgt;
        Quelpix::update_parameters(s.BLtgt, s.BLcur);
    }
    if (s.pass == Quelpix::LastPass) {
        s.pass = 0;
    } else {
        ++s.pass;
        // With an interval of 2, the level moves when the counter reaches 2 and 4 and when it
        // wraps to 0: three moves in six passes.
        if (s.pass % s.interval != 0)
            return 0;
    }
    Quelpix::Step(control);
    return 0;
}

int32_t VELK_GetQuelpixData(const QuelpixControl* control, QuelpixData* data)
{
    auto& s = S();
    // The level is centred on 50: level 70 gives an offset of 20, level 30 gives -20.
    data->Backlight = static_cast<int16_t>(control->Level - 50);
    if ((s.boot_count < Quelpix::BootPasses || data->Backlight != s.prevData.Backlight) &&
        s.preset == Quelpix::QuelpixPreset) {
        // The position is the table number passed to get_quelpix_data, and the two lists in
        // VELK_ApplyQuelpixData follow the same order as PictureProperties.
        int16_t* values[QUELPIX_TABLE_COUNT] = {&data->RGain, &data->GGain, &data->BGain,     &data->DynamicGain,
                                                &data->Color, &data->Tint,  &data->Sharpness, &data->SSR};
        for (int32_t type = 0; type < QUELPIX_TABLE_COUNT; ++type)
            get_quelpix_data(type, control->Film, control->Is3D, control->Level, values[type]);
    }
    return 0;
}

int32_t VELK_ApplyQuelpixData(const QuelpixData* data)
{
    auto& s = S();
    // The backlight offset alone decides whether anything is written once the forced passes are
    // over.
    if (s.boot_count >= Quelpix::BootPasses && data->Backlight == s.prevData.Backlight)
        return 0;
    if (const int32_t status = VELK_SetVideoPropertyOffset(Quelpix::BacklightProperty.Id, data->Backlight))
        std::printf(Quelpix::BacklightProperty.Error, static_cast<unsigned>(status));
    s.prevData.Backlight = data->Backlight;
    if (s.preset != Quelpix::QuelpixPreset)
        return 0;
    const int16_t values[] = {data->RGain, data->GGain, data->BGain,     data->DynamicGain,
                              data->Color, data->Tint,  data->Sharpness, data->SSR};
    int16_t* applied[] = {&s.prevData.RGain, &s.prevData.GGain, &s.prevData.BGain,     &s.prevData.DynamicGain,
                          &s.prevData.Color, &s.prevData.Tint,  &s.prevData.Sharpness, &s.prevData.SSR};
    for (size_t i = 0; i < std::size(Quelpix::PictureProperties); ++i) {
        // A failed write is printed, and the value is still recorded as applied.
        if (const int32_t status = VELK_SetVideoPropertyOffset(Quelpix::PictureProperties[i].Id, values[i]))
            std::printf(Quelpix::PictureProperties[i].Error, static_cast<unsigned>(status));
        *applied[i] = values[i];
    }
    return 0;
}

// Makes a real control step under the lock, so each call can advance the shared pass counter and
// move the level just as a task pass does. Nothing is written to the picture properties.
int32_t VELK_Utility_PrintQuelpixData(void)
{
    QuelpixControl control {};
    QuelpixData data {};
    Quelpix::Lock();
    VELK_GetQuelpixControl(&control);
    VELK_GetQuelpixData(&control, &data);
    Quelpix::Unlock();
    std::printf("%s:%s:BackLight=%d:RGain=%d:GGain=%d:BGain=%d:DynamicGain=%d:Color=%d:Tint=%d:Sharpness=%d:SSR=%d\n",
                control.Film ? "Film " : "Video", control.Is3D ? "3D" : "2D", data.Backlight, data.RGain, data.GGain,
                data.BGain, data.DynamicGain, data.Color, data.Tint, data.Sharpness, data.SSR);
    return 0;
}

// Fills 1024 entries of three equal values, so the table needs room for 3072. The limits 1.2 and
// 1.8 are reached at offsets -15 and 15.
int32_t VELK_Utility_CreateGamma(int32_t offset, uint16_t* table)
{
    float gamma = static_cast<float>(offset) * 0.02f + 1.5f;
    gamma = gamma < 1.2f ? 1.2f : (gamma > 1.8f ? 1.8f : gamma);
    // Scales the curve so that its upper end stays near 1023. At offset 0 the exponent is 1.5 and
    // input 512 gives 362, the fraction being cut off.
    const float scale = 1023.0f / std::pow(1023.0f, gamma);
    for (int32_t i = 0; i < 1024; ++i) {
        const auto value = static_cast<uint16_t>(std::pow(static_cast<float>(i), gamma) * scale);
        table[3 * i] = table[3 * i + 1] = table[3 * i + 2] = value;
    }
    return 0;
}
}
