#pragma once

#include <cstdint>
#include <initializer_list>

#include "facade/widgets/Button.h"
#include "kit/forms/Form.h"
#include "kit/views/Image.h"
#include "kit/views/Line.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Text.h"

namespace Core {
class KeyEvent;
}

// What the channel editing dialogs (options, locks, logos and the logo
// picker) share: their column headings, the "All" and "Clear" buttons beside
// the list and the way the focus moves between them, and the hint under a
// separator line at the bottom.
namespace Channels::ChannelEdit {

// A column heading in the dialogs' information colour.
void SetUpHeading(Views::Text* heading, const Kit::String& text);
// The "All" and "Clear" buttons of the options and lock dialogs.
void SetUpAllClearButtons(RuziRiv::Button* all, RuziRiv::Button* clear);
// The hint's icon, separator and text.
void SetUpHint(Views::Image* icon, Views::Line* separator, Views::MultilineText* hint, const char* text);

// The headings side by side from `left` at `top`, each as wide as its list
// column and 2 pixels right of the previous one.
void PlaceHeadings(std::initializer_list<Views::Text*> headings, std::initializer_list<int32_t> widths, int32_t left,
                   int32_t top);
// The separator from x 2 to `width` - 2 at `lineY`; the icon at the right
// and the hint from x 20 to 10 pixels left of the icon, 5 pixels below the
// line, two lines high.
void PlaceHint(Views::Image* icon, Views::Line* separator, Views::MultilineText* hint, int32_t width, int32_t lineY);

// The focus keys of the options and lock dialogs: UP and DOWN between the
// buttons (no wrap), LEFT from the list to the button focused last, RIGHT
// from a button back to the list (remembering the button). Answers true
// when the key was one of these; the caller restarts its time-out.
bool MoveFocus(Forms::Form* dialog, int32_t code, Forms::Ctrl* list, RuziRiv::Button* all, RuziRiv::Button* clear,
               Kit::Ref<RuziRiv::Button>& lastFocused);

// The height of a heading row.
inline constexpr int32_t HeadingHeight = 22;

// The options and lock dialogs: where their list and its rows begin, and
// the "All" and "Clear" buttons' left edge and the gap between them.
inline constexpr int32_t ListLeft = 92;
inline constexpr int32_t RowLeft = 112;
inline constexpr int32_t ButtonLeft = 25;
inline constexpr int32_t ButtonGap = 5;

}  // namespace Channels::ChannelEdit
