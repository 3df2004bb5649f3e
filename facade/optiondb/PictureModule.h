#pragma once

#include "facade/optiondb/OptionModuleClass.h"

namespace OptionDatabase {

// Module 1 of the general database: picture mode, the picture sliders,
// colour temperature, noise reduction, white balance, the PC-input geometry
// and the motion-processing settings.
class PictureModule : public OptionModuleClass {
    KIT_CLASS(OptionDatabase, PictureModule, OptionModuleClass)
public:
    static constexpr uint32_t ModuleIdByte = 0x01;
    static constexpr int32_t OptionCount = 30;

    // The mode codes that the vertical-position record keeps in its Offset:
    // a tuner, video or HDMI source; a PC signal at 75 Hz; any other PC
    // signal.
    static constexpr int32_t VerticalPositionVideo = 5;
    static constexpr int32_t VerticalPositionPC75Hz = 8;
    static constexpr int32_t VerticalPositionPC = 10;

    explicit PictureModule(RuziRiv::Wrapper* settings);

    // The vertical position counts from 16 lines on video sources and from
    // 50 on the PC input; the mode is taken again before every use.
    void VerticalPosition_Initialize(Kit::XObject* sender);
    void VerticalPosition_Id2Val(Kit::XObject* sender);
    void VerticalPosition_Val2Id(Kit::XObject* sender);
    // The horizontal position moves in steps of 5 around 50.
    void HorizontalPosition_Id2Val(Kit::XObject* sender);
    void HorizontalPosition_Val2Id(Kit::XObject* sender);
};

}  // namespace OptionDatabase
