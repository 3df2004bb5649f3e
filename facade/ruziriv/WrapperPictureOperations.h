#pragma once

#include "facade/wrapper/Wrapper.h"

#include <cstdint>

namespace RuziRiv {

// The expert picture operations, a part of the settings object
// (RuziRiv::Wrapper derives from it): white balance and backlight adjustment
// of the current picture mode and source through the middleware's
// product-property records, the Tintwell colour master, motion processing,
// the RGB filter, test patterns, half mute and the light sensor.
class WrapperPictureOperations {
public:
    explicit WrapperPictureOperations(::Wrapper::Wrapper* facade) : Facade_(*facade) {}

    // White balance value `index` of the current picture mode and source; an
    // index outside the middleware's record reads 0 and changes nothing.
    int32_t GetWhiteBalance(int32_t index);
    void SetWhiteBalance(int32_t index, int32_t value);
    void WB_Copy2AllInputs();
    int32_t GetBacklightAdjustment(int32_t item);
    void SetBacklightAdjustment(int32_t item, int32_t value);
    int32_t GetTintwellValue(int32_t item);
    void SetTintwellValue(int32_t item, int32_t value);
    void ResetTintwell();
    int32_t GetFrcFilm();
    void SetFrcFilm(int32_t value);
    int32_t GetFrcVideo();
    void SetFrcVideo(int32_t value);
    int32_t GetFrcMode();
    void SetFrcMode(int32_t value);
    int32_t GetRGBFilter();
    void SetRGBFilter(int32_t value);
    int32_t GetTestPattern();
    void SetTestPattern(int32_t pattern);
    int32_t GetHalfMute();
    void SetHalfMute(int32_t value);
    uint16_t GetLightSensor();
    // One option's value set by its item index (the picture position reset).
    void SetRefValueFromIndex(int32_t optionId, int32_t index);
    void SetNewPicturePreset(int32_t flag);

private:
    // The settings object's generic facade: its OSD lock, picture mode and
    // sources.
    ::Wrapper::Wrapper& Facade_;
};

}  // namespace RuziRiv
