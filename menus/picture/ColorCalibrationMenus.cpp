/*
 * Builds the colour calibration pages: white balance with its two sub-pages, the RGB filter and
 * the base colour table. Each page is a constant table of rows that its constructor hands to
 * Build, and a static_assert ties the table's order to the page's Row enum, because rows are later
 * fetched and removed by that number. PicturePage does the common work, and the overrides here add
 * what is special to a page. White balance and the RGB filter reset their temporary picture
 * setting on BACK, and the base colour page looks after its own headings and a fixed height.
 */
#include "menus/picture/ColorCalibrationMenus.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "menus/picture/PictureMenus.h"
#include "menus/rows/RGBFilterOptionItem.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <iterator>

namespace MenuSystem {

namespace {

using enum PictureRowKind;
namespace Db = OptionDatabase;

// The kind of a row decides what its fourth field means: an option type for rows that show or
// change a value, a confirmation type for Reset rows, and 0 for Plain rows, which name the page
// they open in the fifth field. SettingType and TenPoint keep their places here although
// Initialize removes them, so that the table still matches the enum.
constexpr PictureRow WhiteBalanceRows[] = {
    {WhiteBalanceMenu::WindowDisplay, Value, &Strings::SID_WINDOW_DISPLAY, RuziRiv::OPTION_TYPE_WB_WINDOW_DISPLAY,
     nullptr, Grey::SourceExternal | Grey::NetApp},
    {WhiteBalanceMenu::SettingType, Select, &Strings::SID_SETTING_TYPE, RuziRiv::OPTION_TYPE_WB_SETTING_TYPE},
    {WhiteBalanceMenu::TwoPoint, Plain, &Strings::SID_2P_WHITE_BALANCE, 0, &WhiteBalance2PMenu::ClassOf},
    {WhiteBalanceMenu::TenPoint, Plain, &Strings::SID_10P_WHITE_BALANCE, 0, &WhiteBalance10PMenu::ClassOf},
    {WhiteBalanceMenu::CopyToAllInputs, Reset, &Strings::SID_WB_COPY_SETTINGS,
     NonMenuSystem::ConfirmTypeCopyToAllInputs},
};
static_assert(RowsInPlace(WhiteBalanceRows, WhiteBalanceMenu::RowCount), "each row stands where its name says");

constexpr PictureRow WhiteBalance2PRows[] = {
    {WhiteBalance2PMenu::RedOffset, Slider, &Strings::SID_RED_OFFSET, Db::OPTION_TYPE_RED_OFFSET},
    {WhiteBalance2PMenu::GreenOffset, Slider, &Strings::SID_GREEN_OFFSET, Db::OPTION_TYPE_GREEN_OFFSET},
    {WhiteBalance2PMenu::BlueOffset, Slider, &Strings::SID_BLUE_OFFSET, Db::OPTION_TYPE_BLUE_OFFSET},
    {WhiteBalance2PMenu::RedGain, Slider, &Strings::SID_RED_GAIN, Db::OPTION_TYPE_RED_GAIN},
    {WhiteBalance2PMenu::GreenGain, Slider, &Strings::SID_GREEN_GAIN, Db::OPTION_TYPE_GREEN_GAIN},
    {WhiteBalance2PMenu::BlueGain, Slider, &Strings::SID_BLUE_GAIN, Db::OPTION_TYPE_BLUE_GAIN},
};
static_assert(RowsInPlace(WhiteBalance2PRows, WhiteBalance2PMenu::RowCount), "each row stands where its name says");

constexpr PictureRow WhiteBalance10PRows[] = {
    {WhiteBalance10PMenu::Ire, Slider, &Strings::SID_IRE, RuziRiv::OPTION_TYPE_WHITE_BALANCE_IRE},
    {WhiteBalance10PMenu::Red, Slider, &Strings::SID_RED, RuziRiv::OPTION_TYPE_WHITE_BALANCE_RED},
    {WhiteBalance10PMenu::Green, Slider, &Strings::SID_GREEN, RuziRiv::OPTION_TYPE_WHITE_BALANCE_GREEN},
    {WhiteBalance10PMenu::Blue, Slider, &Strings::SID_BLUE, RuziRiv::OPTION_TYPE_WHITE_BALANCE_BLUE},
};
static_assert(RowsInPlace(WhiteBalance10PRows, WhiteBalance10PMenu::RowCount), "each row stands where its name says");

// The nullptr and 0 stand in the fields for a page to open and for greying, which these rows do
// not use; they are there to reach the colour behind them. The first three rows must be
// RGBFilterOptionItem objects, as the menu casts them to that type.
constexpr PictureRow RGBFilterRows[] = {
    {RGBFilterMenu::Red, Filter, &Strings::SID_RED, RuziRiv::OPTION_TYPE_RED_FILTER, nullptr, 0, Colors::Red},
    {RGBFilterMenu::Green, Filter, &Strings::SID_GREEN, RuziRiv::OPTION_TYPE_GREEN_FILTER, nullptr, 0, Colors::Green},
    {RGBFilterMenu::Blue, Filter, &Strings::SID_BLUE, RuziRiv::OPTION_TYPE_BLUE_FILTER, nullptr, 0, Colors::Blue},
    {RGBFilterMenu::Color, FilterSlider, &Strings::SID_COLOR, Db::OPTION_TYPE_COLOR},
    {RGBFilterMenu::Tint, FilterTint, &Strings::SID_TINT, Db::OPTION_TYPE_TINT},
};
static_assert(RowsInPlace(RGBFilterRows, RGBFilterMenu::RowCount), "each row stands where its name says");

constexpr PictureRow BaseColorRows[] = {
    {BaseColorAdjustmentMenu::Red, BaseColor, &Strings::SID_RED, RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_RED_HUE, nullptr,
     0, Colors::Red},
    {BaseColorAdjustmentMenu::Green, BaseColor, &Strings::SID_GREEN, RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_GREEN_HUE,
     nullptr, 0, Colors::Green},
    {BaseColorAdjustmentMenu::Blue, BaseColor, &Strings::SID_BLUE, RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_BLUE_HUE,
     nullptr, 0, Colors::Blue},
    {BaseColorAdjustmentMenu::Yellow, BaseColor, &Strings::SID_YELLOW, RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_YELLOW_HUE,
     nullptr, 0, Colors::Yellow},
    {BaseColorAdjustmentMenu::Magenta, BaseColor, &Strings::SID_MAGENTA,
     RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_MAGENTA_HUE, nullptr, 0, Colors::Magenta},
    {BaseColorAdjustmentMenu::Cyan, BaseColor, &Strings::SID_CYAN, RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_CYAN_HUE,
     nullptr, 0, Colors::Cyan},
    {BaseColorAdjustmentMenu::Reset, Reset, &Strings::SID_RESET, NonMenuSystem::ConfirmTypeResetBaseColorSettings},
};
static_assert(RowsInPlace(BaseColorRows, BaseColorAdjustmentMenu::RowCount), "each row stands where its name says");

// The base-colour page: rows from 60 pixels down, 2 apart, and the whole
// 526 x 258 frame as the page, which therefore never scrolls.
constexpr int32_t BaseColorRowsTop = 60;
constexpr int32_t BaseColorRowGap = 2;
// Has to equal the bottom of the page area below, so that the frame set in Initialize and the page
// are the same height.
constexpr int32_t BaseColorFrameHeight = 258;
constexpr Kit::Rect BaseColorPageArea {0, 0, 526, 258};

// The three headings over the number columns.
struct Heading {
    const Resources::StringConstant* Text;
    int32_t X;
};
// The columns start 117 pixels apart and a heading is 115 wide, which leaves 2 pixels between
// neighbours: the first ends at 136 + 115 = 251 and the second starts at 253.
constexpr Heading HeadingTable[] = {
    {&Strings::SID_HUE, 136}, {&Strings::SID_SATURATION, 253}, {&Strings::SID_BRIGHTNESS, 370}};
// With the heading height of 21 the headings end at 39 + 21 = 60, exactly where the rows begin. A
// change to one of these three numbers needs a look at the others.
constexpr int32_t HeadingTop = 39;
// The small face, whose ascent and descent (21 px) fit the headings' line.
constexpr Kit::Point HeadingSize {115, 21};

}  // namespace

// ---- White Balance -------------------------------------------------------------------------

WhiteBalanceMenu::WhiteBalanceMenu()
{
    Build(WhiteBalanceRows, WinIDs::WIN_ID_WhiteBalanceMenu, 5, Strings::SID_WHITE_BALANCE);
    OnSetPrevState(&ExpertPictureMenu::ClassOf());
}

void WhiteBalanceMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // Both rows go before the base set-up runs, so that it starts from the three rows that remain.
    RemoveRow(SettingType);
    RemoveRow(TenPoint);
    PicturePage::Initialize(parameter);
    ApplyGreying();
}

Kit::XObject* WhiteBalanceMenu::HandleKeyDown(Core::KeyEvent& key)
{
    // BACK is not used up here: the pattern is cleared and the key still goes on to the page, so
    // one press does both. The test avoids writing the setting when it is already 0.
    if (key.Code == Core::KEY_BACK) {
        RuziRiv::Wrapper& settings = MainApp::Settings();
        if (settings.OnGetWB_WindowDisplay() != 0)
            settings.OnSetWB_WindowDisplay(0);
    }
    return PicturePage::HandleKeyDown(key);
}

WhiteBalance2PMenu::WhiteBalance2PMenu()
{
    Build(WhiteBalance2PRows, WinIDs::WIN_ID_WhiteBalance2PMenu, 6, Strings::SID_2P_WHITE_BALANCE);
    OnSetPrevState(&WhiteBalanceMenu::ClassOf());
}

WhiteBalance10PMenu::WhiteBalance10PMenu()
{
    Build(WhiteBalance10PRows, WinIDs::WIN_ID_WhiteBalance10PMenu, 6, Strings::SID_10P_WHITE_BALANCE);
    OnSetPrevState(&WhiteBalanceMenu::ClassOf());
}

// ---- RGB Filter ----------------------------------------------------------------------------

RGBFilterMenu::RGBFilterMenu()
{
    Build(RGBFilterRows, WinIDs::WIN_ID_RGBFilterMenu, 5, Strings::SID_RGB_FILTER);
    OnSetPrevState(&ExpertPictureMenu::ClassOf());
    // Wired after Build, since the rows must exist before RowAt can hand them out.
    for (Row row : {Red, Green, Blue})
        Kit::Cast<RGBFilterOptionItem>(RowAt(row))->OnValueChanged = Kit::SlotOf(this, &RGBFilterMenu::RefreshFilters);
}

void RGBFilterMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    PicturePage::Initialize(parameter);
    // Counted afresh from the rows at each opening, because RefreshFilters only moves the count by
    // one per change and would carry a wrong start along. The call below has no sender, so it
    // greys rows without counting.
    OffCount = 0;
    for (Row row : {Red, Green, Blue})
        if (Kit::Cast<RGBFilterOptionItem>(RowAt(row))->Value == 0)
            ++OffCount;
    RefreshFilters();
}

// Starting with all three on, switching red off gives a count of 1 and then green a count of 2, so
// blue is disabled. Switching red on again brings the count back to 1 and blue is enabled. The
// count stays right only if a row signals once for each real change between on and off.
void RGBFilterMenu::RefreshFilters(Kit::XObject* sender)
{
    const Row filters[] = {Red, Green, Blue};
    for (Row row : filters)
        if (sender && sender == RowAt(row))
            OffCount += Kit::Cast<RGBFilterOptionItem>(RowAt(row))->Value != 0 ? -1 : 1;
    const bool lastOn = OffCount == 2;
    for (Row row : filters) {
        auto* filter = Kit::Cast<RGBFilterOptionItem>(RowAt(row));
        // Only the row that is still on is disabled; the two that are off stay usable, or no
        // channel could be switched on again.
        if (lastOn && filter->Value == 1)
            filter->OnSetIsDisabled(true);
        else if (!lastOn && filter->OnGetIsDisabled())
            filter->OnSetIsDisabled(false);
    }
}

Kit::XObject* RGBFilterMenu::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_BACK) {
        RuziRiv::Wrapper& settings = MainApp::Settings();
        // Compares the setting itself, not OffCount, and restores it before the page handles the
        // key.
        if (settings.GetRGBFilter() != AllChannels)
            settings.SetRGBFilter(AllChannels);
    }
    return PicturePage::HandleKeyDown(key);
}

// ---- Base Color Adjustment ----------------------------------------------------------------

BaseColorAdjustmentMenu::BaseColorAdjustmentMenu()
{
    OnSetItemYOffset(BaseColorRowsTop);
    OnSetItemInterval(BaseColorRowGap);
    for (const Heading& heading : HeadingTable) {
        auto* text = Kit::New<Views::Text>();
        text->OnSetFont(Fonts::SmallFont);
        text->OnSetColor(Colors::StandardTextColor);
        text->OnSetAlignH(Views::AlignCenter);
        text->OnSetAlignV(Views::AlignMiddle);
        text->OnSetString(OptionDatabase::TextOf(heading.Text));
        text->OnSetBounds({heading.X, HeadingTop, heading.X + HeadingSize.X, HeadingTop + HeadingSize.Y});
        // Appended in table order, because Refresh and ReInit use one index for both Headings and
        // HeadingTable.
        Headings.Append(text);
        Add(text);
    }
    Build(BaseColorRows, WinIDs::WIN_ID_BaseColorAdjustmentMenu, 5, Strings::SID_BASE_COLOUR_ADJUST);
    OnSetPrevState(&AdvancedPictureMenu::ClassOf());
}

// Replaces only the bottom edge, after the base set-up, so its position and width stand: a top of
// 100 gives a bottom of 358.
void BaseColorAdjustmentMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    PicturePage::Initialize(parameter);
    const Kit::Rect bounds = OnGetBounds();
    OnSetBounds({bounds.Left, bounds.Top, bounds.Right, bounds.Top + BaseColorFrameHeight});
}

// The headings are children of the page like its rows, so they are put back at their table
// positions after the base layout has run.
void BaseColorAdjustmentMenu::Refresh()
{
    PicturePage::Refresh();
    for (int32_t i = 0; i < Headings.Count(); ++i) {
        const int32_t x = HeadingTable[i].X;
        Headings[i]->OnSetBounds({x, HeadingTop, x + HeadingSize.X, HeadingTop + HeadingSize.Y});
    }
}

// Matches the headings by identity, as they are children of the page but not rows; the base class
// decides about every other view.
bool BaseColorAdjustmentMenu::IsExcluded(Core::View* view)
{
    for (int32_t i = 0; i < Headings.Count(); ++i)
        if (view == Headings[i])
            return true;
    return PicturePage::IsExcluded(view);
}

Kit::Rect BaseColorAdjustmentMenu::GetPageArea()
{
    return BaseColorPageArea;
}

// The constructor gave the headings finished strings, which do not follow a later change in what
// TextOf returns, so the texts are looked up again here.
void BaseColorAdjustmentMenu::ReInit()
{
    PicturePage::ReInit();
    for (int32_t i = 0; i < Headings.Count(); ++i)
        Headings[i]->OnSetString(OptionDatabase::TextOf(HeadingTable[i].Text));
}

}  // namespace MenuSystem
