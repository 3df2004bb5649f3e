/*
 * Holds the set-up, placement and focus rules that several channel editing dialogs call, so that
 * their headings, side buttons and bottom hint look and act alike. A dialog runs the SetUp
 * functions once from its constructor and the Place functions from its Refresh, since positions
 * depend on the current frame and sizes. Nothing is stored here: the button focused last lives in
 * the dialog and is passed to MoveFocus by reference.
 */
#include "channels/tuning/ChannelEditLayout.h"

#include <algorithm>

#include "facade/optiondb/OptionDataClass.h"
#include "kit/core/KeyCodes.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/RecordBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace Channels::ChannelEdit {

namespace {

constexpr Graphics::Color SeparatorColor = 0xFF787878;
constexpr Graphics::Color HintColor = 0xFFC8C8C8;
constexpr int32_t HeadingGap = 2;
constexpr int32_t HintGap = 5;
// Two lines of the hint's font.
constexpr int32_t HintHeight = 48;

}  // namespace

void SetUpHeading(Views::Text* heading, const Kit::String& text)
{
    heading->OnSetString(text);
    // Column headings take the small face, whose ascent and descent fit
    // their 22-px line.
    heading->OnSetFont(Fonts::SmallFont);
    heading->OnSetColor(Colors::DialogInfoTextColor);
    heading->OnSetAlignH(Views::AlignLeft);
    heading->OnSetAlignV(Views::AlignMiddle);
}

void SetUpAllClearButtons(RuziRiv::Button* all, RuziRiv::Button* clear)
{
    all->OnSetBounds({60, 100, 130, 130});
    all->OnSetText(OptionDatabase::TextOf(&Strings::SID_ALL));
    clear->OnSetBounds({60, 140, 130, 170});
    clear->OnSetText(OptionDatabase::TextOf(&Strings::SID_CLEAR));
    for (RuziRiv::Button* button : {all, clear}) {
        button->Nonfocused_Bitmap = &Bitmaps::ChannelLockButtonNonfocus;
        button->Focused_Bitmap = &Bitmaps::ChannelLockButtonFocus;
    }
}

void SetUpHint(Views::Image* icon, Views::Line* separator, Views::MultilineText* hint, const char* text)
{
    icon->OnSetBitmap(&Bitmaps::RecordTimerInfo);
    icon->OnSetAutoSize(true);
    separator->OnSetColor(SeparatorColor);
    hint->OnSetString(text);
    hint->OnSetFont(Fonts::BannerBasicInfo);
    hint->OnSetColor(HintColor);
    hint->OnSetAlignH(Views::AlignLeft);
    hint->OnSetAlignV(Views::AlignMiddle);
}

void PlaceHeadings(std::initializer_list<Views::Text*> headings, std::initializer_list<int32_t> widths, int32_t left,
                   int32_t top)
{
    const int32_t* width = widths.begin();
    for (Views::Text* heading : headings) {
        // A heading beyond the end of the widths gets 60 pixels, and surplus widths are ignored.
        // With left 112 and widths 74 and 139, the first heading spans 112 to 186 and the second
        // 188 to 327.
        const int32_t w = width != widths.end() ? *width++ : 60;
        heading->OnSetBounds({left, top, left + w, top + HeadingHeight});
        left += w + HeadingGap;
    }
}

void PlaceHint(Views::Image* icon, Views::Line* separator, Views::MultilineText* hint, int32_t width, int32_t lineY)
{
    separator->OnSetPoint1({2, lineY});
    separator->OnSetPoint2({width - 2, lineY});
    // The icon's size decides how wide the hint can be, so SetUpHint, which gives the icon its
    // bitmap, has to run before this.
    const Kit::Point iconSize = icon->OnGetSize();
    const int32_t iconLeft = width - 11 - iconSize.X;
    icon->OnSetOrigin({iconLeft, lineY + HintGap});
    // The lower limit of 20 keeps the right edge from passing the left one when the width is
    // small. With width 638 and an icon 20 pixels wide, the icon starts at 607 and the hint ends
    // at 597.
    hint->OnSetBounds({20, lineY + HintGap, std::max(20, iconLeft - 10), lineY + HintGap + HintHeight});
}

bool MoveFocus(Forms::Form* dialog, int32_t code, Forms::Ctrl* list, RuziRiv::Button* all, RuziRiv::Button* clear,
               Kit::Ref<RuziRiv::Button>& lastFocused)
{
    Forms::Ctrl* focused = dialog->GetFocusedCtrl();
    const bool onButton = focused == all || focused == clear;
    switch (code) {
    case Core::KEY_UP:
    case Core::KEY_DOWN:
        // Away from the buttons the key is declined, so the caller can pass it on to its base
        // class, and the list keeps its own UP and DOWN.
        if (!onButton)
            return false;
        // The target depends on the key alone: UP while "All" is focused sets the focus to "All"
        // again and still counts as handled.
        dialog->OnSetFocus(code == Core::KEY_UP ? all : clear);
        return true;
    case Core::KEY_LEFT:
        if (focused != list)
            return false;
        // Without a remembered button the focus goes to "All".
        dialog->OnSetFocus(lastFocused ? lastFocused.Get() : all);
        return true;
    case Core::KEY_RIGHT:
        if (!onButton)
            return false;
        // The cast holds because onButton has shown that the focused control is one of the two
        // buttons.
        lastFocused = static_cast<RuziRiv::Button*>(focused);
        dialog->OnSetFocus(list);
        return true;
    default:
        return false;
    }
}

}  // namespace Channels::ChannelEdit
