#pragma once

#include "facade/optiondb/OptionModuleClass.h"

namespace RuziRiv {

// Product module 1: the product's picture options (picture-settings lock,
// light sensor and backlight, noise reduction, motion and film options, RGB
// filters, white balance, the picture-mode and picture-size lists of the
// pop-ups and picture menus, super resolution, gamma, cinema mode, HDMI
// output format).
class CustomPictureModule1 : public ::OptionDatabase::OptionModuleClass {
    KIT_CLASS(RuziRiv, CustomPictureModule1, ::OptionDatabase::OptionModuleClass)
public:
    static constexpr uint32_t ModuleIdByte = 0x81;
    static constexpr int32_t OptionCount = 33;
    static constexpr int32_t ListSize = 8;

    explicit CustomPictureModule1(Wrapper* settings);

    // The picture modes offered here: every one but the light-sensor mode 0.
    void PictureMode_Initialize(Kit::XObject* sender);
    // The picture sizes the signal allows (three for a PC signal, seven
    // otherwise), bound to the view mode the set uses now.
    void PictureSize_Initialize(Kit::XObject* sender);

    // The working lists that the two records show; the Initialize handlers
    // rebuild them from their master lists before every use.
    ::OptionDatabase::OptionItem PictureModeList[ListSize] = {};
    ::OptionDatabase::OptionItem PictureSizeList[ListSize] = {};
};

}  // namespace RuziRiv
