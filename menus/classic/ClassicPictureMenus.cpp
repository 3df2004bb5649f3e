#include "menus/classic/ClassicPictureMenus.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "menus/classic/ClassicMainMenu.h"
#include "menus/classic/ClassicSettingsMenus.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"

#include <array>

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
using enum RowKind;

constexpr RowTarget ConfirmDialog {&NonMenuSystem::ConfirmMultiOptionDialog::ClassOf};

const std::array<RowEntry, 8> PictureRows {{
    {&Strings::PictureMenuPictureSettings, nullptr, Navigation, {&ClassicPictureSettingsMenu::ClassOf}, 0},
    {&Strings::PictureMenuAdvancedSettings, nullptr, Navigation, {&ClassicAdvancedSettingsMenu::ClassOf}, 0},
    {&Strings::PictureMenuCTSettings, nullptr, Inert, None, 0},
    {&Strings::SID_AUTO_ASPECT, nullptr, Value, None, OPTION_TYPE_AUTO_ASPECT},
    {&Strings::PictureMenuViewMode, nullptr, Value, None, RuziRiv::OPTION_TYPE_PICTURE_SIZE},
    {&Strings::HVSize, nullptr, Navigation, {&ClassicHVsizeMenu::ClassOf}, 0},
    {&Strings::PictureMenuResetPicture, nullptr, Dialog, ConfirmDialog,
     NonMenuSystem::ConfirmTypeResetAllPictureSettings},
    {&Strings::PictureMenuHDMIOutputResolution, nullptr, Value, None, RuziRiv::OPTION_TYPE_HDMI_OUTPUT},
}};

const std::array<RowEntry, 7> PictureSettingsRows {{
    {&Strings::PictureSettingBrightness, nullptr, SliderBar, None, OPTION_TYPE_BRIGHTNESS},
    {&Strings::PictureSettingContrast, nullptr, SliderBar, None, OPTION_TYPE_CONTRAST},
    {&Strings::PictureSettingSaturation, nullptr, SliderBar, None, OPTION_TYPE_COLOR},
    {&Strings::PictureSettingHue, nullptr, SliderBar, None, OPTION_TYPE_TINT},
    {&Strings::PictureSettingSharpness, nullptr, SliderBar, None, OPTION_TYPE_SHARPNESS},
    {&Strings::PictureSettingPreset, nullptr, Value, None, RuziRiv::OPTION_TYPE_PICTURE_MODE},
    {&Strings::PictureSettingColorTemperature, nullptr, SliderBar, None, RuziRiv::OPTION_TYPE_COLOR_TEMPERATURE},
}};

const std::array<RowEntry, 9> AdvancedSettingsRows {{
    {&Strings::PictureMenuDynamicContrast, nullptr, SliderBar, None, OPTION_TYPE_DYNAMIC_CONTRAST},
    {&Strings::PictureMenuGameMode, nullptr, Value, None, OPTION_TYPE_GAME_MODE},
    {&Strings::PictureMenuColorEnhancement, nullptr, Value, None, OPTION_TYPE_COLOR_MANAGER},
    {&Strings::SID_CINEMA_MODE, nullptr, Value, None, RuziRiv::OPTION_TYPE_VEMBA_CINEMA_MODE},
    {&Strings::SettingsMenuFrcSettings, nullptr, Value, None, OPTION_TYPE_FRC_MODE},
    {&Strings::FRCFilm, nullptr, SliderBar, None, OPTION_TYPE_FRC_FILM},
    {&Strings::FRCVideo, nullptr, SliderBar, None, OPTION_TYPE_FRC_VIDEO},
    {&Strings::PictureSettingDigitalNoiseReduction, nullptr, Value, None, OPTION_TYPE_DIGITAL_NR},
    {&Strings::PictureSettingNoiseReduction, nullptr, Value, None, RuziRiv::OPTION_TYPE_DNR},
}};

}  // namespace

ClassicPictureMenu::ClassicPictureMenu()
{
    BuildRows(PictureRows);
    OnSetPrevState(&ClassicMainMenu::ClassOf());
    SetTitle(&Strings::MainMenuPicture);
}

void ClassicPictureMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RemoveRow(Row(3));
    RemoveRow(Row(6));
    ClassicSubMenu::Initialize(parameter);
}

ClassicPictureSettingsMenu::ClassicPictureSettingsMenu()
{
    BuildRows(PictureSettingsRows);
    OnSetMenuLevel(3);
    OnSetPrevState(&ClassicPictureMenu::ClassOf());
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
    for (int32_t line = 2; line <= 9; ++line)
        RemoveRow(Row(line));
    ClassicSubMenu::Initialize(parameter);
}

}  // namespace MenuSystem
