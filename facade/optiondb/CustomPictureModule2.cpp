/*
 * Builds a module of 28 slider options from one constant table. Each row joins a row number, a
 * caption or none, the slider kind and a getter and setter pair of `Wrapper`. The constructor
 * hands the table to the base class's `Build` together with the settings object. The module adds
 * no handlers of its own, so work at run time is left to the base class and the bound accessors.
 */
#include "facade/optiondb/CustomPictureModule2.h"

#include "resources/strings/Strings.h"

namespace RuziRiv {

namespace {

using namespace ::OptionDatabase;
using W = Wrapper;
using K = OptionKind;

// Rows 0 to 17 run in groups of three per colour: the row divided by 3 picks red, green, blue,
// yellow, magenta or cyan, and the remainder picks hue, saturation or brightness. Row 10 gives 3
// and 1, the saturation of yellow. The three rows of a colour share one caption, so the caption
// alone does not tell them apart. Rows 18 to 21 have no caption.
constexpr OptionRow Rows[] = {
    {0, &Strings::SID_RED, K::Slider, {}, Bind<&W::OnGetRedHue, &W::OnSetRedHue>},
    {1, &Strings::SID_RED, K::Slider, {}, Bind<&W::OnGetRedSaturation, &W::OnSetRedSaturation>},
    {2, &Strings::SID_RED, K::Slider, {}, Bind<&W::OnGetRedBrightness, &W::OnSetRedBrightness>},
    {3, &Strings::SID_GREEN, K::Slider, {}, Bind<&W::OnGetGreenHue, &W::OnSetGreenHue>},
    {4, &Strings::SID_GREEN, K::Slider, {}, Bind<&W::OnGetGreenSaturation, &W::OnSetGreenSaturation>},
    {5, &Strings::SID_GREEN, K::Slider, {}, Bind<&W::OnGetGreenBrightness, &W::OnSetGreenBrightness>},
    {6, &Strings::SID_BLUE, K::Slider, {}, Bind<&W::OnGetBlueHue, &W::OnSetBlueHue>},
    {7, &Strings::SID_BLUE, K::Slider, {}, Bind<&W::OnGetBlueSaturation, &W::OnSetBlueSaturation>},
    {8, &Strings::SID_BLUE, K::Slider, {}, Bind<&W::OnGetBlueBrightness, &W::OnSetBlueBrightness>},
    {9, &Strings::SID_YELLOW, K::Slider, {}, Bind<&W::OnGetYellowHue, &W::OnSetYellowHue>},
    {10, &Strings::SID_YELLOW, K::Slider, {}, Bind<&W::OnGetYellowSaturation, &W::OnSetYellowSaturation>},
    {11, &Strings::SID_YELLOW, K::Slider, {}, Bind<&W::OnGetYellowBrightness, &W::OnSetYellowBrightness>},
    {12, &Strings::SID_MAGENTA, K::Slider, {}, Bind<&W::OnGetMagentaHue, &W::OnSetMagentaHue>},
    {13, &Strings::SID_MAGENTA, K::Slider, {}, Bind<&W::OnGetMagentaSaturation, &W::OnSetMagentaSaturation>},
    {14, &Strings::SID_MAGENTA, K::Slider, {}, Bind<&W::OnGetMagentaBrightness, &W::OnSetMagentaBrightness>},
    {15, &Strings::SID_CYAN, K::Slider, {}, Bind<&W::OnGetCyanHue, &W::OnSetCyanHue>},
    {16, &Strings::SID_CYAN, K::Slider, {}, Bind<&W::OnGetCyanSaturation, &W::OnSetCyanSaturation>},
    {17, &Strings::SID_CYAN, K::Slider, {}, Bind<&W::OnGetCyanBrightness, &W::OnSetCyanBrightness>},
    {18, nullptr, K::Slider, {}, Bind<&W::OnGetBrightnessCenter, &W::OnSetBrightnessCenter>},
    {19, nullptr, K::Slider, {}, Bind<&W::OnGetColorCenter, &W::OnSetColorCenter>},
    {20, nullptr, K::Slider, {}, Bind<&W::OnGetBasebandTint, &W::OnSetBasebandTint>},
    {21, nullptr, K::Slider, {}, Bind<&W::OnGetContrastMax, &W::OnSetContrastMax>},
    {22, &Strings::SID_RED_OFFSET, K::Slider, {}, Bind<&W::OnGetSRV_Red_Offset, &W::OnSetSRV_Red_Offset>},
    {23, &Strings::SID_GREEN_OFFSET, K::Slider, {}, Bind<&W::OnGetSRV_Green_Offset, &W::OnSetSRV_Green_Offset>},
    {24, &Strings::SID_BLUE_OFFSET, K::Slider, {}, Bind<&W::OnGetSRV_Blue_Offset, &W::OnSetSRV_Blue_Offset>},
    {25, &Strings::SID_RED_GAIN, K::Slider, {}, Bind<&W::OnGetSRV_Red_Gain, &W::OnSetSRV_Red_Gain>},
    {26, &Strings::SID_GREEN_GAIN, K::Slider, {}, Bind<&W::OnGetSRV_Green_Gain, &W::OnSetSRV_Green_Gain>},
    {27, &Strings::SID_BLUE_GAIN, K::Slider, {}, Bind<&W::OnGetSRV_Blue_Gain, &W::OnSetSRV_Blue_Gain>},
};

}  // namespace

CustomPictureModule2::CustomPictureModule2(Wrapper* settings)
{
    // Keep `OptionCount` in step with the table by hand: it is 28 for rows 0 to 27, so a new last
    // row raises it too.
    Build(ModuleIdByte, settings, OptionCount, Rows);
}

}  // namespace RuziRiv
