/*
 * Turns an ambient-light reading into a backlight level, and a backlight level into picture
 * offsets. The offset tables are computed at compile time from eleven-point rows or simple
 * formulas and read through one flat index. quelpix_data_init fills av_info, whose configuration
 * word picks the rows for later get_quelpix_data calls; until then the zeroed buffer reads as
 * configuration 0. The backlight path does not use these tables: get_backlight_index asks the
 * platform for the curve steps around the reading and interpolates between them.
 */
#include "factory/utility/QuelpixTables.h"

#include "platform/plix/Plix.h"
#include "platform/velk/VelkPicture.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <initializer_list>

unsigned char av_info[112];

namespace Quelpix {

namespace {

using Table = std::array<int16_t, QUELPIX_TABLE_ENTRIES>;
using Row = std::array<int16_t, 11>;  // levels 0, 10, ..., 100

// The strides come from 101 levels, two 3D states and two film states. Configuration 1, film, 2D,
// level 50 is 404 + 202 + 0 + 50 = 656. Nothing is checked here, so callers must bring the
// arguments into range.
constexpr int32_t IndexOf(int32_t configuration, int32_t film, int32_t is3D, int32_t level)
{
    return configuration * 404 + film * 202 + is3D * 101 + level;
}

// The gain rows of one group of configurations, for video and for film.
struct GainRows {
    std::initializer_list<int32_t> Configurations;
    Row Video;
    Row Film;
};

// Configurations without rows of their own take configuration 1's.
constexpr int32_t FallbackConfiguration = 1;

constexpr GainRows GreenRows[] = {
    {{0, 12}, {-3, -3, -3, -1, 4, 8, 10, 12, 14, 16, 18}, {-7, -7, -7, -6, -3, 0, 2, 3, 5, 6, 8}},
    {{1, 6, 7, 8}, {-2, -2, -2, -1, 0, 1, 3, 4, 5, 7, 8}, {-6, -6, -6, -5, -4, -2, -1, 1, 2, 4, 5}},
};

// Configuration 12 has a green row of its own but no blue one, so its blue gain is configuration
// 1's.
constexpr GainRows BlueRows[] = {
    {{0}, {-9, -9, -9, -3, 8, 20, 25, 30, 36, 41, 46}, {-19, -19, -19, -15, -8, 0, 4, 8, 12, 16, 20}},
    {{1, 6, 7, 8}, {-5, -5, -5, -3, 0, 3, 7, 10, 13, 17, 20}, {-14, -14, -14, -12, -9, -5, -1, 2, 6, 9, 13}},
};

// A level between two given levels lies on the straight line between them.
constexpr int16_t Interpolate(const Row& row, int32_t level)
{
    const int32_t low = level / 10;
    // Level 100 has no row[low + 1] to interpolate towards.
    if (low >= 10)
        return row[10];
    // Level 35 in the first green video row gives -1 + (4 - -1) * 5 / 10 = 1; the integer division
    // drops the fraction.
    return static_cast<int16_t>(row[low] + (row[low + 1] - row[low]) * (level % 10) / 10);
}

constexpr const GainRows* RowsOf(const GainRows* groups, int32_t count, int32_t configuration)
{
    for (int32_t g = 0; g < count; ++g)
        for (int32_t c : groups[g].Configurations)
            if (c == configuration)
                return &groups[g];
    return nullptr;
}

template <int32_t N>
constexpr Table GainTable(const GainRows (&groups)[N])
{
    Table table {};
    // The groups must include configuration 1, or the loop below would read through a null
    // pointer.
    const GainRows* fallback = RowsOf(groups, N, FallbackConfiguration);
    for (int32_t c = 0; c < QUELPIX_CONFIGURATIONS; ++c) {
        const GainRows* rows = RowsOf(groups, N, c);
        if (!rows)
            rows = fallback;
        for (int32_t film = 0; film < 2; ++film)
            for (int32_t is3D = 0; is3D < 2; ++is3D)
                for (int32_t level = 0; level < QUELPIX_LEVELS; ++level)
                    table[IndexOf(c, film, is3D, level)] = Interpolate(film ? rows->Film : rows->Video, level);
    }
    return table;
}

constexpr int32_t FloorDiv(int32_t a, int32_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// A table that is the same for every configuration and for 2D and 3D.
template <class F>
constexpr Table CommonTable(F value)
{
    Table table {};
    for (int32_t c = 0; c < QUELPIX_CONFIGURATIONS; ++c)
        for (int32_t film = 0; film < 2; ++film)
            for (int32_t is3D = 0; is3D < 2; ++is3D)
                for (int32_t level = 0; level < QUELPIX_LEVELS; ++level)
                    table[IndexOf(c, film, is3D, level)] = static_cast<int16_t>(value(film, level));
    return table;
}

// Video gains 1 for every 15 levels from level 33 on: level 100 gives 82 / 15 = 5. Film is always
// 2 lower, so it runs from -2 to 3.
constexpr int32_t DynamicContrast(int32_t film, int32_t level)
{
    const int32_t video = std::max(0, FloorDiv(level - 18, 15));
    return film ? video - 2 : video;
}

// Neutral at level 50 for video and 75 for film. From level 25 down it stays at -25 for video and
// -50 for film.
constexpr int32_t Colour(int32_t film, int32_t level)
{
    return film ? std::max(-50, level - 75) : std::max(-25, level - 50);
}

constexpr int32_t Zero(int32_t, int32_t)
{
    return 0;
}

constexpr Table QuelPix_RGain = CommonTable(Zero);
constexpr Table QuelPix_GGain = GainTable(GreenRows);
constexpr Table QuelPix_BGain = GainTable(BlueRows);
constexpr Table QuelPix_DCGain = CommonTable(DynamicContrast);
constexpr Table QuelPix_Color = CommonTable(Colour);
constexpr Table QuelPix_Tint = CommonTable(Zero);
constexpr Table QuelPix_Sharpness = CommonTable(Colour);
constexpr Table QuelPix_SSR = CommonTable(Zero);

// Indexed by the type argument of get_quelpix_data, so the order must stay that of the enum.
constexpr const Table* Tables[QUELPIX_TABLE_COUNT] = {
    &QuelPix_RGain, &QuelPix_GGain, &QuelPix_BGain,     &QuelPix_DCGain,
    &QuelPix_Color, &QuelPix_Tint,  &QuelPix_Sharpness, &QuelPix_SSR,
};

// A configuration without rows is reported once per reading of the model
// information.
bool ReportedMissingRows = false;

}  // namespace

int32_t Configuration()
{
    int32_t configuration = 0;
    // Copied as bytes because a char array does not promise the alignment of an int32_t.
    std::memcpy(&configuration, av_info + 20, sizeof configuration);
    return configuration;
}

}  // namespace Quelpix

extern "C" {

int32_t get_quelpix_data(int32_t type, int32_t film, int32_t is3D, int32_t level, int16_t* out)
{
    if (type < 0 || type >= QUELPIX_TABLE_COUNT || !out)
        return 0;
    const int32_t configuration = Quelpix::Configuration();
    if (configuration < 0 || configuration >= QUELPIX_CONFIGURATIONS) {
        // No rows for this panel: the picture stays as the preset has it.
        if (!Quelpix::ReportedMissingRows)
            std::printf("Quelpix: no picture table for configuration %d, offsets 0\n", configuration);
        Quelpix::ReportedMissingRows = true;
        *out = 0;
        return 0;
    }
    // Any non-zero flag counts as 1 and the level is clamped, which keeps the index inside the
    // table.
    const int32_t index =
        Quelpix::IndexOf(configuration, film ? 1 : 0, is3D ? 1 : 0, std::clamp(level, 0, QUELPIX_LEVELS - 1));
    *out = (*Quelpix::Tables[type])[static_cast<size_t>(index)];
    return 0;
}

void quelpix_data_init(void)
{
    // Cleared first, so bytes the call does not fill read as zero and not as an earlier result.
    std::memset(av_info, 0, sizeof av_info);
    PLIX_GetModelInfo(reinterpret_cast<PlixModelInfo*>(av_info));
    Quelpix::ReportedMissingRows = false;
}

int32_t get_backlight_data(QuelpixBacklightStep* record)
{
    int32_t step = 0;
    PLIX_SetCustomizedProperty(PLIX_PROPERTY_BACKLIGHT_STEP, record->Step);
    PLIX_GetCustomizedProperty(PLIX_PROPERTY_BACKLIGHT_STEP, &step);
    int32_t preset = 0;
    VELK_GetVideoPreset(0, &preset);
    // Preset and step go in as the first two words; the level is taken from the third, which stays
    // 0 if nothing is written there.
    int32_t words[3] = {preset, step, 0};
    PLIX_GetCustomizedProperty(PLIX_PROPERTY_BACKLIGHT_LEVEL, words);
    // Clamped before the cast, so a negative level becomes 0 instead of wrapping to a large
    // unsigned value.
    record->Level = static_cast<uint16_t>(std::clamp(words[2], 0, 100));
    return 0;
}

int32_t get_backlight_index(uint32_t reading, int16_t* out)
{
    // A reading beyond the sensor's range would step past the last step.
    const int32_t percent = static_cast<int32_t>(std::min<uint32_t>(reading, 1023) * 100 / 1023);
    // Reading 600 is 60000 / 1023 = 58 percent: step 5, with 8 percent left over.
    const int32_t step = percent / 10;
    QuelpixBacklightStep low {static_cast<uint16_t>(step), 0};
    get_backlight_data(&low);
    if (step == 10) {
        *out = static_cast<int16_t>(low.Level);
        return 0;
    }
    QuelpixBacklightStep high {static_cast<uint16_t>(step + 1), 0};
    get_backlight_data(&high);
    // With levels 40 and 60 around it the slope is 2 per percent, so 58 percent gives 40 + 8 * 2 =
    // 56.
    const int32_t perPercent = (int32_t(high.Level) - int32_t(low.Level)) / 10;
    *out = static_cast<int16_t>(low.Level + (percent - 10 * step) * perPercent);
    return 0;
}
}
