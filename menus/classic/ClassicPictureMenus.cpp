/*
 * Defines the picture page and its two child pages, picture settings and advanced settings, as
 * constant row tables. The constructors turn a table into rows and set the parent page and title.
 * Two of the pages then take rows out in Initialize before the base class goes on, so a table can
 * hold more rows than the viewer sees. The static checks tie each table to its Line enum, which
 * the removals rely on.
 */
#include "menus/classic/ClassicPictureMenus.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "menus/classic/ClassicMainMenu.h"
#include "menus/classic/ClassicSettingsMenus.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"

namespace MenuSystem {

namespace {

using OptionDatabase::OPTION_TYPE_AUTO_ASPECT;
using OptionDatabase::OPTION_TYPE_BRIGHTNESS;
using OptionDatabase::OPTION_TYPE_COLOR;
using OptionDatabase::OPTION_TYPE_COLOR_MANAGER;
using OptionDatabase::OPTION_TYPE_CONTRAST;
using OptionDatabase::OPTION_TYPE_DIGITAL_NR;
using OptionDatabase::OPTION_TYPE_DYNAMIC_CONTRAST;
using OptionDatabase::OPTION_TYPE_FRC_FILM;
using OptionDatabase::OPTION_TYPE_FRC_MODE;
using OptionDatabase::OPTION_TYPE_FRC_VIDEO;
using OptionDatabase::OPTION_TYPE_GAME_MODE;
using OptionDatabase::OPTION_TYPE_SHARPNESS;
using OptionDatabase::OPTION_TYPE_TINT;
using enum ClassicRowKind;

// The dialog is shared between uses; the row's last column tells it which confirmation is meant.
constexpr RowTarget ConfirmDialog {&NonMenuSystem::ConfirmMultiOptionDialog::ClassOf};

// The last column depends on the kind of row: an option id for Value rows, the confirmation type
// for the reset, and 0 where nothing is passed on. Option ids come from two sets, and those
// written with RuziRiv:: belong to the facade's own.
constexpr ClassicRow PictureRows[] = {
    {ClassicPictureMenu::PictureSettingsLine, &Strings::PictureMenuPictureSettings, nullptr, Navigation,
     &ClassicPictureSettingsMenu::ClassOf, 0},
    {ClassicPictureMenu::AdvancedSettingsLine, &Strings::PictureMenuAdvancedSettings, nullptr, Navigation,
     &ClassicAdvancedSettingsMenu::ClassOf, 0},
    {ClassicPictureMenu::ColorTemperatureLine, &Strings::PictureMenuCTSettings, nullptr, Inert, None, 0},
    {ClassicPictureMenu::AutoAspectLine, &Strings::SID_AUTO_ASPECT, nullptr, Value, None, OPTION_TYPE_AUTO_ASPECT},
    {ClassicPictureMenu::ViewModeLine, &Strings::PictureMenuViewMode, nullptr, Value, None,
     RuziRiv::OPTION_TYPE_PICTURE_SIZE},
    {ClassicPictureMenu::HVSizeLine, &Strings::HVSize, nullptr, Navigation, &ClassicHVsizeMenu::ClassOf, 0},
    {ClassicPictureMenu::ResetPictureLine, &Strings::PictureMenuResetPicture, nullptr, Dialog, ConfirmDialog,
     NonMenuSystem::ConfirmTypeResetAllPictureSettings},
    {ClassicPictureMenu::HdmiOutputLine, nullptr, "HDMI Output Resolution", Value, None,
     RuziRiv::OPTION_TYPE_HDMI_OUTPUT},
};
// Checked at compile time with 1 as the first line number: ViewModeLine is 5, so its entry must be
// the fifth. A new row therefore needs its enum name and its table entry at the same place.
static_assert(RowsInPlace(PictureRows, ClassicPictureMenu::LineCount, 1), "each row stands where its name says");

// The preset is the only Value row here; the other six open the adjustment bar. Labels and option
// names differ in places: saturation is stored under the colour option and hue under the tint
// option.
constexpr ClassicRow PictureSettingsRows[] = {
    {ClassicPictureSettingsMenu::BrightnessLine, &Strings::PictureSettingBrightness, nullptr, SliderBar, None,
     OPTION_TYPE_BRIGHTNESS},
    {ClassicPictureSettingsMenu::ContrastLine, &Strings::PictureSettingContrast, nullptr, SliderBar, None,
     OPTION_TYPE_CONTRAST},
    {ClassicPictureSettingsMenu::SaturationLine, &Strings::PictureSettingSaturation, nullptr, SliderBar, None,
     OPTION_TYPE_COLOR},
    {ClassicPictureSettingsMenu::HueLine, &Strings::PictureSettingHue, nullptr, SliderBar, None, OPTION_TYPE_TINT},
    {ClassicPictureSettingsMenu::SharpnessLine, &Strings::PictureSettingSharpness, nullptr, SliderBar, None,
     OPTION_TYPE_SHARPNESS},
    {ClassicPictureSettingsMenu::PresetLine, &Strings::PictureSettingPreset, nullptr, Value, None,
     RuziRiv::OPTION_TYPE_PICTURE_MODE},
    {ClassicPictureSettingsMenu::ColorTemperatureLine, &Strings::PictureSettingColorTemperature, nullptr, SliderBar,
     None, RuziRiv::OPTION_TYPE_COLOR_TEMPERATURE},
};
static_assert(RowsInPlace(PictureSettingsRows, ClassicPictureSettingsMenu::LineCount, 1),
              "each row stands where its name says");

// The table stays complete although Initialize leaves only the first row, so the line numbers keep
// matching the enum.
constexpr ClassicRow AdvancedSettingsRows[] = {
    {ClassicAdvancedSettingsMenu::DynamicContrastLine, &Strings::PictureMenuDynamicContrast, nullptr, SliderBar, None,
     OPTION_TYPE_DYNAMIC_CONTRAST},
    {ClassicAdvancedSettingsMenu::GameModeLine, &Strings::PictureMenuGameMode, nullptr, Value, None,
     OPTION_TYPE_GAME_MODE},
    {ClassicAdvancedSettingsMenu::ColorEnhancementLine, &Strings::PictureMenuColorEnhancement, nullptr, Value, None,
     OPTION_TYPE_COLOR_MANAGER},
    {ClassicAdvancedSettingsMenu::CinemaModeLine, &Strings::SID_CINEMA_MODE, nullptr, Value, None,
     RuziRiv::OPTION_TYPE_VEMBA_CINEMA_MODE},
    {ClassicAdvancedSettingsMenu::FrcLine, &Strings::SettingsMenuFrcSettings, nullptr, Value, None,
     OPTION_TYPE_FRC_MODE},
    {ClassicAdvancedSettingsMenu::FrcFilmLine, &Strings::FRCFilm, nullptr, SliderBar, None, OPTION_TYPE_FRC_FILM},
    {ClassicAdvancedSettingsMenu::FrcVideoLine, &Strings::FRCVideo, nullptr, SliderBar, None, OPTION_TYPE_FRC_VIDEO},
    {ClassicAdvancedSettingsMenu::DigitalNoiseReductionLine, &Strings::PictureSettingDigitalNoiseReduction, nullptr,
     Value, None, OPTION_TYPE_DIGITAL_NR},
    {ClassicAdvancedSettingsMenu::NoiseReductionLine, &Strings::PictureSettingNoiseReduction, nullptr, Value, None,
     RuziRiv::OPTION_TYPE_DNR},
};
static_assert(RowsInPlace(AdvancedSettingsRows, ClassicAdvancedSettingsMenu::LineCount, 1),
              "each row stands where its name says");

}  // namespace

// Sets no menu level, unlike the two child pages, and so keeps the one the base class gives it.
// Its parent is the main menu wheel.
ClassicPictureMenu::ClassicPictureMenu()
{
    BuildRows(PictureRows);
    OnSetPrevState(&ClassicMainMenu::ClassOf());
    SetTitle(&Strings::MainMenuPicture);
}

void ClassicPictureMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RemoveRow(Row(ColorTemperatureLine));
    RemoveRow(Row(HVSizeLine));
    // Runs after the removals, so the base class sets up only the rows that are left.
    ClassicSubMenu::Initialize(parameter);
}

ClassicPictureSettingsMenu::ClassicPictureSettingsMenu()
{
    BuildRows(PictureSettingsRows);
    // One level below the picture page, which is also named as the page to go back to. The value
    // pop-up sets level 3 for itself as well.
    OnSetMenuLevel(3);
    OnSetPrevState(&ClassicPictureMenu::ClassOf());
    // The title has two parts, the parent page's name first and then this page's.
    SetTitle(&Strings::MainMenuPicture, &Strings::PictureMenuPictureSettings);
}

ClassicAdvancedSettingsMenu::ClassicAdvancedSettingsMenu()
{
    BuildRows(AdvancedSettingsRows);
    OnSetMenuLevel(3);
    OnSetPrevState(&ClassicPictureMenu::ClassOf());
    SetTitle(&Strings::MainMenuPicture, &Strings::PictureMenuAdvancedSettings);
}

void ClassicAdvancedSettingsMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    for (int32_t line = GameModeLine; line <= NoiseReductionLine; ++line)
        RemoveRow(Row(line));
    ClassicSubMenu::Initialize(parameter);
}

}  // namespace MenuSystem
