#pragma once

#include <cstdint>

#include "core/button/Button.h"

namespace Button {

// A button with an icon chosen per state, kept at its own size and centred in
// the control. The base of list rows, menu rows and option rows.
class IconButton : public Button {
    KIT_CLASS(Button, IconButton, Button)
public:
    IconButton();

    void Refresh() override;
    // The Button look, then the state's icon.
    void RefreshCtrlState(uint16_t state) override;

    Resources::Bitmap* OnGetIcon() { return Icon_; }
    virtual void OnSetIcon(Resources::Bitmap* icon);
    // Stored for the rows derived from this class, which apply it to captions
    // of their own.
    uint8_t OnGetTextAlpha() { return TextAlpha_; }
    virtual void OnSetTextAlpha(uint8_t alpha) { TextAlpha_ = alpha; }

    Resources::Bitmap* Default_Icon = nullptr;
    Resources::Bitmap* Disabled_Icon = nullptr;
    Resources::Bitmap* Nonfocused_Icon = nullptr;
    Resources::Bitmap* Focused_Icon = nullptr;

    Kit::Ref<Views::Image> IconImage {this, Kit::New<Views::Image>()};

private:
    uint8_t TextAlpha_ = 0;
    Resources::Bitmap* Icon_ = nullptr;
};

}  // namespace Button
