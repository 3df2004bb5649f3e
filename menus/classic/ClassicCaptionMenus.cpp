#include "menus/classic/ClassicCaptionMenus.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "menus/classic/ClassicSettingsMenus.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"

#include <array>

namespace MenuSystem {

namespace {

using namespace OptionDatabase;
using enum RowKind;

const std::array<RowEntry, 6> CCRows {{
    {&Strings::CCMenuCaptionRendering, nullptr, Value, None, RuziRiv::OPTION_TYPE_CLOSED_CAPTION_STATE},
    {&Strings::CCMenuBasicSelection, nullptr, Value, None, OPTION_TYPE_BASIC_CC_MODE},
    {&Strings::CCMenuAdvancedSelection, nullptr, Value, None, OPTION_TYPE_ADVANCED_CC_MODE},
    {&Strings::CCMenuAdvancedAppearance, nullptr, Navigation, {&ClassicDTVCCStyleMenu::ClassOf}, 0},
    {&Strings::CCMenuCaptionPreference, nullptr, Value, None, OPTION_TYPE_CC_PREFERENCE},
    {&Strings::CCMenuResetCC,
     nullptr,
     Dialog,
     {&NonMenuSystem::ConfirmMultiOptionDialog::ClassOf},
     NonMenuSystem::ConfirmTypeResetCCSettings},
}};

const std::array<RowEntry, 8> StyleRows {{
    {&Strings::DTVCaptionStyleMenuFontStyle, nullptr, Value, None, OPTION_TYPE_CC_FONT_STYLE},
    {&Strings::DTVCaptionStyleMenuTextSize, nullptr, Value, None, OPTION_TYPE_CC_FONT_SIZE},
    {&Strings::DTVCaptionStyleMenuTextColor, nullptr, Value, None, OPTION_TYPE_CC_FG_COLOR},
    {&Strings::DTVCaptionStyleMenuTextOpacity, nullptr, Value, None, OPTION_TYPE_CC_FG_OPACITY},
    {&Strings::SID_CC_BG_COLOR, nullptr, Value, None, OPTION_TYPE_CC_BG_COLOR},
    {&Strings::DTVCaptionStyleMenuBGOpacity, nullptr, Value, None, OPTION_TYPE_CC_BG_OPACITY},
    {&Strings::DTVCaptionStyleMenuEdgeStyle, nullptr, Value, None, OPTION_TYPE_CC_EDGE_TYPE},
    {&Strings::DTVCaptionStyleMenuEdgeColor, nullptr, Value, None, OPTION_TYPE_CC_EDGE_COLOR},
}};

}  // namespace

ClassicCCMenu::ClassicCCMenu()
{
    BuildRows(CCRows);
    OnSetMenuLevel(3);
    OnSetPrevState(&ClassicSettingsMenu::ClassOf());
    SetTitle(&Strings::SID_SETTINGS, &Strings::MainMenuCC);
}

ClassicDTVCCStyleMenu::ClassicDTVCCStyleMenu()
{
    BuildRows(StyleRows);
    OnSetMenuLevel(4);
    OnSetPrevState(&ClassicCCMenu::ClassOf());
    SetTitle(&Strings::MainMenuCC, &Strings::CCMenuAdvancedAppearance);
}

}  // namespace MenuSystem
