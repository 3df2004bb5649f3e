#pragma once

#include <cstdint>

#include "facade/widgets/MultilineText.h"
#include "kit/forms/ScrollForm.h"
#include "kit/graphics/Color.h"
#include "kit/resources/FontStyle.h"

namespace RuziRiv {

// A page of long text (programme and recording descriptions, licences, 3D
// safety information) that scrolls by line with UP and DOWN, by column with
// LEFT and RIGHT, and by page with the two page keys the owner chooses.
// OnResetTimeout tells the owner that the user scrolled. UP, DOWN and the
// page keys are left to the owner when the page cannot move further that way;
// LEFT and RIGHT are always taken.
//
// The text view fills the page's width and is as tall as its text; the
// look setters pass a value on to it only when it changed.
class TextForm : public Forms::ScrollForm {
    KIT_CLASS(RuziRiv, TextForm, Forms::ScrollForm)
public:
    TextForm();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // A new width re-wraps the text.
    void OnSetBounds(Kit::Rect bounds) override;
    // The page's own area at (0, 0).
    Kit::Rect GetTextViewArea();

    int16_t OnGetAlignH() { return AlignH_; }
    void OnSetAlignH(int16_t align);
    Resources::FontStyle OnGetFont() { return Font_; }
    void OnSetFont(Resources::FontStyle font);
    Kit::String OnGetString() { return String_; }
    void OnSetString(Kit::String string);
    Graphics::Color OnGetColor() { return Color_; }
    void OnSetColor(Graphics::Color color);
    // 0 to 3 pixels; other values are clamped.
    int32_t OnGetShadow() { return Shadow_; }
    void OnSetShadow(int32_t shadow);
    Graphics::Color OnGetShadowColor() { return ShadowColor_; }
    void OnSetShadowColor(Graphics::Color color);

    // Key codes that scroll by a page; 0 is none.
    int16_t PageDownKey = 0;
    int16_t PageUpKey = 0;
    Kit::Ref<RuziRiv::MultilineText> Text {this, Kit::New<RuziRiv::MultilineText>()};
    Kit::Slot OnResetTimeout {this};

private:
    // Stores a changed value and passes it to the text view.
    template <class V, class P>
    void Pass(V& field, V value, void (Views::Text::*setter)(P));
    // Answers the form when the page moved (signalling OnResetTimeout).
    Kit::XObject* Scrolled(bool moved);

    int16_t AlignH_ = 0;
    Resources::FontStyle Font_;
    Kit::String String_;
    Graphics::Color Color_ = 0xFFFFFFFF;
    int32_t Shadow_ = 0;
    Graphics::Color ShadowColor_ = 0x40000000;
};

}  // namespace RuziRiv
