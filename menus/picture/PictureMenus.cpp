#include "menus/picture/PictureMenus.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "menus/picture/ColorCalibrationMenus.h"
#include "menus/rows/AdjustItemSlider.h"
#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/setup/DisplaySettingsMenu.h"
#include "nonmenu/backlight/BacklightAdjustmentProDialog.h"
#include "nonmenu/sysinfo/SystemInfoDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <iterator>

namespace MenuSystem {

namespace {

using enum PictureRowKind;
namespace Db = OptionDatabase;

constexpr int32_t ModeQuelpix = 0;
constexpr const char* QuickMenuClassName = "QuickMenu::QuickMenu";

constexpr PictureRow PictureRows[] = {
    {Value, &Strings::SID_PICTURE_MODE, RuziRiv::OPTION_TYPE_PICTURE_MODE},
    {Reset, &Strings::SID_RESET, NonMenuSystem::ConfirmTypeResetAllPictureSettings, nullptr,
     Grey::Pandrel | Grey::NoPictureChange},
    {SliderNoMiddle, &Strings::SID_BACKLIGHT, Db::OPTION_TYPE_BACKLIGHT, nullptr, Grey::Pandrel},
    {SliderNoMiddle, &Strings::SID_CONTRAST, Db::OPTION_TYPE_CONTRAST, nullptr, Grey::Pandrel | Grey::Mode0},
    {Slider, &Strings::SID_BRIGHTNESS, Db::OPTION_TYPE_BRIGHTNESS, nullptr, Grey::Pandrel},
    {Slider, &Strings::SID_COLOR, Db::OPTION_TYPE_COLOR, nullptr, Grey::Pandrel},
    {SliderTint, &Strings::SID_TINT, Db::OPTION_TYPE_TINT, nullptr, Grey::Pandrel},
    {Slider, &Strings::SID_SHARPNESS, Db::OPTION_TYPE_SHARPNESS, nullptr, Grey::Pandrel | Grey::PhotoOpen},
    {Plain, &Strings::SID_ADV_PIC_SETTINGS, 0, &AdvancedPictureMenu::ClassOf, Grey::Pandrel},
    {Plain, &Strings::SID_EXPERT_PICTURE_SETTINGS, 0, &ExpertPictureMenu::ClassOf,
     Grey::Pandrel | Grey::ModeNotExpert | Grey::PlayerOpen | Grey::FromQuickMenu},
    {Select, &Strings::SID_PANDREL, RuziRiv::OPTION_TYPE_PANDREL},
};
static_assert(std::size(PictureRows) == PictureMenu::RowCount);

// Rows greyed by the source and a photo viewer, and by the picture mode.
constexpr uint32_t GreyedLikeTintwell = Grey::SourceVgaOrMedia | Grey::ExternalPlayer;
constexpr uint32_t GreyedLikeGlimrod = Grey::SourceMedia | Grey::ExternalPhoto;
constexpr uint32_t GreyedLikeNoiseReduction =
    Grey::SourceVgaOrMedia | Grey::ExternalPhoto | Grey::Mode6Or7 | Grey::PcSignal;
constexpr uint32_t GreyedLikeFilmStabilization = Grey::SourceVgaOrMedia | Grey::ExternalPhoto | Grey::Mode6;

constexpr PictureRow AdvancedRows[] = {
    {Value, &Strings::SID_TINTWELL, Db::OPTION_TYPE_COLOR_MANAGER, nullptr, GreyedLikeTintwell},
    {Plain, &Strings::SID_BASE_COLOUR_ADJUST, 0, &BaseColorAdjustmentMenu::ClassOf,
     GreyedLikeTintwell | Grey::ColorManagerOff},
    {Arrow, &Strings::SID_COLOUR_TEMPERATURE, RuziRiv::OPTION_TYPE_COLOR_TEMPERATURE},
    {Plain, &Strings::SID_BRIGHTNESS_SENSOR_SETTINGS, 0, &AutoBrightnessSensorMenu::ClassOf},
    {Plain, &Strings::SID_COLOR_SENSOR_SETTINGS, 0, &ColorSensorSettingsMenu::ClassOf},
    {Value, &Strings::SID_GLIMROD, RuziRiv::OPTION_TYPE_GLIMROD, nullptr, GreyedLikeGlimrod},
    {SliderNoMiddle, &Strings::SID_DYNAMIC_CONTRAST, Db::OPTION_TYPE_DYNAMIC_CONTRAST, nullptr, GreyedLikeGlimrod},
    {Slider, &Strings::SID_STATIC_GAMMA, RuziRiv::OPTION_TYPE_STATIC_GAMMA},
    {Plain, &Strings::SID_NOISE_REDUCTION, 0, &NoiseReductionMenu::ClassOf, GreyedLikeNoiseReduction},
    {Plain, &Strings::SID_CRISPEN, 0, &CrispenMenu::ClassOf, GreyedLikeNoiseReduction},
    {Value, &Strings::SID_SHARNIX_240, RuziRiv::OPTION_TYPE_SHARNIX_240, nullptr,
     GreyedLikeGlimrod | Grey::Mode6 | Grey::Series3In3D},
    {Value, &Strings::SID_MOTREL240, RuziRiv::OPTION_TYPE_MOTREL_X_240, nullptr, Grey::Mode6},
    {Value, &Strings::SID_SHARNIX, RuziRiv::OPTION_TYPE_SHARNIX, nullptr, GreyedLikeGlimrod | Grey::Mode6},
    {Value, &Strings::SID_FILM_STABLIZATION, RuziRiv::OPTION_TYPE_FILM_STABILIZATION_240, nullptr,
     GreyedLikeFilmStabilization},
    {Value, &Strings::SID_FILM_STABLIZATION, RuziRiv::OPTION_TYPE_FILM_STABILIZATION, nullptr,
     GreyedLikeFilmStabilization},
    {Value, &Strings::SID_CINEMA_MODE, RuziRiv::OPTION_TYPE_VEMBA_CINEMA_MODE, nullptr,
     GreyedLikeGlimrod | Grey::Mode6Or7 | Grey::Progressive},
    {Reset, &Strings::SID_RESET, NonMenuSystem::ConfirmTypeResetAdvancedPictureSettings, nullptr,
     Grey::NoAdvancedChange},
};
static_assert(std::size(AdvancedRows) == AdvancedPictureMenu::RowCount);

constexpr PictureRow ExpertRows[] = {
    {Value, &Strings::SID_TEST_PATTERN, RuziRiv::OPTION_TYPE_TEST_PATTERN, nullptr,
     Grey::SourceExternal | Grey::NetApp},
    {Plain, &Strings::SID_RGB_FILTER, 0, &RGBFilterMenu::ClassOf,
     Grey::SourceMedia | Grey::SourceExternal | Grey::Mode0},
    {Plain, &Strings::SID_WHITE_BALANCE, 0, &WhiteBalanceMenu::ClassOf},
    {Reset, &Strings::SID_RESET, NonMenuSystem::ConfirmTypeResetExpertPictureSettings, nullptr, Grey::NoExpertChange},
};
static_assert(std::size(ExpertRows) == ExpertPictureMenu::RowCount);

constexpr PictureRow NoiseReductionRows[] = {
    {Value, &Strings::SID_MPEG_NR, Db::OPTION_TYPE_DIGITAL_NR},
    {Value, &Strings::SID_DNR, RuziRiv::OPTION_TYPE_DNR},
};

constexpr PictureRow CrispenRows[] = {
    {Value, &Strings::SID_CRISPEN, Db::OPTION_TYPE_SUPER_RESOLUTION},
    {Slider, &Strings::SID_LEVEL, RuziRiv::OPTION_TYPE_SUPER_RESOLUTION_LEVEL, nullptr, Grey::SuperResolutionOff},
};
static_assert(std::size(CrispenRows) == CrispenMenu::RowCount);

constexpr PictureRow BrightnessSensorRows[] = {
    {Value, &Strings::SID_BRIGHTNESS_SENSOR, RuziRiv::OPTION_TYPE_AUTO_BRIGHTNESS_SENSOR, nullptr, Grey::Mode0},
    {Plain, &Strings::SID_BACKLIGHT_ADJ_PRO, 0, &NonMenuSystem::BacklightAdjustmentProDialog::ClassOf,
     Grey::SensorNotOn},
};
static_assert(std::size(BrightnessSensorRows) == AutoBrightnessSensorMenu::RowCount);

constexpr PictureRow ColorSensorRows[] = {
    {Select, &Strings::SID_BRIGHTNESS_SENSOR, RuziRiv::OPTION_TYPE_AUTO_BRIGHTNESS_SENSOR},
    {Plain, &Strings::SID_BACKLIGHT_ADJ_PRO, 0},
    {Select, &Strings::SID_ROOM_LIGHTING, RuziRiv::OPTION_TYPE_ROOM_LIGHTING},
};

constexpr PictureRow PicturePositionRows[] = {
    {SliderNoMiddle, &Strings::SID_VERT_POSITION, Db::OPTION_TYPE_VERTICAL_POSITION},
    {Reset, &Strings::SID_RESET, NonMenuSystem::ConfirmTypeResetPicturePosition},
};

constexpr PictureRow PCSettingsRows[] = {
    {Slider, &Strings::SID_HORZ_POSITION, Db::OPTION_TYPE_HORIZONTAL_POSITION},
    {Slider, &Strings::SID_VERT_POSITION, Db::OPTION_TYPE_VERTICAL_POSITION},
    {Slider, &Strings::SID_CLOCK_PHASE, Db::OPTION_TYPE_VGA_PHASE},
    {Slider, &Strings::SID_SAMPLE_CLOCK, Db::OPTION_TYPE_HORIZONTAL_SIZE},
    {Reset, &Strings::SID_RESET, NonMenuSystem::ConfirmTypeResetPCSettings},
};

constexpr PictureRow OrvelDCRRows[] = {
    {Select, &Strings::SID_ORVEL_DCR, RuziRiv::OPTION_TYPE_SYSINFO_ORVEL_DCR},
};

bool InQuelpixMode()
{
    return MainApp::Settings().OnGetVideoPreset() == ModeQuelpix;
}

// Binds a slider row to `option`, with or without the centre mark.
void Rebind(SubMenuItem* row, int32_t option, bool middle)
{
    row->OptionType = option;
    if (auto* slider = Kit::Cast<AdjustItemSlider>(row))
        slider->OnSetSliderMiddlePoint(middle);
}

}  // namespace

// ---- PICTURE ----------------------------------------------------------------------------

PictureMenu::PictureMenu()
{
    Build(PictureRows, WinIDs::WIN_ID_PictureMenu, 3, Strings::SID_PICTURE);
    Kit::Cast<SubMenuItemValueSelect>(RowAt(Pandrel))->OnValueChanged = Kit::SlotOf(this, &PictureMenu::RefreshGrayout);
}

void PictureMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    if (settings->OnGetAutoBrightnessSensor() == 1)
        Rebind(RowAt(Backlight), RuziRiv::OPTION_TYPE_BACKLIGHT_AUTO, true);
    PicturePage::Initialize(parameter);
    RefreshGrayout();
    if (InQuelpixMode()) {
        auto* contrast = Kit::Cast<AdjustItemSlider>(RowAt(Contrast));
        contrast->OnSetSliderVisible(false);
        contrast->OnSetValueString(OptionDatabase::TextOf(&Strings::SID_AUTO));
    }
    if (OnGetFromQuickMenu())
        if (const Kit::Class* quickMenu = Kit::FindClass(QuickMenuClassName))
            OnSetPrevState(quickMenu);
}

void PictureMenu::RefreshGrayout(Kit::XObject*)
{
    ApplyGreying();
}

Kit::XObject* PictureMenu::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_BACK) {
        RuziRiv::Wrapper* settings = &MainApp::Settings();
        if (settings->OnGetTestPattern() != 0)
            settings->OnSetTestPattern(0);
    }
    return PicturePage::HandleKeyDown(key);
}

// ---- Advanced Picture Settings ------------------------------------------------------------

AdvancedPictureMenu::AdvancedPictureMenu()
{
    Build(AdvancedRows, WinIDs::WIN_ID_AdvancedPictureMenu, 4, Strings::SID_ADV_PIC_SETTINGS);
    OnSetPrevState(&PictureMenu::ClassOf());
}

void AdvancedPictureMenu::RemoveSeriesRows(int32_t series)
{
    RemoveRow(ColorSensor);
    if (series == 3) {
        for (Row row : {Motrel240, Sharnix, FilmStabilization, CinemaMode})
            RemoveRow(row);
        return;
    }
    RemoveRow(Motrel480);
    RemoveRow(FilmStabilization240);
    if (series == 2) {
        RemoveRow(Sharnix);
        RemoveRow(CinemaMode);
    } else if (series == 1) {
        RemoveRow(Motrel240);
        RemoveRow(CinemaMode);
    } else if (series == 0) {
        RemoveRow(Motrel240);
        RemoveRow(Sharnix);
        RemoveRow(FilmStabilization);
    }
}

void AdvancedPictureMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    if (InQuelpixMode()) {
        RowAt(ColorTemperature)->OptionType = RuziRiv::OPTION_TYPE_COLOR_TEMPERATURE_AUTO;
        Rebind(RowAt(DynamicContrast), RuziRiv::OPTION_TYPE_DYNAMIC_CONTRAST_AUTO, true);
    }
    RemoveSeriesRows(settings->OnGetSeriesType());
    PicturePage::Initialize(parameter);
    ApplyGreying();
}

// ---- Expert Picture Settings --------------------------------------------------------------

ExpertPictureMenu::ExpertPictureMenu()
{
    Build(ExpertRows, WinIDs::WIN_ID_ExpertPictureMenu, 4, Strings::SID_EXPERT_PICTURE_SETTINGS);
    OnSetPrevState(&PictureMenu::ClassOf());
}

void ExpertPictureMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    PicturePage::Initialize(parameter);
    ApplyGreying();
}

// ---- The leaves of the advanced page --------------------------------------------------------

NoiseReductionMenu::NoiseReductionMenu()
{
    Build(NoiseReductionRows, WinIDs::WIN_ID_NoiseReductionMenu, 5, Strings::SID_NOISE_REDUCTION);
    OnSetPrevState(&AdvancedPictureMenu::ClassOf());
}

CrispenMenu::CrispenMenu()
{
    Build(CrispenRows, WinIDs::WIN_ID_CrispenMenu, 5, Strings::SID_CRISPEN);
    OnSetPrevState(&AdvancedPictureMenu::ClassOf());
}

void CrispenMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    if (InQuelpixMode())
        Rebind(RowAt(Level), RuziRiv::OPTION_TYPE_SUPER_RESOLUTION_LEVEL_AUTO, false);
    PicturePage::Initialize(parameter);
    ApplyGreying();
}

AutoBrightnessSensorMenu::AutoBrightnessSensorMenu()
{
    Build(BrightnessSensorRows, WinIDs::WIN_ID_AutoBrightnessSensorMenu, 5, Strings::SID_BRIGHTNESS_SENSOR_SETTINGS);
    OnSetPrevState(&AdvancedPictureMenu::ClassOf());
}

void AutoBrightnessSensorMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ApplyGreying();
    PicturePage::Initialize(parameter);
}

ColorSensorSettingsMenu::ColorSensorSettingsMenu()
{
    Build(ColorSensorRows, WinIDs::WIN_ID_ColorSensorMenu, 5, Strings::SID_COLOR_SENSOR_SETTINGS);
    OnSetPrevState(&AdvancedPictureMenu::ClassOf());
}

// ---- The display settings' pages and the service page --------------------------------------

PicturePositionMenu::PicturePositionMenu()
{
    Build(PicturePositionRows, WinIDs::WIN_ID_PicturePositionMenu, 5, Strings::SID_PIC_POSITION);
    OnSetPrevState(&DisplaySettingsMenu::ClassOf());
}

PCSettingsMenu::PCSettingsMenu()
{
    Build(PCSettingsRows, WinIDs::WIN_ID_PCSettingsMenu, 5, Strings::SID_PC_SETTINGS);
    OnSetPrevState(&DisplaySettingsMenu::ClassOf());
}

OrvelDCRMenu::OrvelDCRMenu()
{
    Build(OrvelDCRRows, WinIDs::WIN_ID_OrvelDCR, 5, Strings::SID_ORVEL_DCR);
    OnSetPrevState(&NonMenuSystem::SystemInfoDialog::ClassOf());
}

}  // namespace MenuSystem
