#pragma once

#include <cstdint>

#include "core/button/ButtonClass.h"
#include "kit/views/Frame.h"
#include "kit/views/Image.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"

namespace Button {

// The concrete button: a nine-part background frame, a plain background
// image, a background colour and the caption, back to front, laid out over the
// whole control by Refresh. The background bitmap of the state is drawn as a
// nine-part frame stretched to the button (the colour then fills only its
// inner part); the image view holds no background of its own, so each state
// shows its own bitmap and nothing else. With UseBgImageFrame the
// frame shows the frame number of the state, a four-frame bitmap holding the
// looks focused, non-focused, disabled, default.
class Button : public ButtonClass {
    KIT_CLASS(Button, Button, ButtonClass)
public:
    Button();

    // A size change posts Refresh; a move alone does not.
    void OnSetBounds(Kit::Rect bounds) override;
    void Refresh() override;
    void OnSetText(Kit::String text) override;
    void OnSetTextFont(Resources::FontStyle font) override;
    void OnSetTextColor(Graphics::Color color) override;
    void OnSetBackgroundColor(Graphics::Color color) override;
    void OnSetBackgroundBitmap(Resources::Bitmap* bitmap) override;
    void RefreshCtrlState(uint16_t state) override;

    bool OnGetUseBgImageFrame() { return UseBgImageFrame_; }
    void OnSetUseBgImageFrame(bool value) { UseBgImageFrame_ = value; }
    // The kit's horizontal alignment code of the caption (0 left, 1 centre,
    // 2 right).
    int16_t OnGetTextAlignH() { return TextAlignH_; }
    void OnSetTextAlignH(int16_t align);
    // Left margin of a left-aligned caption.
    int32_t OnGetTextGap() { return TextGap_; }
    void OnSetTextGap(int32_t gap) { TextGap_ = gap; }

    Kit::Ref<Views::Frame> BgFrame {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Image> BgImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Rectangle> BgRectangle {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Text> Caption {this, Kit::New<Views::Text>()};

private:
    bool UseBgImageFrame_ = false;
    int16_t TextAlignH_ = Views::AlignCenter;
    int32_t TextGap_ = 0;
};

}  // namespace Button
