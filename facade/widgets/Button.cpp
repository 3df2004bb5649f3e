#include "facade/widgets/Button.h"

#include "kit/graphics/Font.h"
#include "kit/graphics/FontEngine.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

#include <algorithm>

namespace RuziRiv {

namespace {

constexpr int32_t CaptionTop = 2;
constexpr int32_t SmallestFace = 12;

int32_t FaceHeight(const Resources::FontStyle& font)
{
    const Graphics::Font* face = Graphics::FontEngine::Instance().Get(font);
    return face ? face->Height() : 0;
}

}  // namespace

Button::Button()
{
    OnSetBounds({0, 0, 110, 27});
    OnSetText("Text");
    Disabled_TextColor = Colors::DisableTextColor;
    Nonfocused_Bitmap = &Bitmaps::DialogButtonNonfocus;
    Nonfocused_TextColor = Colors::DefaultTextColor;
    Focused_Bitmap = &Bitmaps::DialogButtonFocus;
    Focused_TextColor = Colors::VarnellMenuTextFocused;
    Disabled_TextFont = Fonts::MediumFont;
    Nonfocused_TextFont = Fonts::MediumFont;
    Focused_TextFont = Fonts::EPGListFont;
}

void Button::Refresh()
{
    ::Button::Button::Refresh();
    // The caption sits 2 px down where the button has room for its face's
    // ascent and descent below that; a lower button takes it from the top,
    // and one lower than the face (a digit box) takes a smaller face.
    Kit::Rect caption = Caption->OnGetBounds();
    const int32_t height = OnGetSize().Y;
    Resources::FontStyle font = Caption->OnGetFont();
    while (font.Size > SmallestFace && FaceHeight(font) > height)
        --font.Size;
    if (!(font == Caption->OnGetFont()))
        Caption->OnSetFont(font);
    caption.Top = std::clamp(height - FaceHeight(font), 0, CaptionTop);
    Caption->OnSetBounds(caption);
}

}  // namespace RuziRiv
