// Expert picture operations of the settings object: white balance through
// the middleware's product-property record, the Tintwell colour master, the
// RGB filter and test patterns.

#include "facade/ruziriv/Wrapper.h"

#include "platform/velk/Velk.h"

namespace RuziRiv {

namespace {

// The white balance record: {preset, source, values...}.
constexpr int32_t WhiteBalanceRecord = 0x36;
// The white balance record holds this many values after its two key words.
constexpr int32_t WhiteBalanceValues = 6;

constexpr int32_t TestPatternPath = 0x7A;

struct WhiteBalance {
    int32_t Preset;
    int32_t Source;
    int32_t Values[WhiteBalanceValues];
};

template <class Call>
int32_t Read(Call call)
{
    int32_t value = 0;
    call(&value);
    return value;
}

}  // namespace

// ---- White balance --------------------------------------------------------------

int32_t Wrapper::GetWhiteBalance(int32_t index)
{
    WhiteBalance record {OnGetVideoPreset(), GetCurrentSource(0), {}};
    VELK_GetExtOemProperty(WhiteBalanceRecord, &record.Preset);
    return index >= 0 && index < WhiteBalanceValues ? record.Values[index] : 0;
}

void Wrapper::SetWhiteBalance(int32_t index, int32_t value)
{
    if (GetOSDLock() || index < 0 || index >= WhiteBalanceValues)
        return;
    WhiteBalance record {OnGetVideoPreset(), GetCurrentSource(0), {}};
    VELK_GetExtOemProperty(WhiteBalanceRecord, &record.Preset);
    record.Values[index] = value;
    VELK_SetExtOemProperty(WhiteBalanceRecord, reinterpret_cast<intptr_t>(&record));
}

// ---- Tintwell colour master ---------------------------------------------------

int32_t Wrapper::GetTintwellValue(int32_t item)
{
    return Read([item](int32_t* out) { return VELK_GetCM3DTintwell(item, out); });
}

void Wrapper::SetTintwellValue(int32_t item, int32_t value)
{
    Kit::Trace("VELK_SetCM3DTintwell", item, value);
    VELK_SetCM3DTintwell(item, value);
}

// ---- RGB filter, test pattern -------------------------------------------------

int32_t Wrapper::GetRGBFilter()
{
    return Read([](int32_t* out) { return VELK_GetColorTemperature_RGB_Filter(out); });
}

void Wrapper::SetRGBFilter(int32_t value)
{
    VELK_SetColorTemperature_RGB_Filter(value);
}

int32_t Wrapper::GetTestPattern()
{
    return Read([](int32_t* out) { return VELK_GetExtOemPathProperty(0, TestPatternPath, out); });
}

void Wrapper::SetTestPattern(int32_t pattern)
{
    VELK_SetExtOemPathProperty(0, TestPatternPath, pattern);
}

}  // namespace RuziRiv
