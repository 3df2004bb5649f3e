/*
 * Defines two nested closed caption pages purely by constant row tables and constructor settings;
 * loading, drawing and key handling come from the base class. The first page links to the second
 * through its advanced appearance row, and each names its parent as the previous state, so the way
 * back mirrors the way in.
 */
#include "menus/classic/ClassicCaptionMenus.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "menus/classic/ClassicSettingsMenus.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"

namespace MenuSystem {

namespace {

using namespace OptionDatabase;
using enum ClassicRowKind;

// Three kinds of row share this layout: a Value row ends in its option type, the Navigation row
// names the page to open and passes 0, and the Dialog row ends in the confirmation type that
// selects the caption reset.
constexpr ClassicRow CCRows[] = {
    {ClassicCCMenu::RenderingLine, &Strings::CCMenuCaptionRendering, nullptr, Value, None,
     RuziRiv::OPTION_TYPE_CLOSED_CAPTION_STATE},
    {ClassicCCMenu::BasicSelectionLine, &Strings::CCMenuBasicSelection, nullptr, Value, None,
     OPTION_TYPE_BASIC_CC_MODE},
    {ClassicCCMenu::AdvancedSelectionLine, &Strings::CCMenuAdvancedSelection, nullptr, Value, None,
     OPTION_TYPE_ADVANCED_CC_MODE},
    {ClassicCCMenu::AdvancedAppearanceLine, &Strings::CCMenuAdvancedAppearance, nullptr, Navigation,
     &ClassicDTVCCStyleMenu::ClassOf, 0},
    {ClassicCCMenu::PreferenceLine, &Strings::CCMenuCaptionPreference, nullptr, Value, None, OPTION_TYPE_CC_PREFERENCE},
    {ClassicCCMenu::ResetLine, &Strings::CCMenuResetCC, nullptr, Dialog,
     &NonMenuSystem::ConfirmMultiOptionDialog::ClassOf, NonMenuSystem::ConfirmTypeResetCCSettings},
};
// A new line has to go into the enum and the table at the same place, or the build stops here.
static_assert(RowsInPlace(CCRows, ClassicCCMenu::LineCount, 1), "each row stands where its name says");

// All eight rows are plain values, so none has a target page.
constexpr ClassicRow StyleRows[] = {
    {ClassicDTVCCStyleMenu::FontStyleLine, &Strings::DTVCaptionStyleMenuFontStyle, nullptr, Value, None,
     OPTION_TYPE_CC_FONT_STYLE},
    {ClassicDTVCCStyleMenu::TextSizeLine, &Strings::DTVCaptionStyleMenuTextSize, nullptr, Value, None,
     OPTION_TYPE_CC_FONT_SIZE},
    {ClassicDTVCCStyleMenu::TextColorLine, &Strings::DTVCaptionStyleMenuTextColor, nullptr, Value, None,
     OPTION_TYPE_CC_FG_COLOR},
    {ClassicDTVCCStyleMenu::TextOpacityLine, &Strings::DTVCaptionStyleMenuTextOpacity, nullptr, Value, None,
     OPTION_TYPE_CC_FG_OPACITY},
    {ClassicDTVCCStyleMenu::BackgroundColorLine, &Strings::SID_CC_BG_COLOR, nullptr, Value, None,
     OPTION_TYPE_CC_BG_COLOR},
    {ClassicDTVCCStyleMenu::BackgroundOpacityLine, &Strings::DTVCaptionStyleMenuBGOpacity, nullptr, Value, None,
     OPTION_TYPE_CC_BG_OPACITY},
    {ClassicDTVCCStyleMenu::EdgeStyleLine, &Strings::DTVCaptionStyleMenuEdgeStyle, nullptr, Value, None,
     OPTION_TYPE_CC_EDGE_TYPE},
    {ClassicDTVCCStyleMenu::EdgeColorLine, &Strings::DTVCaptionStyleMenuEdgeColor, nullptr, Value, None,
     OPTION_TYPE_CC_EDGE_COLOR},
};
static_assert(RowsInPlace(StyleRows, ClassicDTVCCStyleMenu::LineCount, 1), "each row stands where its name says");

}  // namespace

// The page sits at level 3, one above the style page it opens.
ClassicCCMenu::ClassicCCMenu()
{
    BuildRows(CCRows);
    OnSetMenuLevel(3);
    OnSetPrevState(&ClassicSettingsMenu::ClassOf());
    SetTitle(&Strings::SID_SETTINGS, &Strings::MainMenuCC);
}

// Level 4 follows from being opened by the level 3 caption page. The title repeats the caption of
// the row that leads here, so the two should change together.
ClassicDTVCCStyleMenu::ClassicDTVCCStyleMenu()
{
    BuildRows(StyleRows);
    OnSetMenuLevel(4);
    OnSetPrevState(&ClassicCCMenu::ClassOf());
    SetTitle(&Strings::MainMenuCC, &Strings::CCMenuAdvancedAppearance);
}

}  // namespace MenuSystem
