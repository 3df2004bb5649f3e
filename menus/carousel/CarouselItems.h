#pragma once

#include "core/button/IconButton.h"
#include "kit/views/MultilineText.h"

#include <cstdint>

namespace MenuSystem {

// The caption and icon-size handling the carousel's and the fans' icons
// share: the button's own caption stays empty and a multi-line caption view
// shows the text, under (or above) the icon. ImageSize picks the icon's
// frame, the caption's alpha and how far the caption reaches into the icon's
// box (the text offset), after the position the icon stands at.
class ArcItem : public ::Button::IconButton {
    KIT_CLASS(MenuSystem, ArcItem, ::Button::IconButton)
public:
    ArcItem();

    // The icon button's refresh (the icon centred in the item), then the
    // caption placed again.
    void Refresh() override;
    // The button keeps the text; the caption view shows it.
    void OnSetText(Kit::String text) override;
    void OnSetTextFont(Resources::FontStyle font) override;
    void OnSetTextColor(Graphics::Color color) override;
    // The caption's colour takes the alpha.
    void OnSetTextAlpha(uint8_t alpha) override;

    int32_t OnGetImageSize() { return ImageSize_; }
    virtual void OnSetImageSize(int32_t size) = 0;
    int32_t OnGetTextOffset() { return TextOffset_; }
    // Places the caption after the icon's box and the text offset.
    virtual void UpdateTextPos() = 0;

    Kit::Ref<Views::MultilineText> CaptionView {this, Kit::New<Views::MultilineText>()};

protected:
    // Stores the size with its frame, alpha and offset.
    void ApplyImageSize(int32_t size, int32_t frame, uint8_t alpha, int32_t offset);

    int32_t ImageSize_ = -1;
    int32_t TextOffset_ = 0;
};

// An icon of the carousel main menu (100 x 214). Its icon size follows its
// place on the arc; the focused icon plays the sixteen frames of its lit
// bitmap once (or endlessly) and rests on frame 15. A playing icon counts
// once in the settings object's animation counter. KEY_UP activates the
// item like KEY_OK.
class MainMenuItem : public ArcItem {
    KIT_CLASS(MenuSystem, MainMenuItem, ArcItem)
public:
    static constexpr int32_t TextSmallAlpha = 208;
    static constexpr int32_t TextMediumAlpha = 224;
    static constexpr int32_t TextFocusedAlpha = 255;
    static constexpr int32_t RestFrame = 15;
    // The lit icon plays its sixteen frames in 0.8 s.
    static constexpr int32_t FrameDelay = 50;

    MainMenuItem();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Gaining the focus: ImageSize 4 and the icon plays; losing it stops a
    // playing icon.
    void HandleFocus(bool focused) override;
    // The state's icon, then the size of the state: 3 for the menu's focus
    // while the menu is off the focus path, 4 when focused.
    void RefreshCtrlState(uint16_t state) override;
    // 0 outer places (52 px), 1 next to the middle (62 px), 2 the middle
    // (72 px), 3 the middle of a menu without focus, 4 focused; other values
    // only set the frame.
    void OnSetImageSize(int32_t size) override;
    // Under the icon (top-aligned), or with TextUp above it (bottom-aligned).
    void UpdateTextPos() override;
    // The caption on one line: the face asked for, or a smaller one down to
    // MinCaptionSize when the text is wider than the item at it (two lines
    // under the lower icons would leave the screen).
    void OnSetText(Kit::String text) override;
    void OnSetTextFont(Resources::FontStyle font) override;
    // True when `text` fits the item's width on one line at the caption's
    // face.
    bool FitsOneLine(const Kit::String& text);
    static constexpr int32_t MinCaptionSize = 15;

    void StartAnimation();
    void StopAnimation(Kit::XObject* sender = nullptr);

    bool OnGetTextUp() { return TextUp_; }
    // Captions above the icons: hidden for the small sizes 0 and 1.
    void OnSetTextUp(bool up);
    bool OnGetAnimationEndless() { return AnimationEndless_; }
    void OnSetAnimationEndless(bool endless);
    bool IsStopped() const { return Stopped_; }

private:
    void ShowCaption();
    // The caption view's face for the current text and CaptionFace_.
    void FitCaption();

    Resources::FontStyle CaptionFace_ {};

    bool AnimationEndless_ = false;
    bool Stopped_ = true;
    bool TextUp_ = false;
};

// An icon of a secondary fan (128 x 180) with the value it hands the form it
// opens (OptionType). KEY_UP is its activation key; KEY_OK fires it too.
class SecondaryMenuItem : public ArcItem {
    KIT_CLASS(MenuSystem, SecondaryMenuItem, ArcItem)
public:
    static constexpr int32_t TextExtraSmallAlpha = 192;
    static constexpr int32_t TextSmallAlpha = 208;
    static constexpr int32_t TextMediumAlpha = 224;
    static constexpr int32_t TextFocusedAlpha = 255;
    static constexpr int32_t Width = 128;
    static constexpr int32_t Height = 180;

    SecondaryMenuItem();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Gaining the focus: ImageSize 3.
    void HandleFocus(bool focused) override;
    // The state's look; a focused item that is greyed keeps a grey caption.
    void RefreshCtrlState(uint16_t state) override;
    // 0 the outer places (46 px), 1 the next ones (52 px), 2 the middle three
    // (58 px), 3 focused; other values only set the frame.
    void OnSetImageSize(int32_t size) override;
    // Under the icon.
    void UpdateTextPos() override;

    int32_t OnGetOptionType() { return OptionType_; }
    void OnSetOptionType(int32_t value) { OptionType_ = value; }

private:
    int32_t OptionType_ = 0;
};

}  // namespace MenuSystem
