#pragma once

#include "core/button/IconButton.h"
#include "kit/resources/StringTable.h"
#include "kit/views/Text.h"

#include <cstdint>

namespace QuickMenu {

// The plain row of the quick menu and its sub-menus, 336 x 26: a caption on
// the left; OK signals OnActivate (the form opens the row's NextState) unless
// the row is greyed. The option and slider rows derive from it.
class QuickMenuItem : public ::Button::IconButton {
    KIT_CLASS(QuickMenu, QuickMenuItem, ::Button::IconButton)
public:
    static constexpr Kit::Point Size {336, 26};

    QuickMenuItem();

    // ActivateKey signals OnActivate unless the row is greyed (handled);
    // every other event is left to the form.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The focus image fills the row; the caption starts at (15, 3).
    void Refresh() override;
    // A focused greyed row dims its caption.
    void RefreshCtrlState(uint16_t state) override;
    // The caption constant's text in the new menu language.
    void ReInit() override;

    // Shows `text` as the caption in the menu language, now and after every
    // change of language.
    void SetCaption(const Resources::StringConstant& text);
    // Shows `text` in every menu language.
    void SetFixedCaption(const Kit::String& text);

    int32_t OnGetOptionType() { return OptionType; }
    void OnSetOptionType(int32_t id) { OptionType = id; }

    // A value view shows itself in the caption's font and colour.
    void FollowCaptionLook(Views::Text* value);

    // The number of values of the bound option, filled by the form.
    int32_t ValueCount = 0;
    // The option the row shows, or the argument of the form it opens.
    int32_t OptionType = 0;

private:
    const Resources::StringConstant* CaptionText_ = nullptr;
};

}  // namespace QuickMenu
