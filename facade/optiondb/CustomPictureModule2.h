#pragma once

#include "facade/optiondb/OptionModuleClass.h"

namespace RuziRiv {

// Product module 7, sliders only: the base-colour adjustment of the picture
// menu (hue, saturation and brightness of six colours) and the factory
// adjustments (brightness and colour centres, baseband tint, contrast
// maximum, the service white-balance offsets and gains).
class CustomPictureModule2 : public ::OptionDatabase::OptionModuleClass {
    KIT_CLASS(RuziRiv, CustomPictureModule2, ::OptionDatabase::OptionModuleClass)
public:
    static constexpr uint32_t ModuleIdByte = 0x87;
    static constexpr int32_t OptionCount = 28;

    explicit CustomPictureModule2(Wrapper* settings);
};

}  // namespace RuziRiv
