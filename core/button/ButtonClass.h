#pragma once

#include <cstdint>

#include "core/cursor/FocusFrame.h"
#include "core/cursor/Navigator.h"
#include "core/primitives/KeyRoutingCtrl.h"
#include "kit/forms/Ctrl.h"
#include "kit/graphics/Color.h"
#include "kit/resources/FontStyle.h"

namespace Resources {
class Bitmap;
}

namespace Button {

// The focusable control of every screen: a caption with one look (bitmap,
// caption colour and font, background colour) for each of the four control
// states (Forms::CtrlStateDisabled, Nonfocused, Default, Focused), and an
// optional focus frame and navigation arrows that follow it while it has the
// focus.
//
// The look is never applied by the setters themselves: a focus change, a
// changed IsDisabled or IsDefault post Refresh, which chooses the state and
// applies its look through the virtual setters. A focused control shows the
// focused look even while IsDisabled is set; IsDisabled does not block keys.
class ButtonClass : public Primitives::KeyRoutingCtrl {
    KIT_CLASS(Button, ButtonClass, Primitives::KeyRoutingCtrl)
public:
    // The base focus handling (OnFocus/OnUnfocus), then a posted Refresh.
    void HandleFocus(bool focused) override;
    // Hands the focus frame and the navigator the control's bounds and
    // direction flags while focused (hides them otherwise) and applies the
    // look of the state that holds.
    void Refresh() override;

    Kit::String OnGetText() { return Text_; }
    virtual void OnSetText(Kit::String text) { Text_ = text; }
    Resources::FontStyle OnGetTextFont() { return TextFont_; }
    virtual void OnSetTextFont(Resources::FontStyle font) { TextFont_ = font; }
    Graphics::Color OnGetTextColor() { return TextColor_; }
    virtual void OnSetTextColor(Graphics::Color color) { TextColor_ = color; }
    Graphics::Color OnGetBackgroundColor() { return BackgroundColor_; }
    virtual void OnSetBackgroundColor(Graphics::Color color) { BackgroundColor_ = color; }
    Resources::Bitmap* OnGetBackgroundBitmap() { return BackgroundBitmap_; }
    virtual void OnSetBackgroundBitmap(Resources::Bitmap* bitmap) { BackgroundBitmap_ = bitmap; }
    bool OnGetIsDisabled() { return IsDisabled_; }
    // Stores a changed value and posts Refresh; an equal value does nothing.
    virtual void OnSetIsDisabled(bool disabled);
    // Applies the look of one state through the setters above: bitmap, caption
    // colour, then font and background colour (background colour before font
    // in the focused state). Other values do nothing.
    virtual void RefreshCtrlState(uint16_t state);

    // The keys of a row that shows a value changed elsewhere: left and right
    // signal OnActivate unless the button is greyed (the form opens the
    // value's dialog or bar) and OK does nothing. Answers this for those
    // key presses and null for every other one.
    Kit::XObject* HandleValueRowKeys(const Core::KeyEvent& key);
    // Which way a press of a row's toggle keys steps its value: 1 for
    // `increaseKey`, -1 for `decreaseKey` (a key of 0 is none), 0 for every
    // other key.
    static int32_t ToggleStep(const Core::KeyEvent& key, uint16_t increaseKey, uint16_t decreaseKey);

    bool OnGetIsDefault() { return IsDefault_; }
    // As OnSetIsDisabled.
    void OnSetIsDefault(bool isDefault);

    Kit::Ref<Cursor::FocusFrameClass> FocusFrame {this};
    Kit::Ref<Cursor::NavigatorClass> Navigator {this};

    // The looks of the four states.
    Graphics::Color Disabled_BackgroundColor = 0;
    Resources::Bitmap* Disabled_Bitmap = nullptr;
    Graphics::Color Disabled_TextColor = 0;
    Resources::Bitmap* Default_Bitmap = nullptr;
    Graphics::Color Default_BackgroundColor = 0;
    Graphics::Color Nonfocused_BackgroundColor = 0;
    Resources::Bitmap* Nonfocused_Bitmap = nullptr;
    Graphics::Color Nonfocused_TextColor = 0;
    Graphics::Color Focused_BackgroundColor = 0;
    Resources::Bitmap* Focused_Bitmap = nullptr;
    Graphics::Color Focused_TextColor = 0;
    Resources::FontStyle Disabled_TextFont;
    Resources::FontStyle Default_TextFont;
    Resources::FontStyle Nonfocused_TextFont;
    Resources::FontStyle Focused_TextFont;
    Graphics::Color Default_TextColor = 0;

private:
    bool IsDisabled_ = false;
    bool IsDefault_ = false;
    Resources::Bitmap* BackgroundBitmap_ = nullptr;
    Graphics::Color BackgroundColor_ = 0;
    Graphics::Color TextColor_ = 0;
    Resources::FontStyle TextFont_;
    Kit::String Text_;
};

}  // namespace Button
