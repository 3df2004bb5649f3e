#pragma once

#include <cstdint>

#include "core/button/ButtonClass.h"
#include "kit/resources/StringTable.h"
#include "kit/runtime/Kit.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace RuziRiv {

// The help bar's OK and Return icons (the non-menu system's HelpOk 0x200 and
// HelpReturn 0x40000), shown for the option rows and check boxes.
inline constexpr int32_t kHelpOkReturn = 0x40200;

// "<first>,<second>,…" in the current language: the labels a control or a
// page hands the help bar, one for each of its help icons.
template <class... More>
Kit::String HelpLabels(const Resources::StringConstant& first, const More&... more)
{
    Kit::String labels(first.Get(Kit::GetLanguage()));
    ((labels += ",", labels += Kit::String(more.Get(Kit::GetLanguage()))), ...);
    return labels;
}

// The caption look of option rows and captioned check boxes: light grey
// text, a lighter grey when focused, dark grey when disabled; the medium font
// in every state.
inline void SetRowLook(::Button::ButtonClass* button)
{
    button->Nonfocused_TextColor = Colors::DefaultTextColor;
    button->Default_TextColor = Colors::DefaultTextColor;
    button->Focused_TextColor = Colors::HighlightTextColor;
    button->Disabled_TextColor = Colors::DisableTextColor;
    button->Disabled_TextFont = Fonts::MediumFont;
    button->Default_TextFont = Fonts::MediumFont;
    button->Nonfocused_TextFont = Fonts::MediumFont;
    button->Focused_TextFont = Fonts::MediumFont;
}

}  // namespace RuziRiv
