// Expert picture operations of the settings object: white balance and
// backlight adjustment through the middleware's product-property records,
// the Tintwell colour master, motion processing, the RGB filter, test
// patterns, half mute and the light sensor.

#include "facade/ruziriv/WrapperPictureOperations.h"

#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/wrapper/MiddlewareWrites.h"

#include <cstdio>

namespace RuziRiv {

namespace {

// Product-property records: {preset, item, value} of the backlight
// adjustment; {preset, source, values...} of the white balance; {preset,
// source} of the copy to all inputs.
constexpr int32_t BacklightAdjustmentRecord = 0x31;
constexpr int32_t WhiteBalanceRecord = 0x36;
constexpr int32_t WhiteBalanceCopyRecord = 0x37;
// The white balance record holds this many values after its two key words.
constexpr int32_t WhiteBalanceValues = 6;

constexpr int32_t TestPatternPath = 0x7A;
constexpr int32_t HalfMutePath = 0x2F;

// Eight consecutive 32-bit words passed to the middleware as one block, so the order and width of
// the fields must stay as they are. Wrapper uses Values 0 to 2 for the red, green and blue gains
// and 3 to 5 for the offsets in the same order.
struct WhiteBalance {
    int32_t Preset;
    int32_t Source;
    int32_t Values[WhiteBalanceValues];
};

// Runs a getter that reports through an out-pointer and drops its return code; a call that writes
// nothing therefore reads as 0.
template <class Call>
int32_t Read(Call call)
{
    int32_t value = 0;
    call(&value);
    return value;
}

}  // namespace

// ---- White balance and backlight adjustment ------------------------------------

int32_t WrapperPictureOperations::GetWhiteBalance(int32_t index)
{
    WhiteBalance record {Facade_.OnGetVideoPreset(), Facade_.GetCurrentSource(0), {}};
    // The pointer to the first field stands for the whole record: preset and source go in as keys,
    // and the values come back behind them.
    VELK_GetExtOemProperty(WhiteBalanceRecord, &record.Preset);
    return index >= 0 && index < WhiteBalanceValues ? record.Values[index] : 0;
}

void WrapperPictureOperations::SetWhiteBalance(int32_t index, int32_t value)
{
    // While the OSD lock is on, the write is dropped without notice to the caller.
    if (Facade_.GetOSDLock() || index < 0 || index >= WhiteBalanceValues)
        return;
    WhiteBalance record {Facade_.OnGetVideoPreset(), Facade_.GetCurrentSource(0), {}};
    // The set call sends all six values at once, so the current ones are read first; setting index
    // 2 to 40 then leaves the other five as read.
    VELK_GetExtOemProperty(WhiteBalanceRecord, &record.Preset);
    record.Values[index] = value;
    VELK_SetExtOemProperty(WhiteBalanceRecord, reinterpret_cast<intptr_t>(&record));
}

void WrapperPictureOperations::WB_Copy2AllInputs()
{
    // Only the two keys are sent, with no values, so a change must already be written with
    // SetWhiteBalance to be part of the copy.
    int32_t record[2] = {Facade_.OnGetVideoPreset(), Facade_.GetCurrentSource(0)};
    VELK_SetExtOemProperty(WhiteBalanceCopyRecord, reinterpret_cast<intptr_t>(record));
}

int32_t WrapperPictureOperations::GetBacklightAdjustment(int32_t item)
{
    int32_t record[3] = {Facade_.OnGetVideoPreset(), item, 0};
    // Preset and item select the entry; the third word receives the value and stays 0 if nothing
    // is written.
    VELK_GetExtOemProperty(BacklightAdjustmentRecord, record);
    return record[2];
}

void WrapperPictureOperations::SetBacklightAdjustment(int32_t item, int32_t value)
{
    int32_t record[3] = {Facade_.OnGetVideoPreset(), item, value};
    VELK_SetExtOemProperty(BacklightAdjustmentRecord, reinterpret_cast<intptr_t>(record));
}

// ---- Tintwell colour master ---------------------------------------------------

int32_t WrapperPictureOperations::GetTintwellValue(int32_t item)
{
    return Read([item](int32_t* out) { return VELK_GetCM3DTintwell(item, out); });
}

// Replaces the whole word of one colour. Wrapper::SetColorComponent reads that word first and
// swaps a single byte in it, so a component of 10 is stored as 138 and the other bytes survive.
void WrapperPictureOperations::SetTintwellValue(int32_t item, int32_t value)
{
    Kit::Trace("VELK_SetCM3DTintwell", item, value);
    VELK_SetCM3DTintwell(item, value);
}

void WrapperPictureOperations::ResetTintwell()
{
    Kit::Trace("APP call VELK_ResetTintwell");
    int32_t preset = 0;
    // The preset comes straight from the middleware here, not through the facade as in the white
    // balance calls.
    VELK_GetVideoPreset(0, &preset);
    VELK_ResetTintwell(0, preset);
}

// ---- Motion processing, RGB filter, test pattern, half mute -------------------

int32_t WrapperPictureOperations::GetFrcFilm()
{
    return Read([](int32_t* out) { return VELK_GetFrcFilmStrength(out); });
}

void WrapperPictureOperations::SetFrcFilm(int32_t value)
{
    VELK_SetFrcFilmStrength(value);
}

int32_t WrapperPictureOperations::GetFrcVideo()
{
    return Read([](int32_t* out) { return VELK_GetFrcVideoStrength(out); });
}

void WrapperPictureOperations::SetFrcVideo(int32_t value)
{
    VELK_SetFrcVideoStrength(value);
}

int32_t WrapperPictureOperations::GetFrcMode()
{
    return Read([](int32_t* out) { return VELK_GetFrcMode(out); });
}

// Passes the raw mode on, while Wrapper::OnSetFrcMode turns 1 into 6 before its own middleware
// call.
void WrapperPictureOperations::SetFrcMode(int32_t value)
{
    VELK_SetFrcMode(value);
}

int32_t WrapperPictureOperations::GetRGBFilter()
{
    return Read([](int32_t* out) { return VELK_GetColorTemperature_RGB_Filter(out); });
}

// Takes the complete mask of all three colours; Wrapper::SetFilter merges one colour into the mask
// read back, for red clearing 0xF00F00 and then setting 0x100100.
void WrapperPictureOperations::SetRGBFilter(int32_t value)
{
    VELK_SetColorTemperature_RGB_Filter(value);
}

int32_t WrapperPictureOperations::GetTestPattern()
{
    return Read([](int32_t* out) { return VELK_GetExtOemPathProperty(0, TestPatternPath, out); });
}

void WrapperPictureOperations::SetTestPattern(int32_t pattern)
{
    VELK_SetExtOemPathProperty(0, TestPatternPath, pattern);
}

int32_t WrapperPictureOperations::GetHalfMute()
{
    // Unlike the test pattern, which uses a fixed 0, half mute belongs to the facade's current
    // window, hence the captured this.
    return Read([this](int32_t* out) { return VELK_GetExtOemPathProperty(Facade_.Window, HalfMutePath, out); });
}

void WrapperPictureOperations::SetHalfMute(int32_t value)
{
    VELK_SetExtOemPathProperty(Facade_.Window, HalfMutePath, value);
}

uint16_t WrapperPictureOperations::GetLightSensor()
{
    // Only the low 16 bits are kept, so a reading of 65541 would return 5.
    return static_cast<uint16_t>(Read([](int32_t* out) { return VELK_GetLightSensor(out); }));
}

// ---- Options and picture presets ------------------------------------------------

void WrapperPictureOperations::SetRefValueFromIndex(int32_t optionId, int32_t index)
{
    OptionDatabase::OptionDataClass* option = MainApp::OptionDB.Get()->GetOptionData(optionId);
    if (!option)
        return;
    option->Initialize();
    option->Id = index;
    // Id2Value takes no argument and works from Id, so the index has to be set before it and the
    // setting written after it.
    option->Id2Value();
    option->WriteSetting();
}

void WrapperPictureOperations::SetNewPicturePreset(int32_t flag)
{
    std::printf("Tuning Confirm Dialog Initialize Done\n");
    VELK_New_Picture_Preset(static_cast<int8_t>(flag));
}

}  // namespace RuziRiv
