/*
 * Builds three nested pages from constant row tables and links each to the page above it. The
 * constructors make the full set of rows; AVConnectionMenu::Initialize then removes those that do
 * not fit the set's series and greys the HDMI link by the current source. The HDMI settings page
 * checks for the hidden gesture before its normal event handling, and opens the input mode page on
 * it.
 */
#include "menus/setup/AVConnectionMenu.h"

#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "menus/rows/SubMenuItem.h"
#include "menus/third/HiddenPageGesture.h"
#include "menus/third/PageRows.h"
#include "platform/velk/VelkSource.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MenuSystem {

namespace {

// Kept as a name that TargetClass resolves, so the header of that page is not needed here.
constexpr const char* PreferencesMenuName = "MenuSystem::PreferencesMenu";

// Order matters: the enum values serve as row positions. Select rows carry an option type and no
// target, while Link rows carry the class name of the page or dialog they open.
constexpr PageRow AVConnectionRows[] = {
    {AVConnectionMenu::InputLabeling, RowKind::Link, &Strings::SID_INPUT_LABEL, 0,
     "NonMenuSystem::InputLabelingDialog"},
    {AVConnectionMenu::SideAudio, RowKind::Select, &Strings::SID_SIDE_AUDIO, RuziRiv::OPTION_TYPE_SIDE_AUDIO, nullptr},
    {AVConnectionMenu::RearAudio, RowKind::Select, &Strings::SID_REAR_AUDIO, RuziRiv::OPTION_TYPE_REAR_AUDIO, nullptr},
    {AVConnectionMenu::PcInput, RowKind::Select, &Strings::SID_PC_INPUT, RuziRiv::OPTION_TYPE_PC_INPUT, nullptr},
    {AVConnectionMenu::Video1Audio, RowKind::Select, &Strings::SID_VIDEO1_HD1_AUDIO,
     RuziRiv::OPTION_TYPE_VIDEO1_HD1_AUDIO, nullptr},
    {AVConnectionMenu::PcHdmi3Audio, RowKind::Select, &Strings::SID_PC_HDMI3_AUDIO, RuziRiv::OPTION_TYPE_PC_HDMI3_AUDIO,
     nullptr},
    {AVConnectionMenu::HdmiSettings, RowKind::Link, &Strings::SID_HDMI_SETTINGS, 0, "MenuSystem::HDMISettingsMenu"},
    {AVConnectionMenu::DigitalOutput, RowKind::Select, &Strings::SID_DIGITAL_OUTPUT,
     RuziRiv::OPTION_TYPE_DIGITAL_OUTPUT, nullptr},
};
// Stops the build when the enum and the table no longer agree, as after a row is inserted in only
// one of them.
static_assert(RowsInPlace(AVConnectionRows, AVConnectionMenu::RowCount), "each row stands where its name says");

constexpr PageRow HDMISettingsRows[] = {
    {HDMISettingsMenu::Hoplet, RowKind::Select, &Strings::SID_HOPLET, RuziRiv::OPTION_TYPE_HOPLET, nullptr},
    {HDMISettingsMenu::RGBRange, RowKind::Select, &Strings::SID_RGB_RANGE, RuziRiv::OPTION_TYPE_RGB_RANGE, nullptr},
};
static_assert(RowsInPlace(HDMISettingsRows, HDMISettingsMenu::RowCount), "each row stands where its name says");

constexpr PageRow InputModeRows[] = {
    {HDMIInputModeMenu::InputMode, RowKind::Select, &Strings::SID_HDMI_INPUT_MODE, RuziRiv::OPTION_TYPE_HDMI_INPUT_MODE,
     nullptr},
};
static_assert(RowsInPlace(InputModeRows, HDMIInputModeMenu::RowCount), "each row stands where its name says");

}  // namespace

AVConnectionMenu::AVConnectionMenu()
{
    BuildRows(AVConnectionRows);
    OnSetWinID(WinIDs::WIN_ID_AVConnectionMenu);
    OnSetMenuLevel(4);
    OnSetPrevState(TargetClass(PreferencesMenuName));
    SetCaption(Strings::SID_EXT_INPUT_SETTINGS);
}

void AVConnectionMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t series = settings.OnGetSeriesType();
    // Series 1 to 3 keep the side, rear and PC inputs, and series 0 keeps the two shared audio
    // rows instead. A series of 4 loses both groups.
    if (series < 1 || series > 3)
        for (Row row : {SideAudio, RearAudio, PcInput})
            RemoveRow(row);
    if (series != 0)
        for (Row row : {Video1Audio, PcHdmi3Audio})
            RemoveRow(row);
    // Runs after the removals, so the base page starts with the rows that remain.
    ThirdMenu::Initialize(parameter);
    const int32_t type = settings.GetSourceType(settings.GetCurrentSource(0));
    // Set again at each Initialize, since the source may have changed since the page was last
    // opened. Rows are still looked up by their enum names after the removals.
    RowAt(HdmiSettings)->OnSetIsDisabled(type != VELK_SOURCE_TYPE_AV_HDMI && type != VELK_SOURCE_TYPE_AV_DVI);
}

HDMISettingsMenu::HDMISettingsMenu()
{
    BuildRows(HDMISettingsRows);
    OnSetWinID(WinIDs::WIN_ID_HDMISettingsMenu);
    OnSetMenuLevel(5);
    OnSetPrevState(&AVConnectionMenu::ClassOf());
    SetCaption(Strings::SID_HDMI_SETTINGS);
}

Kit::XObject* HDMISettingsMenu::HandleEvent(Core::Event* event)
{
    // Returning this page marks the gesture as handled, and ThirdMenu does not get the event.
    if (IsHiddenPageGesture(event)) {
        ShowInputModeMenu();
        return this;
    }
    return ThirdMenu::HandleEvent(event);
}

void HDMISettingsMenu::ShowInputModeMenu(Kit::XObject*)
{
    OpenChild(&HDMIInputModeMenu::ClassOf(), 0);
}

HDMIInputModeMenu::HDMIInputModeMenu()
{
    BuildRows(InputModeRows);
    OnSetWinID(WinIDs::WIN_ID_HDMIInputModeMenu);
    // The levels go 4, 5, 6 down the three pages, matching the chain of previous states.
    OnSetMenuLevel(6);
    OnSetPrevState(&HDMISettingsMenu::ClassOf());
    SetCaption(Strings::SID_HDMI_INPUT_MODE);
}

}  // namespace MenuSystem
