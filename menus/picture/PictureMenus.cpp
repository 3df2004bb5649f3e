/*
 * Describes the picture settings pages as constant tables of rows and turns those tables into menu
 * pages. Each constructor hands its table to Build with a window id, a level and a title, and the
 * pages below the PICTURE page also name the page they go back to. What a fixed table cannot know
 * is settled in the Initialize overrides, where the picture mode, the brightness sensor and the
 * series of the set lead to rows being rebound, removed or greyed. Rows are addressed by the Row
 * enumerators, so the order of a table and of its enum must agree.
 */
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

// PicturePage.cpp has its own constant of this name for the Grey::Mode0 test. Both must keep the
// same value, or a row could be bound to its automatic option here without being greyed by the
// same mode there.
constexpr int32_t ModeQuelpix = 0;
// The class is looked up by this string at run time, so the text must match the registered name
// exactly.
constexpr const char* QuickMenuClassName = "QuickMenu::QuickMenu";

// The fourth column depends on the kind of row: an option type for a Value, Select or slider row,
// a confirmation type for a Reset row, and 0 for the Plain rows. A row without a mask has
// GreyedWhen 0 and is left alone by ApplyGreying, which is how the picture mode and Pandrel rows
// stay usable. The Expert row combines four conditions, and one of them is enough to grey it: in
// picture mode 3 it is still greyed when the page came from the quick menu.
constexpr PictureRow PictureRows[] = {
    {PictureMenu::PictureMode, Value, &Strings::SID_PICTURE_MODE, RuziRiv::OPTION_TYPE_PICTURE_MODE},
    {PictureMenu::Reset, Reset, &Strings::SID_RESET, NonMenuSystem::ConfirmTypeResetAllPictureSettings, nullptr,
     Grey::Pandrel | Grey::NoPictureChange},
    {PictureMenu::Backlight, SliderNoMiddle, &Strings::SID_BACKLIGHT, Db::OPTION_TYPE_BACKLIGHT, nullptr,
     Grey::Pandrel},
    {PictureMenu::Contrast, SliderNoMiddle, &Strings::SID_CONTRAST, Db::OPTION_TYPE_CONTRAST, nullptr,
     Grey::Pandrel | Grey::Mode0},
    {PictureMenu::Brightness, Slider, &Strings::SID_BRIGHTNESS, Db::OPTION_TYPE_BRIGHTNESS, nullptr, Grey::Pandrel},
    {PictureMenu::Color, Slider, &Strings::SID_COLOR, Db::OPTION_TYPE_COLOR, nullptr, Grey::Pandrel},
    {PictureMenu::Tint, SliderTint, &Strings::SID_TINT, Db::OPTION_TYPE_TINT, nullptr, Grey::Pandrel},
    {PictureMenu::Sharpness, Slider, &Strings::SID_SHARPNESS, Db::OPTION_TYPE_SHARPNESS, nullptr,
     Grey::Pandrel | Grey::PhotoOpen},
    {PictureMenu::Advanced, Plain, &Strings::SID_ADV_PIC_SETTINGS, 0, &AdvancedPictureMenu::ClassOf, Grey::Pandrel},
    {PictureMenu::Expert, Plain, &Strings::SID_EXPERT_PICTURE_SETTINGS, 0, &ExpertPictureMenu::ClassOf,
     Grey::Pandrel | Grey::ModeNotExpert | Grey::PlayerOpen | Grey::FromQuickMenu},
    {PictureMenu::Pandrel, Select, &Strings::SID_PANDREL, RuziRiv::OPTION_TYPE_PANDREL},
};
// RowAt takes an enumerator as the place in the table. Contrast, for example, is 3 and has to be
// the fourth entry; an entry moved without its enumerator would make Initialize change the wrong
// row, so the build stops instead.
static_assert(RowsInPlace(PictureRows, PictureMenu::RowCount), "each row stands where its name says");

// Rows greyed by the source and a photo viewer, and by the picture mode.
constexpr uint32_t GreyedLikeTintwell = Grey::SourceVgaOrMedia | Grey::ExternalPlayer;
// Unlike the Tintwell mask, this one leaves the rows usable on a VGA source, and with an external
// source it looks for a photo viewer rather than a player.
constexpr uint32_t GreyedLikeGlimrod = Grey::SourceMedia | Grey::ExternalPhoto;
// The widest of the shared masks: Game and PC mode both grey the row, and so does a PC-format
// signal, whatever the picture mode is.
constexpr uint32_t GreyedLikeNoiseReduction =
    Grey::SourceVgaOrMedia | Grey::ExternalPhoto | Grey::Mode6Or7 | Grey::PcSignal;
// Narrower than the noise reduction mask: PC mode and a PC-format signal do not grey these rows,
// only Game mode does among the modes.
constexpr uint32_t GreyedLikeFilmStabilization = Grey::SourceVgaOrMedia | Grey::ExternalPhoto | Grey::Mode6;

// The table holds the motion rows of all series together, and RemoveSeriesRows takes off those
// that do not apply. That is why two rows can share the film stabilization caption while bound to
// different options: at most one of them is left on the page. Base colour adjustment adds
// ColorManagerOff to the Tintwell mask, as its page depends on the option the Tintwell row sets.
constexpr PictureRow AdvancedRows[] = {
    {AdvancedPictureMenu::Tintwell, Value, &Strings::SID_TINTWELL, Db::OPTION_TYPE_COLOR_MANAGER, nullptr,
     GreyedLikeTintwell},
    {AdvancedPictureMenu::BaseColorAdjust, Plain, &Strings::SID_BASE_COLOUR_ADJUST, 0,
     &BaseColorAdjustmentMenu::ClassOf, GreyedLikeTintwell | Grey::ColorManagerOff},
    {AdvancedPictureMenu::ColorTemperature, Arrow, &Strings::SID_COLOUR_TEMPERATURE,
     RuziRiv::OPTION_TYPE_COLOR_TEMPERATURE},
    {AdvancedPictureMenu::BrightnessSensor, Plain, &Strings::SID_BRIGHTNESS_SENSOR_SETTINGS, 0,
     &AutoBrightnessSensorMenu::ClassOf},
    {AdvancedPictureMenu::ColorSensor, Plain, &Strings::SID_COLOR_SENSOR_SETTINGS, 0,
     &ColorSensorSettingsMenu::ClassOf},
    {AdvancedPictureMenu::Glimrod, Value, &Strings::SID_GLIMROD, RuziRiv::OPTION_TYPE_GLIMROD, nullptr,
     GreyedLikeGlimrod},
    {AdvancedPictureMenu::DynamicContrast, SliderNoMiddle, &Strings::SID_DYNAMIC_CONTRAST,
     Db::OPTION_TYPE_DYNAMIC_CONTRAST, nullptr, GreyedLikeGlimrod},
    {AdvancedPictureMenu::StaticGamma, Slider, &Strings::SID_STATIC_GAMMA, RuziRiv::OPTION_TYPE_STATIC_GAMMA},
    {AdvancedPictureMenu::NoiseReduction, Plain, &Strings::SID_NOISE_REDUCTION, 0, &NoiseReductionMenu::ClassOf,
     GreyedLikeNoiseReduction},
    {AdvancedPictureMenu::EdgeEnhancer, Plain, &Strings::SID_CRISPEN, 0, &CrispenMenu::ClassOf,
     GreyedLikeNoiseReduction},
    {AdvancedPictureMenu::Motrel480, Value, &Strings::SID_SHARNIX_240, RuziRiv::OPTION_TYPE_SHARNIX_240, nullptr,
     GreyedLikeGlimrod | Grey::Mode6 | Grey::Series3In3D},
    {AdvancedPictureMenu::Motrel240, Value, &Strings::SID_MOTREL240, RuziRiv::OPTION_TYPE_MOTREL_X_240, nullptr,
     Grey::Mode6},
    {AdvancedPictureMenu::Sharnix, Value, &Strings::SID_SHARNIX, RuziRiv::OPTION_TYPE_SHARNIX, nullptr,
     GreyedLikeGlimrod | Grey::Mode6},
    {AdvancedPictureMenu::FilmStabilization240, Value, &Strings::SID_FILM_STABLIZATION,
     RuziRiv::OPTION_TYPE_FILM_STABILIZATION_240, nullptr, GreyedLikeFilmStabilization},
    {AdvancedPictureMenu::FilmStabilization, Value, &Strings::SID_FILM_STABLIZATION,
     RuziRiv::OPTION_TYPE_FILM_STABILIZATION, nullptr, GreyedLikeFilmStabilization},
    {AdvancedPictureMenu::CinemaMode, Value, &Strings::SID_CINEMA_MODE, RuziRiv::OPTION_TYPE_VEMBA_CINEMA_MODE, nullptr,
     GreyedLikeGlimrod | Grey::Mode6Or7 | Grey::Progressive},
    {AdvancedPictureMenu::Reset, Reset, &Strings::SID_RESET, NonMenuSystem::ConfirmTypeResetAdvancedPictureSettings,
     nullptr, Grey::NoAdvancedChange},
};
// RemoveSeriesRows names rows by enumerator too, so a misplaced entry would take a different row
// off the page.
static_assert(RowsInPlace(AdvancedRows, AdvancedPictureMenu::RowCount), "each row stands where its name says");

// The RGB filter is greyed in picture mode 0 although the way to this page is already greyed
// there. White balance has no mask and stays usable whatever the source. Reset is usable only
// while an option of the expert group differs from its default state as IsOptionChanged reports
// it.
constexpr PictureRow ExpertRows[] = {
    {ExpertPictureMenu::TestPattern, Value, &Strings::SID_TEST_PATTERN, RuziRiv::OPTION_TYPE_TEST_PATTERN, nullptr,
     Grey::SourceExternal | Grey::NetApp},
    {ExpertPictureMenu::RGBFilter, Plain, &Strings::SID_RGB_FILTER, 0, &RGBFilterMenu::ClassOf,
     Grey::SourceMedia | Grey::SourceExternal | Grey::Mode0},
    {ExpertPictureMenu::WhiteBalance, Plain, &Strings::SID_WHITE_BALANCE, 0, &WhiteBalanceMenu::ClassOf},
    {ExpertPictureMenu::Reset, Reset, &Strings::SID_RESET, NonMenuSystem::ConfirmTypeResetExpertPictureSettings,
     nullptr, Grey::NoExpertChange},
};
static_assert(RowsInPlace(ExpertRows, ExpertPictureMenu::RowCount), "each row stands where its name says");

// Neither row has a mask, so this page needs no greying step and no Initialize of its own; the
// conditions sit on the row that leads here.
constexpr PictureRow NoiseReductionRows[] = {
    {NoiseReductionMenu::MpegNR, Value, &Strings::SID_MPEG_NR, Db::OPTION_TYPE_DIGITAL_NR},
    {NoiseReductionMenu::DNR, Value, &Strings::SID_DNR, RuziRiv::OPTION_TYPE_DNR},
};
static_assert(RowsInPlace(NoiseReductionRows, NoiseReductionMenu::RowCount), "each row stands where its name says");

// The switch itself must not carry SuperResolutionOff, or it could not be turned on again once it
// was off.
constexpr PictureRow CrispenRows[] = {
    {CrispenMenu::EdgeEnhancer, Value, &Strings::SID_CRISPEN, Db::OPTION_TYPE_SUPER_RESOLUTION},
    {CrispenMenu::Level, Slider, &Strings::SID_LEVEL, RuziRiv::OPTION_TYPE_SUPER_RESOLUTION_LEVEL, nullptr,
     Grey::SuperResolutionOff},
};
static_assert(RowsInPlace(CrispenRows, CrispenMenu::RowCount), "each row stands where its name says");

// The two masks are independent: in picture mode 0 with the sensor at 1, the sensor row is greyed
// while the backlight row stays usable.
constexpr PictureRow BrightnessSensorRows[] = {
    {AutoBrightnessSensorMenu::Sensor, Value, &Strings::SID_BRIGHTNESS_SENSOR,
     RuziRiv::OPTION_TYPE_AUTO_BRIGHTNESS_SENSOR, nullptr, Grey::Mode0},
    {AutoBrightnessSensorMenu::BacklightAdjustmentPro, Plain, &Strings::SID_BACKLIGHT_ADJ_PRO, 0,
     &NonMenuSystem::BacklightAdjustmentProDialog::ClassOf, Grey::SensorNotOn},
};
static_assert(RowsInPlace(BrightnessSensorRows, AutoBrightnessSensorMenu::RowCount),
              "each row stands where its name says");

// The sensor row shares its option with BrightnessSensorRows but is a Select here, so its value
// changes in place instead of through the option overlay.
constexpr PictureRow ColorSensorRows[] = {
    {ColorSensorSettingsMenu::Sensor, Select, &Strings::SID_BRIGHTNESS_SENSOR,
     RuziRiv::OPTION_TYPE_AUTO_BRIGHTNESS_SENSOR},
    {ColorSensorSettingsMenu::BacklightAdjustmentPro, Plain, &Strings::SID_BACKLIGHT_ADJ_PRO, 0},
    {ColorSensorSettingsMenu::RoomLighting, Select, &Strings::SID_ROOM_LIGHTING, RuziRiv::OPTION_TYPE_ROOM_LIGHTING},
};
static_assert(RowsInPlace(ColorSensorRows, ColorSensorSettingsMenu::RowCount), "each row stands where its name says");

// The vertical position is the same option as on the PC settings page, shown here without the
// centre mark. Reset has no mask and can be chosen even when nothing was changed.
constexpr PictureRow PicturePositionRows[] = {
    {PicturePositionMenu::VerticalPosition, SliderNoMiddle, &Strings::SID_VERT_POSITION,
     Db::OPTION_TYPE_VERTICAL_POSITION},
    {PicturePositionMenu::Reset, Reset, &Strings::SID_RESET, NonMenuSystem::ConfirmTypeResetPicturePosition},
};
static_assert(RowsInPlace(PicturePositionRows, PicturePositionMenu::RowCount), "each row stands where its name says");

// Two captions differ from the names of their options: the clock phase row is bound to the VGA
// phase and the sample clock row to the horizontal size.
constexpr PictureRow PCSettingsRows[] = {
    {PCSettingsMenu::HorizontalPosition, Slider, &Strings::SID_HORZ_POSITION, Db::OPTION_TYPE_HORIZONTAL_POSITION},
    {PCSettingsMenu::VerticalPosition, Slider, &Strings::SID_VERT_POSITION, Db::OPTION_TYPE_VERTICAL_POSITION},
    {PCSettingsMenu::ClockPhase, Slider, &Strings::SID_CLOCK_PHASE, Db::OPTION_TYPE_VGA_PHASE},
    {PCSettingsMenu::SampleClock, Slider, &Strings::SID_SAMPLE_CLOCK, Db::OPTION_TYPE_HORIZONTAL_SIZE},
    {PCSettingsMenu::Reset, Reset, &Strings::SID_RESET, NonMenuSystem::ConfirmTypeResetPCSettings},
};
static_assert(RowsInPlace(PCSettingsRows, PCSettingsMenu::RowCount), "each row stands where its name says");

// A Select row opens no form, so the switch is changed on this page itself.
constexpr PictureRow OrvelDCRRows[] = {
    {OrvelDCRMenu::OrvelDCR, Select, &Strings::SID_ORVEL_DCR, RuziRiv::OPTION_TYPE_SYSINFO_ORVEL_DCR},
};
static_assert(RowsInPlace(OrvelDCRRows, OrvelDCRMenu::RowCount), "each row stands where its name says");

// Asks the settings on each call and stores nothing, so each Initialize that uses it follows the
// mode in force when its page opens.
bool InQuelpixMode()
{
    return MainApp::Settings().OnGetVideoPreset() == ModeQuelpix;
}

// Binds a slider row to `option`, with or without the centre mark.
void Rebind(SubMenuItem* row, int32_t option, bool middle)
{
    // The option changes for a row of any kind; the centre mark is touched only if the cast finds
    // a slider.
    row->OptionType = option;
    if (auto* slider = Kit::Cast<AdjustItemSlider>(row))
        slider->OnSetSliderMiddlePoint(middle);
}

}  // namespace

// ---- PICTURE ----------------------------------------------------------------------------

PictureMenu::PictureMenu()
{
    // The PICTURE page sits at level 3, its advanced and expert pages at 4 and the leaves of the
    // advanced page at 5.
    Build(PictureRows, WinIDs::WIN_ID_PictureMenu, 3, Strings::SID_PICTURE);
    // The cast result is used unchecked, which holds because the table makes Pandrel a Select row.
    // The handler reruns the greying on each change, so the other rows follow without reopening
    // the page.
    Kit::Cast<SubMenuItemValueSelect>(RowAt(Pandrel))->OnValueChanged = Kit::SlotOf(this, &PictureMenu::RefreshGrayout);
}

// Fits the page to the current state in steps: the backlight row gets its option, the base class
// initialises the page, the greying is applied, and the contrast and the way back are adjusted
// last.
void PictureMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    // Only the value 1 counts as on, the same test that Grey::SensorNotOn makes. The automatic
    // backlight option also gets the centre mark, which the table leaves out for the plain
    // backlight.
    if (settings->OnGetAutoBrightnessSensor() == 1)
        Rebind(RowAt(Backlight), RuziRiv::OPTION_TYPE_BACKLIGHT_AUTO, true);
    PicturePage::Initialize(parameter);
    RefreshGrayout();
    // The contrast row is greyed by its Mode0 bit; here its slider is hidden as well and a fixed
    // text takes the place of the value. The unchecked cast relies on Contrast being a slider kind
    // in the table.
    if (InQuelpixMode()) {
        auto* contrast = Kit::Cast<AdjustItemSlider>(RowAt(Contrast));
        contrast->OnSetSliderVisible(false);
        contrast->OnSetValueString(OptionDatabase::TextOf(&Strings::SID_AUTO));
    }
    // The quick menu replaces the previous page only if its class is found by name; otherwise the
    // previous state stays as it was.
    if (OnGetFromQuickMenu())
        if (const Kit::Class* quickMenu = Kit::FindClass(QuickMenuClassName))
            OnSetPrevState(quickMenu);
}

// The sender is ignored, so the same method serves Pandrel's value change and the direct call from
// Initialize.
void PictureMenu::RefreshGrayout(Kit::XObject*)
{
    ApplyGreying();
}

// The pattern is chosen on the expert page but cleared here, on the way out of the PICTURE page.
// It is written only when one is showing, and the key is passed on to the base class in either
// case, so BACK still leaves the page.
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

// Leaves 12 of the 17 rows for series 1, 2 and 3, and 11 for series 0. Of the motion rows, series
// 3 keeps Motrel480 and FilmStabilization240, series 2 keeps Motrel240 and FilmStabilization,
// series 1 keeps Sharnix and FilmStabilization, and series 0 keeps only CinemaMode.
void AdvancedPictureMenu::RemoveSeriesRows(int32_t series)
{
    // The colour sensor row goes for every series, before any of them is looked at.
    RemoveRow(ColorSensor);
    if (series == 3) {
        for (Row row : {Motrel240, Sharnix, FilmStabilization, CinemaMode})
            RemoveRow(row);
        // Series 3 must leave here, since the lines below take off the two rows that only it
        // keeps.
        return;
    }
    // A series number outside 0 to 3 loses just these two rows and the colour sensor, and keeps
    // the other four motion rows.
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
        // This is an Arrow row with no centre mark to set, so changing the option is enough.
        RowAt(ColorTemperature)->OptionType = RuziRiv::OPTION_TYPE_COLOR_TEMPERATURE_AUTO;
        // The table builds dynamic contrast without a centre mark; the automatic variant of the
        // option gets one.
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
    // The Reset mask depends on whether an expert option was changed, so the state has to be
    // worked out at opening and cannot be fixed in the constructor.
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
    // The reverse of the other rebound sliders: the table gives the level a centre mark, and the
    // automatic option takes it away.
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
    // Unlike the leaves above, this page and the PC settings go back to the display settings,
    // though they share level 5.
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
    // The page before this one is a dialog from outside the menus, named by its class in the same
    // way as a menu page.
    OnSetPrevState(&NonMenuSystem::SystemInfoDialog::ClassOf());
}

}  // namespace MenuSystem
